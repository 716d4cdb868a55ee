// The bonus texts' loader and rules: small valid files with one fault each must give
// exactly that fault, and the shipped files must give none.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/bonus_checks.hpp"
#include "content/bonus_loader.hpp"
#include "content/content_dump.hpp"
#include "test_world.hpp"

namespace taveru::content {
namespace {

std::string listed(const std::vector<Violation>& violations) {
  std::string out;
  for (const auto& v : violations) out += "\n  " + v.to_string();
  return out;
}

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Sound files in the shape the game ships, with plain texts that obey every rule.
std::map<std::string, std::string> valid_files() {
  std::ostringstream chat;
  for (int n = 1; n <= riddle_count; ++n) {
    const char letter = static_cast<char>('A' + n);
    chat << "[riddle." << n << "]\n"
         << "opening = \"Halo, ini pesan pembuka nomor " << n << ".\"\n"
         << "reply = \"Iya, ini balasan " << n << ".\"\n"
         << "follow_up = \"Tebak yang ini?\"\n"
         << "hint = \"Tebak benda yang dimaksud.\"\n"
         << "answer = \"" << (n <= 3 ? std::string("DUA KATA") : std::string("JAWAB") + letter) << "\"\n\n";
  }
  for (int n = 1; n <= reaction_count; ++n)
    chat << "[reaction." << n << "]\nloving = \"Pintar sekali, sayang!\"\nangry = \"Ih, salah, sayang!\"\n\n";
  std::ostringstream lock;
  for (int n = 1; n <= stage_count; ++n)
    lock << "[stage." << n << "]\nrequest = \"Ma, aku mau#es krim, ya!\"\n"
         << "question = \"Jawab dulu pertanyaan Mama, ya: ada berapa kursi di ruang makan kita?\"\n"
         << "digits = \"00" << n << "\"\n\n";
  return {{"host.toml", read_text(std::filesystem::path(TAVERU_SOURCE_CONTENT) / "bonus" / "host.toml")},
          {"chat.toml", chat.str()},
          {"number_lock.toml", lock.str()}};
}

BonusLoadResult load_with(const std::map<std::string, std::string>& files) {
  testing::TempDir dir;
  for (const auto& [name, text] : files) std::ofstream(dir.path() / name) << text;
  return load_bonus_content(dir.path());
}

TEST(BonusContent, ValidFilesLoadEveryText) {
  const BonusLoadResult loaded = load_with(valid_files());
  ASSERT_TRUE(loaded.violations.empty()) << listed(loaded.violations);
  EXPECT_EQ(loaded.texts.riddle(4)->answer, "JAWABE");
  EXPECT_EQ(loaded.texts.stage(5)->digits, (std::array<int, 3>{0, 0, 5}));
  EXPECT_EQ(loaded.texts.reaction(0), nullptr);
  EXPECT_EQ(loaded.texts.riddle(12), nullptr);
  EXPECT_EQ(loaded.texts.instruction(2.5), nullptr);
}

TEST(BonusContent, EachFaultIsReportedOnceWithFileKeyAndRule) {
  struct Case {
    const char* file;
    std::string find, replace;  // one edit of a valid file; an empty find drops the file
    const char* key;
    const char* rule;
  };
  const Case cases[] = {
      {"chat.toml", "answer = \"JAWABE\"", "answer = \"AB\"", "riddle.4.answer", "length 2, must be 3 to 9"},
      {"chat.toml", "answer = \"JAWABE\"", "answer = \"QUIZ\"", "riddle.4.answer", "never holds Q"},
      {"chat.toml", "answer = \"JAWABE\"", "answer = \"Jawab\"", "riddle.4.answer", "only capital letters"},
      {"chat.toml", "answer = \"JAWABE\"", "answer = \"A B C\"", "riddle.4.answer", "one word or two"},
      {"chat.toml", "answer = \"JAWABE\"", "answer = \"JA  WAB\"", "riddle.4.answer", "single spaces"},
      {"chat.toml", "answer = \"JAWABE\"", "answer = \"JAWAB E\"", "riddle", "4 answers are two words"},
      {"chat.toml", "hint = \"Tebak benda yang dimaksud.\"\nanswer = \"JAWABE\"",
       "hint = \"Tebak benda yang dimaksud Putri di pesannya.\"\nanswer = \"JAWABE\"", "riddle.4.hint",
       "length 44, must be 14 to 43"},
      {"chat.toml", "nomor 2.", "nomor 2.#", "riddle.2.opening", "no \"#\" here"},
      {"chat.toml", "[reaction.1]", "[riddle.12]\nopening = \"Halo\"\n\n[reaction.1]", "riddle.12", "unknown number"},
      {"chat.toml", "reply = \"Iya, ini balasan 7.\"", "reply = \"Iya, ini balasan 7.\"\njawaban = \"X\"",
       "riddle.7.jawaban", "unknown key"},
      {"chat.toml", "angry = \"Ih, salah, sayang!\"\n\n[reaction.3]",
       "angry = \"Ih, salah, sayangku manis!\"\n\n[reaction.3]", "reaction.2.angry", "must be 11 to 23"},
      {"number_lock.toml", "digits = \"003\"", "digits = \"03\"", "stage.3.digits", "three digits"},
      {"number_lock.toml", "digits = \"004\"", "digits = 4", "stage.4.digits", "must be a string"},
      {"number_lock.toml", "[stage.2]\nrequest = \"Ma, aku mau#es krim, ya!\"",
       "[stage.2]\nrequest = \"Ma, aku mau es krim, ya!\"", "stage.2.request", "exactly one \"#\""},
      {"number_lock.toml", "kursi di ruang makan kita?\"\ndigits = \"001\"", "kursi?\"\ndigits = \"001\"",
       "stage.1.question", "must be 64 to 91"},
      {"host.toml", "selamat bermain yaa", "selamat bermain ya", "instruction.1.text", "must be exactly 133"},
      {"host.toml", "[instruction.3]", "[instruction.3", "line 10", "TOML parse error"},
      {"number_lock.toml", "", "", "file", "missing"},
  };
  for (const Case& c : cases) {
    auto files = valid_files();
    std::string& text = files[c.file];
    if (c.find.empty()) {
      files.erase(c.file);
    } else {
      const auto at = text.find(c.find);
      ASSERT_NE(at, std::string::npos) << c.find;
      text.replace(at, c.find.size(), c.replace);
    }
    const BonusLoadResult loaded = load_with(files);
    ASSERT_EQ(loaded.violations.size(), 1u) << c.key << listed(loaded.violations);
    const Violation& v = loaded.violations.front();
    EXPECT_EQ(v.file, c.file) << v.to_string();
    EXPECT_EQ(v.key, c.key) << v.to_string();
    EXPECT_NE(v.rule.find(c.rule), std::string::npos) << v.to_string();
  }
}

TEST(BonusContent, ShippedTextsObeyEveryRule) {
  const BonusLoadResult loaded = load_bonus_content(std::filesystem::path(TAVERU_SOURCE_CONTENT) / "bonus");
  EXPECT_TRUE(loaded.violations.empty()) << listed(loaded.violations);
  std::ostringstream out;
  dump_bonus_json(loaded.texts, out);
  std::size_t lines = 0;
  for (char c : out.str()) lines += c == '\n';
  EXPECT_EQ(lines, 3u + 11 * 5 + 5 * 2 + 5 * 3);
  EXPECT_NE(out.str().find("{\"bonus\":\"riddle\",\"number\":1,\"slot\":\"answer\",\"text\":\"" +
                           loaded.texts.riddle(1)->answer + "\"}"),
            std::string::npos);
}

}  // namespace
}  // namespace taveru::content
