/*
 * Forwards calls made through the narrow UI interfaces to the window manager, the audio manager,
 * the application and the native layer. Calls that need the window manager fetch it afresh through
 * Manager() and do nothing once it is quitting. Reward calls first open a popup by its key and
 * then fill it, so a popup that can't be opened ends the call early. The classes add no fields of
 * their own; what lasts between calls lives in the managers.
 */
#include "ui/windows/GuiServices.h"

#include <memory>

#include "battle/presentation/AudioManager.h"
#include "core/NativeDravonel.h"
#include "engine/base/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "net/NetworkManager.h"
#include "ui/popups/RewardPopupBase.h"
#include "ui/windows/GuiManager.h"

namespace {

// Tests IsQuitting before Instance, so a late call during shutdown gets nullptr instead of asking
// for the singleton. Callers must check the result.
GuiManager* Manager() { return GuiManager::IsQuitting() ? nullptr : GuiManager::Instance(); }

// The value passes through unchecked, so an interface's layer enum must number its layers as
// GuiManager does: 0 is Back, 1 Front, 2 MostFront.
GuiManager::ELayerType LayerOf(int32_t value) { return static_cast<GuiManager::ELayerType>(value); }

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

// Needs no Manager() check here because GuiManager::ShowQuitGame is static and takes no instance.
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

namespace {

// Gives nullptr when the manager is quitting, when no window came back, or when the window doesn't
// derive from RewardPopupBase. The three reward calls below all test for it before filling.
RewardPopupBase* ShowRewardPopup() {
  GuiManager* m = Manager();
  if (!m) return nullptr;
  return dynamic_cast<RewardPopupBase*>(
      m->ShowByKey(GuiRewardUi::kRewardPopup, GuiManager::ELayerType::Front, true, std::nullopt));
}

}  // namespace

void GuiRewardUi::ShowToastMessage(std::string text, float duration) {
  if (GuiManager* m = Manager()) m->ShowToastMessage(std::move(text), duration);
}

void GuiRewardUi::ShowRewardBag(Shared<ZKShare::Define::SProperty> property,
                                std::function<void()> exitCallback,
                                std::vector<int32_t> ignoreTypes) {
  RewardPopupBase* popup = ShowRewardPopup();
  if (!popup) return;
  std::vector<ItemRewardBoxType> ignore;
  // The interface carries plain integers, so each is cast to the popup's enum here, with order and
  // duplicates kept.
  for (int32_t type : ignoreTypes) ignore.push_back(static_cast<ItemRewardBoxType>(type));
  popup->InitializePopup(std::move(property), true, std::move(exitCallback), std::move(ignore));
}

void GuiRewardUi::ShowRewardList(RewardList rewards, bool combine,
                                 std::function<void()> exitCallback) {
  if (RewardPopupBase* popup = ShowRewardPopup())
    popup->InitializePopup(std::move(rewards), combine, true, std::move(exitCallback));
}

void GuiRewardUi::ShowActorReward(SharedList<Shared<ZKShare::Define::SHero>> heroes,
                                  std::function<void()> exitCallback) {
  RewardPopupBase* popup = ShowRewardPopup();
  if (!popup) return;
  std::vector<ZKShare::Define::SHero> list;
  // A null list still fills the popup, with no heroes. Null entries are skipped and the others
  // copied by value: three entries with the second null give a list of two.
  if (heroes) {
    for (const auto& hero : *heroes) {
      if (hero) list.push_back(*hero);
    }
  }
  popup->InitializePopup(list, true, std::move(exitCallback));
}

void GuiRewardUi::ShowLevelup(int32_t levelBefore) {
  GuiManager* m = Manager();
  GuiBase* popup =
      m ? m->ShowByKey(kLevelupPopup, GuiManager::ELayerType::Front, true, std::nullopt) : nullptr;
  if (!popup) return;
  // The registry call takes engine::Value arguments, so the level is widened to int64_t first. If
  // invoke returns false, the error is logged and the popup stays open.
  const engine::Value args[] = {int64_t{levelBefore}};
  if (!engine::TypeRegistry::invoke(*popup, "InitializePopup", args))
    engine::log::error("GuiRewardUi: the level-up popup takes no level");
}

void GuiRewardUi::PlaySound(std::string name, bool allowDuplicates, float volume) {
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, name, false,
                                 allowDuplicates, volume);
}

namespace GuiServices {

// Installing creates no window manager here, since the three objects look it up only when one of
// their calls comes in.
void Install() {
  NetworkManager::SetUi(std::make_shared<GuiNetworkUi>());
  GameDataManager::Ui = std::make_shared<GuiGameDataUi>();
  RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
}

}  // namespace GuiServices
