#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace ow {

// A timeline of child tweens and callbacks that plays, loops and eases like one tween.
// Children take their start values when the timeline first reaches them. The contents
// are fixed once the sequence starts playing.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() = default;

  void Append(std::shared_ptr<TweenCore> child);
  void Join(std::shared_ptr<TweenCore> child);  // at the start of the last one added
  void Insert(float at, std::shared_ptr<TweenCore> child);
  void AppendInterval(float seconds);
  void PrependInterval(float seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(float at, std::function<void()> callback);

  void MarkKilled() override;
  void Release() override;

 protected:
  void Startup() override;
  void Apply(int loop, float t) override;
  void RewindToStart() override;
  Ease DefaultEase() const override { return Ease::Linear; }

 private:
  struct Item {
    float time = 0;
    std::shared_ptr<TweenCore> tween;  // or else a callback
    std::function<void()> callback;
  };
  bool CanChange();
  void MoveTo(float local);

  std::vector<Item> _items;
  float _lastStart = 0;
  // Where the timeline was last shown; -1 before the start, so callbacks at 0 fire.
  float _cursor = -1;
  int _cursorLoop = 0;
  bool _locked = false;
};

}  // namespace ow
