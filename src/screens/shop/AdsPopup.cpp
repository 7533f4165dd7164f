/*
 * Builds and runs the popup where the player collects ad rewards. BuildAdsPopup creates the object
 * tree, gives the four slots their reward kinds and stores references to the widgets in the popup.
 * Initialize then redraws the slots, the top line and the final button from AdsManager and the
 * reward table, and serves as the handler of both events that OnEnter subscribes to. Taps run the
 * other way: a slot asks NewAdmobManager for an ad, while the final button sends its claim through
 * AdsManager and records it in the callback.
 */
#include "screens/shop/AdsPopup.h"

#include <string>

#include "account/TimeEventManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "platform/AdsManager.h"
#include "platform/NewAdmobManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using AdsKind = TableManager::Ads::AdsRewardType;

// The first reward of a kind, read as an item: its localized name and amount.
struct AdsShownReward {
  // Empty when the kind has no rewards; the popup then leaves its top icon unchanged.
  std::optional<Rewards> reward;
  // Stays empty when the reward carries no item row, so the texts built from it show only the
  // amount.
  std::string name;
  int64_t amount = 0;
};

// Looks up the kind's reward list and copies its first entry into the result, so the caller holds
// no reference into the list. A missing or empty list gives the defaults: no reward, an empty name
// and amount 0.
AdsShownReward AdsFirstReward(AdsKind kind) {
  AdsShownReward out;
  const std::optional<RewardList> rewards = TableManager::Ads::GetRewards(kind);
  if (!rewards || rewards->empty()) return out;
  out.reward = rewards->front();
  const Rewards& first = *out.reward;
  if (first.Item.tItem) out.name = Localize::TextOrKey(first.Item.tItem->Name);
  out.amount = first.Item.Amount;
  return out;
}

}  // namespace

// ---- AdsRewardSlot ----

bool AdsRewardSlot::IsAlready() const {
  return AdsManager::Instance()->IsAlreadyGetReward(m_eRewardType);
}

// The numeric value of the kind selects both the sprite and the title parameter: kind 2 loads
// "AD_AD2" and passes "2" to the title text. Renumbering the enum therefore changes the pictures
// as well.
void AdsRewardSlot::Initialize() {
  const std::string number = std::to_string(static_cast<int32_t>(m_eRewardType));
  if (AtlasImage* icon = m_rewardIcon.get()) {
    icon->SetImage(AtlasType::UIADS, "AD_AD" + number);
    icon->SetNativeSize();
  }
  if (engine::SceneObject* hide = m_hide.get()) hide->set_active(IsAlready());
  if (LocalizeString* title = m_title.get())
    title->SetLocaleKey("ui_localize_ad_popup_btn", {number});
  if (LocalizeString* text = m_rewardText.get()) {
    const AdsShownReward shown = AdsFirstReward(m_eRewardType);
    text->SetCustomText(shown.name + " " +
                        Localize::TextOrKey("ui_localize_guild_hunting_sweep_reward_count",
                                            {std::to_string(shown.amount)}));
  }
}

// The record is read again at the tap instead of relying on the mark drawn by the last Initialize,
// which does not block the button by itself.
void AdsRewardSlot::OnClick() {
  if (IsAlready()) return;
  NewAdmobManager::Instance()->ShowRewarded(m_eRewardType);
}

// ---- AdsPopup ----

void AdsPopup::OnEnter() {
  // Removing before adding keeps one subscription per event even if OnEnter runs twice without an
  // OnLeave between; a double one would redraw the popup twice per event. Nothing is drawn here.
  TimeEventManager::OnDailyChange.remove(this, &AdsPopup::Initialize);
  TimeEventManager::OnDailyChange.add<&AdsPopup::Initialize>(this);
  AdsManager::onRewardUpdateEvent.remove(this, &AdsPopup::Initialize);
  AdsManager::onRewardUpdateEvent.add<&AdsPopup::Initialize>(this);
}

void AdsPopup::OnLeave() {
  TimeEventManager::OnDailyChange.remove(this, &AdsPopup::Initialize);
  AdsManager::onRewardUpdateEvent.remove(this, &AdsPopup::Initialize);
}

void AdsPopup::Initialize() {
  for (const engine::Ref<AdsRewardSlot>& slot : m_liRewardSlot) {
    if (AdsRewardSlot* s = slot.get()) s->Initialize();
  }
  AdsManager* ads = AdsManager::Instance();
  // One flag drives two opposite states: while the final reward is not yet possible the
  // explanatory top text shows, and once it is possible the text gives way to the button.
  const bool final = ads->IsPossibleFinalReward();
  const AdsShownReward shown = AdsFirstReward(AdsKind::ADRewardFinal);
  if (LocalizeString* top = m_topText.get()) {
    top->object().set_active(!final);
    if (!final) {
      top->SetLocaleKey("ui_localize_ad_popup_desc",
                        {kTopColor, kTopSize, shown.name, std::to_string(shown.amount)});
    }
  }
  if (engine::ui::Button* button = m_finalRewardBtn.get()) button->object().set_active(final);
  if (engine::SceneObject* taken = m_finalRewardDisable.get()) {
    taken->set_active(ads->IsAlreadyGetReward(AdsKind::ADRewardFinal));
  }
  if (AtlasImage* icon = m_topIcon.get(); icon && shown.reward) {
    Utils::SetRewardIcon(icon, *shown.reward, true);
    icon->SetNativeSize();
  }
}

void AdsPopup::OnClick() {
  AdsManager* ads = AdsManager::Instance();
  // Both conditions are checked again at the click, because the button's visibility only reflects
  // the last refresh.
  if (!ads->IsPossibleFinalReward() || ads->IsAlreadyGetReward(AdsKind::ADRewardFinal)) return;
  // The callback captures nothing and reaches its data through statics and the manager, so it does
  // not need the popup to be open still. The claim is recorded only here, so a request whose
  // callback does not run leaves the reward unrecorded.
  ads->Send_AdsFinal([] {
    Helper_Reward::ShowReward(
        TableManager::Ads::GetRewards(AdsKind::ADRewardFinal).value_or(RewardList{}), nullptr);
    AdsManager::Instance()->AddPickupReward(AdsKind::ADRewardFinal);
  });
}

void AdsPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

namespace {

void BuildAdsPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<AdsPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {1000, 1100});
  frame->add_component<engine::ui::Image>();
  popup->m_topText = PopupTemplates::Label(*frame, "Top", {0, 440}, {800, 80});
  engine::SceneObject* topIcon = PopupTemplates::Child(*frame, "TopIcon", {0, 340}, {120, 120});
  topIcon->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_topIcon = topIcon->add_component<AtlasImage>();
  // The counter is both the row position and the reward kind, so the enum values 1 to 4 must stay
  // the four ad offers. Rows are 150 apart: n = 1 sits at y = 110 and n = 4 at y = -340.
  for (int32_t n = 1; n <= 4; ++n) {
    const std::string name = "Slot" + std::to_string(n);
    engine::SceneObject* o =
        PopupTemplates::Child(*frame, name.c_str(), {0, 260.0f - 150.0f * n}, {800, 130});
    o->add_component<engine::ui::Image>();
    auto* slot = o->add_component<AdsRewardSlot>();
    slot->m_eRewardType = static_cast<AdsKind>(n);
    engine::SceneObject* icon = PopupTemplates::Child(*o, "Icon", {-320, 0}, {100, 100});
    // The picture lies over the slot's button, so it must not take raycasts or taps on it would
    // miss the button.
    icon->add_component<engine::ui::Image>()->raycast_target = false;
    slot->m_rewardIcon = icon->add_component<AtlasImage>();
    slot->m_title = PopupTemplates::Label(*o, "Title", {40, 30}, {600, 50});
    slot->m_rewardText = PopupTemplates::Label(*o, "Reward", {40, -30}, {600, 50});
    slot->m_hide = PopupTemplates::Child(*o, "Collected", {300, 0}, {120, 100});
    slot->m_hide->add_component<engine::ui::Image>()->raycast_target = false;
    o->add_component<engine::ui::Button>()->on_click.add([slot] { slot->OnClick(); });
    popup->m_liRewardSlot.push_back(slot);
  }
  LocalizeString* label = nullptr;
  popup->m_finalRewardBtn = PopupTemplates::ButtonWithLabel(*frame, "Final", {0, -440}, &label);
  popup->m_finalRewardBtn->on_click.add([popup] { popup->OnClick(); });
  popup->m_finalRewardDisable =
      PopupTemplates::Child(popup->m_finalRewardBtn->object(), "Collected", {0, 0}, {200, 80});
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 480}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

}  // namespace

void AdsPopup::Register() {
  // The template path has to match the one under which the popup is opened.
  engine::TemplateRegistry::add("UI/Popup/AdsPopup", BuildAdsPopup);
  GuiManager::RegisterWindow<AdsPopup>();
}
