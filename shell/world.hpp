// What every handler of this game can reach besides the runtime: the global variables,
// the settings and the texts. Where progress is kept is one of the runtime's services.
#pragma once

#include "content/bonus_texts.hpp"
#include "content/content_table.hpp"
#include "shell/globals.hpp"
#include "shell/settings.hpp"

namespace taveru {

struct WorldLinks {
  const Settings* settings = nullptr;
  const content::ContentTable* content = nullptr;
  const content::BonusTexts* bonus = nullptr;
  // The store reads vn.ini but never creates or writes it: a writer's warp plays a scene
  // without touching the player's progress.
  bool progress_read_only = false;
  // The game runs in the phone page, where the way back is the page's corner button or the
  // phone's back gesture: hints name those instead of the desktop's Esc.
  bool on_phone_page = false;
};

inline const WorldLinks& links(Game& game) { return static_cast<World&>(game.state()).links; }
inline const Settings& settings(Game& game) { return *links(game).settings; }
inline const content::ContentTable& content_table(Game& game) { return *links(game).content; }
inline const content::BonusTexts& bonus_texts(Game& game) { return *links(game).bonus; }

}  // namespace taveru
