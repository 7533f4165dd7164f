#include "screens/heroes/HeroScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "account/AccountRequestHooks.h"
#include "account/StatusEnvironment.h"
#include "battle/Helper_Hero.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroSkinManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/quest/UnlockManager.h"
#include "content/tower/StagetowerManager.h"
#include "engine/base/shared.h"
#include "localization/LocalizeManager.h"
#include "platform/DravManager.h"
#include "screens/heroes/growth/AbilityScreens.h"
#include "screens/heroes/growth/HeroResonatingPopup.h"
#include "screens/heroes/growth/HeroSkinPopup.h"
#include "screens/heroes/growth/RelationScreens.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/HeroWagonPopup.h"
#include "screens/heroes/ui/NewHeroPopup.h"
#include "screens/heroes/ui/StatusInfomationSubWindow.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

namespace HeroScreens {

namespace {

// What the troop editor asks of the other contents: the event boss's expiry, the troop content's
// unlock (the preset panel opens once it is unlocked), the tower's title floor and the faction
// tower's start checks (its faction and its daily limit), and the labyrinth's auto battle (a
// labyrinth battle on auto starts by itself).
void InstallTroopEditorChecks() {
  TroopEditorServices::IsExpireEventBoss = [] {
    return EventManager::Instance()->IsExpireEventBoss();
  };
  TroopEditorServices::IsUnlockTroop = [] {
    return UnlockManager::Instance()->IsUnlockContent(ContentType::Troop);
  };
  TroopEditorServices::TowerFloorID = [] {
    const StagetowerManager::Floor* floor = StagetowerManager::Instance()->GetCurStageTower();
    return floor ? floor->FloorID : 0;
  };
  TroopEditorServices::IsAccurateFactionHeros = [](const std::vector<int32_t>& heroIDs) {
    return StagetowerManager::Instance()->IsAccurateFactionHeros(heroIDs);
  };
  TroopEditorServices::IsChallengeCurTower = [] {
    return StagetowerManager::Instance()->IsChallengeCurTower();
  };
  TroopEditorServices::IsMazeAuto = [] { return MazeManager::Instance()->GetAuto(); };
}

}  // namespace

void Install() {
  HeroTroopPopup_New::InstallServices();
  // The guild-war HUD's support-hero row shows its heroes in hero slots.
  HeroSlotTemplates::InstallSupportRow();
  // The skin thumbnails shade the skins the player does not own.
  SkinInfoSlot::IsUseSkin = [](int32_t id) { return HeroSkinManager::Instance()->IsUseSkin(id); };
  HeroHooks::LogCharacterEvolution = [](int32_t grade) {
    if (DravManager* drav = DravManager::Instance()) {
      drav->Log_CharacterEvolution(static_cast<HEROGRADE>(grade));
    }
  };
  StatusEnvironment::TotalPowerHero = [](const Shared<ZKShare::Define::SHero>& hero,
                                         const ZKShare::Define::SStatBonus& bonus, int32_t offset) {
    return Helper_Hero::GetTotalPowerHero(
        hero, std::make_shared<ZKShare::Define::SStatBonus>(bonus), offset);
  };
  // The login's top five for the resonance: the first five of the re-sorted roster.
  AccountRequestHooks::ResonanceMost = [] {
    auto five = MakeSharedList<Shared<ZKShare::Define::SHero>>();
    Helper_Hero::SetMostFiveHeroes(five);
    ResonanceManager::Instance()->SetResonanceMost(five);
  };
  // The hero popup with its level-up popups; its promotion tap opens the lobby only in the main
  // scene.
  HeroManagePopup::Register();
  HeroManagePopup::RegisterTemplate();
  // The skin room the hero popup's skin button and the return from a skin's demo battle open,
  // and the status details the hero information's status button opens.
  HeroSkinPopup::Register();
  HeroStatusInfomationPopup::Register();
  // The dismantle popup with its hero and furniture tabs; the new-hero window.
  HeroWagonPopup::Register();
  // The resonance screen with its selection, removal and result popups (the hero screen and the
  // ability screen open it), and the camp's resonance entry.
  HeroResonanceScreens::RegisterAll();
  NewHeroPopup::Register();
  // The ability screen with its confirmation and pickers; a cube result waiting for confirmation
  // opens it, and the free roll lights the ability dot.
  AbilityPopup::Register();
  HeroMainWindow::Register();
  RelationListPopup::Register();
  RelationDetailPopup::Register();
  // The troop editor's templates and its checks of the other contents.
  TroopTemplates::Register();
  InstallTroopEditorChecks();
  // The tooltip framework names factions and hero states in the language shown.
  TooltipNames::FactionName = [](int32_t faction) {
    return LocalizeManager::IsQuitting() ? std::string()
                                         : LocalizeManager::Instance()->GetPropertyName(faction);
  };
  TooltipNames::HeroStateName = [](int32_t type) {
    return LocalizeManager::IsQuitting() ? std::string()
                                         : LocalizeManager::Instance()->GetHeroStateTypeName(type);
  };
}

}  // namespace HeroScreens
