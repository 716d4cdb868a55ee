// Progress file on disk. A missing file is created empty at launch, so the first save has a
// file to replace; anything standing at the path that is not a readable regular file is
// reported and left as it is.
#include "platform/file_storage.hpp"

#include <fstream>

#include "engine/ini_file.hpp"

namespace taveru {

namespace {

// Whether anything at all stands at `file`: a file, a folder, a pipe, even a broken link.
bool something_at(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found && !ec;
}

}  // namespace

void FileStorage::prepare(Violations& problems) {
  if (const int stale = remove_stale_temporaries(file_); stale > 0)
    problems.push_back(
        {where(), "", "removed " + std::to_string(stale) + " temporary file(s) left by an interrupted save"});
  if (something_at(file_)) return;
  std::ofstream created(file_);
  if (!created) problems.push_back({where(), "", "could not be created: the folder cannot be written"});
}

std::optional<std::string> FileStorage::load(Violations& problems) {
  if (!something_at(file_)) return std::string();
  return read_file(file_, problems);
}

bool FileStorage::save(std::string_view text, Violations& problems) {
  std::string why;
  if (write_file_atomically(file_, text, &why)) return true;
  problems.push_back({where(), "", why});
  return false;
}

}  // namespace taveru
