# The browser build (configured with emcmake): the same layers without SDL, the web
# backend, and its own main. Header-only toml++ comes from an include folder that holds
# only it, never the host's whole /usr/include. Nothing relies on emscripten's ports.
include(${CMAKE_SOURCE_DIR}/cmake/sources.cmake)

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
# -O2, not -O3: the browser compiles each function of the program on the page's thread the
# first time it runs, so the start pays for every byte of code it touches; -O3's inlining
# made that code some 8% larger, and the page's first frame later, without a faster frame.
string(REGEX REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
string(REGEX REPLACE "-O3" "-O2" CMAKE_C_FLAGS_RELEASE "${CMAKE_C_FLAGS_RELEASE}")

add_library(taveru_toml INTERFACE)
target_include_directories(taveru_toml SYSTEM INTERFACE "${header_only}")
include(${CMAKE_SOURCE_DIR}/cmake/layers.cmake)

taveru_layer(taveru_platform_web SOURCES ${TAVERU_PLATFORM_WEB_SOURCES} ON taveru_engine)
taveru_layer(taveru_app SOURCES ${TAVERU_APP_SOURCES} ${TAVERU_APP_WEB_SOURCES} ON taveru_game taveru_platform_web)
# The page packages assets/ and content/ at these places in its file system.
target_compile_definitions(taveru_app PUBLIC TAVERU_SOURCE_ASSETS="/assets" TAVERU_SOURCE_CONTENT="/content")

add_executable(taveru app/web_main.cpp)
target_link_libraries(taveru PRIVATE taveru_app taveru_warnings)
# The page fetches the assets itself (scripts/web_site.py packs them) and writes them into
# the file system before main() runs; fonts and sounds are also the page's (font faces, Web Audio).
target_link_options(taveru PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_taveru_probe_scene,_taveru_probe_scene_frame,_taveru_probe_center,_taveru_probe_frame,_taveru_probe_frame_cost,_taveru_probe_reader,_taveru_probe_repaint_whole
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1)

# Checks of the browser build's own code paths, run under Node.js by scripts/web_test.sh.
# It reads the source tree itself (NODERAWFS) to replay the golden replays headless.
add_executable(taveru_web_checks
  tests/web/web_checks.cpp
  tests/web/number_text_check.cpp
  tests/web/golden_digest_check.cpp
  tests/golden_replay.cpp
  tests/draw_digest.cpp
  app/replay.cpp
  platform/file_storage.cpp
  platform/headless/recording_audio.cpp
)
target_link_libraries(taveru_web_checks PRIVATE taveru_app taveru_warnings)
target_link_options(taveru_web_checks PRIVATE -sENVIRONMENT=node -sWASM=1 -sSINGLE_FILE=1 -sNODERAWFS=1
                                              -sALLOW_MEMORY_GROWTH=1)

# The start scene's picture files, asked of the game itself by scripts/web_site.py as it
# puts the page together (run under Node.js, which emscripten brings).
add_executable(taveru_start_pictures tools/start_pictures.cpp)
target_link_libraries(taveru_start_pictures PRIVATE taveru_app taveru_warnings)
target_link_options(taveru_start_pictures PRIVATE -sENVIRONMENT=node -sWASM=1 -sSINGLE_FILE=1 -sFORCE_FILESYSTEM=1 -lnodefs.js)
