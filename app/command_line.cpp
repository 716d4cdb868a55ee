// Command-line parsing.
#include "app/command_line.hpp"

#include <charconv>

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
         "  --check-content          validate all content, exit 1 on any violation\n"
         "  --dump-content           print every content entry as one JSON line\n"
         "  --help                   show this text\n";
}

namespace {

std::optional<int> positive_int(const std::string& text) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace

std::variant<Options, std::string> parse_command_line(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
      (void)what;
      return args[++i];
    };
    if (arg == "--headless") o.headless = true;
    else if (arg == "--trace") o.trace = true;
    else if (arg == "--dump-globals") o.dump_globals = true;
    else if (arg == "--dump-instances") o.dump_instances = true;
    else if (arg == "--check-content") o.check_content = true;
    else if (arg == "--dump-content") o.dump_content = true;
    else if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--data-dir") {
      const auto v = value("DIR");
      if (!v) return std::string("--data-dir needs a folder");
      o.data_dir = *v;
    } else if (arg == "--frames") {
      const auto v = value("N");
      const auto n = v ? positive_int(*v) : std::nullopt;
      if (!n) return std::string("--frames needs a whole number of at least 1");
      o.frames = *n;
    } else if (arg == "--replay") {
      const auto v = value("FILE");
      if (!v) return std::string("--replay needs a file");
      o.replay = *v;
    } else if (arg == "--screenshot") {
      const auto v = value("N:FILE.png");
      const auto colon = v ? v->find(':') : std::string::npos;
      const auto n = colon != std::string::npos ? positive_int(v->substr(0, colon)) : std::nullopt;
      if (!n || colon + 1 >= v->size()) return std::string("--screenshot needs N:FILE.png with N a frame of at least 1");
      o.screenshots.push_back({*n, v->substr(colon + 1)});
    } else {
      return "unknown option '" + arg + "' (see --help)";
    }
  }
  return o;
}

}  // namespace taveru::app
