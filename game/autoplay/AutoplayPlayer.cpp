/*
 * Plays the game through scripted pointer and key input, as a player would. Each BeforeFrame call
 * plays one queued step; only when the queue is empty does it look at the shown screen and let
 * that screen's turn method choose what to do. Click, Drag and Wait merely add steps to the queue,
 * while SetKeys acts at once and the keys stay down until changed. A level's summary is opened by
 * BeginLevel, gathers figures over the attempts, and is closed by FinishLevel or Stop, which hand
 * it to onLevel.
 */
#include "game/autoplay/AutoplayPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptPlaces.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/arenascene/ArenaMatch.h"
#include "game/arenascene/ArenaSceneBuilder.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkillType.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/SkillEffects.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/OreBox.h"
#include "game/level/DigLevelController.h"
#include "game/lobby/LobbyUI.h"
#include "game/merge/MergeController.h"
#include "game/progression/GiftBoxPicker.h"
#include "game/progression/PlayerUpgradesUI.h"
#include "game/services/AdsManager.h"
#include "game/services/StandInAdNetwork.h"
#include "game/services/StandInAdOverlay.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/ScreenType.h"
#include "game/ui/SingleScreen.h"

namespace ow::game {
namespace {

// Unscaled time, so the waits and limits measured with it do not stretch or stop with the game's
// time scale.
double Now() { return static_cast<double>(Time::UnscaledTime()); }

InputSystem* Input() { return Engine::Exists() ? Engine::Current().GetSystem<InputSystem>() : nullptr; }

// Looks in the active scene first, then in the persistent one; null when neither has the component
// or no engine runs.
template <typename T>
T* FindInScenes() {
  if (!Engine::Exists()) return nullptr;
  Engine& engine = Engine::Current();
  for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
    if (T* t = scene->FindComponent<T>()) return t;
  return nullptr;
}

bool IsActive(std::string_view name) {
  if (!Engine::Exists()) return false;
  Engine& engine = Engine::Current();
  for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
    if (GameObject* o = scene->Find(name); o && o->ActiveInHierarchy()) return true;
  return false;
}

// An inactive or dying object ends the walk there, so its children are not looked at either.
void CollectButtons(GameObject& object, std::vector<Button*>& out) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
  object.GetComponents(out);
  for (Transform* child : object.GetTransform().Children()) CollectButtons(child->GetGameObject(), out);
}

SingleScreen* ShownScreen(const ScreenNavigator& navigator) {
  const ModalScreensController* controller = navigator.Controller();
  SingleScreen* current = controller ? controller->CurrentScreen() : nullptr;
  if (!current || !current->GetGameObject().ActiveInHierarchy()) return nullptr;
  return current;
}

// The object names of the upgrades screen's buttons, by skill index.
constexpr const char* SKILL_NAMES[] = {"LuckyPickaxe", "Crit", "GoldRush", "LuckyMerge", "CoinsMiner"};

// A fingerprint of coins and owned pickaxes, in order, to tell whether anything changed between
// two looks: 120 coins with ids 2, 0 and 1 give "120_2_0_1".
std::string LobbyState(const PlayerData& p) {
  std::string text = std::to_string(p.Coins);
  for (int id : p.OwnedWeapons) text += "_" + std::to_string(id);
  return text;
}

}  // namespace

// The seed fixes the sequence of random draws behind the player's mistakes.
AutoplayPlayer::AutoplayPlayer(int levels, BotSkill skill, std::uint32_t seed)
    : _levelsWanted(levels), _skill(std::move(skill)), _rng(seed) {}

AutoplayPlayer::~AutoplayPlayer() = default;

// Returns false once the run is over. Coins are tracked before anything else, so gains made while
// queued steps play are not missed.
bool AutoplayPlayer::BeforeFrame() {
  if (_finished) return false;
  _context = &GameContext::Running();
  TrackCoins();
  if (_nextStep < _steps.size()) {
    ApplyStep(_steps[_nextStep++]);
    return true;
  }
  _steps.clear();
  _nextStep = 0;
  // Set by FinishLevel, but acted on only here, after the queue has run empty, so the last click
  // is still carried out.
  if (_done) {
    _finished = true;
    return false;
  }

  // A window shows the stand-in advertisement over the game, paused behind it, until its
  // close button is tapped.
  if (CloseAdvertisement()) return true;
  if (ArenaTurn()) return !_finished;
  SingleScreen* screen = ShownScreen(_context->Get<ScreenNavigator>());
  DigLevelController* level = Level();
  // Done before the checks for a screen and the fader, so keys are let go and the attempt's time
  // is taken as soon as the level is complete.
  if (_inAttempt && level && level->IsGameComplete()) EndAttempt(*level);
  // The fader takes touches while it shows.
  if (!screen || FaderShows()) return true;
  switch (screen->GetScreenType()) {
    case ScreenType::Lobby:
      if (auto* lobby = dynamic_cast<LobbyUI*>(screen)) LobbyTurn(*lobby);
      break;
    case ScreenType::Gameplay:
      if (level) GameplayTurn(*level);
      break;
    case ScreenType::LevelCompleted:
      ResultsTurn(level);
      break;
    case ScreenType::PlayerUpgrades:
      UpgradesTurn();
      break;
    default:
      // A screen the player has no business on: back to the lobby.
      if (!Click("CloseButton")) Idle(std::string(ScreenTypeName(screen->GetScreenType())));
      break;
  }
  return !_finished;
}

bool AutoplayPlayer::ArenaTurn() {
  // Only the arena's scene holds a match; looking through Main for one every frame was
  // most of a simulation's time.
  if (!Engine::Exists() || Engine::Current().ActiveScene().Name() != ArenaSceneBuilder::SCENE_NAME) return false;
  auto* match = FindInScenes<ArenaMatch>();
  if (!match) return false;
  // Asked for on each look, as nothing here records whether this match already has it.
  match->EnableAutopilot();
  if (match->IsOver()) Click("ArenaContinueButton");
  return true;
}

// Keeps the controller found last and searches again only when the reference yields nothing. Board
// and Picker work the same way.
DigLevelController* AutoplayPlayer::Level() {
  if (!_level.Get()) _level = Ref<DigLevelController>(FindInScenes<DigLevelController>());
  return _level.Get();
}

MergeController* AutoplayPlayer::Board() {
  if (!_board.Get()) _board = Ref<MergeController>(FindInScenes<MergeController>());
  return _board.Get();
}

GiftBoxPicker* AutoplayPlayer::Picker() {
  if (!_picker.Get()) _picker = Ref<GiftBoxPicker>(FindInScenes<GiftBoxPicker>());
  return _picker.Get();
}

bool AutoplayPlayer::FaderShows() {
  // The object is remembered even while it is inactive, so most calls need no search by name;
  // whether it shows is asked afresh each time.
  if (!_fader.Get() && Engine::Exists()) {
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
      if (GameObject* o = scene->Find("SceneFader")) {
        _fader = Ref<GameObject>(o);
        break;
      }
  }
  const GameObject* fader = _fader.Get();
  return fader && fader->ActiveInHierarchy();
}

void AutoplayPlayer::TrackCoins() {
  const PlayerData& p = _context->Get<PlayerData>();
  // Only rises count, so spending does not lessen the sum: 100, 130, 90, 110 coins make 30 + 20 =
  // 50 earned. The sum is formed in 64 bits and capped at the largest int.
  if (_coinsSeen && _current && p.Coins > _lastCoins)
    _current->coinsEarned = static_cast<int>(std::min<std::int64_t>(
        std::int64_t{_current->coinsEarned} + (p.Coins - _lastCoins), std::numeric_limits<int>::max()));
  _lastCoins = p.Coins;
  _coinsSeen = true;
}

// Replaces the summary and takes the present coins as the starting point, so earlier gains are not
// credited to this level.
void AutoplayPlayer::BeginLevel(int level) {
  const PlayerData& p = _context->Get<PlayerData>();
  _current = LevelSummary{};
  _current->level = level;
  _current->coinsStart = p.Coins;
  _lastCoins = p.Coins;
  _strongestSeen = 0;
}

// The clock starts at the first idle look and runs on until some action sets _idleSince back to
// -1. Whoever acts successfully must do that, or separate short waits would add up to a stop.
void AutoplayPlayer::Idle(const std::string& where) {
  if (_idleSince < 0) _idleSince = Now();
  if (Now() - _idleSince > IDLE_SECONDS) Stop("nothing to do on " + where);
}

// Ends the run as given up. The summary is copied and cleared before onLevel is called, and any
// steps still queued are never played.
void AutoplayPlayer::Stop(const std::string& why) {
  Log::Error("Autoplay: stopped: {0}", why);
  // The level under way is reported as it stands (a stranded lobby, for one).
  if (_current) {
    LevelSummary s = *_current;
    s.coinsEnd = _context->Get<PlayerData>().Coins;
    _summaries.push_back(s);
    _current.reset();
    if (onLevel) onLevel(s);
  }
  _finished = true;
  _gaveUp = true;
}

// Handles one look at the lobby: open dialogs first, then waiting while the lobby is busy, then
// upgrades, then one move on the board. Returning early is normal, since the next look starts
// again from the top.
void AutoplayPlayer::LobbyTurn(LobbyUI& lobby) {
  PlayerData& p = _context->Get<PlayerData>();
  // A lost level comes back with the same number and keeps its summary, so its attempts add up in
  // one record.
  if (!_current || _current->level != p.CurrentWin) BeginLevel(p.CurrentWin);
  const std::string dialog = lobby.OpenDialogName();
  if (dialog == "NewPickaxeDialog") {
    if (Click("NewPickaxeClose")) Wait(10);
    return;
  }
  if (dialog == "GiftBoxPicker") {
    PickerTurn();
    return;
  }
  if (dialog == "ComingSoonPanel") {
    Click("ComingSoonClose");
    return;
  }
  // No picker is open at this point, so the next one to open starts its own clock and aim.
  _pickerOpened = -1;
  MergeController* board = Board();
  // Remembered during the visit because the board is already cleared by the time a won level is
  // summed up.
  if (board) _strongestSeen = std::max(_strongestSeen, board->Board().StrongestId());
  if (!board || lobby.IsLobbyBusy() || board->SourceCell() >= 0) {
    Idle("the lobby");
    return;
  }
  const double now = Now();
  // Lapses are drawn once per visit, not per look; the start of an attempt clears the flag. A
  // chance of zero uses no random draw.
  if (!_visitDrawn) {
    _visitDrawn = true;
    _missesMerges = _skill.mergeMissChance > 0 && Chance() < _skill.mergeMissChance;
    _onAWhim = _skill.whimChance > 0 && Chance() < _skill.whimChance;
  }
  AutoplayBrain::Lobby view;
  view.board = board->Board();
  view.coins = p.Coins;
  view.price = lobby.WeaponPrice();
  // Counted and logged once per visit, although the lobby may stay stranded over many looks.
  if (!_strandedSeen && AutoplayBrain::Stranded(view)) {
    _strandedSeen = true;
    ++_current->strandedLobbies;
    Log::Error("Autoplay: stranded in the lobby of level {0} with {1} coins", p.CurrentWin, p.Coins);
  }
  if (IsActive("UpgradesButton") && WantedUpgrade() >= 0 && Click("UpgradesButton")) {
    Wait(20);
    return;
  }
  // Pairs are seen once the board has stood still for a while, and the level is not
  // started before the board has been looked over.
  const std::string boardState = LobbyState(p);
  // Any change in coins or pickaxes restarts the wait, so a purchase or a merge has to be followed
  // by a new pause before the next pair is seen.
  if (boardState != _pairState) {
    _pairState = boardState;
    _pairSince = now;
  }
  const bool lookedOver = now - _pairSince >= _skill.mergeNoticeSeconds;
  view.seesMerges = !_missesMerges && lookedOver;
  const AutoplayBrain::Move move = AutoplayBrain::NextLobbyMove(view);
  // Returns before the counting below, so waiting to look the board over is not taken for a lobby
  // that does not answer.
  if (move.kind == AutoplayBrain::Move::Kind::Start && !lookedOver) return;
  // A move that changed nothing is tried a few times (a tween may still hold the place),
  // then the lobby is taken as stuck.
  std::string state = LobbyState(p);
  // The first look at a state counts 0 and each further look at the same one adds 1, so the
  // fourteenth in a row reaches 13 and stops the run.
  _sameLobbyMoves = state == _lastLobbyState ? _sameLobbyMoves + 1 : 0;
  _lastLobbyState = state;
  if (_sameLobbyMoves > 12) {
    Stop("the lobby of level " + std::to_string(p.CurrentWin) + " does not answer");
    return;
  }
  bool acted = false;
  using Kind = AutoplayBrain::Move::Kind;
  switch (move.kind) {
    case Kind::OpenGift:
      // Picking up and dropping on the same place amounts to a tap, which is how a gift box is
      // opened here.
      acted = Drag(move.from, move.from, 1);
      if (acted) Wait(GIFT_FRAMES);
      break;
    case Kind::Buy:
      acted = Click("BuyButton");
      if (acted) Wait(4);
      break;
    case Kind::Drag:
      acted = Drag(move.from, move.to, DRAG_FRAMES);
      if (acted) Wait(SETTLE_FRAMES);
      break;
    case Kind::Start:
      acted = Click("StartButton");
      if (acted) Wait(10);
      break;
    case Kind::None:
      break;
  }
  if (acted) {
    _idleSince = -1;
    // Added to the wait already queued for the move itself, so a slower player pauses longer after
    // each action.
    Wait(Frames(_skill.reactionSeconds));
  } else {
    Idle("the lobby");
  }
}

int AutoplayPlayer::WantedUpgrade() const {
  const PlayerData& p = _context->Get<PlayerData>();
  const PlayerSkillsData& skills = _context->Get<PlayerSkillsData>();
  std::vector<int> prices;
  for (int i = 0; i < PlayerSkillsData::MAX_UPGRADES_COUNT; ++i) {
    int level = SkillEffects::LevelOf(p, i);
    int price = PlayerUpgradesUI::NextPrice(skills.GetPrices(), level);
    // -1 marks a skill as not to be bought: one without a positive next price, and CoinsMiner,
    // which is left out on purpose whatever it costs.
    prices.push_back(price > 0 && i != static_cast<int>(SkillType::CoinsMiner) ? price : -1);
  }
  // On a whim the share is 1, so an upgrade may take all the coins; otherwise a price of 30 needs
  // 120 coins.
  return AutoplayBrain::UpgradeToBuy(p.Coins, prices, _onAWhim ? 1 : AutoplayBrain::UPGRADE_SHARE);
}

// Buys one upgrade per look and closes the screen once none is wanted. WantedUpgrade is asked
// again each time, as a purchase changes both the coins and the next price.
void AutoplayPlayer::UpgradesTurn() {
  int skill = WantedUpgrade();
  if (skill >= 0 && Click(std::string("UpgradeButton_") + SKILL_NAMES[skill])) {
    _idleSince = -1;
    // A whim is good for one purchase; after it the usual share of the coins applies again.
    _onAWhim = false;
    Wait(10);
    return;
  }
  if (Click("UpgradesCloseButton"))
    Wait(20);
  else
    Idle("the upgrades");
}

void AutoplayPlayer::PickerTurn() {
  // Stopped when the pointer sweeps over the centre, as a player times it; a player who
  // keeps missing stops it anyway.
  if (_pickerOpened < 0) {
    _pickerOpened = Now();
    // Aims at the middle of the slots 0 to 4. With a spread of 1, a draw of 0.8 rounds to 1 and
    // moves the aim to slot 3; wide misses are held at the ends.
    _pickerSlot = 2;
    if (_skill.pickerSpread > 0)
      _pickerSlot = std::clamp(2 + static_cast<int>(std::lround(Gauss() * _skill.pickerSpread)), 0, 4);
  }
  GiftBoxPicker* picker = Picker();
  bool aimed = picker && picker->GetCurrentRewardIndex() == _pickerSlot;
  // After 3 seconds the button is pressed wherever the pointer is, so an aim that is never met
  // cannot hold up the run.
  if ((aimed || Now() - _pickerOpened > 3.0) && Click("StopButton")) {
    _pickerOpened = -1;
    Wait(45);
  }
}

void AutoplayPlayer::GameplayTurn(DigLevelController& level) {
  if (level.IsGameComplete() || !level.IsStarted()) return;
  DiggerWheel* wheel = level.player;
  if (!wheel) return;
  const double now = Now();
  // The first look at a started level resets everything kept per attempt. The steering countdown
  // starts at 0, so the wheel is steered on this same look.
  if (!_inAttempt) {
    _inAttempt = true;
    _attemptStart = now;
    _armed = 0;
    _blocks.clear();
    _excludedUntil.clear();
    _remaining = -1;
    _lastProgress = _heldSince = now;
    _target = -1;
    _steerCountdown = 0;
    std::vector<OreBox*> found;
    // Blocks are gathered once per attempt, so a position in _blocks stays a steady key for
    // _target and _excludedUntil even as blocks die.
    for (GameObject* root : Engine::Current().ActiveScene().RootObjects()) root->GetComponentsInChildren(found);
    for (OreBox* box : found) _blocks.emplace_back(box);
    if (!_current) BeginLevel(_context->Get<PlayerData>().CurrentWin);
    // Only the first attempt records what the lobby left over; later attempts leave the figure
    // alone.
    if (++_current->attempts == 1) _current->coinsAfterLobby = _context->Get<PlayerData>().Coins;
    _visitDrawn = false;
    _strandedSeen = false;
    _pairState.clear();
    _drift = 0;
    // The start button answered: a lobby that looks the same after a lost level is no
    // sign of a stuck one.
    _lastLobbyState.clear();
    _sameLobbyMoves = 0;
  }
  // The highest number of living pickaxes seen; EndAttempt takes the survivors off it to get those
  // broken.
  _armed = std::max(_armed, wheel->GetAliveWeaponsCount());
  // Steering is decided once every steerFrames looks; in between, the keys last set stay down.
  if (--_steerCountdown > 0) return;
  _steerCountdown = _skill.steerFrames;

  std::vector<AutoplayBrain::Block> view;
  // `view` leaves out dead blocks, so its positions differ from those in _blocks; index[k] gives
  // the _blocks position of view[k].
  std::vector<size_t> index;
  std::int64_t remaining = 0;
  for (size_t i = 0; i < _blocks.size(); ++i) {
    OreBox* box = _blocks[i].Get();
    if (!box || box->IsDead()) continue;
    remaining += box->HP();
    Vector3 at = box->GetTransform().Position();
    auto ex = _excludedUntil.find(i);
    view.push_back({{at.x, at.y}, ex != _excludedUntil.end() && ex->second > now});
    index.push_back(i);
  }
  // Progress means the blocks' total health fell, whichever block was hit. The first look of an
  // attempt, with _remaining at -1, counts as progress too.
  if (_remaining < 0 || remaining < _remaining) _lastProgress = _heldSince = now;
  _remaining = remaining;
  // No damage for this long means the level is abandoned through its leave button. The keys are
  // let go first, and the confirming button is tried first because it only shows on a later look.
  if (now - _lastProgress > GIVE_UP_SECONDS) {
    SetKeys({});
    // The leave button asks first; the next look confirms.
    if (!Click("LeaveConfirm")) Click("LeaveButton");
    return;
  }
  Vector3 hub = wheel->GetTransform().Position();
  Vector2 from{hub.x, hub.y};
  // No damage for a while at the target: the wheel is held up; turn to another block for
  // a time. A wheel still on its way is not held up: counting its travel would turn it
  // back and forth between two blocks far apart for ever.
  if (_target >= 0) {
    auto at = std::find(index.begin(), index.end(), static_cast<size_t>(_target));
    // A target missing from `index` is dead, and testing that first keeps the lookup in `view`
    // from reading past its end.
    if (at == index.end() || (view[static_cast<size_t>(at - index.begin())].position - from).Magnitude() > REACH)
      _heldSince = now;
  }
  if (_target >= 0 && now - _heldSince > STUCK_SECONDS) {
    _excludedUntil[static_cast<size_t>(_target)] = now + EXCLUDE_SECONDS;
    // Both clocks start again, so the next block gets its full time before the wheel turns away or
    // the level is given up.
    _lastProgress = _heldSince = now;
    for (size_t k = 0; k < index.size(); ++k)
      if (index[k] == static_cast<size_t>(_target)) view[k].excluded = true;
  }
  int chosen = AutoplayBrain::ChooseTarget(from, view);
  // Living blocks remain but all are excluded: the exclusions are dropped, and the nearest is
  // tried once more instead of standing still.
  if (chosen < 0 && !view.empty()) {
    _excludedUntil.clear();
    for (auto& b : view) b.excluded = false;
    chosen = AutoplayBrain::ChooseTarget(from, view);
  }
  if (chosen < 0) {
    SetKeys({});
    _target = -1;
    return;
  }
  _target = static_cast<int>(index[static_cast<size_t>(chosen)]);
  SetKeys(AimKeys(view[static_cast<size_t>(chosen)].position - from));
}

// Lets go of the keys and adds this attempt's time and losses to the level's summary. With 5
// pickaxes at most and 2 still alive, 3 count as broken.
void AutoplayPlayer::EndAttempt(DigLevelController& level) {
  SetKeys({});
  _inAttempt = false;
  _blocks.clear();
  if (!_current) return;
  _current->gameSeconds += Now() - _attemptStart;
  int alive = level.player ? level.player->GetAliveWeaponsCount() : 0;
  _current->pickaxesBroken += std::max(0, _armed - alive);
  _pendingWin = level.IsWin();
}

void AutoplayPlayer::ResultsTurn(DigLevelController* level) {
  if (_inAttempt && level) EndAttempt(*level);
  // The results tell the level's last word: a level lost as the last pickaxe broke is
  // won after all when the block that pickaxe dealt its last blow to dies a moment later.
  if (level && level->IsGameComplete()) _pendingWin = level->IsWin();
  if (!Click("ContinueButton")) {
    Idle("the results");
    return;
  }
  _idleSince = -1;
  Wait(20);
  if (!_current) return;
  // After a loss with attempts left neither branch applies: the summary stays open and the next
  // attempt adds to it.
  if (_pendingWin)
    FinishLevel(true);
  else if (_current->attempts >= MAX_ATTEMPTS)
    FinishLevel(false);
}

// Needs an open summary. It is stored and cleared before onLevel is called, so the Stop below for
// a lost level finds none open and does not report it twice.
void AutoplayPlayer::FinishLevel(bool won) {
  const PlayerData& p = _context->Get<PlayerData>();
  LevelSummary s = *_current;
  s.won = won;
  s.coinsEnd = p.Coins;
  // The profile's list, not the lobby's board: a won level has cleared it already.
  MergeBoard owned(_context->Get<PickaxesDB>().GetMaxId());
  owned.Load(p.OwnedWeapons);
  s.strongestPickaxe = owned.StrongestId();
  // A won level's board is cleared at once; what it was armed with is the measure.
  if (won) s.strongestPickaxe = std::max(s.strongestPickaxe, _strongestSeen);
  _summaries.push_back(s);
  _current.reset();
  _pendingWin = false;
  if (onLevel) onLevel(s);
  if (!won) Stop("level " + std::to_string(s.level) + " lost " + std::to_string(s.attempts) + " times");
  // The continue click under way is played out first, so the next lobby is on its way.
  if (_levelsWanted > 0 && static_cast<int>(_summaries.size()) >= _levelsWanted) _done = true;
}

bool AutoplayPlayer::CloseAdvertisement() {
  // Any other ad network makes the cast null, and the rest then falls through to returning false.
  auto* standIn = dynamic_cast<StandInAdNetwork*>(&_context->Get<AdsManager>().Network());
  GameObject* overlay = standIn ? standIn->Overlay() : nullptr;
  auto* close = overlay ? overlay->GetComponentInChildren<StandInAdOverlay>() : nullptr;
  const auto* rect = close ? close->GetGameObject().GetComponent<RectTransform>() : nullptr;
  if (!rect) return false;
  const Vector2 centre = rect->ScreenRect().Center();
  _steps.push_back({Step::Kind::Down, centre});
  _steps.push_back({Step::Kind::Up, centre});
  return true;
}

// Taps the centre of the first usable button with this name, the active scene before the
// persistent one. True means the tap was queued, not that the game has answered it; press and
// release go out on two separate frames.
bool AutoplayPlayer::Click(const std::string& name) {
  if (!Engine::Exists()) return false;
  std::vector<Button*> all;
  Engine& engine = Engine::Current();
  for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
    for (GameObject* root : scene->RootObjects()) CollectButtons(*root, all);
  for (Button* b : all) {
    if (!b->IsActiveAndEnabled() || !b->IsInteractable() || b->GetGameObject().Name() != name) continue;
    const auto* rect = b->GetGameObject().GetComponent<RectTransform>();
    if (!rect) return false;
    Vector2 centre = rect->ScreenRect().Center();
    _steps.push_back({Step::Kind::Down, centre});
    _steps.push_back({Step::Kind::Up, centre});
    return true;
  }
  return false;
}

// Queues a press, `frames` evenly spaced moves and a release. With 4 frames the moves stop at 1/4,
// 2/4, 3/4 and the end, so the pointer is already on the target when it lets go. Nothing is queued
// when the camera or either place cannot be found.
bool AutoplayPlayer::Drag(int from, int to, int frames) {
  Camera* camera = Camera::Main();
  std::optional<Vector3> a = ScriptPlaces::Locate(from);
  std::optional<Vector3> b = ScriptPlaces::Locate(to);
  if (!camera || !a || !b) return false;
  Vector3 sa = camera->WorldToScreenPoint(*a), sb = camera->WorldToScreenPoint(*b);
  Vector2 p{sa.x, sa.y}, q{sb.x, sb.y};
  _steps.push_back({Step::Kind::Down, p});
  for (int i = 1; i <= frames; ++i)
    _steps.push_back({Step::Kind::Move, p + (q - p) * (static_cast<float>(i) / static_cast<float>(frames))});
  _steps.push_back({Step::Kind::Up, q});
  return true;
}

void AutoplayPlayer::Wait(int frames) {
  for (int i = 0; i < frames; ++i) _steps.push_back({Step::Kind::Wait, {}});
}

void AutoplayPlayer::ApplyStep(const Step& step) {
  InputSystem* input = Input();
  // Without an input system the step is dropped, not kept for later, as BeforeFrame has already
  // moved past it.
  if (!input) return;
  switch (step.kind) {
    case Step::Kind::Down:
      input->Script().PointerDown(step.screen);
      break;
    case Step::Kind::Move:
      input->Script().PointerMove(step.screen);
      break;
    case Step::Kind::Up:
      input->Script().PointerUp(step.screen);
      break;
    case Step::Kind::Wait:
      break;
  }
}

// Drops the low 8 bits of a 32-bit draw and divides the other 24 by 2^24. A float holds these
// values exactly, so the result is at least 0 and stays below 1.
float AutoplayPlayer::Chance() { return static_cast<float>(_rng() >> 8) * (1.0f / 16777216.0f); }

float AutoplayPlayer::Gauss() {
  // Box-Muller over two draws; the first is kept off zero for the logarithm.
  const float u = 1.0f - Chance(), v = Chance();
  return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

// Reckons with 60 frames a second: 0.25 seconds become 15 waiting steps.
int AutoplayPlayer::Frames(float seconds) const { return static_cast<int>(std::lround(seconds * 60.0f)); }

AutoplayBrain::Keys AutoplayPlayer::AimKeys(Vector2 delta) {
  // A player without errors steers exactly and uses up no random draws here.
  if (_skill.steerErrorDegrees <= 0 && _skill.driftDegrees <= 0) return AutoplayBrain::SteerKeys(delta);
  // The wander carries over and fades; the error is new each time.
  _drift = 0.9f * _drift + Gauss() * _skill.driftDegrees;
  const float radians = (_drift + Gauss() * _skill.steerErrorDegrees) * 0.0174533f;
  const float c = std::cos(radians), s = std::sin(radians);
  return AutoplayBrain::SteerKeys({delta.x * c - delta.y * s, delta.x * s + delta.y * c});
}

// Sends only the differences from _keys, which mirrors what is held down. Without an input system
// _keys stays as it was, so the change is sent on a later call.
void AutoplayPlayer::SetKeys(AutoplayBrain::Keys keys) {
  InputSystem* input = Input();
  if (!input || keys == _keys) return;
  auto change = [input](int was, int now, KeyCode minus, KeyCode plus) {
    if (was == now) return;
    // The old key goes up before the new one goes down: turning from left to right releases the
    // left arrow, then presses the right, so opposite keys are not held together.
    if (was != 0) input->Script().KeyUp(was < 0 ? minus : plus);
    if (now != 0) input->Script().KeyDown(now < 0 ? minus : plus);
  };
  change(_keys.horizontal, keys.horizontal, KeyCode::LeftArrow, KeyCode::RightArrow);
  change(_keys.vertical, keys.vertical, KeyCode::DownArrow, KeyCode::UpArrow);
  _keys = keys;
}

}  // namespace ow::game
