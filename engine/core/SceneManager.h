#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ow {

class Scene;

// Progress of an asynchronous scene load: 0 when requested, up to 0.9 while the scene is
// being built frame by frame, 1 once it has replaced the open scene.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  // When false, the load stops at 0.9 and waits; setting it true lets it activate.
  bool allowSceneActivation = true;
  // Real seconds a frame may give the build. 0: one step a frame, the scene opening the
  // frame after the last. More: steps follow one another while the frame's part lasts
  // (at least one a frame), and a build done within it opens the scene in that frame.
  double stepBudget = 0;

 private:
  friend class Engine;
  float _progress = 0;
  bool _done = false;
};

class SceneManager {
 public:
  using BuildStep = std::function<void(Scene&)>;

  // A scene is built by one or more steps; an asynchronous load runs one step a frame.
  static void Register(std::string name, BuildStep build);
  static void Register(std::string name, std::vector<BuildStep> steps);
  static bool IsRegistered(std::string_view name);
  // Every registered name, sorted.
  static std::vector<std::string> Names();

  // Replaces the open scene with a new build of `name` at the end of the current frame
  // (at once when called outside a frame). An unknown name logs an error and does nothing.
  static void LoadScene(std::string_view name);
  // Builds `name` over the following frames, then replaces the open scene. Returns an
  // operation that is already done (progress 1) for an unknown name, after the error line.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static Scene& GetActiveScene();
};

}  // namespace ow
