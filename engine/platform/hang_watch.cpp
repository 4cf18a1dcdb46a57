#include "hang_watch.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

#include "headless.h"

HangWatch::HangWatch(double seconds) : seconds_(seconds) {
  if (seconds_ <= 0 || pthread_getcpuclockid(pthread_self(), &programClock_) != 0) return;
  lastPoll_ = programSeconds();
  thread_ = std::thread([this] { watch(); });
}

HangWatch::~HangWatch() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

double HangWatch::programSeconds() const {
  timespec t{};
  clock_gettime(programClock_, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void HangWatch::polling() {
  const std::lock_guard lock(mutex_);
  inSource_ = true;
}

void HangWatch::polled(std::uint64_t keys, std::string where) {
  const std::lock_guard lock(mutex_);
  inSource_ = false;
  if (thread_.joinable()) lastPoll_ = programSeconds();
  keys_ = keys;
  where_ = std::move(where);
}

void HangWatch::watch() {
  std::unique_lock lock(mutex_);
  while (!done_) {
    wake_.wait_for(lock, std::chrono::milliseconds(100));
    if (done_ || inSource_ || programSeconds() - lastPoll_ < seconds_) continue;
    std::fprintf(stderr,
                 "headless run: the program ran for %g s of processor time without asking for a key, after %llu "
                 "keys\n",
                 seconds_, static_cast<unsigned long long>(keys_));
    if (!where_.empty()) std::fprintf(stderr, "  where: %s\n", where_.c_str());
    std::fflush(nullptr);
    std::_Exit(HANG_EXIT_STATUS);
  }
}
