/*
 * Runs a program headless while following every key it takes. runWatched wraps the run's key
 * source so that each key goes to the Whereabouts and to a TypedKeys record, which keeps the count
 * and the last 120 keys as a key script. It also gives the run a report of where it is and which
 * keys were typed. When the run ends on the error screen, it writes to stderr what raised the
 * error, where, the keys and the way back. errorText and scriptText build those pieces of text.
 */
#include "watched_run.h"

#include <cstdio>
#include <deque>

#include "engine/platform/keys.h"
#include "engine/strings.h"

namespace {

// The keys of a run, as the error screen's report gives them: the count, and the last KEPT as a
// key script, all of them in a scene test.
class TypedKeys {
 public:
  // At most KEPT keys are held: a 121st key drops the oldest while count_ goes on, so text can say
  // "the last 120" of 812.
  void add(const std::string& key) {
    ++count_;
    last_.push_back(scriptText(key));
    if (last_.size() > KEPT) last_.pop_front();
  }
  // "keys typed at the clock 10:20:30 (5): 3\n1\nkk"; "... (812), the last 120: ...".
  std::string text(const std::string& clock) const {
    std::string script;
    for (const std::string& key : last_) script += key;
    const std::string head = "keys typed at the clock " + clock + " (" + std::to_string(count_) + ")";
    if (count_ == 0) return head;
    return head + (count_ > last_.size() ? ", the last " + std::to_string(last_.size()) : "") + ": " + script;
  }
  std::uint64_t count() const { return count_; }

 private:
  static constexpr std::size_t KEPT = 120;
  std::uint64_t count_ = 0;
  std::deque<std::string> last_;
};

}  // namespace

std::string errorText(const RuntimeError& error) {
  std::string text = "line " + std::to_string(error.line) + ", error code " +
                     std::to_string(static_cast<int>(error.code));
  if (!error.text.empty()) text += ": " + error.text;
  if (!error.place.empty()) text += " (raised at " + error.place + ")";
  return text;
}

// Writes a key in key script form: Enter, which arrives as "\r", becomes \n; the control keys and
// backslash get their escapes; OTHER_KEY is written as €; any other key goes through toUtf8.
std::string scriptText(const std::string& key) {
  if (key == "\r") return "\\n";
  if (key == "\b") return "\\b";
  if (key == "\f") return "\\f";
  if (key == "\x1b") return "\\e";
  if (key == "\\") return "\\\\";
  if (key == OTHER_KEY) return reinterpret_cast<const char*>(u8"€");
  return toUtf8(key);
}

HeadlessResult runWatched(const ProgramInfo& program, HeadlessOptions options, Whereabouts& whereabouts,
                          const std::function<void()>& taken) {
  // options is a copy, so wrapping keySource and setting report below leaves the caller's options
  // as they were; with no source set, the keys come from the key script.
  std::function<std::string()> keys = options.keySource;
  if (!keys) keys = [script = KeyScript(options.keys)]() mutable { return script.next(); };
  TypedKeys typed;
  options.keySource = [&] {
    std::string key = keys();
    // An empty key ends the run, so it is not counted and is not passed on.
    if (!key.empty()) {
      whereabouts.typed(key);
      typed.add(key);
      if (taken) taken();
    }
    return key;
  };
  options.report = [&] {
    return "  where: " +
           (typed.count() == 0 ? "has taken no key since it started" : whereabouts.place().lastKeyText()) +
           "\n  " + typed.text(options.time) + "\n";
  };
  HeadlessResult result = runHeadless(program, options);
  if (result.error) {
    std::fprintf(stderr, "headless run: ended on the error screen: %s\n  where: %s\n  %s\n%s",
                 errorText(*result.error).c_str(), whereabouts.place().text().c_str(),
                 typed.text(options.time).c_str(),
                 options.wayBack.empty() ? "" : ("  " + options.wayBack + "\n").c_str());
    std::fflush(stderr);
  }
  return result;
}

// Uses a Whereabouts of its own for a caller that has no need of it.
HeadlessResult runWatched(const ProgramInfo& program, const HeadlessOptions& options) {
  Whereabouts whereabouts;
  return runWatched(program, options, whereabouts);
}
