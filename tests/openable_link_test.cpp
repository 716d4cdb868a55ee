// Which links the game hands to the device's browser or store: web and store addresses in
// plain printable ASCII, nothing a shell, a file manager or a smuggled line break could use.
#include <gtest/gtest.h>

#include <string>

#include "engine/escaped_text.hpp"
#include "engine/link_opener.hpp"

namespace taveru {
namespace {

struct LinkCase {
  std::string url;
  bool openable;
};

TEST(OpenableLink, OnlyWebAndStoreLinksInPrintableAsciiOpen) {
  using namespace std::string_literals;
  const LinkCase cases[] = {
      {"https://play.google.com/store/apps", true},
      {"http://example.com/a?b=c&d=%20#top", true},
      {"market://details?id=com.example.game", true},
      {"itms-apps://apps.apple.com/app/id123", true},
      {"https://a", true},
      // schemes
      {"", false},
      {"https://", false},
      {"http://", false},
      {"market://", false},
      {"https:/example.com", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"xhttps://example.com", false},
      {"example.com", false},
      // spaces and control characters anywhere
      {" https://example.com", false},
      {"https://example.com ", false},
      {"https://exa mple.com", false},
      {"https://example.com/\ta", false},
      {"https://example.com/\na", false},
      {"https://example.com/\ra", false},
      {"https://example.com/\x01", false},
      {"https://example.com/\x1f", false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\0evil"s, false},
      // beyond ASCII: a C1 control, a no-break space, a line separator, a look-alike letter
      {"https://example.com/\xC2\x85", false},
      {"https://example.com/\xC2\xA0x", false},
      {"https://example.com/\xE2\x80\xA8", false},
      {"https://\xD0\xB0pple.com", false},
  };
  for (const auto& c : cases) {
    const std::string shown = escaped_text(c.url);
    EXPECT_EQ(is_openable_link(c.url), c.openable) << shown;
    RecordingLinkOpener opener;  // the headless opener refuses what the filter refuses
    EXPECT_EQ(opener.open(c.url), c.openable) << shown;
    EXPECT_EQ(opener.opened().size(), c.openable ? 1u : 0u) << shown;
  }
}

}  // namespace
}  // namespace taveru
