/*
 * Plays child tweens and callbacks along one timeline. Building calls store items and stretch the
 * duration; the first play locks and sorts them. After that, each eased progress becomes a
 * position on the timeline, and moving the cursor there drives the children and fires callbacks. A
 * callback may kill the sequence, so playback checks for that between steps.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace ow {

bool SequenceCore::CanChange() {
  if (IsKilled()) return false;
  if (_locked) {
    Log::Error("Tween: a sequence cannot change once it has started");
    return false;
  }
  return true;
}

void SequenceCore::Append(std::shared_ptr<TweenCore> child) { Insert(duration, std::move(child)); }

// After a 1 s tween is appended to an empty sequence, joining a 2 s one starts both at 0 and makes
// the duration 2.
void SequenceCore::Join(std::shared_ptr<TweenCore> child) { Insert(_lastStart, std::move(child)); }

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> child) {
  if (!CanChange() || !child) return;
  if (child.get() == this || child->IsKilled() || child->IsNested() || child->HasAdvanced()) {
    Log::Error("Tween: only a new tween that is in no sequence can join one");
    return;
  }
  at = std::max(at, 0.0f);
  // Adopt must come before the length is read, since it turns endless loops into one; the duration
  // would otherwise become infinite. A child at 1 with delay 0.5 and two 1 s loops ends at 3.5.
  child->Adopt();
  duration = std::max(duration, at + child->delay + child->FullDuration(true));
  _lastStart = at;
  _items.push_back({at, std::move(child), nullptr});
}

void SequenceCore::AppendInterval(float seconds) {
  if (!CanChange()) return;
  duration += std::max(seconds, 0.0f);
}

void SequenceCore::PrependInterval(float seconds) {
  if (!CanChange()) return;
  seconds = std::max(seconds, 0.0f);
  for (Item& item : _items) item.time += seconds;
  _lastStart += seconds;
  duration += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
  if (!CanChange() || !callback) return;
  at = std::max(at, 0.0f);
  duration = std::max(duration, at);
  _items.push_back({at, nullptr, std::move(callback)});
}

void SequenceCore::MarkKilled() {
  TweenCore::MarkKilled();
  // Children ignore Kill while nested, so their parent has to mark them.
  for (Item& item : _items)
    if (item.tween) item.tween->MarkKilled();
}

void SequenceCore::Release() {
  TweenCore::Release();
  for (Item& item : _items)
    if (item.tween) item.tween->Release();
  _items.clear();
}

void SequenceCore::Startup() {
  _locked = true;
  // A stable sort keeps items with equal times in the order they were added, which decides who
  // writes last.
  std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.time < b.time; });
}

void SequenceCore::Apply(int loop, float t) {
  // The clamp holds an overshooting ease within the timeline.
  const float local = std::clamp(EasedProgress(loop, t) * duration, 0.0f, duration);
  if (loop != _cursorLoop) {
    // Finish the loop we were in, then go to where the new one begins.
    const bool yoyo = loopType == LoopType::Yoyo;
    // With linear ease and a duration of 2, entering restart loop 1 at t 0.25 goes to 2, silently
    // back to 0, then on to 0.5.
    MoveTo(yoyo && _cursorLoop % 2 == 1 ? 0.0f : duration);
    if (IsKilled()) return;
    const float begin = yoyo && loop % 2 == 1 ? duration : 0.0f;
    if (begin != _cursor) MoveTo(begin);
    if (IsKilled()) return;
    if (begin == 0.0f) _cursor = -1.0f;
    _cursorLoop = loop;
  }
  MoveTo(local);
}

void SequenceCore::RewindToStart() {
  if (_cursor > 0.0f) MoveTo(0.0f);
  _cursor = -1.0f;
  _cursorLoop = 0;
}

// Forwards, children are shown in timeline order and callbacks passed over fire;
// backwards, children are shown in reverse order and callbacks stay silent. Either
// way the child that comes later on a shared value has the last word.
void SequenceCore::MoveTo(float local) {
  if (local >= _cursor) {
    // The old position is an open lower bound: moving from 1 to 2 fires a callback at 2 but does
    // not repeat one at 1.
    const float from = _cursor;
    _cursor = local;
    for (size_t i = 0; i < _items.size(); ++i) {
      if (IsKilled()) return;
      const Item& item = _items[i];
      if (item.tween) {
        // A started child whose time lies ahead is put back to its start; one not reached yet is
        // left alone, so it does not take its start values early.
        if (local >= item.time || item.tween->HasStarted()) item.tween->DriveTo(std::max(local - item.time, 0.0f));
      } else if (item.time > from && item.time <= local) {
        item.callback();
      }
    }
  } else {
    _cursor = local;
    for (size_t i = _items.size(); i-- > 0;) {
      if (IsKilled()) return;
      const Item& item = _items[i];
      if (item.tween && item.tween->HasStarted()) item.tween->DriveTo(std::max(local - item.time, 0.0f));
    }
  }
}

}  // namespace ow
