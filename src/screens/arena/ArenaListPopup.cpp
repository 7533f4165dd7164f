/*
 * Runs the arena entrance. InitializePopup hides the panels and requests the main data; the reply
 * runs Initialize, which refreshes the deck power, fills both panels and starts the mail timers.
 * While the popup is entered, the arena manager's change event runs Initialize again, so its steps
 * must bear repeating. Each panel draws itself by its kind, and a tap on it leads to the arena's
 * popup or to the box with the rest of the break. The template at the end builds the objects and
 * wires the references that the panels read.
 */
#include "screens/arena/ArenaListPopup.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaManager.h"
#include "content/mail/MailManager.h"
#include "content/quest/UnlockManager.h"
#include "core/Localize.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/ui/graphic.h"
#include "localization/LocalizeManager.h"
#include "screens/arena/ArenaTrainningPopup.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

constexpr const char* kArenaListRankIcon = "Ranking1_Small1";

// The hook is tested before it is called, so the answer is false while nothing is installed.
bool ArenaListTutorialPlaying() {
  return ArenaListHooks::IsTutorialPlaying && ArenaListHooks::IsTutorialPlaying();
}

bool ArenaListWorldUnlocked() {
  return UnlockManager::Instance()->IsUnlockContent(ContentType::WorldArena);
}

// Pads 7 to "07" and leaves 12 as it is; a negative number is written without padding.
std::string ArenaListTwoDigits(int64_t n) {
  return n < 10 && n >= 0 ? "0" + std::to_string(n) : std::to_string(n);
}

}  // namespace

// ---- ArenaCategoryEntity ----------------------------------------------------------------------

std::string ArenaCategoryEntity::RankText(int32_t rank) {
  return rank >= 1 ? std::to_string(rank) : std::string("-");
}

engine::TimeSpan ArenaCategoryEntity::BreakRest(D::ArenaSubType type, engine::TimeSpan toMidnight) {
  const engine::TimeSpan day = engine::TimeSpan::from_days(1);
  if (type == D::ArenaSubType::WORLD) {
    // The break lies at the start of the server day. With a break of 60 minutes the arena is open
    // for 23 hours, so 23 h 20 min before midnight the rest is 20 minutes. Once the break is over
    // the result is negative, so it is meaningful only during the break.
    return toMidnight -
           (day - engine::TimeSpan::from_minutes(TableManager::WorldArena::GetConfigInt(
                      TableManager::WorldArena::WorldArenaConfigKey::DailyBreakTime)));
  }
  const TableData::TableData_Arena* arena = TableManager::Arena();
  // Without an arena row the break counts as 0 hours, and the rest is the time to midnight less a
  // full day.
  return toMidnight - (day - engine::TimeSpan::from_hours(arena ? arena->ArenaCalculationTime : 0));
}

std::array<std::string, 3> ArenaCategoryEntity::BreakParts(engine::TimeSpan rest) {
  // The cast drops the fraction of a day, and seconds are not shown: a rest of 20 minutes gives
  // "00", "00" and "20".
  return {ArenaListTwoDigits(static_cast<int64_t>(rest.total_days())),
          ArenaListTwoDigits(rest.hours()), ArenaListTwoDigits(rest.minutes())};
}

void ArenaCategoryEntity::InitializeEntity(D::ArenaSubType eType) {
  CategoryEntityBase::InitializeEntity(eType);
  // Runs after the base's set-up, so that what it hides for a locked world arena stays hidden.
  SetJoinLock();
}

// Starts from a hidden tier and lock object, so that a repeated call carries nothing over. The
// general panel ends there; the world panel shows its rank, training button and tier only when
// unlocked.
void ArenaCategoryEntity::SetJoinLock() {
  if (engine::SceneObject* lock = m_JoinLock.get()) lock->set_active(false);
  SetActiveTier(false);
  if (eCategoryType != D::ArenaSubType::WORLD) return;
  const bool unlocked = ArenaListWorldUnlocked();
  SetActiveLeftPanel(unlocked);
  SetActiveTopRightButton(unlocked);
  if (!unlocked) return;
  SetActiveTier(true);
  SetTier();
}

void ArenaCategoryEntity::SetActiveTier(bool enable) {
  if (AtlasImage* tier = m_CenterTier.get()) tier->object().set_active(enable);
}

void ArenaCategoryEntity::SetTier() {
  const int32_t tier = ArenaManager::Instance()->GetWorldArenaTier();
  Utils::SetTierIcon(m_CenterTier.get(), tier, true);
  // A tier without a table row gets an empty name, which also clears the name of an earlier call.
  if (LocalizeString* name = m_TierName.get())
    name->SetCustomText(TableManager::WorldArena::GetTier(tier)
                            ? LocalizeManager::Instance()->GetTierName(tier)
                            : std::string());
}

void ArenaCategoryEntity::SetBackground() {
  engine::ui::Image* image = m_Background.get();
  if (!image) return;
  // The one name serves twice: as the asset to load and as the sprite to take from it. If either
  // is not found, the image keeps the sprite it has.
  const std::string name = eCategoryType == D::ArenaSubType::WORLD ? "Arena_List2" : "Arena_List1";
  engine::Ref<engine::ui::SpriteAtlas> picture =
      ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
          AssetBundleType::Texture_Arena, name, {"png"});
  if (const engine::ui::SpriteAtlas* atlas = picture.get()) {
    if (engine::ui::SpritePtr sprite = atlas->get_sprite(name)) image->sprite = std::move(sprite);
  }
}

void ArenaCategoryEntity::SetSeasonText() {
  SeasonTimeText* season = m_SeasonText.get();
  const TableData::TableData_Arena* arena = TableManager::Arena();
  const bool general = eCategoryType == D::ArenaSubType::GENERAL;
  // Switched before the early return, so that a panel of another kind hides its countdown.
  SetActiveSeasonText(general);
  if (!general || !season) return;
  // Uses the same start time and term as the general timer in StartTimer, so the countdown and the
  // mail request aim at the same season end. Change them together.
  season->InitializeText(arena ? arena->SeasonTerm : 0, TimeManager::ArenaDefaultTime,
                         "ui_localize_desc_arena_seasontime",
                         "ui_localize_arena_season_end_time_sec");
}

void ArenaCategoryEntity::SetPanel() {
  const ArenaManager& arena = *ArenaManager::Instance();
  if (eCategoryType == D::ArenaSubType::WORLD) {
    SetActiveRightPanel(false);
    if (CategoryEntityInPanel* left = m_LeftPanel.get()) {
      left->InitializePanel("ui_localize_ranking", RankText(arena.GetWorldArenaRank()),
                            AtlasType::UIICON, kArenaListRankIcon);
    }
    return;
  }
  if (eCategoryType != D::ArenaSubType::GENERAL) return;
  SetActiveRightPanel(true);
  if (CategoryEntityInPanel* left = m_LeftPanel.get()) {
    // The general rank counts from 0, so 1 is added: 0 reads "1", and -1 becomes 0 and reads "-".
    // The world rank above is passed as it stands.
    left->InitializePanel("ui_localize_ranking", RankText(arena.GetMyRank() + 1), AtlasType::UIICON,
                          kArenaListRankIcon);
  }
  if (CategoryEntityInPanel* right = m_RightPanel.get()) {
    right->InitializePanel("ui_localize_hero_total_power",
                           Helper_Currency::ChangeMeasureToNumber(arena.GetArenaDeckTotalPower()),
                           AtlasType::UIICON, "Power1");
  }
}

void ArenaCategoryEntity::SetTitleText() {
  LocalizeString* title = m_Title.get();
  if (!title) return;
  if (eCategoryType == D::ArenaSubType::WORLD) {
    title->SetLocaleKey("ui_localize_world_arena");
  } else if (eCategoryType == D::ArenaSubType::GENERAL) {
    title->SetLocaleKey("ui_localize_title_generalarena");
  } else {
    title->SetCustomText("---");
  }
}

void ArenaCategoryEntity::SetTopRightButton() {
  CustomButton* button = m_TopRightButton.get();
  if (!button) return;
  // Cleared first because Initialize can run many times on the same button; otherwise each run
  // would add another action and one tap would show the training popup repeatedly.
  button->m_ButtonAction.clear();
  const bool world = eCategoryType == D::ArenaSubType::WORLD;
  SetActiveTopRightButton(world);
  if (!world) return;
  button->m_ButtonAction.add([] {
    if (auto* popup =
            GuiManager::Instance()->Show<ArenaTrainningPopup>(GuiManager::ELayerType::Front, true))
      popup->InitializePopup();
  });
  if (LocalizeString* text = m_TopRightBtnText.get()) text->SetLocaleKey("ui_localize_training");
  if (AtlasImage* icon = m_TopRightBtnIcon.get()) {
    icon->SetAtlas(AtlasType::UIICON, "Icon_Training1");
    // Follows SetAtlas, since the native size is that of the sprite just chosen.
    icon->SetNativeSize();
  }
}

void ArenaCategoryEntity::OnClick() {
  const bool world = eCategoryType == D::ArenaSubType::WORLD;
  // Comes before the tutorial test, so a tutorial does not open a locked world arena.
  if (world && !ArenaListWorldUnlocked()) return;
  // A playing tutorial settles the answer before either manager is asked. For the world arena,
  // true from IsWorldArenaCalculateTIme is taken as open, whatever its name suggests.
  const bool open =
      ArenaListTutorialPlaying() ||
      (world ? ArenaManager::IsWorldArenaCalculateTIme(false) : ArenaManager::GetReadyArena(false));
  GuiManager* gui = GuiManager::Instance();
  if (open && world) {
    if (auto* popup = gui->Show<WorldArenaPopup>(GuiManager::ELayerType::Front, true))
      popup->InitializePopup(WorldArenaTapType::Fight);
    return;
  }
  if (open) {
    if (auto* popup = gui->Show<GeneralArenaPopup>(GuiManager::ELayerType::Front, true))
      popup->InitializePopup();
    return;
  }
  // Reached only when the arena is not open, which is when BreakRest gives a usable rest. The time
  // is read at the tap, and the box does not count down.
  const std::array<std::string, 3> parts =
      BreakParts(BreakRest(eCategoryType, TimeManager::Instance()->GetLeftTimeSpanByNextDay()));
  // The body is put together from several keys, so each is localized here instead of being passed
  // on as one key.
  const std::string body = Localize::TextOrKey("ui_localize_arean_not_use_time") + " : " +
                           Localize::TextOrKey("ui_localize_time_day", {parts[0]}) + " " +
                           Localize::TextOrKey("ui_localize_time_hours", {parts[1]}) + " " +
                           Localize::TextOrKey("ui_localize_time_min", {parts[2]});
  gui->ShowMessageBox(GuiManager::ELayerType::MostFront, nullptr, false, true,
                      {Localize::TextOrKey("ui_localize_notice"), body});
}

// ---- ArenaListPopup ---------------------------------------------------------------------------

void ArenaListPopup::OnEnter() {
  // Removed before it is added, so that entering twice without leaving still runs the handler once
  // per event.
  ArenaManager::OnChangeEvent.remove(this, &ArenaListPopup::HandlerUpdateEvent);
  ArenaManager::OnChangeEvent.add(this, &ArenaListPopup::HandlerUpdateEvent);
}

void ArenaListPopup::OnLeave() {
  // Stops the waits with the popup, so that a closed list sends no mail request when a season or
  // day ends.
  ieRefreshTimer.stop();
  ieWorldArenaRefreshTimer.stop();
  ArenaManager::OnChangeEvent.remove(this, &ArenaListPopup::HandlerUpdateEvent);
}

void ArenaListPopup::InitializePopup() {
  // Both panels stay hidden until the reply, so that ranks and power from an earlier visit are not
  // shown meanwhile.
  for (ArenaCategoryEntity* panel : {m_GeneralArena.get(), m_WorldArena.get()})
    if (panel) panel->object().set_active(false);
  // The reply may arrive after the popup is gone, so it goes through a reference that is checked
  // before use.
  ArenaManager::Instance()->Send_MainArena([self = engine::Ref<ArenaListPopup>(this)] {
    if (ArenaListPopup* popup = self.get()) popup->Initialize();
  });
}

void ArenaListPopup::Initialize() {
  BattleStageManager::Instance()->SetCurrentStatBonus_My(
      std::make_shared<D::SStatBonus>(AccountManager::Instance()->StatBonus()));
  // Comes before the panels are filled, because SetPanel shows the deck's total power.
  ArenaManager::Instance()->RefreshArenaDeckPower(false);
  if (ArenaCategoryEntity* general = m_GeneralArena.get()) {
    general->object().set_active(true);
    general->InitializeEntity(D::ArenaSubType::GENERAL);
  }
  if (ArenaCategoryEntity* world = m_WorldArena.get()) {
    world->object().set_active(true);
    world->InitializeEntity(D::ArenaSubType::WORLD);
  }
  StartTimer();
}

void ArenaListPopup::StartTimer() {
  // Both waits are stopped first, so that a repeated Initialize replaces them with newly computed
  // ones instead of adding to them.
  ieRefreshTimer.stop();
  ieWorldArenaRefreshTimer.stop();
  const TableData::TableData_Arena* arena = TableManager::Arena();
  TimeManager& time = *TimeManager::Instance();
  ieRefreshTimer.start(*this,
                       CoMailTimer(time.GetLeftTimeSpanByCustom(TimeManager::ArenaDefaultTime,
                                                                arena ? arena->SeasonTerm : 0)),
                       "arena season mail");
  // The term of 1 counts from the world season's start and gives the end of the current day, while
  // the general timer spans the whole SeasonTerm.
  ieWorldArenaRefreshTimer.start(
      *this,
      CoMailTimer(time.GetLeftTimeSpanByCustom(
          TableManager::WorldArena::GetConfigDateTime(
              TableManager::WorldArena::WorldArenaConfigKey::WorldArenaSeasonStart),
          1)),
      "world arena day mail");
}

// The wait is taken by value, so the suspended sequence keeps its own copy after StartTimer
// returns. It runs once and does not start itself again. A wait of 7 days is 604800 seconds, which
// a float holds exactly.
engine::Sequence ArenaListPopup::CoMailTimer(engine::TimeSpan wait) {
  co_await engine::real_seconds(static_cast<float>(wait.total_seconds()));
  // The red dot is refreshed in the reply, when the result of the mail search is in.
  MailManager::Instance()->Send_SearchMail([] { RedDotManager::Refresh(RedDotType::MAIL); });
}

void ArenaListPopup::OnExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  LobbyWipe([self = engine::Ref<ArenaListPopup>(this)] {
    // The qualified call goes straight to the base; a plain OnExit() would enter this override
    // again and start another wipe. The popup is checked first, as it may be gone by the time the
    // wipe calls back.
    if (ArenaListPopup* popup = self.get()) popup->GuiBase::OnExit();
  });
}

// ---- The template -----------------------------------------------------------------------------

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

AtlasImage* ArenaListImage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  // Icons take no raycasts, so a tap on one reaches the button beneath it.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// Builds either side of a panel; whether a side is shown is decided later by SetPanel and
// SetJoinLock.
CategoryEntityInPanel* ArenaListPanelPart(engine::SceneObject& parent, const char* name,
                                          engine::ui::Vec2 pos) {
  engine::SceneObject* o = Child(parent, name, pos, {300, 160});
  auto* part = o->add_component<CategoryEntityInPanel>();
  part->m_Title = Label(*o, "Title", {0, 50}, {300, 50});
  part->m_Desc = Label(*o, "Desc", {0, -20}, {300, 60});
  part->m_Icon = ArenaListImage(*o, "Icon", {-120, -20}, {60, 60});
  return part;
}

ArenaCategoryEntity* ArenaListPanel(engine::SceneObject& parent, const char* name,
                                    engine::ui::Vec2 pos) {
  engine::SceneObject* o = Child(parent, name, pos, {900, 600});
  auto* background = o->add_component<engine::ui::Image>();
  o->add_component<engine::ui::Button>();
  auto* panel = o->add_component<ArenaCategoryEntity>();
  // Connected after the panel component exists, since the handler is bound to that object.
  o->get_component<engine::ui::Button>()->on_click.add(panel, &ArenaCategoryEntity::OnClick);
  panel->m_Background = background;
  panel->m_Title = Label(*o, "Title", {0, 250}, {600, 70});
  engine::SceneObject* season = Child(*o, "Season", {0, 180}, {600, 50});
  panel->m_SeasonText = season->add_component<SeasonTimeText>();
  panel->m_SeasonText->m_localizeText = Label(*season, "Text", {0, 0}, {600, 50});
  panel->m_LeftPanel = ArenaListPanelPart(*o, "LeftPanel", {-250, -180});
  panel->m_RightPanel = ArenaListPanelPart(*o, "RightPanel", {250, -180});
  LocalizeString* label = nullptr;
  engine::ui::Button* corner = PopupTemplates::ButtonWithLabel(*o, "TopRight", {360, 250}, &label);
  // Sits on the same object as the plain button; its action is left empty here and filled by
  // SetTopRightButton once the panel knows its kind.
  panel->m_TopRightButton = corner->object().add_component<CustomButton>();
  panel->m_TopRightBtnText = label;
  panel->m_TopRightBtnIcon = ArenaListImage(corner->object(), "Icon", {-60, 0}, {50, 50});
  // As large as the panel itself, so it covers the whole of it when active.
  engine::SceneObject* lock = Child(*o, "JoinLock", {0, 0}, {900, 600});
  lock->set_active(false);
  panel->m_JoinLock = lock;
  panel->m_CenterTier = ArenaListImage(*o, "CenterTier", {0, 20}, {200, 200});
  panel->m_TierName = Label(*o, "TierName", {0, -90}, {300, 50});
  return panel;
}

void BuildArenaListPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<ArenaListPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1600});
  // The panels are 700 apart and 600 high, which leaves a gap of 100 between them.
  popup->m_GeneralArena = ArenaListPanel(*frame, "General", {0, 350});
  popup->m_WorldArena = ArenaListPanel(*frame, "World", {0, -350});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 760}, &label)
      ->on_click.add(popup, &ArenaListPopup::OnExit);
}

}  // namespace

void ArenaListPopup::Register() {
  // The template path and the method name are registered as strings, so renaming the class or the
  // method does not change them.
  engine::TemplateRegistry::add("UI/Popup/ArenaListPopup", BuildArenaListPopup);
  GuiManager::RegisterWindow<ArenaListPopup>().method("InitializePopup",
                                                      &ArenaListPopup::InitializePopup);
}
