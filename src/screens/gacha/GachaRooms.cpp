/*
 * Builds the widgets that several summon rooms have in common under a root supplied by the caller,
 * and opens their help window. BuildParts moves the caller's actions into the buttons and hands
 * back plain pointers to the parts that the room goes on using.
 */
#include "screens/gacha/GachaRooms.h"

#include <optional>
#include <utility>

#include "screens/gacha/GachaCharacter.h"
#include "tables/registry/Common.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/windows/GuiManager.h"

namespace GachaRooms {

// The window is shown even when no help row is found; it then stays without its Init, which needs
// both the popup and the row.
void OpenHelp() {
  const TableData::TableData_Contenthelp* help =
      TableManager::FindContentHelp(ContentType::HighGacha);
  auto* popup = GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true);
  if (popup && help) popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

AtlasImage* ButtonIcon(engine::SceneObject& button) {
  engine::SceneObject* o = PopupTemplates::Child(button, "Icon", {0, 0}, {100, 100});
  // The icon covers part of the button, so it must not take the taps meant for it.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

Parts BuildParts(engine::SceneObject& root, Actions actions) {
  using PopupTemplates::Child;
  Parts parts;
  engine::SceneObject* top = Child(root, "Currency", {0, 900}, {600, 80});
  parts.bar = top->add_component<CurrencyTopWindow>();
  parts.bar->m_Parent = top;
  parts.figure = GachaCharacter::Build(root, {0, 0});
  // The two boxes are bare 10 x 10 markers without an image; the figure uses them as positions.
  parts.figure->m_singleDest = Child(root, "SingleBox", {-250, -500}, {10, 10});
  parts.figure->m_multiDest = Child(root, "MultiBox", {250, -500}, {10, 10});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "Help", {450, 750}, &label)
      ->on_click.add(std::move(actions.help));
  engine::ui::Button* percent =
      PopupTemplates::ButtonWithLabel(root, "Percent", {450, 600}, &label);
  percent->on_click.add(std::move(actions.percent));
  parts.percentIcon = ButtonIcon(percent->object());
  PopupTemplates::ButtonWithLabel(root, "Back", {-450, 900}, &label)
      ->on_click.add(std::move(actions.back));
  return parts;
}

}  // namespace GachaRooms
