// The global state as JSON, for --dump-globals.
#include "shell/globals.hpp"

#include <type_traits>

namespace taveru {

std::string World::to_json() const {
  std::string out = "{";
  globals.for_each([&](const char* name, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    if (out.size() > 1) out += ",";
    out += json_quote(name) + ":";
    if constexpr (std::is_same_v<T, std::string>)
      out += json_quote(value);
    else
      out += Value(value).to_json();
  });
  return out + "}";
}

}  // namespace taveru
