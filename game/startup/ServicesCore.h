#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ow::game {

// Stands in for the platform's online services runtime, which is not part of this
// game: it is initialised once with an environment name, asynchronously. The
// initialisation finishes on a later frame and is observed from the main thread by
// polling the returned task, so nothing runs on another thread.
class ServicesCore {
 public:
  struct InitializationOptions {
    std::string environmentName;
  };

  // What an awaiting caller polls once per frame.
  class Initialization {
   public:
    bool IsCompleted() const;
    // Returns normally when the initialisation succeeded; throws std::runtime_error
    // with the failure's text when it failed. Call once IsCompleted() is true.
    void GetResult() const;

   private:
    friend class ServicesCore;
    std::int64_t _completesOnFrame = 0;
    mutable bool _completed = false;
    std::string _failure;
  };

  // Behaviour of the stand-in, for tests and for trying the failure path in a run.
  struct Settings {
    int framesToComplete = 2;
    std::string startFailure;  // non-empty: InitializeAsync throws this text
    std::string initFailure;   // non-empty: the initialisation fails with this text
  };
  static Settings& StandIn();

  // Throws std::runtime_error when the initialisation cannot even start (no
  // environment name, or the stand-in is told to fail there).
  static std::shared_ptr<Initialization> InitializeAsync(const InitializationOptions& options);
  // True once an initialisation has completed successfully.
  static bool IsInitialized();
  static const std::string& Environment();
  // Back to "never initialised", as at program start.
  static void Reset();
};

}  // namespace ow::game
