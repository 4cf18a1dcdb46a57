#include "virtual_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// How long Xvfb may take to say which display it opened: it takes a fraction of a second, but a
// loaded machine may keep it waiting for many times that.
constexpr int START_SECONDS = 60;
// start-xvfb's exit status where Xvfb is not installed.
constexpr int NOT_INSTALLED = 77;

// The first line read from fd, without its newline, and how the reading ended: at the newline,
// with the writer gone (the pipe closed), after START_SECONDS without a byte, or on an error
// (errno in error). Xvfb writes its display number in one go.
struct Line {
  enum class End { Newline, Closed, TimedOut, Failed };
  std::string text;
  End end = End::TimedOut;
  int error = 0;
};
Line lineWithin(int fd) {
  Line line;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, START_SECONDS * 1000);
    if (ready == 0) return line;
    char c = 0;
    const ssize_t got = ready < 0 ? -1 : read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      line.end = Line::End::Failed;
      line.error = errno;
      return line;
    }
    if (got == 0) {
      line.end = Line::End::Closed;
      return line;
    }
    if (c == '\n') {
      line.end = Line::End::Newline;
      return line;
    }
    line.text += c;
  }
}

// "exit status 1", "signal 9": how a child that ended did so.
std::string endText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace

VirtualScreen::VirtualScreen(int width, int height) {
  int fds[2];
  // Both ends close as Xvfb starts; its descriptor 3 is a copy of the writing end.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    problem_ = std::string("no pipe: ") + std::strerror(errno);
    return;
  }
  // Xvfb, started as the window tests start it (tests/e2e/start-xvfb), picks a free display
  // number and writes it to descriptor 3. It ends with this process, however this one ends (a
  // crash, a walk its watch ends), rather than stay behind.
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const pid_t parent = getpid();
  server_ = fork();
  if (server_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (fds[1] == 3) fcntl(3, F_SETFD, 0);  // kept open through exec
    else dup2(fds[1], 3);
    execl(START_XVFB, START_XVFB, size.c_str(), nullptr);
    _exit(1);
  }
  const int forkError = errno;
  close(fds[1]);
  if (server_ < 0) {
    server_ = -1;
    close(fds[0]);
    problem_ = std::string("cannot start ") + START_XVFB + ": " + std::strerror(forkError);
    return;
  }
  const Line display = lineWithin(fds[0]);
  close(fds[0]);
  if (display.end != Line::End::Newline || display.text.empty()) {
    int status = 0;
    if (display.end == Line::End::Failed) {
      problem_ = std::string("Xvfb's display number cannot be read: ") + std::strerror(display.error);
    } else if (display.end == Line::End::TimedOut) {
      problem_ = "Xvfb named no display within " + std::to_string(START_SECONDS) + " s";
    } else if (display.end == Line::End::Closed && waitpid(server_, &status, 0) == server_) {
      // Reaped here, so that the destructor signals no other process.
      server_ = -1;
      if (WIFEXITED(status) && WEXITSTATUS(status) == NOT_INSTALLED) {
        state_ = State::NotInstalled;
        problem_ = "Xvfb is not installed";
        return;
      }
      problem_ = "Xvfb ended without opening a display (" + endText(status) + ")";
    } else {
      problem_ = "Xvfb named no display";
    }
    return;
  }
  setenv("DISPLAY", (":" + display.text).c_str(), 1);
  state_ = State::Running;
}

VirtualScreen::~VirtualScreen() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}
