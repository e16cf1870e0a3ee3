#pragma once

#include <string>

namespace ow {

// Facts about the running application that game code may ask for.
class Application {
 public:
  // Asks the host to end the run after this frame, the way a phone closes the app.
  static void Quit();
  static bool IsQuitRequested();
  static bool IsFocused();
  static bool IsHeadless();
  // The folder saves and logs go in (the SDL preference folder or --data-dir).
  static const std::string& PersistentDataPath();
  // The folder the game's data files are read from.
  static const std::string& AssetsPath();
};

}  // namespace ow
