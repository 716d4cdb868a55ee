// Recording advertising service.
#include "engine/ads.hpp"

namespace taveru {

void Ads::record(std::string name, std::string args) {
  calls_.push_back({std::move(name), std::move(args)});
  if (listener_) listener_(calls_.back());
}

void Ads::set_test_devices(const std::vector<std::string>& devices) {
  std::string list;
  for (const auto& d : devices) list += (list.empty() ? "" : ",") + d;
  record("test-devices", list);
}

void Ads::init_interstitial(std::string_view unit) { record("init-interstitial", std::string(unit)); }

void Ads::init_banner(std::string_view unit, int size_code) {
  record("init-banner", std::string(unit) + " " + std::to_string(size_code));
}

void Ads::init_rewarded(std::string_view unit) { record("init-rewarded", std::string(unit)); }
void Ads::show_banner_top() { record("banner", "top"); }
void Ads::show_interstitial() { record("interstitial", ""); }

}  // namespace taveru
