// The object types of the five bonus games, their teacher and their relay scenes.
#pragma once

#include "engine/object_registry.hpp"

namespace taveru {

// Registers every type of r_tic, r_perang, r_balap, r_chat, r_yutup and their relays.
void register_bonus_types(ObjectRegistry& objects);

}  // namespace taveru
