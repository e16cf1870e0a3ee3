#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ow::test {

// Writes "<name>.<Hook>" for every hook the engine calls; optional actions run inside hooks.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  std::function<void()> onAwake, onUpdate, onStart;
  // Run before the hook writes its line, so the component is still used after the action.
  std::function<void()> onFocus, onQuit;
  std::string configured;  // set by a template before Awake

  void Awake() override {
    Note("Awake" + (configured.empty() ? "" : ":" + configured));
    if (onAwake) onAwake();
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart();
  }
  void FixedUpdate(float) override { Note("FixedUpdate"); }
  void Update(float) override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate(float) override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool f) override {
    if (onFocus) onFocus();
    Note(f ? "Focus" : "Unfocus");
  }
  void OnApplicationQuit() override {
    if (onQuit) onQuit();
    Note("Quit");
  }

 private:
  void Note(const std::string& hook) { _journal.push_back(_name + "." + hook); }
  std::vector<std::string>& _journal;
  std::string _name;
};

// Only Update: the engine must not call the other per-step hooks on it.
class UpdateOnly : public Component {
 public:
  int updates = 0;
  void Update(float) override { ++updates; }
};

}  // namespace ow::test
