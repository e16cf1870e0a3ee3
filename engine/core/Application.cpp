/*
 * Forwards static calls to the one current Engine, which must exist first. Quit only raises a
 * flag, and the paths are references into that engine's options.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace ow {

void Application::Quit() { Engine::Current().quitRequested = true; }
bool Application::IsQuitRequested() { return Engine::Current().quitRequested; }
bool Application::IsFocused() { return Engine::Current().focused; }
bool Application::IsHeadless() { return Engine::Current().Options().headless; }
const std::string& Application::PersistentDataPath() { return Engine::Current().Options().dataDir; }
const std::string& Application::AssetsPath() { return Engine::Current().Options().assetsDir; }

}  // namespace ow
