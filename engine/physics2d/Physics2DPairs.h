#pragma once

class b2World;

namespace ow {

// The new pairs of a step that follows the creation of shapes, found before the step as
// Box2D's own first search would find them, without most of its work. Box2D looks for
// the partners of every new shape at the start of such a step, and a level's thousands
// of new blocks, all on the static body, find one another: pairs without a dynamic body,
// which never make a contact. Here a shape whose box meets no dynamic body's box skips
// its search; every other search runs as Box2D runs it, so the contacts are made in the
// same order and the step plays the same.
class Physics2DPairs {
 public:
  // Call right before b2World::Step, only when shapes were created since the last step
  // (the step would then search at once; otherwise it searches after solving).
  static void FindNew(b2World& world);
};

}  // namespace ow
