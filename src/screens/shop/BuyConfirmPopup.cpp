/*
 * Builds and runs the confirmation boxes shown before something is bought, plus a box listing
 * several costs and a notice that only plays an effect. The opener passes texts as window params
 * and hands the price and a callback to the box's initialize method. On a click the box takes the
 * callback out of its member, checks the balance and closes. The callback is only ever called with
 * true; refusal, lack of funds and leaving by back drop it silently. Spending is left to the
 * callback, except in the hero slot box, which sends its own request.
 */
#include "screens/shop/BuyConfirmPopup.h"

#include <cstdio>
#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/media/particles.h"
#include "engine/ui/controls.h"
#include "screens/lobby/MainButtonWindow.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

// Shared by the row template's registration and the cost list that creates rows from it, so the
// two cannot drift apart.
constexpr const char* kBuyConfirmPaymentRow = "UI/Slot/BuyConfirmPaymentSlot";

// Gives an empty string when there are no params or too few, so callers need no size check of
// their own.
std::string BuyConfirmParam(const GuiBase::Params& params, size_t i) {
  return params && i < params->size() ? (*params)[i] : std::string();
}

AtlasImage* BuyConfirmIcon(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {60, 60});
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// Both buttons hold their own copy of the answer function, which must therefore stay valid as long
// as the window does. The label pointer is overwritten by the second ButtonWithLabel call, so each
// text has to be set right after its own button is made.
void BuyConfirmButtons(engine::SceneObject& frame, std::function<void(bool)> answer) {
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(frame, "Confirm", {170, -340}, &label)->on_click.add([answer] {
    answer(true);
  });
  label->SetLocaleKey("ui_localize_Check");
  PopupTemplates::ButtonWithLabel(frame, "Cancel", {-170, -340}, &label)->on_click.add([answer] {
    answer(false);
  });
  label->SetLocaleKey("ui_localize_Cancellation");
}

// The box: title, description, price with its icon, the owned amount with its icon, and the
// yes and no buttons, which answer through OnClick (the plain box) or OnClickCustom (a variant).
template <class P>
P* BuildBuyBox(engine::SceneObject& root, bool custom) {
  // The choice between OnClick and OnClickCustom is made at run time, so both branches are
  // compiled for every P and each box type must offer both methods. The child name "Frame" is also
  // relied on by BuyConfirmPopup_IdleReward::Register, which looks it up to add labels.
  auto* popup = PopupTemplates::DimmedWindow<P>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {860, 900});
  frame->add_component<engine::ui::Image>();
  popup->m_Title = PopupTemplates::Label(*frame, "Title", {0, 370}, {760, 90});
  popup->m_Description = PopupTemplates::Label(*frame, "Desc", {0, 120}, {700, 200});
  popup->m_IconToTypeUse = BuyConfirmIcon(*frame, "PriceIcon", {-240, -120});
  popup->m_cAmountToTypeUse = PopupTemplates::Label(*frame, "Price", {0, -120}, {400, 60});
  popup->m_Icon = BuyConfirmIcon(*frame, "HaveIcon", {-240, -200});
  popup->m_HaveAmount = PopupTemplates::Label(*frame, "Have", {0, -200}, {400, 60});
  BuyConfirmButtons(*frame, [popup, custom](bool yes) {
    if (custom) {
      popup->OnClickCustom(yes);
    } else {
      popup->OnClick(yes);
    }
  });
  return popup;
}

}  // namespace

// ---- BuyConfirmPopup ----

void BuyConfirmPopup::InitalizeConfirm(ZKShare::Define::Currency type, int64_t amount,
                                       std::function<void(bool)> result, ButtonSound confirmSound,
                                       ButtonSound cancelSound) {
  // Params 0 and 1 are the locale keys of title and description. With fewer than two, the method
  // leaves before storing anything, so price, sounds and callback keep their earlier values.
  if (!_params || _params->size() < 2) return;
  m_ConfirmSound = confirmSound;
  m_CancelSound = cancelSound;
  m_eCurrencyType = type;
  m_nAmount = amount;
  OnConfirmCallback = std::move(result);
  if (LocalizeString* t = m_Title.get()) t->SetLocaleKey(BuyConfirmParam(_params, 0));
  if (LocalizeString* d = m_Description.get()) d->SetLocaleKey(BuyConfirmParam(_params, 1));
  Utils::SetCurrencySpritem(m_IconToTypeUse.get(), type, false);
  if (LocalizeString* p = m_cAmountToTypeUse.get()) {
    p->SetCustomText(Helper_Currency::ChangeMeasureToNumber(amount));
  }
  if (AtlasImage* icon = m_Icon.get()) {
    Utils::SetCurrencySpritem(icon, type, false);
    icon->SetNativeSize();
  }
  ShowHaveAmount();
}

// STAR is written out digit by digit, while other currencies go through the shortened number
// format also used for the price.
void BuyConfirmPopup::ShowHaveAmount() {
  LocalizeString* have = m_HaveAmount.get();
  if (!have) return;
  const int64_t owned = Helper_Currency::GetCurrency(m_eCurrencyType);
  have->SetCustomText(m_eCurrencyType == ZKShare::Define::Currency::STAR
                          ? std::to_string(owned)
                          : Helper_Currency::ChangeMeasureToNumber(owned));
}

// Empties the member as it hands the callback over, so a second click on the same box gets an
// empty function and cannot run the purchase twice. The explicit null is needed because a
// moved-from std::function is left in an unspecified state.
std::function<void(bool)> BuyConfirmPopup::TakeCallback() {
  std::function<void(bool)> result = std::move(OnConfirmCallback);
  OnConfirmCallback = nullptr;
  return result;
}

// The callback is taken first, so no path leaves it behind in the member. Every outcome closes the
// box, including a lack of funds, which shows a notice instead of a sound.
void BuyConfirmPopup::OnClick(bool isConfirm) {
  std::function<void(bool)> result = TakeCallback();
  bool pay = false;
  if (!isConfirm) {
    PopupTemplates::PlayUiSound(m_CancelSound);
  } else if (Helper_Currency::IsVaildCurrency(m_eCurrencyType, m_nAmount)) {
    PopupTemplates::PlayUiSound(m_ConfirmSound);
    pay = true;
  } else {
    Helper_Currency::NotEnoughNotice(m_eCurrencyType);
  }
  // Calls the base version directly: this class's own OnExit would add the back sound to the one
  // just played. Closing comes before the callback, so whatever the callback opens appears after
  // this box has been told to close.
  GuiBase::OnExit();
  if (pay && result) result(true);
}

// Leaving without an answer counts as a refusal: the callback is dropped and the opener is not
// told.
void BuyConfirmPopup::OnExit() {
  OnConfirmCallback = nullptr;
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Also registers four of the other boxes, so one call covers them. BuyConfirmPopup_IdleReward is
// not among them and relies on its own Register being called.
void BuyConfirmPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/BuyConfirmPopup", [](engine::SceneObject& root) {
    BuildBuyBox<BuyConfirmPopup>(root, false);
  });
  GuiManager::RegisterWindow<BuyConfirmPopup>();
  BuyConfirmPopup_GuildPoint::Register();
  BuyConfirmPopup_HeroIncreaseSlot::Register();
  BuyConfirmPaymentPopup::Register();
  PurchaseNotifyPopup::Register();
}

// ---- BuyConfirmPopup_GuildPoint ----

void BuyConfirmPopup_GuildPoint::InitializeConfirm_GuildPoint(int64_t amount,
                                                              std::function<void(bool)> result,
                                                              ButtonSound confirmSound,
                                                              ButtonSound cancelSound) {
  InitalizeConfirm(ZKShare::Define::Currency::GOLD, amount, std::move(result), confirmSound,
                   cancelSound);
  for (AtlasImage* icon : {m_IconToTypeUse.get(), m_Icon.get()}) {
    if (!icon) continue;
    icon->SetImage(AtlasType::UIICON, kIcon);
    icon->SetNativeSize();
  }
  if (LocalizeString* have = m_HaveAmount.get()) {
    have->SetCustomText(std::to_string(GuildManager::Instance()->GetConsumeGuildPoint()));
  }
}

BuyConfirmPopup_GuildPoint* BuyConfirmPopup_GuildPoint::ShowBuyMessageBox_GuildPoint(
    int64_t amount, std::function<void(bool)> onAction, std::vector<std::string> params) {
  // Checked before Instance() is touched, so nothing is opened during shutdown. The caller gets
  // null then, and also when Show yields no window, and must be ready for it.
  if (GuiManager::IsQuitting()) return nullptr;
  auto* box = GuiManager::Instance()->Show<BuyConfirmPopup_GuildPoint>(
      GuiManager::ELayerType::Front, true, std::move(params));
  if (box)
    box->InitializeConfirm_GuildPoint(amount, std::move(onAction), ButtonSound::Effect_Lock,
                                      ButtonSound::Effect_Back);
  return box;
}

// Follows the same steps as BuyConfirmPopup::OnClick but compares guild points, since the stored
// currency type is GOLD and would test the wrong balance. Exactly enough is enough: 300 points buy
// a price of 300, while 299 bring up the toast and close the box.
void BuyConfirmPopup_GuildPoint::OnClickCustom(bool isConfirm) {
  std::function<void(bool)> result = TakeCallback();
  bool pay = false;
  if (!isConfirm) {
    PopupTemplates::PlayUiSound(m_CancelSound);
  } else if (GuildManager::Instance()->GetConsumeGuildPoint() >= m_nAmount) {
    PopupTemplates::PlayUiSound(m_ConfirmSound);
    pay = true;
  } else {
    GuiManager::Instance()->ShowToastMessage("ui_localize_not_enought_any", 1.0f,
                                             {Localize::TextOrKey("ui_localize_guild_point")});
  }
  GuiBase::OnExit();
  if (pay && result) result(true);
}

void BuyConfirmPopup_GuildPoint::Register() {
  engine::TemplateRegistry::add(
      "UI/Popup/BuyConfirmPopup_GuildPoint",
      [](engine::SceneObject& root) { BuildBuyBox<BuyConfirmPopup_GuildPoint>(root, true); });
  GuiManager::RegisterWindow<BuyConfirmPopup_GuildPoint>();
}

// ---- BuyConfirmPopup_HeroIncreaseSlot ----

void BuyConfirmPopup_HeroIncreaseSlot::InitalizeSlotPopup() {
  namespace env = AccountEnvironment;
  const TableData::TableData_Systembasic* system = TableManager::SystemBasic();
  m_eCurrencyType = ZKShare::Define::Currency::STAR;
  // The price depends on the current number of hero slots and two account values that fall back to
  // 0 when absent. Without the system table, price and slot gain both read 0.
  m_nNeedAmount = system ? TableData::HeroSlotExpansionPrice(
                               *system, AccountManager::Instance()->HeroSlot(),
                               env::Value(env::GetAddHeroSlotCount, int32_t{0}),
                               env::Value(env::HousingHeroInvenEffect, int32_t{0}))
                         : 0;
  m_nAmount = m_nNeedAmount;
  // The cash is a snapshot taken when the box is filled. OnClickCustom compares against this value
  // and not the live balance, so the method has to run again for a later change to count.
  m_nUseAmount = AccountManager::Instance()->Cash();
  if (LocalizeString* d = m_Description.get()) {
    d->SetLocaleKey(
        "ui_localize_hero_addslot_desc",
        {std::to_string(m_nNeedAmount), std::to_string(system ? system->UNIT_SLOT_EXT : 0)});
  }
  if (LocalizeString* have = m_HaveAmount.get()) have->SetCustomText(std::to_string(m_nUseAmount));
  if (LocalizeString* need = m_cAmountToTypeUse.get()) {
    need->SetCustomText(std::to_string(m_nNeedAmount));
  }
}

// The request goes out from here, and the opener's callback and OnConfirmEvent wait for the
// function given to Send_ExtendSlot. That function captures the callback by value and not the
// popup, because the box closes without waiting for it. Too little cash only shows a toast.
void BuyConfirmPopup_HeroIncreaseSlot::OnClickCustom(bool isConfirm) {
  std::function<void(bool)> result = TakeCallback();
  if (isConfirm && m_nUseAmount >= m_nNeedAmount) {
    HeroManager::Instance()->Send_ExtendSlot([result] {
      if (result) result(true);
      OnConfirmEvent.raise();
    });
  } else if (isConfirm) {
    GuiManager::Instance()->ShowToastMessage("ui_localize_not_enought_currency", 1.0f);
  }
  GuiBase::OnExit();
}

void BuyConfirmPopup_HeroIncreaseSlot::Register() {
  engine::TemplateRegistry::add(
      "UI/Popup/BuyConfirmPopup_HeroIncreaseSlot",
      [](engine::SceneObject& root) { BuildBuyBox<BuyConfirmPopup_HeroIncreaseSlot>(root, true); });
  // Exposes the setup method by its name as a string, so renaming it means changing this string
  // and whatever calls it by that name.
  GuiManager::RegisterWindow<BuyConfirmPopup_HeroIncreaseSlot>().method(
      "InitalizeSlotPopup", &BuyConfirmPopup_HeroIncreaseSlot::InitalizeSlotPopup);
}

// ---- BuyConfirmPopup_IdleReward ----

const TableData::TableData_Fastidle* BuyConfirmPopup_IdleReward::NextFastIdleRow(int32_t usesLeft) {
  // Turns the uses left into the number of the coming use, taking extra uses granted to the
  // account into account, and finds the row for it. The caller has to handle a null row.
  return TableManager::FindFastIdlebyIndex(FastIdleUseNumber(
      usesLeft, AccountEnvironment::Value(AccountEnvironment::GetFastIdleAddCount, 0)));
}

void BuyConfirmPopup_IdleReward::InitalizeConfirm(ZKShare::Define::Currency type, int64_t amount,
                                                  std::function<void(bool)> result,
                                                  ButtonSound confirmSound,
                                                  ButtonSound cancelSound) {
  // The base setup fills the common parts; param 2 is this box's ready-made text for the remaining
  // uses and is shown as is.
  BuyConfirmPopup::InitalizeConfirm(type, amount, std::move(result), confirmSound, cancelSound);
  if (LocalizeString* remain = m_cRemainDesc.get()) {
    remain->SetCustomText(BuyConfirmParam(_params, 2));
  }
  // HandleDailyChange calls this method again, so the old subscription is removed first; otherwise
  // each day change would add another one.
  TimeEventManager::OnDailyChange.remove(this, &BuyConfirmPopup_IdleReward::HandleDailyChange);
  TimeEventManager::OnDailyChange.add<&BuyConfirmPopup_IdleReward::HandleDailyChange>(this);
}

// Any running countdown is stopped before the counter is replaced, since two sequences sharing the
// counter would make it run at double speed. Fractions of a second are cut off.
void BuyConfirmPopup_IdleReward::SetRemainTime(engine::TimeSpan remainTime) {
  m_countdown.stop();
  flowClearTimeTick = static_cast<int64_t>(remainTime.total_seconds());
  m_countdown.start(*this, CoCountdown(), "BuyConfirmPopup_IdleReward.Countdown");
}

// Each pass takes off a second, draws the clock and then waits. As the decrement comes first, a
// full day of 86400 seconds starts at 23:59:59, and 3662 seconds start at 01:01:01. The end is
// tested after drawing, so 00:00:00 is still shown before the sequence finishes.
engine::Sequence BuyConfirmPopup_IdleReward::CoCountdown() {
  for (;;) {
    if (flowClearTimeTick > 0) --flowClearTimeTick;
    if (LocalizeString* text = m_cInitializationDesc.get()) {
      const int64_t t = flowClearTimeTick;
      char clock[32];
      std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld",
                    static_cast<long long>(t / 3600 % 24), static_cast<long long>(t / 60 % 60),
                    static_cast<long long>(t % 60));
      text->SetLocaleKey("ui_localize_Initialization_time", {clock});
    }
    if (flowClearTimeTick <= 0) co_return;
    co_await engine::real_seconds(1.0f);
  }
}

// Refreshes an open box when the day turns, since the uses left and the price of the next use may
// have changed. The param must be rewritten before InitalizeConfirm, which reads the text from it.
void BuyConfirmPopup_IdleReward::HandleDailyChange() {
  const int32_t usesLeft = AccountManager::Instance()->GetUserData().fastidleCount;
  if (_params && _params->size() >= 3) {
    (*_params)[2] = Localize::TextOrKey("ui_localize_remain_value", {std::to_string(usesLeft)});
  }
  const TableData::TableData_Fastidle* row = NextFastIdleRow(usesLeft);
  // The callback is passed as a copy and stored again, so the opener's action survives the
  // refresh. Without a table row the previous price is kept.
  InitalizeConfirm(ZKShare::Define::Currency::STAR, row ? row->FastIdleCash : m_nAmount,
                   OnConfirmCallback, ButtonSound::Effect_Lock, ButtonSound::Effect_Back);
  SetRemainTime(TimeManager::Instance()->GetServerInitializationTime(1));
}

// Closes this box on every path and, for a paid use, asks once more in a message box. A price of 0
// runs the callback at once; a price of 50 runs it only after a yes there, and a no drops it.
void BuyConfirmPopup_IdleReward::OnClickCustom(bool isConfirm) {
  std::function<void(bool)> result = TakeCallback();
  // Copied to a local so the message box's function can hold it by value instead of pointing back
  // to this closed popup.
  const ButtonSound confirmSound = m_ConfirmSound;
  if (!isConfirm) {
    PopupTemplates::PlayUiSound(m_CancelSound);
    Close();
    return;
  }
  if (!Helper_Currency::IsVaildCurrency(m_eCurrencyType, m_nAmount)) {
    Helper_Currency::NotEnoughNotice(m_eCurrencyType);
    Close();
    return;
  }
  Close();
  if (m_nAmount < 1) {
    PopupTemplates::PlayUiSound(confirmSound);
    if (result) result(true);
    return;
  }
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [result, confirmSound](bool yes) {
        if (!yes) return;
        PopupTemplates::PlayUiSound(confirmSound);
        if (result) result(true);
      },
      true, true,
      {Localize::TextOrKey("ui_localize_alarm"),
       Localize::TextOrKey("ui_localize_fastidle_use_desc", {std::to_string(m_nAmount)})});
}

void BuyConfirmPopup_IdleReward::OnExit() {
  OnConfirmCallback = nullptr;
  Close();
}

// The common way out for every answer and for back. The countdown and the day-change subscription
// end before the window does, so neither goes on working on a closed box. The back sound plays
// here each time, also after a confirmation.
void BuyConfirmPopup_IdleReward::Close() {
  m_countdown.stop();
  TimeEventManager::OnDailyChange.remove(this, &BuyConfirmPopup_IdleReward::HandleDailyChange);
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Covers a popup deleted without passing through Close; a subscription left behind would call into
// a destroyed object.
void BuyConfirmPopup_IdleReward::OnDelete() {
  TimeEventManager::OnDailyChange.remove(this, &BuyConfirmPopup_IdleReward::HandleDailyChange);
}

void BuyConfirmPopup_IdleReward::Register() {
  engine::TemplateRegistry::add("UI/Popup/BuyConfirmPopup_IdleReward", [](engine::SceneObject&
                                                                              root) {
    auto* popup = BuildBuyBox<BuyConfirmPopup_IdleReward>(root, true);
    // The result is dereferenced unchecked, so BuildBuyBox must have created a direct or findable
    // child with exactly this name.
    engine::SceneObject& frame = *root.find_child("Frame");
    popup->m_cRemainDesc = PopupTemplates::Label(frame, "Remain", {0, -40}, {700, 60});
    popup->m_cInitializationDesc = PopupTemplates::Label(frame, "RemainTime", {0, -270}, {400, 60});
  });
  GuiManager::RegisterWindow<BuyConfirmPopup_IdleReward>();
}

// ---- BuyConfirmPaymentPopup ----

void BuyConfirmPaymentPopup::InitalizeConfirm(const std::string& title, RewardList payment,
                                              std::function<void(bool)> result,
                                              ButtonSound confirmSound, ButtonSound cancelSound) {
  ScrollContent_ItemInfoSlot* list = m_scrollContent.get();
  if (list) {
    // The list asks for its rows through this function, so it is set before TryListUpdate at the
    // end. Indexes outside the current payment list are ignored, and the list is read at call
    // time, which lets one handler serve later payments too.
    list->eventItemUpdate = [this](int32_t index, ItemInfoSlot* slot) {
      if (slot && index >= 0 && static_cast<size_t>(index) < m_paymentList.size()) {
        slot->QuickInitReward(m_paymentList[static_cast<size_t>(index)]);
      }
    };
  }
  m_ConfirmSound = confirmSound;
  m_CancelSound = cancelSound;
  m_paymentList = std::move(payment);
  OnConfirmCallback = std::move(result);
  if (LocalizeString* t = m_Title.get()) t->SetLocaleKey(title);
  // Comes last because the row handler reads m_paymentList, which has to hold the new costs by the
  // time rows are filled.
  if (list) list->TryListUpdate(static_cast<int32_t>(m_paymentList.size()));
}

void BuyConfirmPaymentPopup::OnStart() {
  if (ScrollContent_ItemInfoSlot* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

// Checks the whole cost list instead of one currency. Despite its name, a true result from
// IsNotVaildRewardsNotice is what lets the payment go on; on false the box closes with no sound of
// its own and the callback is dropped.
void BuyConfirmPaymentPopup::OnClick(bool isConfirm) {
  std::function<void(bool)> result = std::move(OnConfirmCallback);
  OnConfirmCallback = nullptr;
  bool pay = false;
  if (!isConfirm) {
    PopupTemplates::PlayUiSound(m_CancelSound);
  } else if (Helper_Reward::IsNotVaildRewardsNotice(m_paymentList)) {
    PopupTemplates::PlayUiSound(m_ConfirmSound);
    pay = true;
  }
  GuiBase::OnExit();
  if (pay && result) result(true);
}

void BuyConfirmPaymentPopup::OnExit() {
  OnConfirmCallback = nullptr;
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void BuyConfirmPaymentPopup::Register() {
  // A cost row is the common item slot layout with an ItemInfoSlot on its root, the component the
  // row handler fills.
  engine::TemplateRegistry::add(kBuyConfirmPaymentRow, [](engine::SceneObject& root) {
    ItemSlotTemplate::Build(root);
    root.add_component<ItemInfoSlot>();
  });
  engine::TemplateRegistry::add("UI/Popup/BuyConfirmPaymentPopup", [](engine::SceneObject& root) {
    auto* popup = PopupTemplates::DimmedWindow<BuyConfirmPaymentPopup>(root);
    engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {860, 900});
    frame->add_component<engine::ui::Image>();
    popup->m_Title = PopupTemplates::Label(*frame, "Title", {0, 370}, {760, 90});
    popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
        *frame, "Costs", {0, 60}, {760, 400}, kBuyConfirmPaymentRow, 5);
    BuyConfirmButtons(*frame, [popup](bool yes) { popup->OnClick(yes); });
  });
  GuiManager::RegisterWindow<BuyConfirmPaymentPopup>();
}

// ---- PurchaseNotifyPopup ----

void PurchaseNotifyPopup::OnEnter() {
  // Sets the effect up again each time the popup is entered, so it is not limited to the first
  // showing.
  if (ParticleBase* effect = m_purchaseParticle.get()) {
    effect->InitParticleForUI(nullptr, false, 1.0f);
  }
}

void PurchaseNotifyPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/PurchaseNotifyPopup", [](engine::SceneObject& root) {
    auto* popup = PopupTemplates::DimmedWindow<PurchaseNotifyPopup>(root);
    engine::SceneObject* effect = PopupTemplates::Child(root, "Effect", {0, 0}, {600, 600});
    popup->m_purchaseParticle = effect->add_component<ParticleBase>();
    // The particle system sits on a child of the object carrying ParticleBase.
    engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  });
  GuiManager::RegisterWindow<PurchaseNotifyPopup>();
}
