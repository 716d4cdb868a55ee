// The one form in which the game's loaders report what is wrong with a file they read:
// the story texts and the bonus texts, the scene layouts, the fonts, the sprites and the
// settings. Every problem names the file, the place in it and the broken rule, and prints
// as one line "file: key: rule" that a writer or a developer can act on.
#pragma once

#include <string>
#include <vector>

#include "engine/escaped_text.hpp"

namespace taveru {

struct Violation {
  std::string file;  // the file's name or path (a folder's for rules about what it holds)
  std::string key;   // where in it: "scene.211.pil_c", "episode", "line 7"; empty for the file as a whole
  std::string rule;  // what is wrong, for a writer to read

  // "file: key: rule" ("file: rule" without a key), the line the game and --check-content
  // print. Control characters and bytes that are not UTF-8 are written as \xNN; the key is
  // cut to 80 characters, the file (often a path) to 320 and the rule (ours, but it may
  // quote the file) to 240.
  std::string to_string() const {
    std::string line = escaped_text(file, 4 * quoted_characters) + ": ";
    if (!key.empty()) line += escaped_text(key) + ": ";
    return line + escaped_text(rule, 3 * quoted_characters);
  }
};

using Violations = std::vector<Violation>;

}  // namespace taveru
