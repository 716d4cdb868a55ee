// --dump-instances: one JSON line per instance, numbers exact.
#include "app/instance_dump.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "test_world.hpp"

namespace taveru::testing {
namespace {

class Drifter : public Instance {
 public:
  void on_create(Game&) override {
    x = 0.1;
    hspeed = 0.2;  // one frame later x is 0.1 + 0.2, which is not 0.3 in binary
    xscale = 2.5;
  }
};

TEST(InstanceDump, NumbersReadBackExactlyAndWholeOnesHaveNoFraction) {
  EngineHarness h;
  h.objects.add<Drifter>("drifter", {.sprite = "box"});
  h.scenes.set({"s", {{"drifter", 0, 100}}});
  Game& g = h.start("s");
  g.step_frame({});
  std::ostringstream out;
  app::write_instances_json(g, out);
  const std::string line = out.str();
  EXPECT_NE(line.find("\"x\":0.30000000000000004,\"y\":100,"), std::string::npos) << line;
  EXPECT_NE(line.find("\"xscale\":2.5,\"yscale\":1,"), std::string::npos) << line;
}

}  // namespace
}  // namespace taveru::testing
