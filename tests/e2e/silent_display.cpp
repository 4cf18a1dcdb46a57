// silent-display listen|accept x11|PATH
// A display that takes connections and never answers: a Unix socket that listens and never
// accepts (listen), or accepts every connection and stays silent on it (accept). With x11 it is
// an X display of its own from :4100 up, in Linux's abstract namespace, where Xlib looks first (it
// leaves no file behind); otherwise the socket at PATH, where a Wayland client finds it. Writes
// its display (":4100", or PATH) and a newline to descriptor 3 once it listens, then serves until
// it is ended, or its parent ends. Exit status 1 when it cannot listen.
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The X displays it tries, from the first up.
constexpr int FIRST_DISPLAY = 4100;
constexpr int DISPLAYS = 100;

// Binds server to the socket of that name, "@..." in the abstract namespace.
bool bindTo(int server, const std::string& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.c_str(), name.size());
  if (name[0] == '@') address.sun_path[0] = '\0';  // an abstract name's length counts, not a NUL
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
  return bind(server, reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "listen" && mode != "accept") {
    std::fprintf(stderr, "usage: silent-display listen|accept x11|PATH\n");
    return 2;
  }
  const std::string where = argv[2];
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  std::string display;
  if (where == "x11") {
    for (int n = FIRST_DISPLAY; n < FIRST_DISPLAY + DISPLAYS && display.empty(); ++n)
      if (bindTo(server, "@/tmp/.X11-unix/X" + std::to_string(n))) display = ":" + std::to_string(n);
  } else if (!where.empty() && bindTo(server, where)) {
    display = where;
  }
  if (server < 0 || display.empty() || listen(server, 16) != 0) {
    std::fprintf(stderr, "silent-display: cannot listen on %s: %s\n", where.c_str(), std::strerror(errno));
    return 1;
  }
  display += "\n";
  if (write(3, display.c_str(), display.size()) != static_cast<ssize_t>(display.size())) return 1;
  close(3);
  for (;;) {
    if (mode == "listen") pause();
    else if (accept(server, nullptr, nullptr) < 0 && errno != EINTR) return 1;  // kept open, never read
  }
}
