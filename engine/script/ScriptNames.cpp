/*
 * Keeps one process-wide table from names to the functions that read them. Resolve splits a
 * written name into its registered name and an argument, without reading a value; Read later looks
 * the registered name up again and calls its reader. The built-in readers look at the engine, the
 * save store, the scene objects and the log, and give their values as text.
 */
#include "engine/script/ScriptNames.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Text.h"

namespace ow {
namespace {

enum class NameKind { Plain, Prefix, WithText };

// `accepts` is filled for prefixes only, and Resolve calls it without a test, so a prefix entry
// must have one.
struct Entry {
  NameKind kind;
  ScriptNames::Reader reader;
  ScriptNames::Accepts accepts;
};

// Depth first, an object before its children, so searches meet outer objects first.
void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  for (Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), visit);
}

// Objects of the open scene and of the one kept across loads, named `name`.
std::vector<GameObject*> ObjectsNamed(std::string_view name) {
  std::vector<GameObject*> found;
  if (!Engine::Exists()) return found;
  Engine& engine = Engine::Current();
  // The active scene comes first, which decides between equal matches in ReadLabel.
  for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
    for (GameObject* root : scene->RootObjects())
      Walk(*root, [&](GameObject& o) {
        // An object being destroyed no longer counts as present.
        if (!o.IsDestroying() && o.Name() == name) found.push_back(&o);
      });
  return found;
}

ScriptValue Bool(bool value) { return {true, value ? "true" : "false"}; }

ScriptValue ReadStore(std::string_view key, bool committedOnly) {
  if (!Engine::Exists() || !PreferencesStore::HasInstance()) return ScriptValue::Fail("no save store");
  // A key without a value reads as empty text and still succeeds, so a script can compare it with
  // "". Only a missing store is a failure.
  return {true, PreferencesStore::Instance().ValueText(key, committedOnly).value_or("")};
}

ScriptValue ReadLabel(std::string_view name) {
  const Text* shown = nullptr;
  for (GameObject* o : ObjectsNamed(name)) {
    const Text* text = o->GetComponent<Text>();
    // The name may belong to a container, such as a button, whose text sits on a child.
    if (!text) text = o->GetComponentInChildren<Text>(true);
    // The first text found is kept until one turns up whose named object is active while the kept
    // text is not. With an inactive "Title" followed by an active one, the second is read.
    if (text && (!shown || (o->ActiveInHierarchy() && !shown->GetGameObject().ActiveInHierarchy()))) shown = text;
  }
  if (!shown) return ScriptValue::Fail("no UI text named " + std::string(name));
  return {true, shown->GetText()};
}

std::map<std::string, Entry, std::less<>> BuiltIns() {
  // std::less<> lets Resolve search with a string_view without building a string.
  std::map<std::string, Entry, std::less<>> names;
  auto plain = [&](const char* name, const std::function<ScriptValue()>& read) {
    names[name] = {NameKind::Plain, [read](const ScriptContext&, std::string_view) { return read(); }, {}};
  };
  auto notEmpty = [](std::string_view key) { return !key.empty(); };
  plain("scene", [] {
    // Without an engine the plain names still give a value, here an empty one, instead of failing.
    return Engine::Exists() ? ScriptValue{true, Engine::Current().ActiveScene().Name()} : ScriptValue{true, ""};
  });
  plain("frame", [] { return ScriptValue{true, std::to_string(Engine::Exists() ? Time::FrameCount() : 0)}; });
  // Milliseconds since 1970-01-01 UTC, as --clock takes them.
  plain("clock", [] {
    return ScriptValue{
        true, std::to_string(Engine::Exists() ? Engine::Current().GetWallClock().Now().time_since_epoch().count()
                                              : WallClock::SystemNow().time_since_epoch().count())};
  });
  plain("time", [] { return ScriptValue{true, Format("{0}", Engine::Exists() ? Time::UnscaledTime() : 0.0f)}; });
  // "prefs." and "store." share ReadStore and differ only in the committedOnly flag they pass.
  names["prefs."] = {NameKind::Prefix, [](const ScriptContext&, std::string_view key) { return ReadStore(key, false); },
                     notEmpty};
  names["store."] = {NameKind::Prefix, [](const ScriptContext&, std::string_view key) { return ReadStore(key, true); },
                     notEmpty};
  names["label."] = {NameKind::Prefix, [](const ScriptContext&, std::string_view name) { return ReadLabel(name); },
                     notEmpty};
  names["active."] = {NameKind::Prefix,
                      [](const ScriptContext&, std::string_view name) {
                        // One active object among several of the same name is enough. A name
                        // nobody has gives false, not a failure, so a script can wait for an
                        // object that does not exist yet.
                        for (GameObject* o : ObjectsNamed(name))
                          if (o->ActiveInHierarchy()) return Bool(true);
                        return Bool(false);
                      },
                      notEmpty};
  names["log.contains"] = {NameKind::WithText,
                           [](const ScriptContext& context, std::string_view text) {
                             // Without log lines the answer is false.
                             if (context.logLines)
                               for (const std::string& line : *context.logLines)
                                 if (line.find(text) != std::string::npos) return Bool(true);
                             return Bool(false);
                           },
                           {}};
  return names;
}

std::map<std::string, Entry, std::less<>>& Registry() {
  // Process-wide, like the scene list: names are registered once at start-up, before any
  // script is read, and do not belong to one engine.
  static std::map<std::string, Entry, std::less<>> names = BuiltIns();
  return names;
}

}  // namespace

void ScriptNames::Register(std::string name, Reader reader) {
  // The whole entry is replaced, its kind included.
  Registry()[std::move(name)] = {NameKind::Plain, std::move(reader), {}};
}

void ScriptNames::RegisterPrefix(std::string prefix, Reader reader, Accepts accepts) {
  // By default a bare prefix such as "prefs." with no key is refused.
  if (!accepts) accepts = [](std::string_view key) { return !key.empty(); };
  Registry()[std::move(prefix)] = {NameKind::Prefix, std::move(reader), std::move(accepts)};
}

void ScriptNames::RegisterWithText(std::string name, Reader reader) {
  Registry()[std::move(name)] = {NameKind::WithText, std::move(reader), {}};
}

bool ScriptNames::Resolve(std::string_view written, const std::string* next, ScriptExpression& out, bool& usedNext,
                          std::string& error) {
  auto& names = Registry();
  usedNext = false;
  out = {};
  out.written = std::string(written);
  // Exact names win over prefixes. A prefix written without a key matches here too, but is left to
  // the search below, where its check decides.
  if (auto it = names.find(written); it != names.end() && it->second.kind != NameKind::Prefix) {
    out.name = it->first;
    if (it->second.kind == NameKind::WithText) {
      if (!next) {
        error = out.name + " needs a text after it: " + out.name + " \"TEXT\"";
        return false;
      }
      // The caller must skip the next word when usedNext is set, or it would be read twice.
      out.argument = *next;
      usedNext = true;
    }
    return true;
  }
  // The longest prefix that matches, so "level." and "level.stats." could both exist.
  const Entry* best = nullptr;
  // For "level.stats.time" both "level." and "level.stats." match; the longer one is taken,
  // leaving "time" as the argument.
  for (const auto& [name, entry] : names) {
    if (entry.kind != NameKind::Prefix || written.size() < name.size() || written.substr(0, name.size()) != name)
      continue;
    if (!best || name.size() > out.name.size()) {
      best = &entry;
      out.name = name;
    }
  }
  if (best) {
    out.argument = std::string(written.substr(out.name.size()));
    // When the longest prefix refuses the key, shorter ones are not tried.
    if (best->accepts(out.argument)) return true;
    error = "unknown name: " + std::string(written);
    return false;
  }
  error = "unknown name: " + std::string(written);
  return false;
}

ScriptValue ScriptNames::Read(const ScriptExpression& expression, const ScriptContext& context) {
  auto& names = Registry();
  // The lookup happens at each read, so a name registered again after the script was resolved uses
  // its new reader.
  auto it = names.find(expression.name);
  if (it == names.end()) return ScriptValue::Fail("unknown name: " + expression.written);
  return it->second.reader(context, expression.argument);
}

std::vector<std::string> ScriptNames::Names() {
  std::vector<std::string> list;
  for (const auto& [name, entry] : Registry()) {
    if (entry.kind == NameKind::Prefix)
      list.push_back(name + "<key>");
    else if (entry.kind == NameKind::WithText)
      list.push_back(name + " \"TEXT\"");
    else
      list.push_back(name);
  }
  return list;
}

}  // namespace ow
