// The bonus texts fit the pictures they are written on: each is laid out with the real
// font where its balloon writes it (the teacher's, the mother's, the child's, the chat's
// balloons and the chat's hint panel) and every line must lie on that balloon's picture.
// --check-content reports a text that leaves it, as "file: key: rule".
#pragma once

#include <vector>

#include "content/bonus_texts.hpp"
#include "content/content_loader.hpp"
#include "engine/font_metrics.hpp"
#include "engine/object_registry.hpp"
#include "engine/picture_shape.hpp"
#include "engine/sprite_catalog.hpp"

namespace taveru {

// What a fit check reads: the object types (which picture each balloon draws), the sprites
// (their sizes and files), the fonts and the pictures' shapes.
struct FitTools {
  const ObjectRegistry* objects = nullptr;
  const SpriteCatalog* sprites = nullptr;
  FontMetrics* fonts = nullptr;
  PictureShape* shapes = nullptr;
};

// One violation per text with a line that leaves its balloon.
Violations check_bonus_text_fit(const content::BonusTexts& texts, const FitTools& tools);

}  // namespace taveru
