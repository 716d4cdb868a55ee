# The desktop's own services that need no SDL, shared by the window and --headless runs:
# progress in vn.ini and the player's choices in player.ini (switched_audio.hpp is a header).
set(TAVERU_PLATFORM_DESKTOP_SOURCES
  platform/file_storage.cpp
  platform/player_choices.cpp
)
