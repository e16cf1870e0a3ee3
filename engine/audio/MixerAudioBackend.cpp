/*
 * Converts each clip once to the device's format and plays the result on SDL_mixer channels. Open
 * tries the default driver, then the dummy one, then settles for the null backend. Play gets its
 * chunk from ChunkFor, which caches conversions by clip id in _chunks until ForgetClip or the
 * destructor drops them. The chunks point into byte buffers held in the same map, so a chunk has
 * to be freed before its buffer.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace ow {
namespace {

bool TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MixerAudioBackend::FREQUENCY, AUDIO_S16SYS, MixerAudioBackend::CHANNELS,
                    MixerAudioBackend::CHUNK_SIZE) != 0) {
    // Undoes the init, so a second attempt starts afresh and can pick another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<AudioBackend> MixerAudioBackend::Open() {
  if (TryOpen()) return std::unique_ptr<AudioBackend>(new MixerAudioBackend(false));
  // Copied now, because the second attempt can overwrite SDL's error text.
  std::string reason = SDL_GetError();
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (TryOpen()) {
    Log::Info("Audio: no sound device ({0}), playing silently on the dummy driver", reason);
    return std::unique_ptr<AudioBackend>(new MixerAudioBackend(true));
  }
  Log::Error("Audio: cannot open the dummy driver either ({0}), sounds are off", SDL_GetError());
  return std::make_unique<NullAudioBackend>();
}

MixerAudioBackend::MixerAudioBackend(bool dummy) : _dummy(dummy) {
  Mix_AllocateChannels(VOICES);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with another rate or channel count than requested, and clips must
  // be converted to the real one. A result of 0 means the query failed, and the defaults from the
  // header stay.
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    _frequency = frequency;
    _format = format;
    _channels = channels;
  } else {
    _format = AUDIO_S16SYS;
  }
}

MixerAudioBackend::~MixerAudioBackend() {
  // Playback stops before the chunks go, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [id, c] : _chunks) Mix_FreeChunk(c.chunk);
  _chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
  auto it = _chunks.find(clip.Id());
  if (it != _chunks.end()) return it->second.chunk;
  if (clip.Data().empty()) return nullptr;

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), clip.Frequency(), _format,
                        static_cast<Uint8>(_channels), _frequency) < 0) {
    Log::Error("Audio: cannot convert clip {0} ({1})", clip.Name(), SDL_GetError());
    return nullptr;
  }
  Converted c;
  auto srcBytes = clip.Data().size() * sizeof(float);
  cvt.len = static_cast<int>(srcBytes);
  // SDL converts in place, and steps such as mono to stereo or a higher rate can grow the data on
  // the way, so the buffer needs len times len_mult bytes.
  c.bytes.resize(srcBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(c.bytes.data(), clip.Data().data(), srcBytes);
  if (cvt.needed) {
    cvt.buf = c.bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::Error("Audio: cannot convert clip {0} ({1})", clip.Name(), SDL_GetError());
      return nullptr;
    }
    // Cuts off the spare room, or the chunk would play leftover bytes after the sound.
    c.bytes.resize(static_cast<size_t>(cvt.len_cvt));
  }
  c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
  if (!c.chunk) return nullptr;
  Mix_Chunk* chunk = c.chunk;
  // Moving the vector keeps its heap block, so the pointer inside the chunk stays valid.
  _chunks.emplace(clip.Id(), std::move(c));
  return chunk;
}

bool MixerAudioBackend::Play(const AudioClip& clip, float volume, double /*startTime*/) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return false;
  // Volume first, on a channel chosen beforehand, so no sample plays at the old volume.
  int channel = Mix_GroupAvailable(-1);
  // With all channels taken the new sound is dropped; none already playing is cut off.
  if (channel < 0) return false;
  // Scales 0..1 to SDL_mixer's 0..128: 0.3 gives 38.4, rounded to 38.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) return false;
  if (_paused) Mix_Pause(channel);  // starting a channel unpauses it; keep it waiting
  return true;
}

void MixerAudioBackend::SetPaused(bool paused) {
  // Remembered because pausing all channels reaches only those already playing; Play uses it for
  // later ones.
  _paused = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void MixerAudioBackend::StopAll() { Mix_HaltChannel(-1); }

void MixerAudioBackend::ForgetClip(std::uint64_t clipId) {
  auto it = _chunks.find(clipId);
  // A clip that was never converted here has no entry.
  if (it == _chunks.end()) return;
  // Freeing a chunk halts the channels still playing it, so its bytes are free to go.
  Mix_FreeChunk(it->second.chunk);
  _chunks.erase(it);
}

}  // namespace ow
