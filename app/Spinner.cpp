/*
 * Scales the turn by dt, so frame rate does not alter speed.
 */
#include "app/Spinner.h"

#include "engine/core/GameObject.h"

namespace ow::app {

void Spinner::Update(float dt) { GetTransform().Rotate(degreesPerSecond * dt); }

}  // namespace ow::app
