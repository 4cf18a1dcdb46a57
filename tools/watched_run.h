// A headless run whose failures say what went wrong and where. Each key of its keyboard goes
// through a Whereabouts (whereabouts.h): a run that stops taking keys (HeadlessOptions::
// hangSeconds) is ended saying where the program last took one, and a run that ends on the error
// screen is reported on stderr with what raised it and where the program was; both give the keys
// typed and the options' wayBack, when set. The tools, the walks and the tests run programs so,
// whatever then catches the error screen.
#pragma once

#include <string>

#include "engine/platform/headless.h"
#include "whereabouts.h"

// What the error screen shows (its line and code) and what the recorded error keeps beside:
// "line 0, error code 51: vector::_M_range_check: ..." or "line 40, error code 11 (raised at
// engine/runtime.cpp:30)".
std::string errorText(const RuntimeError& error);

// A key press (code page 932) as a key script writes it (KeyScript reads it back): Enter as \n,
// Backspace \b, character 12 \f, Escape \e, a backslash \\, a key that types nothing as "€".
std::string scriptText(const std::string& key);

// Runs the program as runHeadless does, each key of its keyboard (options.keySource, or else
// options.keys) going through whereabouts, and where() telling where it took the last; taken,
// when given, is called after each key has gone through whereabouts.
HeadlessResult runWatched(const ProgramInfo& program, HeadlessOptions options, Whereabouts& whereabouts,
                          const std::function<void()>& taken = nullptr);
HeadlessResult runWatched(const ProgramInfo& program, const HeadlessOptions& options);
