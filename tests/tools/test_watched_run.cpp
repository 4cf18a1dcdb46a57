// The watched run's report of a run that ends on the error screen: what raised it, where the
// program was, and the keys typed at the clock, which replay it.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/platform.h"
#include "engine/runtime.h"
#include "engine/state.h"
#include "tools/watched_run.h"

namespace {

// Takes every key of its script, then divides by 0.
constexpr int DIVISION_LINE = __LINE__ + 4;
void takeKeysThenDivideByZero() {
  for (int empty = 0; empty < 10;)
    empty = PfINKEY24().empty() ? empty + 1 : 0;
  X = DIV(1, 0);
}

// The keys as a key script writes them, all of them or the last 120, and the way back handed
// to the run.
TEST(WatchedRun, ReportsTheErrorScreenWithTheKeysThatLedThere) {
  const struct {
    std::string keys;
    std::string typed;
  } cases[] = {
      {"3\\n1\\n\\\\k", "keys typed at the clock 10:20:30 (6): 3\\n1\\n\\\\k"},
      {std::string(130, 'k'), "keys typed at the clock 10:20:30 (130), the last 120: " + std::string(120, 'k')},
  };
  for (const auto& [keys, typed] : cases) {
    HeadlessOptions options;
    options.keys = keys;
    options.time = "10:20:30";
    options.wayBack = "replay it: tools/replay test --keys ...";
    testing::internal::CaptureStderr();
    const HeadlessResult run = runWatched({"Test", takeKeysThenDivideByZero, false}, options);
    const std::string report = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(run.error);
    EXPECT_EQ(report, "headless run: ended on the error screen: line " + std::to_string(DIVISION_LINE) +
                          ", error code 11 (raised at " + __FILE__ + ":" + std::to_string(DIVISION_LINE) +
                          ")\n  where: no main-menu item chosen yet, at a step wait\n  " + typed +
                          "\n  replay it: tools/replay test --keys ...\n");
  }
}

}  // namespace
