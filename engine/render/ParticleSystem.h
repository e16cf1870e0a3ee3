#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace ow {

// Bursts and streams of camera-facing particles, simulated in world space. Play starts
// an emission of `duration` seconds (looped when `loop`) that first emits `burstCount`
// particles and then `rateOverTime` per second; Emit adds particles at once whether
// playing or not. Particles start at the object with a speed out of the shape, fall with
// gravity × gravityModifier, slow with drag, and scale and tint over their life.
// Colour = startColor × the life colour × "_MainColor"; "_MainTex" textures them, else a
// soft round dot. Time is the scaled frame time unless useUnscaledTime.
class ParticleSystem final : public Renderer {
 public:
  struct Range {
    float min = 0, max = 0;
  };
  enum class Shape { Point, Sphere, Hemisphere, Cone };

  float duration = 1.0f;
  bool loop = false;
  // Plays whenever the object becomes active, from the next simulation step on, so
  // fields set right after AddComponent or SetActive still apply.
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  Range startLifetime{0.6f, 1.0f};
  Range startSpeed{2.0f, 4.0f};
  Range startSize{0.1f, 0.2f};
  Range startRotation{0.0f, 0.0f};    // degrees
  Range angularVelocity{0.0f, 0.0f};  // degrees per second
  Color startColor = Color::White();
  float gravityModifier = 0.0f;  // multiples of 9.81 world units per second², downwards
  float drag = 0.0f;             // fraction of the speed lost per second
  int burstCount = 10;
  float rateOverTime = 0.0f;
  int maxParticles = 1000;
  Shape shape = Shape::Sphere;
  float shapeRadius = 0.0f;  // spawn distance from the centre, up to this
  float coneAngle = 25.0f;   // degrees around the object's up axis, for Cone and Hemisphere
  float sizeOverLifetimeStart = 1.0f, sizeOverLifetimeEnd = 1.0f;  // multipliers of the start size
  Color colorOverLifetimeStart = Color::White();
  Color colorOverLifetimeEnd = Color::White();

  void Play();
  // Ends emission; live particles play out unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  // Playing (or about to play on activation), or particles still alive.
  bool IsAlive() const { return IsPlaying() || !_particles.empty(); }
  bool IsPlaying() const { return _playing || (_playOnEnable && playOnAwake); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Advances emission and particles by `dt` seconds (Update does this each frame).
  void Simulate(float dt);

  struct Particle {
    Vector3 position, velocity;
    float age = 0, lifetime = 1;
    float size = 1;
    float rotation = 0, angularVelocity = 0;
    // The first of the steps not yet applied to its motion.
    int pendingFrom = 0;
  };
  // The particles, moved up to the last step.
  const std::vector<Particle>& Particles() const;

  void OnEnable() override;
  void Update(float dt) override;
  void Collect(RenderView& view) override;

 private:
  // The soft dot drawn when the material has no texture, shared through the engine.
  std::shared_ptr<Texture> _defaultDot;
  // One step of the motion, kept until a frame or a caller looks at the particles: a run
  // that draws no frame only ages them. The steps are applied later in the same order,
  // so the particles end where stepping each frame would have put them.
  struct Step {
    float dt;
    Vector3 gravity;
    float keep;
  };
  static constexpr size_t MAX_PENDING_STEPS = 240;
  void EmitOne();
  void CatchUp() const;
  mutable std::vector<Particle> _particles;
  mutable std::vector<Step> _pending;
  bool _playing = false;
  bool _playOnEnable = false;
  float _elapsed = 0;
  float _emitCarry = 0;
};

}  // namespace ow
