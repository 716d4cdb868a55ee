// Warping to a scene.
#include "app/warp.hpp"

#include <algorithm>

#include "app/quote.hpp"
#include "content/choice_tree.hpp"
#include "content/episode_staging.hpp"
#include "engine/number_reading.hpp"
#include "progress/episode_button.hpp"
#include "story/episode_table.hpp"

namespace taveru::app {

namespace {

std::string codes_list() {
  std::string out;
  for (int code : story::all_codes) out += (out.empty() ? "" : " ") + std::to_string(code);
  return out;
}

}  // namespace

std::variant<WarpTarget, std::string> parse_warp(std::string_view text) {
  const std::string quoted = "--warp " + quote_input(text);
  const auto colon = text.find(':');
  const auto episode = colon == std::string_view::npos ? std::nullopt : whole_number(text.substr(0, colon));
  const auto code = colon == std::string_view::npos ? std::nullopt : whole_number(text.substr(colon + 1));
  if (!episode || !code) return quoted + ": needs EP:CODE, for example --warp 8:32";
  if (*episode < 1 || *episode > content::episode_count)
    return quoted + ": there is no episode " + std::to_string(*episode) + " (episodes are 1 to " +
           std::to_string(content::episode_count) + ")";
  if (story::code_index(*code) < 0)
    return quoted + ": episode " + std::to_string(*episode) + " has no scene code " + std::to_string(*code) +
           " (codes: " + codes_list() + ")";
  return WarpTarget{*episode, *code};
}

std::string warp_scene(const WarpTarget& target) { return std::string(*story::episode_scene(target.episode)); }

void arrive_by_picks(Globals& g, const WarpTarget& target) {
  const auto [chapter, button] = episode_button_of(target.episode);
  // The menu's creation: the shared state every visit starts from.
  g.jawaban_1 = g.jawaban_2 = g.jawaban_3 = Value("");
  // Progress: the store holds the saved value in skorN until its first frame; the menu's
  // start makes it highN; the episode button then offers the episode it opens.
  g.highN = std::max({g.highN, g.skorN, static_cast<double>(target.episode)});
  g.skorN = target.episode;
  // Chapter select, with the episode's chapter chosen and its button tapped.
  g.level_1 = chapter == 1;
  g.level_2 = chapter == 2;
  g.level_3 = chapter == 3;
  g.level_4 = chapter == 4;
  g.back = 0;
  g.perasaan_M = 0;
  g.perasaan_U = button == 1 ? 2 : 0;
  g.nomor = target.episode;
  // One pick and one transit per digit of the code.
  const int picks = story::depth(target.code);
  g.kamar = target.code;
  g.putar = picks;
  g.extra = picks;
  g.extra_kamar = picks > 0 ? 1 : 0;
  g.petunjuk = 0;
}

}  // namespace taveru::app
