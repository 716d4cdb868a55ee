// The line a writer reads when the texts are sound: how many texts in how many files.
#pragma once

#include <string>

#include "content/bonus_loader.hpp"
#include "content/content_loader.hpp"

namespace taveru::content {

// "1469 texts in 18 files": the story's and the bonus games' texts and files together.
std::string content_summary(const LoadResult& story, const BonusLoadResult& bonus);

}  // namespace taveru::content
