/*
 * Builds the game's sounds from short recipes of layered tones and noise and hands them out as
 * clips by name. A recipe mixes notes into a buffer at offsets in seconds, then finishes it with
 * room, filter, fade and a set peak, so layer amplitudes mainly set the balance. Clip names link
 * the recipe table, the default sound set and the per-engine cache. The default set fills a
 * settings object that the sound manager later plays from.
 */
#include "game/feedback/SoundLibrary.h"

#include <array>
#include <functional>
#include <map>

#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "game/feedback/SoundClipCache.h"
#include "game/feedback/SoundManagerSettings.h"

namespace ow::game {
namespace {

using Buffer = Synth::Buffer;

// One layer of a sound. Layers without a glide leave endFrequency at 0, and those that need
// distinct noise pass a seed of their own.
Buffer Note(Waveform wave, float frequency, float duration, float amplitude, Envelope envelope,
            float endFrequency = 0.0f, std::uint32_t seed = 1) {
  ToneParams params;
  params.waveform = wave;
  params.frequency = frequency;
  params.endFrequency = endFrequency;
  params.duration = duration;
  params.amplitude = amplitude;
  params.envelope = envelope;
  params.seed = seed;
  return Synth::Tone(params);
}

// Filtering leaves a tail, so the clip gets a little room, the filter, a short fade to
// exact silence and its final level.
Buffer Finish(Buffer b, float lowPassHz, float peak) {
  // A fiftieth of a second of silence, 20 ms, gives the filter somewhere to ring out; the 10 ms
  // fade then lies inside that room and does not cut into the notes.
  b.resize(b.size() + static_cast<size_t>(Synth::SAMPLE_RATE / 50), 0.0f);
  if (lowPassHz > 0) Synth::LowPass(b, lowPassHz);
  Synth::FadeOut(b, 0.01f);
  // The level is set last because filtering and fading can both lower the peak.
  Synth::Normalize(b, peak);
  return b;
}

constexpr Envelope TICK{0.001f, 0.01f, 0.3f, 0.02f};
constexpr Envelope POP{0.002f, 0.025f, 0.3f, 0.035f};
constexpr Envelope BELL{0.002f, 0.06f, 0.35f, 0.2f};

// A falling sine gives the click its pitch, and 8 ms of noise at its start gives it an edge. With
// 2200 and 1400 it drops by about a third within 35 ms.
Buffer Click(float from, float to) {
  Buffer b = Note(Waveform::Sine, from, 0.035f, 0.7f, TICK, to);
  Synth::MixInto(b, Note(Waveform::Noise, 0, 0.008f, 0.2f, {0.0005f, 0.003f, 0.2f, 0.004f}), 0);
  return Finish(b, 6000, 0.8f);
}

// The root slides up a fifth while its octave joins after 0.05 s. For a root of 523.25 Hz the
// slide ends near 785 Hz, the octave is 1046.5 Hz, and the notes stop at 0.25 s.
Buffer Merge(float root) {
  Buffer b = Note(Waveform::Sine, root, 0.14f, 0.6f, {0.002f, 0.04f, 0.5f, 0.08f}, root * 1.5f);
  Synth::MixInto(b, Note(Waveform::Sine, root * 2, 0.2f, 0.35f, {0.002f, 0.05f, 0.3f, 0.12f}), 0.05f);
  return Finish(b, 0, 0.8f);
}

Buffer Cash(float scale) {
  // Two bright coin strikes a fourth apart, each with a metallic overtone and a clink.
  Buffer b;
  // Scale moves both strikes together and keeps the interval: 1.1225 raises them by about two
  // semitones, to roughly 1109 and 1480 Hz.
  const float notes[2] = {987.77f * scale, 1318.51f * scale};
  const float starts[2] = {0.0f, 0.07f};
  const float lengths[2] = {0.09f, 0.3f};
  for (int i = 0; i < 2; ++i) {
    Envelope e{0.001f, 0.03f + 0.03f * static_cast<float>(i), 0.4f, lengths[i] * 0.6f};
    Synth::MixInto(b, Note(Waveform::Triangle, notes[i], lengths[i], 0.5f, e), starts[i]);
    // 2.76 is not a whole multiple, so this partial falls outside the harmonic series and sounds
    // like struck metal.
    Synth::MixInto(b, Note(Waveform::Sine, notes[i] * 2.76f, lengths[i], 0.15f, e), starts[i]);
    Synth::MixInto(
        b,
        Note(Waveform::Noise, 0, 0.01f, 0.15f, {0.0005f, 0.003f, 0.2f, 0.005f}, 0, 7u + static_cast<std::uint32_t>(i)),
        starts[i]);
  }
  return Finish(b, 9000, 0.8f);
}

Buffer Thud(float from, float to, std::uint32_t seed, bool crumble) {
  Buffer b = Note(Waveform::Sine, from, 0.2f, 0.9f, {0.001f, 0.05f, 0.5f, 0.13f}, to);
  Buffer knock = Note(Waveform::Noise, 0, 0.05f, 0.5f, {0.001f, 0.01f, 0.3f, 0.03f}, 0, seed);
  // Filtering the knock before it is mixed keeps the 900 Hz cutoff off the other layers; the whole
  // thud gets the milder 2500 Hz cutoff in Finish.
  Synth::LowPass(knock, 900);
  Synth::MixInto(b, knock, 0);
  // The crumble starts at 0.03 s and ends at 0.15 s, inside the 0.2 s body, so it adds no length.
  // Its seed is shifted by 10 to differ from the knock's.
  if (crumble) Synth::MixInto(b, Note(Waveform::Noise, 400, 0.12f, 0.3f, POP, 0, seed + 10), 0.03f);
  return Finish(b, 2500, 0.85f);
}

Buffer Hit(float from, float to, std::uint32_t seed) {
  Buffer b = Note(Waveform::Noise, 3000, 0.025f, 0.6f, {0.0005f, 0.008f, 0.3f, 0.012f}, 0, seed);
  Synth::MixInto(b, Note(Waveform::Sine, from, 0.05f, 0.7f, {0.001f, 0.015f, 0.3f, 0.03f}, to), 0);
  return Finish(b, 5000, 0.75f);
}

// Starts note i at step times i seconds, so a step of 0 gives a true chord and a positive one a
// run. The result is unfinished, which lets a caller mix several of them before one Finish.
Buffer Chord(const std::vector<float>& notes, float step, float length, Waveform wave, float amplitude) {
  Buffer b;
  for (size_t i = 0; i < notes.size(); ++i) {
    Synth::MixInto(b, Note(wave, notes[i], length, amplitude, BELL), step * static_cast<float>(i));
    Synth::MixInto(b, Note(Waveform::Sine, notes[i] * 2, length, amplitude * 0.25f, BELL),
                   step * static_cast<float>(i));
  }
  return b;
}

// The table only stores how to make a sound; nothing is synthesised until a recipe is called. The
// std::less<> comparator lets a string_view be looked up without building a string.
const std::map<std::string, std::function<Buffer()>, std::less<>>& Recipes() {
  static const std::map<std::string, std::function<Buffer()>, std::less<>> recipes = {
      {"click", [] { return Click(2200, 1400); }},
      {"click_soft",
       [] {
         return Finish(Note(Waveform::Triangle, 1500, 0.04f, 0.7f, {0.001f, 0.015f, 0.3f, 0.02f}, 1100), 5000, 0.7f);
       }},
      {"click_back",
       [] {
         Buffer b = Note(Waveform::Sine, 1300, 0.05f, 0.6f, TICK, 800);
         Synth::MixInto(b, Note(Waveform::Sine, 900, 0.05f, 0.5f, TICK, 600), 0.02f);
         return Finish(b, 0, 0.75f);
       }},
      {"skin_click",
       [] {
         // Click is already finished and 0.055 s long, but the added ping runs to 0.09 s, so the
         // longer buffer needs its own room, fade and level.
         Buffer b = Click(2400, 1600);
         Synth::MixInto(b, Note(Waveform::Sine, 2637, 0.08f, 0.25f, POP), 0.01f);
         return Finish(b, 0, 0.75f);
       }},
      {"whoosh",
       [] {
         Buffer b = Note(Waveform::Noise, 0, 0.25f, 0.6f, {0.08f, 0.05f, 0.7f, 0.12f}, 0, 3);
         Synth::LowPass(b, 1200);
         Synth::MixInto(b, Note(Waveform::Sine, 300, 0.25f, 0.08f, {0.08f, 0.05f, 0.7f, 0.12f}, 600), 0);
         return Finish(b, 0, 0.6f);
       }},
      {"dialog_pop",
       [] {
         Buffer b = Note(Waveform::Sine, 280, 0.08f, 0.7f, {0.002f, 0.03f, 0.4f, 0.04f}, 820);
         Synth::MixInto(b, Note(Waveform::Triangle, 560, 0.08f, 0.2f, {0.002f, 0.03f, 0.4f, 0.04f}, 1640), 0);
         return Finish(b, 7000, 0.8f);
       }},
      {"reward_chime",
       [] {
         return Finish(Chord({1046.5f, 1318.51f, 1567.98f, 2093.0f}, 0.07f, 0.35f, Waveform::Sine, 0.5f), 0, 0.8f);
       }},
      {"bubble", [] { return Finish(Note(Waveform::Sine, 480, 0.07f, 0.8f, POP, 1250), 0, 0.8f); }},
      {"bubbles",
       [] {
         const std::array<float, 7> at = {0.0f, 0.07f, 0.15f, 0.2f, 0.3f, 0.38f, 0.47f};
         const std::array<float, 7> pitch = {520, 700, 610, 820, 560, 900, 740};
         Buffer b;
         // Each bubble rises to 2.2 times its starting pitch, the first from 520 to 1144 Hz.
         for (size_t i = 0; i < at.size(); ++i)
           Synth::MixInto(b, Note(Waveform::Sine, pitch[i], 0.06f, 0.6f, POP, pitch[i] * 2.2f), at[i]);
         return Finish(b, 4000, 0.75f);
       }},
      {"error_buzz",
       [] {
         Envelope e{0.005f, 0.03f, 0.6f, 0.05f};
         Buffer buzz = Note(Waveform::Square, 196, 0.12f, 0.4f, e);
         // The two squares are a semitone apart, and their 11.65 Hz difference is heard as a rough
         // beating.
         Synth::MixInto(buzz, Note(Waveform::Square, 207.65f, 0.12f, 0.4f, e), 0);
         // A separate copy, because the second buzz must be read unchanged while the first is
         // being written. It starts at 0.17 s, leaving 0.05 s of silence after the first.
         Buffer b = buzz;
         Synth::MixInto(b, buzz, 0.17f);
         return Finish(b, 1400, 0.7f);
       }},
      {"pickaxe_break",
       [] {
         Buffer b = Note(Waveform::Noise, 1800, 0.16f, 0.5f, {0.001f, 0.05f, 0.3f, 0.09f}, 0, 11);
         Synth::LowPass(b, 3500);
         Synth::MixInto(b, Note(Waveform::Sine, 180, 0.2f, 0.8f, {0.002f, 0.05f, 0.5f, 0.12f}, 70), 0);
         Synth::MixInto(b, Note(Waveform::Triangle, 900, 0.09f, 0.3f, POP, 500), 0);
         return Finish(b, 0, 0.85f);
       }},
      {"merge", [] { return Merge(523.25f); }},
      {"merge_high", [] { return Merge(659.25f); }},
      {"cash", [] { return Cash(1.0f); }},
      {"cash_high", [] { return Cash(1.1225f); }},
      {"fanfare",
       [] {
         Buffer b = Chord({523.25f, 659.25f, 783.99f}, 0.1f, 0.18f, Waveform::Triangle, 0.45f);
         Buffer last = Chord({1046.5f}, 0, 0.5f, Waveform::Triangle, 0.5f);
         Synth::MixInto(last, Chord({1318.51f, 1567.98f}, 0, 0.5f, Waveform::Sine, 0.15f), 0);
         // The closing chord enters at 0.3 s, while the third note of the run still sounds until
         // 0.38 s.
         Synth::MixInto(b, last, 0.3f);
         return Finish(b, 6000, 0.85f);
       }},
      {"upgrade",
       [] {
         Buffer b = Note(Waveform::Sine, 392, 0.32f, 0.5f, {0.01f, 0.1f, 0.6f, 0.15f}, 1174.66f);
         Synth::MixInto(b, Note(Waveform::Triangle, 588, 0.32f, 0.15f, {0.01f, 0.1f, 0.6f, 0.15f}, 1762), 0);
         Synth::MixInto(b, Note(Waveform::Sine, 1567.98f, 0.3f, 0.4f, BELL), 0.25f);
         return Finish(b, 8000, 0.8f);
       }},
      {"star",
       [] {
         Buffer b = Note(Waveform::Sine, 1567.98f, 0.12f, 0.5f, {0.001f, 0.04f, 0.3f, 0.07f});
         Synth::MixInto(b, Note(Waveform::Sine, 2093.0f, 0.22f, 0.5f, {0.001f, 0.05f, 0.3f, 0.15f}), 0.06f);
         Synth::MixInto(b, Note(Waveform::Sine, 3135.96f, 0.2f, 0.1f, BELL), 0.06f);
         return Finish(b, 0, 0.7f);
       }},
      {"thud", [] { return Thud(150, 50, 1, false); }},
      {"thud_low", [] { return Thud(130, 45, 2, false); }},
      {"thud_crumble", [] { return Thud(170, 60, 3, true); }},
      {"hit", [] { return Hit(900, 520, 4); }},
      {"hit_low", [] { return Hit(760, 440, 5); }},
      {"hit_high", [] { return Hit(1050, 600, 9); }},
  };
  return recipes;
}

// The clip names must be keys of the recipe table, since Clip answers an unknown name with null
// and that null would go into the effect's list.
struct Entry {
  const char* key;
  SoundEffectType type;
  std::vector<const char*> clips;
  int poolSize;
  float volume;
};

// Kept in step with assets/data/sound_settings.json.
const std::vector<Entry>& DefaultEntries() {
  static const std::vector<Entry> entries = {
      {"Click", SoundEffectType::button_click, {"click", "click_soft"}, 2, 0.6f},
      {"ScreenShow", SoundEffectType::screen_show, {"whoosh"}, 1, 0.4f},
      {"DialogShow", SoundEffectType::dialog_show, {"dialog_pop"}, 1, 0.6f},
      {"DialogReward", SoundEffectType::dialog_reward, {"reward_chime"}, 1, 0.7f},
      {"FinalBubbles", SoundEffectType::final_bubbles, {"bubbles"}, 1, 0.6f},
      {"Error", SoundEffectType::error, {"error_buzz"}, 1, 0.5f},
      {"PickaxeKill", SoundEffectType::pickaxe_kill, {"pickaxe_break"}, 2, 0.7f},
      {"SingleBubble", SoundEffectType::single_bubble, {"bubble"}, 3, 0.5f},
      {"ClickBack", SoundEffectType::button_click_back, {"click_back"}, 2, 0.6f},
      {"PickaxeMerge", SoundEffectType::pickaxe_merge, {"merge", "merge_high"}, 3, 0.7f},
      {"CoinFound", SoundEffectType::coin_found, {"cash", "cash_high"}, 4, 0.5f},
      {"SkinClick", SoundEffectType::skin_button_click, {"skin_click"}, 2, 0.6f},
      {"LevelCompleted", SoundEffectType::level_completed, {"fanfare"}, 1, 0.8f},
      {"CharacterUpgrade", SoundEffectType::character_upgrade, {"upgrade"}, 1, 0.7f},
      {"StarAppear", SoundEffectType::star_appear, {"star"}, 2, 0.5f},
      {"BlockDestroy", SoundEffectType::block_destroy, {"thud", "thud_low", "thud_crumble"}, 4, 0.7f},
      {"PickaxeHit", SoundEffectType::pickaxe_hit, {"hit", "hit_low", "hit_high"}, 4, 0.35f},
  };
  return entries;
}

}  // namespace

std::shared_ptr<AudioClip> SoundLibrary::Clip(std::string_view name) {
  // Without an engine (tools, data checks) every call makes a fresh clip.
  SoundClipCache* cache = Engine::Exists() ? &Engine::Current().EnsureSystem<SoundClipCache>() : nullptr;
  // A hit returns the same object to every caller in this run, so its samples are shared too.
  if (cache)
    if (auto it = cache->clips.find(name); it != cache->clips.end()) return it->second;
  auto recipe = Recipes().find(name);
  if (recipe == Recipes().end()) return nullptr;
  auto clip = AudioClip::FromRecipe(std::string(name), recipe->second, 1, Synth::SAMPLE_RATE);
  if (cache) cache->clips.emplace(std::string(name), clip);
  return clip;
}

std::vector<std::string> SoundLibrary::ClipNames() {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : Recipes()) names.push_back(name);
  return names;
}

// Replaces whatever effects the settings held, so a second call gives the same set again. Call it
// before a SoundManager builds its pools from these settings, because clearing the list destroys
// the effects those pools point to.
void SoundLibrary::FillDefaults(SoundManagerSettings& settings) {
  settings.delayMuteModifier = SoundManagerSettings::DEFAULT_DELAY_MUTE_MODIFIER;
  settings.soundEffects.clear();
  for (const Entry& e : DefaultEntries()) {
    SoundEffect effect;
    effect.effectKey = e.key;
    effect.effectType = e.type;
    effect.poolSize = e.poolSize;
    effect.volume = e.volume;
    for (const char* clip : e.clips) effect.audioClips.push_back(Clip(clip));
    settings.soundEffects.push_back(std::move(effect));
  }
}

}  // namespace ow::game
