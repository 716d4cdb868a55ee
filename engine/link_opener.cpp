// Link checks and the recording opener.
#include "engine/link_opener.hpp"

namespace taveru {

bool is_openable_link(std::string_view url) {
  static constexpr std::string_view schemes[] = {"https://", "http://", "market://", "itms-apps://"};
  bool scheme_ok = false;
  for (const auto scheme : schemes) {
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) scheme_ok = true;
  }
  if (!scheme_ok) return false;
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool RecordingLinkOpener::open(std::string_view url) {
  if (!is_openable_link(url)) return false;
  opened_.emplace_back(url);
  return true;
}

}  // namespace taveru
