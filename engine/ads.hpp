// The advertising service: fire-and-forget calls, each a name and its arguments, that
// return at once whatever the network makes of them. There is no ad network on this
// platform, so the service records every call (and tells a listener, which the trace uses);
// a real network would sit behind the same calls. Which calls a game makes, with which ad
// units, is the game's own business.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace taveru {

struct AdCall {
  std::string name;  // what is asked of the network, e.g. "banner"
  std::string args;  // its arguments in one line, e.g. "top"; "" for none
  friend bool operator==(const AdCall&, const AdCall&) = default;
};

class Ads {
 public:
  using Listener = std::function<void(const AdCall&)>;

  void set_listener(Listener listener) { listener_ = std::move(listener); }

  // Makes one call.
  void call(std::string name, std::string args = {});

  const std::vector<AdCall>& calls() const { return calls_; }

 private:
  std::vector<AdCall> calls_;
  Listener listener_;
};

}  // namespace taveru
