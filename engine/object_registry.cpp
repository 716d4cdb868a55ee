// Object type registry.
#include "engine/object_registry.hpp"

#include <algorithm>
#include <cassert>

namespace taveru {

void ObjectRegistry::add(std::string name, std::function<std::unique_ptr<Instance>()> make, TypeOptions options) {
  assert(!types_.contains(name) && "object type registered twice: each name belongs to one registration");
  ObjectType type{name, std::move(make), options.sprite.empty() ? name : options.sprite, options.depth,
                  std::move(options.touches)};
  types_.emplace(std::move(name), std::move(type));
}

const ObjectType* ObjectRegistry::find(std::string_view name) const {
  const auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

std::vector<std::string> ObjectRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, type] : types_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace taveru
