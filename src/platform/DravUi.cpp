/*
 * Routes popup requests to the installed implementation or, without one, to a default backed by
 * the window manager. The default only forwards, and its message box, toast and loading calls do
 * nothing once the window manager is quitting.
 */
#include "platform/DravUi.h"

#include <utility>

#include "engine/core/hook.h"

namespace {
// The publisher layer's boxes; the window manager's (GuiDravUi) unless one is installed.
engine::HookSlot<DravUi> g_installed{"DravUi::Installed"};
}  // namespace

DravUi& DravUi::Current() {
  // Built on the first call and kept until the program ends, so callers never own it.
  static GuiDravUi gui;
  return g_installed ? *g_installed : gui;
}

void DravUi::Install(DravUi* ui) { g_installed = ui; }

void GuiDravUi::ShowMessageBox(ELayerType layer, std::function<void(bool)> onAction, bool isYesNo,
                               bool isBgExit, std::vector<std::string> texts) {
  // A box dropped here never calls onAction.
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowMessageBox(layer, std::move(onAction), isYesNo, isBgExit,
                                         std::move(texts));
}

void GuiDravUi::ShowQuitGame(std::vector<std::string> texts) {
  GuiManager::ShowQuitGame(std::move(texts));
}

void GuiDravUi::ShowToastMessage(std::string key, float seconds) {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowToastMessage(std::move(key), seconds);
}

void GuiDravUi::ShowLoading(bool isShow, bool isView) {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowLoading(isShow, isView);
}
