// The frame loop, scene switching and the services handlers reach through the Game.
#include "engine/game.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace taveru {

Game::Game(GameSetup setup, Services services)
    : setup_(std::move(setup)),
      services_(services),
      state_(std::move(setup_.state)),
      text_layout_(*services_.fonts),
      message_boxes_(setup_.message_box_look) {
  assert(setup_.objects && setup_.scenes && state_ && "GameSetup needs objects, scenes and a state");
  assert(services_.fonts && services_.sprites && services_.audio && services_.ads && services_.links &&
         "Services must all be set; use the headless ones where there is no device");
  services_.ads->set_listener(
      [this](const AdCall& call) { trace_event("ad", call.args.empty() ? call.name : call.name + " " + call.args); });
}

Game::~Game() { services_.ads->set_listener(nullptr); }

void Game::start() { start_at(setup_.start_scene, {}); }

void Game::start_at(std::string_view scene, const std::function<void(Game&)>& prepare) {
  create_persistent();
  if (prepare) prepare(*this);
  enter_scene(std::string(scene));
}

void Game::create_persistent() {
  creating_ = true;
  std::vector<Instance*> made;
  for (const auto& type : setup_.persistent_types) {
    if (Instance* inst = construct(type, 0, 0)) {
      inst->persistent = true;
      made.push_back(inst);
    }
  }
  for (Instance* inst : made) inst->on_create(*this);
  creating_ = false;
}

// --- scenes ---------------------------------------------------------------------------------

void Game::goto_scene(std::string_view name) {
  if (!setup_.scenes->contains(name)) {
    std::fprintf(stderr, "SCENE: [%.*s] is not a scene of the game; staying in %s\n", static_cast<int>(name.size()),
                 name.data(), scene_name_.c_str());
    return;
  }
  pending_scene_ = std::string(name);
}

void Game::end_game() { pending_end_ = true; }
void Game::restart_game() { pending_restart_ = true; }

void Game::enter_scene(const std::string& name) {
  // Everything of the old scene ends together, with its timers; persistent instances stay.
  std::erase_if(instances_, [](const auto& inst) { return !inst->persistent; });
  effects_.clear();
  scene_name_ = name;
  scene_frame_ = 0;
  creating_ = true;
  trace_event("scene", name);
  // All instances exist before the first creation handler runs, so a creation handler can
  // hide or move instances of other types; the hidden one's own handler still runs.
  std::vector<Instance*> made;
  if (const SceneDef* def = setup_.scenes->find(name)) {
    const int scene_case = setup_.scene_case ? setup_.scene_case(*this) : 0;
    for (const auto& p : def->instances) {
      Instance* inst = construct(p.type, p.x, p.y);
      if (inst == nullptr) continue;
      dress(*inst, p.sprite_for(scene_case));
      if (p.depth) inst->depth = *p.depth;
      inst->xscale = p.xscale;
      inst->yscale = p.yscale;
      inst->frame = p.frame;
      made.push_back(inst);
    }
  }
  for (Instance* inst : made) {
    if (!inst->destroyed_) inst->on_create(*this);
  }
  creating_ = false;
  sweep_destroyed();
}

void Game::apply_requests() {
  if (pending_end_) {
    trace_event("end", "");
    running_ = false;
    return;
  }
  if (pending_restart_) {
    pending_restart_ = false;
    pending_scene_.reset();
    trace_event("restart", "");
    instances_.clear();
    message_boxes_.clear();
    pointer_x_ = pointer_y_ = 0;
    services_.audio->stop_all();
    state_->reset();
    scene_name_.clear();
    scene_frame_ = 0;
    create_persistent();
    enter_scene(setup_.start_scene);
    return;
  }
  if (pending_scene_) {
    const std::string next = *pending_scene_;
    pending_scene_.reset();
    enter_scene(next);
  }
}

// --- the frame ------------------------------------------------------------------------------

void Game::step_frame(const FrameInput& input) {
  if (!running_) return;
  ++frame_;
  ++scene_frame_;
  run_timers();
  run_keys(input);
  run_taps(input);
  run_steps();
  run_movement();
  run_touching();
  run_animation();
  effects_.update();
  sweep_destroyed();
  run_drawing();
  if (input.quit) end_game();
  apply_requests();
}

void Game::run_timers() {
  const std::size_t n = instances_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Instance& inst = *instances_[i];
    if (inst.destroyed_ || !inst.active) continue;
    for (int t = 0; t < timer_count; ++t) {
      if (!inst.timers[static_cast<std::size_t>(t)].tick(scene_frame_)) continue;
      inst.on_timer(*this, t);
      if (inst.destroyed_ || !inst.active) break;  // its handler hid or destroyed it: its other timers wait
    }
  }
}

void Game::run_keys(const FrameInput& input) {
  for (const KeyEvent key : input.keys) {
    // The space key's state is kept while a message box is open, so a key let go under
    // the box does not stay held once it closes.
    if (key == KeyEvent::space_down) space_down_ = true;
    if (key == KeyEvent::space_up) space_down_ = false;
    if (message_boxes_.take(key)) continue;
    if (key != KeyEvent::back_down && key != KeyEvent::back_up) continue;
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance& inst = *instances_[i];
      if (inst.destroyed_ || !inst.active) continue;
      if (key == KeyEvent::back_down)
        inst.on_back_pressed(*this);
      else
        inst.on_back_released(*this);
    }
  }
  if (!message_boxes_.empty()) return;  // the box takes the held space and the typing too
  if (space_down_) {
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance& inst = *instances_[i];
      if (!inst.destroyed_ && inst.active) inst.on_space_held(*this);
    }
  }
  for (const TypedKey& typed : input.typed) {
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance& inst = *instances_[i];
      if (!inst.destroyed_ && inst.active) inst.on_key_typed(*this, typed);
    }
  }
}

void Game::run_taps(const FrameInput& input) {
  for (const PointerEvent& event : input.pointers) {
    pointer_x_ = event.x;
    pointer_y_ = event.y;
    if (message_boxes_.take(event)) continue;
    const Tap tap{event.x, event.y, event.id};
    const bool press = event.kind == PointerEvent::Kind::press;
    // Which instances lie under the pointer is settled before any handler runs, so an
    // instance shown by this very tap does not also count as tapped by it.
    std::vector<Instance*> under;
    for (auto& inst : instances_)
      if (!inst->destroyed_ && inst->active && hit(*inst, event.x, event.y)) under.push_back(inst.get());
    for (Instance* inst : under) {
      if (inst->destroyed_ || !inst->active) continue;
      if (press)
        inst->on_tap_pressed(*this, tap);
      else
        inst->on_tap_released(*this, tap);
    }
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance& inst = *instances_[i];
      if (inst.destroyed_ || !inst.active) continue;
      if (press)
        inst.on_any_tap_pressed(*this, tap);
      else
        inst.on_any_tap_released(*this, tap);
    }
  }
}

void Game::run_steps() {
  const std::size_t n = instances_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Instance& inst = *instances_[i];
    if (!inst.destroyed_ && inst.active) inst.on_step(*this);
  }
}

void Game::run_movement() {
  for (auto& inst : instances_) {
    if (inst->destroyed_ || !inst->active) continue;
    inst->x += inst->hspeed;
    inst->y += inst->vspeed;
  }
}

void Game::run_touching() {
  const std::size_t n = instances_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Instance& a = *instances_[i];
    if (a.destroyed_ || !a.active) continue;
    const ObjectType* type = a.kind_;
    if (type->touches.empty()) continue;
    double al, at, ar, ab;
    if (!bounds(a, al, at, ar, ab)) continue;
    for (std::size_t j = 0; j < n; ++j) {
      Instance& b = *instances_[j];
      if (i == j || b.destroyed_ || !b.active) continue;
      if (std::find(type->touches.begin(), type->touches.end(), b.type) == type->touches.end()) continue;
      double bl, bt, br, bb;
      if (!bounds(b, bl, bt, br, bb)) continue;
      if (al < br && bl < ar && at < bb && bt < ab) a.on_touch(*this, b);
      if (a.destroyed_ || !a.active) break;
    }
  }
}

void Game::run_animation() {
  for (auto& inst : instances_) {
    if (inst->destroyed_ || !inst->active || inst->anim_speed == 0) continue;
    const SpriteDef* sprite = services_.sprites->find(inst->sprite);
    if (sprite == nullptr || sprite->frames.empty()) continue;
    const double count = static_cast<double>(sprite->frames.size());
    inst->frame = std::fmod(inst->frame + inst->anim_speed, count);
    if (inst->frame < 0) inst->frame += count;
  }
}

void Game::run_drawing() {
  draw_list_.clear();
  std::vector<Instance*>& order = draw_order_;
  order.clear();
  for (auto& inst : instances_)
    if (!inst->destroyed_ && inst->active) order.push_back(inst.get());
  // Deeper instances first; equal depths in creation order.
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  drawn_by_.clear();
  for (Instance* inst : order) {
    const std::size_t first = draw_list_.commands.size();
    inst->on_draw(*this);
    const std::size_t end = draw_list_.commands.size();
    if (end > first)
      drawn_by_.push_back(
          {inst->kind_->name, inst->kind_->sprite, inst->id, inst->typing(), inst->anim_speed != 0, first, end});
  }
  effects_.draw(draw_list_);
  message_boxes_.draw(draw_list_, text_layout_);
}

void Game::sweep_destroyed() {
  std::erase_if(instances_, [](const auto& inst) { return inst->destroyed_; });
}

// --- instances ------------------------------------------------------------------------------

Instance* Game::construct(std::string_view type_name, double x, double y) {
  const ObjectType* type = setup_.objects->find(type_name);
  if (type == nullptr) {
    std::fprintf(stderr, "OBJECT: [%.*s] is not an object type; nothing created\n", static_cast<int>(type_name.size()),
                 type_name.data());
    return nullptr;
  }
  std::unique_ptr<Instance> inst = type->make();
  inst->type = type->name;
  inst->kind_ = type;
  inst->sprite = services_.sprites->find(type->sprite) ? type->sprite : std::string();
  inst->depth = type->depth;
  inst->x = x;
  inst->y = y;
  inst->id = next_id_++;
  instances_.push_back(std::move(inst));
  return instances_.back().get();
}

void Game::dress(Instance& inst, const std::string& sprite) {
  if (sprite.empty()) return;
  if (services_.sprites->find(sprite) == nullptr) {
    std::fprintf(stderr, "LAYOUT: [%s] %s: no picture '%s'; it keeps its own\n", scene_name_.c_str(), inst.type.c_str(),
                 sprite.c_str());
    return;
  }
  inst.sprite = sprite;
}

Instance* Game::create(std::string_view type, double x, double y) {
  Instance* inst = construct(type, x, y);
  if (inst != nullptr) inst->on_create(*this);
  return inst;
}

void Game::destroy(Instance& instance) { instance.destroyed_ = true; }

void Game::set_active(std::string_view type, bool active) {
  for (auto& inst : instances_)
    if (!inst->destroyed_ && inst->type == type) inst->active = active;
}

void Game::each(std::string_view type, const std::function<void(Instance&)>& f) {
  const std::size_t n = instances_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!instances_[i]->destroyed_ && instances_[i]->type == type) f(*instances_[i]);
}

Instance* Game::first(std::string_view type) {
  for (auto& inst : instances_)
    if (!inst->destroyed_ && inst->type == type) return inst.get();
  return nullptr;
}

Instance* Game::first_shown(std::string_view type) {
  for (auto& inst : instances_)
    if (!inst->destroyed_ && inst->active && inst->type == type) return inst.get();
  return nullptr;
}

std::size_t Game::count(std::string_view type) const {
  return static_cast<std::size_t>(std::count_if(
      instances_.begin(), instances_.end(), [&](const auto& inst) { return !inst->destroyed_ && inst->type == type; }));
}

std::vector<Instance*> Game::instances() {
  std::vector<Instance*> out;
  for (auto& inst : instances_)
    if (!inst->destroyed_) out.push_back(inst.get());
  return out;
}

void Game::data_reloaded() {
  for (Instance* inst : instances()) inst->on_data_reloaded(*this);
}

bool Game::bounds(const Instance& inst, double& left, double& top, double& right, double& bottom) const {
  const SpriteDef* sprite = services_.sprites->find(inst.sprite);
  if (sprite == nullptr) return false;
  const double x1 = inst.x - sprite->origin_x * inst.xscale;
  const double x2 = inst.x + (sprite->width - sprite->origin_x) * inst.xscale;
  const double y1 = inst.y - sprite->origin_y * inst.yscale;
  const double y2 = inst.y + (sprite->height - sprite->origin_y) * inst.yscale;
  left = std::min(x1, x2);
  right = std::max(x1, x2);
  top = std::min(y1, y2);
  bottom = std::max(y1, y2);
  return true;
}

bool Game::center(const Instance& inst, double& x, double& y) const {
  double l, t, r, b;
  if (!bounds(inst, l, t, r, b)) return false;
  x = (l + r) / 2;
  y = (t + b) / 2;
  return true;
}

bool Game::hit(const Instance& inst, double x, double y) const {
  double l, t, r, b;
  return bounds(inst, l, t, r, b) && x >= l && x <= r && y >= t && y <= b;
}

// --- services -------------------------------------------------------------------------------

void Game::trace_event(std::string_view kind, std::string_view details) {
  trace_.event(creating_ ? frame_ + 1 : frame_, kind, details);
}

void Game::play_sound(std::string_view name) {
  trace_event("sound", name);
  services_.audio->play(name);
}

void Game::stop_sound(std::string_view name) {
  trace_event("stop", name);
  services_.audio->stop(name);
}

void Game::stop_all_sounds() {
  trace_event("stop", "all");
  services_.audio->stop_all();
}

void Game::open_link(std::string_view url) {
  trace_event("openurl", url);
  services_.links->open(url);
}

void Game::message_box(std::string text) {
  trace_event("msgbox", text);
  message_boxes_.open(std::move(text));
}

void Game::effect(EffectKind kind, double x, double y, double size, Color color) {
  effects_.spawn(kind, x, y, size, color, random_);
}

// --- drawing --------------------------------------------------------------------------------

void Game::draw_self(const Instance& inst) {
  if (inst.sprite.empty()) return;
  draw_list_.commands.push_back(SpriteCmd{inst.sprite, static_cast<int>(std::floor(inst.frame)), inst.x, inst.y,
                                          inst.xscale, inst.yscale, inst.angle, 1.0});
}

void Game::draw_sprite(std::string_view sprite, int frame, double x, double y) {
  draw_list_.commands.push_back(SpriteCmd{std::string(sprite), frame, x, y, 1, 1, 0, 1.0});
}

void Game::draw_text(const TextStyle& style, double x, double y, std::string_view text) {
  draw_list_.commands.push_back(text_layout_.layout(style, x, y, text));
}

}  // namespace taveru
