// Checking a folder to write into.
#include "app/writable_folder.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace taveru::app {

std::optional<std::string> unusable_folder_reason(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(dir, ec)) return std::string("not a folder");
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

}  // namespace taveru::app
