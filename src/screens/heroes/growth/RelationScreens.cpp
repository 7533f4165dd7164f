/*
 * Shows relations between heroes as a scrolling list and a detail window with member slots, level
 * bars and a story panel, and builds their templates in code. A list row or a queued call names a
 * relation to the detail window, which looks up the player's record, the status entries and the
 * use flags and passes them down to its parts. Clicking a bar sends the activation; its callback
 * plays the unlock effect, refreshes the detail window and then the list behind it. The group
 * pictures are borrowed from an object pool, so the old one is returned before another is taken.
 */
#include "screens/heroes/growth/RelationScreens.h"

#include <cstdio>
#include <string>
#include <utility>

#include "battle/CharacterStat.h"
#include "battle/presentation/AudioManager.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "content/heroes/HeroManager.h"
#include "core/Localize.h"
#include "core/ObjectPoolManager.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/Option_Game.h"
#include "screens/heroes/ui/HeroBookPage.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/StoryPages.h"
#include "screens/lobby/LobbySources.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/registry/UnitLookup.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

using Relation = TableData::TableData_Relation;
using StatType = Battle::CharacterStat::StatType;

// The type of bundle whose pool holds the relation illustration groups.
constexpr AssetBundleType kIllustPool = AssetBundleType::Prefab_UI_Hero;
constexpr const char* kActivateKey = "rel_activate";
constexpr const char* kConditionKey = "rel_unlock_cond";

void SetShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->set_active(shown);
}

// When the manager gives no answer, the result is one false per ID, so the units all count as
// unused and the flags still line up with the IDs.
std::vector<bool> UseFlags(const std::vector<int32_t>& ids) {
  return RelationManager::IsUseArrayUnit(&ids).value_or(std::vector<bool>(ids.size(), false));
}

void OpenRelationHelp() {
  const auto* help = TableManager::FindContentHelp(ContentType::Relation);
  if (!help || GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

// A number as the stat lines show it: up to seven significant digits, no trailing zeros.
std::string Number(float value) {
  char buffer[32];
  // Seven digits are about what a float holds, so rounding noise from the percent scaling does not
  // show: 12.50 becomes "12.5" and 7.0 becomes "7". From ten million on, this format switches to
  // exponent form.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

}  // namespace

// ---- RelationIllustEntity ----

void RelationIllustEntity::InitializeEntity(const Relation* row) {
  // The row is stored even when null, but then the pictures keep their last look.
  relationTableData = row;
  if (!row) return;
  arrCharaterIndex = RelationManager::GetRelationDataUnitID(*row);
  arrCharacterUse = UseFlags(arrCharaterIndex);
  // Picture i belongs to unit i of the relation. A picture without a matching flag counts as
  // unused and turns gray.
  for (size_t i = 0; i < m_arrCharacterIllust.size(); ++i) {
    engine::anim::UiSkeleton* illust = m_arrCharacterIllust[i].get();
    if (!illust) continue;
    const bool used = i < arrCharacterUse.size() && arrCharacterUse[i];
    if (auto* gray = illust->object().get_component<ShaderChanger_Gray>())
      gray->SetEnableGray(!used);
  }
}

// Borrows the picture group of one relation from the pool, under a name made of the prefix and the
// relation's index, and hangs it below parent. The result is null while the pool is shutting down
// or when it has no such item; whoever takes a group gives it back through Return.
RelationIllustEntity* RelationIllustEntity::Take(const char* prefix, const Relation& row,
                                                 engine::SceneObject& parent) {
  if (ObjectPoolManager::IsQuitting()) return nullptr;
  auto* entity = ObjectPoolManager::Instance()->GetItem<RelationIllustEntity>(
      prefix + std::to_string(row.Relation_Idx), kIllustPool, &parent.transform());
  if (!entity) return nullptr;
  engine::SceneObject& o = entity->object();
  // A pooled object may still carry the placement of its last use, so position and scale are set
  // anew. As first sibling it comes before the parent's other children.
  o.transform().set_local_position({0, 0, 0});
  o.transform().set_local_scale({1, 1, 1});
  o.set_first_sibling();
  return entity;
}

// Clears the caller's reference in any case, so a second call finds nothing to give back. During
// shutdown the object is not handed to the pool, just forgotten.
void RelationIllustEntity::Return(engine::Ref<RelationIllustEntity>& entity) {
  if (RelationIllustEntity* e = entity.get(); e && !ObjectPoolManager::IsQuitting())
    ObjectPoolManager::Instance()->ReturnItem(&e->object(), kIllustPool, false);
  entity = nullptr;
}

// ---- RelationListEntity ----

void RelationListEntity::InitializeEntity(const Relation* row) {
  if (!row) return;
  // The scroll list reuses its row objects for different relations. The picture and the player's
  // record are exchanged when the relation changes; for the same relation a refresh is enough and
  // the pool is not touched.
  if (row != relationTableData) {
    RelationIllustEntity::Return(relationIllustEntity);
    relationTableData = row;
    relationData = RelationManager::Instance()->GetRelationData(row->Relation_Idx);
    if (engine::SceneObject* parent = m_Parent.get())
      relationIllustEntity =
          RelationIllustEntity::Take(RelationIllustEntity::kSmall, *row, *parent);
  }
  Refresh();
}

// Fills the row again from the stored relation and record. The use flags are asked for anew on
// each call, so a change in them shows up here.
void RelationListEntity::Refresh() {
  const Relation* row = relationTableData;
  if (!row) return;
  if (RelationIllustEntity* illust = relationIllustEntity.get()) illust->InitializeEntity(row);
  arrRelationUnitID = RelationManager::GetRelationDataUnitID(*row);
  arrRelationUnitUse = UseFlags(arrRelationUnitID);
  // The two levels differ while a reached level has not been activated yet; without a record there
  // is no dot.
  EnableRedDot(relationData && relationData->relationlevel != relationData->activatelevel);
  // The slider counts in eighths: activatelevel 4 gives 0.5 and 8 fills it. A relation without a
  // record stays at 0.
  if (engine::ui::Slider* slider = m_Slider.get())
    slider->set_value(relationData ? static_cast<float>(relationData->activatelevel) * 0.125f
                                   : 0.0f);
  if (LocalizeString* title = m_Title.get()) title->SetLocaleKey(row->Relation_Name);
}

void RelationListEntity::EnableRedDot(bool enable) { SetShown(m_RedDot, enable); }

void RelationListEntity::OnClick() {
  if (!relationTableData || GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<RelationDetailPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(relationTableData);
}

// ---- RelationListPopup ----

const std::vector<const Relation*>& RelationListPopup::relationList() {
  // One static list is cleared and filled again on each call, so a reference from an earlier call
  // sees the new contents, and element pointers should not be kept across calls. The entries point
  // to rows that the table owns.
  static std::vector<const Relation*> rows;
  rows.clear();
  for (const auto& row : TableManager::Relation::FindAll()) rows.push_back(row.get());
  return rows;
}

void RelationListPopup::OnEnter() {
  if (ScrollContent_RelationListEntity* list = m_ScrollContent.get()) {
    list->eventItemUpdate = nullptr;
    // The list calls this for each row object it needs to fill. The index is checked against the
    // current table, so a position past its end leaves the row object as it was.
    list->eventItemUpdate = [](int32_t index, RelationListEntity* row) {
      const auto& rows = relationList();
      if (row && index >= 0 && static_cast<size_t>(index) < rows.size())
        row->InitializeEntity(rows[static_cast<size_t>(index)]);
    };
  }
}

void RelationListPopup::OnLeave() {
  // Detaches the fill handler that OnEnter installs, so a closed window's list no longer fills
  // rows.
  if (ScrollContent_RelationListEntity* list = m_ScrollContent.get())
    list->eventItemUpdate = nullptr;
}

void RelationListPopup::InitializePopup() {
  InitializeScroll(true);
  Hooks::Call(LobbySources::BeginTutorial, std::string("JoinRelation"));
}

// Updates the list to the current number of relations. The scroll position is reset on a fresh
// opening; CallbackActivate passes false, so the player's place in the list is kept.
void RelationListPopup::InitializeScroll(bool isInitialize) {
  ScrollContent_RelationListEntity* list = m_ScrollContent.get();
  if (!list) return;
  list->TryListUpdate(static_cast<int32_t>(relationList().size()));
  if (isInitialize) {
    if (engine::ui::ScrollRect* view = list->scrollRect.get())
      view->set_vertical_normalized_position(1.0f);
  }
}

void RelationListPopup::OnClick_Help() { OpenRelationHelp(); }

// ---- RelationStatusBar ----

void RelationStatusBar::SetLockIcon(bool shown) { SetShown(m_LockIcon, shown); }
void RelationStatusBar::SetLockParent(bool shown) { SetShown(m_LockParent, shown); }
void RelationStatusBar::SetOpenParent(bool shown) { SetShown(m_OpenParent, shown); }
void RelationStatusBar::SetActiveParent(bool shown) { SetShown(m_ActiveParent, shown); }
void RelationStatusBar::SetRedDot(bool shown) { SetShown(m_RedDot, shown); }
void RelationStatusBar::SetOpenParticle(bool shown) { SetShown(m_OpenParticle, shown); }

std::string RelationStatusBar::ConditionText(const RelationStatus& status) {
  std::string text = Localize::TextOrKey(
      kConditionKey, {status.ConditionGrade1, std::to_string(status.ConditionAmount1)});
  // An empty grade or "0" marks the second condition as absent. Otherwise both conditions are
  // formatted with the same key and joined by a comma.
  if (!status.ConditionGrade2.empty() && status.ConditionGrade2 != "0") {
    text += "," + Localize::TextOrKey(kConditionKey, {status.ConditionGrade2,
                                                      std::to_string(status.ConditionAmount2)});
  }
  return text;
}

std::pair<std::string, std::string> RelationStatusBar::StatTexts(const RelationStatus& status) {
  // Type names containing "CRI" are all shown under the single type PCRI.
  const std::string name =
      status.StatType.find("CRI") != std::string::npos ? std::string("PCRI") : status.StatType;
  const StatType type = Utils::ParseEnum(name, StatType::HP);
  // Whether the value is a percentage is read from the parsed type's own name, not from the
  // table's text. With "_P" in the name, 0.125 becomes 12.5 before the unit is added.
  const bool percent = engine::enum_name(type).find("_P") != std::string_view::npos;
  const float value = percent ? status.StatValue * 100.0f : status.StatValue;
  const std::string shownName = LocalizeManager::IsQuitting()
                                    ? std::string()
                                    : LocalizeManager::Instance()->GetStatusName(type, false);
  return {shownName, Number(value) + LocalizeManager::GetMeasureString(type)};
}

// Chooses the bar's look by comparing its level index with two counts: relationlevel, the levels
// already activated, and activatelevel, the levels reached. With 2 and 4, indexes 0 and 1 are
// open, 2 can be activated, and 3 and above are locked with an icon. With 2 and 2, index 2 shows
// its condition instead.
void RelationStatusBar::InitializeStatusBar(int32_t levelIndex, Shared<D::SRelation> state,
                                            const RelationStatus& status,
                                            std::function<void()> callback) {
  relationData = std::move(state);
  statusInfo = status;
  onClickCallback = std::move(callback);
  bIsPossibleActivate = false;
  // The same bar is filled again on each refresh, so all parts are switched off first and the
  // branches below just switch on what they need.
  SetLockIcon(false);
  SetLockParent(false);
  SetOpenParent(false);
  SetActiveParent(false);
  SetRedDot(false);
  if (LocalizeString* text = m_DeActiveText.get()) text->SetCustomText("");
  if (!relationData) {
    // Without a record no level has been reached, so index 0 is the next one to earn and shows its
    // condition.
    LockedLook(levelIndex == 0);
  } else if (levelIndex < relationData->relationlevel) {
    SetOpenParent(true);
    const auto [name, value] = StatTexts(status);
    if (LocalizeString* label = m_StatusName.get()) label->SetCustomText(name);
    if (LocalizeString* label = m_StatusValue.get()) label->SetCustomText(value);
  } else if (levelIndex >= relationData->activatelevel) {
    // When the reached levels are all activated, the bar right after them shows what is needed
    // next; bars further on show just the icon.
    LockedLook(levelIndex == relationData->relationlevel);
  } else if (levelIndex == relationData->relationlevel) {
    // The one branch that lets OnClick send a request: the level is reached and the ones before it
    // are activated.
    bIsPossibleActivate = true;
    if (LocalizeString* text = m_DeActiveText.get()) text->SetLocaleKey(kActivateKey);
    SetActiveParent(true);
    SetRedDot(true);
  } else {
    // This level is reached too, but an earlier one has to be activated first.
    SetLockParent(true);
    SetLockIcon(true);
  }
  // The label is hidden when it has neither key nor text, as it is shared by the condition and the
  // activate prompt.
  if (LocalizeString* text = m_DeActiveText.get())
    text->object().set_active(!text->Key().empty() || !text->GetText().empty());
}

// Shows either the condition text or the lock icon, not both.
void RelationStatusBar::LockedLook(bool withCondition) {
  SetLockParent(true);
  if (withCondition && statusInfo) {
    if (LocalizeString* text = m_DeActiveText.get())
      text->SetCustomText(ConditionText(*statusInfo));
  } else {
    SetLockIcon(true);
  }
}

// Clicks on open or locked bars are ignored. The stored callback travels with the request and
// leads back to the detail window's CallbackActivate.
void RelationStatusBar::OnClick() {
  if (!bIsPossibleActivate || !relationData) return;
  RelationManager::Instance()->Send_Activate(relationData->index, onClickCallback);
}

// Shows the unlock effect and starts a timed sequence that hides it again after
// m_fParticleDuration seconds.
void RelationStatusBar::StartUnlock() {
  SetOpenParticle(true);
  // Puts the bar after its neighbours, so that they do not cover the effect. The bars have fixed
  // positions, so the new order does not move them.
  object().set_last_sibling();
  start(CoHideParticle(m_fParticleDuration), "RelationStatusBar.Unlock");
}

engine::Sequence RelationStatusBar::CoHideParticle(float seconds) {
  co_await engine::seconds(seconds);
  SetOpenParticle(false);
}

// ---- RelationStoryEntity ----

std::string RelationStoryEntity::StoryKey(const Relation& row) {
  // Relation 7 gives the key "rel_7_story".
  return "rel_" + std::to_string(row.Relation_Idx) + "_story";
}

// Resets the panel to its first page and loads the story of the relation. With a null row the text
// is emptied, and with no pages both arrows are hidden.
void RelationStoryEntity::InitializeEntity(const Relation* row) {
  relationData = row;
  bInitializeStroy = false;
  m_nPageCount = 0;
  m_liStoryText.clear();
  LocalizeString* desc = m_Desc.get();
  engine::ui::Text* text = desc ? desc->localizeTarget.get() : nullptr;
  if (desc) desc->SetCustomText("");
  // The default spacing is restored before the split, since Split works on this text element and
  // an earlier call may have left the Japanese spacing on it.
  if (text) text->line_spacing = m_defaultLineSpacing;
  if (row && desc) {
    const std::string key = StoryKey(*row);
    // A missing translation is split as an empty string.
    if (text) m_liStoryText = StoryPages::Split(*text, Localize::Text(key).value_or(std::string()));
    bInitializeStroy = true;
    // A story that fits on one page is set by its key; a longer one is set page by page as custom
    // text, starting with the first.
    if (m_liStoryText.size() <= 1)
      desc->SetLocaleKey(key);
    else
      desc->SetCustomText(m_liStoryText.front());
  }
  RefreshArrows();
  if (text) {
    // The Japanese spacing is applied after the split, so the pages are divided with the default
    // spacing in every language.
    const bool japanese = DataStorage::Option_Game::LanguageType() == LocaleLanguageType::Japanese;
    text->line_spacing = japanese ? 1.0f : m_defaultLineSpacing;
  }
}

// m_nPageCount is the current page counted from 0, not the number of pages. With 3 pages, page 0
// shows just the right arrow, page 1 both and page 2 just the left; without pages both tests fail.
void RelationStoryEntity::RefreshArrows() {
  SetShown(m_LeftArrow, m_nPageCount > 0);
  SetShown(m_RightArrow, m_nPageCount + 1 < static_cast<int32_t>(m_liStoryText.size()));
}

// The page number itself is not clamped. RefreshArrows keeps it in range by hiding the arrow that
// would lead past an end, and the text is replaced just for a page that exists.
void RelationStoryEntity::OnClickNextOrPrevious(bool isPrevious) {
  m_nPageCount += isPrevious ? -1 : 1;
  RefreshArrows();
  if (m_nPageCount >= 0 && m_nPageCount < static_cast<int32_t>(m_liStoryText.size())) {
    if (LocalizeString* desc = m_Desc.get())
      desc->SetCustomText(m_liStoryText[static_cast<size_t>(m_nPageCount)]);
  }
}

// ---- RelationDetailPopup ----

void RelationDetailPopup::OnEnter() {
  // The window may have been left with the story open, so each entry starts with the panel closed
  // and its button visible.
  if (RelationStoryEntity* story = m_RelationStory.get()) story->object().set_active(false);
  SetShown(m_StoryButton, true);
}

// Entry point for queued calls, which carry the relation's index; an index without a row ends in
// the null check of InitializePopup.
void RelationDetailPopup::QueuedInitializePopup(int64_t relationIdx) {
  InitializePopup(TableManager::Relation::Find(static_cast<int32_t>(relationIdx)));
}

// Loads what belongs to the relation once; Refresh then redraws from these fields and can run
// again after an activation. A null row leaves the current contents in place.
void RelationDetailPopup::InitializePopup(const Relation* row) {
  if (!row) return;
  relationTableData = row;
  relationData = RelationManager::Instance()->GetRelationData(row->Relation_Idx);
  liRelationStatusInfo = RelationManager::BuildStatusArray(*row);
  // The window can be filled again for another relation, so the group from the last one goes back
  // to the pool before the new one is taken.
  RelationIllustEntity::Return(illustEntity);
  arrCharaterIndex = RelationManager::GetRelationDataUnitID(*row);
  arrCharacterUse = UseFlags(arrCharaterIndex);
  if (engine::SceneObject* parent = m_IllustParent.get())
    illustEntity = RelationIllustEntity::Take(RelationIllustEntity::kBig, *row, *parent);
  Refresh();
}

void RelationDetailPopup::Refresh() {
  const Relation* row = relationTableData;
  if (!row) return;
  if (LocalizeString* title = m_Title.get()) title->SetLocaleKey(row->Relation_Name);
  RefreshSlots();
  RefreshBars();
  if (RelationIllustEntity* illust = illustEntity.get()) illust->InitializeEntity(row);
}

void RelationDetailPopup::RefreshSlots() {
  const HeroManager& heroes = *HeroManager::Instance();
  for (size_t i = 0; i < m_liRelationSlot.size(); ++i) {
    HeroSlotInventory* slot = m_liRelationSlot[i].get();
    if (!slot) continue;
    // Places beyond the relation's units get type 0, and their slots are hidden.
    const int32_t type = i < arrCharaterIndex.size() ? arrCharaterIndex[i] : 0;
    slot->object().set_active(type > 0);
    if (type <= 0) continue;
    slot->Init(TableManager::Unit::Base::Find(type),
               [self = engine::Ref<RelationDetailPopup>(this)](const Unitbase* unit) {
                 if (RelationDetailPopup* p = self.get()) p->OnClickHeroSlot(unit);
               });
    const bool used = i < arrCharacterUse.size() && arrCharacterUse[i];
    // The hero book is read just for used units. The highest grade recorded there sets background
    // and frame, and the star value is that grade minus 10: 13 gives 3. Unused units keep the lock
    // and shade instead.
    if (used) {
      const int32_t grade = heroes.FindSBookUnitID(type)->maxgrade;
      slot->SetBackground(grade);
      slot->SetFrame(grade);
      slot->SetStar(grade - 10);
    }
    slot->SetActiveLock(!used);
    slot->SetActiveShade(!used);
  }
}

void RelationDetailPopup::RefreshBars() {
  // Stops at the shorter of the two lists, so bars without a status entry are not touched.
  // LevelIndexOfBar turns the bar's place in the list into the level index that the bar compares.
  for (size_t i = 0; i < m_liRelationBar.size() && i < liRelationStatusInfo.size(); ++i) {
    RelationStatusBar* bar = m_liRelationBar[i].get();
    if (!bar) continue;
    bar->InitializeStatusBar(LevelIndexOfBar(static_cast<int32_t>(i)), relationData,
                             liRelationStatusInfo[i],
                             [self = engine::Ref<RelationDetailPopup>(this)] {
                               if (RelationDetailPopup* p = self.get()) p->CallbackActivate();
                             });
  }
}

// Runs when an activation has been answered. It starts the unlock effect first and then refreshes;
// the refresh does not touch the effect object, so the effect plays on over the bar's new look.
void RelationDetailPopup::CallbackActivate() {
  if (relationData) {
    const int32_t level = relationData->relationlevel;
    const auto unlock = [this](int32_t bar) {
      if (bar >= 0 && static_cast<size_t>(bar) < m_liRelationBar.size()) {
        if (RelationStatusBar* b = m_liRelationBar[static_cast<size_t>(bar)].get())
          b->StartUnlock();
      }
    };
    // The effect plays on the bar at position relationlevel: level 3 plays bar 3. At level 1 bar 0
    // plays together with bar 1.
    unlock(level);
    if (level == 1) unlock(0);
  }
  if (!AudioManager::IsQuitting())
    AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, "Effect_Gacha_Item",
                                   false, false, 1.0f);
  Refresh();
  // The list window may still be open behind this one; its red dots and sliders are refreshed
  // without moving its scroll position.
  if (auto* list = GuiManager::Instance()->Find<RelationListPopup>();
      list && list->object().active_self())
    list->InitializeScroll(false);
}

void RelationDetailPopup::OnClick_Help() { OpenRelationHelp(); }

// The button is hidden while the story is open; OnExit brings it back when it closes the panel.
void RelationDetailPopup::OnClick_Story() {
  if (RelationStoryEntity* story = m_RelationStory.get()) {
    story->object().set_active(true);
    story->InitializeEntity(relationTableData);
  }
  SetShown(m_StoryButton, false);
}

void RelationDetailPopup::OnClickHeroSlot(const Unitbase* unit) {
  if (!unit || GuiManager::IsQuitting()) return;
  if (auto* book = GuiManager::Instance()->Show<OpenBookPopup>(GuiManager::ELayerType::Front, true))
    book->InitializePopup(unit->ID, unit->ID);
}

void RelationDetailPopup::OnExit() {
  // Closing works in two steps: while the story is open the first close just hides it, and the
  // next one closes the window.
  if (RelationStoryEntity* story = m_RelationStory.get(); story && story->object().active_self()) {
    story->object().set_active(false);
    SetShown(m_StoryButton, true);
    return;
  }
  GuiBase::OnExit();
  GuiManager::ClearAll();
}

// ---- Templates ----

namespace {

using engine::SceneObject;
using engine::ui::Vec2;
using PopupTemplates::Child;

constexpr const char* kListRow = "UI/Slot/RelationListEntity";
// The member loops of the picture group and the detail window share this count, but their
// positions are worked out for three places, so a different count needs new spacing in both.
constexpr int32_t kMembers = 3;

// Purely visual parts do not take clicks, so a marker lying over a bar or row leaves the button
// below it reachable.
SceneObject* Marker(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o;
}

// An illustration group: one member graphic per hero place, each with its grey-out.
void BuildIllustGroup(SceneObject& root, Vec2 size) {
  engine::ui::rect_of(root).size_delta = size;
  auto* group = root.add_component<RelationIllustEntity>();
  for (int32_t i = 0; i < kMembers; ++i) {
    const std::string name = "Member" + std::to_string(i);
    // Splits the width into three equal columns around the centre: a width of 480 gives x -160, 0
    // and 160, each 160 wide.
    SceneObject* o = Child(root, name.c_str(), {size.x * (static_cast<float>(i) - 1.0f) / 3.0f, 0},
                           {size.x / 3.0f, size.y});
    auto* illust = o->add_component<engine::anim::UiSkeleton>();
    // The gray effect has to sit on the same object as the skeleton, because InitializeEntity
    // looks it up there.
    o->add_component<ShaderChanger_Gray>();
    group->m_arrCharacterIllust.emplace_back(illust);
  }
}

void BuildListRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 260};
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<RelationListEntity>();
  root.add_component<engine::ui::Button>()->on_click.add(row, &RelationListEntity::OnClick);
  // An empty frame in which the pooled small picture group is placed; its size matches the group's
  // 480 by 240.
  row->m_Parent = Child(root, "Illust", {-200, 0}, {480, 240});
  row->m_Title = PopupTemplates::Label(root, "Title", {250, 70}, {380, 50});
  SceneObject* slider = Child(root, "Progress", {250, -40}, {380, 30});
  row->m_Slider = slider->add_component<engine::ui::Slider>();
  row->m_RedDot = Marker(root, "RedDot", {430, 110}, {24, 24});
}

void BuildListPopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<RelationListPopup>(root);
  SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  // The list makes its rows from the template named kListRow, which Register adds.
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_RelationListEntity>(
      *frame, "Relations", {0, -40}, {940, 1300}, kListRow, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Help", {-400, 700}, &label)
      ->on_click.add(popup, &RelationListPopup::OnClick_Help);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 700}, &label)
      ->on_click.add(popup, &RelationListPopup::OnExit);
}

// Builds one level bar with its looks laid over each other, for InitializeStatusBar to switch
// between. Name and value sit inside the open part and vanish with it, while the text belongs to
// the bar itself, as both the locked and the activatable look use it.
RelationStatusBar* BuildBar(SceneObject& parent, const char* name, Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {900, 90});
  o->add_component<engine::ui::Image>();
  auto* bar = o->add_component<RelationStatusBar>();
  o->add_component<engine::ui::Button>()->on_click.add(bar, &RelationStatusBar::OnClick);
  SceneObject* lock = Marker(*o, "Lock", {0, 0}, {900, 90});
  bar->m_LockParent = lock;
  // The icon is a child of the lock part, so it shows just while that part is shown too; the code
  // that switches it on also switches on its parent.
  bar->m_LockIcon = Marker(*lock, "Icon", {-400, 0}, {50, 50});
  SceneObject* open = Child(*o, "Open", {0, 0}, {900, 90});
  bar->m_OpenParent = open;
  bar->m_StatusName = PopupTemplates::Label(*open, "Name", {-200, 0}, {400, 60});
  bar->m_StatusValue = PopupTemplates::Label(*open, "Value", {250, 0}, {300, 60});
  bar->m_ActiveParent = Marker(*o, "Active", {0, 0}, {900, 90});
  bar->m_DeActiveText = PopupTemplates::Label(*o, "Text", {0, 0}, {800, 60});
  bar->m_RedDot = Marker(*o, "RedDot", {430, 35}, {24, 24});
  bar->m_OpenParticle = Marker(*o, "Unlock", {0, 0}, {900, 90});
  return bar;
}

void BuildDetailPopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<RelationDetailPopup>(root);
  SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1700});
  frame->add_component<engine::ui::Image>();
  popup->m_Title = PopupTemplates::Label(*frame, "Title", {0, 800}, {800, 70});
  popup->m_IllustParent = Child(*frame, "Illust", {0, 580}, {900, 340});
  for (int32_t i = 0; i < kMembers; ++i) {
    const std::string name = "Member" + std::to_string(i);
    SceneObject* o =
        Child(*frame, name.c_str(), {-250.0f + 250.0f * static_cast<float>(i), 330}, {150, 150});
    popup->m_liRelationSlot.emplace_back(HeroSlotTemplates::Build<HeroSlotInventory>(*o, 150.0f));
  }
  SceneObject* bars = Child(*frame, "Bars", {0, -200}, {900, 900});
  for (size_t i = 0; i < RelationManager::kStatusCount; ++i) {
    const std::string name = "Bar" + std::to_string(i);
    // The bars are stacked downwards 100 apart, at y 400, 300, 200 and so on; at a height of 90
    // this leaves a gap of 10.
    popup->m_liRelationBar.emplace_back(
        BuildBar(*bars, name.c_str(), {0, 400.0f - 100.0f * static_cast<float>(i)}));
  }
  // The story panel has the same place and size as the bars and is created after them, so it
  // covers them when open. It starts hidden until the story button is clicked.
  SceneObject* storyObj = Child(*frame, "Story", {0, -200}, {900, 900});
  storyObj->add_component<engine::ui::Image>();
  auto* story = storyObj->add_component<RelationStoryEntity>();
  LocalizeString* desc = PopupTemplates::Label(*storyObj, "Desc", {0, 0}, {800, 760});
  if (engine::ui::Text* text = desc->object().get_component<engine::ui::Text>()) {
    text->wrap = true;
    text->set_font_size(30);
  }
  story->m_Desc = desc;
  LocalizeString* label = nullptr;
  engine::ui::Button* left =
      PopupTemplates::ButtonWithLabel(*storyObj, "Left", {-380, -410}, &label);
  // The arrow handlers check a reference to the story panel before using it, so a click without a
  // living panel does nothing.
  left->on_click.add([story = engine::Ref<RelationStoryEntity>(story)] {
    if (RelationStoryEntity* s = story.get()) s->OnClickNextOrPrevious(true);
  });
  story->m_LeftArrow = &left->object();
  engine::ui::Button* right =
      PopupTemplates::ButtonWithLabel(*storyObj, "Right", {380, -410}, &label);
  right->on_click.add([story = engine::Ref<RelationStoryEntity>(story)] {
    if (RelationStoryEntity* s = story.get()) s->OnClickNextOrPrevious(false);
  });
  story->m_RightArrow = &right->object();
  storyObj->set_active(false);
  popup->m_RelationStory = story;
  engine::ui::Button* storyButton =
      PopupTemplates::ButtonWithLabel(*frame, "StoryButton", {350, 800}, &label);
  storyButton->on_click.add(popup, &RelationDetailPopup::OnClick_Story);
  popup->m_StoryButton = &storyButton->object();
  PopupTemplates::ButtonWithLabel(*frame, "Help", {-400, 800}, &label)
      ->on_click.add(popup, &RelationDetailPopup::OnClick_Help);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -800}, &label)
      ->on_click.add(popup, &RelationDetailPopup::OnExit);
}

}  // namespace

// Registers the list window together with its row template and the builders of the picture groups,
// which the list and the detail window both use.
void RelationListPopup::Register() {
  engine::TemplateRegistry::add(kListRow, BuildListRow);
  engine::TemplateRegistry::add("UI/Popup/RelationListPopup", BuildListPopup);
  GuiManager::RegisterWindow<RelationListPopup>().method("InitializePopup",
                                                         &RelationListPopup::InitializePopup);
  // The groups' builders, which the bundles' templates "RelationIllustGroupSmall_<index>" and
  // "RelationIllustGroupBig_<index>" name.
  engine::TemplateRegistry::add("RelationIllustGroupSmall", [](SceneObject& root) {
    BuildIllustGroup(root, {480, 240});
  });
  engine::TemplateRegistry::add("RelationIllustGroupBig", [](SceneObject& root) {
    // The same size as the picture frame in the detail window.
    BuildIllustGroup(root, {900, 340});
  });
}

// The hero slot and hero book templates are registered along with the window, since its member
// slots are built from the former and a click on a slot opens the book.
void RelationDetailPopup::Register() {
  HeroSlotTemplates::RegisterTemplates();
  HeroBookTemplates::Register();
  engine::TemplateRegistry::add("UI/Popup/RelationDetailPopup", BuildDetailPopup);
  // Bound to the queued form, because a deferred call can carry the relation's index but not a row
  // pointer.
  GuiManager::RegisterWindow<RelationDetailPopup>().method(
      "InitializePopup", &RelationDetailPopup::QueuedInitializePopup);
}
