/*
 * Fills the campaign stage popup from table rows and builds its scene objects. InitView looks up
 * the normal and the hard row of one stage, and Row picks between them by the difficulty
 * StageManager reports at that moment, so a later click reads the difficulty again. Rewards and
 * enemies go from the picked row into the reward list and the enemy slots, and the list asks for
 * its items through the callback that OnEnter installs. The battle start takes its battle id from
 * the progress in StageManager, not from the shown row, so InitView hides the start buttons on
 * other stages.
 */
#include "screens/campaign/StageInformationPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/ui/controls.h"
#include "model/UnitType.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/campaign/StageVictoryUserPopup.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

using CampaignScreens::SetActive;
using CampaignScreens::Stages;

// ---- HeroStageInfoSlotBase ----------------------------------------------------------------------

void HeroStageInfoSlotBase::Init(const UnitSpawnInfo& info, std::function<void()> callback) {
  // Clear runs before the early return below, so a slot used for an earlier stage is emptied even
  // when the new unit id has no row.
  Clear();
  m_callback = std::move(callback);
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(info.unitID);
  m_baseInfo = unit;
  // The tooltip and the boss mark are set ahead of the null check, so they belong to this record
  // in either case; without a unit row the tooltip's unit is null.
  tooltipunit = {unit, info.unitLV};
  SetActive(bossmark, info.isBoss);
  if (!unit) return;
  InitalizeCharacter(unit->SkeletonDataName);
  CharacterMirrorX(GetUnitType() == UnitType::HERO);
  SetProperty(unit->FactionID);
  SetActiveProperty(true);
  SetFrame(info.unitGrade);
  SetBackground(info.unitGrade);
  // Frame and background take the grade as it is, the stars take it less 10: grade 13 asks for 3
  // stars.
  SetStar(info.unitGrade - 10);
  SetLevel(info.unitLV);
  SetActiveLevel(true);
}

// ---- CompareStageUnit ---------------------------------------------------------------------------

int32_t CompareStageUnit::Rank(const Shared<UnitSpawnInfo>& info) {
  // The unit id is tested before the boss flag, so a boss record with unit id 0 ranks 2 with the
  // empty slots and not 0.
  if (!info) return 3;
  if (info->unitID < 1) return 2;
  return info->isBoss ? 0 : 1;
}

// ---- StageInformationPopup ----------------------------------------------------------------------

template <class F>
auto StageInformationPopup::Row(F field) const {
  // These empty rows answer for a missing one, so callers need no null check and get default field
  // values. The return type is deduced, so a field must have the same type in both rows, and the
  // result is a copy.
  static const TableData::TableData_Stage kNoStage{};
  static const TableData::TableData_Hardstage kNoHardStage{};
  if (Stages().IsDifficultHard()) return field(m_tHardstage ? *m_tHardstage : kNoHardStage);
  return field(m_tStage ? *m_tStage : kNoStage);
}

void StageInformationPopup::OnEnter() {
  if (ScrollContent_StageReward* list = _mScrollContentStageReward.get()) {
    // The list keeps this callback, so it holds a Ref: a call after the popup is gone finds null
    // and does nothing.
    list->eventItemUpdate = [self = engine::Ref<StageInformationPopup>(this)](
                                int32_t index, ItemTableRewardSlot* slot) {
      StageInformationPopup* popup = self.get();
      // An index outside the present rewards leaves the slot as it was.
      if (!popup || !slot || index < 0 || static_cast<size_t>(index) >= popup->m_tRewards.size())
        return;
      slot->InitializeBox(popup->m_tRewards[static_cast<size_t>(index)]);
    };
  }
}

void StageInformationPopup::InitView(int32_t chapter, int32_t stage) {
  StageManager& stages = Stages();
  // Both rows are fetched before the fields are read, because each Row call below goes through
  // these two members.
  m_tStage = StageManager::FindStage(chapter, stage);
  m_tHardstage = StageManager::FindHardStage(chapter, stage);
  stages.LastestPopupStageData = *m_tStage;
  const bool hard = stages.IsDifficultHard();

  // Only the stage the progress names can be started from here. (Comparing the stage number
  // alone showed the button on that number of every chapter, and its battle was another stage.)
  const bool current = chapter == stages.GetCurrentChapterNumber() &&
                       stage == stages.GetCurrentStageNumber() &&
                       stage == Row([](const auto& r) { return r.StageID; });
  // The template puts both start buttons at the same position, so at most one may be active. On
  // the current stage in hard mode that is m_btnHardStart; on another stage neither shows.
  SetActive(m_btnStart, current && !hard);
  SetActive(m_btnHardStart, current && hard);

  const std::string mappoint = Row([](const auto& r) { return r.MappiontName; });
  const std::string description = Row([](const auto& r) { return r.Desctription; });
  // The suffix becomes part of the locale key, so a hard stage needs a text entry of its own: key
  // "A" is looked up as "A(Hard)".
  if (LocalizeString* title = m_titleStage.get())
    title->SetLocaleKey(hard ? mappoint + "(Hard)" : mappoint);
  if (LocalizeString* desc = m_descStage.get()) desc->SetLocaleKey(description);

  m_tRewards = Helper_Reward::ReturnRewards(Row([](const auto& r) { return r.Rewards; }),
                                            Row([](const auto& r) { return r.UserExp; }), 0)
                   .value_or(RewardList{});
  // m_tRewards has to be filled by now, since the item callback from OnEnter reads it for the rows
  // this update asks for. An empty list is passed on as 0, which replaces the count of the stage
  // shown before.
  if (ScrollContent_StageReward* list = _mScrollContentStageReward.get()) {
    list->TryListUpdate(static_cast<int32_t>(m_tRewards.size()));
  }

  // The Index comes from the row of the active difficulty, so normal and hard mode can show
  // different enemies for the same stage.
  InitOtherTeams(
      BattleStageManager::FindUnitStageByTableID(Row([](const auto& r) { return r.Index; })));

  SetActive(m_DescriptionScroll, !description.empty());
  SetActive(m_EmptyDescription, description.empty());
  const std::string type = Row([](const auto& r) { return r.Type; });
  // A type name the enum table does not know counts as NORMAL, which hides the info button.
  const auto* parsed = engine::enum_table<Battle::StageBattleType>().find(type);
  SetActive(m_InfoBtn,
            (parsed ? *parsed : Battle::StageBattleType::NORMAL) == Battle::StageBattleType::BOSS);
  // The description starts at its top once the frame has laid out its new text.
  if (object().active_in_hierarchy()) {
    // The sequence is started only while the popup is active in the hierarchy and the scroll
    // object has a ScrollRect.
    engine::ui::ScrollRect* view = nullptr;
    if (engine::SceneObject* scroll = m_DescriptionScroll.get()) {
      view = scroll->get_component<engine::ui::ScrollRect>();
    }
    if (view) start(ScrollToTop(engine::Ref<engine::ui::ScrollRect>(view)), "ScrollToTop");
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// The view is passed as a Ref because it can be destroyed while the sequence waits for the end of
// the frame; the position is then left alone.
engine::Sequence StageInformationPopup::ScrollToTop(engine::Ref<engine::ui::ScrollRect> view) {
  co_await engine::end_of_frame();
  if (engine::ui::ScrollRect* v = view.get()) v->set_vertical_normalized_position(1.0f);
}

void StageInformationPopup::InitOtherTeams(const SharedList<Shared<UnitSpawnInfo>>& enemies) {
  // All slots are hidden first, so a stage with two enemies does not keep the third one of the
  // stage shown before.
  for (const auto& slot : m_cHeroStageInfoSlots) {
    if (HeroStageInfoSlotBase* s = slot.get()) s->object().set_active(false);
  }
  if (!enemies) return;
  // The sort below works on this copy of the pointers, so the order of the caller's list stays as
  // it is. The records themselves are shared with that list.
  std::vector<Shared<UnitSpawnInfo>> records(enemies->begin(), enemies->end());
  // The shown levels are the stage-battle row's, by the record's place before the sort.
  if (const TableData::TableData_Stagebattle* battle =
          TableManager::GetStageBattle(Row([](const auto& r) { return r.Index; }))) {
    // Levels must be assigned before the sort, while place i still matches level i. With levels
    // 10, 20, 30 and a boss in third place, the boss gets 30 and then moves to the first slot.
    for (size_t i = 0; i < records.size() && i < battle->ViewEnemyN_LV.size(); ++i) {
      if (records[i]) records[i]->unitLV = battle->ViewEnemyN_LV[i];
    }
  }
  std::stable_sort(records.begin(), records.end(), compareSortStageUnit);
  // Absent records rank last, so skipping them leaves no gap between shown enemies. Records beyond
  // the number of slots are dropped, and after the sort those are the ones with the highest ranks.
  for (size_t i = 0; i < records.size() && i < m_cHeroStageInfoSlots.size(); ++i) {
    HeroStageInfoSlotBase* slot = m_cHeroStageInfoSlots[i].get();
    if (!records[i] || !slot) continue;
    slot->object().set_active(true);
    slot->Init(*records[i], nullptr);
  }
}

void StageInformationPopup::OnClick_BattleStart() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  StageManager& stages = Stages();
  // The id follows the current progress and difficulty at the time of the click. That matches the
  // shown stage because the buttons are visible only on the current one.
  BattleStageManager::Instance()->GoToBattleSceneForStage(
      Battle::GameModeType::CAMPAIN, stages.IsDifficultHard()
                                         ? stages.GetCurrentHardStageBattleID()
                                         : stages.GetCurrentNormalStageBattleID());
}

void StageInformationPopup::OnClick_ChapterInfo() {
  // Both values are read before the request is sent, and the reply handler keeps its own copy of
  // the index. A reply that arrives after the popup has moved to another stage still opens the
  // records under the right battle id.
  const std::string mappoint = Row([](const auto& r) { return r.MappiontName; });
  const int32_t index = Row([](const auto& r) { return r.Index; });
  auto open = [index](const VictoryUsers& infos) {
    if (ShowVictoryUsers) ShowVictoryUsers(index, infos);
  };
  // The two requests differ in their reply type, so each has a small handler that passes the
  // records to the shared one.
  if (Stages().IsDifficultHard()) {
    Stages().Send_HardChapterInfo(
        mappoint, [open](Shared<ServerProtocol::ResHardCampaignInfo> res) { open(res->infos); });
  } else {
    Stages().Send_ChapterInfo(
        mappoint, [open](Shared<ServerProtocol::ResCampaignInfo> res) { open(res->infos); });
  }
}

void StageInformationPopup::OnClickExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // The qualified call skips the virtual OnExit, whose override here leads back to OnClickExit and
  // would recurse without end.
  GuiBase::OnExit();
}

// ---- The template -------------------------------------------------------------------------------

namespace {

// The slot count of the enemy row; the stage battles have five places.
constexpr int32_t kEnemySlots = 5;

// A scroll view under the parent: its viewport and its content, anchored at the top left.
engine::ui::ScrollRect* BuildScrollView(engine::SceneObject& parent, const char* name,
                                        engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* scroll = PopupTemplates::Child(parent, name, pos, size);
  auto* view = scroll->add_component<engine::ui::ScrollRect>();
  engine::SceneObject* viewport = PopupTemplates::Stretched(*scroll, "Viewport");
  viewport->add_component<engine::ui::Image>();
  engine::SceneObject* content = engine::create_object("Content", viewport);
  engine::ui::RectTransform& rect = engine::ui::rect_of(*content);
  // Anchors and pivot are all the top left corner, so the content grows right and down from there.
  rect.anchor_min = rect.anchor_max = rect.pivot = {0, 1};
  view->content = &rect;
  view->viewport = &engine::ui::rect_of(*viewport);
  return view;
}

void BuildStageInformationPopup(engine::SceneObject& root) {
  using PopupTemplates::ButtonWithLabel;
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<StageInformationPopup>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  popup->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1200});
  frame->add_component<engine::ui::Image>();
  popup->m_titleStage = Label(*frame, "Title", {0, 540}, {800, 80});

  engine::ui::ScrollRect* description =
      BuildScrollView(*frame, "DescriptionScroll", {0, 380}, {880, 180});
  // The offset is half the label's size, 860/2 to the right and 180/2 down within the content.
  popup->m_descStage =
      Label(description->content.get()->object(), "Description", {430, -90}, {860, 180});
  popup->m_DescriptionScroll = &description->object();
  engine::SceneObject* empty = Child(*frame, "EmptyDescription", {0, 380}, {880, 180});
  popup->m_EmptyDescription = empty;

  engine::SceneObject* enemies = Child(*frame, "Enemies", {0, 120}, {900, 180});
  // The centres lie 180 apart at -360, -180, 0, 180 and 360; slots 150 wide leave gaps of 30.
  for (int32_t i = 0; i < kEnemySlots; ++i) {
    const std::string name = "Enemy" + std::to_string(i);
    engine::SceneObject* o =
        Child(*enemies, name.c_str(), {-360.0f + 180.0f * static_cast<float>(i), 0}, {150, 150});
    auto* slot = HeroSlotTemplates::Build<HeroStageInfoSlotBase>(*o);
    engine::SceneObject* mark = Child(*o, "BossMark", {50, 50}, {50, 50});
    mark->add_component<engine::ui::Image>();
    mark->set_active(false);
    slot->bossmark = mark;
    // A slot stays hidden until InitOtherTeams has a record for it. The push order below fixes
    // which sorted record lands in it: the first goes to the leftmost slot.
    o->set_active(false);
    popup->m_cHeroStageInfoSlots.push_back(slot);
  }

  engine::ui::ScrollRect* rewardView = BuildScrollView(*frame, "Rewards", {0, -180}, {900, 160});
  auto* list = rewardView->object().add_component<ScrollContent_StageReward>();
  list->scrollRect = rewardView;
  list->scrollType = ScrollContent<>::ScrollType::Horizontal;
  // The list finds its item template by this name, which Register has to add before the list
  // creates items.
  list->itemTemplate = StageInformationPopup::kRewardSlot;
  popup->_mScrollContentStageReward = list;

  // Each ButtonWithLabel call overwrites this pointer, so a label's key must be set before the
  // next button is built.
  LocalizeString* label = nullptr;
  engine::ui::Button* start = ButtonWithLabel(*frame, "Start", {0, -470}, &label);
  start->on_click.add(popup, &StageInformationPopup::OnClick_BattleStart);
  label->SetLocaleKey("ui_localize_battlestart");
  popup->m_btnStart = &start->object();
  // Both start buttons share one handler, which reads the difficulty itself.
  engine::ui::Button* hardStart = ButtonWithLabel(*frame, "HardStart", {0, -470}, &label);
  hardStart->on_click.add(popup, &StageInformationPopup::OnClick_BattleStart);
  label->SetLocaleKey("ui_localize_battlestart");
  popup->m_btnHardStart = &hardStart->object();
  ButtonWithLabel(*frame, "Records", {-340, -470}, &label)
      ->on_click.add(popup, &StageInformationPopup::OnClick_ChapterInfo);
  label->SetLocaleKey("ui_localize_clear_record");
  engine::ui::Button* info = ButtonWithLabel(*frame, "Info", {340, -470}, &label);
  popup->m_InfoBtn = &info->object();
  ButtonWithLabel(*frame, "Close", {440, 540}, &label)
      ->on_click.add(popup, &StageInformationPopup::OnClickExit);
}

}  // namespace

// Also registers the records popup, which installs the ShowVictoryUsers hook; without that step
// the records button sends its request but opens nothing.
void StageInformationPopup::Register() {
  engine::TemplateRegistry::add(StageInformationPopup::kRewardSlot, [](engine::SceneObject& root) {
    ItemSlotTemplate::Build(root);
    root.add_component<ItemTableRewardSlot>();
  });
  engine::TemplateRegistry::add("UI/Popup/StageInformationPopup", BuildStageInformationPopup);
  StageVictoryUserPopup::Register();
  GuiManager::RegisterWindow<StageInformationPopup>().method("InitView",
                                                             &StageInformationPopup::InitView);
}
