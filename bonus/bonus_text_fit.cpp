// The bonus texts' fit on their balloons.
#include "bonus/bonus_text_fit.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "bonus/instruction_balloon.hpp"
#include "bonus/lock_figures.hpp"
#include "bonus/riddle_chat.hpp"

namespace taveru {

namespace {

using Says = ChatBalloon::Says;

// Points of a line's box are tried this many layout units apart (and at its edges).
constexpr double probe_step = 2;

// One text where one balloon writes it.
struct Written {
  const char* file;
  std::string key;
  const std::string& text;
  BalloonText at;
  std::string sprite;          // the picture it is written on
  bool body_by_lines = false;  // the chat balloons: the picture's frame follows the line count
};

// The picture a type draws.
std::string sprite_of(const FitTools& tools, const char* type) {
  const ObjectType* t = tools.objects->find(type);
  return t ? t->sprite : std::string();
}

// The values from a to b, probe_step apart, with b itself.
std::vector<double> probes(double a, double b) {
  std::vector<double> at;
  for (double v = a; v < b; v += probe_step) at.push_back(v);
  at.push_back(b);
  return at;
}

// Why `w` leaves its picture, or nothing when every line lies on it.
std::optional<std::string> leaves_picture(const Written& w, const FitTools& tools) {
  const SpriteDef* picture = tools.sprites->find(w.sprite);
  if (picture == nullptr) return "has no picture to be written on (sprite '" + w.sprite + "')";
  const TextCmd laid = layout_text(*tools.fonts, w.at.style, w.at.text_x, w.at.text_y, w.text);
  const int frame = w.body_by_lines ? ChatBalloon::body_frame(laid.lines.size(), picture) : 0;
  const double left = w.at.picture_x - picture->origin_x, top = w.at.picture_y - picture->origin_y;
  const double line_height = tools.fonts->line_height(w.at.style.font);
  for (std::size_t i = 0; i < laid.lines.size(); ++i) {
    const TextLine& line = laid.lines[i];
    if (line.width <= 0) continue;  // an empty line draws nothing
    for (double y : probes(line.y, line.y + line_height - 1))
      for (double x : probes(line.x, line.x + line.width - 1))
        if (!tools.shapes->solid(*picture, frame, x - left, y - top))
          return "line " + std::to_string(i + 1) + " of " + std::to_string(laid.lines.size()) + " (\"" + line.text +
                 "\") runs out of its balloon '" + w.sprite + "'";
  }
  return std::nullopt;
}

std::vector<Written> everything_written(const content::BonusTexts& texts, const FitTools& tools) {
  std::vector<Written> all;
  // Where a balloon stands does not change where its text lies on its picture.
  for (int n = 1; n <= content::instruction_count; ++n)
    all.push_back({"host.toml", "instruction." + std::to_string(n) + ".text", texts.instructions[n - 1],
                   InstructionBalloon::placed(0, 0), sprite_of(tools, "o_balon_guru")});
  const std::string left = sprite_of(tools, "o_balon_kiri"), right = sprite_of(tools, "o_balon_kanan");
  const std::string typed = sprite_of(tools, "o_balon_kanan_2"), reacting = sprite_of(tools, "o_balon_kiri_3");
  for (int n = 1; n <= content::riddle_count; ++n) {
    const content::Riddle& r = texts.riddles[static_cast<std::size_t>(n - 1)];
    const std::string key = "riddle." + std::to_string(n) + ".";
    all.push_back({"chat.toml", key + "opening", r.opening, ChatBalloon::placed(Says::opening, 0, 0), left, true});
    all.push_back({"chat.toml", key + "reply", r.reply, ChatBalloon::placed(Says::reply, 0, 0), right, true});
    all.push_back(
        {"chat.toml", key + "follow_up", r.follow_up, ChatBalloon::placed(Says::follow_up, 0, 0), left, true});
    all.push_back({"chat.toml", key + "hint", r.hint, ChatController::hint_placed(), ChatController::hint_panel});
    all.push_back({"chat.toml", key + "answer", r.answer, ChatBalloon::placed(Says::typed, 0, 0), typed, true});
  }
  for (int n = 1; n <= content::reaction_count; ++n) {
    const content::Reaction& r = texts.reactions[static_cast<std::size_t>(n - 1)];
    const std::string key = "reaction." + std::to_string(n) + ".";
    all.push_back({"chat.toml", key + "loving", r.loving, ChatBalloon::placed(Says::reaction, 0, 0), reacting, true});
    all.push_back({"chat.toml", key + "angry", r.angry, ChatBalloon::placed(Says::reaction, 0, 0), reacting, true});
  }
  for (int n = 1; n <= content::stage_count; ++n) {
    const content::Stage& s = texts.stages[static_cast<std::size_t>(n - 1)];
    const std::string key = "stage." + std::to_string(n) + ".";
    all.push_back({"number_lock.toml", key + "question", s.question, MotherBalloon::placed(0, 0),
                   sprite_of(tools, "o_balonbicara")});
    all.push_back({"number_lock.toml", key + "request", s.request, ChildBalloon::placed(0, 0),
                   sprite_of(tools, "o_balonbicara_mc")});
  }
  return all;
}

}  // namespace

Violations check_bonus_text_fit(const content::BonusTexts& texts, const FitTools& tools) {
  Violations found;
  for (const Written& w : everything_written(texts, tools))
    if (auto why = leaves_picture(w, tools)) found.push_back({w.file, w.key, std::move(*why)});
  return found;
}

}  // namespace taveru
