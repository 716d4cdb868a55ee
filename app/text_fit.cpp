// Bonus texts on their balloons, measured.
#include "app/text_fit.hpp"

#include "bonus/bonus_text_fit.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_picture_shape.hpp"

namespace taveru::app {

// Collects the violations first, then prints them in the order found; 0 means none was reported.
std::size_t print_fit_violations(const GameData& data, std::ostream& out) {
  SdlFonts fonts(data.fonts);
  SdlPictureShape shapes;
  // The checker gets the addresses of both locals, so they are declared before it runs.
  const auto found = check_bonus_text_fit(data.bonus.texts, {&data.objects, &data.sprites, &fonts, &shapes});
  for (const auto& v : found) out << v.to_string() << '\n';
  return found.size();
}

}  // namespace taveru::app
