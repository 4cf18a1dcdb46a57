/*
 * Runs a watcher thread that ends the process once the watched thread has used seconds_ of
 * processor time since it last asked for a key. asked resets that mark under the mutex and records
 * where the walk is, and the destructor stops the watcher by setting done_ and waking it.
 */
#include "key_watch.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

KeyWatch::KeyWatch(double seconds) : seconds_(seconds) {
  // Without a processor clock no thread starts, so asked only stores where and the destructor
  // returns at once.
  if (pthread_getcpuclockid(pthread_self(), &windowClock_) != 0) return;
  lastAsked_ = windowSeconds();
  thread_ = std::thread([this] { watch(); });
}

KeyWatch::~KeyWatch() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

double KeyWatch::windowSeconds() const {
  timespec t{};
  clock_gettime(windowClock_, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void KeyWatch::asked(std::string where) {
  const std::lock_guard lock(mutex_);
  if (thread_.joinable()) lastAsked_ = windowSeconds();
  where_ = std::move(where);
}

void KeyWatch::watch() {
  std::unique_lock lock(mutex_);
  while (!done_) {
    wake_.wait_for(lock, std::chrono::milliseconds(100));
    if (done_ || windowSeconds() - lastAsked_ < seconds_) continue;
    std::printf("FAILED: %s\n  the window ran for %g s of processor time without asking for the walk's next key\n",
                where_.c_str(), seconds_);
    std::fflush(stdout);
    std::_Exit(1);
  }
}
