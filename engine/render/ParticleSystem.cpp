/*
 * Spawns, ages and draws particles as quads that face the camera. Simulate emits, ages and removes
 * particles on each step, but only queues their motion in _pending. CatchUp replays that queue
 * when Collect or Particles needs it, so position, velocity and rotation are stale until it has
 * run, while age is current. Collect then sorts the particles by depth and adds them to the view's
 * draw list as one item.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"

namespace ow {
namespace {

float Pick(ParticleSystem::Range r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }

// Made once per engine and never changed, shared by every particle system.
std::shared_ptr<Texture> DefaultDot() {
  return RenderRegistry::Cached(
      "particle_dot", [] { return Textures::RadialGradient(32, Color::White(), Color::White().WithAlpha(0)); });
}

struct Billboard {
  float depth;
  // Points into _particles, so it holds only until that vector changes; Collect fills and reads
  // these entries within one call.
  const ParticleSystem::Particle* particle;
  Vector3 view;
};
// Scratch of the one system being collected: emptied on entry, holding nothing between
// calls, kept only so drawing does not allocate every frame.
std::vector<Billboard> g_billboards;

}  // namespace

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  _playOnEnable = true;
}

// Dropping the enable flag here keeps an explicit Play before the first step from being followed
// by a second burst.
void ParticleSystem::Play() {
  _playOnEnable = false;
  _playing = true;
  _elapsed = 0;
  _emitCarry = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  _playOnEnable = false;
  _playing = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  _particles.clear();
  _pending.clear();
}

void ParticleSystem::Emit(int count) {
  // Particles over the cap are dropped, not postponed: with 995 alive and a cap of 1000, Emit(10)
  // adds 5.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  const Transform& t = GetTransform();
  Vector3 direction;
  switch (shape) {
    case Shape::Point:
    case Shape::Sphere:
      direction = Random::InsideUnitSphere().Normalized();
      // A zero sample has no direction to normalise, so it goes up instead of standing still.
      if (direction.SqrMagnitude() == 0) direction = Vector3::Up();
      break;
    case Shape::Hemisphere:
    case Shape::Cone: {
      float spread = shape == Shape::Hemisphere ? 90.0f : coneAngle;
      float tilt = Random::Range(0.0f, spread) * Mathf::DEG2RAD;
      float turn = Random::Range(0.0f, 2.0f * Mathf::PI);
      // A tilt of 0 gives (0, 1, 0), the object's own up axis before its rotation is applied.
      // Hemisphere tilts up to 90 degrees and does not read coneAngle.
      Vector3 local{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
      direction = t.Rotation() * local;
      break;
    }
  }
  Particle p;
  float offset = shape == Shape::Point ? 0.0f : Random::Range(0.0f, shapeRadius);
  p.position = t.Position() + direction * offset;
  p.velocity = direction * Pick(startSpeed);
  // The floor keeps the lifetime above zero, because Collect divides the age by it.
  p.lifetime = std::max(Pick(startLifetime), 1e-3f);
  p.size = Pick(startSize);
  p.rotation = Pick(startRotation);
  p.angularVelocity = Pick(angularVelocity);
  // Steps already queued happened before this particle existed: with 3 waiting, it starts at index
  // 3 and skips 0 to 2.
  p.pendingFrom = static_cast<int>(_pending.size());
  _particles.push_back(p);
}

void ParticleSystem::Update(float dt) { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : dt); }

void ParticleSystem::Simulate(float dt) {
  if (_playOnEnable) {
    _playOnEnable = false;
    if (playOnAwake) {
      Play();
      return;  // the burst appears where the system is now, and moves from the next step
    }
  }
  if (dt <= 0) return;
  if (_playing) {
    _elapsed += dt;
    float emitTime = dt;
    if (!loop && _elapsed >= duration) {
      // Only the part of the step before the end emits: duration 1, 0.95 elapsed and a step of 0.1
      // leave 0.05.
      emitTime = std::max(0.0f, dt - (_elapsed - duration));
      _playing = false;
    } else if (loop && _elapsed >= duration) {
      _elapsed = std::fmod(_elapsed, std::max(duration, 1e-3f));
    }
    // The fraction carries over so that slow rates still emit: 25 per second over 0.05 s gives
    // 1.25, so one particle now and 0.25 kept.
    _emitCarry += rateOverTime * emitTime;
    int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    Emit(n);
  }
  if (_particles.empty()) return;
  // Queued after Emit, so particles born in this step also move and age by it. A drag of 2 over
  // 0.1 s keeps 0.8 of the velocity; the clamp at 0 stops strong drag from reversing it.
  _pending.push_back({dt, Vector3::Down() * (9.81f * gravityModifier), std::max(0.0f, 1.0f - drag * dt)});
  bool anyDied = false;
  for (Particle& p : _particles) {
    p.age += dt;
    anyDied |= p.age >= p.lifetime;
  }
  if (anyDied)
    _particles.erase(
        std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        _particles.end());
  if (_particles.empty()) {
    _pending.clear();
  } else if (_pending.size() >= MAX_PENDING_STEPS) {
    // Replaying at the limit bounds the queue when nothing reads the particles for a long time.
    CatchUp();
  }
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::Particles() const {
  CatchUp();
  return _particles;
}

void ParticleSystem::CatchUp() const {
  if (_pending.empty()) return;
  for (Particle& p : _particles) {
    for (size_t i = static_cast<size_t>(p.pendingFrom); i < _pending.size(); ++i) {
      const Step& s = _pending[i];
      // The order matters: gravity, then drag, then a move with the new velocity.
      p.velocity = (p.velocity + s.gravity * s.dt) * s.keep;
      p.position += p.velocity * s.dt;
      p.rotation += p.angularVelocity * s.dt;
    }
    // Indices refer to the queue emptied below, so each particle must start again from 0.
    p.pendingFrom = 0;
  }
  _pending.clear();
}

void ParticleSystem::Collect(RenderView& view) {
  if (_particles.empty()) return;
  CatchUp();
  const Material& material = DrawMaterial();
  std::shared_ptr<Texture> own = material.MainTexture();
  if (!own && !_defaultDot) _defaultDot = DefaultDot();
  const Texture* texture = own ? own.get() : _defaultDot.get();
  const Color tint = startColor * material.MainColor();

  g_billboards.clear();
  for (const Particle& p : _particles) {
    Vector3 v = view.ToCamera(p.position);
    if (!view.InDepthRange(v.z)) continue;
    g_billboards.push_back({v.z, &p, v});
  }
  if (g_billboards.empty()) return;
  // Farthest first, so nearer particles blend over those behind; equal depths keep their order in
  // _particles.
  std::stable_sort(g_billboards.begin(), g_billboards.end(),
                   [](const Billboard& a, const Billboard& b) { return a.depth > b.depth; });

  // The whole system is ordered against other items by the object's position, not by its
  // particles.
  Vector3 centre = view.ToCamera(GetTransform().Position());
  view.list.BeginItem(texture, sortingOrder, centre.z, EnableOrder());
  for (const Billboard& b : g_billboards) {
    const Particle& p = *b.particle;
    float life = Mathf::Clamp01(p.age / p.lifetime);
    float half = 0.5f * p.size * Mathf::LerpUnclamped(sizeOverLifetimeStart, sizeOverLifetimeEnd, life);
    Color c = tint * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, life);
    float a = p.rotation * Mathf::DEG2RAD;
    // Half the size is folded into the sine and cosine: unrotated with half = 1, the corners are
    // (-1, -1), (-1, 1), (1, 1) and (1, -1).
    float cs = std::cos(a) * half, sn = std::sin(a) * half;
    // Corners in camera space, turned about the view axis.
    const Vector2 offsets[4] = {{-cs + sn, -sn - cs}, {-cs - sn, -sn + cs}, {cs - sn, sn + cs}, {cs + sn, sn - cs}};
    const Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    int first = view.list.AddVertex(view.At(b.view + Vector3(offsets[0].x, offsets[0].y, 0), c, uvs[0]));
    for (int k = 1; k < 4; ++k)
      view.list.AddVertex(view.At(b.view + Vector3(offsets[k].x, offsets[k].y, 0), c, uvs[k]));
    // Both triangles share the diagonal from corner 0 to corner 2.
    view.list.AddTriangle(first, first + 1, first + 2);
    view.list.AddTriangle(first, first + 2, first + 3);
  }
  view.list.EndItem();
}

}  // namespace ow
