// Lines in words.
#include "mirror/screen_description.hpp"

namespace taveru::mirror {

std::string spoken(const ReadLine& line) { return line.speaker.empty() ? line.text : line.speaker + ": " + line.text; }

}  // namespace taveru::mirror
