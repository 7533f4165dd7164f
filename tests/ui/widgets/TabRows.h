#pragma once
// Tab rows as a template would lay them out: one button per value, side by side, each showing the
// sprite "Tab_Off" or "Tab_On" of the common atlas and reporting its click to its tab component.

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"

namespace uitest {

// The row `name` at height y under the parent, its buttons named after their values.
template <class Menu, class Tab, class T>
Menu* BuildTabRow(engine::SceneObject& parent, const char* name, float y,
                  const std::vector<T>& values) {
  engine::SceneObject* root = PopupTemplates::Child(parent, name, {0, y}, {600, 100});
  auto* menu = root->add_component<Menu>();
  float x = -200;
  for (T v : values) {
    engine::SceneObject* o = PopupTemplates::Child(*root, std::string(engine::enum_name(v)).c_str(),
                                                   {x += 120, 0}, {100, 100});
    o->add_component<engine::ui::Image>();
    auto* tab = o->add_component<Tab>();
    tab->m_ButtonType = v;
    tab->m_AtlasType = AtlasType::UICOMMON;
    tab->m_ButtonImage = o->add_component<AtlasImage>();
    tab->m_arrButtonAtlasName = {"Tab_Off", "Tab_On"};
    o->add_component<engine::ui::Button>()->on_click.add(tab, &Tab::OnClick);
    menu->m_liButton.push_back(tab);
  }
  return menu;
}

}  // namespace uitest
