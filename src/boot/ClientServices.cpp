#include "boot/ClientServices.h"

#include "account/AccountServices.h"
#include "battle/CharacterStat.h"
#include "battle/CutIns.h"
#include "battle/UnitTemplates.h"
#include "battle/objects/EffectObjectTemplates.h"
#include "battle/presentation/ScreenEffectManager.h"
#include "battle/presentation/SkillPresentation.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientInstallers.h"
#include "content/arena/ArenaServices.h"
#include "content/campaign/CampaignServices.h"
#include "content/chat/ChatServices.h"
#include "content/events/EventManager.h"
#include "content/friends/FriendServices.h"
#include "content/gacha/GachaServices.h"
#include "content/heroes/HeroServices.h"
#include "content/housing/HousingServices.h"
#include "content/items/ItemServices.h"
#include "content/minigames/MiniGameServices.h"
#include "content/pveranking/PveRankingServices.h"
#include "content/quest/QuestServices.h"
#include "content/ranking/RankBoardServices.h"
#include "content/shop/ShopServices.h"
#include "content/tower/TowerServices.h"
#include "content/vip/VipServices.h"
#include "content/worldboss/WorldBossServices.h"
#include "localization/LocalizeManager.h"
#include "platform/PublisherServices.h"
#include "screens/arena/ArenaScreens.h"
#include "screens/battle/BattleScreens.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/chat/ChatScreens.h"
#include "screens/devtools/DevTools.h"
#include "screens/dungeon/DungeonScreens.h"
#include "screens/events/EventScreens.h"
#include "screens/friends/FriendScreens.h"
#include "screens/gacha/GachaScreens.h"
#include "screens/guild/GuildScreens.h"
#include "screens/heroes/HeroScreens.h"
#include "screens/housing/HousingScreens.h"
#include "screens/items/ItemScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/mail/MailPopup.h"
#include "screens/mercenary/MercenaryPopups.h"
#include "screens/minigames/MiniGameScreens.h"
#include "screens/options/OptionScreens.h"
#include "screens/pveranking/PveRankingScreens.h"
#include "screens/quest/QuestScreens.h"
#include "screens/quest/tutorial/TutorialScreens.h"
#include "screens/ranking/RankingBoardPopup.h"
#include "screens/shop/ShopScreens.h"
#include "screens/tower/TowerScreens.h"
#include "screens/vip/VipRewardPopup.h"
#include "screens/worldboss/WorldBossScreens.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/tooltips/TooltipTargetUI.h"
#include "ui/widgets/tooltips/TooltipTemplates.h"
#include "ui/windows/GuiServices.h"

namespace ClientServices {

void Install() {
  // The account: the server clock, the settings' facts, the bonus stats and the reward wallet.
  AccountServices::Install();
  // The contents' managers: their steps of the first data, day changes, replies and reward bags.
  HeroServices::Install();
  ItemServices::Install();
  ChatServices::Install();
  QuestServices::Install();
  CampaignServices::Install();
  VipServices::Install();
  GachaServices::Install();
  TowerServices::Install();
  FriendServices::Install();
  ArenaServices::Install();
  WorldBossServices::Install();
  RankBoardServices::Install();
  PveRankingServices::Install();
  HousingServices::Install();
  ShopServices::Install();
  MiniGameServices::Install();
  EventManager::InstallHooks();
  // The battle and its presentation: the stats, the stand-ins of effect objects, units and
  // cut-ins, the local settings, the skills' particles and sounds, the animation events' shakes.
  Battle::InstallCharacterStatServices();
  Battle::RegisterEffectObjectTemplates();
  UnitTemplates::Register();
  CutInTemplates::Register();
  BattleStageManager::InstallLocalSettingsSource();
  SkillPresentation::Install();
  ScreenEffectManager::InstallShakeHandler();
  // The window manager's services, the tooltips, the currency bar and the service popups.
  GuiServices::Install();
  TooltipTemplates::Register();
  CurrencyTopEntity::Register();
  TooltipTargetUI::InstallItemSlotTooltips();
  ServicePopups::Register();
  // The language service; the publisher's store, attribution, ads, event logs and logout.
  LocalizeManager::InstallServices();
  PublisherServices::Install();
  // The contents' screens, with what they install below them.
  ChatScreens::Install();
  QuestScreens::Install();
  TutorialScreens::Install();
  BattleScreens::Install();
  DevTools::Install();
  HeroScreens::Install();
  LobbyScreens::Install();
  MercenaryScreens::Register();
  FriendScreens::Install();
  ItemScreens::Install();
  MailPopup::Register();
  ArenaScreens::Install();
  OptionScreens::Install();
  BountyPopup::Register();
  VipRewardPopup::Register();
  TowerScreens::Install();
  GuildScreens::Install();
  WorldBossScreens::Install();
  RankingBoardPopup::Register();
  GachaScreens::Install();
  HousingScreens::Install();
  MiniGameScreens::Install();
  CampaignScreens::Install();
  ShopScreens::Install();
  PveRankingScreens::Install();
  DungeonScreens::Install();
  EventScreens::Install();
  // Start-up's own installers (scenes, loads, battle scene); the scene changes' openers chain.
  ClientInstallers::Startup();
  ClientInstallers::Tutorials();
  ClientInstallers::Heroes();
  ClientInstallers::Campaign();
  ClientInstallers::SceneReturns();
  ClientInstallers::PveRanking();
  ClientInstallers::Dungeons();
  ClientInstallers::Battle();
  ClientInstallers::Guild();
  ClientInstallers::Shop();
  ClientInstallers::Events();
  ClientInstallers::DevTools();
}

}  // namespace ClientServices
