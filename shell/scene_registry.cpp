// The scene list.
#include "shell/scene_registry.hpp"

namespace taveru {

void declare_scenes(SceneTable& scenes) {
  static constexpr const char* names[] = {
      "r_menu",     "r_level",    "r_kamar",      "r_kota",        "r_taman",  "r_kelas",  "r_kantin", "r_kuliah_1",
      "r_kuliah_2", "r_kuliah_3", "r_kuliah_4",   "r_kuliah_5",    "r_hati_1", "r_hati_2", "r_hati_3", "r_sukses_1",
      "r_sukses_2", "r_extra",    "r_menang",     "r_game_over",   "r_tic",    "r_tic2",   "r_perang", "r_perang2",
      "r_balap",    "r_chat",     "r_extra_chat", "r_extra_chat2", "r_yutup",  "r_yutup2",
  };
  for (const char* name : names) scenes.declare(name);
}

}  // namespace taveru
