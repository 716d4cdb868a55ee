// Counting what was loaded.
#include "content/content_summary.hpp"

namespace taveru::content {

std::string content_summary(const LoadResult& story, const BonusLoadResult& bonus) {
  const std::size_t texts = story.table.size() + static_cast<std::size_t>(bonus.text_count);
  const int files = story.files + bonus.files;
  return std::to_string(texts) + (texts == 1 ? " text" : " texts") + " in " + std::to_string(files) +
         (files == 1 ? " file" : " files");
}

}  // namespace taveru::content
