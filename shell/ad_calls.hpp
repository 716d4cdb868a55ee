// The game's calls to the advertising service, each spelled once: the set-up at the title
// (the test devices, and on a phone the three ad units), the banner at the top of the
// screen and the full-screen interstitial. The trace prints them as "ad <name> <args>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ads.hpp"

namespace taveru {

void set_test_devices(Ads& ads, const std::vector<std::string>& devices);
void init_interstitial(Ads& ads, std::string_view unit);
// `size_code` is the network's number for the banner's size.
void init_banner(Ads& ads, std::string_view unit, int size_code);
void init_rewarded(Ads& ads, std::string_view unit);
void show_banner_top(Ads& ads);
void show_interstitial(Ads& ads);

}  // namespace taveru
