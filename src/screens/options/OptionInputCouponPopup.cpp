/*
 * Builds a window of one input box with Close and Confirm buttons, and sends the typed code to the
 * server with two callbacks, one for success and one for refusal. Open shows the window and then
 * calls InitializePopup, which empties the box. Confirm drops blank input through Sendable before
 * anything is sent; the reply comes later, when the popup may already be closed.
 */
#include "screens/options/OptionInputCouponPopup.h"

#include <optional>
#include <utility>

#include "account/AccountManager.h"
#include "engine/assets/templates.h"
#include "net/NetworkManager.h"
#include "net/protocol/EventRecords.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

// Replies can arrive while the application is shutting down, so the manager is asked for only when
// it is not quitting.
void CouponToast(const char* key) {
  if (!GuiManager::IsQuitting()) GuiManager::Instance()->ShowToastMessage(key, 1.0f);
}

void BuildOptionInputCouponPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<OptionInputCouponPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 500});
  frame->add_component<engine::ui::Image>();
  popup->m_couponInputField = PopupTemplates::InputBox(*frame, "Input", {0, 60}, {760, 110});
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-180, -160}, popup,
                                  &OptionInputCouponPopup::OnExit, "ui_localize_Cancel");
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {180, -160}, popup,
                                  &OptionInputCouponPopup::OnClick_Confirm, "ui_localize_Check");
}

}  // namespace

void OptionInputCouponPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/OptionInputCouponPopup", BuildOptionInputCouponPopup);
  GuiManager::RegisterWindow<OptionInputCouponPopup>().method(
      "InitializePopup", &OptionInputCouponPopup::InitializePopup);
}

void OptionInputCouponPopup::Open() {
  if (GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<OptionInputCouponPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup();
}

// Only the space character counts as blank: an empty text or three spaces give false, " A1 " gives
// true, and so does a lone tab.
bool OptionInputCouponPopup::Sendable(const std::string& input) {
  return input.find_first_not_of(' ') != std::string::npos;
}

void OptionInputCouponPopup::InitializePopup() {
  if (engine::ui::InputField* field = m_couponInputField.get()) field->set_text("");
}

void OptionInputCouponPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void OptionInputCouponPopup::OnClick_Confirm() {
  engine::ui::InputField* field = m_couponInputField.get();
  const std::string serial = field ? field->text() : std::string();
  if (!Sendable(serial)) return;
  const engine::Ref<OptionInputCouponPopup> self(this);
  NetworkManager::Instance()->Send_Coupon(
      true, ServerProtocol::ReqEventCoupon(AccountManager::Instance()->UserToken(), serial),
      [self](Shared<ServerProtocol::ResEventCoupon>) {
        // The mail flag, the dot and the toast do not depend on the popup, so they run even after
        // it has closed; the flag is set before the dot is refreshed. Only emptying the box needs
        // the popup, hence the check of self.
        AccountManager::Instance()->UpdateNewMail(true);
        RedDotManager::Refresh(RedDotType::MAIL);
        CouponToast("Toast_Coupon_SendMail");
        if (OptionInputCouponPopup* p = self.get()) p->InitializePopup();
      },
      // Every refusal is the coupon's own: the central error boxes stay out of it.
      [](int32_t, std::optional<std::string>) { CouponToast("Toast_Coupon_Fail"); });
}

void OptionInputCouponPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}
