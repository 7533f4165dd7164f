/*
 * Builds the object trees of the floor button and of the two floor popups, and stores the created
 * widgets in the fields their classes read. Each popup builder creates the popup component first,
 * because the buttons built after it bind their clicks to that pointer. The popup builders are
 * reached through the template registry by key, while the floor button is built by a direct call.
 * Positions and sizes are fixed here, and texts without a locale key are left to the popups to
 * fill.
 */
#include "screens/housing/HousingFloorTemplates.h"

#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "screens/housing/HousingFloorButton.h"
#include "screens/housing/HousingFloorOpenPopup.h"
#include "screens/housing/HousingFloorProcessingPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"

namespace HousingFloorTemplates {

namespace {

using engine::SceneObject;
using engine::ui::Vec2;
using PopupTemplates::Child;
using PopupTemplates::Label;

// A look of the button: a picture over the whole button that takes no touches.
SceneObject* Look(SceneObject& parent, const char* name) {
  // Hidden from the start: until a look is activated, a new button shows just its base image and
  // label. Without raycast_target off, an active look would catch the touch meant for the button
  // below it.
  SceneObject* o = PopupTemplates::Stretched(parent, name);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  o->set_active(false);
  return o;
}

// Used for the three costs and for the price on the fast-open button. Icon and amount are left
// blank here; the caller only gets the slot to fill.
AmountSlot* CostSlot(SceneObject& parent, const char* name, Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {240, 60});
  auto* slot = o->add_component<AmountSlot>();
  SceneObject* icon = Child(*o, "Icon", {-80, 0}, {50, 50});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  slot->m_icon = icon->add_component<AtlasImage>();
  slot->m_amount = Label(*o, "Amount", {30, 0}, {160, 50});
  return slot;
}

void BuildOpenPopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HousingFloorOpenPopup>(root);
  SceneObject* frame = Child(root, "Frame", {0, 0}, {800, 900});
  frame->add_component<engine::ui::Image>();
  popup->m_floorText = Label(*frame, "FloorText", {0, 360}, {700, 60});
  for (int32_t i = 0; i < 3; ++i) {
    const char* names[] = {"Require1", "Require2", "Require3"};
    // Gives x = -260, 0 and 260 for i = 0, 1 and 2. Slots are 240 wide, so 20 stay free between
    // neighbours, and the index in m_requires follows the order from left to right.
    popup->m_requires.emplace_back(CostSlot(*frame, names[i], {-260.0f + 260.0f * i, 220}));
  }
  popup->m_openBenefit = Label(*frame, "OpenBenefit", {0, 100}, {700, 60});
  popup->m_openTime = Label(*frame, "OpenTime", {0, 0}, {700, 60});
  PopupTemplates::ButtonWithLabel(*frame, "Open", {-200, -300}, popup,
                                  &HousingFloorOpenPopup::OnClickOpen, "ui_localize_open");
  engine::ui::Button* fast = PopupTemplates::ButtonWithLabel(
      *frame, "FastOpen", {200, -300}, popup, &HousingFloorOpenPopup::OnClickFastOpen);
  // The button gets no locale key; this slot inside it serves as its face.
  popup->m_fastOpen = CostSlot(fast->object(), "Price", {0, 0});
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {340, 400}, popup, &HousingFloorOpenPopup::OnExit,
                                  "ui_localize_Close");
}

void BuildProcessingPopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HousingFloorProcessingPopup>(root);
  SceneObject* frame = Child(root, "Frame", {0, 0}, {800, 700});
  frame->add_component<engine::ui::Image>();
  popup->m_title = Label(*frame, "Title", {0, 260}, {700, 60});
  popup->m_openTime = Label(*frame, "OpenTime", {0, 100}, {700, 60});
  engine::ui::Button* action = PopupTemplates::ButtonWithLabel(
      *frame, "Action", {0, -200}, popup, &HousingFloorProcessingPopup::OnClick);
  // Star and price are children of the button, so ShowPrice can hide them at zero while the button
  // stays there to finish the opening.
  SceneObject* star = Child(action->object(), "Star", {-60, 0}, {50, 50});
  star->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_starIcon = star;
  popup->m_amountText = Label(action->object(), "Price", {40, 0}, {120, 50});
  // One label fills two roles: m_amountText is what ShowPrice shows and hides, and m_amounts is
  // the list the countdown writes its texts to.
  popup->m_amounts.emplace_back(popup->m_amountText);
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {340, 300}, popup,
                                  &HousingFloorProcessingPopup::OnExit, "ui_localize_Close");
}

}  // namespace

HousingFloorButton* BuildFloorButton(SceneObject& parent, Vec2 pos) {
  return BuildFloorButtonOn(*Child(parent, "Floor", pos, kButtonSize));
}

HousingFloorButton* BuildFloorButtonOn(SceneObject& o) {
  // Needed for an object that did not come from BuildFloorButton, which may have another size.
  engine::ui::rect_of(o).size_delta = kButtonSize;
  o.add_component<engine::ui::Image>();
  auto* button = o.add_component<HousingFloorButton>();
  o.add_component<engine::ui::Button>()->on_click.add(button, &HousingFloorButton::OnClickButton);
  button->m_selectObject = Look(o, "Select");
  button->m_openObject = Look(o, "Open");
  button->m_lockObject = Look(o, "Lock");
  button->m_processingObject = Look(o, "Processing");
  // A child of the Processing look, so it appears and disappears with it.
  SceneObject* icon = Child(*button->m_processingObject, "Spinner", {-50, 0}, {40, 40});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  button->m_processingIcon = icon;
  button->m_effect = Look(o, "Effect");
  // Added after the looks so that the text is drawn over whichever of them is active.
  button->m_floorTexts.emplace_back(Label(o, "Label", {0, 0}, kButtonSize));
  return button;
}

void Register() {
  // The builders must be registered under these exact keys.
  engine::TemplateRegistry::add("UI/Popup/HousingFloorOpenPopup", BuildOpenPopup);
  engine::TemplateRegistry::add("UI/Popup/HousingFloorProcessingPopup", BuildProcessingPopup);
}

}  // namespace HousingFloorTemplates
