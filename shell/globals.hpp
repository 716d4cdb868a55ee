// The global game state: the only thing scenes share. Every variable exists from launch
// with 0 or the empty text and is referred to by its bare name (globals(game).highN).
// Numbers are doubles because an edited progress file can hold a fraction; the three
// jawaban_N hold either kind (the menu stores the empty text, the puzzle a digit).
#pragma once

#include <string>

#include "engine/game.hpp"
#include "engine/value.hpp"

namespace taveru {

struct Globals {
  // Progress
  double highN = 0;  // highest unlocked episode; the saved progress
  double skorN = 0;  // candidate progress; the store raises highN to it and saves
  // Chapter select
  double level_1 = 0, level_2 = 0, level_3 = 0, level_4 = 0;  // selected chapter, at most one is 1
  double back = 0;                                            // chapter select is being left through the back key
  // Story episodes
  double nomor = 0;        // current episode 1..15, 0 in the menu
  double kamar = 0;        // scene code in the episode's choice tree
  double putar = 0;        // picks made in this episode
  double extra = 0;        // transit visits since chapter select opened
  double extra_kamar = 0;  // a pick is on its way through the transit scene
  double pilihan = 0;      // the director waits for the tap that opens the choices
  double petunjuk = 0;     // the hint was taken in this scene
  // Bonus games
  double cara = 0;                             // which instruction the bonus host shows
  std::string d1, d2, d3, t1, t2, t3, g1, g2;  // tic-tac-toe line strings
  double giliran = 0, menang = 0;
  double mulai = 0, tidak_ada_peluru = 0;                                    // paper war
  double direction1 = 0, direction2 = 0, press1 = 0, press2 = 0, ganti = 0;  // pen race
  double chat = 0, respon = 0;                                               // riddle chat
  std::string isi;
  double jawab = 0;
  std::string jawaban;
  double yutup = 0;  // number-lock stage
  double key_1 = 0, key_2 = 0, key_3 = 0;
  Value jawaban_1, jawaban_2, jawaban_3;
  double pencet_oke = 0, benar = 0, buka = 0, tangan = 0;
  std::string soal_yutup, permintaan_mc;
  double balon = 0, balon_mc = 0;
  // Assigned and never read
  double abc = 0, kc = 0, perasaan_U = 0, perasaan_M = 0, permainan = 0, salah = 0;
  std::string isi_yutuper;

  // Calls f(name, value) for every global in a fixed order; value is double&, std::string& or Value&.
  template <class F>
  void for_each(F&& f);
  template <class F>
  void for_each(F&& f) const {
    const_cast<Globals*>(this)->for_each([&](const char* n, const auto& v) { f(n, v); });
  }
};

struct WorldLinks;

// The state the runtime carries for this game: the globals, which a restart resets, and
// links to what the game reads but never changes (settings, texts, the progress file).
class World final : public GameState {
 public:
  explicit World(const WorldLinks& links) : links(links) {}
  Globals globals;
  const WorldLinks& links;
  void reset() override { globals = Globals{}; }
  std::string to_json() const override;
};

// The global game state of a running game.
inline Globals& globals(Game& game) { return static_cast<World&>(game.state()).globals; }

template <class F>
void Globals::for_each(F&& f) {
#define TAVERU_GLOBAL(name) f(#name, name)
  // The globals stand in groups, by the part of the game that owns them.
  // clang-format off
  TAVERU_GLOBAL(highN); TAVERU_GLOBAL(skorN);
  TAVERU_GLOBAL(level_1); TAVERU_GLOBAL(level_2); TAVERU_GLOBAL(level_3); TAVERU_GLOBAL(level_4); TAVERU_GLOBAL(back);
  TAVERU_GLOBAL(nomor); TAVERU_GLOBAL(kamar); TAVERU_GLOBAL(putar); TAVERU_GLOBAL(extra); TAVERU_GLOBAL(extra_kamar);
  TAVERU_GLOBAL(pilihan); TAVERU_GLOBAL(petunjuk);
  TAVERU_GLOBAL(cara); TAVERU_GLOBAL(d1); TAVERU_GLOBAL(d2); TAVERU_GLOBAL(d3); TAVERU_GLOBAL(t1); TAVERU_GLOBAL(t2);
  TAVERU_GLOBAL(t3); TAVERU_GLOBAL(g1); TAVERU_GLOBAL(g2); TAVERU_GLOBAL(giliran); TAVERU_GLOBAL(menang);
  TAVERU_GLOBAL(mulai); TAVERU_GLOBAL(tidak_ada_peluru);
  TAVERU_GLOBAL(direction1); TAVERU_GLOBAL(direction2); TAVERU_GLOBAL(press1); TAVERU_GLOBAL(press2); TAVERU_GLOBAL(ganti);
  TAVERU_GLOBAL(chat); TAVERU_GLOBAL(respon); TAVERU_GLOBAL(isi); TAVERU_GLOBAL(jawab); TAVERU_GLOBAL(jawaban);
  TAVERU_GLOBAL(yutup); TAVERU_GLOBAL(key_1); TAVERU_GLOBAL(key_2); TAVERU_GLOBAL(key_3);
  TAVERU_GLOBAL(jawaban_1); TAVERU_GLOBAL(jawaban_2); TAVERU_GLOBAL(jawaban_3);
  TAVERU_GLOBAL(pencet_oke); TAVERU_GLOBAL(benar); TAVERU_GLOBAL(buka); TAVERU_GLOBAL(tangan);
  TAVERU_GLOBAL(soal_yutup); TAVERU_GLOBAL(permintaan_mc); TAVERU_GLOBAL(balon); TAVERU_GLOBAL(balon_mc);
  TAVERU_GLOBAL(abc); TAVERU_GLOBAL(kc); TAVERU_GLOBAL(perasaan_U); TAVERU_GLOBAL(perasaan_M); TAVERU_GLOBAL(permainan);
  TAVERU_GLOBAL(salah); TAVERU_GLOBAL(isi_yutuper);
  // clang-format on
#undef TAVERU_GLOBAL
}

}  // namespace taveru
