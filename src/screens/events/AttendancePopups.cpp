/*
 * Runs the attendance pages of the event screens, from choosing the rows to claiming their
 * rewards. A page collects the rows of its event and the player's group by check type, then hands
 * them to day slots or milestone chests. A row is claimable while EventManager holds a reward
 * record under the row's index; whether it counts as reached comes from the player's attendance
 * record. A claim sends the reward record, and the reply refreshes the slot or chest if it still
 * exists. Rows must be collected before slots, chests and the slider are filled from them. The
 * builders at the end lay out the slots and pages, and Register ties them to their paths.
 */
#include "screens/events/AttendancePopups.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content/events/EventManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "model/DefineObjectPool.h"
#include "screens/events/EventEffects.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventPageTemplates.h"
#include "screens/events/EventRewardSlots.h"
#include "screens/events/EventTimeLabel.h"
#include "screens/items/RewardPopup.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- Rules ----

EventCheckType AttendanceRules::CheckType(const Row& row) {
  // Text that names no check type becomes NULL_, for which a row has day 0 and is not checked.
  return Utils::ParseEnum_Upper<EventCheckType>(row.EventCheckType, EventCheckType::NULL_);
}

// For DAY and CONTINUE the result is a count of days, for FIXDAY a day of the month. An event that
// starts on 30 January with EventCheckDay 3 gives 1, for 1 February.
int32_t AttendanceRules::Day(const Row& row, const TableData::TableData_Event& eventData) {
  switch (CheckType(row)) {
    case EventCheckType::DAY:
    case EventCheckType::CONTINUE:
      return row.EventCheckDay;
    case EventCheckType::FIXDAY: {
      // Day n of the event is the start plus n - 1 days; counting from the start plus n days and
      // taking one off would give 0 whenever that date is the 1st of a month.
      const std::optional<engine::DateTime> start =
          engine::DateTime::parse(engine::trim(eventData.EventStartDate));
      // An unreadable start date gives 0, which is no day of any month.
      if (!start) return 0;
      return (*start + engine::TimeSpan::from_days(row.EventCheckDay - 1)).day();
    }
    default:
      return 0;
  }
}

bool AttendanceRules::Checked(const Row& row, const TableData::TableData_Event& eventData,
                              const D::SAttend* record, bool claimable) {
  // A reward still waiting keeps the row unchecked even if its day is reached, so a slot does not
  // offer a claim and show the mark at once.
  if (!record || claimable) return false;
  switch (CheckType(row)) {
    case EventCheckType::DAY:
      // The total of attended days counts here, gaps included: with accdays 5 the rows for days 1
      // to 5 are checked and day 6 is not.
      return record->accdays >= row.EventCheckDay;
    case EventCheckType::FIXDAY: {
      if (!record->fixdays) return false;
      const int32_t day = Day(row, eventData);
      // The record lists days of the month, so the row's day has to be converted by the same rule
      // before the search.
      return std::find(record->fixdays->begin(), record->fixdays->end(), day) !=
             record->fixdays->end();
    }
    case EventCheckType::CONTINUE:
      // The longest run decides, not the current one, so a milestone stays checked after the run
      // breaks.
      return record->maxchaindays >= row.EventCheckDay;
    default:
      return false;
  }
}

// Gives every milestone an equal share of the bar, however many days lie between them, and fills
// the current share in proportion. With milestones 5, 10 and 20, a run of 3 gives 0.6 of the first
// third, 0.2; a run of 12 gives two thirds plus 0.2 of the last, about 0.73. The days must be in
// ascending order.
float AttendanceRules::SliderValue(const std::vector<int32_t>& milestoneDays, int32_t chainDays) {
  const int n = static_cast<int>(milestoneDays.size());
  if (n == 0) return 0.0f;
  int k = -1;
  for (int i = 0; i < n; ++i) {
    if (milestoneDays[static_cast<size_t>(i)] <= chainDays) k = i;
  }
  // At or beyond the last milestone the bar is full. Returning here also keeps the index k + 1
  // below inside the list.
  if (k == n - 1) return 1.0f;
  const int d1 = milestoneDays[static_cast<size_t>(k + 1)];
  // Before the first milestone the share is counted from day 0.
  const int d0 = k < 0 ? 0 : milestoneDays[static_cast<size_t>(k)];
  const float part =
      d1 == d0 ? 0.0f : static_cast<float>(chainDays - d0) / static_cast<float>(d1 - d0);
  return static_cast<float>(k + 1) / static_cast<float>(n) + part * (1.0f / static_cast<float>(n));
}

namespace {

// The bare pointer does not keep the record alive, so callers use it at once and do not store it.
const D::SAttend* AttendanceRecordOf(const TableData::TableData_Event* eventData) {
  if (!eventData) return nullptr;
  return EventManager::Instance()->FindAttendancePacket(eventData->TypeEventID).get();
}

// The mere presence of a reward record under the row's index makes the row claimable; the
// attendance counts are not consulted.
bool AttendanceClaimable(const TableData::TableData_Eventattendance* row) {
  return row && EventManager::Instance()->FindAttendRewardPacket(row->index) != nullptr;
}

void AttendanceWriteDay(LocalizeString* text, const TableData::TableData_Eventattendance* row,
                        const TableData::TableData_Event* eventData) {
  if (text && row && eventData)
    text->SetCustomText(std::to_string(AttendanceRules::Day(*row, *eventData)));
}

void AttendanceSetActive(engine::Component* c, bool active) {
  if (c) c->object().set_active(active);
}

}  // namespace

// ---- A day slot ----

void AttendanceEntity::InitEntity(const TableData::TableData_Event& eventData,
                                  const TableData::TableData_Eventattendance& attendanceData) {
  // Only the addresses are kept, so both table rows must outlive the slot or stay valid until its
  // next InitEntity.
  m_eventData = &eventData;
  m_attendanceData = &attendanceData;
  UpdateEntitiy();
}

void AttendanceEntity::UpdateEntitiy() {
  // This must come first, because the button, effect, red dot, check icon and notice steps all
  // read the flag it sets.
  SetData();
  SetReward();
  SetRewardButton();
  SetRewardEffect();
  SetReddot();
  SetCheckIcon();
  SetDay();
  SetRewardCheck();
}

void AttendanceEntity::SetData() { m_isReceiveReward = AttendanceClaimable(m_attendanceData); }

void AttendanceEntity::SetReward() {
  ItemTableRewardSlot* slot = m_rewardSlot.get();
  if (!slot || !m_attendanceData || m_attendanceData->EventCheckReward.empty()) return;
  // A reward text that cannot be turned into rewards counts as an empty list and hides the box. If
  // there are several rewards, only the first is shown.
  m_rewardList =
      Helper_Reward::ReturnRewards(m_attendanceData->EventCheckReward, 0, 0).value_or(RewardList{});
  slot->object().set_active(!m_rewardList.empty());
  if (!m_rewardList.empty()) slot->InitializeBox(m_rewardList.front());
}

void AttendanceEntity::SetRewardButton() {
  AttendanceSetActive(m_rewardBtn.get(), m_isReceiveReward);
}

void AttendanceEntity::SetReddot() {
  if (engine::SceneObject* dot = m_reddot.get()) dot->set_active(m_isReceiveReward);
}

void AttendanceEntity::SetRewardCheck() {
  AttendanceSetActive(m_checkRewardNotifyImage.get(), m_isReceiveReward);
}

void AttendanceEntity::SetRewardEffect() {
  AtlasImage* effect = m_effectImage.get();
  if (!effect) return;
  effect->object().set_active(m_isReceiveReward);
  // A slot can be refilled with another row, so the old blink is stopped before it is decided
  // whether a new one is needed.
  m_effectSequence.stop();
  engine::ui::Image* image = effect->object().get_component<engine::ui::Image>();
  if (!image || !m_isReceiveReward) return;
  const engine::Ref<AttendanceEntity> self(this);
  // The blink gets a condition that turns false once the claim begins or the slot is gone. It
  // holds a reference and not a bare pointer, since it may be asked after the slot is destroyed.
  auto waiting = [self] {
    const AttendanceEntity* slot = self.get();
    return slot && slot->m_isReceiveReward;
  };
  m_effectSequence.start(*this, EventEffects::CoBlink(image, waiting), "attendance blink");
}

void AttendanceEntity::SetCheckIcon() {
  engine::ui::Image* icon = m_checkIcon.get();
  if (!icon || !m_attendanceData || !m_eventData) return;
  const bool checked = AttendanceRules::Checked(*m_attendanceData, *m_eventData,
                                                AttendanceRecordOf(m_eventData), m_isReceiveReward);
  icon->object().set_active(checked);
  if (engine::SceneObject* mark = m_checkObject.get()) mark->set_active(checked);
}

void AttendanceEntity::SetDay() {
  AttendanceWriteDay(m_dayText.get(), m_attendanceData, m_eventData);
}

void AttendanceEntity::OnClickReward() {
  if (!m_isReceiveReward || !m_attendanceData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The record is looked up again at the tap; if it has disappeared since the last refresh,
  // nothing is sent.
  Shared<D::SAttendReward> record =
      EventManager::Instance()->FindAttendRewardPacket(m_attendanceData->index);
  if (record) m_rewardSequence.start(*this, CoShowReward(std::move(record)), "attendance claim");
}

void AttendanceEntity::DoRewardEffect() {
  engine::ui::Image* icon = m_checkIcon.get();
  if (!icon) return;
  // The icon is a child of the mark in the slot template, so the mark has to be active for the
  // icon to be seen.
  if (engine::SceneObject* mark = m_checkObject.get()) mark->set_active(true);
  icon->object().set_active(true);
  EventEffects::PopMark(icon->object());
}

// The record is taken by value so that the coroutine itself keeps it alive across the wait. The
// mark pops at once, and the request leaves 0.2 s later.
engine::Sequence AttendanceEntity::CoShowReward(Shared<D::SAttendReward> record) {
  // A second tap finds the flag off and sends nothing.
  m_isReceiveReward = false;
  DoRewardEffect();
  co_await engine::seconds(0.2f);
  const engine::Ref<AttendanceEntity> self(this);
  EventManager::Instance()->Send_AttendanceReward(std::move(record), [self] {
    if (AttendanceEntity* slot = self.get()) {
      slot->m_isReceiveReward = false;
      // The refresh reads the flag anew from EventManager, so the slot ends as claimed only if the
      // reward record is gone by the time of the reply.
      slot->UpdateEntitiy();
    }
  });
}

// ---- A milestone chest ----

void AttendanceContinueEntity::InitEntity(
    const TableData::TableData_Event& eventData,
    const TableData::TableData_Eventattendance& attendanceData) {
  m_eventData = &eventData;
  m_attendanceData = &attendanceData;
  // The flag is read first, as both the picture and the animated chest depend on it.
  SetData();
  SetDay();
  SetBoxIcon();
  SetBoxSkel();
}

void AttendanceContinueEntity::SetData() {
  m_isReceiveReward = AttendanceClaimable(m_attendanceData);
}

void AttendanceContinueEntity::SetDay() {
  AttendanceWriteDay(m_dayText.get(), m_attendanceData, m_eventData);
}

void AttendanceContinueEntity::SetBoxIcon() {
  AtlasImage* box = m_boxIcon.get();
  if (!box || !m_attendanceData) return;
  // Picture and animated chest take turns: the picture is hidden while a reward waits.
  box->object().set_active(!m_isReceiveReward);
  if (m_isReceiveReward) return;
  const D::SAttend* record = AttendanceRecordOf(m_eventData);
  // With a milestone of 10 and a longest run of 12 the chest is drawn open; without a record it
  // stays closed.
  const bool reached = record && record->maxchaindays >= m_attendanceData->EventCheckDay;
  box->SetImage(AtlasType::UIICON, reached ? "Quest_Chest_Open" : "Quest_Chest_Close1");
}

void AttendanceContinueEntity::SetBoxSkel() {
  engine::anim::UiSkeleton* skel = m_treasureBoxSkel.get();
  if (!skel) return;
  skel->object().set_active(true);
  skel->starting_loop = true;
  skel->time_scale = 1.0f;
  skel->starting_animation = "idle";
  // The skeleton is set up whether or not a reward waits, and the branch below then decides if it
  // stays visible.
  skel->initialize(true);
  if (m_isReceiveReward) {
    SetTreasureBox("ready", true);
  } else {
    // The picture stands in for it.
    skel->object().set_active(false);
  }
}

void AttendanceContinueEntity::SetTreasureBox(const std::string& animName, bool loop) {
  engine::anim::UiSkeleton* skel = m_treasureBoxSkel.get();
  engine::anim::AnimationState* state = skel ? skel->state() : nullptr;
  if (!state) return;
  // The added animation queues behind whatever plays on the track. Clearing first lets "open"
  // start at once and not wait behind the looping "ready".
  state->clear_tracks();
  state->add_animation(0, animName, loop, 0.0f);
  state->time_scale = 1.0f;
}

// One touch area serves two purposes: with a waiting reward the tap claims it, otherwise it opens
// the preview of what the chest holds.
void AttendanceContinueEntity::OnClickReward() {
  if (!m_isReceiveReward) {
    ViewReward();
    return;
  }
  if (!m_attendanceData) return;
  Shared<D::SAttendReward> record =
      EventManager::Instance()->FindAttendRewardPacket(m_attendanceData->index);
  if (!record) return;
  const engine::Ref<AttendanceContinueEntity> self(this);
  EventManager::Instance()->Send_AttendanceReward(std::move(record), [self] {
    if (AttendanceContinueEntity* chest = self.get()) {
      // Cleared before the chest is redrawn, since SetBoxIcon hides the picture and returns while
      // the flag is set.
      chest->m_isReceiveReward = false;
      // Without an animated chest the picture shows the opened chest instead.
      if (chest->m_treasureBoxSkel.get()) {
        // Played once without looping, in place of the waiting animation.
        chest->SetTreasureBox("open", false);
      } else {
        chest->SetBoxIcon();
      }
    }
  });
}

void AttendanceContinueEntity::ViewReward() {
  if (engine::SceneObject* bg = m_viewRewardBackground.get()) bg->set_active(true);
  engine::SceneObject* parent = m_viewRewardParent.get();
  if (parent) parent->set_active(true);
  if (parent && m_attendanceData) {
    EventRewardSlots::Fill(*parent,
                           Helper_Reward::ReturnRewards(m_attendanceData->EventCheckReward, 0, 0)
                               .value_or(RewardList{}));
  }
  // Drawn above the other chests.
  if (engine::SceneObject* up = object().parent())
    object().set_sibling_index(static_cast<int>(up->children().size()) - 1);
}

// The chest's builder calls this too, so that a new chest starts with its preview closed.
void AttendanceContinueEntity::OnClickHide() {
  if (engine::SceneObject* bg = m_viewRewardBackground.get()) bg->set_active(false);
  if (engine::SceneObject* parent = m_viewRewardParent.get()) parent->set_active(false);
}

// ---- The pages ----

const D::SAttend* AttendancePopupBase::Record() const { return AttendanceRecordOf(m_eventData); }

void AttendancePopupBase::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  // Binding belongs here, before the derived page goes on to fill its lists, because a list asks
  // for its row contents through the bound callback.
  BindEvent();
}

void AttendancePopupBase::SetAttendanceData(EventCheckType checkType) {
  // The entry is created even if no row matches, so later lookups find an empty list. Clearing it
  // keeps a second opening from adding the same rows twice.
  std::vector<const TableData::TableData_Eventattendance*>& list = m_dataDictionary[checkType];
  list.clear();
  if (!m_eventData) return;
  // Without the record the player's group is unknown: only the rows of every group.
  const D::SAttend* record = Record();
  const int32_t group = record ? record->groupid : 0;
  // The list keeps the order of the table data, which decides the slot positions and the milestone
  // order. The stored pointers are borrowed from EventManager's rows.
  for (const auto& row : EventManager::Instance()->GetAttendanceDataList()) {
    if (row && row->EventCheckID == m_eventData->TypeEventID &&
        TableData::IsAttendanceForGroup(*row, group) &&
        AttendanceRules::CheckType(*row) == checkType)
      list.push_back(row.get());
  }
}

void AttendancePopupBase::OnExit() {
  ExitThroughWipe(
      [] { GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true); });
}

void AttendancePopup7Day::InitEventPopup(const TableData::TableData_Event& eventData) {
  AttendancePopupBase::InitEventPopup(eventData);
  SetAttendanceData(EventCheckType::DAY);
  SetAttendanceEntity(m_attendanceEntityArray, EventCheckType::DAY);
}

void AttendancePopup7Day::SetAttendanceEntity(
    const std::vector<engine::Ref<AttendanceEntity>>& entityArray, EventCheckType eventCheckType) {
  const auto found = m_dataDictionary.find(eventCheckType);
  if (found == m_dataDictionary.end() || !m_eventData) return;
  size_t slot = 0;
  for (const auto* row : found->second) {
    if (slot >= entityArray.size()) break;
    if (AttendanceEntity* entity = entityArray[slot].get()) entity->InitEntity(*m_eventData, *row);
    // The position advances even where an entity is missing, so later rows keep their places. Rows
    // beyond the last slot are dropped, and slots without a row are not touched.
    ++slot;
  }
}

void AttendancePopup7Day::UpdateLeftTime() {
  LocalizeString* text = m_leftTimeText.get();
  if (!text || !m_eventData) return;
  // The time is written into the label first, then read back and written again behind the
  // localized caption, so the two steps cannot be swapped.
  EventTimeLabel::SetEventTime(*text, m_eventData->TypeEventID,
                               DefineEvent::EVENT_TYPE::ATTENDANCE);
  text->SetCustomText(Localize::TextOrKey("event_7day_atten_time") + " " + text->GetText());
}

void AttendanceMonthlyPopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  AttendancePopupBase::InitEventPopup(eventData);
  // Both row lists have to exist before the steps below: the first feeds the day list, the second
  // the chests and the slider.
  SetAttendanceData(EventCheckType::DAY);
  SetAttendanceData(EventCheckType::CONTINUE);
  SetAttendanceEntity();
  SetContinueEntity();
  SetContinueSlider();
  SetCurrencyContinueDay();
}

void AttendanceMonthlyPopup::SetAttendanceEntity() {
  ScrollContent_AttendanceEntity* list = m_scrollContent.get();
  const auto found = m_dataDictionary.find(EventCheckType::DAY);
  if (!list || found == m_dataDictionary.end()) return;
  list->Reset();
  // The list receives only the number of rows; HandleScrollContent supplies the content of each by
  // its index.
  list->TryListUpdate(static_cast<int32_t>(found->second.size()));
  list->SelectedItemIndex(0);
}

void AttendanceMonthlyPopup::HandleScrollContent(int32_t index, AttendanceEntity* obj) {
  const auto found = m_dataDictionary.find(EventCheckType::DAY);
  // The index comes from the list widget, so it is checked against the rows of the event now
  // loaded.
  if (!obj || !m_eventData || found == m_dataDictionary.end() || index < 0 ||
      static_cast<size_t>(index) >= found->second.size())
    return;
  obj->InitEntity(*m_eventData, *found->second[static_cast<size_t>(index)]);
}

void AttendanceMonthlyPopup::SetContinueEntity() {
  // Chests of an earlier opening are removed before the early return below, so an event without
  // milestones does not keep old ones.
  for (const auto& chest : m_continueEntityList) {
    if (AttendanceContinueEntity* c = chest.get()) engine::destroy_immediate(&c->object());
  }
  m_continueEntityList.clear();
  engine::SceneObject* parent = m_continueParent.get();
  const auto found = m_dataDictionary.find(EventCheckType::CONTINUE);
  if (m_attendanceConinueEntityTemplate.empty() || !parent || !m_eventData ||
      found == m_dataDictionary.end() || found->second.empty())
    return;
  const auto& rows = found->second;
  const float n = static_cast<float>(rows.size());
  const float w = engine::ui::rect_of(*parent).rect().width;
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::SceneObject* obj = engine::instantiate(m_attendanceConinueEntityTemplate, parent);
    // If the template yields no object, later tries would use the same one, so the loop ends. An
    // object without the chest component is only skipped.
    if (!obj) return;
    obj->set_active(true);
    auto* chest = obj->get_component<AttendanceContinueEntity>();
    if (!chest) continue;
    chest->InitEntity(*m_eventData, *rows[i]);
    // Chests stand at equal steps, with the last at the right end: a width of 900 and three rows
    // give 300, 600 and 900. These are the points that SliderValue reaches at each milestone, so
    // both must keep the same spacing.
    engine::ui::rect_of(*obj).anchored_position = {w * static_cast<float>(i + 1) / n,
                                                   CONTINUE_LOCAL_Y};
    m_continueEntityList.emplace_back(chest);
  }
  // The final milestone is drawn a tenth larger than the others.
  if (!m_continueEntityList.empty()) {
    if (AttendanceContinueEntity* last = m_continueEntityList.back().get())
      last->object().transform().set_local_scale({1.1f, 1.1f, 1.1f});
  }
}

void AttendanceMonthlyPopup::SetContinueSlider() {
  const auto found = m_dataDictionary.find(EventCheckType::CONTINUE);
  if (found == m_dataDictionary.end() || found->second.empty()) return;
  // Without the record the slider stays at 0.
  const D::SAttend* record = Record();
  if (!record) {
    SetSliderValue(0.0f);
    return;
  }
  std::vector<int32_t> days;
  for (const auto* row : found->second) days.push_back(row->EventCheckDay);
  // The bar follows the current run while the chests go by the longest one. After a broken run the
  // bar falls back, but reached chests stay open.
  SetSliderValue(AttendanceRules::SliderValue(days, record->chaindays));
}

void AttendanceMonthlyPopup::SetCurrencyContinueDay() {
  LocalizeString* text = m_continueDayText.get();
  const D::SAttend* record = Record();
  // Without a record the label keeps its present text.
  if (text && record) text->SetCustomText(std::to_string(record->chaindays));
}

void AttendanceMonthlyPopup::SetSliderValue(float percent) {
  if (engine::ui::Slider* slider = m_slider.get()) slider->set_value(percent);
}

void AttendanceMonthlyPopup::BindEvent() {
  // The old callback goes first, and the new one holds a bare pointer to this page, so the list
  // must not call it once the page is gone.
  RemoveEvent();
  if (ScrollContent_AttendanceEntity* list = m_scrollContent.get())
    list->eventItemUpdate = [this](int32_t i, AttendanceEntity* row) {
      HandleScrollContent(i, row);
    };
}

void AttendanceMonthlyPopup::RemoveEvent() {
  if (ScrollContent_AttendanceEntity* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

// ---- The templates ----

namespace {

// These paths are used both to register the builders and to create the objects, so both uses must
// go through the same constants.
constexpr const char* kAttendanceDayRow = "UI/Slot/AttendanceEntity";
constexpr const char* kAttendanceChest = "UI/Slot/AttendanceContinueEntity";

// An atlas picture: the image it draws and its atlas name (the blink fades the image).
AtlasImage* AttendanceAtlasImage(engine::SceneObject& parent, const char* name,
                                 engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  // The picture does not take part in touch detection, so taps reach the button area instead.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

void BuildAttendanceDaySlot(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {160, 200};
  auto* slot = root.add_component<AttendanceEntity>();
  slot->m_rewardSlot = PopupTemplates::Child(root, "Reward", {0, 10}, {120, 120})
                           ->add_component<ItemTableRewardSlot>();
  slot->m_dayText = PopupTemplates::Label(root, "Day", {0, 80}, {120, 30});
  slot->m_effectImage = AttendanceAtlasImage(root, "Effect", {0, 0}, {160, 200});
  slot->m_checkRewardNotifyImage = AttendanceAtlasImage(root, "Notice", {0, -70}, {120, 30});
  slot->m_checkObject = PopupTemplates::Child(root, "Check", {0, 0}, {160, 200});
  slot->m_checkIcon = PopupTemplates::Child(*slot->m_checkObject, "Icon", {0, 0}, {80, 80})
                          ->add_component<engine::ui::Image>();
  slot->m_reddot = PopupTemplates::Child(root, "Reddot", {70, 90}, {30, 30});
  // Added last so that it lies over the whole slot. The image is fully transparent and exists to
  // give the button a touch area; SetRewardButton switches the object off when nothing can be
  // claimed.
  engine::SceneObject* claim = PopupTemplates::Stretched(root, "Claim");
  claim->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  slot->m_rewardBtn = claim->add_component<engine::ui::Button>();
  slot->m_rewardBtn->on_click.add(slot, &AttendanceEntity::OnClickReward);
}

void BuildAttendanceChest(engine::SceneObject& root) {
  // Placed from the left edge of the milestone bar.
  engine::ui::rect_of(root).anchor_min = engine::ui::rect_of(root).anchor_max = {0.0f, 0.5f};
  engine::ui::rect_of(root).size_delta = {100, 100};
  auto* chest = root.add_component<AttendanceContinueEntity>();
  // The picture and the animated chest are children, so that hiding either keeps the chest.
  chest->m_boxIcon = AttendanceAtlasImage(root, "Box", {0, 0}, {100, 100});
  chest->m_boxIcon->SetRaycast(false);
  chest->m_treasureBoxSkel = PopupTemplates::Child(root, "Chest", {0, 0}, {100, 100})
                                 ->add_component<engine::anim::UiSkeleton>();
  chest->m_dayText = PopupTemplates::Label(root, "Day", {0, -60}, {100, 30});
  // The touch area is a separate child, so it keeps working while the picture or the animated
  // chest is hidden.
  engine::SceneObject* touch = PopupTemplates::Stretched(root, "Touch");
  touch->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  touch->add_component<engine::ui::Button>()->on_click.add(
      chest, &AttendanceContinueEntity::OnClickReward);
  chest->m_viewRewardBackground =
      PopupTemplates::Child(root, "PreviewBackground", {0, 120}, {400, 140});
  // The image gives the closing button an area to be tapped.
  chest->m_viewRewardBackground->add_component<engine::ui::Image>();
  chest->m_viewRewardBackground->add_component<engine::ui::Button>()->on_click.add(
      chest, &AttendanceContinueEntity::OnClickHide);
  chest->m_viewRewardParent = PopupTemplates::Child(root, "Preview", {0, 120}, {380, 120});
  chest->OnClickHide();
}

void BuildAttendancePopup7Day(engine::SceneObject& root) {
  auto* page = EventPageTemplates::BuildFrame<AttendancePopup7Day>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  for (int i = 0; i < 7; ++i) {
    engine::SceneObject* obj = engine::instantiate(kAttendanceDayRow, frame);
    if (!obj) continue;
    obj->set_name("Day" + std::to_string(i + 1));
    // Seven slots 145 apart run from -435 to 435, which puts the fourth in the middle at 0.
    engine::ui::rect_of(*obj).anchored_position = {-435.0f + 145.0f * static_cast<float>(i), -80};
    page->m_attendanceEntityArray.emplace_back(obj->get_component<AttendanceEntity>());
  }
}

void BuildAttendanceMonthlyPopup(engine::SceneObject& root) {
  auto* page = EventPageTemplates::BuildFrame<AttendanceMonthlyPopup>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  page->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_AttendanceEntity>(
      *frame, "Days", {0, -40}, {1000, 420}, kAttendanceDayRow, 6);
  page->m_continueParent = PopupTemplates::Child(*frame, "Milestones", {0, -330}, {900, 100});
  page->m_attendanceConinueEntityTemplate = kAttendanceChest;
  // The bar has the same centre and width as the milestone parent above. Changing one without the
  // other would move the chests away from the bar values they mark.
  engine::SceneObject* bar = PopupTemplates::Child(*frame, "Progress", {0, -330}, {900, 20});
  page->m_slider = bar->add_component<engine::ui::Slider>();
  page->m_continueDayText = PopupTemplates::Label(*frame, "Run", {-460, -380}, {100, 40});
}

}  // namespace

void AttendancePopups::Register() {
  // The page builders and the chest row create their parts through these two paths, so they are
  // registered along with the pages.
  engine::TemplateRegistry::add(kAttendanceDayRow, BuildAttendanceDaySlot);
  engine::TemplateRegistry::add(kAttendanceChest, BuildAttendanceChest);
  // The preview's pooled reward slot.
  RewardPopup::RegisterPooledSlot();
  engine::TemplateRegistry::add("UI/Popup/AttendancePopup7Day", BuildAttendancePopup7Day);
  engine::TemplateRegistry::add("UI/Popup/AttendanceMonthlyPopup", BuildAttendanceMonthlyPopup);
  GuiManager::RegisterWindow<AttendancePopup7Day>();
  GuiManager::RegisterWindow<AttendanceMonthlyPopup>();
}
