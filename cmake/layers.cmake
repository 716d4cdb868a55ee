# The layers both builds share, each its own target linked only downwards: the engine,
# content and the game. Every layer target waits for the layering check, so a file that
# includes across the layers (cmake/layer_rules.cmake) stops the build before it compiles.
# Before including this file a build defines `taveru_toml`, an interface target that brings
# toml++'s headers.
include(${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)

set(layering_stamp ${CMAKE_BINARY_DIR}/layering.checked)
set(layered_files "")
foreach(layer IN LISTS TAVERU_LAYERS)
  file(GLOB_RECURSE layer_files CONFIGURE_DEPENDS ${TAVERU_ROOT}/${layer}/*.cpp ${TAVERU_ROOT}/${layer}/*.hpp)
  list(APPEND layered_files ${layer_files})
endforeach()
list(REMOVE_DUPLICATES layered_files)
add_custom_command(
  OUTPUT ${layering_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${TAVERU_ROOT} -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${layering_stamp}
  DEPENDS ${layered_files} ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake ${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake
  COMMENT "Checking that every layer includes only what lies below it"
  VERBATIM)
add_custom_target(taveru_layering DEPENDS ${layering_stamp})

# A static library of one layer: its sources, the layers (or libraries) it stands on, and
# the wait for the layering check.
function(taveru_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;ON")
  list(TRANSFORM layer_SOURCES PREPEND ${TAVERU_ROOT}/)
  add_library(${name} STATIC ${layer_SOURCES})
  target_link_libraries(${name} PUBLIC ${layer_ON} PRIVATE taveru_warnings)
  add_dependencies(${name} taveru_layering)
endfunction()

taveru_layer(taveru_engine SOURCES ${TAVERU_ENGINE_SOURCES} ON taveru_toml)
target_include_directories(taveru_engine PUBLIC ${TAVERU_ROOT} ${TAVERU_GENERATED_DIR})
taveru_layer(taveru_content SOURCES ${TAVERU_CONTENT_SOURCES} ON taveru_engine)
taveru_layer(taveru_game SOURCES ${TAVERU_GAME_SOURCES} ON taveru_content taveru_engine)
