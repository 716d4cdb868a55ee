// INI text reading and one-line editing, and the file I/O around them.
#include "engine/ini_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/number_reading.hpp"
#include "engine/text_trim.hpp"

namespace taveru {

namespace {

std::string map_key(std::string_view section, std::string_view key) {
  std::string k(section);
  k += '\n';
  k += key;
  return k;
}

// One line of INI text, as the reader sees it.
struct Line {
  enum class Kind { other, section, key };
  Kind kind = Kind::other;
  std::string_view name;                       // the section's or the key's name
  std::string_view value;                      // a key's value, comment and white space removed
  std::size_t value_start = 0, value_end = 0;  // where the value stands in the raw line
};

Line read_line(std::string_view raw) {
  Line line;
  const std::string_view text = trim(raw);
  if (text.empty() || text.front() == ';' || text.front() == '#') return line;
  if (text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos) return line;
    line.kind = Line::Kind::section;
    line.name = trim(text.substr(1, close - 1));
    return line;
  }
  const auto sep = raw.find_first_of("=:");
  if (sep == std::string_view::npos) return line;
  line.kind = Line::Kind::key;
  line.name = trim(raw.substr(0, sep));
  std::size_t end = raw.size();
  for (std::size_t i = sep + 1; i < raw.size(); ++i) {
    if (raw[i] == ';' && is_ascii_space(raw[i - 1])) {
      end = i;
      break;
    }
  }
  std::size_t start = sep + 1;
  while (start < end && is_ascii_space(raw[start])) ++start;
  while (end > start && is_ascii_space(raw[end - 1])) --end;
  line.value_start = start;
  line.value_end = end;
  line.value = raw.substr(start, end - start);
  return line;
}

// Calls f(raw line, its offset in text) for every line, the newline left out.
template <class F>
void for_each_line(std::string_view text, F&& f) {
  std::size_t start = 0;
  // A byte-order mark at the very start belongs to no line.
  if (text.starts_with("\xEF\xBB\xBF")) start = 3;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    f(text.substr(start, end - start), start);
    start = end + 1;
  }
}

}  // namespace

std::optional<std::string> IniDocument::get(std::string_view section, std::string_view key) const {
  const auto it = values.find(map_key(section, key));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

IniDocument parse_ini(std::string_view text) {
  IniDocument doc;
  std::string_view section;
  for_each_line(text, [&](std::string_view raw, std::size_t) {
    const Line line = read_line(raw);
    if (line.kind == Line::Kind::section) section = line.name;
    if (line.kind == Line::Kind::key) doc.values.try_emplace(map_key(section, line.name), line.value);
  });
  return doc;
}

std::string set_ini_value(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view value) {
  std::string_view current;
  bool in_section = false, found_section = false;
  std::size_t insert_at = std::string_view::npos;  // just after the section's last line with content
  std::optional<std::pair<std::size_t, std::size_t>> value_span;
  for_each_line(text, [&](std::string_view raw, std::size_t offset) {
    if (value_span) return;
    const Line line = read_line(raw);
    if (line.kind == Line::Kind::section) {
      current = line.name;
      in_section = current == section && !found_section;
      if (in_section) {
        found_section = true;
        insert_at = offset + raw.size();
      }
      return;
    }
    if (!in_section) return;
    if (line.kind == Line::Kind::key && line.name == key) {
      value_span = std::pair{offset + line.value_start, offset + line.value_end};
      return;
    }
    if (!trim(raw).empty()) insert_at = offset + raw.size();
  });
  std::string out(text);
  if (value_span) {
    const auto [start, end] = *value_span;
    // An empty value may stand right before a comment; a space keeps the comment one.
    const bool comment_next = end < out.size() && out[end] == ';';
    return out.replace(start, end - start, comment_next ? std::string(value) + " " : std::string(value));
  }
  const std::string entry = std::string(key) + "=" + std::string(value);
  if (found_section) return out.insert(insert_at, "\n" + entry);
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out + "[" + std::string(section) + "]\n" + entry + "\n";
}

std::optional<std::string> read_file(const std::filesystem::path& file, Violations& problems) {
  std::string why;
  auto text = read_regular_file(file, max_file_bytes, &why);
  if (!text) problems.push_back({file.string(), "", why});
  return text;
}

std::optional<std::string> read_file(const std::filesystem::path& file) {
  return read_regular_file(file, max_file_bytes);
}

std::optional<std::filesystem::path> save_target(std::filesystem::path file, std::string* error) {
  // As many links as the system itself follows before it gives up.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return file;
    std::error_code ec;
    const std::filesystem::path to = std::filesystem::read_symlink(file, ec);
    if (ec) {
      if (error) *error = "cannot follow the link: " + ec.message();
      return std::nullopt;
    }
    file = to.is_absolute() ? to : file.parent_path() / to;
  }
  if (error) *error = std::strerror(ELOOP);
  return std::nullopt;
}

namespace {

// A new temporary file beside `target`, never one that was there already: whatever
// stands at our name (a planted link, a file of a killed run of ours) is taken away first,
// and a link that appears in between makes the open fail instead of being followed.
int create_temporary(const std::filesystem::path& temp) {
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) fd = ::open(temp.c_str(), flags, 0644);
  return fd;
}

}  // namespace

bool write_file_atomically(const std::filesystem::path& file, std::string_view text, std::string* error) {
  const auto target = save_target(file, error);
  if (!target) return false;
  // What the user set on the file stays: its mode, and a read-only file is not replaced.
  struct stat old {};
  const bool existed = ::stat(target->c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) {
    if (error) *error = S_ISDIR(old.st_mode) ? "is a directory" : "is not a regular file";
    return false;
  }
  if (existed && (old.st_mode & 0222) == 0) {
    if (error) *error = "is read-only";
    return false;
  }
  const std::filesystem::path temp = target->string() + ".tmp-" + std::to_string(::getpid());
  const auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  };
  const int fd = create_temporary(temp);
  if (fd < 0) {
    if (error) *error = std::string("cannot create temporary file: ") + std::strerror(errno);
    return false;
  }
  if (existed && ::fchmod(fd, old.st_mode & 07777) != 0) {
    ::close(fd);
    return fail("keeping the file's mode");
  }
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return fail("write");
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("flush");
  }
  if (::close(fd) != 0) return fail("close");
  if (std::rename(temp.c_str(), target->c_str()) != 0) return fail("rename");
  return true;
}

int remove_stale_temporaries(const std::filesystem::path& link_or_file) {
  const auto target = save_target(link_or_file);
  if (!target) return 0;
  const std::filesystem::path& file = *target;
  const std::string prefix = file.filename().string() + ".tmp-";
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (std::filesystem::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const auto number = whole_number(std::string_view(name).substr(prefix.size()));
    if (!number || *number <= 0) continue;
    const int pid = *number;
    // A save of a game that is still running is not stale.
    if (pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM)) continue;
    stale.push_back(it->path());
  }
  int removed = 0;
  for (const auto& path : stale) removed += std::filesystem::remove(path, ec) ? 1 : 0;
  return removed;
}

}  // namespace taveru
