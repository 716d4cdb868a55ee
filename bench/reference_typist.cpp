// The yardstick of scripts/bench.sh: about the least an SDL2 + SDL_ttf program does to type
// one line in a window. It opens a 1024 x 680 window with SDL's default renderer, opens the
// story font, and at 30 frames a second draws one more character of one line, starting over
// when the line is full. Nothing of the game is linked in.
//
// usage: taveru_reference FONT.ttf [--frames N]   (stops after frame N has been shown)
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int frames_per_second = 30;
constexpr int font_size = 20;
const std::string line = "Pagi ini aku bangun terlambat lagi, dan ibu sudah memanggil dari dapur.";

// Draws the first `count` characters of the line (it is ASCII) centred near the bottom.
void draw_frame(SDL_Renderer* renderer, TTF_Font* font, std::size_t count) {
  SDL_SetRenderDrawColor(renderer, 30, 40, 60, 255);
  SDL_RenderClear(renderer);
  if (count > 0) {
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, line.substr(0, count).c_str(), SDL_Color{255, 255, 255, 255});
    if (text) {
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
      int full = 0;
      TTF_SizeUTF8(font, line.c_str(), &full, nullptr);
      const SDL_Rect dst{(1024 - full) / 2, 540, text->w, text->h};
      SDL_RenderCopy(renderer, texture, nullptr, &dst);
      SDL_DestroyTexture(texture);
      SDL_FreeSurface(text);
    }
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 0;  // 0: until the window is closed
  char* end = nullptr;
  const bool usable = argc == 2 || (argc == 4 && std::strcmp(argv[2], "--frames") == 0 &&
                                    (frames = std::strtol(argv[3], &end, 10)) > 0 && *end == '\0');
  if (!usable) {
    std::fprintf(stderr, "usage: taveru_reference FONT.ttf [--frames N]   (N a whole number above 0)\n");
    return 2;
  }

  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "taveru_reference: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 680, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  TTF_Font* font = TTF_OpenFont(argv[1], font_size);
  if (!renderer || !font) {
    std::fprintf(stderr, "taveru_reference: %s\n", SDL_GetError());
    return 1;
  }

  const Uint64 ticks_per_frame = SDL_GetPerformanceFrequency() / frames_per_second;
  Uint64 next = SDL_GetPerformanceCounter();
  bool quit = false;
  for (long frame = 1; !quit; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    draw_frame(renderer, font, static_cast<std::size_t>(frame - 1) % (line.size() + 1));
    if (frames > 0 && frame >= frames) break;
    next += ticks_per_frame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
  }

  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
