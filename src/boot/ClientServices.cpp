#include "boot/ClientServices.h"

#include "account/AccountServices.h"
#include "battle/CharacterStat.h"
#include "battle/CutIns.h"
#include "battle/UnitTemplates.h"
#include "battle/objects/EffectObjectTemplates.h"
#include "battle/presentation/ScreenEffectManager.h"
#include "battle/presentation/SkillPresentation.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/skills/fx/EffectTemplates.h"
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
#include "engine/core/hook.h"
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

// Each installer runs under a scope of its own name: the census names the installer of every hook
// and reports one that two installers set.
#define ZK_INSTALLER(installer)               \
  do {                                        \
    engine::InstallerScope scope(#installer); \
    installer();                              \
  } while (false)

namespace ClientServices {

void Install() {
  engine::HookInstallRun run;
  // The account: the server clock, the settings' facts, the bonus stats and the reward wallet.
  ZK_INSTALLER(AccountServices::Install);
  // The contents' managers: their steps of the first data, day changes, replies and reward bags.
  ZK_INSTALLER(HeroServices::Install);
  ZK_INSTALLER(ItemServices::Install);
  ZK_INSTALLER(ChatServices::Install);
  ZK_INSTALLER(QuestServices::Install);
  ZK_INSTALLER(CampaignServices::Install);
  ZK_INSTALLER(VipServices::Install);
  ZK_INSTALLER(GachaServices::Install);
  ZK_INSTALLER(TowerServices::Install);
  ZK_INSTALLER(FriendServices::Install);
  ZK_INSTALLER(ArenaServices::Install);
  ZK_INSTALLER(WorldBossServices::Install);
  ZK_INSTALLER(RankBoardServices::Install);
  ZK_INSTALLER(PveRankingServices::Install);
  ZK_INSTALLER(HousingServices::Install);
  ZK_INSTALLER(ShopServices::Install);
  ZK_INSTALLER(MiniGameServices::Install);
  ZK_INSTALLER(EventManager::InstallHooks);
  // The battle and its presentation: the stats, the stand-ins of effect objects, units and
  // cut-ins, the code-built effects the effect bundle names, the local settings, the skills'
  // particles and sounds, the animation events' shakes.
  ZK_INSTALLER(Battle::InstallCharacterStatServices);
  ZK_INSTALLER(Battle::RegisterEffectObjectTemplates);
  ZK_INSTALLER(UnitTemplates::Register);
  ZK_INSTALLER(EffectTemplates::Register);
  ZK_INSTALLER(CutInTemplates::Register);
  ZK_INSTALLER(BattleStageManager::InstallLocalSettingsSource);
  ZK_INSTALLER(SkillPresentation::Install);
  ZK_INSTALLER(ScreenEffectManager::InstallShakeHandler);
  // The window manager's services, the tooltips, the currency bar and the service popups.
  ZK_INSTALLER(GuiServices::Install);
  ZK_INSTALLER(TooltipTemplates::Register);
  ZK_INSTALLER(CurrencyTopEntity::Register);
  ZK_INSTALLER(TooltipTargetUI::InstallItemSlotTooltips);
  ZK_INSTALLER(ServicePopups::Register);
  // The language service; the publisher's store, attribution, ads, event logs and logout.
  ZK_INSTALLER(LocalizeManager::InstallServices);
  ZK_INSTALLER(PublisherServices::Install);
  // The contents' screens, with what they install below them.
  ZK_INSTALLER(ChatScreens::Install);
  ZK_INSTALLER(QuestScreens::Install);
  ZK_INSTALLER(TutorialScreens::Install);
  ZK_INSTALLER(BattleScreens::Install);
  ZK_INSTALLER(DevTools::Install);
  ZK_INSTALLER(HeroScreens::Install);
  ZK_INSTALLER(LobbyScreens::Install);
  ZK_INSTALLER(MercenaryScreens::Register);
  ZK_INSTALLER(FriendScreens::Install);
  ZK_INSTALLER(ItemScreens::Install);
  ZK_INSTALLER(MailPopup::Register);
  ZK_INSTALLER(ArenaScreens::Install);
  ZK_INSTALLER(OptionScreens::Install);
  ZK_INSTALLER(BountyPopup::Register);
  ZK_INSTALLER(VipRewardPopup::Register);
  ZK_INSTALLER(TowerScreens::Install);
  ZK_INSTALLER(GuildScreens::Install);
  ZK_INSTALLER(WorldBossScreens::Install);
  ZK_INSTALLER(RankingBoardPopup::Register);
  ZK_INSTALLER(GachaScreens::Install);
  ZK_INSTALLER(HousingScreens::Install);
  ZK_INSTALLER(MiniGameScreens::Install);
  ZK_INSTALLER(CampaignScreens::Install);
  ZK_INSTALLER(ShopScreens::Install);
  ZK_INSTALLER(PveRankingScreens::Install);
  ZK_INSTALLER(DungeonScreens::Install);
  ZK_INSTALLER(EventScreens::Install);
  // Start-up's own installers: scenes, loads, the scene changes' windows, the battle scene.
  ZK_INSTALLER(ClientInstallers::Startup);
  ZK_INSTALLER(ClientInstallers::Tutorials);
  ZK_INSTALLER(ClientInstallers::Heroes);
  ZK_INSTALLER(ClientInstallers::Campaign);
  ZK_INSTALLER(ClientInstallers::SceneReturns);
  ZK_INSTALLER(ClientInstallers::SceneChangeWindows);
  ZK_INSTALLER(ClientInstallers::PveRanking);
  ZK_INSTALLER(ClientInstallers::Dungeons);
  ZK_INSTALLER(ClientInstallers::Battle);
  ZK_INSTALLER(ClientInstallers::Guild);
  ZK_INSTALLER(ClientInstallers::Shop);
  ZK_INSTALLER(ClientInstallers::Events);
  ZK_INSTALLER(ClientInstallers::DevTools);
}

}  // namespace ClientServices

#undef ZK_INSTALLER
