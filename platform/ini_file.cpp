// INI parsing (inih), formatting and atomic file replacement.
#include "platform/ini_file.hpp"

#include <fcntl.h>
#include <ini.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace taveru {

std::optional<std::string> IniDocument::get(std::string_view section, std::string_view key) const {
  for (const auto& s : sections) {
    if (s.name != section) continue;
    for (const auto& [k, v] : s.entries)
      if (k == key) return v;
  }
  return std::nullopt;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string value) {
  for (auto& s : sections) {
    if (s.name != section) continue;
    for (auto& [k, v] : s.entries) {
      if (k == key) {
        v = std::move(value);
        return;
      }
    }
    s.entries.emplace_back(std::string(key), std::move(value));
    return;
  }
  sections.push_back({std::string(section), {{std::string(key), std::move(value)}}});
}

namespace {

int on_entry(void* user, const char* section, const char* key, const char* value) {
  auto* doc = static_cast<IniDocument*>(user);
  // The first value of a repeated key wins, as a reader would see it.
  if (key != nullptr && !doc->get(section, key)) doc->set(section, key, value != nullptr ? value : "");
  return 1;
}

}  // namespace

IniDocument parse_ini(std::string_view text) {
  IniDocument doc;
  const std::string copy(text.substr(0, text.find('\0')));  // inih reads up to the first NUL
  ini_parse_string(copy.c_str(), on_entry, &doc);
  return doc;
}

std::string format_ini(const IniDocument& doc) {
  std::string out;
  for (const auto& s : doc.sections) {
    if (!out.empty()) out += "\n";
    out += "[" + s.name + "]\n";
    for (const auto& [k, v] : s.entries) out += k + "=" + v + "\n";
  }
  return out;
}

std::optional<std::string> read_file(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    if (error) *error = "is a directory";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    if (error) *error = "read failed";
    return std::nullopt;
  }
  return buffer.str();
}

bool write_file_atomically(const std::filesystem::path& file, std::string_view text, std::string* error) {
  const std::filesystem::path temp = file.string() + ".tmp-" + std::to_string(::getpid());
  const auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = std::string("cannot create temporary file: ") + std::strerror(errno);
    return false;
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
  if (std::rename(temp.c_str(), file.c_str()) != 0) return fail("rename");
  return true;
}

}  // namespace taveru
