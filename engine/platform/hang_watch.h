// The watch a headless run keeps over its program (headless.h): a thread that ends the process
// once the program has gone too long without polling for a key, saying so, where it last took
// one and how to run it again. A loop that never polls cannot be unwound by any code, and would
// otherwise hold its test until the test's timeout.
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
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class HangWatch {
 public:
  // Watches the calling thread from now on, for processorSeconds of its processor time and
  // clockSeconds by the clock (0: no limit). report gives the lines the watch prints under its
  // own when it ends the process; it is asked then, on the watch's thread, while the program is
  // out of the key source and cannot enter it, so it may read what only the key source changes.
  HangWatch(double processorSeconds, double clockSeconds, std::function<std::string()> report);
  ~HangWatch();
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

  // The program polls: the key source is asked for a key. Until polled(), the time is the
  // harness's, not the program's.
  void polling();
  // The key source has answered; keys have been taken in all.
  void polled(std::uint64_t keys);

 private:
  // The processor time the program's thread has used, in seconds.
  double programSeconds() const;
  // What the program has gone past since its last key, or "" while it keeps to its limits.
  std::string overrun() const;
  void watch();

  const double processorSeconds_;
  const double clockSeconds_;
  const std::function<std::string()> report_;
  clockid_t programClock_{};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool inSource_ = false;
  // When the program last had its key: its processor time, and the clock's.
  double lastPoll_ = 0;
  double lastPollClock_ = 0;
  std::uint64_t keys_ = 0;
  std::thread thread_;  // last, so that it starts once the rest is set
};
