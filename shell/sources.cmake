set(TAVERU_SHELL_SOURCES
  shell/globals.cpp
  shell/menu_controller.cpp
  shell/promotion_button.cpp
  shell/scene_registry.cpp
  shell/shell_types.cpp
  shell/title.cpp
)
