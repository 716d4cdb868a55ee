# The layers and what each may include. Dependencies point downwards only:
#
#   app/                                   wires everything together (not checked)
#   platform/sdl/  platform/headless/  platform/web/  platform/ (desktop files)
#                                          each on the engine alone
#   shell/ progress/ story/ bonus/ mirror/ the game, on content and the engine
#   content/                               the texts and their shapes, on the engine
#   engine/                                the runtime, on nothing of ours
#
# A folder's files may include the folders listed for it (its own among them), any system
# or library header, except that SDL's headers belong to platform/sdl/ and emscripten's to
# platform/web/. A file or header belongs to the deepest layer folder that holds it, so the
# platform/ layer is platform/'s own files, not its backends', and a subfolder is its layer's.
set(TAVERU_GAME_FOLDERS shell progress story bonus mirror)
set(TAVERU_LAYERS engine content platform platform/headless platform/sdl platform/web ${TAVERU_GAME_FOLDERS})

set(TAVERU_MAY_INCLUDE_engine engine)
set(TAVERU_MAY_INCLUDE_content engine content)
set(TAVERU_MAY_INCLUDE_platform engine platform)
set(TAVERU_MAY_INCLUDE_platform/headless engine platform/headless)
set(TAVERU_MAY_INCLUDE_platform/sdl engine platform/sdl)
set(TAVERU_MAY_INCLUDE_platform/web engine platform/web)
foreach(folder IN LISTS TAVERU_GAME_FOLDERS)
  set(TAVERU_MAY_INCLUDE_${folder} engine content ${TAVERU_GAME_FOLDERS})
endforeach()

# Folders of ours outside the layers: no layer may include from them.
set(TAVERU_OTHER_FOLDERS app tests bench tools)

# System headers only one backend may include: what they are, a pattern on the header's
# name, and the layer they belong to.
set(TAVERU_BACKEND_HEADERS sdl web)
set(TAVERU_BACKEND_NAME_sdl "SDL's headers")
set(TAVERU_BACKEND_PATTERN_sdl "^SDL")  # SDL.h, SDL_ttf.h, SDL2/SDL.h ...
set(TAVERU_BACKEND_LAYER_sdl platform/sdl)
set(TAVERU_BACKEND_NAME_web "emscripten's headers")
set(TAVERU_BACKEND_PATTERN_web "^emscripten")
set(TAVERU_BACKEND_LAYER_web platform/web)
