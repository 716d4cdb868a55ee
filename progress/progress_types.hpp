// The object types of progress: the progress store, chapter select and the result screens.
#pragma once

#include "engine/object_registry.hpp"

namespace taveru {

// Registers the progress store, every chapter-select type and the result screens' types.
void register_progress_types(ObjectRegistry& objects);

}  // namespace taveru
