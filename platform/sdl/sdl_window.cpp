// The SDL window: creation with a renderer, event translation, and presenting frames.
#include "platform/sdl/sdl_window.hpp"

#include <cstdio>

#include "engine/layout_size.hpp"

namespace taveru {

namespace {

bool is_back_key(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// SDL falls back to its invisible drivers when it finds no display; a window there is only
// wanted when someone asked for that driver by name (tests ask for "dummy").
bool invisible_by_accident() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0)) return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !asked || !SDL_strcasestr(asked, driver);
}

void report_no_display(const char* why) {
  std::fprintf(stderr, "VIDEO: no display available (%s); use --headless to run without a window\n", why);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(SdlFonts& fonts, SdlImages& images, RendererChoice choice) {
  // Hints first: SDL reads them when the window and renderer are made.
  // Touch is handled as touch, so no mouse events are made up from fingers (or back).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Deliver the phone's back key to the game instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (choice == RendererChoice::software) {
    // Otherwise SDL on X11 loads OpenGL to probe the driver even for a software renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    report_no_display(SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow(fonts, images));  // from here on it quits video itself
  if (invisible_by_accident()) {
    report_no_display("SDL found only its invisible video drivers");
    return nullptr;
  }
  w->window_ = SDL_CreateWindow("TAVERU", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout_width, layout_height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    report_no_display(SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, layout_width / 4, layout_height / 4);

  // No vsync: the game loop paces its own frames.
  if (choice == RendererChoice::accelerated) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_)
      std::fprintf(stderr, "VIDEO: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
  }
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    std::fprintf(stderr, "VIDEO: cannot draw into the window (%s)\n", SDL_GetError());
    return nullptr;
  }
  w->update_viewport();
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) {
    // The caches hold textures of this renderer: they go first, while it still exists.
    fonts_.forget_renderer(renderer_);
    images_.forget_renderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::update_viewport() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  viewport_ = fit_viewport(pw, ph);
  // On a high-density screen the mouse speaks window points and the renderer pixels.
  mouse_to_pixels_x_ = ww > 0 ? static_cast<double>(pw) / ww : 1;
  mouse_to_pixels_y_ = wh > 0 ? static_cast<double>(ph) / wh : 1;
}

void SdlWindow::add_pointer(FrameInput& input, PointerEvent::Kind kind, double px, double py, int id) const {
  if (!(viewport_.scale > 0)) return;  // a window shrunk to nothing shows no layout to tap
  input.pointers.push_back({kind, viewport_.to_layout_x(px), viewport_.to_layout_y(py), id});
}

int SdlWindow::finger_down(SDL_TouchID touch, SDL_FingerID finger) {
  std::size_t slot = fingers_.size();
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    const Finger& f = fingers_[i];
    if (f.held && f.touch == touch && f.finger == finger) return static_cast<int>(i) + 1;  // a repeated landing
    if (!f.held && slot == fingers_.size()) slot = i;
  }
  if (slot == fingers_.size()) fingers_.emplace_back();
  fingers_[slot] = {touch, finger, true};
  return static_cast<int>(slot) + 1;
}

int SdlWindow::finger_up(SDL_TouchID touch, SDL_FingerID finger) {
  for (std::size_t slot = 0; slot < fingers_.size(); ++slot) {
    Finger& f = fingers_[slot];
    if (f.held && f.touch == touch && f.finger == finger) {
      f.held = false;
      return static_cast<int>(slot) + 1;
    }
  }
  return -1;
}

void SdlWindow::add_typed(FrameInput& input, const SDL_KeyboardEvent& key) {
  // Shortcuts (Ctrl, Alt, the system key) type nothing; only Backspace repeats when held,
  // as in any text field.
  if (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return;
  const SDL_Keycode sym = key.keysym.sym;
  if (sym == SDLK_BACKSPACE) {
    input.typed.push_back({TypedKey::Kind::erase});
    return;
  }
  if (key.repeat) return;
  if (sym >= SDLK_a && sym <= SDLK_z)
    input.typed.push_back({TypedKey::Kind::letter, static_cast<char>('A' + (sym - SDLK_a))});
  else if (sym == SDLK_SPACE)
    input.typed.push_back({TypedKey::Kind::space});
  else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)
    input.typed.push_back({TypedKey::Kind::enter});
}

FrameInput SdlWindow::poll_input() {
  update_viewport();
  FrameInput input;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        input.quit = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        add_pointer(input, e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::press : PointerEvent::Kind::release,
                    e.button.x * mouse_to_pixels_x_, e.button.y * mouse_to_pixels_y_, 0);
        break;
      case SDL_FINGERDOWN:
        add_pointer(input, PointerEvent::Kind::press, e.tfinger.x * viewport_.width, e.tfinger.y * viewport_.height,
                    finger_down(e.tfinger.touchId, e.tfinger.fingerId));
        break;
      case SDL_FINGERUP:
        if (const int id = finger_up(e.tfinger.touchId, e.tfinger.fingerId); id > 0) {
          add_pointer(input, PointerEvent::Kind::release, e.tfinger.x * viewport_.width, e.tfinger.y * viewport_.height,
                      id);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.type == SDL_KEYDOWN) add_typed(input, e.key);
        if (e.key.repeat) break;  // a held key is one press
        const bool down = e.type == SDL_KEYDOWN;
        if (is_back_key(e.key.keysym.sym)) input.keys.push_back(down ? KeyEvent::back_down : KeyEvent::back_up);
        if (e.key.keysym.sym == SDLK_SPACE) input.keys.push_back(down ? KeyEvent::space_down : KeyEvent::space_up);
        if (e.key.keysym.sym == SDLK_F5 && down) reload_requested_ = true;
        if (e.key.keysym.sym == SDLK_m && down) sound_switch_requested_ = true;
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_viewport();
        // Uncovered, shown again or restored: the system may have lost the picture.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          repaint_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
        repaint_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture of the old device is gone: the cached lines and pictures are made
        // again as they are next drawn.
        fonts_.forget_renderer(renderer_);
        images_.forget_renderer(renderer_);
        repaint_ = true;
        break;
      default:
        break;
    }
  }
  return input;
}

bool SdlWindow::present(const DrawList& list) {
  update_viewport();
  if (!repaint_ && viewport_ == shown_viewport_ && list == shown_) return false;
  painter_.render(renderer_, list, viewport_);
  SDL_RenderPresent(renderer_);
  shown_ = list;
  shown_viewport_ = viewport_;
  repaint_ = false;
  return true;
}

SDL_Surface* SdlWindow::read_picture() {
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, viewport_.width, viewport_.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (picture &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) != 0) {
    SDL_FreeSurface(picture);
    return nullptr;
  }
  return picture;
}

}  // namespace taveru
