// The headless back end: scripted keys, a fixed clock, the operation log and PNG pictures.
// Used by tools/replay and by the scene tests. Each run starts on what a program starts on (its
// globals at 0, an empty canvas), whatever runs came before it in the process.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "../runtime.h"
#include "../startup.h"
#include "oplog.h"

// How much processor time a headless run may use without polling for a key (hang_watch.h). A
// scene polls within a fraction of a second of its last key, in the sanitizer build too.
constexpr double HANG_SECONDS = 30;
// How long by the clock it may go without polling: a scene asleep in a loop, or blocked on a
// read, uses no processor time. Far above the longest a healthy scene takes on a machine however
// busy, and far below the time limit of a test.
constexpr double HANG_CLOCK_SECONDS = 300;
// The exit status of a process whose headless run stopped taking keys.
constexpr int HANG_EXIT_STATUS = 4;

struct HeadlessOptions {
  // The keyboard: one key per character; \n or \r is Enter, \b Backspace, \f character 12,
  // \e Escape, \\ a backslash. UTF-8, converted to code page 932 (see KeyScript).
  std::string keys;
  // When set, the keys come from it instead: one key press (code page 932) per call, "" once
  // they are spent. A generated keyboard of any length.
  std::function<std::string()> keySource;
  std::string time = "00:00:00";  // the clock, which fixes the random seed
  std::string shotsDir;           // when set, a PNG at every key wait: shot-001.png, ...
  std::string pngPath;            // when set, the last picture
  // The last picture's size: the canvas fitted into it as a window of that size shows it.
  int pngWidth = CANVAS_WIDTH, pngHeight = CANVAS_HEIGHT;
  // Every operation and key kept in HeadlessResult::ops, for tests that read them. A long run
  // that only wants pictures turns it off, so its memory does not grow with its keys.
  bool keepOps = true;
  // When set, every operation's line of the readable log (describe) is written there as it
  // happens, flushed at every key read.
  std::ostream* opsOut = nullptr;
  // A run that uses this much processor time without polling for a key, or goes this long by
  // the clock, the time the key source takes aside, is stuck in a loop that never polls, which
  // no code can unwind: the process says so on stderr, then what report() gives (lines of their
  // own, each ending in \n) and wayBack, and ends with HANG_EXIT_STATUS. 0: never. Tests of the
  // watch itself set shorter limits. report is asked only then, from the watch's thread, while
  // the program is out of the key source and cannot enter it: it may read what the key source
  // alone changes.
  double hangSeconds = HANG_SECONDS;
  double hangClockSeconds = HANG_CLOCK_SECONDS;
  std::function<std::string()> report;
  // The command that runs this run again, as a failure gives it ("walk it again: tools/replay
  // fenwist --walk --walk-turn 1 --time 10:20:30"), or "" for none: the watch says it before it
  // ends the process, when nothing else can say it any more.
  std::string wayBack;
};

struct HeadlessResult {
  std::vector<Op> ops;                 // every operation and key, in order (when keepOps)
  std::optional<RuntimeError> error;   // set when the run ended on the error screen
  int shots = 0;                       // pictures written to shotsDir
};

// Turns the script's escapes into key texts (code page 932), one per key press.
std::vector<std::string> parseKeys(const std::string& script);

// Runs the program headless until its keys run out, it ends, or it reaches the error screen.
HeadlessResult runHeadless(const ProgramInfo& program, const HeadlessOptions& options);
