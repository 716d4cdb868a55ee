// Recording advertising service.
#include "engine/ads.hpp"

namespace taveru {

void Ads::call(std::string name, std::string args) {
  calls_.push_back({std::move(name), std::move(args)});
  if (listener_) listener_(calls_.back());
}

}  // namespace taveru
