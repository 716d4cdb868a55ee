// Story object types.
#include "story/story_types.hpp"

#include "content/content_table.hpp"
#include "shell/depths.hpp"
#include "story/choice_button.hpp"
#include "story/hint_button.hpp"
#include "story/portrait.hpp"
#include "story/scene_director.hpp"
#include "story/scene_dressing.hpp"
#include "story/speaker.hpp"
#include "story/tap_cue.hpp"
#include "story/transit.hpp"

namespace taveru {

namespace {

void register_scene_parts(ObjectRegistry& o) {
  using content::Slot;
  const TypeOptions speaker{.depth = depths::text - 5};
  o.add<SceneDirector>("ctrl_text_kamar", {.depth = depths::text});
  o.add_made<Speaker>("text_org", speaker, Slot::text_org, SpeakerSide::left);
  o.add_made<Speaker>("text_ku", speaker, Slot::text_ku, SpeakerSide::right);
  o.add_made<Speaker>("text_org2", speaker, Slot::text_org2, SpeakerSide::left);
  o.add_made<Speaker>("text_ku2", speaker, Slot::text_ku2, SpeakerSide::right);
  o.add_made<Speaker>("text_kiri", speaker, Slot::text_kiri, SpeakerSide::left);
  o.add_made<Speaker>("text_kanan", speaker, Slot::text_kanan, SpeakerSide::right);
  for (const char* balloon : {"o_bicara_L1", "o_bicara_R1", "o_bicara_L2", "o_bicara_R2"})
    o.add<Balloon>(balloon, {.depth = depths::balloon});
  o.add_made<ChoiceButton>("pil_a", {.depth = depths::button}, 1);
  o.add_made<ChoiceButton>("pil_b", {.depth = depths::button}, 2);
  o.add_made<ChoiceButton>("pil_c", {.depth = depths::button}, 3);
  o.add<ChoiceLetters>("text_pilihan", {.depth = depths::button - 1});
  o.add<HintButton>("o_petunjuk", {.depth = depths::button});
  o.add<NarrationPanel>("o_cerita", {.depth = depths::panel});
  o.add<SpeechCaption>("bicara_taman", {.depth = depths::text});
  o.add<TapCue>("o_tap_cue", {.depth = depths::button});
  o.add<Transit>("o_extra");
}

void register_characters(ObjectRegistry& o) {
  o.add<StillFigure>("o_untile", {.depth = depths::figure});
  for (const char* figure : {"o_untile2", "o_putri", "o_mama", "o_nur", "o_ojek", "o_pakguru", "o_anto", "o_dinda",
                             "o_dimas", "o_ayu", "o_bos"})
    o.add<Instance>(figure, {.depth = depths::figure});
  o.add<CyclingPortrait>("omw_untile", {.depth = depths::portrait});
  for (const char* portrait : {"omw_untile2", "omw_putri", "omw_mama", "omw_nur", "omw_ojek", "omw_guru", "omw_anto",
                               "omw_dinda", "omw_dimas", "omw_ayu", "omw_bos"})
    o.add<TablePortrait>(portrait, {.depth = depths::portrait});
  o.add<MoodPortrait>("omw_putri_2", {.sprite = "omw_putri", .depth = depths::portrait});
}

void register_backgrounds(ObjectRegistry& o) {
  for (const char* bg :
       {"bg_kamar", "bg_kota", "bg_taman", "bg_kelas", "bg_kantin", "bg_kuliah_1", "bg_kuliah_2", "bg_kuliah_3",
        "bg_kuliah_4", "bg_kuliah_5", "bg_hati_1", "bg_hati_2", "bg_hati_3", "bg_sukses_1", "bg_sukses_2", "bg_extra"})
    o.add<Instance>(bg, {.depth = depths::background});
}

}  // namespace

void register_story_types(ObjectRegistry& objects) {
  register_scene_parts(objects);
  register_characters(objects);
  register_backgrounds(objects);
}

}  // namespace taveru
