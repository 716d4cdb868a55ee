// The welcome text o_text_level of chapter select: it greets the player letter by letter,
// then brings the four chapter buttons in one by one.
#pragma once

#include <string_view>

#include "engine/instance.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

// The greeting, 236 characters, "##" leaving an empty line between paragraphs.
inline constexpr std::string_view welcome_text =
    "Selamat datang di game TAVERU!!!##Kamu akan memainkan peran sebagai seorang anak SMA yang ingin mencapai "
    "Sukses di masa depan.##Akan ada pilihan-pilihan yang akan kamu pilih yang nantinya akan menentukan alur "
    "cerita.##Sukses yaa Veruuu!";

// o_text_level: greets, then brings the chapter buttons in one by one.
class WelcomeText final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  bool typing() const override { return !reveal_.complete(); }
  void on_timer(Game& game, int timer) override;
  static constexpr int welcome_frames = 300;

 private:
  Typewriter reveal_;
  int a_ = 0;  // 1 once the chapter buttons are due
};

}  // namespace taveru
