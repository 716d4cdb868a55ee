// Replay parsing and delivery.
#include "app/replay.hpp"

#include <cctype>
#include <limits>
#include <sstream>
#include <tuple>

#include "app/quote.hpp"
#include "engine/game.hpp"
#include "engine/number_reading.hpp"

namespace taveru::app {

namespace {

// Reads "<x> <y> [id]" or "@type [id]" into a pointer event; false when malformed.
bool read_position(const std::vector<std::string>& w, std::size_t at, bool allow_id, ReplayEvent& e) {
  std::size_t next = at;
  if (at < w.size() && w[at].size() > 1 && w[at][0] == '@') {
    e.target = w[at].substr(1);
    next = at + 1;
  } else {
    if (at + 1 >= w.size()) return false;
    const auto x = decimal_number(w[at]);
    const auto y = decimal_number(w[at + 1]);
    if (!x || !y) return false;
    e.x = *x;
    e.y = *y;
    next = at + 2;
  }
  if (next < w.size()) {
    const auto id = allow_id ? whole_number(w[next]) : std::nullopt;
    if (!id || *id < 0) return false;
    e.id = *id;
    ++next;
  }
  return next == w.size();
}

// The key a "type" event names: one letter (either case), space, backspace or enter.
std::optional<TypedKey> typed_key(const std::string& name) {
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
    return TypedKey{TypedKey::Kind::letter, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))};
  if (name == "space") return TypedKey{TypedKey::Kind::space};
  if (name == "backspace") return TypedKey{TypedKey::Kind::erase};
  if (name == "enter") return TypedKey{TypedKey::Kind::enter};
  return std::nullopt;
}

// The last frame an event can name: a tap or a back there would need one more.
constexpr int latest_frame = std::numeric_limits<int>::max();

}  // namespace

std::variant<Replay, std::string> Replay::parse(std::string_view text) {
  Replay replay;
  std::istringstream in{std::string(text)};
  std::string line;
  int line_no = 0;
  int group = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const auto bad = [&](const std::string& why) { return "replay line " + std::to_string(line_no) + ": " + why; };
    const auto frame = whole_number(w[0]);
    if (!frame || *frame < 1) return bad("expected a frame number of at least 1, got " + quote_input(w[0]));
    if (w.size() < 2) return bad("missing event after the frame");
    const std::string& verb = w[1];
    ReplayEvent e;
    auto& at_frame = replay.events_[*frame];
    if (verb == "press" || verb == "release") {
      e.kind = verb == "press" ? ReplayEvent::Kind::press : ReplayEvent::Kind::release;
      if (!read_position(w, 2, true, e)) return bad("expected " + verb + " <x> <y> [id] or " + verb + " @type [id]");
      at_frame.push_back(e);
    } else if (verb == "tap") {
      if (!read_position(w, 2, false, e)) return bad("expected tap <x> <y> or tap @type");
      if (*frame == latest_frame) return bad("a tap at frame " + w[0] + " leaves no frame for its release");
      e.tap_group = ++group;
      e.kind = ReplayEvent::Kind::press;
      at_frame.push_back(e);
      e.kind = ReplayEvent::Kind::release;
      replay.events_[*frame + 1].push_back(e);
    } else if (verb == "type") {
      const auto key = w.size() == 3 ? typed_key(w[2]) : std::nullopt;
      if (!key) return bad("expected type <A..Z|space|backspace|enter>");
      e.kind = ReplayEvent::Kind::typed;
      e.typed = *key;
      at_frame.push_back(e);
    } else {
      e.kind = ReplayEvent::Kind::key;
      if (w.size() != 2) return bad(quote_input(verb) + " takes no arguments");
      if (verb == "back") {
        if (*frame == latest_frame) return bad("a back at frame " + w[0] + " leaves no frame for its release");
        e.key = KeyEvent::back_down;
        at_frame.push_back(e);
        e.key = KeyEvent::back_up;
        replay.events_[*frame + 1].push_back(e);
        continue;
      }
      if (verb == "back-down")
        e.key = KeyEvent::back_down;
      else if (verb == "back-up")
        e.key = KeyEvent::back_up;
      else if (verb == "space-down")
        e.key = KeyEvent::space_down;
      else if (verb == "space-up")
        e.key = KeyEvent::space_up;
      else
        return bad("unknown event " + quote_input(verb));
      at_frame.push_back(e);
    }
  }
  return replay;
}

FrameInput Replay::input_for(int frame, Game& game) {
  FrameInput input;
  const auto it = events_.find(frame);
  if (it == events_.end()) return input;
  for (const ReplayEvent& e : it->second) {
    if (e.kind == ReplayEvent::Kind::key) {
      input.keys.push_back(e.key);
      continue;
    }
    if (e.kind == ReplayEvent::Kind::typed) {
      input.typed.push_back(e.typed);
      continue;
    }
    double x = e.x, y = e.y;
    if (e.tap_group != 0 && e.kind == ReplayEvent::Kind::release) {
      // A tap releases where it pressed; when its press was dropped, so is its release.
      const auto spot = tap_spots_.find(e.tap_group);
      if (spot == tap_spots_.end()) continue;
      std::tie(x, y) = spot->second;
      tap_spots_.erase(spot);
    } else if (!e.target.empty()) {
      Instance* target = game.first_shown(e.target);
      if (target == nullptr || !game.center(*target, x, y)) {
        game.trace().event(frame, "replay-error", "no shown " + e.target);
        if (warnings_)
          *warnings_ << "taveru: replay frame " << frame << ": no shown " << quote_input(e.target) << " to tap\n";
        continue;
      }
    }
    if (e.tap_group != 0 && e.kind == ReplayEvent::Kind::press) tap_spots_[e.tap_group] = {x, y};
    const auto kind = e.kind == ReplayEvent::Kind::press ? PointerEvent::Kind::press : PointerEvent::Kind::release;
    input.pointers.push_back({kind, x, y, e.id});
  }
  return input;
}

}  // namespace taveru::app
