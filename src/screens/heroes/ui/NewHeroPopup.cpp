/*
 * Builds a dimmed window with two atlas pictures and registers it with the window manager. Either
 * initialization ends in OnExit, which closes the window and then signals the roster through
 * HeroManager.
 */
#include "screens/heroes/ui/NewHeroPopup.h"

#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "engine/assets/templates.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

void BuildNewHeroPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<NewHeroPopup>(root);
  for (auto [name, image] : {std::pair{"Background", &popup->m_backGroundImage},
                             std::pair{"Character", &popup->m_characterImage}}) {
    engine::SceneObject* o = PopupTemplates::Child(root, name, {0, 0}, {600, 800});
    o->add_component<engine::ui::Image>()->raycast_target = false;
    *image = o->add_component<AtlasImage>();
  }
}

}  // namespace

void NewHeroPopup::InitalizeNewHero(const TableData::TableData_Unitbase*) { OnExit(); }

void NewHeroPopup::InitalizeNewHero(const Shared<ZKShare::Define::SHero>&) {
  SetBackground();
  SetCharacterImage();
  OnExit();
}

// The event is raised after the base class has closed the window, so its listeners run with the
// closing already done.
void NewHeroPopup::OnExit() {
  GuiBase::OnExit();
  HeroManager::Instance()->OnShowNewHeroSweepStack.raise();
}

void NewHeroPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/NewHeroPopup", BuildNewHeroPopup);
  GuiManager::RegisterWindow<NewHeroPopup>();
  // The roster asks through this hook; while the manager is quitting, the answer is false.
  HeroHooks::IsNewHeroPopupShown = [] {
    return !GuiManager::IsQuitting() && GuiManager::Instance()->Find<NewHeroPopup>() != nullptr;
  };
}
