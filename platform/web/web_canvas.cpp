// Draw list to canvas. Positions stay in layout units: the page's transform maps them to
// device pixels, so one command costs one call.
#include "platform/web/web_canvas.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/layout_size.hpp"
#include "platform/web/web_page.hpp"

// clang-format off
EM_JS(void, js_begin, (int r, int g, int b), { taveru.canvas.begin(r, g, b); });
EM_JS(int, js_whole_needed, (), { return taveru.canvas.wholeNeeded() ? 1 : 0; });
EM_JS(void, js_begin_parts, (int r, int g, int b, const double* boxes, int n), {
  taveru.canvas.beginParts(r, g, b, HEAPF64.subarray(boxes >> 3, (boxes >> 3) + 4 * n));
});
EM_JS(void, js_end, (), { taveru.canvas.end(); });
EM_JS(void, js_unchanged, (), { taveru.canvas.unchanged(); });
EM_JS(void, js_keep, (int id), { taveru.pictures.keep(id); });
EM_JS(void, js_sprite, (int id, double x, double y, double w, double h, double ox, double oy, double angle,
                        double alpha, double scale_hint), {
  taveru.canvas.sprite(id, x, y, w, h, ox, oy, angle, alpha, scale_hint);
});
EM_JS(void, js_text, (const char* font, int r, int g, int b, int a, double x, double y, const char* text), {
  taveru.canvas.text(UTF8ToString(font), r, g, b, a, x, y, UTF8ToString(text));
});
EM_JS(void, js_rect, (double x, double y, double w, double h, int r, int g, int b, int a, int filled, double t), {
  taveru.canvas.rect(x, y, w, h, r, g, b, a, filled, t);
});
EM_JS(void, js_ellipse, (double x, double y, double rx, double ry, int r, int g, int b, int a, int filled, double t), {
  taveru.canvas.ellipse(x, y, rx, ry, r, g, b, a, filled, t);
});
// clang-format on

namespace taveru::web {

int WebCanvas::picture(const SpriteDef& def, int frame) {
  if (frame < 0 || frame >= static_cast<int>(def.frames.size())) return -1;
  auto& ids = ids_[def.name];
  if (ids.empty()) {
    for (const auto& file : def.frames) ids.push_back(picture_id(file.string()));
  }
  return ids[static_cast<std::size_t>(frame)];
}

namespace {

// Past this share of the layout painted again, painting it all costs no more.
constexpr double whole_share = 0.5;
constexpr Box layout_box{0, 0, layout_width, layout_height};

double area_on_layout(const std::vector<Box>& boxes) {
  double area = 0;
  for (const Box& b : boxes) {
    const double w = std::min(b.right, layout_box.right) - std::max(b.left, layout_box.left);
    const double h = std::min(b.bottom, layout_box.bottom) - std::max(b.top, layout_box.top);
    if (w > 0 && h > 0) area += w * h;
  }
  return area;
}

}  // namespace

void WebCanvas::render(const DrawList& list) {
  // A resized canvas or a picture that came after its sprite was drawn wants it all again.
  const bool whole = js_whole_needed() != 0 || !shown_any_ || list.clear_color != shown_.clear_color;
  if (!whole && list == shown_) {
    js_unchanged();
    return;
  }
  const std::vector<Box> boxes = whole ? std::vector<Box>{} : damage(shown_, list, bounds_);
  if (whole || area_on_layout(boxes) > whole_share * layout_box.area()) {
    paint_whole(list);
  } else {
    paint_parts(list, boxes);
  }
  shown_ = list;
  shown_any_ = true;
}

void WebCanvas::repaint_whole() {
  if (shown_any_) paint_whole(shown_);
}

void WebCanvas::paint_whole(const DrawList& list) {
  js_begin(list.clear_color.r, list.clear_color.g, list.clear_color.b);
  for (const DrawCmd& cmd : list.commands) std::visit([&](const auto& c) { draw(c); }, cmd);
  js_end();
}

// Inside the boxes the page paints as a whole frame would; the commands that reach no box
// are not sent at all.
void WebCanvas::paint_parts(const DrawList& list, const std::vector<Box>& boxes) {
  boxes_.clear();
  for (const Box& b : boxes) boxes_.insert(boxes_.end(), {b.left, b.top, b.right, b.bottom});
  js_begin_parts(list.clear_color.r, list.clear_color.g, list.clear_color.b, boxes_.data(),
                 static_cast<int>(boxes.size()));
  for (const DrawCmd& cmd : list.commands) {
    const auto box = bounds_(cmd);
    if (!box) continue;
    if (std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.overlaps(*box); })) {
      std::visit([&](const auto& c) { draw(c); }, cmd);
    } else if (const auto* sprite = std::get_if<SpriteCmd>(&cmd)) {
      keep(*sprite);  // still on the screen: its picture must stay
    }
  }
  js_end();
}

void WebCanvas::prepare_scene(Game& game) {
  for (Instance* instance : game.instances()) {
    const SpriteDef* def = sprites_.find(instance->sprite);
    if (!def || instance->xscale == 0 || instance->yscale == 0) continue;
    const double s = std::max(std::abs(instance->xscale), std::abs(instance->yscale));
    // The frame a shown instance stands at holds the scene back; its other frames (pressed
    // looks, expressions) follow right after.
    const int shown_frame = instance->active ? static_cast<int>(instance->frame) : -1;
    for (int f = 0; f < static_cast<int>(def->frames.size()); ++f)
      prepare_picture(picture(*def, f), def->width * instance->xscale, def->height * instance->yscale, s,
                      f == shown_frame);
  }
}

void WebCanvas::keep(const SpriteCmd& c) {
  const SpriteDef* def = sprites_.find(c.sprite);
  const int id = def ? picture(*def, c.frame) : -1;
  if (id >= 0) js_keep(id);
}

void WebCanvas::draw(const SpriteCmd& c) {
  if (c.xscale == 0 || c.yscale == 0 || c.alpha <= 0) return;
  const SpriteDef* def = sprites_.find(c.sprite);
  if (!def) return;
  const int id = picture(*def, c.frame);
  if (id < 0) return;
  // Negative scales mirror the picture about its origin, as on the desktop.
  js_sprite(id, c.x, c.y, def->width * c.xscale, def->height * c.yscale, def->origin_x * c.xscale,
            def->origin_y * c.yscale, c.angle, c.alpha, std::max(std::abs(c.xscale), std::abs(c.yscale)));
}

void WebCanvas::draw(const TextCmd& c) {
  if (c.color.a == 0) return;
  for (const TextLine& line : c.lines) {
    if (line.text.empty()) continue;
    js_text(c.font.c_str(), c.color.r, c.color.g, c.color.b, c.color.a, line.x, line.y, line.text.c_str());
  }
}

void WebCanvas::draw(const RectCmd& c) {
  js_rect(c.x, c.y, c.w, c.h, c.color.r, c.color.g, c.color.b, c.color.a, c.filled, c.thickness);
}

void WebCanvas::draw(const EllipseCmd& c) {
  js_ellipse(c.x, c.y, c.rx, c.ry, c.color.r, c.color.g, c.color.b, c.color.a, c.filled, c.thickness);
}

}  // namespace taveru::web
