// Chapter select r_level: the welcome text, the curtain, the four chapter buttons and the
// row panel that holds the chosen chapter's episode buttons.
#pragma once

#include <string_view>

#include "engine/instance.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

inline constexpr std::string_view welcome_text =
    "Selamat datang di game TAVERU!!!##Kamu akan memainkan peran sebagai seorang anak SMA yang ingin mencapai "
    "Sukses di masa depan.##Akan ada pilihan-pilihan yang akan kamu pilih yang nantinya akan menentukan alur "
    "cerita.##Sukses yaa Veruuu!";

// The selected chapter, 1 to 4, or 0 when none is.
int selected_chapter(Game& game);

// o_text_level: greets, then brings the chapter buttons in one by one.
class WelcomeText final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  void on_timer(Game& game, int timer) override;
  static constexpr int welcome_frames = 300;

 private:
  Typewriter reveal_;
  int a_ = 0;  // 1 once the chapter buttons are due
};

// o_tirai: the curtain; the back key closes it and returns to the menu.
class Curtain final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_back_released(Game& game) override;
  void on_timer(Game& game, int timer) override;
  static constexpr int close_delay = 25;
};

// o_level1 .. o_level4.
class ChapterButton final : public Instance {
 public:
  explicit ChapterButton(int chapter) : chapter_(chapter) {}
  void on_create(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_pressed(Game& game, const Tap& tap) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_timer(Game& game, int timer) override;
  static constexpr int pressed_frames = 8;

 private:
  int chapter_;
};

// op_level: its frame follows the selected chapter (rows of five, three or two buttons).
class RowPanel final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
};

}  // namespace taveru
