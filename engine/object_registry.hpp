// Object types by name: the behaviour class that serves a name, its sprite, its depth and
// the types it reacts to touching. One class may serve many names (the letter keys, the
// three choice buttons).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/instance.hpp"
#include "engine/text_map.hpp"

namespace taveru {

struct ObjectType {
  std::string name;
  std::function<std::unique_ptr<Instance>()> make;
  std::string sprite;                // empty: draws nothing by default
  int depth = 0;                     // default depth; a scene layout may override it
  std::vector<std::string> touches;  // types whose overlap calls on_touch
};

struct TypeOptions {
  std::string sprite;  // empty means "same as the type name" when such a sprite exists
  int depth = 0;
  std::vector<std::string> touches;
};

class ObjectRegistry {
 public:
  // Registers `name` served by a default-constructed T, or by `make` for classes that take
  // arguments. Registering a name twice is a programming mistake.
  template <class T>
  void add(std::string name, TypeOptions options = {}) {
    add(
        std::move(name), [] { return std::unique_ptr<Instance>(new T()); }, std::move(options));
  }
  void add(std::string name, std::function<std::unique_ptr<Instance>()> make, TypeOptions options = {});
  // Registers `name` served by a T made from `args` (one class serving many names).
  template <class T, class... Args>
  void add_made(std::string name, TypeOptions options, Args... args) {
    add(
        std::move(name), [=] { return std::unique_ptr<Instance>(new T(args...)); }, std::move(options));
  }

  const ObjectType* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  std::vector<std::string> names() const;

 private:
  TextMap<ObjectType> types_;
};

}  // namespace taveru
