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
  // Printable ASCII only: a link's other characters come percent-encoded, so no space or
  // control character of any script (a no-break space, U+0085, a line separator) and no
  // look-alike letter gets through raw.
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) return false;
  }
  return true;
}

bool RecordingLinkOpener::open(std::string_view url) {
  if (!is_openable_link(url)) return false;
  opened_.emplace_back(url);
  return true;
}

}  // namespace taveru
