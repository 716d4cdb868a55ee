# The web backend: canvas, fonts, input and services of the page, and its screen-reader feed.
set(TAVERU_PLATFORM_WEB_SOURCES
  platform/web/web_canvas.cpp
  platform/web/web_fonts.cpp
  platform/web/web_pack.cpp
  platform/web/web_page.cpp
  platform/web/web_reader.cpp
  platform/web/web_services.cpp
)
