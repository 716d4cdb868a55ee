// Command-line parsing.
#include "app/command_line.hpp"

#include "app/quote.hpp"
#include "engine/number_reading.hpp"

namespace taveru::app {

const char* usage() {
  return "usage: taveru [options]\n"
         "  (no options)             play in a window\n"
         "  --headless               no window, no sound, no frame pacing\n"
         "  --data-dir DIR           where vn.ini is read and written\n"
         "  --frames N               stop after N frames (exit 0)\n"
         "  --replay FILE            feed input from FILE\n"
         "  --trace                  print events to stdout\n"
         "  --screenshot N:FILE.png  save frame N as a PNG (repeatable; works headless)\n"
         "  --dump-globals           print the global state as one JSON object at exit\n"
         "  --dump-instances         print every live instance at exit, one JSON line each\n"
         "  --warp EP:CODE           start in episode EP at scene code CODE, as if reached by\n"
         "                           picks (progress on disk stays as it is)\n"
         "  --check-content          validate all content, exit 1 on any violation\n"
         "  --dump-content           print every content entry as one JSON line\n"
         "  --story-map DIR          write a map of every episode (SVG) and index.html to DIR\n"
         "  --help                   show this text\n";
}

namespace {

std::optional<int> positive_int(std::string_view text) {
  const auto value = whole_number(text);
  if (!value || *value < 1) return std::nullopt;
  return value;
}

}  // namespace

std::variant<Options, std::string> parse_command_line(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option's value is the next argument, unless that is an option itself.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) return std::nullopt;
      return args[++i];
    };
    // What follows an option that wanted a value, for its error line.
    const auto instead = [&]() {
      return i + 1 < args.size() && !args[i + 1].empty() ? ", not " + quote_input(args[i + 1]) : std::string();
    };
    if (arg == "--headless")
      o.headless = true;
    else if (arg == "--trace")
      o.trace = true;
    else if (arg == "--dump-globals")
      o.dump_globals = true;
    else if (arg == "--dump-instances")
      o.dump_instances = true;
    else if (arg == "--check-content")
      o.check_content = true;
    else if (arg == "--dump-content")
      o.dump_content = true;
    else if (arg == "--help" || arg == "-h")
      o.help = true;
    else if (arg == "--data-dir") {
      const auto v = value();
      if (!v) return "--data-dir needs a folder" + instead();
      o.data_dir = *v;
    } else if (arg == "--frames") {
      const auto v = value();
      const auto n = v ? positive_int(*v) : std::nullopt;
      if (!n) return "--frames needs a whole number of at least 1" + (v ? ", not " + quote_input(*v) : instead());
      o.frames = *n;
    } else if (arg == "--replay") {
      const auto v = value();
      if (!v) return "--replay needs a file" + instead();
      o.replay = *v;
    } else if (arg == "--story-map") {
      const auto v = value();
      if (!v) return "--story-map needs a folder" + instead();
      o.story_map = *v;
    } else if (arg == "--warp") {
      const auto v = value();
      if (!v) return "--warp needs EP:CODE, for example --warp 8:32" + instead();
      auto target = parse_warp(*v);
      if (auto* message = std::get_if<std::string>(&target)) return *message;
      o.warp = std::get<WarpTarget>(target);
    } else if (arg == "--screenshot") {
      const auto v = value();
      const auto colon = v ? v->find(':') : std::string::npos;
      const auto n = colon != std::string::npos ? positive_int(v->substr(0, colon)) : std::nullopt;
      if (!n || colon + 1 >= v->size())
        return "--screenshot needs N:FILE.png with N a frame of at least 1" +
               (v ? ", not " + quote_input(*v) : instead());
      o.screenshots.push_back({*n, v->substr(colon + 1)});
    } else {
      return "unknown option " + quote_input(arg) + " (see --help)";
    }
  }
  return o;
}

}  // namespace taveru::app
