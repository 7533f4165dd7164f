#include "screens/lobby/LobbyHubWindows.h"

#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

template <class W>
void RegisterHub() {
  engine::TemplateRegistry::add(
      "UI/Popup/" + engine::type_name<W>(), [](engine::SceneObject& root) {
        engine::ui::rect_of(root).stretch();
        auto* w = root.add_component<W>();
        engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
        bg->add_component<engine::ui::Image>();
        w->m_background = bg;
      });
  GuiManager::RegisterWindow<W>();
}

}  // namespace

void CampMainWindow::Register() { RegisterHub<CampMainWindow>(); }
void AreaMainWindow::Register() { RegisterHub<AreaMainWindow>(); }
