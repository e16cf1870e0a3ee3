#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace ow {
namespace {

// libasound writes its own complaints to stderr when it opens a card that is not there,
// and no SDL hint silences it; the kernel's card list tells beforehand.
bool HasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  if (!cards || !std::getline(cards, first)) return false;
  return first.find("no soundcards") == std::string::npos;
}

// SDL's drivers in the order worth trying: the sound servers first, then the rest in
// SDL's order. Those that end up in libasound (ALSA itself, and sndio without its
// daemon) only with a card; JACK, which complains without its server, only when asked
// for by name; never the ones that make no sound or write a file.
std::vector<std::string> DriverOrder() {
  std::vector<std::string> servers, others;
  for (int i = 0, n = SDL_GetNumAudioDrivers(); i < n; ++i) {
    std::string_view name = SDL_GetAudioDriver(i);
    if (name == "dummy" || name == "disk" || name == "jack") continue;
    if ((name == "alsa" || name == "sndio") && !HasSoundCard()) continue;
    (name == "pipewire" || name == "pulseaudio" ? servers : others).emplace_back(name);
  }
  std::stable_sort(servers.begin(), servers.end(),
                   [](const std::string& a, const std::string& b) { return a == "pipewire" && b != "pipewire"; });
  servers.insert(servers.end(), others.begin(), others.end());
  return servers;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open() {
  // A driver named by the user (SDL_AUDIODRIVER) is SDL's to pick, "dummy" included.
  const char* asked = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  std::vector<std::string> drivers = asked && *asked ? std::vector<std::string>{""} : DriverOrder();
  std::string reason = "no sound server and no sound card";
  for (const std::string& driver : drivers) {
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (rc != 0) {
      reason = SDL_GetError();
      continue;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    if (backend->OpenDevice()) return backend;
    reason = SDL_GetError();
  }
  Log::Info("Audio: no sound device ({0}), playing silently", reason);
  return std::make_unique<NullAudioBackend>(false);
}

SdlAudioBackend::SdlAudioBackend() {
  const char* driver = SDL_GetCurrentAudioDriver();
  _name = std::string("sdl (") + (driver ? driver : "?") + ")";
}

bool SdlAudioBackend::OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = FREQUENCY;
  want.format = AUDIO_F32SYS;
  want.channels = CHANNELS;
  want.samples = BUFFER_FRAMES;
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = &_mixer;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to the hardware's format, so the mixer's stays fixed.
  _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (_device == 0) return false;
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* userdata, std::uint8_t* stream, int len) {
  auto* mixer = static_cast<AudioMixer*>(userdata);
  int frameBytes = static_cast<int>(sizeof(float)) * mixer->Channels();
  mixer->Mix(reinterpret_cast<float*>(stream), len / frameBytes);
}

bool SdlAudioBackend::Play(const AudioClip& clip, float volume, double /*startTime*/) {
  return _mixer.Start(clip, volume);
}

void SdlAudioBackend::ForgetClip(std::uint64_t clipId) {
  // Locking waits out a callback in progress; the samples are free to go on return.
  SDL_LockAudioDevice(_device);
  _mixer.Forget(clipId);
  SDL_UnlockAudioDevice(_device);
}

}  // namespace ow
