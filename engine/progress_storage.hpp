// Where the progress text (vn.ini) is kept between runs: a file on the desktop, the page's
// local storage in a browser. The progress store reads and writes the text through this,
// with the same INI code everywhere; only the place differs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/violation.hpp"

namespace taveru {

class ProgressStorage {
 public:
  virtual ~ProgressStorage() = default;
  // Names the place in log lines: the file's path, or the storage key.
  virtual std::string where() const = 0;
  // Each trouble below is appended to `problems` as a Violation of where(), its rule in a
  // few words ("is a directory").
  // Called once at launch, before the first load: tidies what an interrupted save left and
  // makes an empty place when there is none.
  virtual void prepare(Violations& problems) = 0;
  // The stored text; "" when nothing is stored yet. Nothing (with the problem) when
  // something is stored that cannot be read: then it must never be written over.
  virtual std::optional<std::string> load(Violations& problems) = 0;
  // Replaces the stored text; false (with the problem) when it could not be kept.
  virtual bool save(std::string_view text, Violations& problems) = 0;
};

}  // namespace taveru
