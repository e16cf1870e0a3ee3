#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace ow::test {

// Writes "<name> enter <other>" / "<name> exit <other>" for each trigger call, then runs
// the optional action.
class TriggerLog : public Component {
 public:
  TriggerLog(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  std::function<void(Collider2D&)> onEnter, onExit;

  void OnTriggerEnter2D(Collider2D& other) override {
    _journal.push_back(_name + " enter " + other.GetGameObject().Name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(Collider2D& other) override {
    _journal.push_back(_name + " exit " + other.GetGameObject().Name());
    if (onExit) onExit(other);
  }

 private:
  std::vector<std::string>& _journal;
  std::string _name;
};

}  // namespace ow::test
