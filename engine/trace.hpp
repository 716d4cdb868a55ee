// The event trace: one line per event, "<frame> <kind> <details>", printed to a stream
// with --trace and kept in memory for tests.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace taveru {

class Trace {
 public:
  void print_to(std::ostream* out) { out_ = out; }
  void keep_lines(bool keep) { keep_ = keep; }

  void event(int frame, std::string_view kind, std::string_view details);

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::ostream* out_ = nullptr;
  bool keep_ = false;
  std::vector<std::string> lines_;
};

}  // namespace taveru
