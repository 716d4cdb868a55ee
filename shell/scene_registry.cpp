// The scene list and the object type registry.
#include "shell/scene_registry.hpp"

#include <memory>

#include "progress/bonus_button.hpp"
#include "progress/chapter_button.hpp"
#include "progress/curtain.hpp"
#include "progress/episode_button.hpp"
#include "progress/result_screens.hpp"
#include "progress/row_panel.hpp"
#include "progress/save_score.hpp"
#include "progress/welcome_text.hpp"
#include "shell/menu_controller.hpp"
#include "shell/promotion_button.hpp"
#include "shell/title.hpp"
#include "story/choice_button.hpp"
#include "story/hint_button.hpp"
#include "story/portrait.hpp"
#include "story/scene_director.hpp"
#include "story/scene_dressing.hpp"
#include "story/speaker.hpp"
#include "story/transit.hpp"

namespace taveru {

namespace {

// Depths: higher is further back.
constexpr int depth_background = 1000;
constexpr int depth_figure = 100;
constexpr int depth_portrait = 90;
constexpr int depth_panel = 60;
constexpr int depth_balloon = 50;
constexpr int depth_text = 30;
constexpr int depth_button = 20;
constexpr int depth_curtain = -100;

template <class T, class... Args>
void add_made(ObjectRegistry& objects, const char* name, TypeOptions options, Args... args) {
  objects.add(name, [=] { return std::unique_ptr<Instance>(new T(args...)); }, std::move(options));
}

void register_story(ObjectRegistry& o) {
  using content::Slot;
  o.add<SceneDirector>("ctrl_text_kamar", {.depth = depth_text});
  add_made<Speaker>(o, "text_org", {.depth = depth_text - 5}, Slot::text_org, SpeakerSide::left);
  add_made<Speaker>(o, "text_ku", {.depth = depth_text - 5}, Slot::text_ku, SpeakerSide::right);
  add_made<Speaker>(o, "text_org2", {.depth = depth_text - 5}, Slot::text_org2, SpeakerSide::left);
  add_made<Speaker>(o, "text_ku2", {.depth = depth_text - 5}, Slot::text_ku2, SpeakerSide::right);
  add_made<Speaker>(o, "text_kiri", {.depth = depth_text - 5}, Slot::text_kiri, SpeakerSide::left);
  add_made<Speaker>(o, "text_kanan", {.depth = depth_text - 5}, Slot::text_kanan, SpeakerSide::right);
  for (const char* balloon : {"o_bicara_L1", "o_bicara_R1", "o_bicara_L2", "o_bicara_R2"})
    o.add<Instance>(balloon, {.depth = depth_balloon});
  add_made<ChoiceButton>(o, "pil_a", {.depth = depth_button}, 1);
  add_made<ChoiceButton>(o, "pil_b", {.depth = depth_button}, 2);
  add_made<ChoiceButton>(o, "pil_c", {.depth = depth_button}, 3);
  o.add<ChoiceLetters>("text_pilihan", {.depth = depth_button - 1});
  o.add<HintButton>("o_petunjuk", {.depth = depth_button});
  o.add<NarrationPanel>("o_cerita", {.depth = depth_panel});
  o.add<SpeechCaption>("bicara_taman", {.depth = depth_text});
  o.add<Transit>("o_extra");
}

void register_characters(ObjectRegistry& o) {
  o.add<StillFigure>("o_untile", {.depth = depth_figure});
  for (const char* figure : {"o_untile2", "o_putri", "o_mama", "o_nur", "o_ojek", "o_pakguru", "o_anto", "o_dinda",
                             "o_dimas", "o_ayu", "o_bos"})
    o.add<Instance>(figure, {.depth = depth_figure});
  o.add<CyclingPortrait>("omw_untile", {.depth = depth_portrait});
  for (const char* portrait : {"omw_untile2", "omw_putri", "omw_mama", "omw_nur", "omw_ojek", "omw_guru", "omw_anto",
                               "omw_dinda", "omw_dimas", "omw_ayu", "omw_bos"})
    o.add<TablePortrait>(portrait, {.depth = depth_portrait});
  o.add<MoodPortrait>("omw_putri_2", {.sprite = "omw_putri", .depth = depth_portrait});
}

void register_menu_and_chapters(ObjectRegistry& o) {
  o.add<Title>("o_judul", {.depth = depth_button});
  o.add<MenuController>("o_ctrl_menu");
  o.add<PromotionButton>("opromosi", {.depth = depth_button});
  o.add<WelcomeText>("o_text_level", {.depth = depth_text});
  o.add<Curtain>("o_tirai", {.depth = depth_curtain});
  for (int c = 1; c <= 4; ++c)
    add_made<ChapterButton>(o, ("o_level" + std::to_string(c)).c_str(), {.depth = depth_button}, c);
  o.add<RowPanel>("op_level", {.depth = depth_panel});
  for (int slot = 1; slot <= 5; ++slot)
    add_made<EpisodeButton>(o, ("A" + std::to_string(slot)).c_str(), {.sprite = "episode_button", .depth = depth_button},
                            slot);
  for (int b = 1; b <= 5; ++b)
    add_made<BonusButton>(o, ("o_bonus_" + std::to_string(b)).c_str(), {.depth = depth_button}, b);
  o.add<FrameButton>("o_bonus_bingkai", {.depth = depth_button});
  add_made<ResultText>(o, "text_menang", {.depth = depth_text}, true);
  add_made<ResultText>(o, "text_game_over", {.depth = depth_text}, false);
}

void register_backgrounds(ObjectRegistry& o) {
  for (const char* bg : {"bg_kamar", "bg_kota", "bg_taman", "bg_kelas", "bg_kantin", "bg_kuliah_1", "bg_kuliah_2",
                         "bg_kuliah_3", "bg_kuliah_4", "bg_kuliah_5", "bg_hati_1", "bg_hati_2", "bg_hati_3",
                         "bg_sukses_1", "bg_sukses_2", "bg_menu", "bg_level", "bg_extra", "bg_menang", "bg_game_over"})
    o.add<Instance>(bg, {.depth = depth_background});
}

}  // namespace

void declare_scenes(SceneTable& scenes) {
  static constexpr const char* names[] = {
      "r_menu",     "r_level",     "r_kamar",    "r_kota",       "r_taman",       "r_kelas",
      "r_kantin",   "r_kuliah_1",  "r_kuliah_2", "r_kuliah_3",   "r_kuliah_4",    "r_kuliah_5",
      "r_hati_1",   "r_hati_2",    "r_hati_3",   "r_sukses_1",   "r_sukses_2",    "r_extra",
      "r_menang",   "r_game_over", "r_tic",      "r_tic2",       "r_perang",      "r_perang2",
      "r_balap",    "r_chat",      "r_extra_chat", "r_extra_chat2", "r_yutup",    "r_yutup2",
  };
  for (const char* name : names) scenes.declare(name);
}

void register_objects(ObjectRegistry& objects) {
  objects.add<SaveScore>("o_save_score");
  register_story(objects);
  register_characters(objects);
  register_menu_and_chapters(objects);
  register_backgrounds(objects);
}

}  // namespace taveru
