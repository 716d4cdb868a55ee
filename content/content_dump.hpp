// --dump-content: the whole content table as JSON lines, for tools and diffing.
#pragma once

#include <ostream>

#include "content/bonus_texts.hpp"
#include "content/content_table.hpp"

namespace taveru::content {

// Writes one line per entry, in table order, exactly like
// {"episode":1,"code":0,"slot":"narration","text":"..."} with the text's UTF-8 kept raw.
void dump_content_json(const ContentTable& table, std::ostream& out);

// Writes one line per bonus text: instructions, riddles, reactions, then stages, like
// {"bonus":"riddle","number":3,"slot":"answer","text":"PAYUNG"}; a stage's digits are one
// text such as "042".
void dump_bonus_json(const BonusTexts& texts, std::ostream& out);

}  // namespace taveru::content
