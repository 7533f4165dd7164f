#include "screens/shop/BuyConfirmPopup.h"

#include <cstdio>
#include <string>

#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

std::string ParamOf(const GuiBase::Params& params, size_t i) {
  return params && i < params->size() ? (*params)[i] : std::string();
}

template <class P>
void BuildBuyBox(engine::SceneObject& root, P*& made) {
  using PopupTemplates::ButtonWithLabel;
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<P>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  popup->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {860, 900});
  frame->add_component<engine::ui::Image>();
  popup->m_TitleText = Label(*frame, "Title", {0, 370}, {760, 90});
  popup->m_DescText = Label(*frame, "Desc", {0, 120}, {700, 200});
  popup->m_PriceText = Label(*frame, "Price", {0, -120}, {400, 60});
  LocalizeString* label = nullptr;
  ButtonWithLabel(*frame, "Confirm", {170, -340}, &label)->on_click.add(popup, &P::OnConfirm);
  label->SetLocaleKey("ui_localize_Check");
  ButtonWithLabel(*frame, "Cancel", {-170, -340}, &label)->on_click.add(popup, &P::OnCancel);
  label->SetLocaleKey("ui_localize_Cancellation");
  made = popup;
}

}  // namespace

void BuyConfirmPopup::InitalizeConfirm(ZKShare::Define::Currency type, int64_t amount,
                                       std::function<void(bool)> result, ButtonSound confirmSound,
                                       ButtonSound cancelSound) {
  if (!_params || _params->size() < 2) return;
  m_eCurrency = type;
  m_lAmount = amount;
  m_OnResult = std::move(result);
  m_ConfirmSound = confirmSound;
  m_CancelSound = cancelSound;
  if (LocalizeString* t = m_TitleText.get()) t->SetLocaleKey(ParamOf(_params, 0));
  if (LocalizeString* d = m_DescText.get()) d->SetLocaleKey(ParamOf(_params, 1));
  if (LocalizeString* p = m_PriceText.get()) p->SetCustomText(std::to_string(amount));
}

void BuyConfirmPopup::OnConfirm() {
  if (Helper_Currency::GetCurrency(m_eCurrency) < m_lAmount) {
    GuiManager::Instance()->ShowToastMessage(kNotEnough, 2.0f);
    m_OnResult = nullptr;
    GuiBase::OnExit();
    return;
  }
  // The answer is taken before the box closes, so a box the answer opens keeps its own.
  std::function<void(bool)> result = std::move(m_OnResult);
  m_OnResult = nullptr;
  PopupTemplates::PlayUiSound(m_ConfirmSound);
  GuiBase::OnExit();
  if (result) result(true);
}

void BuyConfirmPopup::OnCancel() {
  m_OnResult = nullptr;
  PopupTemplates::PlayUiSound(m_CancelSound);
  GuiBase::OnExit();
}

void BuyConfirmPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/BuyConfirmPopup", [](engine::SceneObject& root) {
    BuyConfirmPopup* made = nullptr;
    BuildBuyBox(root, made);
  });
  GuiManager::RegisterWindow<BuyConfirmPopup>();
}

void BuyConfirmPopup_IdleReward::InitalizeConfirm(ZKShare::Define::Currency type, int64_t amount,
                                                  std::function<void(bool)> result,
                                                  ButtonSound confirmSound,
                                                  ButtonSound cancelSound) {
  BuyConfirmPopup::InitalizeConfirm(type, amount, std::move(result), confirmSound, cancelSound);
  if (LocalizeString* r = m_RemainText.get(); r && _params && _params->size() >= 3) {
    r->SetLocaleKey(ParamOf(_params, 2), {ParamOf(_params, 3)});
  }
}

void BuyConfirmPopup_IdleReward::SetRemainTime(engine::TimeSpan remain) {
  LocalizeString* text = m_RemainTimeText.get();
  if (!text) return;
  const auto hours = static_cast<int64_t>(remain.total_hours());
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02d:%02d", static_cast<long long>(hours),
                remain.minutes(), remain.seconds());
  text->SetCustomText(buf);
}

void BuyConfirmPopup_IdleReward::Register() {
  engine::TemplateRegistry::add(
      "UI/Popup/BuyConfirmPopup_IdleReward", [](engine::SceneObject& root) {
        BuyConfirmPopup_IdleReward* popup = nullptr;
        BuildBuyBox(root, popup);
        engine::SceneObject& frame = *root.find_child("Frame");
        popup->m_RemainText = PopupTemplates::Label(frame, "Remain", {0, -40}, {700, 60});
        popup->m_RemainTimeText = PopupTemplates::Label(frame, "RemainTime", {0, -200}, {400, 60});
      });
  GuiManager::RegisterWindow<BuyConfirmPopup_IdleReward>();
}
