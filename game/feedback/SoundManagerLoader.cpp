/*
 * Makes sure a sound manager exists by instantiating a template, then keeps the object across
 * scene loads and registers its component as the current one.
 */
#include "game/feedback/SoundManagerLoader.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/context/DataAssets.h"
#include "game/feedback/SoundManager.h"

namespace ow::game {

Template SoundManagerLoader::DefaultManagerTemplate() {
  return Template{"SoundManager", [](GameObject& root) {
                    auto& settings = DataAssets::Get<SoundManagerSettings>();
                    if (!settings.IsLoaded()) settings.Load();
                    auto* manager = root.AddComponent<SoundManager>();
                    // SoundManager::Awake builds its pools from these two fields, so both must be
                    // set before it runs.
                    manager->settings = &settings;
                    manager->effectSourceTemplate =
                        Template{"EffectSource", [](GameObject& source) { source.AddComponent<AudioSource>(); }};
                  }};
}

void SoundManagerLoader::Awake() {
  if (SoundManager::IsExists()) return;
  GameObject* object = Instantiate(soundManagerTemplate, Vector3::Zero(), Quaternion::Identity());
  auto* manager = object->GetComponent<SoundManager>();
  if (!manager) {
    Log::Error("SoundManagerLoader: the sound manager template has no SoundManager");
    // Nothing has been registered at this point, so a loader that wakes later tries again.
    Destroy(object);
    return;
  }
  DontDestroyOnLoad(object);
  SoundManager::SetInstance(manager);
}

}  // namespace ow::game
