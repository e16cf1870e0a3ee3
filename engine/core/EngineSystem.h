#pragma once

namespace ow {

class Scene;

// A subsystem that the frame loop drives (input, physics, tweens, drawing, the save
// store). Systems are called in the order they were added to the engine.
class EngineSystem {
 public:
  EngineSystem() = default;
  EngineSystem(const EngineSystem&) = delete;
  EngineSystem& operator=(const EngineSystem&) = delete;
  virtual ~EngineSystem() = default;

  virtual void BeginFrame() {}             // before anything else: input
  virtual void FixedStep(float /*dt*/) {}  // after components' FixedUpdate: physics, then its callbacks
  virtual void AfterUpdate(float /*dt*/, float /*unscaledDt*/) {}  // after Update: tweens
  virtual void EndFrame() {}                                       // after end-of-frame destruction and scene loads
  virtual void Draw() {}                                           // last
  virtual void OnSceneLoaded(Scene& /*scene*/) {}
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}  // after every component's OnApplicationQuit
};

}  // namespace ow
