/*
 * Hides the listed images and objects once, at start, skipping unset references. An image loses
 * only its alpha; its object stays active.
 */
#include "game/ui/VideoUIDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace ow::game {

void VideoUIDisabler::Start() {
  for (const Ref<Image>& image : imagesToHide) {
    if (Image* i = image.Get()) i->SetAlpha(0);
  }
  for (const Ref<GameObject>& object : objectsToHide) {
    if (GameObject* o = object.Get()) o->SetActive(false);
  }
}

}  // namespace ow::game
