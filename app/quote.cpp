// Quoting user input.
#include "app/quote.hpp"

namespace taveru::app {

std::string quote_input(std::string_view text) { return "'" + escaped_text(text) + "'"; }

}  // namespace taveru::app
