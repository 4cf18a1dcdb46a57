// Whether the display a variable names answers a connection, asked in a child process within
// ANSWER_SECONDS: a display that takes the connection and never answers (a socket that listens
// but never accepts, one that accepts and stays silent, a stopped X server) cannot hold the
// program, and a server that refuses the connection gives its reason here rather than on the
// program's standard error.
#pragma once

#include <string>

// A live display answers in milliseconds.
constexpr int ANSWER_SECONDS = 5;

struct DisplayAnswer {
  enum class Kind {
    Accepted,  // it took the connection and answered a request
    Refused,   // it answered with a refusal (an X server's authorisation): reason says why
    Silent,    // it took the connection but said nothing within ANSWER_SECONDS
    Absent,    // nothing took the connection: no server there, or none that could be reached
  };
  Kind kind = Kind::Absent;
  std::string reason;  // the server's own words, for Refused
};

// The X server DISPLAY names, as Xlib connects to it (XAUTHORITY's cookie included).
DisplayAnswer askXServer();

// The Wayland compositor WAYLAND_DISPLAY names (a path, or a name in XDG_RUNTIME_DIR).
DisplayAnswer askWaylandCompositor();
