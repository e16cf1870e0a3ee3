#pragma once

#include <typeindex>
#include <typeinfo>

namespace ow {

class EngineSystem;

// The one way to reach a system the running engine owns, for code that needs access and
// nothing else of the engine. Null when no engine runs or it holds no system of that type.
EngineSystem* FindSystem(std::type_index type);
EngineSystem* FindSystem(const std::type_info& type);

template <typename T>
T* FindSystem() {
  return static_cast<T*>(FindSystem(typeid(T)));
}

}  // namespace ow
