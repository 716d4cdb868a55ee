// The runtime's heart: one Game owns the scenes, the instances, the global state and the
// services, and runs the frame loop. Handlers get it by reference; there are no globals.
//
// One frame, in this order: timers (instance by instance in creation order, timer-number
// order within), key handlers, tap handlers, every-frame steps, movement, touching,
// animation, effects, drawing. A scene switch, restart or end requested anywhere takes
// effect at the end of the frame, after the requesting handler has run to its end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads.hpp"
#include "engine/audio.hpp"
#include "engine/draw_list.hpp"
#include "engine/effects.hpp"
#include "engine/font_metrics.hpp"
#include "engine/game_state.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/link_opener.hpp"
#include "engine/message_box.hpp"
#include "engine/object_registry.hpp"
#include "engine/progress_storage.hpp"
#include "engine/random.hpp"
#include "engine/scene_def.hpp"
#include "engine/sprite_catalog.hpp"
#include "engine/text_layout.hpp"
#include "engine/text_layout_cache.hpp"
#include "engine/trace.hpp"

namespace taveru {

// The outside world the runtime talks to. Everything is borrowed and must outlive the Game.
struct Services {
  FontMetrics* fonts = nullptr;
  const SpriteCatalog* sprites = nullptr;
  Audio* audio = nullptr;
  Ads* ads = nullptr;
  LinkOpener* links = nullptr;
  ProgressStorage* storage = nullptr;  // none: progress lives only as long as the run
};

// Which instance drew which commands of the frame's draw list: commands [first, end). Taken
// while drawing, so it stays true to the list after a scene switch replaced the instances.
struct DrawnBy {
  std::string_view type;    // the instance's object type (the registry's name, lives as long)
  std::string_view sprite;  // its type's sprite, as registered ("" for none)
  int id = 0;
  bool typing = false;     // a text it drew was still appearing letter by letter
  bool animating = false;  // its sprite frames were moving on (anim_speed not 0)
  std::size_t first = 0, end = 0;
};

struct GameSetup {
  const ObjectRegistry* objects = nullptr;
  const SceneTable* scenes = nullptr;
  std::string start_scene;
  // Types created once at launch (and again at a restart), before the start scene, that
  // live through every scene switch.
  std::vector<std::string> persistent_types;
  std::unique_ptr<GameState> state;
  // Which case a scene opens in, for the layouts' `sprite_at` pictures (the story answers
  // with its scene code); unset, every scene opens in case 0.
  std::function<int(Game&)> scene_case;
  // How the game's message boxes look.
  MessageBoxLook message_box_look;
};

class Game {
 public:
  Game(GameSetup setup, Services services);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Creates the persistent instances and opens the start scene. Call once before stepping.
  void start();
  // Like start(), but opens `scene` instead of the start scene, with `prepare` run after the
  // persistent instances' creation and before the scene's. Only this launch goes there: a
  // restart opens the start scene as usual. A writer's warp sets the globals this way.
  void start_at(std::string_view scene, const std::function<void(Game&)>& prepare);
  // Runs one frame with the given input.
  void step_frame(const FrameInput& input);
  // False once the game has ended.
  bool running() const { return running_; }

  // --- scenes ---------------------------------------------------------------------------
  void goto_scene(std::string_view name);  // takes effect at the end of this frame
  void end_game();
  void restart_game();
  const std::string& scene_name() const { return scene_name_; }
  const std::optional<std::string>& pending_scene() const { return pending_scene_; }
  int scene_frame() const { return scene_frame_; }  // 0 during creation, 1 = first frame
  int frame() const { return frame_; }              // frames since launch, 1 = first frame

  // --- instances ------------------------------------------------------------------------
  // Creates an instance now and runs its creation handler; nullptr for an unknown type.
  Instance* create(std::string_view type, double x, double y);
  // Destroys the instance at the end of the current phase; it gets no more handlers.
  void destroy(Instance& instance);
  // Activates or deactivates every instance of `type`.
  void show(std::string_view type) { set_active(type, true); }
  void hide(std::string_view type) { set_active(type, false); }
  void set_active(std::string_view type, bool active);
  // Calls f on every live instance of `type`, shown or hidden, in creation order.
  void each(std::string_view type, const std::function<void(Instance&)>& f);
  // The first live instance of `type` (shown or hidden), or nullptr.
  Instance* first(std::string_view type);
  // The first shown instance of `type`, or nullptr.
  Instance* first_shown(std::string_view type);
  std::size_t count(std::string_view type) const;
  std::vector<Instance*> instances();
  // Tells every live instance, shown or hidden, that the data its handlers read was
  // replaced. Call between frames, never from a handler.
  void data_reloaded();

  // --- pointer --------------------------------------------------------------------------
  // Where the pointer was last pressed or released, in layout units, whichever pointer it
  // was; (0, 0) before the first touch. Handlers that ask "where is the finger now" read it.
  double pointer_x() const { return pointer_x_; }
  double pointer_y() const { return pointer_y_; }

  // --- services -------------------------------------------------------------------------
  void play_sound(std::string_view name);
  void stop_sound(std::string_view name);
  void stop_all_sounds();
  Ads& ads() { return *services_.ads; }
  // Where progress is kept between runs; nullptr when nowhere.
  ProgressStorage* progress_storage() { return services_.storage; }
  void open_link(std::string_view url);
  void message_box(std::string text);
  const MessageBoxStack& message_boxes() const { return message_boxes_; }
  void effect(EffectKind kind, double x, double y, double size, Color color);
  const Effects& effects() const { return effects_; }
  Random& random() { return random_; }
  GameState& state() { return *state_; }
  const GameState& state() const { return *state_; }
  Trace& trace() { return trace_; }
  // Adds an event to the trace with the frame it belongs to.
  void trace_event(std::string_view kind, std::string_view details);

  // --- drawing --------------------------------------------------------------------------
  DrawList& draw_list() { return draw_list_; }
  const DrawList& draw_list() const { return draw_list_; }
  // Every instance drawn this frame, in drawing order, with its part of the draw list.
  const std::vector<DrawnBy>& drawn_by() const { return drawn_by_; }
  FontMetrics& fonts() { return *services_.fonts; }
  const SpriteCatalog& sprites() const { return *services_.sprites; }
  // Draws an instance's sprite at its position, frame, scale and rotation.
  void draw_self(const Instance& instance);
  void draw_sprite(std::string_view sprite, int frame, double x, double y);
  // Lays out and draws a text; see text_layout.hpp.
  void draw_text(const TextStyle& style, double x, double y, std::string_view text);
  // Lays out a text without drawing it, for a handler that sizes something to its lines.
  TextCmd layout_text(const TextStyle& style, double x, double y, std::string_view text) {
    return text_layout_.layout(style, x, y, text);
  }
  // The layout cache every text of this game goes through.
  const TextLayoutCache& text_layout() const { return text_layout_; }
  TextLayoutCache& text_layout() { return text_layout_; }

  // Bounding box of an instance's sprite in layout units; false when it has none.
  bool bounds(const Instance& instance, double& left, double& top, double& right, double& bottom) const;
  // Centre of that bounding box; false when the instance has no sprite.
  bool center(const Instance& instance, double& x, double& y) const;

 private:
  void enter_scene(const std::string& name);
  void create_persistent();
  Instance* construct(std::string_view type, double x, double y);
  // Gives a placed instance the layout's picture, when there is one and it exists.
  void dress(Instance& inst, const std::string& sprite);
  void run_timers();
  void run_keys(const FrameInput& input);
  void run_taps(const FrameInput& input);
  void run_steps();
  void run_movement();
  void run_touching();
  void run_animation();
  void run_drawing();
  void sweep_destroyed();
  void apply_requests();
  bool hit(const Instance& instance, double x, double y) const;

  GameSetup setup_;
  Services services_;
  std::unique_ptr<GameState> state_;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::string scene_name_;
  std::optional<std::string> pending_scene_;
  bool pending_end_ = false;
  bool pending_restart_ = false;
  bool running_ = true;
  bool creating_ = false;  // inside a scene's creation: events belong to the coming frame
  bool space_down_ = false;
  int frame_ = 0;
  int scene_frame_ = 0;
  int next_id_ = 1;
  double pointer_x_ = 0, pointer_y_ = 0;
  DrawList draw_list_;
  std::vector<Instance*> draw_order_;  // kept between frames so drawing allocates nothing
  std::vector<DrawnBy> drawn_by_;      // likewise
  TextLayoutCache text_layout_;
  Effects effects_;
  MessageBoxStack message_boxes_;
  Random random_;
  Trace trace_;
};

}  // namespace taveru
