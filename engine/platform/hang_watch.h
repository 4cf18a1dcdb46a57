// The watch a headless run keeps over its program (headless.h), and the window walk over its
// window: a thread that ends the process with HANG_EXIT_STATUS once the program has gone too long
// without polling for a key, saying so, where it last took one and how to run it again. A loop
// that never polls cannot be unwound by any code, and would otherwise hold its test until the
// test's timeout.
//
// It counts two times from the program's last key. The processor time of the program's thread,
// not the clock's: on a machine busy with other work a healthy run takes longer by the clock but
// not by its own processor time, while a scene spinning in a loop that never polls uses
// processor time as fast as it is given it. And, far longer, the clock's: a scene asleep in a
// loop or blocked on a read uses no processor time at all.
#pragma once

#include <time.h>

// <condition_variable> brings std::chrono's durations; <chrono> itself holds a literal code page
// 932 cannot spell.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// What the watch prints on stderr when it ends the process, given what the program went past:
// "ran for 30 s of processor time" or "went 300 s by the clock". It is asked then, on the watch's
// thread, while the program is out of the key source and cannot enter it, so it may read what only
// the key source changes.
using HangReport = std::function<std::string(const std::string& overran)>;

class HangWatch {
 public:
  // Watches the calling thread from now on, for processorSeconds of its processor time and
  // clockSeconds by the clock (0: no limit).
  HangWatch(double processorSeconds, double clockSeconds, HangReport report);
  ~HangWatch();
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

  // The program polls: the key source is asked for a key. Until polled(), the time is the
  // harness's, not the program's.
  void polling();
  // The key source has answered.
  void polled();

 private:
  // The processor time the program's thread has used, in seconds.
  double programSeconds() const;
  // What the program has gone past since its last key, or "" while it keeps to its limits.
  std::string overrun() const;
  void watch();

  const double processorSeconds_;
  const double clockSeconds_;
  const HangReport report_;
  clockid_t programClock_{};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool inSource_ = false;
  // When the program last had its key: its processor time, and the clock's.
  double lastPoll_ = 0;
  double lastPollClock_ = 0;
  std::thread thread_;  // last, so that it starts once the rest is set
};
