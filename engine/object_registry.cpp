// Object type registry.
#include "engine/object_registry.hpp"

#include <algorithm>
#include <cassert>

namespace taveru {

void ObjectRegistry::add(std::string_view name, std::function<std::unique_ptr<Instance>()> make,
                         const TypeOptions& options) {
  assert(!contains(name) && "object type registered twice: each name belongs to one registration");
  ObjectType type{std::string(name), std::move(make), std::string(options.sprite.empty() ? name : options.sprite),
                  options.depth, std::vector<std::string>(options.touches.begin(), options.touches.end())};
  types_.emplace(std::string(name), std::move(type));
}

void ObjectRegistry::add_maker(std::string_view name, Maker make, const TypeOptions& options) {
  add(name, std::function<std::unique_ptr<Instance>()>(make), options);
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
