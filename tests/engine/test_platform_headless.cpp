// Key scripts read one key press per character, a headless run that keeps only what it was
// asked for and starts afresh, and its hang watch, which leaves alone a run that keeps taking keys and ends one
// that does not.
#include <gtest/gtest.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/canvas.h"
#include "engine/platform/keys.h"
#include "engine/platform/platform.h"
#include "engine/prompts.h"
#include "engine/runtime.h"
#include "engine/state.h"
#include "support/test_support.h"

namespace {

// Narrow literals are code page 932; the scripts a shell passes are UTF-8.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A character the code page lacks is one key press however many bytes it takes in UTF-8;
// characters it has are typed as they are.
TEST(KeyScript, OneKeyPerCharacter) {
  const struct {
    const char8_t* script;
    std::vector<std::string> keys;
  } cases[] = {
      {u8"é", {OTHER_KEY}},
      {u8"€1", {OTHER_KEY, "1"}},
      {u8"😀\\n", {OTHER_KEY, "\r"}},
      {u8"aéb", {"a", OTHER_KEY, "b"}},
      {u8"１ｱ表?", {"１", "ｱ", "表", "?"}},
      {u8"\\é\\\\", {OTHER_KEY, "\\"}},  // an escaped character stands for itself
  };
  for (const auto& c : cases) EXPECT_EQ(parseKeys(utf8(c.script)), c.keys) << utf8(c.script);
  // (Outside a macro: its argument's text must keep to the code page.)
  const std::vector<std::string> typed = keysOfUtf8(utf8(u8"é€😀あ"));
  EXPECT_EQ(typed, (std::vector<std::string>{OTHER_KEY, OTHER_KEY, OTHER_KEY, "あ"}));
}

// A script in code page 932 (a test's narrow literals): a double-byte character is one key,
// a lead byte at the very end stands alone.
TEST(KeyScript, CodePageScripts) {
  EXPECT_EQ(parseKeys("表1\\n"), (std::vector<std::string>{"表", "1", "\r"}));
  const std::string lone = std::string("1") + '\x88';
  EXPECT_EQ(parseKeys(lone), (std::vector<std::string>{"1", "\x88"}));
}

// One press of é ends one step wait, not one per byte of it.
TEST(KeyScript, ACharacterOutsideTheCodePageEndsOneStepWait) {
  int waitsEnded = 0;
  runRoutine(
      [&] {
        for (int i = 0; i < 3; ++i) {
          STEPWAIT();
          ++waitsEnded;
        }
      },
      utf8(u8"é"));
  EXPECT_EQ(waitsEnded, 1);
}

// A generated keyboard: keys as long as the source gives them, then the run ends cleanly.
TEST(Headless, KeysFromASource) {
  int given = 0;
  HeadlessOptions options;
  options.keySource = [&]() -> std::string { return given < 3 ? std::to_string(given++) : ""; };
  runHeadless(ProgramInfo{"Source",
                          [] {
                            for (;;) PfINKEY24();
                          },
                          false},
              options);
  EXPECT_EQ(given, 3);
}

// Without keepOps nothing of the run is kept; with a stream, each operation's line is there
// as soon as it is drawn, and the keys' lines as soon as they are read.
TEST(Headless, KeepsOnlyWhatItWasAskedFor) {
  std::ostringstream written;
  static std::ostringstream* out;
  static std::string seenAtKey;
  static std::size_t keptDuringRun;
  out = &written;
  HeadlessOptions options;
  options.keys = "ab";
  options.keepOps = false;
  options.opsOut = &written;
  const HeadlessResult run = runHeadless(ProgramInfo{"Log",
                                                     [] {
                                                       PsSYMBOL40(10, 20, 1, 1, 0, "one");
                                                       PfINKEY24();
                                                       seenAtKey = out->str();
                                                       keptDuringRun = canvas().log().size();
                                                       PsLINE(1, 2, 3, 4, 5);
                                                       PfINKEY24();
                                                     },
                                                     false},
                                         options);
  EXPECT_TRUE(run.ops.empty());
  EXPECT_EQ(keptDuringRun, 0u);
  EXPECT_NE(seenAtKey.find("\"one\"\nKEY \"a\"\n"), std::string::npos) << seenAtKey;
  const std::string all = written.str();
  EXPECT_TRUE(all.ends_with("\nLINE 1,2 3,4 c5 w3\nKEY \"b\"\n")) << all;
}

// Every run starts on what a program starts on, whatever the run before it in the process left:
// the engine's globals at 0 or empty, and an empty canvas with the default font.
TEST(Headless, EachRunStartsOnWhatAProgramStartsOn) {
  runHeadless(ProgramInfo{"Leaves",
                          [] {
                            FMAESU = 7;
                            Y = 3;
                            KAKKO = 1;
                            T_A(80) = 5;
                            AINP_S = "12";
                            FE_SETFONTBOLD(true);
                            FE_SETFONTITALIC(true);
                            PsSYMBOL40(10, 10, 1, 1, 0, "x");
                          },
                          false},
              {});
  static std::string found;
  runHeadless(ProgramInfo{"Finds",
                          [] {
                            const Canvas& c = canvas();
                            found = "FMAESU " + std::to_string(ROUNDED(FMAESU)) + ", Y " + std::to_string(ROUNDED(Y)) +
                                    ", KAKKO " + std::to_string(ROUNDED(KAKKO)) + ", T(80) " +
                                    std::to_string(ROUNDED(T_A(80))) + ", AINP$ \"" + AINP_S + "\", bold " +
                                    std::to_string(c.font.bold) + ", italic " + std::to_string(c.font.italic) +
                                    ", operations " + std::to_string(canvas().displayList().size());
                          },
                          false},
              {});
  EXPECT_EQ(found, "FMAESU 0, Y 0, KAKKO 0, T(80) 0, AINP$ \"\", bold 0, italic 0, operations 0");
}

}  // namespace

namespace {
// Uses this much of the calling thread's processor time, however busy the machine is.
void runFor(double seconds) {
  const auto used = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  for (const double start = used(); used() - start < seconds;) {
  }
}
}  // namespace

// The hang watch measures the processor time and the clock's time from the program's last key,
// not from the start, and the processor time is not the clock's: a run that keeps taking keys
// goes on past both limits, however long it lasts in all (here twice the processor limit, which
// takes at least as long by the clock, each key after a twentieth of it), and so does a run
// whose thread is kept off the processor for twice the limit between two keys, as a busy machine
// may keep it.
TEST(Headless, ARunThatKeepsTakingKeysGoesOnPastTheHangLimit) {
  // A child process of its own, started afresh, so that a watch that fires shows what it said.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static void (*betweenKeys)();
  const struct {
    const char* keys;
    void (*betweenKeys)();
    double hangClockSeconds;
  } cases[] = {
      {"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", [] { runFor(0.05); }, 1.5},
      {"k", [] { sleep(2); }, HANG_CLOCK_SECONDS},
  };
  for (const auto& c : cases) {
    betweenKeys = c.betweenKeys;
    EXPECT_EXIT(
        {
          HeadlessOptions options;
          options.keys = c.keys;
          options.hangSeconds = 1;
          options.hangClockSeconds = c.hangClockSeconds;
          runHeadless(ProgramInfo{"Busy",
                                  [] {
                                    for (;;) {
                                      while (PfINKEY24().empty()) {
                                      }
                                      betweenKeys();
                                    }
                                  },
                                  false},
                      options);
          std::fprintf(stderr, "the run took its keys to the end\n");
          std::_Exit(0);
        },
        testing::ExitedWithCode(0), "the run took its keys to the end")
        << c.keys;
  }
}

// A run that stops taking keys is ended with HANG_EXIT_STATUS, saying so: one that spins, once
// it has used its limit of processor time since its last key (not before nine tenths of it,
// which the scene says it has spun, nor twice it, when the scene says the watch let it spin);
// one asleep in a loop or blocked on a read, which uses none, once it has gone its limit by the
// clock.
TEST(Headless, EndsARunThatStopsTakingKeys) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static void (*stuck)();
  const struct {
    void (*scene)();
    double hangSeconds, hangClockSeconds;
    const char* says;
  } cases[] = {
      {[] { spinPastTheHangLimit(2); }, 2, HANG_CLOCK_SECONDS,
       "spun for nine tenths of the hang limit\n.*"
       "headless run: the program ran for 2 s of processor time without asking for a key, after 1 keys\n"},
      {[] { waitPastTheHangClock(1, Stuck::Asleep); }, HANG_SECONDS, 1,
       "^headless run: the program went 1 s by the clock without asking for a key, after 1 keys\n"},
      {[] { waitPastTheHangClock(1, Stuck::Reading); }, HANG_SECONDS, 1,
       "^headless run: the program went 1 s by the clock without asking for a key, after 1 keys\n"},
  };
  for (const auto& c : cases) {
    stuck = c.scene;
    EXPECT_EXIT(
        {
          HeadlessOptions options;
          options.keys = "k";
          options.hangSeconds = c.hangSeconds;
          options.hangClockSeconds = c.hangClockSeconds;
          runHeadless(ProgramInfo{"Stuck",
                                  [] {
                                    while (PfINKEY24().empty()) {
                                    }
                                    stuck();
                                  },
                                  false},
                      options);
        },
        testing::ExitedWithCode(HANG_EXIT_STATUS), c.says);
  }
}
