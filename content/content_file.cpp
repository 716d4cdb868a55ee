// The checks a content file passes before it is parsed.
#include "content/content_file.hpp"

#include "engine/regular_file.hpp"
#include "engine/toml_violation.hpp"

namespace taveru::content {

std::optional<std::string> read_content_file(const std::filesystem::path& path, Violations& problems) {
  std::string why;
  auto bytes = read_regular_file(path, max_read_bytes, &why);
  // A reason starting with "is " already reads as a rule after the file's name, so it stands
  // alone; any other gets the "cannot be read: " lead.
  if (!bytes)
    problems.push_back({path.filename().string(), "file", why.starts_with("is ") ? why : "cannot be read: " + why});
  return bytes;
}

std::optional<Violation> refuse_before_parsing(const std::string& file, const std::string& bytes) {
  // A file of exactly max_read_bytes passes. Size is settled first, so the nesting scan never runs
  // over an oversized text.
  if (bytes.size() > max_read_bytes)
    return Violation{file, "file", "is larger than " + std::to_string(max_read_bytes / 1024) + " KiB"};
  if (const auto line = line_nesting_too_deep(bytes)) return toml_nesting_violation(file, *line, " (the texts need 3)");
  return std::nullopt;
}

}  // namespace taveru::content
