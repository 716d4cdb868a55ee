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

// Which SDL renderer draws the window; TAVERU_RENDERER=software or =accelerated in the
// environment overrides the default. Measured side by side under X11 with no GPU (Mesa's
// llvmpipe), 1024 x 680, with frames that did not change left undrawn:
//   software, framebuffer acceleration   ~300 ms launch -> first frame, 55 MiB peak, 0.2 CPU-s
//     off (SDL_FRAMEBUFFER_ACCELERATION=0, which open() sets for this choice)   for 10 s of
//                                        an episode (typing, then the choices waiting)
//   accelerated (OpenGL on llvmpipe)     ~430 ms, 145 MiB, 1.2 CPU-s
// Accelerated draws a busy frame faster (1.8 against 8 ms), but most frames of this game are
// not drawn at all and a typewriter frame costs the software renderer little, so software
// wins here on launch, memory and CPU alike; text is drawn at its real pixel size by both.
// A GPU that is really there (a phone's) may turn this round: measure before changing it.
enum class RendererChoice { accelerated, software };
inline constexpr RendererChoice default_renderer = RendererChoice::software;

class SdlWindow {
 public:
  // Opens a window of the layout's size titled TAVERU. Returns nullptr, after one line on stderr, when
  // no display is available (the caller then runs headless or stops).
  static std::unique_ptr<SdlWindow> open(SdlFonts& fonts, SdlImages& images, RendererChoice choice = default_renderer);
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
  // True once after M was pressed: the player flips the sound switch. Like F5 it is the
  // window's, not the game's; the letter is still typed for scenes that take text.
  bool take_sound_switch() { return std::exchange(sound_switch_requested_, false); }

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
  Viewport viewport_;
  // What is on screen: shown_ drawn at shown_viewport_, unless repaint_ says it was lost.
  DrawList shown_;
  Viewport shown_viewport_;
  bool repaint_ = true;
  double mouse_to_pixels_x_ = 1, mouse_to_pixels_y_ = 1;  // window coordinates to renderer pixels
  std::vector<Finger> fingers_;                           // slot i is pointer id 1 + i
  bool reload_requested_ = false;
  bool sound_switch_requested_ = false;
};

}  // namespace taveru
