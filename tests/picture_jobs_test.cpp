// The picture threads' board: every job made once and taken once on the calling thread,
// and never more waiting to be taken than the limit allows.
#include "platform/sdl/picture_jobs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace taveru {
namespace {

struct Case {
  const char* what;
  std::vector<std::size_t> weights;
  std::size_t max_waiting;
  unsigned threads;
  std::size_t most_in_hand;  // the heaviest the jobs started and not yet taken may be at once
};

TEST(PictureJobs, EachJobIsMadeAndTakenOnceAndTheWaitingStayUnderTheLimit) {
  const Case cases[] = {
      {"a screen-sized picture first, then small ones", {100, 100, 40, 30, 20, 10, 10, 10}, 100, 8, 100},
      {"room for two at a time", {50, 50, 50, 50, 50, 50}, 100, 8, 100},
      {"one job larger than the limit still runs, alone", {300, 20, 20}, 100, 4, 300},
      {"no limit: everything may wait", {60, 60, 60, 60}, PictureJobs{}.max_waiting, 4, 240},
      {"one thread does it all", {5, 5, 5}, 5, 1, 5},
  };
  for (const Case& c : cases) {
    std::mutex lock;
    std::size_t in_hand = 0, heaviest = 0;
    std::vector<int> made(c.weights.size()), taken(c.weights.size());
    const auto caller = std::this_thread::get_id();
    bool taken_elsewhere = false;

    PictureJobs jobs;
    jobs.count = c.weights.size();
    jobs.weight = [&](std::size_t i) { return c.weights[i]; };
    jobs.make = [&](std::size_t i) {
      {
        const std::lock_guard hold(lock);
        in_hand += c.weights[i];
        heaviest = std::max(heaviest, in_hand);
        ++made[i];
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // long enough for others to pile up
    };
    jobs.take = [&](std::size_t i) {
      const std::lock_guard hold(lock);
      taken_elsewhere = taken_elsewhere || std::this_thread::get_id() != caller;
      in_hand -= c.weights[i];
      ++taken[i];
    };
    jobs.max_waiting = c.max_waiting;
    run_picture_jobs(jobs, c.threads);

    EXPECT_EQ(made, std::vector<int>(c.weights.size(), 1)) << c.what;
    EXPECT_EQ(taken, std::vector<int>(c.weights.size(), 1)) << c.what;
    EXPECT_FALSE(taken_elsewhere) << c.what << ": results belong to the calling thread";
    EXPECT_LE(heaviest, c.most_in_hand) << c.what;
  }
}

}  // namespace
}  // namespace taveru
