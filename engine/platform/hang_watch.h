// The watch a headless run keeps over its program (headless.h): a thread that ends the process
// once the program has run too long without polling for a key, saying so and where it last took
// one. It counts the processor time of the program's thread, not the clock's: on a machine busy
// with other work a healthy run takes longer by the clock but not by its own processor time,
// while a scene spinning in a loop that never polls uses processor time as fast as it is given
// it. A loop that never polls cannot be unwound by any code, and would otherwise hold its test
// until the test's timeout.
#pragma once

#include <time.h>

// <condition_variable> brings std::chrono's durations; <chrono> itself holds a literal code page
// 932 cannot spell.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class HangWatch {
 public:
  // Watches the calling thread from now on, for seconds of its processor time (0: not at all).
  explicit HangWatch(double seconds);
  ~HangWatch();
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

  // The program polls: the key source is asked for a key. Until polled(), the time is the
  // harness's, not the program's.
  void polling();
  // The key source has answered; keys have been taken in all, and where tells where the program
  // took the last of them ("" for nothing to tell).
  void polled(std::uint64_t keys, std::string where);

 private:
  // The processor time the program's thread has used, in seconds.
  double programSeconds() const;
  void watch();

  const double seconds_;
  clockid_t programClock_{};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool inSource_ = false;
  double lastPoll_ = 0;  // programSeconds() when the program last had its key
  std::uint64_t keys_ = 0;
  std::string where_;
  std::thread thread_;  // last, so that it starts once the rest is set
};
