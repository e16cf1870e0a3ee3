#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/autoplay/AutoplayBrain.h"
#include "game/autoplay/BotSkill.h"
#include "game/autoplay/LevelSummary.h"

namespace ow::game {

class DigLevelController;
class GameContext;
class LobbyUI;
class MergeController;
class OreBox;
class GiftBoxPicker;

// Plays the real game by itself, as a person would: it reads what the game shows (the
// profile, the board, the level's blocks, the wheel) and acts only through input, the
// way scripts do: taps on named buttons, drags between the board's places through the
// main camera, and the arrow keys that feed the steering axes. The host calls
// BeforeFrame() before every frame, as it does for a script.
//
// In the lobby it follows AutoplayBrain's policy; in a level it steers the wheel toward
// the nearest block left, turns to another one when the wheel makes no progress for a
// while and gives the level up when nothing is dug for a long time; after the results it
// continues and never takes the revive (a video is a choice a balance measure must not
// lean on).
class AutoplayPlayer {
 public:
  static constexpr int MAX_ATTEMPTS = 25;          // a level lost this often ends the run
  static constexpr float STUCK_SECONDS = 2.5f;     // no block damaged at the target: try another
  static constexpr float REACH = 2.5f;             // hub to a target's centre: the wheel is at it
  static constexpr float EXCLUDE_SECONDS = 8.0f;   // how long a given-up target is left alone
  static constexpr float GIVE_UP_SECONDS = 60.0f;  // no block damaged at all: leave the level
  static constexpr float IDLE_SECONDS = 60.0f;     // nothing to do anywhere: stop the run
  static constexpr int DRAG_FRAMES = 4;
  static constexpr int SETTLE_FRAMES = 18;  // a dropped pickaxe's settle tween and a little
  static constexpr int GIFT_FRAMES = 40;    // a gift box opens half a second after a tap

  // `levels`: stop after this many levels (0: play on until stopped). A skill weaker
  // than the expert draws its slips from its own generator, seeded with `seed`, so the
  // game's random sequence is the same whoever plays.
  explicit AutoplayPlayer(int levels, BotSkill skill = {}, std::uint32_t seed = 1);
  ~AutoplayPlayer();
  AutoplayPlayer(const AutoplayPlayer&) = delete;
  AutoplayPlayer& operator=(const AutoplayPlayer&) = delete;

  // True: run the next frame; false: the player is done.
  bool BeforeFrame();
  bool Finished() const { return _finished; }
  // True when it stopped before its levels were done (a level lost too often, a stuck screen).
  bool GaveUp() const { return _gaveUp; }
  const std::vector<LevelSummary>& Summaries() const { return _summaries; }
  // Told each time a level's summary is complete.
  std::function<void(const LevelSummary&)> onLevel;

 private:
  struct Step {
    enum class Kind { Down, Move, Up, Wait } kind;
    Vector2 screen;
  };

  void TrackCoins();
  void LobbyTurn(LobbyUI& lobby);
  // In the arena: the player's agent on a bot brain, then continue after the match.
  bool ArenaTurn();
  void PickerTurn();
  void UpgradesTurn();
  // The upgrade the policy buys now, or -1 (AutoplayBrain::UpgradeToBuy over the skills
  // that pay while playing: offline income never does while the game runs).
  int WantedUpgrade() const;
  void GameplayTurn(DigLevelController& level);
  void ResultsTurn(DigLevelController* level);
  void BeginLevel(int level);
  void EndAttempt(DigLevelController& level);
  void FinishLevel(bool won);
  void Stop(const std::string& why);
  void Idle(const std::string& where);

  bool Click(const std::string& name);
  bool Drag(int from, int to, int frames);
  void Wait(int frames);
  void SetKeys(AutoplayBrain::Keys keys);
  // The skill's slips: a uniform draw in [0, 1) and a normal one (mean 0, sigma 1).
  float Chance();
  float Gauss();
  int Frames(float seconds) const;
  // The steering toward `delta` as this skill aims it.
  AutoplayBrain::Keys AimKeys(Vector2 delta);
  // Queues a tap on the stand-in advertisement's close button when one shows.
  bool CloseAdvertisement();
  void ApplyStep(const Step& step);

  // What the open scene holds, found once per scene (the handles read empty once it goes).
  DigLevelController* Level();
  MergeController* Board();
  GiftBoxPicker* Picker();
  bool FaderShows();

  Ref<DigLevelController> _level;
  Ref<MergeController> _board;
  Ref<GiftBoxPicker> _picker;
  Ref<GameObject> _fader;
  // The running engine's game context, taken once at the top of each frame.
  GameContext* _context = nullptr;

  int _levelsWanted = 0;
  BotSkill _skill;
  std::mt19937 _rng;
  // One lobby visit's whims, drawn when it starts (reset when an attempt starts).
  bool _visitDrawn = false;
  bool _missesMerges = false;
  bool _onAWhim = false;
  bool _strandedSeen = false;
  std::string _pairState;  // the board whose pairs are being noticed, and since when
  double _pairSince = -1;
  int _pickerSlot = 2;  // the slot the picker is stopped on, the centre when aimed well
  float _drift = 0;     // degrees
  bool _finished = false;
  bool _done = false;  // finished once the steps under way are played out
  bool _gaveUp = false;
  std::vector<LevelSummary> _summaries;
  std::optional<LevelSummary> _current;
  int _lastCoins = 0;
  bool _coinsSeen = false;

  std::vector<Step> _steps;  // one per frame, in order
  size_t _nextStep = 0;

  // The attempt in play.
  bool _inAttempt = false;
  double _attemptStart = 0;
  int _armed = 0;
  std::vector<Ref<OreBox>> _blocks;
  std::map<size_t, double> _excludedUntil;  // block index -> game time
  std::int64_t _remaining = -1;             // hit points left in the level
  double _lastProgress = 0;
  double _heldSince = 0;  // at the target with no block damaged since
  int _target = -1;
  AutoplayBrain::Keys _keys;
  int _steerCountdown = 0;
  bool _pendingWin = false;
  int _strongestSeen = 0;  // the best pickaxe the level's lobby showed

  // The lobby: the same board and coins after a move means the move did nothing.
  std::string _lastLobbyState;
  int _sameLobbyMoves = 0;
  double _pickerOpened = -1;
  double _idleSince = -1;
};

}  // namespace ow::game
