// Helpers for tests: run a program or a piece of engine code headless and look at what it drew.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/watched_run.h"

// Where tests write pictures and other files (build/test-output/ in the build tree).
std::string outputPath(const std::string& name);

// Who a picture is for. A test that reads a picture back always gets it; pictures for a
// developer's eyes are written only when asked for, with TEST_PICTURES=1 in the environment.
enum class Seen { ByEyes, ByTest };
// Whether the environment asks for the pictures for eyes.
bool picturesAsked();
// outputPath(name), or "" for a picture for eyes that was not asked for: a run given an empty
// path (HeadlessOptions::pngPath, shotsDir) writes nothing there.
std::string picturePath(const std::string& name, Seen seen = Seen::ByEyes);

// Runs the program headless with the keys (see parseKeys) at the given clock time; the last
// picture, for eyes, goes to picturePath(pngName). As every run a test starts, it goes through
// tools/watched_run.h: a run that ends on the error screen says on stderr what raised it, where
// and after which keys, whatever the test then checks.
HeadlessResult runScript(const ProgramInfo& program, const std::string& keys, const std::string& time = "00:00:00",
                         const std::string& pngName = "");

// Runs body as the main menu of a program after the usual start-up, headless, with the keys.
// The body's runtime errors end on the error screen, as in a program.
HeadlessResult runRoutine(const std::function<void()>& body, const std::string& keys = "",
                          const std::string& pngName = "");

// What a walk test's failure adds, the command that walks the program again headless as the test
// walked it: "walk it again: tools/replay fenwist --walk --walk-turn 1 --time 10:20:30". A walk
// test hands it to its run as well (HeadlessOptions::wayBack), for a hang, which ends the process.
std::string walkAgain(const std::string& program, unsigned turn, const std::string& time);

// Scenes stuck for good, for the tests of the hang watch (engine/platform/hang_watch.h), each of
// which fails within seconds, saying so, when the watch does not end it. The message a scene
// gives then ends the process with status 1.
// Spins on the processor, never polling for a key. Once it has spun for nine tenths of limit
// seconds of its thread's processor time it says "spun for nine tenths of the hang limit" on
// stderr, which a watch that ends the run too early cuts off; still spinning after twice the
// limit, it says the watch let it spin. Processor time, not the clock's: a busy machine slows
// the scene and the watch alike.
[[noreturn]] void spinPastTheHangLimit(double limit);
// Waits for good using no processor time: asleep in a loop, or blocked on a read of a pipe
// nobody writes to. Still waiting after ten times limit seconds by the clock, it says the watch
// let it wait.
enum class Stuck { Asleep, Reading };
[[noreturn]] void waitPastTheHangClock(double limit, Stuck how);

// The drawing operations of a run (keys left out).
std::vector<Op> drawn(const HeadlessResult& run);
// The text operations whose text is exactly text. Texts are given as the lessons write them
// (code page 932 literals) and compared with the log's UTF-8.
std::vector<Op> textsEqual(const HeadlessResult& run, const std::string& text);
// The text operations whose text contains part (code page 932).
std::vector<Op> textsContaining(const HeadlessResult& run, const std::string& part);
// All drawn texts joined in order, in UTF-8, for failure messages.
std::string allText(const HeadlessResult& run);

// The key presses of n step waits: a letter, which any step wait takes and every prompt drops.
std::string steps(int n);

// A clock time "HH:MM:SS" whose hours + minutes + seconds, the random seed, is seed (0 to 141).
std::string clockFor(int seed);

// Runs check(clock) at the clock time of every swept seed (sweptSeeds(): all 142 in the normal
// build). It goes on after a failing seed, as all of them take only a scene test's second or so,
// so that the failure tells a fault of one draw from a fault of every problem: every message of
// the first failing seed and the first message of each of the next four, each naming its seed
// and clock, then the list of all failing seeds.
void overSeedClocks(const std::function<void(const std::string& clock)>& check);
