set(TAVERU_PROGRESS_SOURCES
  progress/bonus_button.cpp
  progress/chapter_select.cpp
  progress/episode_button.cpp
  progress/progress_file.cpp
  progress/result_screens.cpp
  progress/save_score.cpp
)
