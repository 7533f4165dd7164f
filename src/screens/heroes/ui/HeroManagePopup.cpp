#include "screens/heroes/ui/HeroManagePopup.h"

#include <utility>

#include "content/heroes/HeroHooks.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"

void HeroScreens::OpenWindow(const std::string& key, std::string method,
                             std::vector<engine::Value> args) {
  GuiManager::ClearAll();
  GuiManager::AddKey(key, GuiManager::ELayerType::Front);
  GuiManager::AddActionKey(key, std::move(method), std::move(args));
  GuiManager::Instance()->StartGUI(nullptr);
}

void HeroManagePopup::Open(std::string method, std::vector<engine::Value> args) {
  HeroScreens::OpenWindow(engine::type_name<HeroManagePopup>(), std::move(method), std::move(args));
}

void HeroManagePopup::Register() {
  GuiManager::RegisterWindow<HeroManagePopup>()
      .method("InitalizeHero", &HeroManagePopup::InitalizeHero)
      .method("InitializeMercenary", &HeroManagePopup::InitializeMercenary)
      .method("InitializeGuildWarTroop", &HeroManagePopup::InitializeGuildWarTroop)
      .method("InitalizeDungeon", &HeroManagePopup::InitalizeDungeon)
      .method("InitalizeMaze", &HeroManagePopup::InitalizeMaze)
      .method("InitalizeHero_Dungeon", &HeroManagePopup::InitalizeHero_Dungeon);
}

namespace {
const char* Flag(bool b) { return b ? "true" : "false"; }
}  // namespace

void HeroManagePopup::InitalizeHero(int64_t heroID, int64_t property, bool leave, bool arrow) {
  m_Requests.push_back("InitalizeHero(" + std::to_string(heroID) + "," + std::to_string(property) +
                       "," + Flag(leave) + "," + Flag(arrow) + ")");
}

void HeroManagePopup::InitializeMercenary(int64_t playerID, int64_t heroID, bool ally) {
  m_Requests.push_back("InitializeMercenary(" + std::to_string(playerID) + "," +
                       std::to_string(heroID) + "," + Flag(ally) + ")");
}

void HeroManagePopup::InitializeGuildWarTroop(int64_t heroID, int64_t playerID) {
  m_Requests.push_back("InitializeGuildWarTroop(" + std::to_string(heroID) + "," +
                       std::to_string(playerID) + ")");
}

void HeroManagePopup::InitalizeDungeon(int64_t heroID, bool arrow) {
  m_Requests.push_back("InitalizeDungeon(" + std::to_string(heroID) + "," + Flag(arrow) + ")");
}

void HeroManagePopup::InitalizeMaze(int64_t heroID, bool arrow) {
  m_Requests.push_back("InitalizeMaze(" + std::to_string(heroID) + "," + Flag(arrow) + ")");
}

void HeroManagePopup::InitalizeHero_Dungeon(int64_t heroID, int64_t property, bool leave,
                                            bool arrow) {
  m_Requests.push_back("InitalizeHero_Dungeon(" + std::to_string(heroID) + "," +
                       std::to_string(property) + "," + Flag(leave) + "," + Flag(arrow) + ")");
}

void HeroPromoteScreens::InstallHooks() {
  HeroHooks::OpenHeroRewardWindow = [](const ZKShare::Define::SHero& hero) {
    InfoPopups::Request("HeroPromoteResultPopup", "InitHeroReward",
                        std::to_string(hero.tableid) + "," + std::to_string(hero.grade) + "," +
                            std::to_string(hero.level));
  };
}
