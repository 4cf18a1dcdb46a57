/*
 * Watches one thread from a separate watcher thread that wakes every 100 ms and, unless the
 * program is inside the key source, compares the time since the last polled() against both limits;
 * the first limit passed is printed through the report and the process ends at once. polling() and
 * polled() bracket each key read under the shared mutex, and polled() restarts both counts.
 */
#include "hang_watch.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

#include "headless.h"

namespace {
double secondsOf(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
}  // namespace

HangWatch::HangWatch(double processorSeconds, double clockSeconds, HangReport report)
    : processorSeconds_(processorSeconds), clockSeconds_(clockSeconds), report_(std::move(report)) {
  // With both limits at 0, or no processor clock for this thread, no thread starts; polled() then
  // leaves the times alone.
  if ((processorSeconds_ <= 0 && clockSeconds_ <= 0) || pthread_getcpuclockid(pthread_self(), &programClock_) != 0)
    return;
  lastPoll_ = programSeconds();
  lastPollClock_ = secondsOf(CLOCK_MONOTONIC);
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

double HangWatch::programSeconds() const { return secondsOf(programClock_); }

void HangWatch::polling() {
  const std::lock_guard lock(mutex_);
  inSource_ = true;
}

void HangWatch::polled() {
  const std::lock_guard lock(mutex_);
  inSource_ = false;
  if (thread_.joinable()) {
    lastPoll_ = programSeconds();
    lastPollClock_ = secondsOf(CLOCK_MONOTONIC);
  }
}

std::string HangWatch::overrun() const {
  char text[96];
  // For example, with a limit of 30, a last poll at 2.0 s and 32.5 s now, 30.5 ≥ 30 reports.
  if (processorSeconds_ > 0 && programSeconds() - lastPoll_ >= processorSeconds_) {
    std::snprintf(text, sizeof text, "ran for %g s of processor time", processorSeconds_);
    return text;
  }
  if (clockSeconds_ > 0 && secondsOf(CLOCK_MONOTONIC) - lastPollClock_ >= clockSeconds_) {
    std::snprintf(text, sizeof text, "went %g s by the clock", clockSeconds_);
    return text;
  }
  return "";
}

void HangWatch::watch() {
  std::unique_lock lock(mutex_);
  while (!done_) {
    wake_.wait_for(lock, std::chrono::milliseconds(100));
    if (done_ || inSource_) continue;
    const std::string overran = overrun();
    if (overran.empty()) continue;
    std::fputs(report_(overran).c_str(), stderr);
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers, so fflush(nullptr) above is what saves
    // buffered output.
    std::_Exit(HANG_EXIT_STATUS);
  }
}
