#include "screens/heroes/ui/HeroManagePopup.h"

#include <utility>

#include "ui/windows/GuiManager.h"

void HeroManagePopup::Open(std::string method, std::vector<engine::Value> args) {
  GuiManager::ClearAll();
  GuiManager::Add<HeroManagePopup>(GuiManager::ELayerType::Front);
  GuiManager::AddAction<HeroManagePopup>(std::move(method), std::move(args));
  GuiManager::Instance()->StartGUI(nullptr);
}

void HeroManagePopup::Register() {
  GuiManager::RegisterWindow<HeroManagePopup>()
      .method("InitalizeHero", &HeroManagePopup::InitalizeHero)
      .method("InitializeMercenary", &HeroManagePopup::InitializeMercenary);
}

namespace {
const char* Flag(bool b) { return b ? "true" : "false"; }
}  // namespace

void HeroManagePopup::InitalizeHero(int64_t heroID, int64_t index, bool isBook, bool arrow) {
  m_Requests.push_back("InitalizeHero(" + std::to_string(heroID) + "," + std::to_string(index) +
                       "," + Flag(isBook) + "," + Flag(arrow) + ")");
}

void HeroManagePopup::InitializeMercenary(int64_t playerID, int64_t heroID, bool ally) {
  m_Requests.push_back("InitializeMercenary(" + std::to_string(playerID) + "," +
                       std::to_string(heroID) + "," + Flag(ally) + ")");
}
