#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptCommand.h"

namespace ow {

// What reading a name gave: its value as text, or why there is none (a label that does
// not exist) when !ok.
struct ScriptValue {
  bool ok = true;
  std::string text;
  static ScriptValue Fail(std::string why) { return {false, std::move(why)}; }
};

// What a reader may need beyond the engine: the log lines of the run so far.
struct ScriptContext {
  const std::vector<std::string>* logLines = nullptr;
};

// The names scripts read, by registration, so each part of the game adds its own:
//   ScriptNames::Register("level.number", [](auto&, auto) { return ScriptValue{...}; });
// Three kinds: a plain name ("scene"); a prefix ("prefs." reads prefs.<key>, the key
// passed as the argument; an optional check says which keys exist); and a name followed
// by one quoted text ("log.contains \"TEXT\""). The engine's own names are always there;
// registering a name again replaces it.
class ScriptNames {
 public:
  using Reader = std::function<ScriptValue(const ScriptContext&, std::string_view argument)>;
  using Accepts = std::function<bool(std::string_view argument)>;

  static void Register(std::string name, Reader reader);
  static void RegisterPrefix(std::string prefix, Reader reader, Accepts accepts = {});
  static void RegisterWithText(std::string name, Reader reader);

  // Resolves a written name; the one after it (`next`, may be null) is taken as the text
  // of a name that takes one and then `usedNext` is set. False with `error` for a name
  // the language does not know.
  static bool Resolve(std::string_view written, const std::string* next, ScriptExpression& out, bool& usedNext,
                      std::string& error);
  static ScriptValue Read(const ScriptExpression& expression, const ScriptContext& context);
  // Every registered name, prefixes with a trailing "<key>", for messages and the README.
  static std::vector<std::string> Names();
};

}  // namespace ow
