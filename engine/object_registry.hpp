// Object types by name: the behaviour class that serves a name, its sprite, its depth and
// the types it reacts to touching. One class may serve many names (the letter keys, the
// three choice buttons).
#pragma once

#include <functional>
#include <initializer_list>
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

// How a registration names a type's sprite, depth and touches. Views and a list of views,
// so the many registrations at the start make and free no strings of their own: the
// registry copies what it keeps.
struct TypeOptions {
  std::string_view sprite;  // empty means "same as the type name" when such a sprite exists
  int depth = 0;
  std::initializer_list<std::string_view> touches = {};
};

class ObjectRegistry {
 public:
  using Maker = std::unique_ptr<Instance> (*)();

  // Registers `name` served by a default-constructed T, or by `make` for classes that take
  // arguments. Registering a name twice is a programming mistake.
  template <class T>
  void add(std::string_view name, const TypeOptions& options = {}) {
    add_maker(name, &make_default<T>, options);
  }
  void add(std::string_view name, std::function<std::unique_ptr<Instance>()> make, const TypeOptions& options = {});
  // Registers `name` served by a T made from `args` (one class serving many names).
  template <class T, class... Args>
  void add_made(std::string_view name, const TypeOptions& options, Args... args) {
    add(
        name, [=] { return std::unique_ptr<Instance>(new T(args...)); }, options);
  }

  const ObjectType* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  std::vector<std::string> names() const;

 private:
  // One function per class, shared by every name it serves: a plain pointer, where a lambda
  // per registration would be one more small function for the page to compile at the start.
  template <class T>
  static std::unique_ptr<Instance> make_default() {
    return std::unique_ptr<Instance>(new T());
  }
  void add_maker(std::string_view name, Maker make, const TypeOptions& options);

  TextMap<ObjectType> types_;
};

}  // namespace taveru
