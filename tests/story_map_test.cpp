// The writers' story maps: every code and label drawn once, nothing overlapping, every
// episode on one screen, endings coloured and timed, texts escaped.
#include "story/story_map.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/game_data.hpp"
#include "app/runner.hpp"
#include "content/episode_staging.hpp"
#include "engine/ini_file.hpp"
#include "story/story_map_svg.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

namespace fs = std::filesystem;
using story::CodeKind;
using story::MapBox;
using story::StoryMap;

const content::ContentTable& shipped() { return real_game_data().content.table; }

std::string unescaped(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, std::strlen(from), to);
  return s;
}

// Every <text> of an SVG with the given class, its lines joined by single spaces.
std::vector<std::string> texts_of_class(const std::string& svg, const std::string& cls) {
  std::vector<std::string> out;
  const std::regex text("<text class=\"" + cls + "\"[^>]*>(.*?)</text>");
  const std::regex tspan("<tspan[^>]*>(.*?)</tspan>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
    const std::string inner = (*it)[1];
    std::string joined;
    bool any = false;
    for (std::sregex_iterator t(inner.begin(), inner.end(), tspan); t != end; ++t, any = true)
      joined += (joined.empty() ? "" : " ") + unescaped((*t)[1]);
    out.push_back(any ? joined : unescaped(inner));
  }
  return out;
}

std::size_t count_of(const std::vector<std::string>& items, const std::string& item) {
  return static_cast<std::size_t>(std::count(items.begin(), items.end(), item));
}

TEST(StoryMap, EpisodeEightHoldsEveryCodeAndEveryLabelExactlyOnce) {
  const std::string svg = story::story_map_svg(story::lay_out_story_map(shipped(), 8), shipped());
  const auto codes = texts_of_class(svg, "code");
  const auto labels = texts_of_class(svg, "label");
  EXPECT_EQ(codes.size(), story::all_codes.size());
  for (int code : story::all_codes) EXPECT_EQ(count_of(codes, std::to_string(code)), 1u) << code;
  std::size_t expected_labels = 0;
  for (int code : story::choice_codes) {
    for (auto slot : {content::Slot::pil_a, content::Slot::pil_b, content::Slot::pil_c}) {
      const std::string* label = shipped().find(8, code, slot);
      if (!label) continue;
      ++expected_labels;
      EXPECT_EQ(count_of(labels, *label), 1u) << code << " " << *label;
    }
  }
  EXPECT_EQ(labels.size(), expected_labels);  // nothing but the choice labels is drawn as one
  // The boxes show the narration's opening words.
  const auto words = texts_of_class(svg, "words");
  const std::string opening = *shipped().find(8, 0, content::Slot::narration);
  EXPECT_EQ(count_of(words, opening), 0u) << "a long narration is shortened";
  EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const std::string& w) {
    return w.ends_with("…") && opening.starts_with(w.substr(0, w.size() - std::strlen("…")));
  }));
}

// Every episode: the map fits a screen unscaled, no two boxes or labels overlap, each
// label sits between its parent's trunk and its child, and each box's lines fit in it.
TEST(StoryMap, EveryEpisodeFitsOneScreenWithNothingOverlapping) {
  namespace m = story::map_metrics;
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    SCOPED_TRACE("episode " + std::to_string(episode));
    const StoryMap map = story::lay_out_story_map(shipped(), episode);
    EXPECT_LE(map.width, m::screen_w);
    EXPECT_LE(map.height, m::screen_h);
    std::vector<std::pair<std::string, MapBox>> boxes;
    int endings = 0;
    std::set<double> ending_rows;
    for (const auto& node : map.nodes) {
      boxes.push_back({"code " + std::to_string(node.code), node.box});
      for (const auto& line : node.words) EXPECT_LE(story::text_width(line, m::node_font), node.box.w - 20) << line;
      if (node.kind != CodeKind::choice) {
        ++endings;
        ending_rows.insert(node.box.y);
      }
    }
    EXPECT_EQ(endings, 13);
    EXPECT_EQ(ending_rows.size(), 13u) << "every ending on a row of its own";
    for (const auto& edge : map.edges) {
      ASSERT_FALSE(edge.label.empty()) << edge.from << "->" << edge.to;
      const MapBox child = map.nodes[story::code_index(edge.to)].box;
      EXPECT_GT(edge.label_box.x, edge.path[1].x) << edge.to;             // right of the trunk
      EXPECT_LT(edge.label_box.right(), child.x - 8) << edge.to;          // short of the arrow head
      EXPECT_LT(edge.label_box.bottom(), edge.path.back().y) << edge.to;  // above its own line
      boxes.push_back({"label to " + std::to_string(edge.to), edge.label_box});
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const MapBox& b = boxes[i].second;
      EXPECT_TRUE(b.x >= 0 && b.y >= m::header - m::row / 2 && b.right() <= map.width && b.bottom() <= map.height)
          << boxes[i].first;
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(story::overlap(b, boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
    }
  }
}

// The ending table differs by episode; the map says what the scene does.
TEST(StoryMap, EndingsAreColouredByResultAndSayTheirClosingFrame) {
  struct Case {
    int episode, code;
    const char* cls;
    const char* says;
  } cases[] = {
      {1, 11, "loss", "loss at frame 400"}, {3, 222, "win", "win at frame 620"},  {5, 321, "loss", "loss at frame 350"},
      {5, 323, "win", "win at frame 400"},  {8, 13, "loss", "loss at frame 460"}, {8, 222, "win", "win at frame 450"},
  };
  for (const auto& c : cases) {
    const std::string svg = story::story_map_svg(story::lay_out_story_map(shipped(), c.episode), shipped());
    const std::regex node("<g class=\"node ([a-z]+)\" id=\"code-" + std::to_string(c.code) + "\">(.*?)</g>");
    std::smatch found;
    std::string flat = svg;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    ASSERT_TRUE(std::regex_search(flat, found, node)) << c.episode << ":" << c.code;
    EXPECT_EQ(found[1], c.cls) << c.episode << ":" << c.code;
    const std::string inner = found[2];
    EXPECT_EQ(texts_of_class(inner, "end"), std::vector<std::string>{c.says}) << c.episode << ":" << c.code;
  }
  // A choice scene has no ending frame.
  const std::string svg = story::story_map_svg(story::lay_out_story_map(shipped(), 8), shipped());
  EXPECT_EQ(texts_of_class(svg, "end").size(), 13u);
  EXPECT_NE(svg.find("<g class=\"node choice\" id=\"code-32\">"), std::string::npos);
}

TEST(StoryMap, WrapsAtSpacesInCharactersAndMarksWhatItCuts) {
  struct Case {
    std::string text;
    int chars, lines;
    std::vector<std::string> want;
  } cases[] = {
      {"", 10, 2, {}},
      {"satu dua", 8, 1, {"satu dua"}},  // exactly one line
      {"satu dua tiga", 8, 2, {"satu dua", "tiga"}},
      {"satu dua tiga empat", 8, 2, {"satu dua", "tiga…"}},  // cut: the mark within the limit
      {"satu  dua", 10, 1, {"satu dua"}},                    // runs of spaces are one break
      {"abcdefghijkl", 5, 3, {"abcde", "fghij", "kl"}},      // a word wider than a line
      {"é é é é é", 3, 2, {"é é", "é…"}},                    // counted in characters, not bytes
      {"Tunggu… ya", 7, 2, {"Tunggu…", "ya"}},
      {"Pagi##itu ramai#sekali", 20, 2, {"Pagi itu ramai", "sekali"}},  // "#" breaks part words
  };
  for (const auto& c : cases) EXPECT_EQ(story::wrap_words(c.text, c.chars, c.lines), c.want) << c.text;
}

// A writer's text with markup characters, a line break and missing entries still makes a
// well-formed picture that says exactly what the file says.
TEST(StoryMap, EscapesTextsAndLeavesOutWhatIsMissing) {
  content::ContentTableBuilder builder;
  builder.add(2, 0, content::Slot::narration, "Tom & Jerry <\"kucing\"> 'tikus'");
  builder.add(2, 0, content::Slot::pil_a, "A & B");
  builder.add(2, 0, content::Slot::pil_b, "satu#dua");
  const content::ContentTable table = builder.build();
  const StoryMap map = story::lay_out_story_map(table, 2);
  const std::string svg = story::story_map_svg(map, table);
  EXPECT_EQ(texts_of_class(svg, "label"), (std::vector<std::string>{"A & B", "satu dua"}));
  EXPECT_EQ(count_of(texts_of_class(svg, "words"), "Tom & Jerry <\"kucing\"> 'tikus'"), 1u);
  EXPECT_NE(svg.find("<title>Tom &amp; Jerry &lt;&quot;kucing&quot;&gt; &apos;tikus&apos;</title>"), std::string::npos);
  EXPECT_EQ(svg.find("Jerry <"), std::string::npos);
  EXPECT_EQ(svg.find("& "), std::string::npos);
  // Every edge is drawn, labelled or not; code 3 has no narration and no <title>.
  EXPECT_EQ(map.edges.size(), 19u);
  EXPECT_EQ(std::count_if(map.edges.begin(), map.edges.end(), [](const auto& e) { return !e.label.empty(); }), 2);
  EXPECT_NE(svg.find("<g class=\"node choice\" id=\"code-3\"><rect"), std::string::npos);
}

TEST(StoryMap, CommandWritesFifteenPicturesAndAnIndexLinkingThem) {
  TempDir dir;
  const fs::path out = dir.path() / "maps" / "new";
  std::ostringstream said, err;
  ASSERT_EQ(app::run({"--story-map", out.string()}, said, err), app::exit_ok) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(said.str(), "story map: 15 episodes and index.html written to " + out.string() + "\n");
  const std::string index = read_file(out / "index.html").value_or("");
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    const std::string file = story::story_map_file(episode);
    const std::string svg = read_file(out / file).value_or("");
    EXPECT_TRUE(svg.starts_with("<?xml") && svg.ends_with("</svg>\n")) << file;
    EXPECT_NE(svg.find("Episode " + std::to_string(episode) + " "), std::string::npos) << file;
    EXPECT_NE(index.find("<a href=\"" + file + "\">"), std::string::npos) << file;
  }
  // Each entry's first words, not the text's "#" line breaks (the page's style has colours).
  EXPECT_EQ(index.find('#', index.find("<ul>")), std::string::npos) << "a line break of a text reached the index";
  std::size_t entries = 0;
  for (const auto& e : fs::directory_iterator(out)) entries += e.is_regular_file();
  EXPECT_EQ(entries, 16u);

  // A place that cannot be a folder: one line, exit 2, nothing written.
  const fs::path file = dir.path() / "plain";
  std::ofstream(file) << "x";
  std::ostringstream said2, err2;
  EXPECT_EQ(app::run({"--story-map", (file / "maps").string()}, said2, err2), app::exit_usage);
  const std::string refused = err2.str();
  EXPECT_EQ(std::count(refused.begin(), refused.end(), '\n'), 1) << refused;
  EXPECT_NE(refused.find("--story-map"), std::string::npos);
  EXPECT_EQ(said2.str(), "");
}

TEST(StoryMap, CommandOnBrokenTextsListsTheProblemsAndDrawsNothing) {
  TempDir texts, dir;
  copy_shipped_content(texts.path());
  ASSERT_TRUE(
      edit_file(texts.path() / "episodes" / "ep08.toml", "pil_a = \"Jawab cepat: 14 cm, Pak!\"", "pil_a = \"\""));
  const ScopedEnv content("TAVERU_CONTENT", texts.path().string());
  std::ostringstream said, err;
  EXPECT_EQ(app::run({"--story-map", (dir.path() / "maps").string()}, said, err), app::exit_bad_data);
  EXPECT_EQ(err.str(), "ep08.toml: scene.0.pil_a: empty text\n");
  EXPECT_EQ(said.str(), "");
  EXPECT_FALSE(fs::exists(dir.path() / "maps"));
}

}  // namespace
}  // namespace taveru::testing
