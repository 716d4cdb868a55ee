// Writing the story maps.
#include "app/story_map_files.hpp"

#include <ostream>
#include <utility>
#include <vector>

#include "app/quote.hpp"
#include "app/runner.hpp"
#include "app/writable_folder.hpp"
#include "content/episode_staging.hpp"
#include "engine/ini_file.hpp"
#include "story/story_map_svg.hpp"

namespace taveru::app {

namespace fs = std::filesystem;

int write_story_maps(const content::ContentTable& table, const fs::path& dir, std::ostream& out, std::ostream& err) {
  if (const auto why = unusable_folder_reason(dir)) {
    err << "taveru: --story-map " << quote_input(dir.string()) << " cannot be used: " << *why << '\n';
    return exit_usage;
  }
  std::vector<story::StoryMap> maps;
  for (int episode = 1; episode <= content::episode_count; ++episode)
    maps.push_back(story::lay_out_story_map(table, episode));
  std::vector<std::pair<fs::path, std::string>> files;
  for (const auto& map : maps)
    files.emplace_back(dir / story::story_map_file(map.episode), story::story_map_svg(map, table));
  files.emplace_back(dir / "index.html", story::story_map_index(maps, table));
  // What a killed run left half written goes first, as it does beside vn.ini.
  int stale = 0;
  for (const auto& file : files) stale += remove_stale_temporaries(file.first);
  if (stale > 0) err << "taveru: removed " << stale << " temporary file(s) left by an interrupted --story-map\n";
  for (const auto& [file, text] : files) {
    std::string why;
    if (!write_file_atomically(file, text, &why)) {
      err << "taveru: " << quote_input(file.string()) << " could not be written: " << why << '\n';
      return exit_bad_data;
    }
  }
  out << "story map: " << maps.size() << " episodes and index.html written to " << dir.string() << '\n';
  return exit_ok;
}

}  // namespace taveru::app
