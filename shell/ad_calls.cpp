// The game's ad calls.
#include "shell/ad_calls.hpp"

namespace taveru {

// Each function packs its arguments into one text and hands it to Ads under a fixed call name,
// keeping nothing itself.
void set_test_devices(Ads& ads, const std::vector<std::string>& devices) {
  std::string list;
  // The comma is added only once the list holds text, so no devices give the empty text.
  for (const auto& d : devices) list += (list.empty() ? "" : ",") + d;
  ads.call("test-devices", list);
}

void init_interstitial(Ads& ads, std::string_view unit) { ads.call("init-interstitial", std::string(unit)); }

void init_banner(Ads& ads, std::string_view unit, int size_code) {
  ads.call("init-banner", std::string(unit) + " " + std::to_string(size_code));
}

void init_rewarded(Ads& ads, std::string_view unit) { ads.call("init-rewarded", std::string(unit)); }
void show_banner_top(Ads& ads) { ads.call("banner", "top"); }
void show_interstitial(Ads& ads) { ads.call("interstitial"); }

}  // namespace taveru
