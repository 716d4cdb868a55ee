// taveru: the game's program. Everything happens in app::run.
#include <iostream>
#include <string>
#include <vector>

#include "app/runner.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return taveru::app::run(args, std::cout, std::cerr);
}
