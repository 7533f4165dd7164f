/*
 * Runs an event in which players hand in materials to raise a shared percentage that lights reward
 * steps. The page reads its materials and steps from the tables and the percentage from
 * EventManager's last packet, and leaves the arithmetic to EventCompleteRules, which keeps no
 * state. A row's send button opens the hand-in popup and passes on the page's redraw callback. The
 * popup sends the chosen amount, and the reply runs that callback, so the path ends where it
 * began, in UpdateUI. Steps, bubbles and mission rows are matched by index alone and must keep the
 * same order.
 */
#include "screens/events/EventCompletePopup.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "account/TimeEventManager.h"
#include "content/events/EventManager.h"
#include "content/items/ItemManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "localization/LocalizeManager.h"
#include "screens/events/EventEntity.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventPageTemplates.h"
#include "screens/events/EventRewardSlots.h"
#include "screens/items/RewardPopup.h"
#include "tables/registry/Event.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- Rules ----

EventCompleteRules::Progress EventCompleteRules::GetProgress(float percent,
                                                             const std::vector<int32_t>& steps,
                                                             size_t stepObjects,
                                                             size_t cakeImages) {
  // The bar stops at the last reached step instead of following the percentage. With steps 20, 40,
  // 60, 80, 100 and 45 percent, the first two are lit, the cake index is 2 (given at least three
  // images) and the fill is 0.4.
  Progress out;
  // There is one flag per step object, not per step row, so SetProgress can index it alongside its
  // objects.
  out.lit.assign(stepObjects, false);
  float reached = 0.0f;
  for (size_t i = 0; i < stepObjects; ++i) {
    // A step object beyond the step list has no percentage to reach: it stays dark.
    if (i >= steps.size()) break;
    const float step = static_cast<float>(steps[i]);
    // The comparison includes equality, so exactly 40 percent reaches step 40. The last step that
    // passes sets the cake and the fill, which makes the result depend on the steps being in
    // rising order.
    if (percent < step) continue;
    out.lit[i] = true;
    // Image 0 stands for no step reached, so step i selects image i + 1. With fewer images than
    // that, the last one stays.
    out.cake = cakeImages == 0 ? 0 : std::min(i + 1, cakeImages - 1);
    reached = step;
  }
  out.fill = reached * 0.01f;
  return out;
}

// The percentage is cut, not rounded: 99.9 reads as 99%, and 100% appears only once it is really
// reached.
std::string EventCompleteRules::SlideText(float percent, int32_t currValue, int32_t maxValue) {
  return engine::format("{0}%  <color=#F7D250>({1}/{2})</color>", engine::trunc_to_int32(percent),
                        currValue, maxValue);
}

// Returns how many times the whole cost list can be paid, limited by defaultMaxCount. Costs of 3
// with 10 owned and 5 with 20 owned allow 3 and 4 times, so the scarcer one gives 3; a default of
// 2 lowers that to 2.
int32_t EventCompleteRules::MaxAmount(const RewardList& costs, int32_t defaultMaxCount,
                                      const std::function<int64_t(const Rewards&)>& owned) {
  constexpr int64_t kMost = 9999;
  // Starting from the ceiling means that an empty list, or one of free costs only, gives 9999
  // before the default limits it.
  int64_t n = kMost;
  for (const Rewards& cost : costs) {
    int64_t amount = 0;
    switch (cost.wealth) {
      case D::Wealth::ITEM:
        amount = cost.Item.Amount;
        break;
      case D::Wealth::CURRENCY:
        amount = cost.Currency.Amount;
        break;
      default:
        continue;  // other kinds always suffice
    }
    // A cost of nothing always suffices; dividing by it would not.
    if (amount <= 0) continue;
    // Without an owned function nothing counts as owned, so any real cost brings the result to 0.
    const int64_t have = owned ? owned(cost) : 0;
    n = std::min(n, have <= 0 ? 0 : have / amount);
  }
  // The smaller value is taken in 64 bits before the cast; it can never exceed 9999, so narrowing
  // loses nothing.
  return static_cast<int32_t>(std::min<int64_t>(n, defaultMaxCount));
}

std::string EventCompleteRules::MaterialName(const Rewards& material) {
  if (material.wealth != D::Wealth::ITEM && material.wealth != D::Wealth::CURRENCY) return {};
  // During shutdown the name is left empty rather than asking for the manager's instance.
  if (LocalizeManager::IsQuitting()) return {};
  return LocalizeManager::Instance()->GetRewardName(material);
}

namespace {

void EventCompleteSetActive(engine::Component* c, bool active) {
  if (c) c->object().set_active(active);
}

RewardList EventCompleteRewards(const std::string& text) {
  return Helper_Reward::ReturnRewards(text, 0, 0).value_or(RewardList{});
}

// The owned amount of an item or currency cost.
int64_t EventCompleteOwned(const Rewards& cost) {
  switch (cost.wealth) {
    case D::Wealth::ITEM:
      // An item cost without its table row has no index to look up and counts as none owned.
      return cost.Item.tItem ? ItemManager::Instance()->GetItemAmount(cost.Item.tItem->Index) : 0;
    case D::Wealth::CURRENCY:
      return Helper_Currency::GetCurrency(cost.Currency.CurrencyType);
    default:
      return 0;
  }
}

}  // namespace

// ---- A material's progress bar ----

void EventCompleteTotalSlide::Init(const Rewards& rewards, float percent, int32_t currValue,
                                   int32_t maxValue) {
  SetIcon(rewards);
  SetProgress(percent, currValue, maxValue);
}

void EventCompleteTotalSlide::SetProgress(float percent, int32_t currValue, int32_t maxValue) {
  // The slider works from 0 to 1, so 45 percent becomes 0.45, while the label gets the percentage
  // itself.
  if (engine::ui::Slider* slider = m_slider.get()) slider->set_value(percent * 0.01f);
  if (LocalizeString* text = m_percent.get())
    text->SetCustomText(EventCompleteRules::SlideText(percent, currValue, maxValue));
}

void EventCompleteTotalSlide::SetIcon(const Rewards& rewards) {
  AtlasImage* icon = m_itemIcon.get();
  if (!icon) return;
  switch (rewards.wealth) {
    case D::Wealth::ITEM:
      if (rewards.Item.tItem) icon->SetImage(AtlasType::UIICON, rewards.Item.tItem->UIIcon);
      return;
    case D::Wealth::CURRENCY:
      Utils::SetCurrencySpritem(icon, rewards.Currency.CurrencyType, true);
      return;
    default:
      return;
  }
}

// ---- A material row ----

void EventCompleteEntity::InitEntity(Shared<const TableData::TableData_Eventcomplete> tableData,
                                     std::function<void()> sendCallBack) {
  m_tableData = std::move(tableData);
  m_sendCallBack = std::move(sendCallBack);
  // The material is read before drawing, because the title, the description and the icon all take
  // it from m_exchangeData.
  SetData();
  UpdateUI();
}

void EventCompleteEntity::SetData() {
  // A recycled row forgets the material of the row it showed before.
  m_exchangeData.reset();
  if (!m_tableData) return;
  const RewardList rewards = EventCompleteRewards(m_tableData->ExchageCurrency);
  // Just the first entry names the row and gives its icon. The hand-in popup parses the same text
  // again and counts every entry as a cost.
  if (!rewards.empty()) m_exchangeData = rewards.front();
}

void EventCompleteEntity::UpdateUI() {
  SetTitle();
  SetDesc();
  SetSlide();
}

void EventCompleteEntity::SetTitle() {
  if (LocalizeString* title = m_title.get())
    title->SetLocaleKey("event_1years_cake_material_title", {GetExchangeItemName()});
}

void EventCompleteEntity::SetDesc() {
  if (LocalizeString* desc = m_desc.get())
    desc->SetLocaleKey("event_1years_cake_material_desc", {GetExchangeItemName()});
}

std::string EventCompleteEntity::GetExchangeItemName() const {
  return m_exchangeData ? EventCompleteRules::MaterialName(*m_exchangeData) : std::string();
}

int32_t EventCompleteEntity::GetPushCount() const {
  // The count is asked for at each use and not stored in the row, so a redraw shows whatever
  // EventManager holds at that moment.
  return EventManager::Instance()->GetEventCompletePushcount(m_tableData.get());
}

void EventCompleteEntity::SetSlide() {
  EventCompleteTotalSlide* slide = m_slide.get();
  if (!slide || !m_tableData) return;
  const int32_t count = GetPushCount();
  // A target of 0 counts as reached: 100 %, never a division by it.
  const float percent = TableData::GetEventCompletePercent(*m_tableData, count);
  if (m_exchangeData) {
    slide->Init(*m_exchangeData, percent, count, m_tableData->CompleteCount);
  } else {
    // Without a material there is no icon to draw: the icon keeps what it showed.
    slide->SetProgress(percent, count, m_tableData->CompleteCount);
  }
}

void EventCompleteEntity::OnClick_Send() {
  if (!m_tableData) return;
  auto* popup =
      GuiManager::Instance()->Show<EventCompleteInsertPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return;
  // A target handed in past its count still lacks nothing.
  const int64_t lacking = TableData::GetEventCompleteRemaining(*m_tableData, GetPushCount());
  // The remaining amount becomes the popup's upper limit: with 70 still lacking, no more than 70
  // can be chosen. A value too large for 32 bits is held at the maximum instead of wrapping to a
  // negative one.
  popup->InitializePopup(
      m_tableData,
      static_cast<int32_t>(std::min<int64_t>(lacking, std::numeric_limits<int32_t>::max())),
      m_sendCallBack);
}

// ---- The step reward bubble ----

void EventCompleteRewardView::Show(int32_t index, const RewardList& rewardList) {
  // The index and the slot parent are checked before the bubble is switched on, so a bad step does
  // not open an empty bubble.
  if (index < 0 || static_cast<size_t>(index) >= m_rewardParents.size()) return;
  engine::SceneObject* parent = m_rewardParents[static_cast<size_t>(index)].get();
  if (!parent) return;
  if (engine::SceneObject* bubble = m_parent.get()) bubble->set_active(true);
  parent->set_active(true);
  EventRewardSlots::Fill(*parent, rewardList);
}

void EventCompleteRewardView::Hide() {
  if (engine::SceneObject* bubble = m_parent.get()) bubble->set_active(false);
  // The slot parents are switched off along with the bubble, since an active one would reappear
  // with the bubble when another step is shown.
  for (const auto& parent : m_rewardParents) {
    if (engine::SceneObject* p = parent.get()) p->set_active(false);
  }
}

// ---- The page ----

void EventCompletePopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  // The row callback must exist and the data must be read before UpdateUI, whose list update draws
  // rows from both.
  BindEvent();
  SetData();
  UpdateUI();
}

void EventCompletePopup::SetData() {
  // All three lists are emptied before any lookup, so missing table rows leave a page without
  // materials or steps and not one with old data.
  m_completeDataList.clear();
  m_completeMissionDataList.clear();
  m_completeStepList.clear();
  if (!m_eventData) return;
  if (const auto* materials = TableManager::Event::Complete::FindMany(m_eventData->TypeEventID)) {
    for (const auto& row : *materials) {
      if (row) m_completeDataList.push_back(row);
    }
  }
  if (m_completeDataList.empty()) return;
  // The first material's mission ID decides the steps for the whole page; the IDs of the other
  // materials are not read.
  const auto* steps = TableManager::Event::Complete::Mission::FindMany(
      m_completeDataList.front()->EventCompleteMissionID);
  if (!steps) return;
  // Each percentage travels with its row through the sort. Table rows of 60, 20 and 40 percent end
  // up as 20, 40 and 60, each still with its own reward.
  std::vector<std::pair<int32_t, Shared<const TableData::TableData_Eventcompletemission>>> rows;
  for (const auto& row : *steps) {
    // A trigger without its percentage part counts as 0 %.
    if (row)
      rows.emplace_back(DefineEvent::TriggerData(row->Trigger, {}).PartInt(1).value_or(0), row);
  }
  // The bar walks its step objects in rising order, and each step's bubble shows the reward of the
  // row that step stands for: the rows are sorted with their percentages (equal ones keep their
  // table order).
  std::ranges::stable_sort(rows, {}, &decltype(rows)::value_type::first);
  // Both lists grow in the same pass, so one index means the same step in each. OnClickRewardView
  // and GetProgress rely on that.
  for (auto& [percent, row] : rows) {
    m_completeStepList.push_back(percent);
    m_completeMissionDataList.push_back(std::move(row));
  }
}

void EventCompletePopup::UpdateUI() {
  // An open reward bubble is closed at each redraw, including the one after a hand-in.
  if (EventCompleteRewardView* view = m_eventCompleteView.get()) view->Hide();
  SetProgress();
  if (ScrollContent_EventCompleteEntity* list = m_scrollcontentEntity.get())
    list->TryListUpdate(static_cast<int32_t>(m_completeDataList.size()));
}

void EventCompletePopup::SetProgress() {
  // Until a packet exists the percentage counts as 0. That lights no step, except one whose own
  // percentage is 0.
  const Shared<ServerProtocol::ResManufactureEnter>& state =
      EventManager::Instance()->GetEventCompletePacket();
  const EventCompleteRules::Progress progress =
      EventCompleteRules::GetProgress(state ? state->percent : 0.0f, m_completeStepList,
                                      m_progressActiveSteps.size(), CAKE_IMAGES.size());
  for (size_t i = 0; i < m_progressActiveSteps.size(); ++i) {
    if (engine::SceneObject* step = m_progressActiveSteps[i].get())
      step->set_active(progress.lit[i]);
  }
  if (AtlasImage* bar = m_progressImage.get()) {
    // The fill is set on the Image that the AtlasImage draws through, not on the AtlasImage
    // itself.
    if (engine::ui::Image* image = bar->Parent()) image->fill_amount = progress.fill;
  }
  // The index comes from GetProgress already limited to the image list, so it needs no check here.
  if (engine::ui::Image* cake = m_cakeImage.get())
    SetEventTexture(*cake, CAKE_IMAGES[progress.cake]);
}

void EventCompletePopup::HandleScrollContentEntity(int32_t index, EventCompleteEntity* obj) {
  if (!obj || index < 0 || static_cast<size_t>(index) >= m_completeDataList.size()) return;
  // This callback passes from the row to the hand-in popup and runs after a server reply. The page
  // may be closed by then, so it is held by a Ref and checked.
  const engine::Ref<EventCompletePopup> self(this);
  obj->InitEntity(m_completeDataList[static_cast<size_t>(index)], [self] {
    if (EventCompletePopup* page = self.get()) page->UpdateUI();
  });
}

void EventCompletePopup::OnClickRewardView(int32_t index) {
  EventCompleteRewardView* view = m_eventCompleteView.get();
  // There can be more step objects than mission rows. With 5 objects and 3 rows, touching step
  // index 3 or 4 does nothing.
  if (!view || index < 0 || static_cast<size_t>(index) >= m_completeMissionDataList.size()) return;
  view->Show(
      index,
      EventCompleteRewards(
          m_completeMissionDataList[static_cast<size_t>(index)]->EventCompleteMissionReward));
}

void EventCompletePopup::HandleDailyChange() {
  // A new day matters here only when the event has ended; otherwise nothing is redrawn.
  if (!IsExpire()) return;
  GuiManager* gui = GuiManager::Instance();
  // The hand-in popup belongs to this page's event, so it is closed first and nothing can be sent
  // from it after the end.
  if (gui->IsShowExistGUI<EventCompleteInsertPopup>()) {
    if (EventCompleteInsertPopup* popup = gui->Find<EventCompleteInsertPopup>()) popup->OnExit();
  }
  OnExit();
  gui->ShowToastMessage("toast_event_time_expiration", 2.0f);
}

void EventCompletePopup::BindEvent() {
  // InitEventPopup can run again on the same page; unbinding first keeps a single daily
  // subscription.
  RemoveEvent();
  TimeEventManager::OnDailyChange.add(this, &EventCompletePopup::HandleDailyChange);
  m_dailySubscribed = true;
  if (ScrollContent_EventCompleteEntity* list = m_scrollcontentEntity.get())
    list->eventItemUpdate = [this](int32_t i, EventCompleteEntity* row) {
      HandleScrollContentEntity(i, row);
    };
}

void EventCompletePopup::RemoveEvent() {
  // The flag guards the signal alone. The list callback is cleared without one, since setting it
  // to null twice does no harm.
  if (m_dailySubscribed) {
    TimeEventManager::OnDailyChange.remove(this, &EventCompletePopup::HandleDailyChange);
    m_dailySubscribed = false;
  }
  if (ScrollContent_EventCompleteEntity* list = m_scrollcontentEntity.get())
    list->eventItemUpdate = nullptr;
}

void EventCompletePopup::OnExit() {
  const engine::Ref<EventCompletePopup> self(this);
  // Unbinding waits for the wipe's callback, so the rows keep their data source until then. The
  // event list opens even if the page is already gone.
  ExitThroughWipe([self] {
    if (EventCompletePopup* page = self.get()) page->RemoveEvent();
    if (auto* list =
            GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true))
      list->InitEventList();
  });
}

void EventCompletePopup::on_destroy() {
  // A page destroyed without going through OnExit would otherwise leave its handler in the static
  // daily signal, which would then call a dead object.
  RemoveEvent();
  EventPopupBase::on_destroy();
}

// ---- The hand-in popup ----

void EventCompleteInsertPopup::InitializePopup(
    Shared<const TableData::TableData_Eventcomplete> tableData, int32_t defaultMaxCount,
    std::function<void()> confirmCallBack) {
  m_tableData = std::move(tableData);
  m_confirmCallBack = std::move(confirmCallBack);
  // Each step needs the one before: the costs give the maximum, and the maximum limits the
  // starting amount of 1. When nothing can be paid, the amount becomes 0 and OnClickInsert ignores
  // the button.
  SetData();
  ComputeMaxAmount(defaultMaxCount);
  SetLocalizeItem();
  ChangeAmount(1);
}

void EventCompleteInsertPopup::SetData() {
  // The list is replaced even without a row, so the costs of an earlier opening cannot count
  // towards the new maximum.
  m_insertList = m_tableData ? EventCompleteRewards(m_tableData->ExchageCurrency) : RewardList{};
  ItemTableRewardSlot* slot = m_insertItemSlot.get();
  if (!slot || m_insertList.empty()) return;
  slot->InitializeBox(m_insertList.front());
  // The slot shows the material cost of a single hand-in. ChangeAmount does not touch it, so it
  // stays the same while the slider moves.
  slot->SetAmount(Helper_Reward::GetRewardAmount(m_insertList.front()).first,
                  engine::ui::TextAnchor::LowerRight, 24, true);
}

void EventCompleteInsertPopup::ComputeMaxAmount(int32_t defaultMaxCount) {
  // The owned amounts are supplied as a function, which keeps the rule itself free of the item and
  // currency managers.
  m_nMaxAmount = EventCompleteRules::MaxAmount(m_insertList, defaultMaxCount, EventCompleteOwned);
}

void EventCompleteInsertPopup::SetLocalizeItem() {
  if (LocalizeString* title = m_titleText.get()) title->SetLocaleKey("event_1years_cake_title");
  if (LocalizeString* desc = m_desc.get())
    desc->SetLocaleKey("event_1years_give_item_desc", {GetExchangeItemName()});
  for (LocalizeString* text : {m_subTitleText.get(), m_exchangeBtnText.get()}) {
    if (text) text->SetLocaleKey("event_1years_cake_material_gift_btn");
  }
}

std::string EventCompleteInsertPopup::GetExchangeItemName() const {
  return m_insertList.empty() ? std::string()
                              : EventCompleteRules::MaterialName(m_insertList.front());
}

void EventCompleteInsertPopup::ChangeAmount(int32_t amount) {
  // Only the upper limit is applied here, so callers must not pass a negative amount. The value is
  // stored before the slider check and is therefore right even when nothing is drawn.
  m_nAmount = std::min(amount, m_nMaxAmount);
  engine::ui::Slider* slider = m_AmountSilder.get();
  if (!slider || !slider->object().active_in_hierarchy() || !slider->enabled()) return;
  // The shared tail closes a colour tag that each label opens with its own colour, so only the
  // chosen amount is coloured. For 3 of 10 it is "3</color>/10".
  const std::string counts = std::to_string(m_nAmount) + "</color>/" + std::to_string(m_nMaxAmount);
  if (LocalizeString* text = m_SilderText.get()) text->SetCustomText("<color=#73EF37>" + counts);
  if (LocalizeString* text = m_ExchangeCountText.get())
    text->SetCustomText("<color=#795A37>" + counts);
  // A maximum of 0 would divide by zero, so the slider goes to its start. For 3 of 10 it stands at
  // 0.3.
  slider->set_value(
      m_nMaxAmount < 1 ? 0.0f : static_cast<float>(m_nAmount) / static_cast<float>(m_nMaxAmount));
}

void EventCompleteInsertPopup::OnClickChangeAmount(int32_t count) {
  // From 5, a step of -10 gives -5, which is raised to 1; from 1, a step of +10 gives 11 if the
  // maximum allows it. With a maximum of 0 the amount is raised to 1 here and ChangeAmount brings
  // it back to 0.
  int32_t amount = std::min(m_nAmount + count, m_nMaxAmount);
  if (amount < 2) amount = 1;
  ChangeAmount(amount);
}

void EventCompleteInsertPopup::OnClickInsert() {
  if (m_nAmount <= 0 || !m_tableData) return;
  const engine::Ref<EventCompleteInsertPopup> self(this);
  // The popup stays open until the reply and is looked up again then; if it is gone, the callback
  // ends at once.
  EventManager::Instance()->Send_CompleteInsert(m_tableData->index, m_nAmount, [self] {
    EventCompleteInsertPopup* popup = self.get();
    if (!popup) return;
    // The page redraws before the popup closes. The toast also comes before the exit, as it takes
    // the material's name from the popup.
    if (popup->m_confirmCallBack) popup->m_confirmCallBack();
    GuiManager::Instance()->ShowToastMessage("event_1years_give_item_toast", 1.0f,
                                             {popup->GetExchangeItemName()});
    popup->OnExit();
  });
}

void EventCompleteInsertPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void EventCompleteInsertPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- The templates ----

namespace {

constexpr const char* kCompleteRow = "UI/Slot/EventCompleteEntity";
constexpr size_t kCompleteSteps = 5;

AtlasImage* EventCompleteAtlasImage(engine::SceneObject& parent, const char* name,
                                    engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  // The picture takes no touches, so it cannot cover the buttons around it.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// A transparent button over the whole object.
engine::ui::Button* EventCompleteTouch(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* touch = PopupTemplates::Stretched(parent, name);
  // The image is fully transparent but still catches touches, which gives the button its area.
  touch->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  return touch->add_component<engine::ui::Button>();
}

void BuildEventCompleteEntity(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {1000, 130};
  auto* row = root.add_component<EventCompleteEntity>();
  row->m_title = PopupTemplates::Label(root, "Title", {-250, 30}, {440, 40});
  row->m_desc = PopupTemplates::Label(root, "Desc", {-250, -25}, {440, 40});
  engine::SceneObject* bar = PopupTemplates::Child(root, "Slide", {180, 0}, {360, 60});
  auto* slide = bar->add_component<EventCompleteTotalSlide>();
  slide->m_itemIcon = EventCompleteAtlasImage(*bar, "Icon", {-150, 0}, {60, 60});
  slide->m_slider = PopupTemplates::Child(*bar, "Slider", {30, 0}, {280, 24})
                        ->add_component<engine::ui::Slider>();
  slide->m_percent = PopupTemplates::Label(*bar, "Percent", {30, -30}, {280, 30});
  // SetSlide does nothing without this reference, so the bar is linked to the row once its parts
  // are set.
  row->m_slide = slide;
  PopupTemplates::ButtonWithLabel(root, "Send", {430, 0}, row, &EventCompleteEntity::OnClick_Send,
                                  "event_1years_cake_material_gift_btn");
}

void BuildEventCompletePopup(engine::SceneObject& root) {
  auto* page = EventPageTemplates::BuildFrame<EventCompletePopup>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  page->m_cakeImage = PopupTemplates::Child(*frame, "Cake", {-330, 130}, {300, 260})
                          ->add_component<engine::ui::Image>();
  engine::SceneObject* bar = PopupTemplates::Child(*frame, "Progress", {170, 200}, {560, 30});
  auto* fill = bar->add_component<engine::ui::Image>();
  // SetProgress changes only this image's fill_amount, which has a visible effect only with the
  // Filled type.
  fill->type = engine::ui::Image::Type::Filled;
  fill->raycast_target = false;
  page->m_progressImage = bar->add_component<AtlasImage>();
  // The step reward bubble above the bar, one slot parent per step.
  engine::SceneObject* viewObject =
      PopupTemplates::Child(*frame, "RewardView", {170, 110}, {560, 120});
  auto* view = viewObject->add_component<EventCompleteRewardView>();
  page->m_eventCompleteView = view;
  engine::SceneObject* bubble = PopupTemplates::Child(*viewObject, "Bubble", {0, 0}, {560, 120});
  bubble->add_component<engine::ui::Image>();
  // A touch anywhere on the open bubble closes it.
  bubble->add_component<engine::ui::Button>()->on_click.add(view, &EventCompleteRewardView::Hide);
  view->m_parent = bubble;
  engine::SceneObject* steps = PopupTemplates::Child(*frame, "Steps", {170, 200}, {560, 60});
  for (size_t i = 0; i < kCompleteSteps; ++i) {
    const std::string name = "Step" + std::to_string(i + 1);
    // Five steps are spread evenly at x = -168, -56, 56, 168 and 280, with the last at the bar's
    // right end. Their places come from the index and not from the percentage, so they meet the
    // fill exactly only for steps of 20, 40, 60, 80 and 100.
    const float x =
        -280.0f + 560.0f * static_cast<float>(i + 1) / static_cast<float>(kCompleteSteps);
    engine::SceneObject* step = PopupTemplates::Child(*steps, name.c_str(), {x, 0}, {60, 60});
    page->m_progressActiveSteps.emplace_back(
        &EventCompleteAtlasImage(*step, "Lit", {0, 0}, {60, 60})->object());
    // The index is copied into the handler, so each button keeps its own step after the loop has
    // moved on.
    const auto index = static_cast<int32_t>(i);
    EventCompleteTouch(*step, "Reward")->on_click.add([page, index] {
      page->OnClickRewardView(index);
    });
    // One slot parent is added in each pass, in the same order as the lit images, so that index i
    // means the same step for both.
    view->m_rewardParents.emplace_back(
        PopupTemplates::Child(*bubble, name.c_str(), {0, 0}, {540, 100}));
  }
  // Hide walks the slot parents, so it has to come after the loop that adds them; it gives the
  // page its closed starting state.
  view->Hide();
  page->m_scrollcontentEntity = PopupTemplates::ScrollList<ScrollContent_EventCompleteEntity>(
      *frame, "Materials", {0, -250}, {1000, 420}, kCompleteRow, 1);
}

void BuildEventCompleteInsertPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<EventCompleteInsertPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {720, 640});
  popup->m_titleText = PopupTemplates::Label(*frame, "Title", {0, 280}, {500, 50});
  popup->m_subTitleText = PopupTemplates::Label(*frame, "SubTitle", {0, 220}, {500, 40});
  popup->m_insertItemSlot = PopupTemplates::Child(*frame, "Slot", {0, 110}, {120, 120})
                                ->add_component<ItemTableRewardSlot>();
  popup->m_desc = PopupTemplates::Label(*frame, "Desc", {0, 10}, {620, 60});
  popup->m_SilderText = PopupTemplates::Label(*frame, "SliderText", {0, -50}, {300, 40});
  popup->m_AmountSilder = PopupTemplates::Child(*frame, "Slider", {0, -100}, {400, 30})
                              ->add_component<engine::ui::Slider>();
  popup->m_ExchangeCountText = PopupTemplates::Label(*frame, "Count", {0, -150}, {300, 40});
  const char* names[] = {"Minus10", "Minus1", "Plus1", "Plus10"};
  const float xs[] = {-310, -250, 250, 310};
  // The names and positions above hold four entries each, so kAmountSteps must not have more than
  // four.
  for (size_t i = 0; i < EventCompleteInsertPopup::kAmountSteps.size(); ++i) {
    LocalizeString* label = nullptr;
    engine::ui::Button* button =
        PopupTemplates::ButtonWithLabel(*frame, names[i], {xs[i], -100}, &label);
    const int32_t step = EventCompleteInsertPopup::kAmountSteps[i];
    // Negative numbers bring their own sign, so only positive steps get one added.
    label->SetCustomText((step > 0 ? "+" : "") + std::to_string(step));
    button->on_click.add([popup, step] { popup->OnClickChangeAmount(step); });
  }
  LocalizeString* insertLabel = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Insert", {0, -250}, &insertLabel)
      ->on_click.add(popup, &EventCompleteInsertPopup::OnClickInsert);
  // The label is kept because SetLocalizeItem sets its text at each opening; the button is built
  // without a key.
  popup->m_exchangeBtnText = insertLabel;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {320, 280}, popup,
                                  &EventCompleteInsertPopup::OnExit);
}

}  // namespace

void EventCompletePopup::Register() {
  // The page's material list makes its rows from this name, so the template must be registered
  // before the page is shown.
  engine::TemplateRegistry::add(kCompleteRow, BuildEventCompleteEntity);
  // The step bubble's pooled reward slot.
  RewardPopup::RegisterPooledSlot();
  engine::TemplateRegistry::add("UI/Popup/EventCompletePopup", BuildEventCompletePopup);
  engine::TemplateRegistry::add("UI/Popup/EventCompleteInsertPopup", BuildEventCompleteInsertPopup);
  GuiManager::RegisterWindow<EventCompleteInsertPopup>();
}
