include(${CMAKE_CURRENT_LIST_DIR}/sdl/sources.cmake)
set(TAVERU_PLATFORM_SOURCES
  ${TAVERU_PLATFORM_SDL_SOURCES}
  platform/file_storage.cpp
  platform/player_choices.cpp
  platform/headless/recording_audio.cpp
  platform/sdl/sdl_link_opener.cpp
)
