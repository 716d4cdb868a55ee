# Every source of the program, by layer: each folder lists its own files, and both builds
# (CMakeLists.txt for the desktop, platform/web/web.cmake for the page) read them here.
# Paths are from the repository's root.
get_filename_component(TAVERU_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${TAVERU_ROOT}/engine/sources.cmake)
include(${TAVERU_ROOT}/content/sources.cmake)
include(${TAVERU_ROOT}/shell/sources.cmake)
include(${TAVERU_ROOT}/progress/sources.cmake)
include(${TAVERU_ROOT}/story/sources.cmake)
include(${TAVERU_ROOT}/bonus/sources.cmake)
include(${TAVERU_ROOT}/mirror/sources.cmake)
include(${TAVERU_ROOT}/platform/sources.cmake)
include(${TAVERU_ROOT}/platform/headless/sources.cmake)
include(${TAVERU_ROOT}/platform/sdl/sources.cmake)
include(${TAVERU_ROOT}/platform/web/sources.cmake)
include(${TAVERU_ROOT}/app/sources.cmake)

# The game: the shell, progress, the story, the bonus games and the screen mirror.
set(TAVERU_GAME_SOURCES
  ${TAVERU_SHELL_SOURCES}
  ${TAVERU_PROGRESS_SOURCES}
  ${TAVERU_STORY_SOURCES}
  ${TAVERU_BONUS_SOURCES}
  ${TAVERU_MIRROR_SOURCES}
)
