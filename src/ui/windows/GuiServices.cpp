#include "ui/windows/GuiServices.h"

#include <memory>

#include "core/NativeDravonel.h"
#include "engine/core/world.h"
#include "net/NetworkManager.h"
#include "ui/windows/GuiManager.h"

namespace {

GuiManager* Manager() { return GuiManager::IsQuitting() ? nullptr : GuiManager::Instance(); }

GuiManager::ELayerType LayerOf(int32_t value) {
  return static_cast<GuiManager::ELayerType>(value);
}

}  // namespace

void GuiNetworkUi::ShowLoading(bool isShow, bool isView) {
  if (GuiManager* m = Manager()) m->ShowLoading(isShow, isView);
}

void GuiNetworkUi::ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction,
                                  bool isYesNo, bool isBgExit, std::vector<std::string> params) {
  if (GuiManager* m = Manager()) {
    m->ShowMessageBox(LayerOf(static_cast<int32_t>(eType)), std::move(onAction), isYesNo, isBgExit,
                      std::move(params));
  }
}

void GuiNetworkUi::ShowToastMessage(std::string str, float duration) {
  if (GuiManager* m = Manager()) m->ShowToastMessage(std::move(str), duration);
}

void GuiNetworkUi::ShowQuitGame(std::vector<std::string> params) {
  GuiManager::ShowQuitGame(std::move(params));
}

void GuiNetworkUi::OpenURL(std::string url) {
  if (engine::World* w = engine::World::current()) w->application().open_url(std::move(url));
}

void GuiNetworkUi::DoQuit() { Dravonel::NativeDravonel::ApplicationQuit(); }

void GuiGameDataUi::ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction,
                                   bool isYesNo, bool isBgExit, std::vector<std::string> params) {
  if (GuiManager* m = Manager()) {
    m->ShowMessageBox(LayerOf(static_cast<int32_t>(eType)), std::move(onAction), isYesNo, isBgExit,
                      std::move(params));
  }
}

namespace GuiServices {

void Install() {
  NetworkManager::SetUi(std::make_shared<GuiNetworkUi>());
  GameDataManager::Ui = std::make_shared<GuiGameDataUi>();
}

}  // namespace GuiServices
