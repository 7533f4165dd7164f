/*
 * Replays a recorded race on a map of pooled tiles and runners that slides under a fixed view.
 * InitializeGame empties the last replay, takes a runner for each track of the record, lays the
 * tiles, puts the runners on their first blocks and plays the start animation, whose event calls
 * StartRace. From then on each fixed step moves the runners along their tiles, gives them the
 * speed and animation of the blocks they enter, and keeps the watched runner centred. The
 * finishing places are read from the record, not worked out from the run. Once the runners are
 * complete the result window opens; leaving goes through the race manager back to the selection.
 */
#include "screens/minigames/race/RaceGamePopup.h"

#include <algorithm>
#include <string>

#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/minigames/RaceManager.h"
#include "content/minigames/RaceRules.h"
#include "content/vip/VIPManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/race/RaceResultPopup.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "screens/minigames/race/RaceTemplates.h"
#include "tables/registry/Config.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

// Pieces are taken from and returned to the pool under this one bundle; both calls must name the
// same one.
constexpr AssetBundleType kRacePool = AssetBundleType::Prefab_UI_Race;
constexpr const char* kRaceMusic = "Race";
constexpr float kMusicVolume = 0.75f;

// The decoration rows: the tree row, two pebble rows (the nearer fenced) behind the tracks, and
// the tree row in front of them.
constexpr const char* kTree = "Grass_Tree1";
constexpr const char* kPebble = "Grass_Pebble1";
constexpr const char* kFence = "Grass_Fence1";
constexpr engine::ui::Vec2 kFencePosition{-58.0f, 106.0f};
// A spectator stands on a pebble tile when a draw in [0, 6) gives 0.
constexpr int32_t kSpectatorChance = 6;

void PlaySound(ButtonSound sound) { PopupTemplates::PlayUiSound(sound); }

// Stops the current background track before starting the named one. Does nothing while the
// application quits, and checks that before asking for the audio instance. Also used on leaving,
// to bring back the usual music.
void PlayMusic(const std::string& name) {
  if (AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  audio->Stop(TrackPlayType::BGM);
  audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, name, true, false, kMusicVolume);
}

// A pooled object placed at its parent's centre, unrotated and unscaled.
void ResetLocal(engine::SceneObject& o) {
  // A pooled object can still carry the place, turn and scale of its last use, so these are
  // cleared before the caller places it.
  engine::Transform& t = o.transform();
  t.set_local_position({0, 0, 0});
  t.set_local_rotation(engine::Quat::identity());
  t.set_local_scale(engine::Vec3::one());
  engine::ui::rect_of(o).anchored_position = {0, 0};
}

// The anchored position of a map object, a point of the map's plane.
engine::Vec3 AnchoredOf(const engine::SceneObject& o) {
  // An object without a rect counts as standing at the origin instead of failing.
  const auto* rect = o.get_component<engine::ui::RectTransform>();
  return rect ? engine::Vec3{rect->anchored_position.x, rect->anchored_position.y, 0.0f}
              : engine::Vec3{};
}

// ---- Templates ----

using PopupTemplates::Child;

using RaceTemplates::Picture;

// A tile: the block picture, the object picture over it and a hidden spectator above.
void BuildRaceTile(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {305, 270};
  auto* tile = root.add_component<RaceTile>();
  tile->m_Tile = Picture(root, "Tile", {0, 0}, {305, 270});
  tile->m_Object = Picture(root, "Object", {0, 0}, {120, 120});
  engine::SceneObject* spectator = Child(root, "Character", {0, 150}, {200, 200});
  tile->m_Character = spectator->add_component<engine::anim::UiSkeleton>();
  spectator->set_active(false);
}

// A runner: its dust at its feet, its skeleton, the winner's effect, and over its head the pick
// mark and the place mark.
void BuildRaceCharacter(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {200, 200};
  auto* runner = root.add_component<RaceCharacter>();
  engine::SceneObject* dust = Child(root, "Dust", {0, -70}, {120, 60});
  runner->m_DustParticle = dust->add_component<ParticleBase>();
  dust->set_active(false);
  runner->m_character =
      Child(root, "Character", {0, 0}, {200, 200})->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* win = Child(root, "Win", {0, 0}, {300, 300});
  runner->m_WinParticle = win->add_component<ParticleBase>();
  win->set_active(false);
  engine::SceneObject* pick = Child(root, "MyPick", {0, 170}, {80, 80});
  // The mark is only a sign over the runner and must not catch taps.
  pick->add_component<engine::ui::Image>()->raycast_target = false;
  runner->m_MyPick = pick;
  runner->m_Rank = Picture(root, "Rank", {0, 170}, {110, 110});
  runner->m_Rank->object().set_active(false);
}

// The race map behind the title, the exit and skip buttons, the runner icons and the start
// animation.
void BuildRaceGamePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<RaceGamePopup>(root);
  engine::SceneObject* screen = Child(root, "Screen", {0, 0}, {100, 100});
  // The four layers below hang from this one object, with the same centre and size. Moving or
  // scaling it carries tiles, runners and decoration together, and positions taken in different
  // layers can be compared directly.
  popup->m_ScreenParent = screen;
  popup->m_BackParent = Child(*screen, "Back", {0, 0}, {100, 100});
  popup->m_TileParent = Child(*screen, "Tiles", {0, 0}, {100, 100});
  popup->m_PlayerParent = Child(*screen, "Players", {0, 0}, {100, 100});
  popup->m_FrontParent = Child(*screen, "Front", {0, 0}, {100, 100});
  popup->m_Title = PopupTemplates::Label(root, "Title", {0, 820}, {800, 80});
  popup->m_ExitButton =
      &PopupTemplates::ButtonWithLabel(root, "Exit", {-380, 820}, popup, &RaceGamePopup::OnExit)
           ->object();
  popup->m_SkipButton = &PopupTemplates::ButtonWithLabel(root, "Skip", {380, -820}, popup,
                                                         &RaceGamePopup::OnClickSkip)
                             ->object();
  engine::SceneObject* views = Child(root, "Views", {0, -650}, {1000, 160});
  popup->m_ViewParent = views;
  // Icon i stands at x = -400 + 160 * i, so icon 0 is at -400 and icon 2 at -80. Its place in
  // m_liViewEntity is also the number of the track it follows, so the order of insertion matters.
  for (int32_t i = 0; i < RaceGamePopup::kViewIcons; ++i) {
    engine::SceneObject* o = Child(*views, ("View" + std::to_string(i)).c_str(),
                                   {-400.0f + 160.0f * static_cast<float>(i), 0}, {140, 140});
    auto* icon = o->add_component<RaceViewEntity>();
    icon->m_Slot = PlayerProfileSlot::Build(*o, "Slot", {0, 0}, 130);
    icon->m_Hide = Picture(*o, "Hide", {0, 0}, {140, 140});
    icon->m_Hide->object().get_component<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
    popup->m_liViewEntity.emplace_back(icon);
  }
  // Hidden until StartAnimation has a skeleton to show in it.
  engine::SceneObject* start = Child(root, "StartAnimation", {0, 0}, {600, 400});
  popup->m_StartAnimation = start->add_component<engine::anim::UiSkeleton>();
  start->set_active(false);
}

}  // namespace

// ---- Set-up ----

void RaceGamePopup::InitializeGame(Shared<RunRaceResultData> data) {
  // Must come first: it returns the pieces of an earlier replay through the lists filled below,
  // and it resets nCurrentPlayer, which is set again from the vote further down.
  Release();
  PlayMusic(kRaceMusic);
  // A missing key and an unreadable number both end as speed 0, with an error that tells the two
  // apart.
  const std::optional<std::string> speed = TableManager::Config::Find("Race.DefaultSpeed");
  const std::optional<float> parsed = speed ? engine::parse_float(*speed) : std::nullopt;
  if (!parsed)
    engine::log::error("race: configuration key \"Race.DefaultSpeed\" is " +
                       std::string(speed ? "not a number" : "missing") + "; the runners stand");
  fMovePlayerSpeed = parsed.value_or(0.0f);
  nSplitAccelInterval = TableManager::Config::FindInt("Race.AccelTerm");
  // A negative vote means no track was picked; the view then follows track 0.
  const int32_t vote = RaceManager::Instance()->nMySelectTrack;
  nCurrentPlayer = vote >= 0 ? vote : 0;
  resultData = std::move(data);
  // One track with blocks is enough to play. Without any, the set-up ends here with bIsInitialized
  // still false, so the fixed steps do nothing behind the message box.
  bool playable = false;
  if (resultData) {
    for (int32_t t = 0; t < resultData->GetPlayers(); ++t) {
      const std::vector<RaceTileType>* blocks = BlocksOf(t);
      if (blocks && !blocks->empty()) playable = true;
    }
  }
  if (!playable) {
    if (resultData) engine::log::error("race: the record has no track with blocks");
    ShowNoData();
    return;
  }
  if (engine::SceneObject* screen = m_ScreenParent.get())
    screen->transform().set_local_scale({m_fScreenView, m_fScreenView, m_fScreenView});

  const RunRaceResultData& record = *resultData;
  for (int32_t i = 0; i < record.GetPlayers(); ++i) {
    engine::SceneObject* parent = m_PlayerParent.get();
    auto* runner = ObjectPoolManager::Instance()->GetItem<RaceCharacter>(
        RaceCharacter::kPoolName, kRacePool, parent ? &parent->transform() : nullptr);
    if (!runner) {
      // The other tracks still race. The tiles of this one are laid all the same, but kept with
      // the decoration, since no runner owns them.
      engine::log::error("race: the pool gives no runner; track " + std::to_string(i) +
                         " is left out");
      continue;
    }
    ResetLocal(runner->object());
    runner->object().set_active(true);
    liRunCharacter.emplace_back(runner);
    dicRunTileList[i].clear();
    // The place is the track's position in the finishing order: with the order 2, 0, 1, track 0
    // gets place 1 and track 2 gets place 0, the winner. A track not in the order gets -1.
    const auto& order = record.Rank;
    const auto placed = std::find(order.begin(), order.end(), i);
    const int32_t rank = placed == order.end() ? -1 : static_cast<int32_t>(placed - order.begin());
    runner->Initialize(i, UnitOf(i), rank, fMovePlayerSpeed);
  }

  // Needs the runners to be in the list already, because FindRunner decides which list a tile goes
  // to. The start positions set below need the tiles in turn.
  SetupMapping();
  for (const auto& ref : liRunCharacter) {
    RaceCharacter* runner = ref.get();
    if (!runner) continue;
    if (dicRunTileList[runner->GetIndex()].empty()) {
      // A track without blocks has nowhere to run: its runner stays out of the race.
      runner->object().set_active(false);
      // MovePlayerLogic turns back at a track without tiles, so this runner could never reach a
      // finish, and PhysicsStep waits for every runner to be complete before it shows the result.
      runner->SetComplete(true);
      continue;
    }
    runner->SetLocalPosition(GetFirstBlockPos(*runner));
  }

  // Set before the start animation, because without a skeleton StartAnimation starts the race
  // within the call. By now the runners stand on their first blocks.
  bIsInitialized = true;
  StartAnimation();

  for (size_t i = 0; i < m_liViewEntity.size(); ++i) {
    RaceViewEntity* icon = m_liViewEntity[i].get();
    if (!icon) continue;
    const auto track = static_cast<int32_t>(i);
    // An icon beyond the record's tracks has no runner to follow.
    icon->object().set_active(track < record.GetPlayers());
    // The callback holds a Ref and checks it at the tap instead of trusting a bare pointer to the
    // window.
    icon->InitializeEntity(track, UnitOf(track),
                           [self = engine::Ref<RaceGamePopup>(this)](int32_t index) {
                             if (RaceGamePopup* popup = self.get()) popup->SetViewEntity(index);
                           });
    icon->SetActiveSelected(track == nCurrentPlayer);
  }
  // Centres the watched runner at once, without waiting for the first fixed step.
  MoveCamera();
}

// Returns the pieces to the pool and puts the window back to its state before a race. The order
// counts: each runner's index is needed to find its tiles, and the lists may be cleared only after
// their pieces are returned. On a window that has not yet been set up the lists are empty and only
// the flags, title and buttons are reset.
void RaceGamePopup::Release() {
  nCurrentPlayer = 0;
  bIsInitialized = bIsGameStart = bIsGameComplete = false;
  if (LocalizeString* title = m_Title.get())
    title->SetLocaleKey("ui_localize_race_gamenumber",
                        {std::to_string(RaceManager::Instance()->nCurrentIndex)});
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  for (const auto& ref : liRunCharacter) {
    RaceCharacter* runner = ref.get();
    if (!runner) continue;
    runner->Release();
    for (const auto& tile : dicRunTileList[runner->GetIndex()])
      if (tile) pools->ReturnItem(&tile->object(), kRacePool, false);
    pools->ReturnItem(&runner->object(), kRacePool, false);
  }
  for (const auto& tile : liDecorateTile)
    if (tile) pools->ReturnItem(&tile->object(), kRacePool, false);
  liRunCharacter.clear();
  liDecorateTile.clear();
  dicRunTileList.clear();
  SetActiveViewGroup(false);
  SetActiveSkipButton(false);
  if (engine::SceneObject* exit = m_ExitButton.get()) exit->set_active(false);
}

// Takes a tile from the pool and places it by row and column. The caller must put the result in
// dicRunTileList or liDecorateTile, the two containers Release returns tiles from; a tile in
// neither would stay out of the pool. Null when the pool gives none.
RaceTile* RaceGamePopup::TakeTile(engine::SceneObject* parent, int32_t row, int32_t column) {
  auto* tile = ObjectPoolManager::Instance()->GetItem<RaceTile>(
      RaceTile::kPoolName, kRacePool, parent ? &parent->transform() : nullptr);
  if (!tile) {
    engine::log::error("race: the pool gives no tile; the map has a gap");
    return nullptr;
  }
  ResetLocal(tile->object());
  tile->object().set_active(true);
  // A × (-k), plus and minus A × j per axis.
  const engine::ui::Vec2 a = GetOffsetSize();
  const auto k = static_cast<float>(row);
  const auto j = static_cast<float>(column);
  // A higher column goes right and down, a higher row left and down, which gives the slanted map.
  // With a step of (100, 50), row 1 column 2 lands at (-100 + 200, -50 - 100) = (100, -150), and
  // row -3 column 0 at (300, 150).
  engine::ui::rect_of(tile->object()).anchored_position = {a.x * -k + a.x * j, a.y * -k - a.y * j};
  return tile;
}

// Lays the map in rows: -3 to -1 are the decoration behind, 0 to players - 1 the tracks, and row
// `players` the trees in front. Needs a record and the runners already taken. With 5 tracks the
// front row is row 5.
void RaceGamePopup::SetupMapping() {
  const RunRaceResultData& record = *resultData;
  const int32_t players = record.GetPlayers();
  // The decoration rows are as long as the longest track (every track, in a sound record).
  int32_t blocks = 0;
  for (int32_t t = 0; t < players; ++t) {
    if (const auto* list = BlocksOf(t))
      blocks = std::max(blocks, static_cast<int32_t>(list->size()));
  }
  // The units of the racers, handed to the spectator tiles to choose from.
  std::vector<int32_t> runners;
  for (const auto& [track, unit] : record.Unit) runners.push_back(unit);
  engine::Random& random = object().world().random();
  const auto decorate = [&](engine::SceneObject* parent, int32_t row, const char* picture,
                            float raise, bool fence, bool spectators) {
    for (int32_t j = 0; j < blocks; ++j) {
      RaceTile* tile = TakeTile(parent, row, j);
      if (!tile) continue;
      liDecorateTile.emplace_back(tile);
      tile->Initialize(RaceTileType::NONE, picture, raise,
                       fence ? std::optional<AtlasType>(AtlasType::UITILE) : std::nullopt,
                       fence ? kFence : "", kFencePosition);
      // The draw gives 0 to 5, so about one tile in six gets a spectator. Rows without spectators
      // skip the draw altogether.
      if (spectators && random.range(0, kSpectatorChance) == 0) tile->InitializeCharacter(runners);
    }
  };
  // The raise grows by 75 with each row further back: 75 for row -1, 150 for row -2, 225 for row
  // -3.
  decorate(m_BackParent.get(), -3, kTree, 225.0f, false, false);
  decorate(m_BackParent.get(), -2, kPebble, 150.0f, false, true);
  decorate(m_BackParent.get(), -1, kPebble, 75.0f, true, true);
  for (int32_t t = 0; t < players; ++t) {
    const std::vector<RaceTileType>* kinds = BlocksOf(t);
    if (!kinds) continue;
    for (size_t j = 0; j < kinds->size(); ++j) {
      RaceTile* tile = TakeTile(m_TileParent.get(), t, static_cast<int32_t>(j));
      if (!tile) continue;
      tile->Initialize(t, (*kinds)[j]);
      // Keeps dicRunTileList to tracks that have a runner. Release walks that map by runner, so
      // tiles filed under a track without one would not be found there.
      if (FindRunner(t))
        dicRunTileList[t].emplace_back(tile);
      else
        liDecorateTile.emplace_back(tile);  // returned with the decoration
    }
  }
  decorate(m_FrontParent.get(), players, kTree, 0.0f, false, false);
}

// ---- The start ----

void RaceGamePopup::StartAnimation() {
  // The skeleton comes from StartSkeletonSource when that is set, otherwise from the asset bundle.
  // Empty data from either one, or a missing view object, leads to the immediate start below.
  engine::anim::UiSkeleton* start = m_StartAnimation.get();
  std::shared_ptr<const engine::anim::SkeletonData> data;
  if (StartSkeletonSource) {
    data = StartSkeletonSource();
  } else if (auto asset = ResourceManager::Instance()->LoadAsset<engine::anim::SkeletonDataAsset>(
                 AssetBundleType::SkeletonUI_01, kStartSkeletonName, {"asset"})) {
    data = asset->data();
  }
  if (!start || !data) {
    // Without its animation the race starts at once: a start that never comes would hold the
    // player on a screen that cannot be left.
    engine::log::error(std::string("race: no start animation (") + kStartSkeletonName +
                       "); the race starts at once");
    if (start) start->object().set_active(false);
    StartRace();
    return;
  }
  start->object().set_active(true);
  start->data = data;
  // The clip and its loop flag are set before initialize, which builds the skeleton with them.
  start->starting_animation = kStartAnimationName;
  start->starting_loop = false;
  start->initialize(true);
  // Removing first keeps a single subscription when the window is set up again; a second one would
  // call the handler twice for one event.
  start->on_event.remove(this, &RaceGamePopup::OnStartEvent);
  start->on_event.add(this, &RaceGamePopup::OnStartEvent);
  start->on_complete.remove(this, &RaceGamePopup::OnStartComplete);
  start->on_complete.add(this, &RaceGamePopup::OnStartComplete);
}

// The race starts on the event inside the animation, not at its end, so the runners may already be
// moving while the animation plays out. Which event it was is not checked.
void RaceGamePopup::OnStartEvent(const engine::anim::EventData&) { StartRace(); }

// Only hides the animation; the race does not depend on it.
void RaceGamePopup::OnStartComplete() {
  if (engine::anim::UiSkeleton* start = m_StartAnimation.get()) start->object().set_active(false);
}

// bIsGameStart lets PhysicsStep move the runners and OnExit react. The exit button, hidden by
// Release, comes back here; the skip button appears only if the VIP check allows it.
void RaceGamePopup::StartRace() {
  for (const auto& ref : liRunCharacter)
    if (RaceCharacter* runner = ref.get()) runner->StartRun();
  bIsGameStart = true;
  SetActiveViewGroup(true);
  SetActiveSkipButton(VIPManager::IsUnlockRaceSkip());
  if (engine::SceneObject* exit = m_ExitButton.get()) exit->set_active(true);
}

// ---- The run ----

void RaceGamePopup::on_fixed_update() { PhysicsStep(object().world().time().fixed_delta()); }

// One step of dt seconds. The camera follows as soon as the set-up is done, and still after the
// race is over; the runners move only between the start and the completion.
void RaceGamePopup::PhysicsStep(float dt) {
  if (bIsInitialized) MoveCamera();
  if (!bIsGameStart || bIsGameComplete) return;
  // Checked before the runners move, so the result opens one step after the last of them finishes:
  // finished in step 100, shown in step 101. Runners that are gone count as complete.
  const bool allComplete =
      std::all_of(liRunCharacter.begin(), liRunCharacter.end(), [](const auto& ref) {
        const RaceCharacter* runner = ref.get();
        return !runner || runner->IsComplete();
      });
  if (allComplete) {
    // Set so that the early return above stops later steps from opening the result again.
    bIsGameComplete = true;
    ShowResult();
  }
  for (const auto& ref : liRunCharacter) {
    RaceCharacter* runner = ref.get();
    if (runner && runner->IsReady()) MovePlayerLogic(runner, dt);
  }
}

// Moves one runner by one step: first the entry into the next block, then the run itself, then the
// finish. The entry comes first so that the block's speeds already apply to this step's movement.
void RaceGamePopup::MovePlayerLogic(RaceCharacter* character, float fTime) {
  if (!bIsInitialized || !character || !resultData) return;
  const int32_t track = character->GetIndex();
  const auto tiles = dicRunTileList.find(track);
  if (tiles == dicRunTileList.end() || tiles->second.empty()) return;
  const std::vector<RaceTileType>* kinds = BlocksOf(track);
  const int32_t i = character->GetBlockIndex();
  // GetBlockIndex is the next block to enter. Once it equals the number of blocks there is nothing
  // left to enter and the runner just heads for the finish.
  if (kinds && i < static_cast<int32_t>(kinds->size())) {
    const TableData::TableData_Racetile& row = RaceTile::RowOf((*kinds)[static_cast<size_t>(i)]);
    // StartOffset shifts the point at which the block takes effect. GetBlockPos holds the shifted
    // index within the track, so near the end it falls on the last tile.
    const engine::Vec3 target = GetBlockPos(*character, i + row.StartOffset);
    const engine::Vec3 first = GetFirstBlockPos(*character);
    // The block is entered when the runner is at least as far from the first block as the target
    // is. With the target 400 away, a runner at 390 waits and one at 400 enters. At most one block
    // is entered per step, so a runner already past several takes them in successive steps.
    if (RaceRules::PlanarDistance(first, target) <=
        RaceRules::PlanarDistance(first, GetPlayerPos(*character))) {
      character->SetBlockIndex(i + 1);
      // A block with a first phase replaces both phases, even if its second time is 0, which
      // clears what an earlier block left. One with only a second phase leaves the first
      // untouched, and one with neither lets the running phases go on.
      if (row.BeginTileTime > 0.0f) {
        character->SetBeginSpdTime(row.BeginTileTime);
        character->SetBeginSpeed(row.BeginSpeedValue);
        character->SetFinishSpdTime(row.FinishTileTime);
        character->SetFinishSpeed(row.FinishSpeedValue);
      } else if (row.FinishTileTime > 0.0f) {
        character->SetFinishSpdTime(row.FinishTileTime);
        character->SetFinishSpeed(row.FinishSpeedValue);
      }
      // The race is cut into segments by nSplitAccelInterval, and the record holds a speed factor
      // for each. A segment past the end of the list uses the last factor: with 3 factors, segment
      // 4 reads index 2. Without factors the runner keeps a factor of 1.
      const int32_t segment =
          RaceRules::SpeedSegment(i, static_cast<int32_t>(kinds->size()), nSplitAccelInterval);
      const std::vector<float>* speeds = resultData->Speed.find(track);
      float factor = 1.0f;
      if (speeds && !speeds->empty())
        factor = (*speeds)[static_cast<size_t>(
            std::min(segment, static_cast<int32_t>(speeds->size()) - 1))];
      character->SetChangeSpeed(factor);
      character->SetAnimationState(row.AnimType);
    }
  }
  // Run comes before the finish test, so a runner that arrives in this step is also marked in this
  // step.
  const engine::Vec3 last = GetLastBlockPos(*character);
  character->Run(fTime, {last.x, last.y, 0.0f});
  // The IsFinish test lets this happen once; otherwise each later step at the finish would start
  // the place's animation anew.
  if (RaceRules::AtFinish(GetPlayerPos(*character), last) && !character->IsFinish()) {
    character->SetFinish(true);
    character->SetComplete(true);
    character->ViewRank();
  }
}

// Moves the map against the watched runner so that the runner stays in the middle. The position is
// multiplied by the screen's scale because the layers lie inside the scaled object: a runner at
// (200, -100) with scale 0.5 puts the screen at (-100, 50). Without such a runner the map stays
// where it is.
void RaceGamePopup::MoveCamera() {
  engine::SceneObject* screen = m_ScreenParent.get();
  const RaceCharacter* runner = FindRunner(nCurrentPlayer);
  if (!screen || !runner) return;
  const engine::Vec3 at = GetPlayerPos(*runner);
  engine::ui::rect_of(*screen).anchored_position = {-(at.x * m_fScreenView),
                                                    -(at.y * m_fScreenView)};
}

// Marks the tapped icon and unmarks the others. The camera is not moved here; the next fixed step
// reads nCurrentPlayer and jumps to the new runner.
void RaceGamePopup::SetViewEntity(int32_t nIndex) {
  PlaySound(ButtonSound::Btn_Tap);
  for (size_t i = 0; i < m_liViewEntity.size(); ++i)
    if (RaceViewEntity* icon = m_liViewEntity[i].get())
      icon->SetActiveSelected(static_cast<int32_t>(i) == nIndex);
  nCurrentPlayer = nIndex;
}

// Only puts the runners on their last blocks. The next step finds them at the finish and sets
// flags, animations and place marks the same way as in a full run, and the result follows from
// there. Tracks without tiles are passed over, as they have no last block.
void RaceGamePopup::OnClickSkip() {
  PlaySound(ButtonSound::Btn_Tap);
  for (const auto& ref : liRunCharacter) {
    RaceCharacter* runner = ref.get();
    if (runner && !dicRunTileList[runner->GetIndex()].empty())
      runner->SetLocalPosition(GetLastBlockPos(*runner));
  }
}

// ---- Leaving ----

void RaceGamePopup::OnExit() {
  if (!bIsGameStart) return;
  PlaySound(ButtonSound::Effect_Back);
  // The answer and the server's reply come later, so both callbacks hold a Ref and the window is
  // looked up again before it is closed. The window leaves only after Send_RaceEnter reports back.
  GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front,
                                         [self = engine::Ref<RaceGamePopup>(this)](bool yes) {
                                           if (!yes) return;
                                           PlaySound(ButtonSound::Btn_Normal);
                                           RaceManager::Instance()->Send_RaceEnter([self] {
                                             if (RaceGamePopup* popup = self.get())
                                               popup->OnUnconditionallyExit();
                                           });
                                         },
                                         true, true,
                                         {"ui_localize_race_title", "ui_localize_race_desc_exit"});
}

void RaceGamePopup::OnUnconditionallyExit() {
  // The base method is named outright: this class's own OnExit would ask the question again
  // instead of closing.
  GuiBase::OnExit();
  PlayMusic(DefineAudio::GetBGM());
  if (auto* select =
          GuiManager::Instance()->Show<RaceSelectPopup>(GuiManager::ELayerType::Front, true))
    select->InitializePopup();
}

// Tells the player that there is nothing to replay and then leaves. The box's answer is ignored,
// since either way there is no race to stay for.
void RaceGamePopup::ShowNoData() {
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      // The view set the manager to the replayed race: entering again restores the open race
      // before the selection shows it, as every other way out of the replay does.
      [self = engine::Ref<RaceGamePopup>(this)](bool) {
        RaceManager::Instance()->Send_RaceEnter(
            [self] {
              if (RaceGamePopup* popup = self.get()) popup->OnUnconditionallyExit();
            },
            // Without the open race the selection would show the replayed one: the empty replay
            // closes, after the error's box, without it.
            [self](int32_t) {
              if (RaceGamePopup* popup = self.get()) {
                popup->GuiBase::OnExit();
                PlayMusic(DefineAudio::GetBGM());
              }
            });
      },
      false, true, {"ui_localize_race_title", "ui_localize_race_not_exist_data"});
}

// The result window gets the same shared record that the replay ran from.
void RaceGamePopup::ShowResult() {
  if (auto* result =
          GuiManager::Instance()->Show<RaceResultPopup>(GuiManager::ELayerType::Front, true))
    result->InitializePopup(resultData);
}

// ---- Reading the record and the map ----

int32_t RaceGamePopup::GetMaxPlayers() const { return resultData ? resultData->GetPlayers() : 0; }

void RaceGamePopup::SetActiveViewGroup(bool enable) {
  if (engine::SceneObject* views = m_ViewParent.get()) views->set_active(enable);
}

void RaceGamePopup::SetActiveSkipButton(bool enable) {
  if (engine::SceneObject* skip = m_SkipButton.get()) skip->set_active(enable);
}

// A missing record, a track without a unit and a number below 1 all give unit 1, so callers always
// get a number of at least 1.
int32_t RaceGamePopup::UnitOf(int32_t track) const {
  const int32_t* unit = resultData ? resultData->Unit.find(track) : nullptr;
  return unit && *unit >= 1 ? *unit : 1;
}

// Null without a record or for a track it does not hold; an existing list can still be empty, so
// callers test both. The pointer leads into the record and must not be kept past a change of
// resultData.
const std::vector<RaceTileType>* RaceGamePopup::BlocksOf(int32_t track) const {
  return resultData ? resultData->Tile.find(track) : nullptr;
}

// Searches by track number, not by list position, because a track left out for want of a runner
// shifts the ones behind it: without track 1, track 2 stands at position 1.
RaceCharacter* RaceGamePopup::FindRunner(int32_t track) const {
  for (const auto& ref : liRunCharacter)
    if (RaceCharacter* runner = ref.get(); runner && runner->GetIndex() == track) return runner;
  return nullptr;
}

// The step between neighbouring tiles on each axis, a share of the tile's size: 300 wide with an
// offset of 0.5 gives 150.
engine::ui::Vec2 RaceGamePopup::GetOffsetSize() const {
  return {m_vecTileSize.x * m_vecTileOffset.x, m_vecTileSize.y * m_vecTileOffset.y};
}

// Added to every block position, so runners stand at this height over the tile's centre and
// targets, start and finish are compared at the same height.
engine::Vec3 RaceGamePopup::GetOffset() const { return {0.0f, m_fPlayerYOffset, 0.0f}; }

// An index outside the track is held to its ends: with 10 tiles, 12 gives tile 9 and -1 gives tile
// 0. A track without tiles gives the bare offset, which is no real place on the map, so callers
// that move runners check for tiles first.
engine::Vec3 RaceGamePopup::GetBlockPos(int32_t track, int32_t index) const {
  const auto found = dicRunTileList.find(track);
  if (found == dicRunTileList.end() || found->second.empty()) return GetOffset();
  const auto& tiles = found->second;
  const auto last = static_cast<int32_t>(tiles.size()) - 1;
  const RaceTile* tile = tiles[static_cast<size_t>(std::clamp(index, 0, last))].get();
  return tile ? AnchoredOf(tile->object()) + GetOffset() : GetOffset();
}

engine::Vec3 RaceGamePopup::GetFirstBlockPos(int32_t track) const { return GetBlockPos(track, 0); }

// With no tiles the index becomes -1, which GetBlockPos never uses because it returns earlier for
// an empty track.
engine::Vec3 RaceGamePopup::GetLastBlockPos(int32_t track) const {
  const auto found = dicRunTileList.find(track);
  const auto count = found == dicRunTileList.end() ? 0 : found->second.size();
  return GetBlockPos(track, static_cast<int32_t>(count) - 1);
}

// The origin when the track has no runner.
engine::Vec3 RaceGamePopup::GetPlayerPos(int32_t track) const {
  const RaceCharacter* runner = FindRunner(track);
  return runner ? runner->GetLocalPosition() : engine::Vec3{};
}

engine::Vec3 RaceGamePopup::GetFirstBlockPos(const RaceCharacter& player) const {
  return GetFirstBlockPos(player.GetIndex());
}

engine::Vec3 RaceGamePopup::GetLastBlockPos(const RaceCharacter& player) const {
  return GetLastBlockPos(player.GetIndex());
}

engine::Vec3 RaceGamePopup::GetBlockPos(const RaceCharacter& player, int32_t index) const {
  return GetBlockPos(player.GetIndex(), index);
}

engine::Vec3 RaceGamePopup::GetPlayerPos(const RaceCharacter& player) const {
  return player.GetLocalPosition();
}

// Must run before the window is shown or a runner or tile is first taken. The pooled templates are
// registered under the prefix plus kPoolName, the same name the GetItem calls pass, so the two
// have to change together.
void RaceGamePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RaceGamePopup", BuildRaceGamePopup);
  engine::TemplateRegistry::add(std::string(kTemplatePrefix) + RaceCharacter::kPoolName,
                                BuildRaceCharacter);
  engine::TemplateRegistry::add(std::string(kTemplatePrefix) + RaceTile::kPoolName, BuildRaceTile);
  GuiManager::RegisterWindow<RaceGamePopup>();
}
