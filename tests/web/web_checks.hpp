// The checks the page's check program runs on the WebAssembly build, under Node.js. Each
// prints one line per mismatch and a summary line, and answers how many failed.
#pragma once

#include <filesystem>

namespace taveru::web_checks {

// Numbers written and read as the desktop writes and reads them.
int check_number_texts();

// The golden replays under `root` (the source tree) drawn and traced as the desktop's
// tests/fixtures/golden/digests.txt says.
int check_golden_digests(const std::filesystem::path& root);

}  // namespace taveru::web_checks
