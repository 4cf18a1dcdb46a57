/*
 * Implements the test helpers declared in test_support.h, on top of the runs in
 * tools/watched_run.h. runScript and runRoutine build HeadlessOptions and pass them to runWatched.
 * picturePath decides whether a picture is written: always for a test that reads it back,
 * otherwise only when TEST_PICTURES is 1. The scan helpers filter a run's operation log by
 * operation kind and text. The stuck scenes end the process with status 1 if the hang watch lets
 * them run on, and overSeedClocks runs one check per swept seed and reports the failures under
 * each seed.
 */
#include "support/test_support.h"

#include <gtest/gtest-spi.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "engine/strings.h"
#include "support/over_seeds.h"

namespace {
// runRoutine sets this just before its run, because routineMenu is a plain function with no
// captures. Each runRoutine call replaces the body set by the one before.
std::function<void()> routineBody;
void routineMenu() { routineBody(); }
}  // namespace

std::string outputPath(const std::string& name) {
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  return (std::filesystem::path(TEST_OUTPUT_DIR) / name).string();
}

bool picturesAsked() {
  const char* asked = std::getenv("TEST_PICTURES");
  return asked != nullptr && std::string(asked) == "1";
}

std::string picturePath(const std::string& name, Seen seen) {
  // The empty path is what tells a run to write nothing at that place.
  return seen == Seen::ByTest || picturesAsked() ? outputPath(name) : "";
}

HeadlessResult runScript(const ProgramInfo& program, const std::string& keys, const std::string& time,
                         const std::string& pngName) {
  HeadlessOptions options;
  options.keys = keys;
  options.time = time;
  // With no name, pngPath stays unset. With a name, a picture for eyes is still written only when
  // pictures are asked for.
  if (!pngName.empty()) options.pngPath = picturePath(pngName);
  return runWatched(program, options);
}

HeadlessResult runRoutine(const std::function<void()>& body, const std::string& keys, const std::string& pngName) {
  routineBody = body;
  const ProgramInfo program{"Test", routineMenu, false};
  return runScript(program, keys, "00:00:00", pngName);
}

std::string walkAgain(const std::string& program, unsigned turn, const std::string& time) {
  return "walk it again: tools/replay " + program + " --walk --walk-turn " + std::to_string(turn) + " --time " + time;
}

namespace {
double secondsOf(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

[[noreturn]] void watchDidNotEnd(const char* how) {
  std::fprintf(stderr, "the hang watch let a scene %s\n", how);
  std::_Exit(1);
}
}  // namespace

void spinPastTheHangLimit(double limit) {
  // The thread's processor time, so a loaded machine slows this count along with the watch's.
  const double start = secondsOf(CLOCK_THREAD_CPUTIME_ID);
  bool told = false;
  for (;;) {
    const double spun = secondsOf(CLOCK_THREAD_CPUTIME_ID) - start;
    // told keeps the notice to one line. For example, with limit 2 it prints at 1.8 s of processor
    // time and gives up at 4 s.
    if (!told && spun >= 0.9 * limit) {
      std::fprintf(stderr, "spun for nine tenths of the hang limit\n");
      told = true;
    }
    if (spun >= 2 * limit) watchDidNotEnd("spin for twice its limit of processor time");
  }
}

void waitPastTheHangClock(double limit, Stuck how) {
  // The deadline is measured on the monotonic clock, so changes to the wall clock cannot move it.
  const double end = secondsOf(CLOCK_MONOTONIC) + 10 * limit;
  if (how == Stuck::Reading) {
    // A connection whose other end stays open and writes nothing; a read of it waits until its
    // time-out, the bound.
    int ends[2];
    // ends[1] stays open and is never written, so a read blocks instead of seeing end of file.
    // With limit 2 the receive time-out is 21 s, longer than the 20 s deadline.
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
    const timeval timeout{static_cast<time_t>(10 * limit) + 1, 0};
    setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char byte;
    while (secondsOf(CLOCK_MONOTONIC) < end) static_cast<void>(read(ends[0], &byte, 1));
  }
  while (secondsOf(CLOCK_MONOTONIC) < end) usleep(10000);
  // Reached only if the watch let the whole deadline pass.
  watchDidNotEnd("wait for ten times its limit by the clock");
}

std::vector<Op> drawn(const HeadlessResult& run) {
  std::vector<Op> ops;
  for (const Op& op : run.ops)
    if (op.kind != OpKind::Key) ops.push_back(op);
  return ops;
}

std::vector<Op> textsEqual(const HeadlessResult& run, const std::string& text) {
  std::vector<Op> ops;
  for (const Op& op : run.ops)
    if (op.kind == OpKind::Text && op.text == toUtf8(text)) ops.push_back(op);
  return ops;
}

std::vector<Op> textsContaining(const HeadlessResult& run, const std::string& part) {
  std::vector<Op> ops;
  for (const Op& op : run.ops)
    if (op.kind == OpKind::Text && op.text.find(toUtf8(part)) != std::string::npos) ops.push_back(op);
  return ops;
}

std::string allText(const HeadlessResult& run) {
  std::string all;
  for (const Op& op : run.ops)
    if (op.kind == OpKind::Text) all += op.text;
  return all;
}

// For example, steps(3) is "kkk".
std::string steps(int n) { return std::string(static_cast<std::size_t>(n), 'k'); }

std::string clockFor(int seed) {
  // The parts always sum to seed. For example, seed 100 gives 23 hours, 59 minutes and 18 seconds,
  // "23:59:18", and seed 141 gives "23:59:59".
  const int hours = std::min(seed, 23), minutes = std::min(seed - hours, 59), seconds = seed - hours - minutes;
  const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

void overSeedClocks(const std::function<void(const std::string& clock)>& check) {
  // The failing seeds whose messages are shown; the list at the end names them all.
  constexpr std::size_t SEEDS_SHOWN = 5;
  std::vector<int> failing;
  for (const int seed : sweptSeeds()) {
    const std::string clock = clockFor(seed);
    // The seed's failures are held back and reported below with the seed that made them.
    testing::TestPartResultArray results;
    std::string thrown;
    {
      // The reporter's scope closes before the reports below, so the ADD_FAILURE calls reach the
      // real reporter rather than this array.
      const testing::ScopedFakeTestPartResultReporter holdBack(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      try {
        check(clock);
      } catch (const std::exception& e) {
        thrown = e.what();
      }
    }
    std::vector<testing::TestPartResult> failures;
    for (int i = 0; i < results.size(); ++i)
      if (results.GetTestPartResult(i).failed()) failures.push_back(results.GetTestPartResult(i));
    if (failures.empty() && thrown.empty()) continue;
    failing.push_back(seed);
    // From the sixth failing seed on, a seed is only added to the final list.
    if (failing.size() > SEEDS_SHOWN) continue;
    const std::string where = "seed " + std::to_string(seed) + " (clock " + clock + "): ";
    // The first failing seed shows every message and each later one shows only its first. For
    // example, three failures at the second seed show one message ending "(and 2 more at this
    // seed)".
    const std::size_t shown = failing.size() == 1 ? failures.size() : std::min<std::size_t>(failures.size(), 1);
    for (std::size_t i = 0; i < shown; ++i) {
      const std::size_t more = i + 1 == shown ? failures.size() - shown : 0;
      ADD_FAILURE_AT(failures[i].file_name(), failures[i].line_number())
          << where << failures[i].message()
          << (more > 0 ? "\n(and " + std::to_string(more) + " more at this seed)" : "");
    }
    // A thrown exception is reported even for seeds past the first five.
    if (!thrown.empty()) ADD_FAILURE() << where << "exception thrown: " << thrown;
  }
  if (failing.empty()) return;
  std::string seeds;
  for (const int seed : failing) seeds += (seeds.empty() ? "" : ", ") + std::to_string(seed);
  ADD_FAILURE() << "failing seeds: " << seeds << " (" << failing.size() << " of " << sweptSeeds().size()
                << "; the messages of the first " << std::min(failing.size(), SEEDS_SHOWN) << " above)";
}
