// The screen mirror's table: what each drawn object type means to a reader. Everything a
// row reads comes from the draw list: the texts an instance drew, the sprites and frames it
// drew, where it drew them. A type without a row is scenery and reads as nothing.
#include "mirror/screen_mirror.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace taveru::mirror {

namespace {

enum class Role {
  narration,    // each text it draws, once whole, as a line of its own
  speech,       // its first text, once whole, with its second text (the name tag) as speaker
  voiced,       // each text it draws, once whole, said by `words`
  partner,      // each text it draws, said by the chat partner named in the chat's header
  chat_header,  // the chat's header: names the partner, in the summary
  answer,       // the answer being typed, in the summary
  button,       // a button: `words` as label and its drawn text as state, or that text as label
  choice,       // a choice button: its drawn text, and "petunjuk" while the hint makes it blink
  episode,      // an episode button: its drawn number, and its marks as state
  bonus,        // a bonus button: `words`, and "terkunci" when it draws its padlock
};

struct Rule {
  std::string_view type;
  Role role;
  std::string_view words = {};
};

constexpr std::array rules = std::to_array<Rule>({
    // The story.
    {"ctrl_text_kamar", Role::narration},
    {"text_org", Role::speech},
    {"text_ku", Role::speech},
    {"text_org2", Role::speech},
    {"text_ku2", Role::speech},
    {"text_kiri", Role::speech},
    {"text_kanan", Role::speech},
    {"pil_a", Role::choice},
    {"pil_b", Role::choice},
    {"pil_c", Role::choice},
    {"o_petunjuk", Role::button, "Petunjuk"},
    {"o_tap_cue", Role::button, "Tampilkan pilihan"},
    // Title, chapter select, results.
    {"o_judul", Role::button, "Mulai"},
    {"opromosi", Role::button, "Game lainnya"},
    {"o_text_level", Role::narration},
    {"o_level1", Role::button},
    {"o_level2", Role::button},
    {"o_level3", Role::button},
    {"o_level4", Role::button},
    {"A1", Role::episode},
    {"A2", Role::episode},
    {"A3", Role::episode},
    {"A4", Role::episode},
    {"A5", Role::episode},
    {"o_bonus_1", Role::bonus, "Bonus: tic-tac-toe"},
    {"o_bonus_2", Role::bonus, "Bonus: perang kertas"},
    {"o_bonus_3", Role::bonus, "Bonus: balap pena"},
    {"o_bonus_4", Role::bonus, "Bonus: tebak-tebakan chat"},
    {"o_bonus_5", Role::bonus, "Bonus: kunci angka"},
    {"o_bonus_bingkai", Role::button, "Bonus: kunci angka, bingkai foto"},
    {"text_menang", Role::narration},
    {"text_game_over", Role::narration},
    // The bonus games.
    {"o_balon_guru", Role::voiced, "GURU"},
    {"o_menang", Role::narration},
    {"restart", Role::button},
    {"o_mulai_pertempuran", Role::button},
    {"o_ulang_pertempuran", Role::button},
    {"o_gantiarena", Role::button},
    {"bg_chat", Role::chat_header},
    {"o_control_chat", Role::narration},
    {"o_balon_kiri", Role::partner},
    {"o_balon_kiri_2", Role::partner},
    {"o_balon_kiri_3", Role::partner},
    {"o_balon_kanan", Role::voiced, "AKU"},
    {"o_balon_kanan_2", Role::answer},
    {"s_spasi", Role::button, "Spasi"},
    {"s_delete", Role::button, "Hapus"},
    {"s_enter", Role::button, "Kirim"},
    {"o_balonbicara", Role::voiced, "IBU"},
    {"o_balonbicara_mc", Role::voiced, "ANAK"},
    {"key1", Role::button, "Roda angka 1"},
    {"key2", Role::button, "Roda angka 2"},
    {"key3", Role::button, "Roda angka 3"},
    {"o_oke", Role::button, "OK"},
    {"o_soalangka", Role::button, "Catatan angka"},
});

// The riddle chat's 26 letter keys, s_aa .. s_zz, each labelled by the letter it draws.
bool is_letter_key(std::string_view type) {
  return type.size() == 4 && type.starts_with("s_") && type[2] == type[3] && type[2] >= 'a' && type[2] <= 'z';
}

const Rule* rule_for(std::string_view type) {
  static constexpr Rule letter_key{"s_", Role::button};
  if (is_letter_key(type)) return &letter_key;
  for (const Rule& r : rules)
    if (r.type == type) return &r;
  return nullptr;
}

constexpr double layout_w = 1024, layout_h = 680;

// A text is on screen when one of its lines starts inside the layout; parked texts are not.
bool on_screen(const TextCmd& text) {
  return std::any_of(text.lines.begin(), text.lines.end(), [](const TextLine& line) {
    return !line.text.empty() && line.y >= 0 && line.y < layout_h && line.x < layout_w && line.x + line.width > 0;
  });
}

// The lines of a text joined into one, with the "#" breaks as spaces.
std::string words_of(const TextCmd& text) {
  std::string out;
  for (const TextLine& line : text.lines) {
    if (line.text.empty()) continue;
    if (!out.empty()) out += ' ';
    out += line.text;
  }
  return out;
}

// What one instance drew: its texts on screen, its sprites.
struct Drawn {
  const DrawnBy& by;
  std::vector<std::string> texts;
  std::vector<const SpriteCmd*> sprites;
};

Drawn read(const DrawList& list, const DrawnBy& by) {
  Drawn d{by, {}, {}};
  for (std::size_t i = by.first; i < by.end && i < list.commands.size(); ++i) {
    if (const auto* text = std::get_if<TextCmd>(&list.commands[i])) {
      if (!on_screen(*text)) continue;
      std::string words = words_of(*text);
      if (!words.empty()) d.texts.push_back(std::move(words));
    } else if (const auto* sprite = std::get_if<SpriteCmd>(&list.commands[i])) {
      d.sprites.push_back(sprite);
    }
  }
  return d;
}

bool drew_sprite(const Drawn& d, std::string_view sprite, int frame = -1) {
  return std::any_of(d.sprites.begin(), d.sprites.end(),
                     [&](const SpriteCmd* s) { return s->sprite == sprite && (frame < 0 || s->frame == frame); });
}

// The rectangle of the instance's own picture (the first sprite of its type it drew, else
// its first sprite); false when it drew none or it lies outside the layout.
bool button_rect(const Game& game, const Drawn& d, ReadButton& b) {
  const SpriteCmd* own = nullptr;
  for (const SpriteCmd* s : d.sprites)
    if (s->sprite == d.by.sprite) {
      own = s;
      break;
    }
  if (own == nullptr && !d.sprites.empty()) own = d.sprites.front();
  if (own == nullptr) return false;
  const SpriteDef* def = game.sprites().find(own->sprite);
  if (def == nullptr) return false;
  const double x1 = own->x - def->origin_x * own->xscale, x2 = own->x + (def->width - def->origin_x) * own->xscale;
  const double y1 = own->y - def->origin_y * own->yscale, y2 = own->y + (def->height - def->origin_y) * own->yscale;
  b.x = std::min(x1, x2);
  b.y = std::min(y1, y2);
  b.w = std::abs(x2 - x1);
  b.h = std::abs(y2 - y1);
  return b.x < layout_w && b.x + b.w > 0 && b.y < layout_h && b.y + b.h > 0;
}

std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& t : texts) out += (out.empty() ? "" : " ") + t;
  return out;
}

// Episode buttons draw a star on a won episode, a ring behind the next one and a badge
// with the number on a locked one (the episode_marks and episode_next sprites).
std::string episode_state(const Drawn& d) {
  if (drew_sprite(d, "episode_marks", 1)) return "terkunci";
  if (drew_sprite(d, "episode_marks", 0)) return "menang";
  if (drew_sprite(d, "episode_next")) return "berikutnya";
  return "terbuka";
}

void add_button(const Game& game, const Drawn& d, const Rule& rule, ScreenDescription& out) {
  ReadButton b;
  if (!button_rect(game, d, b)) return;
  switch (rule.role) {
    case Role::episode:
      if (d.texts.empty()) return;  // a button of no episode in this chapter
      b.label = "Episode " + d.texts.front();
      b.state = episode_state(d);
      break;
    case Role::bonus:
      b.label = std::string(rule.words);
      if (drew_sprite(d, "bonus_lock")) b.state = "terkunci";
      break;
    case Role::choice:
      if (d.texts.empty()) return;
      b.label = d.texts.front();
      if (d.by.animating) b.state = "petunjuk";
      break;
    default:
      if (rule.words.empty()) {
        b.label = joined(d.texts);
        if (b.label.empty()) return;
      } else {
        b.label = std::string(rule.words);
        b.state = joined(d.texts);
      }
  }
  out.buttons.push_back(std::move(b));
}

// One sentence for the games for two players, which are pictures more than words.
std::string picture_summary(const std::vector<Drawn>& drawn) {
  int x = 0, o = 0, cells = 0, left = 0, right = 0;
  bool war = false, race = false;
  for (const Drawn& d : drawn) {
    const std::string_view t = d.by.type;
    if (d.by.sprite == "tic_cell") {
      ++cells;
      x += drew_sprite(d, "tic_cell", 1);
      o += drew_sprite(d, "tic_cell", 2);
    }
    if (t == "bg_perang") war = true;
    if (t == "o_tentara_1") ++left;
    if (t == "o_tentara_2") ++right;
    if (t == "o_jalann") race = true;
  }
  if (cells > 0)
    return "Tic-tac-toe untuk dua pemain: papan tiga kali tiga dengan " + std::to_string(x) + " tanda X dan " +
           std::to_string(o) + " tanda O.";
  if (war)
    return "Perang kertas untuk dua pemain: " + std::to_string(left) + " tentara di kiri, " + std::to_string(right) +
           " tentara di kanan.";
  if (race) return "Balap pena untuk dua pemain: tahan sidik jarimu untuk memutar pena, lepaskan untuk meluncur.";
  return {};
}

}  // namespace

ScreenDescription describe_screen(const Game& game) {
  ScreenDescription out;
  const DrawList& list = game.draw_list();
  std::vector<Drawn> drawn;
  drawn.reserve(game.drawn_by().size());
  std::string partner, answer;
  for (const DrawnBy& by : game.drawn_by()) {
    drawn.push_back(read(list, by));
    const Rule* rule = rule_for(by.type);
    if (rule && rule->role == Role::chat_header && !drawn.back().texts.empty()) partner = drawn.back().texts.front();
  }
  for (const Drawn& d : drawn) {
    const Rule* rule = rule_for(d.by.type);
    if (rule == nullptr) continue;
    const bool whole = !d.by.typing;
    switch (rule->role) {
      case Role::narration:
        if (whole)
          for (const auto& t : d.texts) out.lines.push_back({"", t});
        break;
      case Role::speech:
        if (whole && d.texts.size() >= 2) out.lines.push_back({d.texts[1], d.texts[0]});
        break;
      case Role::voiced:
      case Role::partner:
        if (whole)
          for (const auto& t : d.texts)
            out.lines.push_back({rule->role == Role::voiced ? std::string(rule->words) : partner, t});
        break;
      case Role::answer:
        answer = "Jawabanmu: " + (d.texts.empty() ? std::string("(kosong)") : d.texts.front());
        break;
      case Role::chat_header:
        break;
      default:
        add_button(game, d, *rule, out);
    }
  }
  // The message box stands over everything; its OK button is the one that takes taps.
  if (!game.message_boxes().texts().empty()) {
    out.lines.push_back({"", game.message_boxes().texts().back()});
    const MessageBoxLook& box = game.message_boxes().look();
    out.buttons.push_back({"OK", "", box.ok_x, box.ok_y, box.ok_w, box.ok_h});
  }
  if (!partner.empty())
    out.summary = "Chat dengan " + partner + "." + (answer.empty() ? "" : " " + answer);
  else
    out.summary = picture_summary(drawn);
  return out;
}

}  // namespace taveru::mirror
