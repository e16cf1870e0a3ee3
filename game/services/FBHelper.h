#pragma once

#include "engine/core/Component.h"

namespace ow::game {

// Placeholder for a social-network SDK; the scene keeps it, it does nothing.
class FBHelper final : public Component {};

}  // namespace ow::game
