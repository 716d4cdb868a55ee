// Bonus files to BonusTexts. Each file holds numbered tables ([riddle.3]) of named texts;
// the schema below says which tables a file has, how many, and which texts each holds.
#include "content/bonus_loader.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "content/bonus_checks.hpp"
#include "content/content_file.hpp"
#include "engine/number_reading.hpp"
#include "engine/toml_violation.hpp"
#include "engine/utf8.hpp"

namespace taveru::content {

namespace fs = std::filesystem;

namespace {

struct TableSchema {
  std::string_view name;  // "riddle"
  int count;              // numbered 1..count
  std::vector<BonusSlot> slots;
};

struct FileSchema {
  std::string_view file;
  std::vector<TableSchema> tables;
};

const std::vector<FileSchema>& schema() {
  using S = BonusSlot;
  static const std::vector<FileSchema> files = {
      {"host.toml", {{"instruction", instruction_count, {S::text}}}},
      {"chat.toml",
       {{"riddle", riddle_count, {S::opening, S::reply, S::follow_up, S::hint, S::answer}},
        {"reaction", reaction_count, {S::loving, S::angry}}}},
      {"number_lock.toml", {{"stage", stage_count, {S::request, S::question, S::digits}}}},
  };
  return files;
}

// Where a checked text goes in the finished table.
void store(BonusTexts& t, BonusSlot slot, int n, std::string text) {
  const auto i = static_cast<std::size_t>(n - 1);
  switch (slot) {
    case BonusSlot::text:
      t.instructions[i] = std::move(text);
      break;
    case BonusSlot::opening:
      t.riddles[i].opening = std::move(text);
      break;
    case BonusSlot::reply:
      t.riddles[i].reply = std::move(text);
      break;
    case BonusSlot::follow_up:
      t.riddles[i].follow_up = std::move(text);
      break;
    case BonusSlot::hint:
      t.riddles[i].hint = std::move(text);
      break;
    case BonusSlot::answer:
      t.riddles[i].answer = std::move(text);
      break;
    case BonusSlot::loving:
      t.reactions[i].loving = std::move(text);
      break;
    case BonusSlot::angry:
      t.reactions[i].angry = std::move(text);
      break;
    case BonusSlot::request:
      t.stages[i].request = std::move(text);
      break;
    case BonusSlot::question:
      t.stages[i].question = std::move(text);
      break;
    case BonusSlot::digits:
      for (std::size_t d = 0; d < 3; ++d) t.stages[i].digits[d] = text[d] - '0';
      break;
  }
}

// The number a table key names when written plainly ("3", not "03") and within 1..count.
std::optional<int> parse_number(std::string_view key, int count) {
  const std::optional<int> n = plain_whole_number(key);
  if (!n || *n < 1 || *n > count) return std::nullopt;
  return n;
}

std::optional<BonusSlot> slot_named(const TableSchema& table, std::string_view name) {
  for (BonusSlot s : table.slots)
    if (bonus_slot_name(s) == name) return s;
  return std::nullopt;
}

class BonusReader {
 public:
  explicit BonusReader(BonusLoadResult& out) : out_(out) {}

  void load_file(const fs::path& dir, const FileSchema& file);
  void load_bytes(const FileSchema& file, const std::string& bytes, const std::string& where);

 private:
  void add(std::string key, std::string rule) { out_.violations.push_back({file_, std::move(key), std::move(rule)}); }
  void read_table(const TableSchema& table, const toml::node& node);
  void read_entry(const TableSchema& table, int n, const toml::table& entry);
  void check_answers();

  BonusLoadResult& out_;
  std::string file_;
  std::vector<std::string> answers_;  // every answer that is a text, checked or not
};

void BonusReader::load_file(const fs::path& dir, const FileSchema& file) {
  file_ = std::string(file.file);
  const fs::path path = dir / file.file;
  std::error_code ec;
  if (!fs::exists(path, ec) && !ec) return add("file", "missing");
  const std::optional<std::string> bytes = read_content_file(path, out_.violations);
  if (!bytes) return;
  ++out_.files;
  load_bytes(file, *bytes, path.string());
}

void BonusReader::load_bytes(const FileSchema& file, const std::string& bytes, const std::string& where) {
  file_ = std::string(file.file);
  if (!utf8::is_valid(bytes)) return add("file", "invalid UTF-8");
  if (auto refusal = refuse_before_parsing(file_, bytes)) return out_.violations.push_back(std::move(*refusal));
  toml::table root;
  try {
    root = toml::parse(bytes, where);
  } catch (const toml::parse_error& error) {
    return out_.violations.push_back(toml_parse_violation(file_, error));
  }
  for (auto&& [key, node] : root) {
    const std::string_view name = key.str();
    const auto table =
        std::find_if(file.tables.begin(), file.tables.end(), [&](const TableSchema& t) { return t.name == name; });
    if (table == file.tables.end()) add(std::string(key.str()), "unknown top-level key");
  }
  for (const TableSchema& table : file.tables) {
    if (const toml::node* node = root.get(table.name))
      read_table(table, *node);
    else
      add(std::string(table.name), "missing (no [" + std::string(table.name) + ".N] tables)");
  }
  if (file.file == "chat.toml") check_answers();
}

void BonusReader::read_table(const TableSchema& table, const toml::node& node) {
  const std::string name(table.name);
  const toml::table* entries = node.as_table();
  if (!entries) return add(name, "must be a table of numbered entries");
  for (auto&& [key, value] : *entries) {
    if (!parse_number(key.str(), table.count))
      add(name + "." + std::string(key.str()), "unknown number (entries are 1 to " + std::to_string(table.count) + ")");
  }
  // In number order, so a writer reads the problems of riddle 2 before those of riddle 10.
  for (int n = 1; n <= table.count; ++n) {
    const std::string where = name + "." + std::to_string(n);
    const toml::node* entry = entries->get(std::to_string(n));
    if (!entry)
      add(where, "missing");
    else if (const toml::table* texts = entry->as_table())
      read_entry(table, n, *texts);
    else
      add(where, "must be a table of texts");
  }
}

void BonusReader::read_entry(const TableSchema& table, int n, const toml::table& entry) {
  const std::string where = std::string(table.name) + "." + std::to_string(n);
  for (auto&& [key, value] : entry)
    if (!slot_named(table, key.str())) add(where + "." + std::string(key.str()), "unknown key");
  for (BonusSlot slot : table.slots) {
    const std::string key = where + "." + std::string(bonus_slot_name(slot));
    const toml::node* node = entry.get(bonus_slot_name(slot));
    if (!node) {
      add(key, "missing");
      continue;
    }
    const auto* text = node->as_string();
    if (!text) {
      add(key, "must be a string");
      continue;
    }
    if (slot == BonusSlot::answer) answers_.push_back(text->get());
    const std::vector<std::string> rules = check_bonus_text(slot, n, text->get());
    for (const std::string& rule : rules) add(key, rule);
    if (rules.empty()) {
      store(out_.texts, slot, n, text->get());
      ++out_.text_count;
    }
  }
}

void BonusReader::check_answers() {
  if (answers_.size() != static_cast<std::size_t>(riddle_count)) return;  // missing ones are reported already
  if (auto broken = check_two_word_answers(answers_)) add("riddle", *broken);
}

}  // namespace

BonusLoadResult load_bonus_content(const fs::path& bonus_dir) {
  BonusLoadResult result;
  BonusReader reader(result);
  for (const FileSchema& file : schema()) reader.load_file(bonus_dir, file);
  return result;
}

BonusLoadResult load_bonus_bytes(const std::string& file_name, const std::string& bytes) {
  BonusLoadResult result;
  BonusReader reader(result);
  for (const FileSchema& file : schema())
    if (file.file == file_name) reader.load_bytes(file, bytes, file_name);
  return result;
}

}  // namespace taveru::content
