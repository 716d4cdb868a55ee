// Opening a link in the device's browser or store. Only web and store addresses are ever
// opened, and never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace taveru {

// True for http(s) links and app-store links (market://, itms-apps://) written in printable
// ASCII: no spaces, no control characters, nothing beyond ASCII that is not percent-encoded.
bool is_openable_link(std::string_view url);

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Opens `url`; false when it was refused or the system could not open it.
  virtual bool open(std::string_view url) = 0;
};

// Records the links it is asked to open; used headless.
class RecordingLinkOpener final : public LinkOpener {
 public:
  bool open(std::string_view url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace taveru
