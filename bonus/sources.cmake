# The bonus games: teacher, relays, tic-tac-toe, paper war, pen race, riddle chat, number lock.
set(TAVERU_BONUS_SOURCES
  bonus/bonus_text_fit.cpp
  bonus/bonus_types.cpp
  bonus/chat_keyboard.cpp
  bonus/instruction_balloon.cpp
  bonus/lock_dials.cpp
  bonus/lock_figures.cpp
  bonus/lock_reward.cpp
  bonus/paper_war.cpp
  bonus/pen_race.cpp
  bonus/relay.cpp
  bonus/restart_button.cpp
  bonus/riddle_chat.cpp
  bonus/tic_lines.cpp
  bonus/tic_tac_toe.cpp
)
