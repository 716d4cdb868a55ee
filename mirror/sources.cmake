set(TAVERU_MIRROR_SOURCES
  mirror/screen_description.cpp
  mirror/screen_mirror.cpp
  mirror/description_json.cpp
)
