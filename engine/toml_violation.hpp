// The problems every TOML file of the game can have before its own rules are looked at, in
// one wording: a syntax error the parser found, or nesting too deep to hand to the parser.
#pragma once

#include <toml++/toml.h>

#include <string>

#include "engine/toml_nesting.hpp"
#include "engine/violation.hpp"

namespace taveru {

// The parser's complaint about `file`, at the line where it found it.
inline Violation toml_parse_violation(std::string file, const toml::parse_error& error) {
  return {std::move(file), "line " + std::to_string(error.source().begin.line),
          "TOML parse error: " + std::string(error.description())};
}

// `file` nests too deep at `line` (as line_nesting_too_deep finds it); `note` may say how
// deep the file's kind needs to go.
inline Violation toml_nesting_violation(std::string file, std::size_t line, const std::string& note = "") {
  return {std::move(file), "line " + std::to_string(line),
          "tables and keys nest deeper than " + std::to_string(max_toml_nesting) + " levels" + note};
}

}  // namespace taveru
