// Sprite frames through SDL_image: each SVG frame rasterised at the window's pixel scale,
// so pictures stay sharp at any window size, and kept as a texture per renderer and size.
// Nothing is rasterised before it is drawn; the frames a draw list needs that are not yet
// at hand are rasterised side by side on several threads, so a scene's first frame waits
// for its slowest picture rather than for all of them in turn. With a disk cache, a picture
// rasterised in an earlier run is read back instead.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/bounded_cache.hpp"
#include "engine/draw_list.hpp"
#include "engine/sprite_catalog.hpp"
#include "platform/sdl/picture_disk_cache.hpp"
#include "platform/sdl/sdl_texture.hpp"

namespace taveru {

class SdlImages {
 public:
  // Pictures kept besides those a frame draws, at the layout's own size: a quarter of the
  // screen (170 K pixels, 680 KiB), room for a few frames of a scene's animations; the title
  // makes some of its portraits' frames again as they come round (over 1600 frames through
  // the menus into episode 1, 167 pictures made, of 71 distinct). That costs little with the
  // disk cache; the 2 MiB kept before held 1.3 MiB more in the scene after the title.
  static constexpr std::size_t default_max_pixels = 1024 * 680 / 4;

  // `catalog` says where each frame's file is and how big it is; it must outlive this.
  // Each renderer keeps the textures of the frame being drawn, whatever they weigh, and at
  // most `max_pixels` pixels of others at the layout's own size, more in a larger window
  // (as much more as the pictures are); when new pictures come, those drawn longest ago
  // (so those of scenes left, in the order they were left) make way first. It keeps every
  // size in use, so resizing back costs nothing.
  explicit SdlImages(const SpriteCatalog& catalog, std::size_t max_pixels = default_max_pixels);
  ~SdlImages();
  SdlImages(const SdlImages&) = delete;
  SdlImages& operator=(const SdlImages&) = delete;

  // The sprite named `sprite`, or nullptr (logged once).
  const SpriteDef* find(std::string_view sprite);

  // Rasterises, on several threads at once, every sprite frame of `list` that `renderer`
  // has no texture of at `scale` yet. Call it before drawing the list's sprites.
  void prepare(SDL_Renderer* renderer, const DrawList& list, double scale);

  // Starts rasterising `frames` (sprite name, frame number) at `scale` on threads of their
  // own, for pictures wanted soon: the start scene's, while the window opens. The next
  // prepare() waits for them and keeps those its list draws at its scale.
  void prefetch(const std::vector<std::pair<std::string, int>>& frames, double scale);

  // Frame `frame` of `sprite` rasterised at `scale` pixels per layout unit; a frame number
  // past the last wraps round. Null when the picture cannot be had (logged once per file).
  SDL_Texture* frame(SDL_Renderer* renderer, const SpriteDef& sprite, int frame, double scale);

  // Destroys every texture made for `renderer`. Call it before destroying the renderer.
  void forget_renderer(SDL_Renderer* renderer);

  // Reads pictures from `disk` where it has them and keeps every picture rasterised from
  // now on there too, for later runs. Call it before prefetch().
  void keep_on_disk(std::unique_ptr<PictureDiskCache> disk);

  // How many pictures were made and kept so far, and how many of them were read from the
  // disk cache rather than rasterised (tests read them).
  std::size_t rasterised() const { return rasterised_; }
  std::size_t read_from_disk() const { return read_from_disk_; }

 private:
  // One frame at one pixel size: what to rasterise and where to keep it.
  struct Wanted {
    std::string key;  // sprite name, frame, pixel size
    std::string file;
    int width = 0, height = 0;
  };
  // A rasterised picture, or why there is none.
  struct Raster {
    SDL_Surface* surface = nullptr;
    std::string error;
    bool from_disk = false;  // read from the disk cache
  };
  // One renderer's textures under their keys, weighed in pixels. A null texture marks a
  // failed picture, so it is not tried again.
  using RendererCache = BoundedCache<OwnedTexture>;

  // Prefetched pictures on their way: the thread fills `done` in the order of `pictures`.
  // Threads are SDL's own, which free what SDL keeps per thread (its error text) when they end.
  struct Prefetch {
    std::vector<Wanted> pictures;
    std::vector<Raster> done;
    const PictureDiskCache* disk = nullptr;
    SDL_Thread* worker = nullptr;
  };

  // Fills `out`'s key and pixel size for `frame` of `sprite` at `scale`, the key in its
  // own buffer, so that looking up a picture already made allocates nothing; false when
  // the sprite cannot be drawn.
  bool sized(const SpriteDef& sprite, int frame, double scale, Wanted& out);
  // The same, and the file to rasterise.
  bool wanted(const SpriteDef& sprite, int frame, double scale, Wanted& out);
  // The pictures of `list` that `cache` has no texture of yet, each once, in list order.
  std::vector<Wanted> not_yet_made(const RendererCache& cache, const DrawList& list, double scale);
  // Before the new pictures of `list` are rasterised: drops the pictures drawn longest ago,
  // never one `list` draws, until those `list` does not draw weigh at most the budget, so
  // that the textures of scenes left are gone before the new scene's weigh on memory.
  // True when it dropped any.
  bool make_room(RendererCache& cache, const DrawList& list, double scale);
  // Rasterises every picture of `pictures` into `done`, side by side on several threads,
  // the largest first; `disk`, when there is one, is read first and written after. With
  // `take`, each picture is handed to it on this thread as soon as it is made, and another
  // starts only while those not yet taken leave room under `max_waiting` pixels.
  static void rasterise_all(const std::vector<Wanted>& pictures, std::vector<Raster>& done,
                            const PictureDiskCache* disk, const std::function<void(std::size_t)>& take = {},
                            std::size_t max_waiting = RendererCache::unbounded);
  // Waits for the prefetch, if any, and hands over the pictures `wanted` asks for (taking
  // them out of it); the rest are thrown away.
  std::vector<Raster> claim_prefetched(std::vector<Wanted>& wanted_pictures);
  static Raster rasterise(const Wanted& want, const PictureDiskCache* disk);  // safe on any thread
  SDL_Texture* store(RendererCache& cache, const Wanted& want, OwnedTexture texture);
  OwnedTexture make_texture(SDL_Renderer* renderer, const Wanted& want, Raster raster);
  RendererCache& cache_of(SDL_Renderer* renderer);
  void report_once(const std::string& what, const std::string& line);

  const SpriteCatalog& catalog_;
  std::size_t max_pixels_;
  std::unordered_map<SDL_Renderer*, RendererCache> caches_;
  std::set<std::string, std::less<>> reported_;
  std::size_t rasterised_ = 0;
  std::size_t read_from_disk_ = 0;
  std::unique_ptr<PictureDiskCache> disk_;  // null: pictures are not kept between runs
  std::unique_ptr<Prefetch> prefetch_;
  Wanted probe_;  // the picture being looked up, its key's buffer reused frame after frame
};

}  // namespace taveru
