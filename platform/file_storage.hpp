// Progress kept in a file on disk: vn.ini in the storage area or under --data-dir, replaced
// through a flushed temporary file and a rename.
#pragma once

#include <filesystem>

#include "engine/progress_storage.hpp"

namespace taveru {

class FileStorage final : public ProgressStorage {
 public:
  explicit FileStorage(std::filesystem::path file) : file_(std::move(file)) {}

  std::string where() const override { return file_.string(); }
  void prepare(Violations& problems) override;
  std::optional<std::string> load(Violations& problems) override;
  bool save(std::string_view text, Violations& problems) override;

 private:
  std::filesystem::path file_;
};

}  // namespace taveru
