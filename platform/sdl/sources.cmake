# The SDL backend. The engine's two catalog readers (fonts.toml, the sprite folders) are
# listed here too; the engine source list leaves them out.
set(TAVERU_PLATFORM_SDL_SOURCES
  engine/font_catalog.cpp
  engine/sprite_catalog.cpp
  platform/sdl/draw_list_renderer.cpp
  platform/sdl/heap_settings.cpp
  platform/sdl/late_audio.cpp
  platform/sdl/mixer_library.cpp
  platform/sdl/picture_disk_cache.cpp
  platform/sdl/picture_jobs.cpp
  platform/sdl/screenshot.cpp
  platform/sdl/sdl_audio.cpp
  platform/sdl/sdl_fonts.cpp
  platform/sdl/sdl_images.cpp
  platform/sdl/sdl_picture_shape.cpp
  platform/sdl/sdl_regular_file.cpp
  platform/sdl/sdl_window.cpp
)
