// A ScreenDescription as one JSON object, what the page's screen-reader layer reads:
// {"lines":[{"speaker":"MAMA","text":"..."}],"buttons":[{"label":"...","state":"",
// "x":10,"y":20,"w":100,"h":40}],"summary":""}, rectangles in layout units.
#pragma once

#include <string>

#include "mirror/screen_description.hpp"

namespace taveru::mirror {

std::string to_json(const ScreenDescription& description);

}  // namespace taveru::mirror
