// SVG sprite frames rasterised by SDL_image at the size they are drawn, cached per renderer.
#include "platform/sdl/sdl_images.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <variant>

#include "platform/sdl/heap_settings.hpp"
#include "platform/sdl/picture_jobs.hpp"
#include "platform/sdl/sdl_regular_file.hpp"

namespace taveru {

namespace {

// More threads than this gain nothing: a scene has a handful of large pictures.
constexpr unsigned max_raster_threads = 8;

// The layout's own size in pixels, 1024 x 680: one screen at scale 1.
constexpr double layout_pixels = 1024.0 * 680.0;

// Frame numbers past the last wrap round, both ways. `sprite` has at least one frame.
int wrapped_frame(const SpriteDef& sprite, int frame) {
  const int count = static_cast<int>(sprite.frames.size());
  return ((frame % count) + count) % count;
}

// Reads `file` whole into `bytes`; false (SDL's error text says why) when it cannot.
bool read_whole(const std::string& file, std::string& bytes) {
  SDL_RWops* source = open_regular_stream(file);
  if (!source) return false;
  const Sint64 size = SDL_RWsize(source);
  bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  const bool whole = size >= 0 && SDL_RWread(source, bytes.data(), 1, bytes.size()) == bytes.size();
  SDL_RWclose(source);
  if (!whole) SDL_SetError("cannot read it whole");
  return whole;
}

std::string file_of(const SpriteDef& sprite, int frame) {
  return sprite.frames[static_cast<std::size_t>(wrapped_frame(sprite, frame))].string();
}

void append_number(std::string& text, int number) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

}  // namespace

SdlImages::SdlImages(const SpriteCatalog& catalog, std::size_t max_pixels)
    : catalog_(catalog), max_pixels_(max_pixels) {}

SdlImages::~SdlImages() {
  std::vector<Wanted> none;
  claim_prefetched(none);
}

void SdlImages::report_once(const std::string& what, const std::string& line) {
  if (reported_.insert(what).second) std::fprintf(stderr, "IMAGES: %s\n", line.c_str());
}

const SpriteDef* SdlImages::find(std::string_view sprite) {
  const SpriteDef* def = catalog_.find(sprite);
  if (!def) {
    const std::string name(sprite);
    report_once(name, "unknown sprite " + name + " (no folder under assets/sprites)");
  }
  return def;
}

bool SdlImages::sized(const SpriteDef& sprite, int frame, double scale, Wanted& out) {
  if (sprite.frames.empty()) return false;
  if (!(sprite.width > 0 && sprite.height > 0)) {
    const std::string file = file_of(sprite, frame);
    report_once(file, "[" + file + "] sprite " + sprite.name + " has no size, not drawn");
    return false;
  }
  out.width = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
  // Sprite name, frame and pixel size: name#frame@WxH.
  out.key.assign(sprite.name);
  out.key += '#';
  append_number(out.key, wrapped_frame(sprite, frame));
  out.key += '@';
  append_number(out.key, out.width);
  out.key += 'x';
  append_number(out.key, out.height);
  return true;
}

bool SdlImages::wanted(const SpriteDef& sprite, int frame, double scale, Wanted& out) {
  if (!sized(sprite, frame, scale, out)) return false;
  out.file = file_of(sprite, frame);
  return true;
}

SdlImages::Raster SdlImages::rasterise(const Wanted& want, const PictureDiskCache* disk) {
  // SDL keeps its error text per thread, so each worker reads its own.
  Raster raster;
  std::string svg;
  if (!read_whole(want.file, svg)) {
    raster.error = std::string("Failed to open: ") + SDL_GetError();
    return raster;
  }
  const PictureDiskCache::Key key{PictureDiskCache::content_hash(svg), want.width, want.height};
  if (disk && (raster.surface = disk->load(key))) {
    raster.from_disk = true;
    return raster;
  }
  if (SDL_RWops* memory = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
    raster.surface = IMG_LoadSizedSVG_RW(memory, want.width, want.height);
    SDL_RWclose(memory);
  }
  if (!raster.surface)
    raster.error = std::string("Failed to rasterise: ") + IMG_GetError();
  else if (disk)
    disk->store(key, *raster.surface);
  return raster;
}

OwnedTexture SdlImages::make_texture(SDL_Renderer* renderer, const Wanted& want, Raster raster) {
  ++rasterised_;
  if (raster.from_disk) ++read_from_disk_;
  if (!raster.surface) {
    report_once(want.file, "[" + want.file + "] " + raster.error);
    return nullptr;
  }
  OwnedTexture texture(SDL_CreateTextureFromSurface(renderer, raster.surface));
  SDL_FreeSurface(raster.surface);
  if (!texture) {
    report_once(want.file, "[" + want.file + "] Failed to make a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* SdlImages::store(RendererCache& cache, const Wanted& want, OwnedTexture texture) {
  // A failed picture weighs nothing.
  const std::size_t pixels = texture ? static_cast<std::size_t>(want.width) * want.height : 0;
  return cache.insert(want.key, std::move(texture), pixels).get();
}

SdlImages::RendererCache& SdlImages::cache_of(SDL_Renderer* renderer) {
  // Unbounded itself: make_room() keeps it within the budget, and only it knows which
  // pictures a frame still draws.
  return caches_.try_emplace(renderer, RendererCache::unbounded).first->second;
}

void SdlImages::rasterise_all(const std::vector<Wanted>& pictures, std::vector<Raster>& done,
                              const PictureDiskCache* disk, const std::function<void(std::size_t)>& take,
                              std::size_t max_waiting) {
  done.assign(pictures.size(), Raster{});
  // The largest pictures start first: a scene waits for its slowest one, so that one must
  // not start last (the title's background takes longer than all its other pictures).
  std::vector<std::size_t> order(pictures.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto area = [&](std::size_t i) {
    return static_cast<std::size_t>(pictures[i].width) * static_cast<std::size_t>(pictures[i].height);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return area(a) > area(b); });
  PictureJobs jobs;
  jobs.count = order.size();
  jobs.weight = [&](std::size_t n) { return area(order[n]); };
  jobs.make = [&](std::size_t n) { done[order[n]] = rasterise(pictures[order[n]], disk); };
  if (take) jobs.take = [&](std::size_t n) { take(order[n]); };
  jobs.max_waiting = max_waiting;
  run_picture_jobs(jobs, std::min(static_cast<unsigned>(std::max(1, SDL_GetCPUCount())), max_raster_threads));
}

void SdlImages::prefetch(const std::vector<std::pair<std::string, int>>& frames, double scale) {
  std::vector<Wanted> none;
  claim_prefetched(none);  // one prefetch at a time
  auto job = std::make_unique<Prefetch>();
  for (const auto& [name, frame] : frames) {
    Wanted want;
    const SpriteDef* def = catalog_.find(name);
    if (def && wanted(*def, frame, scale, want)) job->pictures.push_back(std::move(want));
  }
  if (job->pictures.empty()) return;
  job->disk = disk_.get();
  job->worker = SDL_CreateThread(
      [](void* p) {
        auto& prefetch = *static_cast<Prefetch*>(p);
        rasterise_all(prefetch.pictures, prefetch.done, prefetch.disk);
        return 0;
      },
      "prefetch", job.get());
  if (!job->worker) return;  // no thread to spare: the first frame rasterises them itself
  prefetch_ = std::move(job);
}

std::vector<SdlImages::Raster> SdlImages::claim_prefetched(std::vector<Wanted>& wanted_pictures) {
  std::vector<Raster> claimed(wanted_pictures.size());
  if (!prefetch_) return claimed;
  SDL_WaitThread(prefetch_->worker, nullptr);
  for (std::size_t i = 0; i < prefetch_->pictures.size(); ++i) {
    Raster& raster = prefetch_->done[i];
    for (std::size_t w = 0; w < wanted_pictures.size() && raster.surface; ++w) {
      if (wanted_pictures[w].key == prefetch_->pictures[i].key && !claimed[w].surface) std::swap(claimed[w], raster);
    }
    SDL_FreeSurface(raster.surface);
  }
  prefetch_.reset();
  return claimed;
}

std::vector<SdlImages::Wanted> SdlImages::not_yet_made(const RendererCache& cache, const DrawList& list, double scale) {
  std::vector<Wanted> jobs;
  for (const DrawCmd& cmd : list.commands) {
    const auto* sprite = std::get_if<SpriteCmd>(&cmd);
    if (!sprite || sprite->xscale == 0 || sprite->yscale == 0 || sprite->alpha <= 0) continue;
    const SpriteDef* def = find(sprite->sprite);
    if (!def || !sized(*def, sprite->frame, scale, probe_) || cache.contains(probe_.key)) continue;
    // A frame misses a few dozen pictures at most, so a look through them is enough.
    const auto same = [&](const Wanted& job) { return job.key == probe_.key; };
    if (std::any_of(jobs.begin(), jobs.end(), same)) continue;
    jobs.push_back(probe_);
    jobs.back().file = file_of(*def, sprite->frame);
  }
  return jobs;
}

void SdlImages::prepare(SDL_Renderer* renderer, const DrawList& list, double scale) {
  if (!renderer) return;
  RendererCache& cache = cache_of(renderer);
  std::vector<Wanted> jobs = not_yet_made(cache, list, scale);
  std::vector<Raster> done = claim_prefetched(jobs);
  if (jobs.empty()) return;
  if (make_room(cache, list, scale)) return_free_heap_pages();

  // Textures belong to the renderer's thread: they are made here, each as soon as its
  // picture is at hand, which frees the picture, so a scene's new pictures never all wait
  // as pictures and as textures at once. What the prefetch brought goes first.
  std::vector<OwnedTexture> made(jobs.size());
  std::vector<Wanted> missing;
  std::vector<std::size_t> where;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (done[i].surface) {
      made[i] = make_texture(renderer, jobs[i], done[i]);
    } else {
      missing.push_back(jobs[i]);
      where.push_back(i);
    }
  }
  std::vector<Raster> fresh;
  const auto take = [&](std::size_t m) { made[where[m]] = make_texture(renderer, missing[m], fresh[m]); };
  // About one screen of pictures waits at most; a full-screen background still starts
  // beside the small ones.
  const double screen = layout_pixels * scale * scale;
  if (!missing.empty()) rasterise_all(missing, fresh, disk_.get(), take, static_cast<std::size_t>(screen));
  // Stored in draw-list order, whichever picture came first.
  for (std::size_t i = 0; i < jobs.size(); ++i) store(cache, jobs[i], std::move(made[i]));
}

bool SdlImages::make_room(RendererCache& cache, const DrawList& list, double scale) {
  // What the list draws and is at hand becomes the newest, so only pictures this frame does
  // not draw, those of scenes left first, make way.
  std::vector<std::string> at_hand;
  std::size_t drawn_pixels = 0;
  for (const DrawCmd& cmd : list.commands) {
    const auto* sprite = std::get_if<SpriteCmd>(&cmd);
    const SpriteDef* def = sprite ? catalog_.find(sprite->sprite) : nullptr;
    if (!def || !sized(*def, sprite->frame, scale, probe_)) continue;
    const OwnedTexture* texture = cache.find(probe_.key);
    if (!texture || std::find(at_hand.begin(), at_hand.end(), probe_.key) != at_hand.end()) continue;
    at_hand.push_back(probe_.key);
    if (*texture) drawn_pixels += static_cast<std::size_t>(probe_.width) * probe_.height;  // as store() weighs
  }
  const auto budget = static_cast<std::size_t>(static_cast<double>(max_pixels_) * scale * scale);
  const std::size_t before = cache.size();
  cache.trim_to(drawn_pixels + budget, at_hand.size());
  return cache.size() < before;
}

SDL_Texture* SdlImages::frame(SDL_Renderer* renderer, const SpriteDef& sprite, int frame, double scale) {
  if (!renderer || !sized(sprite, frame, scale, probe_)) return nullptr;
  RendererCache& cache = cache_of(renderer);
  if (const OwnedTexture* texture = cache.find(probe_.key)) return texture->get();
  probe_.file = file_of(sprite, frame);
  return store(cache, probe_, make_texture(renderer, probe_, rasterise(probe_, disk_.get())));
}

void SdlImages::forget_renderer(SDL_Renderer* renderer) { caches_.erase(renderer); }

void SdlImages::keep_on_disk(std::unique_ptr<PictureDiskCache> disk) {
  std::vector<Wanted> none;
  claim_prefetched(none);  // a prefetch under way reads the old one
  disk_ = std::move(disk);
}

}  // namespace taveru
