// taveru_start_pictures: the picture files the start scene shows as it opens, one a line,
// named as the page's file system names them. The page's build runs it under Node.js and
// lists them for the page, which reads them while its program still compiles.
//
//   node taveru_start_pictures.js ROOT    ROOT holds assets/ and content/
#include <emscripten.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/game_data.hpp"
#include "app/scene_pictures.hpp"
#include "shell/scene_registry.hpp"

// Shows the host's folder `from` at `at`, where the page packs it.
EM_JS(void, mount_folder, (const char* from, const char* at), {
  FS.mkdir(UTF8ToString(at));
  FS.mount(NODEFS, {root : UTF8ToString(from)}, UTF8ToString(at));
});

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: taveru_start_pictures ROOT (the folder holding assets/ and content/)\n");
    return 2;
  }
  const std::string root = argv[1];
  mount_folder((root + "/assets").c_str(), TAVERU_SOURCE_ASSETS);
  mount_folder((root + "/content").c_str(), TAVERU_SOURCE_CONTENT);
  taveru::app::GameData data;
  taveru::app::load_game_data(data);
  taveru::app::print_asset_problems(data, std::cerr);
  const auto files = taveru::app::scene_picture_files(data, taveru::start_scene, taveru::app::start_scene_case);
  // The start scene always shows pictures: none means the assets were not where they were looked for.
  if (files.empty()) {
    std::fprintf(stderr, "taveru_start_pictures: no picture found for %s under %s\n", taveru::start_scene,
                 root.c_str());
    return 1;
  }
  for (const auto& f : files) std::printf("%s\n", f.c_str());
  return 0;
}
