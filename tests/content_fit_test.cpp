// The story texts fit the pictures they are drawn on, measured with the real story font:
// every label on one line of its button, every speaker line inside its balloon.
#include <gtest/gtest.h>

#include "engine/text_layout.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "story/speaker.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

TEST(ContentFit, LabelsFitTheirButtonsAndLinesTheirBalloons) {
  const auto& data = real_game_data();
  SdlFonts fonts(data.fonts);
  const SpriteDef* button = data.sprites.find("pil_b");  // the narrowest pill of the three
  ASSERT_TRUE(button);
  // An exchange balloon's body is 300 x 146 units: its lines have 290 units of width and 90
  // of height below the name tag.
  constexpr double balloon_text_width = 290, balloon_text_height = 90;
  const double label_room = button->width - 20;  // the pill's rounded ends
  const double line_height = fonts.line_height("font_agency_16");
  int labels = 0, lines = 0;
  for (const auto& e : data.content.table.entries()) {
    using content::Slot;
    const std::string where = "episode " + std::to_string(e.episode) + " code " + std::to_string(e.code) + " " +
                              std::string(content::slot_name(e.slot)) + ": " + e.text;
    if (e.slot == Slot::pil_a || e.slot == Slot::pil_b || e.slot == Slot::pil_c) {
      EXPECT_LE(fonts.text_width("font_agency_16", e.text), label_room) << where;
      ++labels;
    } else if (e.slot != Slot::narration) {
      const auto side = (e.slot == Slot::text_ku || e.slot == Slot::text_ku2 || e.slot == Slot::text_kanan)
                            ? SpeakerSide::right
                            : SpeakerSide::left;
      const double wrap = e.slot == Slot::text_kanan  ? 280
                          : e.slot == Slot::text_kiri ? 250
                                                      : speaker_placement(side, e.episode, 0, 0)->wrap;
      const auto cmd = layout_text(fonts, {"font_agency_16", colors::white, HAlign::center, wrap}, 0, 0, e.text);
      EXPECT_LE(static_cast<double>(cmd.lines.size()) * line_height, balloon_text_height) << where;
      for (const auto& l : cmd.lines) EXPECT_LE(l.width, balloon_text_width) << where;
      ++lines;
    }
  }
  EXPECT_EQ(labels, 285);
  EXPECT_EQ(lines, 801);
}

}  // namespace
}  // namespace taveru::testing
