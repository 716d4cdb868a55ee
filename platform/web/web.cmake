# The browser build (configured with emcmake): the same game library without SDL, the web
# backend, and its own main. Header-only toml++ comes from an include folder that holds
# only it, never the host's whole /usr/include. Nothing relies on emscripten's ports.
include(${CMAKE_SOURCE_DIR}/engine/sources.cmake)
include(${CMAKE_SOURCE_DIR}/content/sources.cmake)
include(${CMAKE_SOURCE_DIR}/shell/sources.cmake)
include(${CMAKE_SOURCE_DIR}/progress/sources.cmake)
include(${CMAKE_SOURCE_DIR}/story/sources.cmake)
include(${CMAKE_SOURCE_DIR}/bonus/sources.cmake)
include(${CMAKE_SOURCE_DIR}/mirror/sources.cmake)

set(TAVERU_TOMLPP_DIR "/usr/include/toml++" CACHE PATH "The host's toml++ headers")
if(NOT EXISTS "${TAVERU_TOMLPP_DIR}/toml.h")
  message(FATAL_ERROR "toml++ not found at ${TAVERU_TOMLPP_DIR}: install libtomlplusplus-dev")
endif()
set(header_only "${CMAKE_BINARY_DIR}/header_only")
file(MAKE_DIRECTORY "${header_only}")
file(CREATE_LINK "${TAVERU_TOMLPP_DIR}" "${header_only}/toml++" SYMBOLIC)

set(web_flags -fwasm-exceptions)
add_compile_options(${web_flags})
add_link_options(${web_flags})

add_library(taveru_game STATIC
  ${TAVERU_ENGINE_SOURCES}
  ${TAVERU_CONTENT_SOURCES}
  ${TAVERU_SHELL_SOURCES}
  ${TAVERU_PROGRESS_SOURCES}
  ${TAVERU_STORY_SOURCES}
  ${TAVERU_BONUS_SOURCES}
  ${TAVERU_MIRROR_SOURCES}
  engine/font_catalog.cpp
  engine/sprite_catalog.cpp
  platform/ini_file.cpp
  platform/settings.cpp
  platform/web/web_canvas.cpp
  platform/web/web_fonts.cpp
  platform/web/web_page.cpp
  platform/web/web_reader.cpp
  platform/web/web_services.cpp
  app/game_data.cpp
  app/game_types.cpp
)
target_include_directories(taveru_game PUBLIC ${CMAKE_SOURCE_DIR} ${TAVERU_GENERATED_DIR})
target_include_directories(taveru_game SYSTEM PUBLIC "${header_only}")
# The page packages assets/ and content/ at these places in its file system.
target_compile_definitions(taveru_game PUBLIC TAVERU_SOURCE_ASSETS="/assets" TAVERU_SOURCE_CONTENT="/content")
target_link_libraries(taveru_game PRIVATE taveru_warnings)

add_executable(taveru app/web_main.cpp)
target_link_libraries(taveru PRIVATE taveru_game taveru_warnings)
# The page fetches the assets itself (scripts/web_site.py packs them) and writes them into
# the file system before main() runs; fonts and sounds are also the page's (font faces, Web Audio).
target_link_options(taveru PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_taveru_probe_scene,_taveru_probe_scene_frame,_taveru_probe_center,_taveru_probe_frame,_taveru_probe_frame_cost,_taveru_probe_reader,_taveru_probe_repaint_whole
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1)

# Checks of the browser build's own code paths, run under Node.js by scripts/web_test.sh.
add_executable(taveru_web_checks tests/web/number_text_check.cpp)
target_link_libraries(taveru_web_checks PRIVATE taveru_game taveru_warnings)
target_link_options(taveru_web_checks PRIVATE -sENVIRONMENT=node -sWASM=1 -sSINGLE_FILE=1)
