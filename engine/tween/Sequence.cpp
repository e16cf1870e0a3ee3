/*
 * Lets calling code build a timeline through a light handle. Creating one makes a shared core and
 * launches it like a tween; each building call then forwards to that core and returns the same
 * handle, so calls can be chained. On a handle without a core the building calls do nothing.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/SequenceCore.h"

namespace ow {
namespace {
// The cast is unchecked: it relies on the handle's core having been made by Create as a
// SequenceCore.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) { return static_cast<SequenceCore*>(core.get()); }
}  // namespace

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  Tween::Launch(core);
  return Sequence(std::move(core));
}

Sequence& Sequence::Append(const Tween& tween) {
  if (_core) AsSequence(_core)->Append(tween.Core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (_core) AsSequence(_core)->Join(tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (_core) AsSequence(_core)->Insert(at, tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (_core) AsSequence(_core)->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (_core) AsSequence(_core)->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (_core) AsSequence(_core)->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (_core) AsSequence(_core)->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace ow
