// window-walk PROGRAM WxH [K/N [DIR]]
//     The program's scene walk (tools/scene_walk.h, the keys `tools/replay --walk` types) in a real
//     window on an Xvfb screen of that size, the clock at 00:00:00. At every wait (each time the
//     window asks for the walk's next key, having presented what it had) and after every frame the
//     window reports, the window's pixels are read back from the X server and compared with the
//     display list painted whole at the window's size: they must be the same to the last bit. A
//     wait left unread, or fewer frames reported than the waits at which the picture had changed
//     since the wait before (a change the window never reported), fails the walk. At the walk's
//     first key and again at its middle key the window shrinks to three quarters of the screen,
//     takes a few keys, grows to fill the screen again, and the walk goes on: a window first shown
//     smaller and then maximised, and one restored and maximised again mid-lesson. (A picture the
//     window keeps beside the screen's, made at the first size it needed and not made again, would
//     be too small once the window grows past that size.)
//     K/N checks only the waits and frames of the K-th of N equal runs of the walk's keys (the
//     program ends after them), so that N runs share the walk; 1/1 by default. Prints the first
//     screen unlike the list painted whole, naming the walk key, where the program was and the
//     first differing pixel, then what was checked and how long it took; leaves that screen in
//     DIR, when given, as screen.png beside whole.png; on a crash, says after which walk key it
//     came; on the error screen, what raised it, after which walk key and where. A window that
//     goes HANG_SECONDS of its thread's processor time, or HANG_CLOCK_SECONDS by the clock, without
//     asking for the next key (the walk's own reading of the screen aside) is ended by the hang
//     watch of the headless runs (engine/platform/hang_watch.h), saying after which walk key and
//     where; a headless walk that does so is said to hang, under the hang watch's where: line.
//     Exit status 1 on a difference, too few checks, the error screen, a headless walk that hangs
//     or one that does not end the program, HANG_EXIT_STATUS on a window that hangs, 77 (skipped)
//     without Xvfb.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/canvas.h"
#include "engine/platform/headless.h"
#include "engine/platform/keys.h"
#include "engine/platform/window.h"
#include "engine/startup.h"
#include "engine/strings.h"
#include "support/test_support.h"
#include "tools/programs.h"
#include "tools/scene_walk.h"
#include "tools/watched_run.h"
#include "tools/whereabouts.h"
#include "virtual_screen.h"
// Xlib's macros (None among them) come after the headers whose names they would replace.
#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/platform/hang_watch.h"
#include "screen_match.h"

namespace {

constexpr int SKIPPED = 77;
// The program's clock in the walk, headless and in the window: it fixes the drills' seeds.
constexpr const char* WALK_CLOCK = "00:00:00";
// The keys typed while the window is shrunk.
constexpr std::uint64_t SHRUNK_KEYS = 12;

// What a crash prints: where the walk was. It is written out at every key, as a signal handler
// can only send what is ready.
char crashNote[512];
std::size_t crashNoteLength = 0;

extern "C" void onCrash(int signal) {
  if (write(STDOUT_FILENO, crashNote, crashNoteLength) < 0) {
    // Nothing more can be said.
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// <chrono> cannot be used: its literals do not compile with code page 932 as the narrow charset.
double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A key press as a failure names it.
std::string keyName(const std::string& key) {
  if (key == "\r") return "Enter";
  if (key == "\b") return "Backspace";
  if (key == "\x1b") return "Escape";
  if (key == "\f") return "Delete";
  if (key == OTHER_KEY) return "a key that types nothing";
  return "\"" + toUtf8(key) + "\"";
}

// The walk as a headless run takes it, the keys the window walk splits into parts.
struct HeadlessWalk {
  std::uint64_t keys = 0;  // keys typed, 0 when they cannot be counted
  bool complete = false;   // the walk ended the program through its main menu
};

// The whole walk, run headless in a process of its own (the program's globals stay fresh here).
// A walk that does not end the program says in that process why and where it stopped; one that
// hangs is ended there by the headless run's hang watch, which says where (HANG_EXIT_STATUS).
// Nothing when the process did not report its walk, having said why.
std::optional<HeadlessWalk> headlessWalk(const ProgramInfo& program, const std::string& name) {
  int fds[2];
  if (pipe(fds) != 0) return HeadlessWalk{};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    SceneWalk walk;
    Whereabouts where;
    HeadlessOptions options;
    options.time = WALK_CLOCK;
    options.keepOps = false;
    options.keySource = [&walk] { return walk.nextKey(); };
    const HeadlessResult result = runWatched(program, options, where);
    const HeadlessWalk counted{walk.keys(), walk.complete()};
    if (!counted.complete) {
      std::printf("FAILED: the headless walk of %s stopped after walk key %llu\n  where: %s\n  %s\n  %s\n",
                  name.c_str(), static_cast<unsigned long long>(counted.keys), where.place().text().c_str(),
                  result.error ? ("the program reached the error screen: " + errorText(*result.error)).c_str()
                               : walk.problem().c_str(),
                  walkAgain(name, 0, WALK_CLOCK).c_str());
      std::fflush(stdout);
    }
    const bool written = write(fds[1], &counted, sizeof counted) == static_cast<ssize_t>(sizeof counted);
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  HeadlessWalk counted;
  const bool reported =
      child > 0 && read(fds[0], &counted, sizeof counted) == static_cast<ssize_t>(sizeof counted);
  close(fds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  if (reported) return counted;
  if (WIFEXITED(status) && WEXITSTATUS(status) == HANG_EXIT_STATUS) {
    std::printf("FAILED: the headless walk of %s hung: the program stopped asking for keys (where: above)\n  %s\n",
                name.c_str(), walkAgain(name, 0, WALK_CLOCK).c_str());
  } else if (WIFSIGNALED(status)) {
    std::printf("FAILED: the headless walk of %s crashed (signal %d)\n  %s\n", name.c_str(), WTERMSIG(status),
                walkAgain(name, 0, WALK_CLOCK).c_str());
  } else {
    std::printf("FAILED: the headless walk of %s could not be run\n", name.c_str());
  }
  return std::nullopt;
}

struct Walk {
  std::string name;
  int width = 0, height = 0;
  int part = 1, parts = 1;
  std::string picturesDir;
};

class WindowWalk {
 public:
  WindowWalk(const Walk& walk, std::uint64_t length)
      : walk_(walk),
        length_(length),
        from_(length * static_cast<std::uint64_t>(walk.part - 1) / static_cast<std::uint64_t>(walk.parts)),
        to_(length * static_cast<std::uint64_t>(walk.part) / static_cast<std::uint64_t>(walk.parts)),
        shrinkAt_(length / 2) {}

  int run(const ProgramInfo& program) {
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE}) std::signal(signal, onCrash);
    const double started = seconds(CLOCK_MONOTONIC), startedCpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
    typeForBenchmark({.next = [this] { return nextKey(); }, .atOnce = false, .clock = WALK_CLOCK});
    // The window's thread from here on, between the walk's keys.
    hangWatch_.emplace(HANG_SECONDS, HANG_CLOCK_SECONDS, [this](const std::string& overran) {
      return "FAILED: " + whereNow() + "\n  the window " + overran + " without asking for the walk's next key\n";
    });
    watchFrames([this] { atFrame(); });
    const int status = runInWindow(program);
    hangWatch_.reset();
    watchFrames(nullptr);
    took_ = seconds(CLOCK_MONOTONIC) - started;
    tookCpu_ = seconds(CLOCK_PROCESS_CPUTIME_ID) - startedCpu;
    return report(status);
  }

 private:
  bool lastPart() const { return walk_.part == walk_.parts; }

  // Whether the screen now belongs to this part: from the wait for key from_ + 1, when key
  // from_ has been typed, up to the wait for key to_ + 1 (the last part: to the end). The
  // frames between two waits belong with the later one.
  bool inPart() const { return keys_ >= from_ && (lastPart() || keys_ < to_); }
  // The keys typed at the waits of this part so far.
  std::uint64_t keysInPart() const { return keys_ > from_ ? (lastPart() ? keys_ : std::min(keys_, to_)) - from_ : 0; }

  // The walk's next key, typed at a teacher's pace: when the window would wait for one. The time
  // it takes is the walk's, not the window's.
  std::string nextKey() {
    hangWatch_->polling();
    std::string key = keyAtWait();
    hangWatch_->polled();
    return key;
  }

  // Checks the screen at the wait and gives the walk's next key. The window shrinks at the walk's
  // first key and at its middle key, and grows again SHRUNK_KEYS keys later.
  std::string keyAtWait() {
    atWait();
    if (!lastPart() && keys_ == to_) return "";  // this part's keys are done: the program ends
    std::string key = scene_.nextKey();
    if (key.empty()) return key;
    where_.typed(key);
    ++keys_;
    lastKey_ = key;
    noteForCrash();
    for (std::uint64_t at : {std::uint64_t{1}, shrinkAt_}) {
      if (keys_ == at) resize(walk_.width * 3 / 4, walk_.height * 3 / 4);
      if (keys_ == at + SHRUNK_KEYS) resize(walk_.width, walk_.height);
    }
    return key;
  }

  void resize(int width, int height) {
    std::printf("after key %llu the window is made %dx%d\n", static_cast<unsigned long long>(keys_), width, height);
    std::fflush(stdout);
    SDL_SetWindowSize(window(), width, height);
  }

  static SDL_Window* window() { return SDL_GetWindowFromID(1); }

  // At a wait: the window has presented all it will show until the next key, whether or not it
  // reported a frame since the last wait, so the screen must show the list painted whole. The
  // waits at which the picture changed since the wait before are counted, for report().
  void atWait() {
    const std::uint64_t picture = canvas().fingerprint();
    const bool changed = !lastWaitPicture_ || picture != *lastWaitPicture_;
    lastWaitPicture_ = picture;
    if (!inPart()) return;
    if (changed) ++changes_;
    if (readBack("at the wait for walk key " + std::to_string(keys_ + 1))) ++waits_;
  }

  // After a frame the window reports: a frame that no wait follows with the same picture (a step
  // drawn in stages, the error screen, where the run ends) shows too, and must equal the list
  // painted whole as well.
  void atFrame() {
    if (!inPart()) return;
    if (readBack("after a frame")) ++frames_;
  }

  // Compares the screen with the list painted whole; false when the window could not be read.
  bool readBack(const std::string& when) {
    if (!reader_) {
      SDL_SysWMinfo info;
      SDL_VERSION(&info.version);
      if (!SDL_GetWindowWMInfo(window(), &info) || info.subsystem != SDL_SYSWM_X11) {
        fail("the window is not on the X server");
        return false;
      }
      reader_ = std::make_unique<ScreenReader>(info.info.x11.display, info.info.x11.window, walk_.picturesDir);
    }
    const ScreenMatch match = reader_->compare();
    if (!match.problem.empty()) {
      fail(when + ": " + match.problem);
      return false;
    }
    if (match.width != walk_.width || match.height != walk_.height) ++resized_;
    if (match.difference) {
      const ScreenDifference& d = *match.difference;
      ++unlike_;
      fail(when + ", the screen at " + std::to_string(match.width) + "x" + std::to_string(match.height) + " shows " +
           colourText(d.shown) + " at " + std::to_string(d.x) + "," + std::to_string(d.y) +
           " where the list painted whole shows " + colourText(d.painted) + " (" + std::to_string(d.pixels) +
           " pixels differ)");
    }
    return true;
  }

  // "pradine at 1024x768, after walk key 14 of 789 ("あ")\n  where: ...": the walk key and the
  // place of the program.
  std::string whereNow() const {
    return walk_.name + " at " + std::to_string(walk_.width) + "x" + std::to_string(walk_.height) +
           ", after walk key " + std::to_string(keys_) + " of " + std::to_string(length_) + " (" +
           (keys_ == 0 ? "none yet" : keyName(lastKey_)) + ")\n  where: " + where_.place().text();
  }

  void noteForCrash() const {
    const std::string note = "CRASHED: " + whereNow() + "\n";
    crashNoteLength = std::min(note.size(), sizeof crashNote);
    std::copy_n(note.begin(), crashNoteLength, crashNote);
  }

  // Prints the first failure, with the walk key and the place of the program.
  void fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    std::printf("FAILED: %s\n  %s\n", whereNow().c_str(), what.c_str());
    std::fflush(stdout);
  }

  // "pradine at 1024x768, part 2 of 2".
  std::string partName() const {
    return walk_.name + " at " + std::to_string(walk_.width) + "x" + std::to_string(walk_.height) + ", part " +
           std::to_string(walk_.part) + " of " + std::to_string(walk_.parts);
  }

  int report(int status) {
    const std::optional<RuntimeError>& error = lastRuntimeError();
    const bool ended = lastPart() ? scene_.complete() : keys_ == to_;
    const auto n = [](std::uint64_t count) { return std::to_string(count); };
    std::printf("%s: keys %s to %s of %s; %s waits and %s frames read back, the picture changed at %s waits; %s read "
                "back at another size, %s unlike the list painted whole; %.1f s, %.1f s of CPU\n",
                partName().c_str(), n(from_).c_str(), n(lastPart() ? length_ : to_).c_str(), n(length_).c_str(),
                n(waits_).c_str(), n(frames_).c_str(), n(changes_).c_str(), n(resized_).c_str(), n(unlike_).c_str(),
                took_, tookCpu_);
    bool failed = failed_ || status != 0 || error || !ended;
    if (status != 0) std::printf("FAILED: the program ended with status %d\n", status);
    if (error) {
      std::printf("FAILED: %s\n  the program reached the error screen: %s\n", whereNow().c_str(),
                  errorText(*error).c_str());
    } else if (!ended) {
      std::printf("FAILED: the walk did not end the program: %s\n", scene_.problem().c_str());
    }
    // Every key of the part was typed at a wait, which must have been read back, and every
    // change of the picture from one wait to the next must have come as a frame.
    if (waits_ < keysInPart() || waits_ < changes_ || frames_ < changes_) {
      failed = true;
      std::printf("FAILED: %s: %s keys were typed at as many waits, %s waits were read back; the picture changed at "
                  "%s waits, the window reported %s frames\n",
                  partName().c_str(), n(keysInPart()).c_str(), n(waits_).c_str(), n(changes_).c_str(),
                  n(frames_).c_str());
    }
    if (changes_ == 0) {
      failed = true;
      std::printf("FAILED: %s: no wait of this part showed a picture\n", partName().c_str());
    }
    if (failed) std::printf("%s\n", walkAgain(walk_.name, 0, WALK_CLOCK).c_str());
    return failed ? 1 : 0;
  }

  Walk walk_;
  SceneWalk scene_;
  std::uint64_t length_, from_, to_, shrinkAt_;
  std::uint64_t keys_ = 0;  // keys typed so far
  std::string lastKey_;
  Whereabouts where_;
  std::unique_ptr<ScreenReader> reader_;
  std::optional<HangWatch> hangWatch_;  // over the window, once it runs
  std::optional<std::uint64_t> lastWaitPicture_;  // the canvas's fingerprint at the last wait
  std::uint64_t waits_ = 0, frames_ = 0;  // read back in this part
  std::uint64_t changes_ = 0;             // waits of this part at which the picture had changed
  std::uint64_t resized_ = 0, unlike_ = 0;
  bool failed_ = false;
  double took_ = 0, tookCpu_ = 0;
};

int usage() {
  std::fprintf(stderr, "usage: window-walk PROGRAM WxH [K/N [DIR]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) return usage();
  const ProgramInfo* program = findProgram(argv[1]);
  if (program == nullptr) {
    std::fprintf(stderr, "window-walk: no program named %s\n", argv[1]);
    return 2;
  }
  Walk walk;
  walk.name = argv[1];
  char end = 0;
  if (std::sscanf(argv[2], "%dx%d%c", &walk.width, &walk.height, &end) != 2 || walk.width < 64 ||
      walk.height < 64 || walk.width > 8192 || walk.height > 8192)
    return usage();
  if (argc >= 4 && (std::sscanf(argv[3], "%d/%d%c", &walk.part, &walk.parts, &end) != 2 || walk.parts < 1 ||
                    walk.part < 1 || walk.part > walk.parts))
    return usage();
  if (argc == 5) walk.picturesDir = argv[4];
  // A walk that stops headless stops in the window too: the window walk still takes its keys,
  // to say what the window showed up to there, and fails.
  const std::optional<HeadlessWalk> headless = headlessWalk(*program, walk.name);
  if (!headless) return 1;
  if (headless->keys == 0) {
    std::printf("FAILED: the headless walk of %s typed no key\n", argv[1]);
    return 1;
  }
  const double starting = seconds(CLOCK_MONOTONIC);
  VirtualScreen screen(walk.width, walk.height);
  if (screen.state() == VirtualScreen::State::NotInstalled) {
    std::printf("skipped: %s\n", screen.problem().c_str());
    return SKIPPED;
  }
  if (screen.state() != VirtualScreen::State::Running) {
    std::printf("FAILED: %s\n", screen.problem().c_str());
    return 1;
  }
  std::printf("Xvfb named display %s after %.0f ms\n", std::getenv("DISPLAY"),
              (seconds(CLOCK_MONOTONIC) - starting) * 1000);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const int status = WindowWalk(walk, headless->keys).run(*program);
  return headless->complete ? status : 1;
}
