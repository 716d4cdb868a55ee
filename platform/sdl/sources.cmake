# The SDL backend: window, renderer, fonts, pictures, sound, screenshots and links.
set(TAVERU_PLATFORM_SDL_SOURCES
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
  platform/sdl/sdl_link_opener.cpp
  platform/sdl/sdl_picture_shape.cpp
  platform/sdl/sdl_regular_file.cpp
  platform/sdl/sdl_window.cpp
)
