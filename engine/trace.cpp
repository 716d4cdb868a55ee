// Event trace.
#include "engine/trace.hpp"

#include <ostream>

namespace taveru {

void Trace::event(int frame, std::string_view kind, std::string_view details) {
  if (out_ == nullptr && !keep_) return;
  std::string line = std::to_string(frame) + " " + std::string(kind);
  if (!details.empty()) line += " " + std::string(details);
  if (out_ != nullptr) *out_ << line << std::endl;  // flushed, so a live run can be watched
  if (keep_) lines_.push_back(std::move(line));
}

}  // namespace taveru
