// Writing the story maps.
#include "app/story_map_files.hpp"

#include <fstream>
#include <ostream>

#include "app/quote.hpp"
#include "app/runner.hpp"
#include "story/story_map_svg.hpp"

namespace taveru::app {

namespace fs = std::filesystem;

namespace {

bool write_text(const fs::path& file, const std::string& text) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << text;
  f.flush();
  return static_cast<bool>(f);
}

}  // namespace

int write_story_maps(const content::ContentTable& table, const fs::path& dir, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    err << "taveru: --story-map " << quote_input(dir.string()) << " cannot be used: "
        << (ec ? ec.message() : std::string("not a folder")) << '\n';
    return exit_usage;
  }
  std::vector<story::StoryMap> maps;
  for (int episode = 1; episode <= story::episode_count; ++episode)
    maps.push_back(story::lay_out_story_map(table, episode));
  for (const auto& map : maps) {
    const fs::path file = dir / story::story_map_file(map.episode);
    if (!write_text(file, story::story_map_svg(map, table))) {
      err << "taveru: " << quote_input(file.string()) << " could not be written\n";
      return exit_bad_data;
    }
  }
  if (!write_text(dir / "index.html", story::story_map_index(maps, table))) {
    err << "taveru: " << quote_input((dir / "index.html").string()) << " could not be written\n";
    return exit_bad_data;
  }
  out << "story map: " << maps.size() << " episodes and index.html written to " << dir.string() << '\n';
  return exit_ok;
}

}  // namespace taveru::app
