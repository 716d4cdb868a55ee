// The advertising service as the game sees it: fire-and-forget calls. There is no ad network
// on this platform, so the service records every call (and tells a listener, which the trace
// uses); a real network would sit behind the same calls.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace taveru {

enum class OsKind { desktop, android, ios };

// The system the game was built for; the desktop build is neither Android nor iOS.
constexpr OsKind current_os() {
#if defined(__ANDROID__)
  return OsKind::android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return OsKind::ios;
#else
  return OsKind::desktop;
#endif
}

struct AdCall {
  std::string name;  // test-devices, init-interstitial, init-banner, init-rewarded, banner, interstitial
  std::string args;  // e.g. "unit-id 6" or "top"
  friend bool operator==(const AdCall&, const AdCall&) = default;
};

class Ads {
 public:
  using Listener = std::function<void(const AdCall&)>;

  void set_listener(Listener listener) { listener_ = std::move(listener); }

  void set_test_devices(const std::vector<std::string>& devices);
  void init_interstitial(std::string_view unit);
  void init_banner(std::string_view unit, int size_code);
  void init_rewarded(std::string_view unit);
  void show_banner_top();
  void show_interstitial();

  const std::vector<AdCall>& calls() const { return calls_; }

 private:
  void record(std::string name, std::string args);
  std::vector<AdCall> calls_;
  Listener listener_;
};

}  // namespace taveru
