// The bonus texts measured on their balloons with the real fonts and pictures: the shipped
// texts all stay on them, and a text too long for its balloon is reported at its key.
#include "bonus/bonus_text_fit.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_picture_shape.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

std::string listed(const Violations& found) {
  std::string all;
  for (const auto& v : found) all += v.to_string() + "\n";
  return all;
}

class BonusTextFit : public ::testing::Test {
 protected:
  Violations check(const content::BonusTexts& texts) {
    const auto& data = real_game_data();
    return check_bonus_text_fit(texts, {&data.objects, &data.sprites, &fonts_, &shapes_});
  }
  SdlFonts fonts_{real_game_data().fonts};
  SdlPictureShape shapes_;
};

TEST_F(BonusTextFit, TheShippedTextsStayOnTheirBalloons) {
  const auto found = check(real_game_data().bonus.texts);
  EXPECT_TRUE(found.empty()) << listed(found);
}

TEST_F(BonusTextFit, ATextThatLeavesItsBalloonIsReportedAtItsKey) {
  using content::BonusTexts;
  struct Case {
    const char* file;
    const char* key;
    std::function<void(BonusTexts&)> edit;
  };
  const Case cases[] = {
      // Within the question's 64..91 characters, but five lines: the last one below the balloon.
      {"number_lock.toml", "stage.1.question",
       [](BonusTexts& t) {
         t.stages[0].question = "Sebelum boneka dibelikan, coba hitung dulu: berapa banyak bantal kecil di sofa kita?";
       }},
      {"number_lock.toml", "stage.2.request",
       [](BonusTexts& t) { t.stages[1].request = "Beli boneka beruang yang besar sekali#ya, Ma!"; }},
      {"host.toml", "instruction.2.text", [](BonusTexts& t) { t.instructions[1] += " " + t.instructions[1]; }},
      {"chat.toml", "riddle.3.opening",  // four lines where the balloon has bodies for three
       [](BonusTexts& t) {
         t.riddles[2].opening =
             "Sayang, kamu sudah makan siang belum? Aku baru selesai kuliah, capek banget nih hari ini.";
       }},
      {"chat.toml", "riddle.4.reply",
       [](BonusTexts& t) {
         t.riddles[3].reply = "Sudah dong, tadi makan nasi goreng sama teman sekelas di kantin kampus yang baru.";
       }},
      {"chat.toml", "riddle.5.hint",
       [](BonusTexts& t) {
         t.riddles[4].hint =
             "Tebak benda apa yang dimaksud Putri di pesannya barusan, lalu ketik jawabannya di papan ketik";
       }},
      {"chat.toml", "riddle.6.answer", [](BonusTexts& t) { t.riddles[5].answer = "MMMMMMMMMMMMMMM"; }},
      {"chat.toml", "reaction.2.angry",
       [](BonusTexts& t) {
         t.reactions[1].angry =
             "Ih, salah! Masa gitu aja nggak tahu sih? Aku kan sudah kasih petunjuk yang jelas banget.";
       }},
  };
  for (const auto& c : cases) {
    BonusTexts texts = real_game_data().bonus.texts;
    c.edit(texts);
    const auto found = check(texts);
    ASSERT_EQ(found.size(), 1u) << c.key << "\n" << listed(found);
    EXPECT_EQ(found[0].file, c.file);
    EXPECT_EQ(found[0].key, c.key);
    EXPECT_NE(found[0].rule.find("runs out of its balloon"), std::string::npos) << found[0].to_string();
  }
}

}  // namespace
}  // namespace taveru::testing
