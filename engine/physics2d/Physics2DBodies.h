#pragma once

namespace ow {

class Rigidbody2D;
struct Physics2DWorld;

// Keeps the Box2D bodies of Rigidbody2D components in step with them: their fields,
// teleports and MovePosition targets before the step, their poses written back after.
class Physics2DBodies {
 public:
  // Makes the component's body in its world, from its fields and transform.
  static void Create(Rigidbody2D& rb);
  // The configured mass wins over the shapes' density; the rotational inertia scales with it.
  static void UpdateMass(Rigidbody2D& rb);
  // Applies changed fields; true when the body's shapes may need another home.
  static bool ApplyFields(Rigidbody2D& rb);
  // Applies a transform moved by game code, pending forces and MovePosition targets.
  static void ApplyMoves(Rigidbody2D& rb, float dt);
  // Writes dynamic and kinematic bodies back to their transforms after the step.
  static void WriteBack(Physics2DWorld& world);
};

}  // namespace ow
