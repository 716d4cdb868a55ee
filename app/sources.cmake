# The app: what wires the layers together. The first list serves the desktop and the page;
# each build adds its own main (main.cpp, web_main.cpp).
set(TAVERU_APP_SOURCES
  app/game_data.cpp
  app/game_types.cpp
  app/quote.cpp
  app/scene_pictures.cpp
  app/session.cpp
  app/warp.cpp
)
# The page's side of the session.
set(TAVERU_APP_WEB_SOURCES
  app/page_backend.cpp
)
# The desktop program's command line, runs, replays and tools.
set(TAVERU_APP_DESKTOP_SOURCES
  app/command_line.cpp
  app/content_reload.cpp
  app/desktop_backend.cpp
  app/instance_dump.cpp
  app/live_reload.cpp
  app/replay.cpp
  app/runner.cpp
  app/story_map_files.cpp
  app/text_fit.cpp
  app/writable_folder.cpp
)
