/*
 * Builds the gender popup's objects in code and runs its selection and sending. The numeric gender
 * value ties the parts together: it is the slot in both vectors, the argument of a press and, cast
 * back, the gender written to sUpdateProfile. Opening selects the account's gender through the
 * same method as a press, so a profile is ready to send before the player touches an icon. After a
 * confirm, ShowsSentChange tells whether the account has caught up with that profile.
 */
#include "screens/options/OptionChangeGenderPopup.h"

#include <string>

#include "account/AccountManager.h"
#include "engine/assets/templates.h"
#include "model/define/ServerEnums.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using Gender = ZKShare::Define::Gender;

AccountManager& GenderAccount() { return *AccountManager::Instance(); }

void BuildOptionChangeGenderPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<OptionChangeGenderPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 600});
  frame->add_component<engine::ui::Image>();
  const struct {
    const char* name;
    Gender gender;
    float x;
  } icons[] = {
      {"None", Gender::NONE, -250}, {"Male", Gender::MALE, 0}, {"Female", Gender::FEMALE, 250}};
  // Sized before the loop because the slots are filled by gender value and not in list order. This
  // relies on the three values being 0, 1 and 2.
  popup->m_obSelectImage.resize(std::size(icons));
  popup->m_obSelectIcon.resize(std::size(icons));
  for (const auto& icon : icons) {
    const auto index = static_cast<size_t>(icon.gender);
    engine::SceneObject* button = Child(*frame, icon.name, {icon.x, 60}, {180, 180});
    button->add_component<engine::ui::Image>();
    auto* image = button->add_component<AtlasImage>();
    Utils::SetGenderSprite(image, icon.gender);
    popup->m_obSelectIcon[index] = image;
    button->add_component<engine::ui::Button>()->on_click.add(
        [self = engine::Ref<OptionChangeGenderPopup>(popup), value = static_cast<int32_t>(index)] {
          if (OptionChangeGenderPopup* p = self.get()) p->OnClick_Gender(value);
        });
    engine::SceneObject* mark = Child(*button, "Select", {0, 0}, {200, 200});
    // The mark is wider than the icon it lies on, 200 against 180, so it is kept from taking
    // presses itself.
    mark->add_component<engine::ui::Image>()->raycast_target = false;
    mark->set_active(false);
    popup->m_obSelectImage[index] = mark;
  }
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-180, -200}, popup,
                                  &OptionChangeGenderPopup::OnExit, "ui_localize_Cancel");
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {180, -200}, popup,
                                  &OptionChangeGenderPopup::Send_UpdateProfile,
                                  "ui_localize_Check");
}

}  // namespace

void OptionChangeGenderPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/OptionChangeGenderPopup", BuildOptionChangeGenderPopup);
  GuiManager::RegisterWindow<OptionChangeGenderPopup>();
}

void OptionChangeGenderPopup::Open() {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->Show<OptionChangeGenderPopup>(GuiManager::ELayerType::Front, true);
}

void OptionChangeGenderPopup::OnEnter() {
  ProfileChangePopup::OnEnter();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Goes through the press handler so that marks, opacities and sUpdateProfile agree from the
  // start.
  OnClick_Gender(static_cast<int32_t>(GenderAccount().GetPlayer().gender));
}

// With three icons and index 1, the marks become off, on, off and the opacities 0.7, 1.0, 0.7. An
// index outside the vectors would leave no icon marked.
void OptionChangeGenderPopup::OnClick_Gender(int32_t index) {
  for (size_t i = 0; i < m_obSelectImage.size(); ++i) {
    if (engine::SceneObject* mark = m_obSelectImage[i].get())
      mark->set_active(static_cast<int32_t>(i) == index);
  }
  for (size_t i = 0; i < m_obSelectIcon.size(); ++i) {
    if (AtlasImage* icon = m_obSelectIcon[i].get())
      icon->SetOpecity(static_cast<int32_t>(i) == index ? 1.0f : kOtherOpacity);
  }
  // Copied afresh from the account on each choice, so the other fields are as current as the last
  // press.
  sUpdateProfile = GenderAccount().GetPlayer();
  sUpdateProfile.gender = static_cast<Gender>(index);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void OptionChangeGenderPopup::Send_UpdateProfile() {
  // Marked before the request goes out, so that a change arriving during the send already finds
  // the mark.
  MarkSent();
  GenderAccount().Send_UpdateProfile(sUpdateProfile);
}

bool OptionChangeGenderPopup::ShowsSentChange() const {
  return GenderAccount().GetPlayer().gender == sUpdateProfile.gender;
}

void OptionChangeGenderPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}
