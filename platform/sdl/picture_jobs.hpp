// Pictures made side by side: jobs run on several threads, the calling thread among them,
// in the order given, and each result can be handed back to the calling thread as soon as
// it is ready (textures belong to the renderer's thread). Results waiting there weigh on
// memory, a full-screen picture several MiB, so a job starts only while the results made
// and not yet taken leave room for it under a limit; one job may always run, so a picture
// larger than the limit is still made.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>

namespace taveru {

struct PictureJobs {
  std::size_t count = 0;
  // The weight of job i's result (its pixels).
  std::function<std::size_t(std::size_t)> weight;
  // Runs job i; any thread, never two at once for the same i.
  std::function<void(std::size_t)> make;
  // Takes job i's result on the calling thread. Without it results stay where make() put
  // them and nothing limits what is made at once.
  std::function<void(std::size_t)> take;
  // The most the results made and not yet taken may weigh before another job starts.
  std::size_t max_waiting = std::numeric_limits<std::size_t>::max();
};

// Runs every job on at most `threads` threads (at least the calling one) and returns once
// each is made and, when `jobs.take` is set, taken.
void run_picture_jobs(const PictureJobs& jobs, unsigned threads);

}  // namespace taveru
