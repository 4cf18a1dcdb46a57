// A program starts with every engine global (state.h) at 0, empty or false; a headless run in a
// process that ran a program before starts so too (platform/headless.h).
#pragma once

// Sets every global state.h declares back to its start. Its body is written from state.h as the
// engine builds (engine/CMakeLists.txt), so that no global can be left out of it.
void freshGlobals();
