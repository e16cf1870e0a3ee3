#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace ow {
class Engine;
class Graphics;
}  // namespace ow

namespace ow::app {

// Adds every engine subsystem to a new engine, in the order the frame calls them.
// A new subsystem is one line here.
void InstallEngineSystems(Engine& engine, const Options& options, std::unique_ptr<Graphics> graphics);

}  // namespace ow::app
