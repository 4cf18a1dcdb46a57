// The window walk's watch over the window: a thread that ends the walk, saying where it was, once
// the window has run for too long without asking for the walk's next key (a window that never
// decides it waits, a scene that never polls). It counts the processor time of the window's
// thread, not the clock's: a busy machine slows a healthy walk by the clock but not by its own
// processor time, while a window spinning in a loop uses processor time as fast as it is given it.
#pragma once

#include <time.h>

// <condition_variable> brings std::chrono's durations; <chrono> itself holds a literal code page
// 932 cannot spell.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class KeyWatch {
 public:
  // Watches the calling thread from now on, for seconds of its processor time.
  explicit KeyWatch(double seconds);
  ~KeyWatch();
  KeyWatch(const KeyWatch&) = delete;
  KeyWatch& operator=(const KeyWatch&) = delete;

  // The window has asked for a key and got it; where tells where the walk is now, as a failure
  // names it.
  void asked(std::string where);

 private:
  double windowSeconds() const;
  void watch();

  const double seconds_;
  clockid_t windowClock_{};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  double lastAsked_ = 0;  // windowSeconds() when the window last asked for a key
  std::string where_;
  std::thread thread_;  // last, so that it starts once the rest is set
};
