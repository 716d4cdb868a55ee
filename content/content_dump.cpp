// JSON lines for every content entry.
#include "content/content_dump.hpp"

#include <string_view>

#include "engine/value.hpp"

namespace taveru::content {

namespace {

void write_bonus_line(std::string_view table, int number, std::string_view slot, std::string_view text,
                      std::ostream& out) {
  out << "{\"bonus\":\"" << table << "\",\"number\":" << number << ",\"slot\":\"" << slot
      << "\",\"text\":" << json_quote(text) << "}\n";
}

}  // namespace

void dump_bonus_json(const BonusTexts& texts, std::ostream& out) {
  for (int n = 1; n <= instruction_count; ++n) write_bonus_line("instruction", n, "text", *texts.instruction(n), out);
  for (int n = 1; n <= riddle_count; ++n) {
    const Riddle& r = *texts.riddle(n);
    write_bonus_line("riddle", n, "opening", r.opening, out);
    write_bonus_line("riddle", n, "reply", r.reply, out);
    write_bonus_line("riddle", n, "follow_up", r.follow_up, out);
    write_bonus_line("riddle", n, "hint", r.hint, out);
    write_bonus_line("riddle", n, "answer", r.answer, out);
  }
  for (int n = 1; n <= reaction_count; ++n) {
    write_bonus_line("reaction", n, "loving", texts.reaction(n)->loving, out);
    write_bonus_line("reaction", n, "angry", texts.reaction(n)->angry, out);
  }
  for (int n = 1; n <= stage_count; ++n) {
    const Stage& s = *texts.stage(n);
    const std::string digits{static_cast<char>('0' + s.digits[0]), static_cast<char>('0' + s.digits[1]),
                             static_cast<char>('0' + s.digits[2])};
    write_bonus_line("stage", n, "request", s.request, out);
    write_bonus_line("stage", n, "question", s.question, out);
    write_bonus_line("stage", n, "digits", digits, out);
  }
}

void dump_content_json(const ContentTable& table, std::ostream& out) {
  for (const ContentEntry& entry : table.entries()) {
    out << "{\"episode\":" << entry.episode << ",\"code\":" << entry.code << ",\"slot\":\"" << slot_name(entry.slot)
        << "\",\"text\":" << json_quote(entry.text) << "}\n";
  }
}

}  // namespace taveru::content
