/*
 * Draws a paid pass with a free and a premium reward lane, from the player's pass record and the
 * table's levels, and runs the purchase that unlocks the premium lane. The rules at the top are
 * pure functions of points, claim state and premium flag; rows and page ask them instead of
 * deciding for themselves. The page loads the record and the levels first, then hands each level
 * to a list row, which looks up its own claim state when it draws. A claim or a purchase changes
 * the event manager's records, and the screen is redrawn from them afterwards. Builders at the end
 * create the row, marker, page and purchase popup that the code above fills.
 */
#include "screens/events/BattlePassPopup.h"

#include <algorithm>
#include <utility>

#include "account/AccountManager.h"
#include "content/events/EventManager.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "platform/StoreService.h"
#include "screens/events/EventEntity.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventPageTemplates.h"
#include "screens/events/EventRewardSlots.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "tables/registry/Event.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- Rules ----

int32_t BattlePassRules::LevelsReached(const std::vector<const Level*>& levels, int32_t points) {
  // The index of the first level that costs more than the points is also the number of levels
  // reached, so the list must be in ascending PassStepCount order. With steps 10, 20, 30 and 20
  // points, the third level is the first above 20 and the result is 2: a level counts as reached
  // at exactly its step count.
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i]->PassStepCount > points) return static_cast<int32_t>(i);
  }
  // No level costs more than the points, so all are reached. An empty list also ends here, with 0.
  return static_cast<int32_t>(levels.size());
}

// The share of the way from the last reached level to the next one, not from zero. With steps 10
// and 30, one level reached and 15 points, it is (15 - 10) / (30 - 10) = 0.25.
float BattlePassRules::Progress(const std::vector<const Level*>& levels, int32_t reached,
                                int32_t points) {
  // With every level reached there is no next level to measure against. The check also keeps both
  // reads below inside the list.
  if (reached < 0 || static_cast<size_t>(reached) >= levels.size()) return 0.0f;
  const int32_t next = levels[static_cast<size_t>(reached)]->PassStepCount;
  // Before the first level the stretch starts at 0 points, since there is no earlier level to
  // read.
  const int32_t prev = reached == 0 ? 0 : levels[static_cast<size_t>(reached - 1)]->PassStepCount;
  // Two levels with the same step count would make the divisor zero.
  if (next == prev) return 0.0f;
  return static_cast<float>(points - prev) / static_cast<float>(next - prev);
}

// One state covers both lanes of a level. NONE can be claimed by anyone who reached the level;
// FREE means the free lane is taken, so something is left only for a premium owner. A free player
// who claimed therefore gets the button back after buying the pass.
bool BattlePassRules::Claimable(bool reached, REWARD_STATE state, bool premium) {
  return reached && (state == REWARD_STATE::NONE || (state == REWARD_STATE::FREE && premium));
}

bool BattlePassRules::FreeSoldOut(REWARD_STATE state) {
  return state == REWARD_STATE::FREE || state == REWARD_STATE::ALL;
}

bool BattlePassRules::PremiumSoldOut(REWARD_STATE state) { return state == REWARD_STATE::ALL; }

// Decides the blink for each lane separately, while Claimable decides the one shared button. For a
// reached level in state NONE a free player sees only the free lane blink and a premium owner sees
// both; in state FREE only the premium lane can still blink.
bool BattlePassRules::Highlighted(bool isFree, bool reached, REWARD_STATE state, bool premium) {
  if (state == REWARD_STATE::ALL || !reached) return false;
  if (isFree) return state != REWARD_STATE::FREE;
  return state != REWARD_STATE::CHARGE && premium;
}

// Folds the premium rewards of all levels into one list, keeping the order in which each kind
// first appears. Every reward is compared with the entries so far and is appended only when none
// of them takes it.
RewardList BattlePassRules::PremiumSum(const std::vector<const Level*>& levels, int32_t vipPoint) {
  RewardList sum;
  // The VIP points lead the list once, also when the first level pays no premium reward.
  if (vipPoint > 0) Helper_Reward::AddRewards(sum, D::Wealth::VIPPOINT, vipPoint);
  for (const Level* level : levels) {
    for (const Rewards& reward : EventRewardSlots::Parse(level->PassPayReward)) {
      bool added = false;
      for (Rewards& entry : sum) {
        // The sum comes with a flag telling whether the two rewards are of the same kind; without
        // the flag the merged value is dropped and the search goes on.
        auto [merged, same] = entry + reward;
        if (!same) continue;
        // The entry is replaced in place and the search stops, so a reward is counted once.
        entry = std::move(merged);
        added = true;
        break;
      }
      if (!added) sum.push_back(reward);
    }
  }
  return sum;
}

namespace {

constexpr const char* kPassLevelRow = "UI/Slot/BattlePassEntity";
constexpr const char* kPassMarker = "UI/Slot/BattlePassLineEntity";
constexpr float kPassBlinkSeconds = 0.5f;

// The result is a borrowed pointer into a record held elsewhere. Use it at once and do not store
// it; the page keeps the shared pointer instead.
D::SPass* PassRecordOf(int32_t eventId) {
  return EventManager::Instance()->FindPassPacket(eventId).get();
}

// The levels of the pass `eventId` in the event manager's order.
std::vector<const TableData::TableData_Eventpassreward*> PassLevelsOf(int32_t eventId) {
  // The pointers refer to the event manager's own rows, so the result is a view of that list and
  // must not outlive it. The order is kept because LevelsReached depends on it.
  std::vector<const TableData::TableData_Eventpassreward*> out;
  for (const auto& row : EventManager::Instance()->GetPassDataList()) {
    if (row && row->EventID == eventId) out.push_back(row.get());
  }
  return out;
}

void PassShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
  for (const auto& o : objects) {
    if (engine::SceneObject* obj = o.get()) obj->set_active(shown);
  }
}

void PassSlotsMaterial(const std::vector<engine::Ref<ItemTableRewardSlot>>& slots,
                       const engine::MaterialPtr& material) {
  for (const auto& slot : slots) {
    if (ItemTableRewardSlot* s = slot.get())
      EventRewardSlots::SetImagesMaterial(&s->object(), material);
  }
}

// The pictures a blink fades, as weak handles (a fade outlives no picture).
std::vector<engine::Ref<engine::ui::Image>> PassBlinkImages(
    const std::vector<engine::Ref<AtlasImage>>& effects) {
  std::vector<engine::Ref<engine::ui::Image>> out;
  for (const auto& effect : effects) {
    if (AtlasImage* e = effect.get()) {
      // The fade changes the alpha of the image behind the atlas picture, so that image is
      // collected and not the widget itself.
      if (engine::ui::Image* image = e->Parent()) out.emplace_back(image);
    }
  }
  return out;
}

// Starts one tween per image from its current alpha to `to`. Getter and setter look the weak
// handle up again on each call, so an image destroyed in the middle of a fade is skipped.
void PassFade(const std::vector<engine::Ref<engine::ui::Image>>& images, float to) {
  for (const engine::Ref<engine::ui::Image>& target : images) {
    engine::ui::Image* image = target.get();
    if (!image) continue;
    engine::tween::to([target] { return target.get() ? target.get()->color.a : 0.0f; },
                      [target](float a) {
                        if (engine::ui::Image* i = target.get()) i->color.a = a;
                      },
                      to, kPassBlinkSeconds)
        .target(&image->object());
  }
}

}  // namespace

// ---- A level row ----

void BattlePassEntity::InitBattlePass(const TableData::TableData_Eventpassreward* battlePassData) {
  // A null level leaves the row as it was, with its old data and its running blink.
  if (!battlePassData) return;
  m_battlePassData = battlePassData;
  stop_all_sequences();
  UpdateUI();
}

void BattlePassEntity::UpdateUI() {
  // The record is read first because the sold-out marks, lock, button, background and blink below
  // all work from the three fields it sets.
  SetData();
  SetFreeScrollContent();
  SetPremiumScrollContent();
  UpdateSoldOutObject();
  SetLock();
  SetRewardBtn();
  SetBGColor();
  // A redraw replaces the loops instead of adding to them.
  stop_all_sequences();
  start(CoRewardEffectLoop(true), "pass free blink");
  start(CoRewardEffectLoop(false), "pass premium blink");
}

// Turns missing records into the locked case: without a pass record the row has no premium and no
// reached level, and without a claim record its state is NONE.
void BattlePassEntity::SetData() {
  if (!m_battlePassData) return;
  const D::SPass* pass = PassRecordOf(m_battlePassData->EventID);
  const Shared<D::SPassReward> claim =
      EventManager::Instance()->FindPassRewardPacket(m_battlePassData->index);
  m_isUnlockPremium = pass && pass->premium;
  m_rewardState = claim ? static_cast<REWARD_STATE>(claim->state) : REWARD_STATE::NONE;
  // Reaching the step count exactly is enough, in line with LevelsReached, so the rows and the
  // markers agree on which levels are open.
  m_isUnlockPoint = pass && pass->resetpoint >= m_battlePassData->PassStepCount;
}

void BattlePassEntity::SetFreeScrollContent() {
  m_freeRewardList =
      m_battlePassData ? EventRewardSlots::Parse(m_battlePassData->PassBasicReward) : RewardList{};
  EventRewardSlots::Fill(m_freeRewardSlotArray, m_freeRewardList);
}

void BattlePassEntity::SetPremiumScrollContent() {
  m_premiumRewardList =
      m_battlePassData ? EventRewardSlots::Parse(m_battlePassData->PassPayReward) : RewardList{};
  EventRewardSlots::Fill(m_premiumRewardSlotArray, m_premiumRewardList);
}

void BattlePassEntity::UpdateSoldOutObject() {
  // Rows are reused for other levels, so the gray of an earlier level is taken off both lanes
  // before the current state decides which of them get it again.
  PassSlotsMaterial(m_freeRewardSlotArray, nullptr);
  PassSlotsMaterial(m_premiumRewardSlotArray, nullptr);
  const bool freeOut = BattlePassRules::FreeSoldOut(m_rewardState);
  const bool premiumOut = BattlePassRules::PremiumSoldOut(m_rewardState);
  PassShowAll(m_freeSoldOutObjects, freeOut);
  PassShowAll(m_premiumSoldOutObjects, premiumOut);
  if (freeOut) PassSlotsMaterial(m_freeRewardSlotArray, m_grayScaleMaterial);
  if (premiumOut) PassSlotsMaterial(m_premiumRewardSlotArray, m_grayScaleMaterial);
  // The marks themselves keep their own look.
  for (const auto* group : {&m_freeSoldOutObjects, &m_premiumSoldOutObjects}) {
    for (const auto& o : *group) EventRewardSlots::SetImagesMaterial(o.get(), nullptr);
  }
}

// The lock depends on the purchase alone: a premium owner sees no lock even on levels not reached
// yet.
void BattlePassEntity::SetLock() { PassShowAll(m_premiumLockObjects, !m_isUnlockPremium); }

// The button is hidden, not disabled, when nothing can be claimed. It serves both lanes, so it
// stays up while either of them has something left.
void BattlePassEntity::SetRewardBtn() {
  engine::ui::Button* button = m_rewardBtn.get();
  if (!button) return;
  button->object().set_active(
      BattlePassRules::Claimable(m_isUnlockPoint, m_rewardState, m_isUnlockPremium));
}

void BattlePassEntity::SetBGColor() {
  engine::ui::Image* active = m_battlePassActiveBG.get();
  if (!m_battlePassBG.get() || !active) return;
  // Hidden first, so that a reused row whose level is not reached drops the highlight of the level
  // it showed before.
  active->object().set_active(false);
  if (!m_isUnlockPoint || !m_battlePassData) return;
  active->object().set_active(true);
  const int32_t kind = m_battlePassData->EventID;
  // The event id picks the picture by position. An id outside the array leaves the image with the
  // picture it already had.
  if (kind >= 0 && static_cast<size_t>(kind) < REWARD_ACTIVE_BG.size())
    SetEventTexture(*active, REWARD_ACTIVE_BG[static_cast<size_t>(kind)]);
}

void BattlePassEntity::OnClickReward() {
  if (!m_battlePassData) return;
  // The reply can arrive after the row is destroyed, hence the weak handle. If the row shows
  // another level by then, UpdateUI draws that level from its own data, so a late reply cannot put
  // the claimed level back.
  const engine::Ref<BattlePassEntity> self(this);
  EventManager::Instance()->Send_BattlePassReward(m_battlePassData->index, [self] {
    if (BattlePassEntity* row = self.get()) row->UpdateUI();
  });
}

// Blinks one lane for as long as the sequence runs. It has no end of its own once the loop starts,
// so UpdateUI has to stop it before starting a new one; a lane with nothing to claim finishes
// right after hiding its pictures.
engine::Sequence BattlePassEntity::CoRewardEffectLoop(bool isFree) {
  const std::vector<engine::Ref<AtlasImage>>& effects =
      isFree ? m_freeRewardEffects : m_premiumRewardEffects;
  // Hidden before the rule is asked, so a lane that was just claimed loses the highlight left by
  // the stopped loop.
  for (const auto& effect : effects) {
    if (AtlasImage* e = effect.get()) e->object().set_active(false);
  }
  if (!BattlePassRules::Highlighted(isFree, m_isUnlockPoint, m_rewardState, m_isUnlockPremium))
    co_return;
  for (const auto& effect : effects) {
    if (AtlasImage* e = effect.get()) e->object().set_active(true);
  }
  const std::vector<engine::Ref<engine::ui::Image>> images = PassBlinkImages(effects);
  for (;;) {
    for (const auto& target : images) {
      // Each round starts from full alpha, so small timing differences between the fades and the
      // waits do not add up. One round takes 1 second: 0.5 s out and 0.5 s back in.
      if (engine::ui::Image* image = target.get()) image->color.a = 1.0f;
    }
    PassFade(images, 0.0f);
    co_await engine::seconds(kPassBlinkSeconds);
    PassFade(images, 1.0f);
    co_await engine::seconds(kPassBlinkSeconds);
  }
}

// ---- A marker ----

void BattlePassLineEntity::InitEntity(int32_t passNumber, bool isActivePass, bool isActiveNext,
                                      bool isLast, int32_t passType) {
  SetButtonUI(passNumber, isActivePass, passType);
  SetLineUI(isActiveNext, isLast, passType);
}

// Both pictures are set for the pass type on every call and one of the two is shown, so the same
// marker can be switched between reached and not reached.
void BattlePassLineEntity::SetButtonUI(int32_t passNumber, bool isActivePass, int32_t passType) {
  for (const auto& text : m_passNumberTexts) {
    if (LocalizeString* t = text.get()) t->SetCustomText(std::to_string(passNumber));
  }
  if (AtlasImage* active = m_activeButtonImage.get()) {
    Utils::SetBattlePassSlot(active, passType, true);
    active->object().set_active(isActivePass);
  }
  if (AtlasImage* disabled = m_disableButtonImage.get()) {
    Utils::SetBattlePassSlot(disabled, passType, false);
    disabled->object().set_active(!isActivePass);
  }
}

void BattlePassLineEntity::SetLineUI(bool isActiveNext, bool isLast, int32_t passType) {
  AtlasImage* line = m_nextLineImage.get();
  if (!line) return;
  // The line leads to the next marker, so the last marker has none and its picture is left alone.
  line->object().set_active(!isLast);
  if (!isLast) Utils::SetBattlePassLine(line, passType, isActiveNext);
}

// ---- The page ----

void BattlePassPopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  // Bound before ShowPass fills the list, because the rows get their level through this handler.
  BindEvent();
  if (CurrencyTopWindow* bar = m_currencyWindow.get()) {
    bar->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::GOLD),
                        TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR)});
  }
  ShowPass();
  UpdateLeftTime();
}

// Redraws everything that depends on the pass record. SetBattlePassData has to come first: the
// other steps read the record, the levels and the reached count it stores. It is used on opening
// and again when a new record replaces the old one.
void BattlePassPopup::ShowPass() {
  SetBattlePassData();
  SetScrollContentBattlePass();
  SetPassPoint();
  SetBattlePassLine();
  SetRank();
  Setbutton();
}

void BattlePassPopup::SetBattlePassData() {
  // Emptied before the lookup, so that a missing record leaves no levels and a reached count of 0
  // instead of values from the previous record.
  m_battlePassRewardDataList.clear();
  m_currentPassLevelIndex = 0;
  m_sPass =
      m_eventData ? EventManager::Instance()->FindPassPacket(m_eventData->TypeEventID) : nullptr;
  // A pass without its record shows no levels.
  if (!m_sPass) return;
  m_battlePassRewardDataList = PassLevelsOf(m_eventData->EventID);
  m_currentPassLevelIndex =
      BattlePassRules::LevelsReached(m_battlePassRewardDataList, m_sPass->resetpoint);
}

void BattlePassPopup::SetScrollContentBattlePass() {
  ScrollContent_BattlePassEntity* list = m_scrollContent.get();
  if (!list) return;
  list->Reset();
  list->TryListUpdate(static_cast<int32_t>(m_battlePassRewardDataList.size()));
  // Selects the last reached level: with 3 reached that is index 2. With none reached the index
  // passed is -1.
  list->SelectedItemIndex(m_currentPassLevelIndex - 1);
}

void BattlePassPopup::SetPassPoint() {
  LocalizeString* text = m_pointText.get();
  if (!text) return;
  text->object().set_active(m_sPass != nullptr);
  if (!m_sPass) return;
  const int32_t reached = m_currentPassLevelIndex;
  // Also true for a pass with no levels at all, where 0 reached is not below a size of 0.
  if (static_cast<size_t>(reached) >= m_battlePassRewardDataList.size()) {
    // Every level reached: the slider keeps what it showed.
    text->SetLocaleKey("MAX");
    return;
  }
  const int32_t next = m_battlePassRewardDataList[static_cast<size_t>(reached)]->PassStepCount;
  // The text gives total points while the slider shows only the stretch since the last level. With
  // steps 10 and 30 and 15 points it reads "15 / 30" and the slider stands at 0.25, not 0.5.
  text->SetCustomText(engine::format("{0} / {1}", m_sPass->resetpoint, next));
  if (engine::ui::Slider* slider = m_slider.get())
    slider->set_value(
        BattlePassRules::Progress(m_battlePassRewardDataList, reached, m_sPass->resetpoint));
}

void BattlePassPopup::SetBattlePassLine() {
  engine::SceneObject* parent = m_battlePassLineParent.get();
  if (!parent || m_battlePassLineEntityTemplate.empty()) return;
  // The old markers are destroyed at once, not later, so they are gone from the parent before the
  // new ones are added.
  for (const auto& marker : m_battlePassLineList) {
    if (BattlePassLineEntity* m = marker.get()) engine::destroy_immediate(&m->object());
  }
  m_battlePassLineList.clear();
  const int32_t kind = m_eventData ? m_eventData->EventID : 0;
  const int32_t reached = m_currentPassLevelIndex;
  const int32_t n = static_cast<int32_t>(m_battlePassRewardDataList.size());
  for (int32_t i = 0; i < n; ++i) {
    engine::SceneObject* obj = engine::instantiate(m_battlePassLineEntityTemplate, parent);
    // A template that cannot be created will fail for the next level as well, so the loop ends. An
    // object without the marker component is removed and only that level is skipped.
    if (!obj) break;
    auto* marker = obj->get_component<BattlePassLineEntity>();
    if (!marker) {
      engine::destroy_immediate(obj);
      continue;
    }
    marker->SetButtonUI(i + 1, i < reached, kind);
    // A line is lit only when the level it leads to is reached too. With 3 of 5 levels reached,
    // markers 1 to 3 are active and the lines after 1 and 2 are lit.
    marker->SetLineUI(i + 1 < reached, false, kind);
    m_battlePassLineList.emplace_back(marker);
  }
  // The loop draws every marker with a line; the last one is redrawn here without it. It is taken
  // from the list and not from the level count, because the loop may have made fewer markers than
  // there are levels.
  if (!m_battlePassLineList.empty()) {
    if (BattlePassLineEntity* last = m_battlePassLineList.back().get()) {
      const auto count = static_cast<int32_t>(m_battlePassLineList.size());
      last->SetButtonUI(count, count - 1 < reached, kind);
      last->SetLineUI(false, true, kind);
    }
  }
  // Moves the markers to the last place among their siblings: with 5 children that is index 4.
  if (engine::SceneObject* up = parent->parent())
    parent->set_sibling_index(static_cast<int>(up->children().size()) - 1);
}

void BattlePassPopup::SetRank() {
  if (LocalizeString* text = m_rankText.get())
    text->SetLocaleKey("event_pass_rank", {std::to_string(m_currentPassLevelIndex)});
}

void BattlePassPopup::Setbutton() {
  AtlasImage* button = m_battlePassButton.get();
  if (!button) return;
  // Without its record the pass sells nothing.
  if (!m_sPass || m_sPass->premium) {
    button->object().set_active(false);
    return;
  }
  const int32_t kind = m_eventData ? m_eventData->EventID : 0;
  Utils::SetBattlePassButton(button, kind);
  button->object().set_active(true);
  engine::ui::Outline* outline = m_battlePassOutline.get();
  if (!outline) return;
  // The outline colour follows the pass kind so it suits the button picture chosen above; other
  // kinds keep the colour they have.
  switch (kind) {
    case static_cast<int32_t>(DefineEvent::BATTLEPASS::BATTLEPASS):
      outline->effect_color = {0.3019f, 0.5294f, 0.5058f, 1.0f};
      break;
    case static_cast<int32_t>(DefineEvent::BATTLEPASS::ROYALPASS):
      outline->effect_color = {0.7411f, 0.5098f, 0.247f, 1.0f};
      break;
    default:
      break;
  }
}

// Runs with every update of the time text. It first looks for a replaced record, and only when
// there is none does it ask for a refresh of an expired one.
void BattlePassPopup::RefreshExpiredPass() {
  if (!m_sPass || !m_eventData) return;
  const Shared<D::SPass> current =
      EventManager::Instance()->FindPassPacket(m_eventData->TypeEventID);
  // Compares the record objects, not their contents. ShowPass stores the new record, so the next
  // call finds no difference and the page is redrawn once per replacement.
  if (current && current != m_sPass) {
    // The refresh's reply replaced the record: the page shows the new period.
    ShowPass();
    return;
  }
  // Remembering the record that was asked for stops the request from being sent again on every
  // frame while the reply is on its way. A new record is a different object, so it can be asked
  // for when its own time ends.
  if (m_sPass->expire > TimeManager::Instance()->GetServerNow() || m_refreshAsked == m_sPass)
    return;
  // Asked once per record; the reply replaces it.
  m_refreshAsked = m_sPass;
  EventManager::Instance()->CheckBattlePassExpire(nullptr);
}

void BattlePassPopup::UpdateLeftTime() {
  // Comes before the text is built, so that a record replaced in this call already supplies the
  // time shown below.
  RefreshExpiredPass();
  LocalizeString* text = m_leftTimeText.get();
  if (!text || !m_sPass) return;
  // An ended pass shows no time left until its refresh arrives.
  const engine::TimeSpan left =
      std::max(m_sPass->expire - TimeManager::Instance()->GetServerNow(), engine::TimeSpan(0));
  text->SetCustomText(
      engine::format("{0}{1}", Localize::TextOrKey("event_royalpass_time"),
                     Localize::TextOrKey("event_common_time",
                                         {std::to_string(left.days()), std::to_string(left.hours()),
                                          std::to_string(left.minutes())})));
}

// Waits a frame before its first update because InitEventPopup has already drawn the time. The
// loop has no end of its own and runs until its sequence is stopped.
engine::Sequence BattlePassPopup::CoUpdateLeftTime() {
  for (;;) {
    co_await engine::next_frame();
    UpdateLeftTime();
  }
}

void BattlePassPopup::HandleScrollContent(int32_t index, BattlePassEntity* obj) {
  // A row can ask for an index the current list no longer has, for example after the record went
  // missing and the levels were cleared; such a row keeps its content.
  if (!obj || index < 0 || static_cast<size_t>(index) >= m_battlePassRewardDataList.size()) return;
  obj->InitBattlePass(m_battlePassRewardDataList[static_cast<size_t>(index)]);
}

void BattlePassPopup::OnClickPremiumActive() {
  if (!m_sPass || m_sPass->premium || !m_eventData) return;
  auto* popup =
      GuiManager::Instance()->Show<BattlePassPurchasePopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return;
  // The purchase may finish after the page is closed, so the callback holds the page weakly and
  // does nothing without it.
  const engine::Ref<BattlePassPopup> self(this);
  popup->InitPopup(m_eventData->TypeEventID, [self](bool bought) {
    BattlePassPopup* page = self.get();
    if (!bought || !page) return;
    // Setbutton reads the page's own record, so the flag is set here before the redraw. Refilling
    // the list makes each row read its premium state again and drop the lock.
    if (page->m_sPass) page->m_sPass->premium = true;
    page->SetScrollContentBattlePass();
    page->Setbutton();
    GuiManager::Instance()->Show<PurchaseNotifyPopup>(GuiManager::ELayerType::Front, true);
  });
}

void BattlePassPopup::BindEvent() {
  // The handler captures the page as a plain pointer, so RemoveEvent must run before the page is
  // destroyed or the list would call into a dead object.
  RemoveEvent();
  if (ScrollContent_BattlePassEntity* list = m_scrollContent.get())
    list->eventItemUpdate = [this](int32_t i, BattlePassEntity* row) {
      HandleScrollContent(i, row);
    };
}

void BattlePassPopup::RemoveEvent() {
  if (ScrollContent_BattlePassEntity* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void BattlePassPopup::OnExit() {
  ExitThroughWipe(
      [] { GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true); });
}

// ---- The purchase popup ----

void BattlePassPurchasePopup::InitPopup(int32_t eventTypeID, std::function<void(bool)> callBack) {
  m_rewardList.clear();
  m_callBack = std::move(callBack);
  // Stored before SetPriceText and OnClickPurchase, which both look up the pass by this id.
  m_eventTypeID = eventTypeID;
  // The id is the position in the four text arrays. An id outside them leaves the labels
  // unchanged, while price and rewards are still looked up.
  if (eventTypeID >= 0 && static_cast<size_t>(eventTypeID) < TITLE.size()) {
    const auto k = static_cast<size_t>(eventTypeID);
    const std::pair<engine::Ref<LocalizeString>*, const char*> texts[] = {
        {&m_title, TITLE[k]},
        {&m_desc1, DESC[k]},
        {&m_desc2, DESC2[k]},
        {&m_rewardText, REWARDDESC[k]}};
    for (const auto& [label, key] : texts) {
      if (LocalizeString* l = label->get()) l->SetLocaleKey(key);
    }
  }
  SetPriceText();
  int32_t vip = 0;
  for (const auto& pass : TableManager::Event::Pass::FindAll()) {
    if (pass && pass->EventID == eventTypeID) {
      // The first matching pass row supplies the VIP points. Without a match they stay 0 and
      // PremiumSum adds no VIP entry.
      vip = pass->VipPoint;
      break;
    }
  }
  m_rewardList = BattlePassRules::PremiumSum(PassLevelsOf(eventTypeID), vip);
  EventRewardSlots::Fill(m_rewardSlotList, m_rewardList);
  // The grid is laid out right away, after the slots got their rewards, so the arrangement matches
  // what they now show.
  if (engine::ui::GridLayout* grid = m_layoutGroup.get())
    engine::ui::rebuild_now(engine::ui::rect_of(grid->object()));
}

void BattlePassPurchasePopup::SetPriceText() {
  LocalizeString* text = m_priceText.get();
  if (!text) return;
  const TableData::TableData_Eventpass* pass =
      EventManager::Instance()->FindPassData(m_eventTypeID);
  // An empty price text means there is none to show, either because the pass has no table row or
  // because the store gave none; the button then falls back to a plain buy label.
  const std::string price = pass ? StoreService::PriceText(pass->PassInappID) : std::string();
  if (price.empty()) {
    text->SetLocaleKey("ui_localize_buy");
  } else {
    text->SetCustomText(price);
  }
}

void BattlePassPurchasePopup::OnClickPurchase() {
  const TableData::TableData_Eventpass* pass =
      EventManager::Instance()->FindPassData(m_eventTypeID);
  if (!pass) return;
  // The store can answer after the popup is closed. Both branches below report the package, add
  // the VIP points and unlock the premium lane, so a step added to SuccessPurchase that must count
  // in any case belongs in the second branch too.
  const engine::Ref<BattlePassPurchasePopup> self(this);
  DefineCashShop::Purchase(
      pass->PassInappID, [self](const std::string& packageId, int32_t vipPoint, int32_t premiumId) {
        if (BattlePassPurchasePopup* popup = self.get()) {
          popup->SuccessPurchase(packageId, vipPoint, premiumId);
          return;
        }
        // The popup is gone: the purchase still counts.
        CashShopManager::OnPurchaseEvent.raise(packageId);
        AccountManager::Instance()->UpdateVipPoint(vipPoint);
        EventManager::Instance()->SetPassPremium(premiumId);
      });
}

void BattlePassPurchasePopup::SuccessPurchase(const std::string& packageid, int32_t vippoint,
                                              int32_t premiumid) {
  CashShopManager::OnPurchaseEvent.raise(packageid);
  AccountManager::Instance()->UpdateVipPoint(vippoint);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Buy);
  // Has to come before the callback: the page's callback refills the rows, and they read the
  // premium flag from the event manager.
  EventManager::Instance()->SetPassPremium(premiumid);
  if (m_callBack) m_callBack(true);
  OnExit();
}

void BattlePassPurchasePopup::OnClickCancel() {
  // Tells the opener that nothing was bought; the pass page then leaves its rows and button as
  // they are.
  if (m_callBack) m_callBack(false);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  OnExit();
}

void BattlePassPurchasePopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// ---- The templates ----

namespace {

constexpr int32_t kPassFreeSlots = 2;
constexpr int32_t kPassPremiumSlots = 3;
constexpr int32_t kPassPurchaseSlots = 8;

// One part of a level row: its slots side by side, its highlight over them and its sold-out
// mark; `x` is the part's centre.
void BuildPassPart(engine::SceneObject& row, const char* name, float x, int32_t slots,
                   std::vector<engine::Ref<ItemTableRewardSlot>>& slotArray,
                   std::vector<engine::Ref<AtlasImage>>& effects,
                   std::vector<engine::Ref<engine::SceneObject>>& soldOut) {
  // Slots stand 130 apart around the part's centre. Three slots give a width of 390 and centres at
  // -195 + 65 = -130, then 0 and 130.
  const float width = 130.0f * static_cast<float>(slots);
  engine::SceneObject* part = PopupTemplates::Child(row, name, {x, 0}, {width, 140});
  for (int32_t i = 0; i < slots; ++i) {
    auto* slot = ItemSlotTemplate::Create<ItemTableRewardSlot>(
        *part, ("Slot" + std::to_string(i + 1)).c_str());
    engine::ui::rect_of(slot->object()).anchored_position = {
        -width / 2 + 65.0f + 130.0f * static_cast<float>(i), 0};
    slotArray.emplace_back(slot);
  }
  effects.emplace_back(EventRewardSlots::Picture(*part, "Effect", {0, 0}, {width, 140}));
  engine::SceneObject* mark = PopupTemplates::Child(*part, "SoldOut", {0, 0}, {width, 140});
  // The mark lies over the slots but lets taps through to them.
  mark->add_component<engine::ui::Image>()->raycast_target = false;
  soldOut.emplace_back(mark);
}

void BuildPassLevelRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {1000, 180};
  auto* row = root.add_component<BattlePassEntity>();
  row->m_battlePassBG = EventRewardSlots::Picture(root, "Background", {0, 0}, {1000, 180});
  row->m_battlePassActiveBG = PopupTemplates::Child(root, "ActiveBackground", {0, 0}, {1000, 180})
                                  ->add_component<engine::ui::Image>();
  row->m_battlePassActiveBG->raycast_target = false;
  // The free part is 260 wide around -300 and covers -430 to -170; the premium part is 390 wide
  // around 150 and covers -45 to 345. A change to a slot count moves these edges, and the lock
  // below uses the fixed width 390 to match the premium part.
  BuildPassPart(root, "Free", -300, kPassFreeSlots, row->m_freeRewardSlotArray,
                row->m_freeRewardEffects, row->m_freeSoldOutObjects);
  BuildPassPart(root, "Premium", 150, kPassPremiumSlots, row->m_premiumRewardSlotArray,
                row->m_premiumRewardEffects, row->m_premiumSoldOutObjects);
  engine::SceneObject* lock = PopupTemplates::Child(root, "PremiumLock", {150, 0}, {390, 140});
  lock->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_premiumLockObjects.emplace_back(lock);
  LocalizeString* label = nullptr;
  row->m_rewardBtn = PopupTemplates::ButtonWithLabel(root, "Claim", {400, 0}, &label);
  label->SetLocaleKey("ui_localize_reward");
  row->m_rewardBtn->on_click.add(row, &BattlePassEntity::OnClickReward);
  row->m_grayScaleMaterial = EventRewardSlots::GrayMaterial();
}

void BuildPassMarker(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {100, 100};
  auto* marker = root.add_component<BattlePassLineEntity>();
  // The line is 100 wide around x = 50, so it runs from this marker's centre to 100 units to its
  // right. It is created before the two button pictures.
  marker->m_nextLineImage = EventRewardSlots::Picture(root, "Line", {50, 0}, {100, 12});
  marker->m_activeButtonImage = EventRewardSlots::Picture(root, "Active", {0, 0}, {80, 80});
  marker->m_disableButtonImage = EventRewardSlots::Picture(root, "Disable", {0, 0}, {80, 80});
  marker->m_passNumberTexts.emplace_back(PopupTemplates::Label(root, "Number", {0, 0}, {80, 40}));
}

void BuildBattlePassPopup(engine::SceneObject& root) {
  auto* page = EventPageTemplates::BuildFrame<BattlePassPopup>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  engine::SceneObject* top = PopupTemplates::Child(*frame, "Currency", {0, 470}, {600, 60});
  page->m_currencyWindow = top->add_component<CurrencyTopWindow>();
  page->m_currencyWindow->m_Parent = top;
  page->m_rankText = PopupTemplates::Label(*frame, "Rank", {-380, 230}, {220, 60});
  page->m_pointText = PopupTemplates::Label(*frame, "Point", {0, 230}, {300, 50});
  page->m_slider = PopupTemplates::Child(*frame, "Progress", {0, 190}, {600, 24})
                       ->add_component<engine::ui::Slider>();
  LocalizeString* label = nullptr;
  engine::ui::Button* buy = PopupTemplates::ButtonWithLabel(*frame, "Premium", {380, 230}, &label);
  buy->on_click.add(page, &BattlePassPopup::OnClickPremiumActive);
  // The widget sits on the button's own object, so hiding it in Setbutton hides the whole button,
  // label included.
  page->m_battlePassButton = buy->object().add_component<AtlasImage>();
  page->m_battlePassOutline = label->object().add_component<engine::ui::Outline>();
  label->localizeOutline = page->m_battlePassOutline;
  page->m_battlePassLineParent = PopupTemplates::Child(*frame, "Markers", {0, 130}, {1000, 100});
  // The same constants name the templates in Register, so the page and the registration cannot
  // drift apart.
  page->m_battlePassLineEntityTemplate = kPassMarker;
  page->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_BattlePassEntity>(
      *frame, "Levels", {0, -200}, {1000, 560}, kPassLevelRow, 1);
}

void BuildBattlePassPurchasePopup(engine::SceneObject& root) {
  using PopupTemplates::Label;
  auto* popup = root.add_component<BattlePassPurchasePopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1100});
  popup->m_title = Label(*frame, "Title", {0, 480}, {760, 80});
  popup->m_desc1 = Label(*frame, "Desc1", {0, 390}, {760, 70});
  popup->m_desc2 = Label(*frame, "Desc2", {0, 310}, {760, 70});
  popup->m_rewardText = Label(*frame, "RewardText", {0, 230}, {760, 60});
  engine::SceneObject* rewards = PopupTemplates::Child(*frame, "Rewards", {0, 0}, {800, 300});
  auto* grid = rewards->add_component<engine::ui::GridLayout>();
  grid->cell_size = {ItemSlotTemplate::kSize, ItemSlotTemplate::kSize};
  grid->spacing = {20, 20};
  grid->constraint_count = 4;
  popup->m_layoutGroup = grid;
  for (int32_t i = 0; i < kPassPurchaseSlots; ++i) {
    auto* slot = ItemSlotTemplate::Create<ItemTableRewardSlot>(
        *rewards, ("Slot" + std::to_string(i + 1)).c_str());
    popup->m_rewardSlotList.emplace_back(slot);
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Buy", {150, -440}, &label)
      ->on_click.add(popup, &BattlePassPurchasePopup::OnClickPurchase);
  // The buy button's label doubles as the price text, which SetPriceText fills when the popup is
  // opened.
  popup->m_priceText = label;
  PopupTemplates::ButtonWithLabel(*frame, "Cancel", {-150, -440}, popup,
                                  &BattlePassPurchasePopup::OnClickCancel, "ui_localize_cancel");
}

}  // namespace

// Has to run before the page is first opened, since the page, its rows, its markers and the
// purchase popup are all created by these names.
void BattlePassPopup::Register() {
  engine::TemplateRegistry::add(kPassLevelRow, BuildPassLevelRow);
  engine::TemplateRegistry::add(kPassMarker, BuildPassMarker);
  engine::TemplateRegistry::add("UI/Popup/BattlePassPopup", BuildBattlePassPopup);
  engine::TemplateRegistry::add("UI/Popup/BattlePassPurchasePopup", BuildBattlePassPurchasePopup);
  GuiManager::RegisterWindow<BattlePassPurchasePopup>();
  // The notice a premium purchase shows.
  PurchaseNotifyPopup::Register();
}
