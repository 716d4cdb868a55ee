# The layering check refuses exactly the includes planted in tests/fixtures/layers, each
# with its file, line, include and rule, and lets the allowed ones pass:
#   cmake -DCHECK=cmake/check_layers.cmake -DTREE=tests/fixtures/layers -P this file
set(expected
  "bonus/sneaks_sound.cpp:2: #include <SDL2/SDL_mixer.h>: SDL's headers are for platform/sdl/ alone"
  "bonus/sneaks_sound.cpp:5: #include \"platform/file_storage.hpp\": bonus/ may include only engine/, content/, shell/, progress/, story/, bonus/, mirror/"
  "bonus/sneaks_sound.cpp:6: #include \"tests/test_world.hpp\": bonus/ may include only engine/, content/, shell/, progress/, story/, bonus/, mirror/"
  "content/knows_the_story.hpp:6: #include \"story/pick.hpp\": content/ may include only engine/, content/"
  "engine/reaches_up.cpp:4: #include \"app/game_data.hpp\": engine/ may include only engine/"
  "engine/reaches_up.cpp:6: #include \"shell/world.hpp\": engine/ may include only engine/"
  "platform/sdl/window.cpp:4: #include <emscripten/html5.h>: emscripten's headers are for platform/web/ alone"
  "platform/sdl/window.cpp:7: #include \"platform/web/web_page.hpp\": platform/sdl/ may include only engine/, platform/sdl/"
  "platform/stores.cpp:4: #include \"platform/sdl/sdl_window.hpp\": platform/ may include only engine/, platform/"
  "platform/web/reads_the_mirror.cpp:5: #include \"mirror/screen_mirror.hpp\": platform/web/ may include only engine/, platform/web/"
  "story/draws_itself.cpp:2: #include <SDL.h>: SDL's headers are for platform/sdl/ alone"
  "story/draws_itself.cpp:5: #include \"platform/sdl/sdl_window.hpp\": story/ may include only engine/, content/, shell/, progress/, story/, bonus/, mirror/"
  "story/scenes/deeper.cpp:3: #include \"platform/sdl/extra/texture.hpp\": story/ may include only engine/, content/, shell/, progress/, story/, bonus/, mirror/"
)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECK} RESULT_VARIABLE result ERROR_VARIABLE said)
if(result EQUAL 0)
  message(FATAL_ERROR "the check let the planted tree pass:\n${said}")
endif()
# The lines that name a file; the check's closing error is not one of them.
string(REGEX MATCHALL "[^\n]+" said_lines "${said}")
set(refused "")
foreach(line IN LISTS said_lines)
  if(line MATCHES "^[a-z_/]+\\.[ch]pp:[0-9]+: ")
    list(APPEND refused "${line}")
  endif()
endforeach()
if(NOT refused STREQUAL expected)
  list(JOIN expected "\n  " want)
  list(JOIN refused "\n  " got)
  message(FATAL_ERROR "the check refused\n  ${got}\nbut should have refused\n  ${want}")
endif()
