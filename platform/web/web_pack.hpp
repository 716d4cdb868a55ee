// The sprites of the page's asset pack, read where the page holds them. Their pictures'
// stand-ins (each file's root element, which gives its size) never enter the program's
// file system: making some four hundred files there cost the page's start more than reading
// the few bytes each needs from the pack.
#pragma once

#include <filesystem>

#include "engine/sprite_catalog.hpp"
#include "engine/violation.hpp"

namespace taveru::web {

// Every sprite packed under `sprites_dir`, by the same frame rules as a folder scan; a pack
// with no pictures there is one problem.
void load_packed_sprites(SpriteCatalog& catalog, const std::filesystem::path& sprites_dir, Violations& problems);

}  // namespace taveru::web
