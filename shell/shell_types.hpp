// The object types of the title and main menu.
#pragma once

#include "engine/object_registry.hpp"

namespace taveru {

// Registers the title, the menu controller, the promotion button and the menu background.
void register_shell_types(ObjectRegistry& objects);

}  // namespace taveru
