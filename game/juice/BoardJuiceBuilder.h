#pragma once

namespace ow {
class Transform;
}

namespace ow::game {

class MergeController;
class TierBadges;
class MergeBurst;

// Dresses the lobby's merge board with its juice: the burst of every merge, the gentle
// bob of what rests on the board, the wheel's sockets, and the tier badges, which go under `lobbyScreen`
// just above its touch area (the lobby's buttons and dialogs stay on top). Object names:
// `MergeBurst` (active while it plays), `WheelSockets`, `TierBadge<cell>` with its label
// `Tier`.
class BoardJuiceBuilder {
 public:
  struct Parts {
    MergeBurst* burst = nullptr;
    TierBadges* badges = nullptr;
  };
  static Parts Build(MergeController& board, Transform& lobbyScreen);
};

}  // namespace ow::game
