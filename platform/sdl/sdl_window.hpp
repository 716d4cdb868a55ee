// The game's window: a resizable SDL window that shows each frame's draw list letterboxed,
// and turns mouse, touch and key events into the engine's input in layout units.
#pragma once

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/input.hpp"
#include "platform/sdl/draw_list_renderer.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"

namespace taveru {

// Which SDL renderer draws the window. Accelerated is the default and falls back to software
// by itself where no GPU renderer can be made. Measured under X11 with no GPU (Mesa's
// llvmpipe), a busy 1024 x 680 frame (12 rotated sprites, 10 ellipses, 6 text lines):
//   accelerated                          120-300 ms to first frame, +95 MiB,  1.8 ms/frame
//                                        (1920 x 1080: 3.9 ms/frame)
//   software, framebuffer acceleration   50-90 ms, +6 MiB,  8 ms/frame (1920 x 1080: 21 ms)
//     off (SDL_FRAMEBUFFER_ACCELERATION=0, which open() sets for this choice)
//   software with SDL's default          190-240 ms, +100 MiB, 13 ms/frame: SDL loads OpenGL
//     to probe the driver and copies through it, the worst of both
// So accelerated draws fastest even without a GPU, and on phones it is the only fast path;
// software is the choice for a small memory footprint.
enum class RendererChoice { accelerated, software };

class SdlWindow {
 public:
  // Opens a 1024 x 680 window titled TAVERU. Returns nullptr, after one line on stderr, when
  // no display is available (the caller then runs headless or stops).
  static std::unique_ptr<SdlWindow> open(SdlFonts& fonts, SdlImages& images,
                                         RendererChoice choice = RendererChoice::accelerated);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Takes every pending SDL event and returns this frame's input. The mouse is pointer 0;
  // a finger is 1 + its slot among the fingers held, the lowest free slot when it lands,
  // kept until it lifts. Escape and the device back key are the back key.
  FrameInput poll_input();

  // True once after F5 was pressed: the writer asks for the texts to be loaded again. It is
  // not game input, so it stays out of FrameInput.
  bool take_reload_request() { return std::exchange(reload_requested_, false); }

  // Draws `list` to the window and shows it, unless it is the list last drawn, the window
  // kept its size and nothing asked for a repaint (exposure, lost render targets): then the
  // picture on screen is already right and the frame costs nothing. True when it drew.
  bool present(const DrawList& list);

  // What the window shows now, read back from the renderer as ARGB8888; the caller frees
  // it. Null when the renderer cannot read back.
  SDL_Surface* read_picture();

  // Where the layout sits in the window's pixels, as of the last poll or present.
  const Viewport& viewport() const { return viewport_; }
  // True when the window is drawn by a GPU renderer.
  bool accelerated() const { return accelerated_; }

 private:
  struct Finger {
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
    bool held = false;
  };

  SdlWindow(SdlFonts& fonts, SdlImages& images) : fonts_(fonts), painter_(fonts, images), images_(images) {}
  void update_viewport();
  void add_pointer(FrameInput& input, PointerEvent::Kind kind, double px, double py, int id) const;
  // A key press as typing (letters, Space, Backspace, Enter), for scenes that take text.
  static void add_typed(FrameInput& input, const SDL_KeyboardEvent& key);
  int finger_down(SDL_TouchID touch, SDL_FingerID finger);
  int finger_up(SDL_TouchID touch, SDL_FingerID finger);  // -1 for a finger never seen landing

  SdlFonts& fonts_;
  DrawListRenderer painter_;
  SdlImages& images_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  Viewport viewport_;
  // What is on screen: shown_ drawn at shown_viewport_, unless repaint_ says it was lost.
  DrawList shown_;
  Viewport shown_viewport_;
  bool repaint_ = true;
  double mouse_to_pixels_x_ = 1, mouse_to_pixels_y_ = 1;  // window coordinates to renderer pixels
  std::vector<Finger> fingers_;                           // slot i is pointer id 1 + i
  bool reload_requested_ = false;
};

}  // namespace taveru
