# Content: the story text table, its loader and checks, and the JSON dump.
set(TAVERU_CONTENT_SOURCES
  content/content_table.cpp
  content/content_file.cpp
  content/content_loader.cpp
  content/content_checks.cpp
  content/content_dump.cpp
  content/bonus_texts.cpp
  content/bonus_checks.cpp
  content/bonus_loader.cpp
  content/content_summary.cpp
)
