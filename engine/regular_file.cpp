// Reading regular files by name, without ever blocking on what stands there.
#include "engine/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace taveru {

namespace {

std::string size_words(std::size_t bytes) {
  return bytes >= 1024 ? std::to_string(bytes / 1024) + " KiB" : std::to_string(bytes) + " bytes";
}

}  // namespace

int open_regular_file(const std::filesystem::path& file, std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return -1;
  };
  // O_NONBLOCK: opening a pipe with no writer returns at once instead of waiting for one.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int e = errno;
    ::close(fd);
    return fail(std::strerror(e));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(S_ISDIR(info.st_mode) ? "is a directory" : "is not a regular file");
  }
  return fd;
}

std::optional<std::string> read_regular_file(const std::filesystem::path& file, std::size_t max_bytes,
                                             std::string* error) {
  const int fd = open_regular_file(file, error);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      if (error) *error = std::string("read failed: ") + std::strerror(e);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > max_bytes) {
      ::close(fd);
      if (error) *error = "is larger than " + size_words(max_bytes);
      return std::nullopt;
    }
  }
  ::close(fd);
  return text;
}

}  // namespace taveru
