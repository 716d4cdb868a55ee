// Calls into the page (window.taveru). Each EM_JS body is one call, so what the page does
// lives in one place.
#include "platform/web/web_page.hpp"

#include <emscripten.h>

#include "platform/web/page_protocol.hpp"

// clang-format off
EM_JS(int, js_picture_id, (const char* path), { return taveru.pictures.id(UTF8ToString(path)); });
EM_JS(void, js_prepare_picture, (int id, double w, double h, double scale, int now), {
  taveru.pictures.prepare(id, w, h, scale, now);
});
EM_JS(int, js_pictures_pending, (), { return taveru.pictures.pending(); });
EM_JS(int, js_take_input, (double* out, int max), { return taveru.input.take(HEAPF64, out >> 3, max); });
EM_JS(void, js_game_ended, (), { taveru.ended(); });
EM_JS(double, js_now_ms, (), { return performance.now(); });
// clang-format on

namespace taveru::web {

namespace {

// What the page (input.js) writes per event: kind, x, y, id.
constexpr int event_fields = 4;
constexpr int max_events = 64;

void add_event(FrameInput& in, int kind, double x, double y, int id) {
  switch (static_cast<PageEvent>(kind)) {
    case PageEvent::press:
      in.pointers.push_back({PointerEvent::Kind::press, x, y, id});
      break;
    case PageEvent::release:
      in.pointers.push_back({PointerEvent::Kind::release, x, y, id});
      break;
    case PageEvent::back_down:
      in.keys.push_back(KeyEvent::back_down);
      break;
    case PageEvent::back_up:
      in.keys.push_back(KeyEvent::back_up);
      break;
    case PageEvent::space_down:
      in.keys.push_back(KeyEvent::space_down);
      break;
    case PageEvent::space_up:
      in.keys.push_back(KeyEvent::space_up);
      break;
    case PageEvent::letter:
      if (x >= 'A' && x <= 'Z') in.typed.push_back({TypedKey::Kind::letter, static_cast<char>(x)});
      break;
    case PageEvent::typed_space:
      in.typed.push_back({TypedKey::Kind::space});
      break;
    case PageEvent::erase:
      in.typed.push_back({TypedKey::Kind::erase});
      break;
    case PageEvent::enter:
      in.typed.push_back({TypedKey::Kind::enter});
      break;
    default:
      break;
  }
}

}  // namespace

int picture_id(const std::string& path) { return js_picture_id(path.c_str()); }

void prepare_picture(int id, double width, double height, double scale, bool now) {
  js_prepare_picture(id, width, height, scale, now ? 1 : 0);
}
int pictures_pending() { return js_pictures_pending(); }

FrameInput take_input() {
  FrameInput in;
  double buffer[max_events * event_fields];
  const int n = js_take_input(buffer, max_events);
  for (int i = 0; i < n; ++i) {
    const double* e = buffer + i * event_fields;
    add_event(in, static_cast<int>(e[0]), e[1], e[2], static_cast<int>(e[3]));
  }
  return in;
}

void game_ended() { js_game_ended(); }
double now_ms() { return js_now_ms(); }

}  // namespace taveru::web
