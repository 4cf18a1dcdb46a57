#include "display_probe.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A connection tried in the child: 0 when the display took it and answered, 1 when not.
using Connect = int (*)();

// Xlib's connection: the server's setup reply, then the answer to a request. A connection cut on
// the way ends the child quietly, not with Xlib's own message.
int connectX() {
  XSetIOErrorHandler([](Display*) -> int { _exit(1); });
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  XSync(display, False);
  return 0;
}

// The compositor's socket, as the Wayland client library finds it; "" where it cannot.
std::string waylandSocket() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || *name == '\0') return "";
  if (*name == '/') return name;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr ? std::string(runtime) + "/" + name : "";
}

// A wl_display.sync request on the socket, which a compositor answers with the callback's done
// event: object 1 (the display), the message's size (12 bytes) and opcode 0, the new callback's
// id.
int connectWayland() {
  const std::string path = waylandSocket();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return 1;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 1;
  const std::uint32_t sync[] = {1, 12u << 16, 2};
  if (write(fd, sync, sizeof sync) != static_cast<ssize_t>(sizeof sync)) return 1;
  char reply = 0;
  return read(fd, &reply, 1) == 1 ? 0 : 1;
}

double monotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The lines of text, trimmed, joined by "; ".
std::string oneLine(const std::string& text) {
  std::string line, joined;
  const auto flush = [&] {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos) {
      const std::size_t last = line.find_last_not_of(" \t\r");
      joined += (joined.empty() ? "" : "; ") + line.substr(first, last - first + 1);
    }
    line.clear();
  };
  for (char c : text) {
    if (c == '\n') flush();
    else line += c;
  }
  flush();
  return joined;
}

// Tries connect in a child process whose standard error comes back here: what a server that
// refuses the connection says goes there. The child ends with this process.
DisplayAnswer ask(Connect connectTo) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {DisplayAnswer::Kind::Accepted, ""};  // untried: let SDL try
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    dup2(fds[1], STDERR_FILENO);
    _exit(connectTo());
  }
  close(fds[1]);
  if (child < 0) {
    close(fds[0]);
    return {DisplayAnswer::Kind::Accepted, ""};
  }
  // The child's words until it ends (its end of the pipe closes) or the time is up.
  std::string said;
  bool ended = false;
  const double deadline = monotonicSeconds() + ANSWER_SECONDS;
  for (;;) {
    const int left = static_cast<int>((deadline - monotonicSeconds()) * 1000);
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, left);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char text[256];
    const ssize_t got = read(fds[0], text, sizeof text);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ended = true;
      break;
    }
    said.append(text, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  if (!ended) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!ended) return {DisplayAnswer::Kind::Silent, ""};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {DisplayAnswer::Kind::Accepted, ""};
  const std::string reason = oneLine(said);
  return {reason.empty() ? DisplayAnswer::Kind::Absent : DisplayAnswer::Kind::Refused, reason};
}

}  // namespace

DisplayAnswer askXServer() { return ask(connectX); }

DisplayAnswer askWaylandCompositor() { return ask(connectWayland); }
