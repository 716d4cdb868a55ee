# The engine: the 2D runtime, its catalogs of fonts and sprites, and the helpers every layer
# above uses (UTF-8, INI files, checked file reads). It needs no SDL and knows no game folder.
set(TAVERU_ENGINE_SOURCES
  engine/ads.cpp
  engine/draw_damage.cpp
  engine/effects.cpp
  engine/escaped_text.cpp
  engine/font_catalog.cpp
  engine/game.cpp
  engine/ini_file.cpp
  engine/instance.cpp
  engine/link_opener.cpp
  engine/message_box.cpp
  engine/object_registry.cpp
  engine/regular_file.cpp
  engine/scene_def.cpp
  engine/sprite_catalog.cpp
  engine/text_layout.cpp
  engine/text_layout_cache.cpp
  engine/toml_nesting.cpp
  engine/trace.cpp
  engine/utf8.cpp
  engine/value.cpp
)
