/*
 * Helpers that take a tap on a guild screen to the window behind it. OpenGuildShop chains them in
 * full: the reply to the entry request starts the wipe, the wipe's event opens the target by its
 * key, and the target's registered method fills it. They hold no state of their own and work
 * through the shared managers.
 */
#include "screens/guild/home/GuildHomeScreens.h"

#include <utility>

#include "engine/core/world.h"
#include "model/content/shop/DefineContentShop.h"
#include "screens/lobby/LobbySources.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace GuildHomeScreens {

int32_t Draw(int32_t lo, int32_t hi) {
  if (FixedDraw) return FixedDraw(lo, hi);
  return GuiManager::Instance()->object().world().random().range(lo, hi);
}

void Wipe(std::function<void()> then) {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

GuiBase* OpenByKey(const std::string& key, const std::string& method,
                   std::vector<engine::Value> args) {
  GuiBase* gui =
      GuiManager::Instance()->ShowByKey(key, GuiManager::ELayerType::Front, true, std::nullopt);
  // The method is found by the name it was registered under and runs once the window is shown, so
  // renaming a registration breaks callers that pass the string. An empty name just shows the
  // window.
  if (gui && !method.empty()) engine::TypeRegistry::invoke(*gui, method, args);
  return gui;
}

void OpenGuildShop() {
  if (!LobbySources::ContentShopEnter) return;
  LobbySources::ContentShopEnter([] {
    Wipe([] {
      OpenByKey(
          "ContentShopPopup", "InitializePopup",
          {engine::Value(static_cast<int64_t>(DefineContentShop::ContentShopCategoryType::GUILD))});
    });
  });
}

engine::ui::Button* CloseButton(engine::SceneObject& parent, GuiBase& popup, engine::ui::Vec2 pos) {
  LocalizeString* label = nullptr;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(parent, "Exit", pos, &label);
  label->SetLocaleKey("ui_localize_Close");
  close->on_click.add([p = engine::Ref<GuiBase>(&popup)] {
    if (GuiBase* w = p.get()) w->OnExit();
  });
  return close;
}

}  // namespace GuildHomeScreens
