// The page's check program: the browser build's own code paths, checked under Node.js by
// scripts/web_test.sh with the source tree as its file system. Exits 1 on any failure.
//   node taveru_web_checks.js [SOURCE_ROOT]     (the current folder by default)
#include "tests/web/web_checks.hpp"

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : ".";
  const int failed = taveru::web_checks::check_number_texts() + taveru::web_checks::check_golden_digests(root);
  return failed ? 1 : 0;
}
