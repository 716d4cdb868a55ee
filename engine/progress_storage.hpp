// Where the progress text (vn.ini) is kept between runs: a file on the desktop, the page's
// local storage in a browser. The progress store reads and writes the text through this,
// with the same INI code everywhere; only the place differs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taveru {

class ProgressStorage {
 public:
  virtual ~ProgressStorage() = default;
  // Names the place in log lines: the file's path, or the storage key.
  virtual std::string where() const = 0;
  // Called once at launch, before the first load: tidies what an interrupted save left and
  // makes an empty place when there is none. Each trouble found is one line in `warnings`.
  virtual void prepare(std::vector<std::string>& warnings) = 0;
  // The stored text; "" when nothing is stored yet. Nothing (with `why` in a few words)
  // when something is stored that cannot be read: then it must never be written over.
  virtual std::optional<std::string> load(std::string& why) = 0;
  // Replaces the stored text; false (with `why`) when it could not be kept.
  virtual bool save(std::string_view text, std::string& why) = 0;
};

}  // namespace taveru
