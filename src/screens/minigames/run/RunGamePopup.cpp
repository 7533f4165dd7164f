/*
 * Builds the run game popup's object tree in code and drives it through hero choice, ready
 * animation, run HUD and leaving. Initialize puts the parts back to the hero choice and hands the
 * popup to the RunGameManager, which calls back into it for the life icons, the rewards and the
 * buttons. A chosen hero goes from the list's callback to the controller's SetUnit and InitUnit;
 * the start then plays the ready clip, whose event begins the run and whose end allows leaving
 * again. bIsPlayingAnimation here and IsLockBackButton in the controller together gate leaving and
 * restarting. Widgets are held as references that may be empty, so a missing part is skipped
 * instead of stopping the flow.
 */
#include "screens/minigames/run/RunGamePopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "content/minigames/RunGameScreenRules.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "screens/heroes/ui/HeroInventoryPage_Pickers.h"
#include "screens/minigames/run/RunGameCurrentRewardPopup.h"
#include "screens/minigames/run/RunGameHelpPopup.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGameRewardPopup.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "tables/GameDataManager.h"
#include "tables/registry/MiniGame.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;
using Keys = RunGameScreenRules::KeyAction;

constexpr float kPreviewEntrance = 0.8f;
// Seconds into the entrance at which a falling preview starts its fall. It is shorter than the
// entrance, so the unit goes on sliding for another 0.5 s while it falls.
constexpr float kPreviewFallMove = 0.3f;
// Three world units right, at the canvas's 100 pixels a unit.
constexpr float kPreviewStartOffset = 300.0f;
constexpr float kSignalHalfCycle = 0.25f;
// With two half cycles of 0.25 s a pass, 9999 passes blink for about 83 minutes: in practice the
// signal ends when it is switched off, not by running out.
constexpr int32_t kSignalRepeats = 9999;
// Used for both the background's rectangle and its sprite. Initialize reads the sprite's width
// back as the scroll length, so the two have to agree for the wrap to fall at the image's edge.
constexpr float kBackgroundWidth = 2048.0f;
// The frames the hero list is given to lay its rows out for the default hero.
constexpr int32_t kDefaultHeroFrames = 3;
// The text of the time until the daily reset, with its hours and minutes.
constexpr const char* kRenewTimerKey = "ui_localize_run_renew_time";

// Dereferences the instance without a test, so the controller must exist whenever a popup method
// that uses it runs.
RunGameManager& Game() { return *RunGameManager::Instance(); }

engine::ui::Slider* Bar(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  return Child(parent, name, pos, {400, 30})->add_component<engine::ui::Slider>();
}

// Lays the life icons in a row, 100 units apart from x = -250: icon 0 at -250, icon 3 at 50. The
// icons are appended in order to the caller's list, and SetLife relies on that order to hide them
// from the right.
engine::SceneObject* Icons(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           std::vector<engine::Ref<engine::SceneObject>>& icons) {
  engine::SceneObject* group = Child(parent, name, pos, {600, 60});
  for (int32_t i = 0; i < RunGamePopup::kLifeIcons; ++i) {
    engine::SceneObject* icon = Child(*group, ("Life" + std::to_string(i)).c_str(),
                                      {-250.0f + 100.0f * static_cast<float>(i), 0}, {60, 60});
    icon->add_component<engine::ui::Image>()->raycast_target = false;
    icons.emplace_back(icon);
  }
  return group;
}

// The ready animation: one clip whose event starts the run before it ends.
std::shared_ptr<const engine::anim::SkeletonData> ReadySkeleton() {
  engine::anim::SkeletonData data;
  data.name = "RunReady";
  data.bones.push_back({});
  data.bones.back().name = "root";
  engine::anim::AnimationData clip;
  clip.name = RunGamePopup::kReadyAnimation;
  clip.duration = 1.5f;
  engine::anim::EventData event;
  event.name = RunGamePopup::kReadyEvent;
  // The event comes 0.3 s before the clip's end, so the run is already going while
  // bIsPlayingAnimation still blocks leaving and restarting; OnReadyComplete lifts that block.
  event.time = 1.2f;
  clip.events.push_back(event);
  data.animations.push_back(clip);
  return std::make_shared<const engine::anim::SkeletonData>(std::move(data));
}

void BuildRunGamePopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  // The component is added before the children because the buttons below bind their clicks to it
  // and the parts are stored in its fields.
  auto* popup = root.add_component<RunGamePopup>();

  // The scrolling background, behind the track the controller builds under the popup.
  engine::SceneObject* bg = Child(root, "Background", {0, 0}, {kBackgroundWidth, 1920});
  popup->m_BackgroundParent = &engine::ui::rect_of(*bg);
  auto* image = bg->add_component<engine::ui::Image>();
  image->raycast_target = false;
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = "run_background";
  sprite->rect = {0, 0, kBackgroundWidth, 1920};
  image->sprite = sprite;
  popup->m_BackgroundImage = image;

  // The hero choice.
  engine::SceneObject* choice = Child(root, "Choice", {0, 0}, {1080, 1920});
  engine::SceneObject* list = Child(*choice, "HeroList", {0, -500}, {1000, 700});
  auto* page = list->add_component<HeroInventoryPage_RunGame>();
  page->m_cScrollContentHeroSlot = PopupTemplates::ScrollList<ScrollContent_HeroSlot>(
      *list, "Scroll", {0, 0}, {1000, 700}, HeroInventoryPage_RunGame::kRowTemplate, 5);
  popup->m_InvenPage = page;
  popup->m_IllustCharacter =
      Child(*choice, "Illust", {-250, 350}, {500, 800})->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* stats = Child(*choice, "UnitStats", {250, 350}, {500, 800});
  popup->m_goUnitStats = stats;
  popup->m_StatsPreviewUnit =
      Child(*stats, "Preview", {0, 200}, {300, 300})->add_component<engine::anim::UiSkeleton>();
  popup->m_StatsUnitName = PopupTemplates::Label(*stats, "Name", {0, 20}, {450, 60});
  // These icons stand in the hero's stats and the ones under the HUD are a second set. SetLife
  // switches both lists together, so the two rows show the same number.
  Icons(*stats, "Lives", {0, -60}, popup->m_lisLifeStats);
  popup->m_StatsSlider_Speed = Bar(*stats, "Speed", {0, -140});
  popup->m_StatsSlider_Jump = Bar(*stats, "Jump", {0, -200});
  popup->m_StatsSlider_Invincible = Bar(*stats, "Invincible", {0, -260});
  engine::SceneObject* renew = Child(*choice, "RenewTimer", {0, 860}, {800, 60});
  popup->m_goRenewTimerParent = renew;
  popup->m_RenewTimerText = PopupTemplates::Label(*renew, "Text", {0, 0}, {800, 60});
  popup->m_goStartButton =
      &PopupTemplates::ButtonWithLabel(*choice, "Start", {0, -900}, popup, &RunGamePopup::StartRun,
                                       "ui_localize_start")
           ->object();
  popup->m_goHelpButton = &PopupTemplates::ButtonWithLabel(*choice, "Help", {-440, 780}, popup,
                                                           &RunGamePopup::Help, "ui_localize_help")
                               ->object();
  popup->m_goRewardButton = &PopupTemplates::ButtonWithLabel(*choice, "Reward", {440, 780}, popup,
                                                             &RunGamePopup::ShowReward)
                                 ->object();

  // The HUD.
  engine::SceneObject* hud = Child(root, "Hud", {0, 0}, {1080, 1920});
  popup->m_goLifeParent = Icons(*hud, "Lives", {-200, 880}, popup->m_lisLife);
  engine::SceneObject* rewards = Child(*hud, "Pickups", {0, 600}, {900, 80});
  popup->m_RewardWindow = rewards->add_component<CurrencyTopWindow>();
  popup->m_RewardWindow->m_Parent = rewards;
  engine::SceneObject* high = Child(*hud, "BestScore", {150, 880}, {300, 60});
  popup->m_ScoreHighParent = high;
  popup->m_ScoreHighScoreText = PopupTemplates::Label(*high, "Text", {0, 0}, {300, 60});
  engine::SceneObject* current = Child(*hud, "Score", {350, 500}, {300, 60});
  popup->m_ScoreCurrentParent = current;
  popup->m_ScoreCurrentScoreText = PopupTemplates::Label(*current, "Text", {0, 0}, {300, 60});
  engine::SceneObject* timer = Child(*hud, "PlayTime", {0, 500}, {200, 60});
  popup->m_PlayTimer = timer->add_component<engine::ui::Text>();
  engine::SceneObject* progress = Child(*hud, "Progress", {0, 420}, {900, 30});
  popup->m_ProgressSlider = progress->add_component<engine::ui::Slider>();
  popup->m_SliderCharacter =
      Child(*progress, "Runner", {0, 40}, {80, 80})->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* signal = Child(*hud, "CrossSignal", {0, 300}, {200, 200});
  popup->m_CrossSignal = signal->add_component<engine::ui::Image>();
  popup->m_CrossSignal->raycast_target = false;
  signal->set_active(false);
  popup->m_goJumpButton =
      &PopupTemplates::ButtonWithLabel(*hud, "Jump", {350, -800}, popup, &RunGamePopup::Jump)
           ->object();
  popup->m_goUpButton =
      &PopupTemplates::ButtonWithLabel(*hud, "Up", {350, -650}, popup, &RunGamePopup::Up)->object();
  popup->m_goDownButton =
      &PopupTemplates::ButtonWithLabel(*hud, "Down", {350, -850}, popup, &RunGamePopup::Down)
           ->object();
  popup->m_goRestartButton =
      &PopupTemplates::ButtonWithLabel(*hud, "Restart", {-440, 880}, popup, &RunGamePopup::Restart)
           ->object();
  // A child of the root rather than of the choice or the HUD, so hiding the parts of either leaves
  // it in place. Leave refuses the click while the popup is locked.
  PopupTemplates::ButtonWithLabel(root, "Close", {440, 900}, popup, &RunGamePopup::OnExit);

  engine::SceneObject* ready = Child(root, "Ready", {0, 0}, {600, 400});
  popup->m_ReadySkeleton = ready->add_component<engine::anim::UiSkeleton>();
  // The clip is built in code, so its animation and event names come from the same constants that
  // StartRun plays.
  popup->m_ReadySkeleton->data = ReadySkeleton();
  ready->set_active(false);
}

}  // namespace

// ---- Set-up ----

void RunGamePopup::Initialize() {
  // The old callback is taken off first and a new one set after the controller's set-up, so a
  // selection during the reset cannot make a runner for a game that is about to be torn down.
  HeroInventoryPage_RunGame* page = m_InvenPage.get();
  if (page) page->ClearSelectCallback();
  SetActive(m_goUnitStats, false);
  SetActive(m_goLifeParent, false);
  SetActive(m_goRestartButton, false);
  if (m_IllustCharacter) m_IllustCharacter->object().set_active(false);
  for (const auto* bar : {&m_StatsSlider_Speed, &m_StatsSlider_Jump, &m_StatsSlider_Invincible})
    if (*bar) (*bar)->object().set_active(false);
  if (engine::ui::Slider* slider = m_ProgressSlider.get()) {
    slider->set_value(0);
    slider->object().set_active(false);
  }
  if (m_ReadySkeleton) m_ReadySkeleton->object().set_active(false);
  SetActive(m_goJumpButton, false);
  SetActive(m_goDownButton, false);
  SetActive(m_goUpButton, false);
  SetActive(m_ScoreHighParent, false);
  SetActive(m_ScoreCurrentParent, false);
  SetActive(m_goRenewTimerParent, true);
  SetActive(m_goRewardButton, true);
  SetActive(m_goHelpButton, true);
  if (page) page->object().set_active(true);
  SetActive(m_goStartButton, true);
  bIsPlayingAnimation = false;

  // Taken from wherever the background stands now, so it must be at its start when this runs.
  // OnExitRun moves it back before the popup is left; otherwise a second opening would take a
  // scrolled place as the origin.
  if (engine::ui::RectTransform* bg = m_BackgroundParent.get())
    m_fBackgroundOriginPosX = bg->local_position().x;
  const engine::ui::Image* image = m_BackgroundImage.get();
  // Without a sprite the length is 0, and TranslateBackground then puts the background back as
  // soon as it is left of its origin.
  m_fBackgroundTexturelenght = image && image->sprite ? image->sprite->rect.width : 0.0f;
  SetActiveCrossSignalTween(false);

  // Removed before it is added, so that a popup set up a second time is still subscribed once and
  // handles each tick once.
  RunGameManager::OnRenewTimerUTC.remove(this, &RunGamePopup::OnRenewTimerUTC);
  RunGameManager::OnRenewTimerUTC.add(this, &RunGamePopup::OnRenewTimerUTC);
  RunGameManager& game = Game();
  // The controller builds the track under this popup and calls back into it at once, for the
  // branch buttons and the reward row, so the HUD parts must already be reset here.
  game.Initialize(this);
  game.SetState(RunGameState::READY);
  // The controller's set-up turns the branch buttons off, which shows the jump button: it stays
  // hidden until the start.
  SetActive(m_goJumpButton, false);

  if (page) {
    // The callback holds a reference rather than a bare pointer: a selection that arrives after
    // the popup is destroyed finds nothing and does nothing.
    page->SetSelectCallback([self = engine::Ref<RunGamePopup>(this)] {
      if (RunGamePopup* popup = self.get()) popup->OnSelectCallback();
    });
    // Filled after the callback is set, so a hero chosen while the list fills already reaches
    // OnSelectCallback.
    page->InitInventory();
    // A list shown in this frame lays its rows out when it starts, and the default hero is one
    // of the rows laid out: without a hero yet, the list is filled again once it has them.
    if (!page->GetHero())
      m_SeqDefaultHero.start(*this, CoDefaultHero(), "RunGamePopup::CoDefaultHero");
  }
}

// Waits a frame before each try, then fills the list again if there is still no hero. It gives up
// after three frames, and ends early when the page is gone or a hero has been chosen, so a choice
// made by the player in between is kept.
engine::Sequence RunGamePopup::CoDefaultHero() {
  for (int32_t frame = 0; frame < kDefaultHeroFrames; ++frame) {
    co_await engine::next_frame();
    HeroInventoryPage_RunGame* page = m_InvenPage.get();
    if (!page || page->GetHero()) co_return;
    page->InitInventory();
  }
}

// SetUnit must come first: it stores the id, skin and grade from which InitUnit makes the runner.
// SetUnit also calls back to fill the illustration, stats and preview, and InitUnit sets the life
// icons for the hero's grade.
void RunGamePopup::OnSelectCallback() {
  if (m_IllustCharacter) m_IllustCharacter->object().set_active(true);
  RunGameManager& game = Game();
  game.SetUnit(GetSelectHero());
  game.InitUnit();
}

HeroInventoryPage_RunGame* RunGamePopup::GetInventoryPage() const { return m_InvenPage.get(); }

// Null when there is no page or no hero is chosen yet; StartRun uses this as its first condition.
Shared<ZKShare::Define::SHero> RunGamePopup::GetSelectHero() const {
  const HeroInventoryPage_RunGame* page = m_InvenPage.get();
  return page ? page->GetHero() : nullptr;
}

// ---- The chosen hero ----

void RunGamePopup::SetSelectSkeletonGraphic(const ZKShare::Define::SHero& hero) {
  if (engine::anim::UiSkeleton* illust = m_IllustCharacter.get()) {
    illust->object().set_active(true);
    illust->initial_skin = std::to_string(hero.GetSkinID());
    illust->starting_animation = "in";
    illust->starting_loop = false;
    // The skin and the starting animation are set before this, since initializing is what applies
    // them. An illustration without skeleton data is left as it is.
    if (illust->data) illust->initialize(true);
    // This runs for every hero chosen, while the skeleton component stays the same. The flag keeps
    // the handler from being added again with each choice.
    if (!m_illustHandler) {
      m_illustHandler = true;
      illust->on_complete.add(this, &RunGamePopup::OnIllustComplete);
    }
  }
  SetSpecSliders(hero.tableid);
}

void RunGamePopup::OnIllustComplete() {
  engine::anim::UiSkeleton* illust = m_IllustCharacter.get();
  // The name is checked so that just the entrance leads to the idle loop; a completed pass of the
  // idle animation does not restart it.
  if (illust && illust->current() && illust->current()->name == "in")
    illust->set_animation("idle", true);
}

void RunGamePopup::SetSpecSliders(int32_t tableId) {
  // A hero without a RunLife row has no stats to show (and gets no runner): no bars.
  const TableData::TableData_Runlife* life = TableManager::Run::FindLife(tableId);
  for (const auto* bar : {&m_StatsSlider_Speed, &m_StatsSlider_Jump, &m_StatsSlider_Invincible})
    if (*bar) (*bar)->object().set_active(life != nullptr);
  if (!life) return;
  // The table's raw values become bar positions here. The jump bar is taken from the jump
  // animation's speed, the same value the controller keeps for the runner's jump. Lives have no
  // bar; SetLife shows them as icons.
  const RunGameScreenRules::SpecBars bars =
      RunGameScreenRules::SpecBarsOf(life->Mov_Spd, life->JumpAni_Spd, life->Inv_Time);
  if (m_StatsSlider_Speed) m_StatsSlider_Speed->set_value(bars.speed);
  if (m_StatsSlider_Jump) m_StatsSlider_Jump->set_value(bars.jump);
  if (m_StatsSlider_Invincible) m_StatsSlider_Invincible->set_value(bars.invincible);
}

void RunGamePopup::SetPreviewUnit(int32_t skinId) {
  engine::anim::UiSkeleton* preview = m_StatsPreviewUnit.get();
  if (!preview) return;
  // The row is looked up by the skin's id, not the hero's table id. If there is none, the skeleton
  // and name shown before stay, and the entrance below still plays.
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(skinId);
  if (row) {
    const SkeletonDataAsset asset =
        GameDataManager::Instance()->GetSkeletalAnimAsset(row->SkeletonDataName);
    if (asset) preview->set_data_asset(asset.get());
    preview->initial_skin = row->SkeletonSkinName;
    if (LocalizeString* name = m_StatsUnitName.get()) name->SetLocaleKey(row->Name);
  }
  preview->starting_animation = "run_unarmed";
  preview->starting_loop = false;
  if (preview->data) preview->initialize(true);
  // Invisible until the sequence fades it in, so the new skeleton does not flash at the old place.
  preview->color.a = 0;
  // Choosing another hero during an entrance stops the old sequence; two running at once would
  // both move and fade the same preview.
  m_SeqPreviewUnit.stop();
  // Kept from the first call on, with the zero vector meaning not yet taken. Read again during an
  // entrance, the place could be up to 300 units too far right, and the preview would drift with
  // each choice. The template puts the preview at y = 200, so its real place is not mistaken for
  // zero.
  if (m_vOriginPosPreviewUnit == engine::Vec3{}) {
    const engine::ui::Vec2 at = engine::ui::rect_of(preview->object()).local_position();
    m_vOriginPosPreviewUnit = {at.x, at.y, preview->object().transform().local_position().z};
  }
  // Roughly one entrance in ten ends in a stumble instead of a plain stop.
  const bool fall = object().world().random().range(0, 10) == 0;
  m_SeqPreviewUnit.start(*this, CoPreviewUnit(fall), "RunGamePopup::CoPreviewUnit");
}

// Slides the preview in from the right while it fades in, both driven by k, which goes from 0 to 1
// in 0.8 s. At t = 0.2 s, k is 0.25: the alpha is 0.25 and x is 225 units right of the origin.
engine::Sequence RunGamePopup::CoPreviewUnit(bool fall) {
  m_previewFalls = fall;
  // The preview is laid out on the canvas: x and y are its rectangle's, z its transform's.
  const engine::Vec3 origin = m_vOriginPosPreviewUnit;
  engine::Vec3 at{origin.x + kPreviewStartOffset, origin.y, origin.z};
  const float startZ = at.z;
  const auto place = [](engine::anim::UiSkeleton& preview, engine::Vec3 p) {
    // The rectangle's x and y go first; the transform's position is read after that, so that
    // setting z keeps the x and y just placed.
    engine::ui::rect_of(preview.object()).set_local_position({p.x, p.y});
    engine::Transform& t = preview.object().transform();
    const engine::Vec3 local = t.local_position();
    t.set_local_position({local.x, local.y, p.z});
  };
  if (engine::anim::UiSkeleton* preview = m_StatsPreviewUnit.get()) place(*preview, at);
  bool fell = false;
  for (float t = 0;;) {
    // Fetched again on each pass because the preview may be destroyed during the wait for the next
    // frame; the sequence then ends.
    engine::anim::UiSkeleton* preview = m_StatsPreviewUnit.get();
    if (!preview) co_return;
    const float k = std::min(t / kPreviewEntrance, 1.0f);
    preview->color.a = k;
    at.x = origin.x + kPreviewStartOffset * (1.0f - k);
    if (fall) at.z = startZ + (origin.z - startZ) * std::min(t / kPreviewFallMove, 1.0f);
    place(*preview, at);
    // The frame time rarely hits 0.3 s exactly, so the test is "at or past", and the flag keeps
    // the fall from restarting on every later frame. The idle animation is queued behind the fall
    // rather than set, so the fall plays out.
    if (fall && !fell && t >= kPreviewFallMove) {
      fell = true;
      preview->set_animation("cc_fall_unarmed", false);
      if (engine::anim::AnimationState* state = preview->state())
        state->add_animation(0, "idle_unarmed", true, 0);
    }
    // Tested after placing: k is capped at 1, so the last pass leaves the preview exactly at its
    // origin and fully opaque, whatever the frame time.
    if (k >= 1.0f) break;
    co_await engine::next_frame();
    t += object().world().time().delta();
  }
  // A falling preview already has its idle animation queued; setting it here would cut the fall
  // short.
  if (!fall)
    if (engine::anim::UiSkeleton* preview = m_StatsPreviewUnit.get())
      preview->set_animation("idle_unarmed", true);
}

// ---- Starting ----

void RunGamePopup::StartRun() {
  if (!GetSelectHero()) return;
  // A hero the controller made no runner for (no RunLife row) cannot start: the ready animation
  // would lead to a run that never begins.
  RunGameManager& game = Game();
  if (!game.m_RunGameUnit) return;
  // Set before anything else changes: from here until OnReadyComplete, neither Leave nor Restart
  // does anything, so the game is not torn down under the ready animation.
  bIsPlayingAnimation = true;
  SetActive(m_goUnitStats, false);
  SetActive(m_goRenewTimerParent, false);
  SetActive(m_goRewardButton, false);
  SetActive(m_goHelpButton, false);
  if (m_IllustCharacter) m_IllustCharacter->object().set_active(false);
  for (const auto* bar : {&m_StatsSlider_Speed, &m_StatsSlider_Jump, &m_StatsSlider_Invincible})
    if (*bar) (*bar)->object().set_active(false);
  if (m_InvenPage) m_InvenPage->object().set_active(false);
  SetActive(m_goStartButton, false);
  SetActive(m_goRestartButton, true);
  SetActive(m_goJumpButton, true);
  if (engine::anim::UiSkeleton* ready = m_ReadySkeleton.get()) {
    ready->object().set_active(true);
    ready->starting_animation = kReadyAnimation;
    ready->starting_loop = false;
    // Restarts the clip from its beginning even if it played in an earlier run, so that its event
    // fires again.
    ready->initialize(true);
    // Added once for the life of the popup. Added again at each start, the event would call the
    // controller's StartRun several times for one run.
    if (!m_readyHandlers) {
      m_readyHandlers = true;
      ready->on_event.add(this, &RunGamePopup::OnReadyEvent);
      ready->on_complete.add(this, &RunGamePopup::OnReadyComplete);
    }
  }
  SetActive(m_ScoreCurrentParent, true);
  if (LocalizeString* score = m_ScoreCurrentScoreText.get()) score->SetCustomText("0");
  // InitUnit leaves the runner inactive while the hero is being chosen; this is where it appears.
  game.SetActiveRunGameUnit(true);
  // The best score arrives with the reply, and its label stays hidden until then. The run does not
  // wait for it, and a failed or late reply costs no more than the label.
  game.Send_Rank(
      [self = engine::Ref<RunGamePopup>(this)](Shared<ServerProtocol::ResRunGameRanking> res) {
        RunGamePopup* popup = self.get();
        if (!popup || !res) return;
        popup->SetActive(popup->m_ScoreHighParent, true);
        if (LocalizeString* best = popup->m_ScoreHighScoreText.get())
          best->SetCustomText(std::to_string(res->myscore));
      });
  // Without the skeleton no event would ever come: the run would not begin and bIsPlayingAnimation
  // would keep the popup locked. Both handlers are therefore called directly, in the order the
  // clip would call them.
  if (!m_ReadySkeleton) {
    OnReadyEvent({});
    OnReadyComplete();
  }
}

// The event's name is not checked, because the ready clip carries a single event. The controller's
// run starts first, so a missing runner icon or unit row below skips just the icon.
void RunGamePopup::OnReadyEvent(const engine::anim::EventData&) {
  Game().StartRun();
  if (engine::ui::Slider* slider = m_ProgressSlider.get()) slider->object().set_active(true);
  engine::anim::UiSkeleton* runner = m_SliderCharacter.get();
  const Shared<ZKShare::Define::SHero> hero = GetSelectHero();
  const TableData::TableData_Unitbase* row =
      hero ? TableManager::Unit::Base::Find(hero->GetSkinID()) : nullptr;
  if (!runner || !row) return;
  const SkeletonDataAsset asset =
      GameDataManager::Instance()->GetSkeletalAnimAsset(row->SkeletonDataName);
  if (asset) runner->set_data_asset(asset.get());
  runner->initial_skin = row->SkeletonDataName;
  runner->starting_animation = "run";
  runner->starting_loop = true;
  if (runner->data) runner->initialize(true);
}

void RunGamePopup::OnReadyComplete() {
  if (m_ReadySkeleton) m_ReadySkeleton->object().set_active(false);
  bIsPlayingAnimation = false;
}

// ---- Controls ----

void RunGamePopup::Jump() { Game().SetState(RunGameState::JUMP); }
void RunGamePopup::Up() { Game().Up(); }
void RunGamePopup::Down() { Game().Down(); }

void RunGamePopup::on_update() {
  using engine::ui::Input;
  using K = engine::ui::Key;
  // Keys go through the same methods as the on-screen buttons, and one frame gives at most one
  // action even when several keys go down together.
  switch (RunGameScreenRules::KeyActionOf(Input::key_down(K::Space), Input::key_down(K::W),
                                          Input::key_down(K::UpArrow), Input::key_down(K::S),
                                          Input::key_down(K::DownArrow))) {
    case Keys::Jump:
      Jump();
      break;
    case Keys::Up:
      Up();
      break;
    case Keys::Down:
      Down();
      break;
    case Keys::None:
      break;
  }
}

// ---- The HUD ----

void RunGamePopup::SetLife(int32_t n) {
  // Icon i is shown while i < n: 3 lives show icons 0, 1 and 2, none are shown for 0 or less, and
  // more lives than icons show them all. The signed cast matters for a negative n, which an
  // unsigned comparison would turn into a huge number.
  for (auto* icons : {&m_lisLife, &m_lisLifeStats}) {
    for (size_t i = 0; i < icons->size(); ++i)
      if (engine::SceneObject* icon = (*icons)[i].get())
        icon->set_active(static_cast<int64_t>(i) < n);
  }
}

void RunGamePopup::SetTimer(int32_t seconds) {
  if (engine::ui::Text* timer = m_PlayTimer.get())
    timer->set_text(RunGameScreenRules::PlayTimeText(seconds));
}

void RunGamePopup::SetTimerUTC(engine::TimeSpan span) {
  if (LocalizeString* text = m_RenewTimerText.get())
    text->SetLocaleKey(kRenewTimerKey,
                       {std::to_string(span.hours()), std::to_string(span.minutes())});
}

void RunGamePopup::UpdateReward() {
  using ZKShare::Define::Wealth;
  RunGameManager& game = Game();
  game.GetTotalRewards(liRewards);
  // The list is rebuilt from nothing on each call, so it can be called after every pickup without
  // entries piling up.
  liCurrencyInfo.clear();
  // One entry per kind that gives a reward, with the kind's pickup count; a kind without a reward
  // has none, so that each entry keeps its own kind's count.
  for (int32_t k = 0; k < 4; ++k) {
    // Steps from the first kind's column to the next by adding k, which needs the four columns to
    // stay consecutive in the enum.
    const auto one =
        static_cast<RunRewardColumn>(static_cast<int32_t>(RunRewardColumn::Reward1_One) + k);
    const std::optional<Rewards> reward = game.GetRewards(one);
    if (!reward) continue;
    const int64_t n = game.GetRewardCount(one);
    // An item reward whose row is missing is entered with index 0 but keeps its count. A reward
    // that is neither item nor currency gets an empty entry, so it still takes its place in the
    // row.
    if (reward->wealth == Wealth::ITEM)
      liCurrencyInfo.emplace_back(Wealth::ITEM, reward->Item.tItem ? reward->Item.tItem->Index : 0,
                                  n);
    else if (reward->wealth == Wealth::CURRENCY)
      liCurrencyInfo.emplace_back(Wealth::CURRENCY, reward->Currency.CurrencyType, n);
    else
      liCurrencyInfo.emplace_back();
  }
  if (CurrencyTopWindow* row = m_RewardWindow.get()) row->InitalizeInfo(liCurrencyInfo);
  if (LocalizeString* score = m_ScoreCurrentScoreText.get())
    score->SetCustomText(std::to_string(game.CurrentRewardCount));
}

void RunGamePopup::SetProgrssSlider(float value) {
  if (engine::ui::Slider* slider = m_ProgressSlider.get()) slider->set_value(value);
}

void RunGamePopup::TranslateBackground(float x, float y) {
  // The background is laid out on the canvas: its place is its rectangle's.
  engine::ui::RectTransform* bg = m_BackgroundParent.get();
  if (!bg) return;
  const engine::ui::Vec2 local = bg->local_position();
  // Wraps a leftward scroll. With an origin of 0 and a width of 2048, x = -2048 still moves on,
  // while x = -2049 goes back to 0. The step of that call is dropped and y is kept. A scroll to
  // the right is not wrapped.
  if (local.x - m_fBackgroundOriginPosX < -m_fBackgroundTexturelenght) {
    bg->set_local_position({m_fBackgroundOriginPosX, local.y});
    return;
  }
  bg->set_local_position({local.x + x, local.y + y});
}

void RunGamePopup::SetBackgroundPositionToOrigin() {
  engine::ui::RectTransform* bg = m_BackgroundParent.get();
  if (!bg) return;
  bg->set_local_position({m_fBackgroundOriginPosX, bg->local_position().y});
}

// The branch buttons and the jump button exclude each other: at a crossing the player picks a way,
// elsewhere the player jumps. Passing false therefore shows the jump button, whether or not a run
// is going.
void RunGamePopup::SetActiveSelectButtons(bool b) {
  SetActiveCrossSignalTween(b);
  SetActive(m_goUpButton, b);
  SetActive(m_goDownButton, b);
  SetActive(m_goJumpButton, !b);
}

void RunGamePopup::SetActiveCrossSignalTween(bool b) {
  // Stopped before anything else, even when the image is gone, so that switching on twice does not
  // leave two sequences blinking against each other.
  m_CrossSignalSequence.stop();
  engine::ui::Image* signal = m_CrossSignal.get();
  if (!signal) return;
  signal->object().set_active(b);
  if (b) m_CrossSignalSequence.start(*this, CoCrossSignal(), "RunGamePopup::CoCrossSignal");
}

// Each pass starts with the signal visible, so one that was stopped in its dark half shows at once
// when it is switched on again.
engine::Sequence RunGamePopup::CoCrossSignal() {
  for (int32_t pass = 0; pass < kSignalRepeats; ++pass) {
    if (engine::ui::Image* signal = m_CrossSignal.get()) signal->color.a = 1;
    co_await engine::seconds(kSignalHalfCycle);
    if (engine::ui::Image* signal = m_CrossSignal.get()) signal->color.a = 0;
    co_await engine::seconds(kSignalHalfCycle);
  }
}

void RunGamePopup::SetActiveUnitSpecs(bool b) { SetActive(m_goUnitStats, b); }
void RunGamePopup::SetActiveLifeParent(bool b) { SetActive(m_goLifeParent, b); }

// ---- Leaving, restarting, the side popups ----

void RunGamePopup::OnExit() { Leave(true); }

void RunGamePopup::Leave(bool lobbyMusic) {
  // The first flag covers the ready animation, the second the controller's wait for the reply to a
  // finished run. A refused call changes nothing, so the player can simply try again later.
  if (bIsPlayingAnimation || Game().IsLockBackButton) return;
  // The game is taken down while the popup is still open, because the track and the runner were
  // placed under its object.
  OnExitRun(lobbyMusic);
  GuiBase::OnExit();
}

void RunGamePopup::OnExitRun(bool lobbyMusic) {
  SetBackgroundPositionToOrigin();
  SetActiveCrossSignalTween(false);
  // Unsubscribed before the controller ends its timers, so no tick reaches a popup that is
  // closing.
  RunGameManager::OnRenewTimerUTC.remove(this, &RunGamePopup::OnRenewTimerUTC);
  Game().ExitRun();
  // Quitting is tested before the instance is asked for, so that no audio manager is needed while
  // the application shuts down.
  if (!lobbyMusic || AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  audio->Stop(TrackPlayType::BGM);
  audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, DefineAudio::GetBGM(), true, true, 0.75f);
}

// Held back by the same two locks as leaving. The controller passes the request on through a hook,
// so the popup does not close itself from within its own button's call.
void RunGamePopup::Restart() {
  if (bIsPlayingAnimation || Game().IsLockBackButton) return;
  Game().Restart();
}

void RunGamePopup::ReopenForRestart() {
  GuiManager* gui = GuiManager::Instance();
  // The game is left without the lobby's music: the popup opens again at once.
  if (RunGamePopup* popup = gui->Find<RunGamePopup>()) {
    gui->Hide<RunGamePopup>();
    popup->Leave(false);
  }
  // Initialize brings back the hero choice, so a restart leads there and not straight into a new
  // run. If the popup cannot be shown, nothing is set up.
  if (RunGamePopup* popup = gui->Show<RunGamePopup>(GuiManager::ELayerType::Front, true))
    popup->Initialize();
}

void RunGamePopup::Help() {
  auto* help = GuiManager::Instance()->Show<RunGameHelpPopup>(GuiManager::ELayerType::Front, true);
  if (!help || !m_goHelpButton) return;
  // The popup's place is its rectangle's on the canvas: first at the button's centre.
  engine::ui::RectTransform& rect = engine::ui::rect_of(help->object());
  // The button and the help popup may have different parents, so the button's centre is taken in
  // world space and converted to the help popup's parent. With no parent the world point is used
  // as it is.
  const engine::ui::Vec2 button = engine::ui::rect_of(*m_goHelpButton).world_rect().center();
  engine::SceneObject* parent = help->object().parent();
  engine::ui::Vec2 at = parent ? engine::ui::rect_of(*parent).screen_to_local(button) : button;
  // The offset depends on the panel's size, so that the panel is placed beside the button; without
  // a panel the popup stays centred on it.
  if (const engine::ui::RectTransform* panel = help->GetBackgroundImageRect()) {
    const RunGameScreenRules::Offset by =
        RunGameScreenRules::HelpPanelOffset(panel->size_delta.x, panel->size_delta.y);
    at = {at.x + by.x, at.y + by.y};
  }
  rect.set_local_position(at);
}

void RunGamePopup::ShowReward() {
  if (auto* today = GuiManager::Instance()->Show<RunGameCurrentRewardPopup>(
          GuiManager::ELayerType::Front, true))
    today->Init();
}

void RunGamePopup::on_destroy() {
  // The event is static and outlives the popup. One destroyed without going through Leave would
  // otherwise remain subscribed and be called after its end.
  RunGameManager::OnRenewTimerUTC.remove(this, &RunGamePopup::OnRenewTimerUTC);
  PopupBase::on_destroy();
}

// An empty or destroyed reference is ignored, which lets the callers switch long lists of parts
// without testing each one.
void RunGamePopup::SetActive(const engine::Ref<engine::SceneObject>& o, bool b) const {
  if (engine::SceneObject* obj = o.get()) obj->set_active(b);
}

// Must run before the popup is first shown: it ties the template's name to the builder and also
// registers the hero list's template and the reward, current reward and help popups that the run
// game opens.
void RunGamePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RunGamePopup", BuildRunGamePopup);
  HeroInventoryPage_RunGame::RegisterTemplate();
  GuiManager::RegisterWindow<RunGamePopup>().method("Initialize", &RunGamePopup::Initialize);
  RunGameRewardPopup::Register();
  RunGameCurrentRewardPopup::Register();
  RunGameHelpPopup::Register();
}
