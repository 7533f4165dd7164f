#include "boot/ClientServices.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/AccountServices.h"
#include "account/StatusEnvironment.h"
#include "battle/CharacterStat.h"
#include "battle/CutIns.h"
#include "battle/Helper_Hero.h"
#include "battle/UnitTemplates.h"
#include "battle/objects/EffectObjectTemplates.h"
#include "battle/presentation/ScreenEffectManager.h"
#include "battle/presentation/SkillPresentation.h"
#include "battle/presentation/effects/MainCameraManager.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientAccountUi.h"
#include "boot/ClientBattleResultServices.h"
#include "boot/ClientBattleSceneServices.h"
#include "boot/ClientInGameServices.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/ServerSelect.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/loading/LoadTask_DirectingProcess.h"
#include "boot/scenes/SceneChangeServices.h"
#include "boot/startup/LogoScene.h"
#include "boot/startup/TermsPopup.h"
#include "content/arena/ArenaHooks.h"
#include "content/arena/ArenaServices.h"
#include "content/campaign/CampaignHooks.h"
#include "content/campaign/CampaignServices.h"
#include "content/campaign/StageManager.h"
#include "content/chat/ChatHooks.h"
#include "content/chat/ChatServerManager.h"
#include "content/chat/ChatServices.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/friends/FriendManager.h"
#include "content/friends/FriendServices.h"
#include "content/gacha/AtticManager.h"
#include "content/gacha/GachaManager.h"
#include "content/gacha/GachaServices.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroServices.h"
#include "content/heroes/HeroSkinManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/housing/HousingHooks.h"
#include "content/housing/HousingManager.h"
#include "content/housing/HousingServices.h"
#include "content/items/ItemServices.h"
#include "content/minigames/RaceManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/pveranking/PveRankingServices.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/QuestManager.h"
#include "content/quest/TriggerManager.h"
#include "content/quest/UnlockManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "content/ranking/RankBoardServices.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/ContentShopManager.h"
#include "content/shop/ShopServices.h"
#include "content/tower/StagetowerManager.h"
#include "content/tower/TowerServices.h"
#include "content/vip/VipServices.h"
#include "content/worldboss/WorldBossManager.h"
#include "content/worldboss/WorldBossServices.h"
#include "core/AssetBundleManager.h"
#include "core/GameRestart.h"
#include "core/Localize.h"
#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "localization/LocalizeManager.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkEnvironment.h"
#include "platform/AdjustManager.h"
#include "platform/AdsManager.h"
#include "platform/DravManager.h"
#include "platform/StoreService.h"
#include "profile/OptionManager.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/ArenaTrainningPopup.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/GeneralArenaRewardPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/battle/results/ResultPopups.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "screens/battle/world/BattleWorldObjects.h"
#include "screens/battle/world/GuildWarCutIns.h"
#include "screens/battle/world/UnitStatusBar.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/campaign/ChapterStoryPopup.h"
#include "screens/campaign/IdleRewardPopup.h"
#include "screens/campaign/StageInformationPopup.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/chat/ChatScreens.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/devtools/DevTools.h"
#include "screens/dungeon/ClearPopup.h"
#include "screens/dungeon/ConditionBattleInfomationPopup.h"
#include "screens/dungeon/ConditionHeroListPopup.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonTilePopups.h"
#include "screens/dungeon/labyrinth/MazePopups.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/events/EventBossPopup.h"
#include "screens/events/EventScreens.h"
#include "screens/friends/FriendPopup.h"
#include "screens/gacha/AtticPopup.h"
#include "screens/gacha/FurnitureGachaPopup.h"
#include "screens/gacha/GachaDismissSelectPopup.h"
#include "screens/gacha/GachaElementPopups.h"
#include "screens/gacha/GachaPercentPopup.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/gacha/GachaShopPopup.h"
#include "screens/gacha/WishListPopup.h"
#include "screens/guild/boss/GuildGeneralBossPopup.h"
#include "screens/guild/home/GuildFieldWindows.h"
#include "screens/guild/home/GuildScreenUi.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/heroes/growth/AbilityPickers.h"
#include "screens/heroes/growth/AbilityScreens.h"
#include "screens/heroes/growth/HeroResonatingPopup.h"
#include "screens/heroes/growth/RelationScreens.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/heroes/ui/HeroWagonPopup.h"
#include "screens/heroes/ui/NewHeroPopup.h"
#include "screens/housing/FurnitureUpgradePopup.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingScreens.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/items/ItemAmountBuyPopup.h"
#include "screens/items/ItemDescriptionPopups.h"
#include "screens/items/ItemInventoryPopup.h"
#include "screens/items/ItemSelectUsePopup.h"
#include "screens/items/ItemUsePopups.h"
#include "screens/items/RewardPopup.h"
#include "screens/lobby/ImageBannerPopup.h"
#include "screens/lobby/LevelupPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbyMenuSources.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/NoticePopup.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/mail/MailPopup.h"
#include "screens/mercenary/MercenaryPopups.h"
#include "screens/minigames/MiniGamePopup.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "screens/minigames/race/RacePastPopup.h"
#include "screens/minigames/race/RaceResultPopup.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGamePopup.h"
#include "screens/minigames/run/RunGameRewardPopup.h"
#include "screens/minigames/run/RunGameTemplates.h"
#include "screens/options/ChannelSelectPopup.h"
#include "screens/options/OptionAccountSettingsPopup.h"
#include "screens/options/OptionChangeGenderPopup.h"
#include "screens/options/OptionChangeNickNamePopup.h"
#include "screens/options/OptionChangeProfilePopup.h"
#include "screens/options/OptionCustomProfilePopup.h"
#include "screens/options/OptionInputCouponPopup.h"
#include "screens/options/OptionLanguagePopup.h"
#include "screens/options/OptionPopup.h"
#include "screens/options/RegionSelectPopup.h"
#include "screens/pveranking/PveRankingPopup.h"
#include "screens/quest/ContentUnlockMessagePopup.h"
#include "screens/quest/QuestMove.h"
#include "screens/quest/QuestPopup.h"
#include "screens/quest/TriggerMissionEntity.h"
#include "screens/quest/dialog/DialogPopup.h"
#include "screens/quest/tutorial/TutorialTemplates.h"
#include "screens/quest/tutorial/TutorialWindow.h"
#include "screens/ranking/RankingBoardPopup.h"
#include "screens/shop/CashShopBanner.h"
#include "screens/shop/CashShopPackageItem.h"
#include "screens/shop/CashShopPackageItemVariants.h"
#include "screens/shop/CashShopPopup.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "screens/shop/ContentShopPopup.h"
#include "screens/shop/SpecialSellerPopup.h"
#include "screens/tower/StageTowerListPopup.h"
#include "screens/tower/StageTowerPopup.h"
#include "screens/tower/TowerStageInformationPopup.h"
#include "screens/vip/VipRewardPopup.h"
#include "screens/worldboss/WorldBossPopup.h"
#include "tables/registry/Common.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/ServicePopups.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/FormationRows.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/widgets/TopStatusWindow.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/widgets/tooltips/TooltipTargetUI.h"
#include "ui/widgets/tooltips/TooltipTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/GuiServices.h"

namespace {

// The campaign windows the scene changes reopen on the return from a battle: the lobby at a main
// menu, and the stage popup with its records after a selected replay. False for another line.
bool OpenCampaignWindow(const std::string& line) {
  const std::vector<std::string> words = engine::split(line, ' ');
  if (words.empty() || GuiManager::IsQuitting()) return false;
  GuiManager* gui = GuiManager::Instance();
  if (words[0] == "MainUserWindow::InitalizeMenu" && words.size() == 3) {
    const MainMenuType* menu = engine::enum_table<MainMenuType>().find(words[1]);
    if (!menu) return false;
    if (auto* lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true)) {
      lobby->InitalizeMenu(static_cast<int32_t>(*menu), words[2] == "events");
    }
    return true;
  }
  if (words[0] == "StageInformationPopup::InitView" && words.size() == 3) {
    auto* popup = gui->Show<StageInformationPopup>(GuiManager::ELayerType::Front, true);
    if (popup)
      popup->InitView(engine::parse_int32(words[1]).value_or(0),
                      engine::parse_int32(words[2]).value_or(0));
    return true;
  }
  if (words[0] == "StageInformationPopup::OnClick_ChapterInfo") {
    if (auto* popup = gui->Find<StageInformationPopup>()) popup->OnClick_ChapterInfo();
    return true;
  }
  // The return from a replay of a floor's record: the floor records last loaded.
  if (words[0] == "TowerStageInformationPopup::LoadStageInfo") {
    if (auto* popup = gui->Show<TowerStageInformationPopup>(GuiManager::ELayerType::Front, true))
      popup->LoadStageInfo(StagetowerManager::Instance()->GetLastReplayTowerData());
    return true;
  }
  // The return from a tower battle: the selected tower's floor screen.
  if (words[0] == "StagetowerManager::OpenTowerPopup" && words.size() == 2 &&
      words[1] == "direct") {
    StagetowerManager::Instance()->OpenTowerPopup(true);
    return true;
  }
  // The return from a hero's demo battle: the hero window's book, then the type shown last.
  if (words[0] == "HeroMainWindow::SetCurrentMenu" && words.size() == 2) {
    HeroMainWindow::SetCurrentMenu(engine::parse_int32(words[1]).value_or(0));
    return true;
  }
  if (words[0] == "HeroManagePopup::InitalizeBook" && words.size() == 3) {
    if (auto* popup = gui->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true))
      popup->InitalizeBook(engine::parse_int32(words[1]).value_or(0), words[2] == "arrows");
    return true;
  }
  // The return from a guild boss battle: the boss screen on the page shown last.
  if (words[0] == "GuildGeneralBossPopup::InitPopup") {
    if (auto* popup = gui->Show<GuildGeneralBossPopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup();
    return true;
  }
  // The return from a guild war battle: the war screen.
  if (words[0] == "GuildWarPopup::InitializePopup") {
    if (auto* popup = gui->Show<GuildWarPopup>(GuiManager::ELayerType::Front, true))
      popup->InitializePopup();
    return true;
  }
  // The return from an arena battle: the area window's arena entry ("AreaMainWindow::
  // OnClickAreaHeroes GENERAL no-effect from-battle") on the area window the line before showed.
  if (words[0] == "AreaMainWindow::OnClickAreaHeroes" && words.size() == 4) {
    const auto* kind = engine::enum_table<ZKShare::Define::ArenaSubType>().find(words[1]);
    auto* area = gui->Find<AreaMainWindow>();
    if (!kind || !area) return false;
    area->OnClickAreaHeroes(*kind, words[2] == "effect", words[3] == "from-battle");
    return true;
  }
  // The return from a world boss battle: the boss screen again.
  if (words[0] == "WorldBossPopup::InitPopup") {
    if (auto* popup = gui->Show<WorldBossPopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup();
    return true;
  }
  return false;
}

// The labyrinth scene's load names the scene it came from, then opens the board on the Front
// layer.
bool OpenMazeWindow(const std::string& line) {
  const std::vector<std::string> words = engine::split(line, ' ');
  if (words.empty()) return false;
  if (words[0] == "MazeManager::SetPrevSceneName" && words.size() == 2) {
    MazeManager::Instance()->SetPrevSceneName(words[1]);
    return true;
  }
  if (words[0] == "MazeWindow" && words.size() == 1 && !GuiManager::IsQuitting()) {
    GuiManager::Instance()->Show<MazeWindow>(GuiManager::ELayerType::Front, true);
    return true;
  }
  return false;
}

// The chat client: its installs into the layers below, the chat state's word filter, grade names
// and colours and world notices, the chat screens with their hooks, and the screens' reach of the
// connection (the lobby's start of the chat service, the troop editor's defence deck, the draw's
// lucky broadcast).
void InstallChat() {
  ChatServices::Install();
  ChatHooks::MaskFilteredWords = [](const std::string& text) {
    return LocalizeManager::Instance()->GetLocalizeExceptStr(text);
  };
  ChatHooks::UnitGradeName = [](int32_t grade) {
    return LocalizeManager::Instance()->GetUnitGradeName(grade);
  };
  ChatHooks::HeroGradeColor = [](int32_t grade) {
    return Helper_Color::GetColors("HeroGradeColors", grade);
  };
  ChatHooks::LuckyNotice = &WorldNoticeWindow::InitLuckyDrawNotice;
  ChatHooks::AdminNotice = &WorldNoticeWindow::InitAdminNotice;
  ChatScreens::Register();
  ChatScreens::InstallHooks();
  LobbySources::StartChat = [] { (void)ChatServerManager::Instance()->Initialize(); };
  TroopEditorServices::UpdateGuildWarDefenseDeck = [](const std::vector<WarJoinInfo>& decks) {
    if (auto* chat = ChatServerManager::Connection()) chat->UpdateGuildWarDefenseDeck(decks);
  };
  GachaResultHooks::ChatLogined = [] {
    const auto* chat = ChatServerManager::Connection();
    return chat && chat->Logined();
  };
  GachaResultHooks::ChatLucky = [](const std::string& nickname, int32_t unitId) {
    if (auto* chat = ChatServerManager::Connection()) chat->Lucky(nickname, unitId);
  };
}

}  // namespace

namespace ClientServices {

void Install() {
  AssetBundleManager::AssetDirectMode =
      DefineManager::AssetMode == DefineManager::ASSET_MODE::ASSET_DIRECT;
  AssetBundleManager::BaseDownloadURLSource = [] {
    return GameServer::URL[GameServer::URL_BUNDLE];
  };
  GameRestart::SetHandler([] { GameSceneManager::Instance()->GotoRestart(); });
  // The guest id the gate reply takes when it asks for no random one: the device's identifier
  // from the platform services (none without them, and the gate makes a random id).
  // The developer server popup fills an emptied guest id field with the same identifier.
  const auto deviceIdentifier = [] {
    engine::services::Services* s = engine::services::current();
    return s && s->device ? s->device->unique_identifier() : std::string();
  };
  NetworkEnvironment::DeviceUniqueIdentifier = deviceIdentifier;
  ServerSelectWindow::DeviceUniqueIdentifier = deviceIdentifier;
  LocalizeManager::InstallServices();
  AccountServices::Install();
  HeroServices::Install();
  ItemServices::Install();
  InstallChat();
  AccountRequestHooks::SendNewQuest = [] { QuestManager::Instance()->Send_NewQuest(nullptr); };
  CommunityButtonEntity::ReportVisitSite = [](const std::string& siteName) {
    QuestManager::Instance()->Send_VisitSite(nullptr, siteName);
  };
  // The quest state's new flag (the account's new-state reply sets it too) and the quest dot
  // reading it; the value names of the quest titles, the lobby's quest group titles and the
  // all-clear event log.
  AccountRequestHooks::QuestNew = [](bool newQuest) {
    QuestManager::Instance()->UseActivateClearQuest = newQuest;
  };
  RedDotSources::QuestClear = [] { return QuestManager::Instance()->UseActivateClearQuest; };
  QuestHooks::PropertyName = [](int32_t faction) {
    return LocalizeManager::Instance()->GetPropertyName(faction);
  };
  QuestHooks::UnitGradeName = [](int32_t grade) {
    return LocalizeManager::Instance()->GetUnitGradeName(grade);
  };
  QuestHooks::EquipGradeName = [](int32_t grade) {
    return LocalizeManager::Instance()->GetEquipGradeName(grade);
  };
  LobbySources::QuestGroupTitle = [](const std::string& questGroupId) {
    const auto& packages = QuestManager::Instance()->FindCacheQuestGroupID(questGroupId);
    return packages.empty() ? std::string() : packages.front().GetTitle();
  };
  QuestHooks::LogQuestAllClear = [](QuestGroupType group) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_QuestAllClear(group);
  };
  // The tutorials of a campaign battle scene being loaded, and the tutorial-battle fact the back
  // key reads.
  BattleSetupServices::BeginTutorial = [](Battle::GameModeType mode) {
    if (mode == Battle::GameModeType::CAMPAIN)
      TutorialManager::Instance()->BeginTutorial(TutorialStartType::JoinStage);
  };
  TutorialHooks::IsTutorialBattle = [] {
    return !BattleStageManager::IsQuitting() && BattleStageManager::Instance()->IsTutorial();
  };
  // The lobby's tutorials: the main menu's readiness, an occasion by its name, the limit break.
  LobbySources::MainMenuTutorialReady = [](int32_t priority) {
    return TutorialManager::Instance()->CheckReadyTutorial(TutorialStartType::JoinMainMenu,
                                                           priority);
  };
  LobbySources::BeginTutorial = [](const std::string& startType) {
    TutorialManager::Instance()->BeginTutorial(
        Utils::ParseEnum(startType, TutorialStartType::None));
  };
  LobbySources::BeginLimitBreak = [] { TutorialManager::Instance()->BeginLimitBreak(); };
  // The announcement of the contents a won campaign stage unlocked, opened by the tutorials.
  ContentUnlockMessagePopup::Register();
  // The story dialogue popup, which the dialogue manager opens for the lobby, the dungeon and the
  // guild house.
  DialogPopup::Register();
  // The tutorial window, its dialogs and the fade-out, and the scene facts the window waits on.
  TutorialTemplates::Register();
  TutorialWindowHooks::CurrentSceneName = [] { return GameSceneManager::GetSceneName(); };
  TutorialWindowHooks::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  TutorialWindowHooks::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  TutorialManager::SetUi(std::make_shared<QuestScreensTutorialUi>());
  // The guild war screen's tutorial for the master and the captains.
  GuildWarScreenHooks::BeginWarTutorial = [] {
    TutorialManager::Instance()->BeginTutorial(TutorialStartType::JoinGuildWarByWarMemeber);
  };
  // The tutorials the contents begin on their own occasions: the ability screen's first chosen
  // hero, the next chapter's reply, the tower's floor screen and the end of a draw.
  const auto beginTutorial = [](TutorialStartType type) {
    return [type] {
      if (!TutorialManager::IsQuitting()) TutorialManager::Instance()->BeginTutorial(type);
    };
  };
  AbilityPickers::BeginJoinAbilityTutorial = beginTutorial(TutorialStartType::JoinAbility);
  CampaignHooks::BeginNextChapterTutorial = beginTutorial(TutorialStartType::InNextChapter);
  TowerFloorHooks::BeginJoinKingsTowerTutorial = beginTutorial(TutorialStartType::JoinKingsTower);
  GachaResultHooks::BeginGachaEndTutorial = beginTutorial(TutorialStartType::GachaEnd);
  CampaignServices::Install();
  VipServices::Install();
  GachaServices::Install();
  TowerServices::Install();
  FriendServices::Install();
  ArenaServices::Install();
  WorldBossServices::Install();
  RankBoardServices::Install();
  // The ranked PvE's day-change hook, and the windows its level-up wait watches.
  PveRankingServices::Install();
  PveRankingHooks::IsWindowShown = [](const std::string& key) {
    return !GuiManager::IsQuitting() && GuiManager::Instance()->IsShowExistGUI(key);
  };
  HousingServices::Install();
  // The arena's event logs; the battle set-up installs the arena's other hooks itself, the world
  // arena screen its new-record popup.
  ArenaHooks::LogArenaStart = [] {
    if (DravManager* drav = DravManager::Instance()) drav->Log_ArenaStart();
  };
  ArenaHooks::LogArenaResult = [](bool win) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_ArenaResult(win);
  };
  ShopServices::Install();
  StoreService::Install();
  Battle::InstallCharacterStatServices();
  WorldBossHooks::DefaultStatHp = [](int32_t unit, int32_t level, int32_t grade, int32_t tier) {
    return static_cast<double>(Battle::CharacterStat::GetDefaultStat(unit, level, grade, tier).HP);
  };
  Battle::RegisterEffectObjectTemplates();
  // The battle set-up's scene change runs through the load-task pipeline; its toasts are the
  // window manager's.
  BattleStageManager::InstallLocalSettingsSource();
  BattleSetupServices::GotoBattleScene = [](bool noLoadingPage) {
    GameSceneManager::GotoBattleScene(!noLoadingPage);
  };
  BattleSetupServices::ShowToast = [](const std::string& key) {
    if (!GuiManager::IsQuitting())
      GuiManager::Instance()->ShowToastMessage(Localize::TextOrKey(key), 2.0f);
  };
  // The DPS test battle reads the developer tools' set-up asset.
  DevTools::Install();
  // The developer console's scene facts and the run game's reset of its admin reply.
  ConsoleCheatHooks::SceneName = [] { return GameSceneManager::GetSceneName(); };
  ConsoleCheatHooks::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  ConsoleCheatHooks::ResetRunGame = [] {
    RunGameManager* run = RunGameManager::Instance();
    run->SetTimers({});
    std::fill(run->CurrentReward.begin(), run->CurrentReward.end(), 0);
    // A shown run game popup leaves through its exit action: the game ends, the lobby's music.
    if (GuiManager::IsQuitting()) return;
    if (RunGamePopup* popup = GuiManager::Instance()->Find<RunGamePopup>()) popup->OnExit();
  };
  HeroTroopPopup_New::InstallServices();
  HeroPromoteScreens::InstallHooks();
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
  GuiServices::Install();
  AccountManager::SetUi(std::make_shared<ClientAccountUi>());
  // Attribution milestones and the day's ad record follow the account's replies.
  AdjustManager::InstallHooks();
  // Each level gained is also an event log of the publisher, beside the attribution milestone.
  RewardEnvironment::LogPlayerLevel = [](int32_t level) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_PlayerLevel(level);
  };
  AccountEnvironment::LogStage = [](const std::string& stage, bool isStart) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_Stage(stage, isStart);
  };
  AccountEnvironment::LogTowerFloor = [](int32_t floor, bool isStart) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_Cromyanon(floor, isStart);
  };
  AccountEnvironment::LogLabyrinth = [](int32_t floor, bool isStart) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_Labyrinth(floor, isStart);
  };
  AdsManager::InstallHooks();
  AdsManager::RefreshAdsRedDot = [] { RedDotManager::Refresh(RedDotType::ADS); };
  TermsPopup::Register();
  RegionSelectPopup::Register();
  MainUserWindow::Register();
  // The lending popups, and the lend-request flag and rented heroes the red dots and hero slots
  // read.
  MercenaryScreens::Register();
  // The friend popup with its management popup, the other player's profile (which the player
  // icons open) and the top menu's friend button.
  FriendPopup::Register();
  RewardPopup::Register();
  // The bag and the item popups its slots open by kind.
  ItemUsePopups::Register();
  ItemSelectUsePopup::Register();
  ItemDescriptionPopups::Register();
  ItemInventoryPopup::Register();
  ItemInventoryPopup::FurnitureSets = [] {
    return HousingManager::Instance()->GetHousingObjectSetList();
  };
  ItemAmountBuyPopup::Register();
  MailPopup::Register();
  ArenaMatchPopup::Register();
  ArenaRecordPopup::Register();
  ArenaTrainningPopup::Register();
  WorldArenaPopup::Register();
  ArenaListPopup::Register();
  GeneralArenaPopup::Register();
  GeneralArenaRewardPopup::Register();
  ArenaListHooks::IsTutorialPlaying = [] { return TutorialManager::Instance()->IsPlaying(); };
  // The arena screens' nickname popup in its forced form while the free change is unused, and
  // the world arena's join tutorial.
  OptionChangeNickNamePopup::Register();
  WorldArenaScreenHooks::OpenForcedNicknamePopup = [] { OptionChangeNickNamePopup::Open(true); };
  // The rest of the profile editing popups, which the options screen opens.
  OptionChangeGenderPopup::Register();
  OptionChangeProfilePopup::Register();
  OptionCustomProfilePopup::Register();
  // The options screen, which the lobby's profile button opens.
  OptionPopup::Register();
  OptionInputCouponPopup::Register();
  OptionAccountSettingsPopup::Register();
  OptionLanguagePopup::Register();
  ChannelSelectPopup::Register();
  // The account's deletion ends in the publisher layer's logout, as the account popup's does.
  AccountRequestHooks::Logout = [] { DravManager::Instance()->Logout(); };
  LobbySources::OpenOptionPopup = [] { OptionPopup::Open(); };
  WorldArenaScreenHooks::BeginJoinWorldArenaTutorial = [] {
    TutorialManager::Instance()->BeginTutorial(TutorialStartType::JoinWorldArena);
  };
  // The return from a replay chosen from the records reopens the records too.
  AreaMainWindow::FromReplayList = [] {
    return BattleStageManager::Instance()->CurrentBattleState_Origin ==
           Battle::BattleStateType::REPLAY_SELECT;
  };
  // The bounty board, with the lobby's entry request and the new-bounty dot's clearing.
  BountyPopup::Register();
  VipRewardPopup::Register();
  StageTowerListPopup::Register();
  // The guild boss screen with its records, unlock and sweep popups; the return from a boss
  // battle opens it on the page shown last.
  GuildGeneralBossPopup::Register();
  // The guild war screen with its opponent list, ticket purchase, season result and records.
  GuildWarPopup::Register();
  // The world boss screen and its mission popup, which the manager's OpenPopup reaches.
  WorldBossPopup::Register();
  // The ranking boards' overview, rank list and milestones, with the camp menu's entry request
  // and red dot.
  RankingBoardPopup::Register();
  LobbySources::OpenTowerPopup = [] { StagetowerManager::Instance()->OpenTowerPopup(false); };
  // The camp's tavern opens the summon shop; the red dots ask whether a 10-draw can be paid.
  GachaDismissSelectPopup::Register();
  WishListPopup::Register();
  GachaResultPopup::Register();
  GachaSelectPopup::Register();
  GachaPercentPopup::Register();
  GachaShopPopup::Register();
  // The attic lucky box and the furniture summon rooms, opened from the summon shop's tabs.
  AtticPopup::Register();
  FurnitureGachaPopup::Register();
  LobbySources::OpenGachaShop = [] { GachaManager::Instance()->OpenGachaShop(false); };
  RedDotSources::GachaPriceCount = [](int32_t count) {
    return GachaManager::IsPossiblePriceCount(count);
  };
  RedDotSources::FurniturePriceCount = [] { return HousingManager::IsPossiblePriceCount(); };
  RedDotSources::HousingLikeReddot = [] { return HousingManager::Instance()->IsShowLikeReddot(); };
  HousingHooks::RefreshLikeRedDot = [] { RedDotManager::Refresh(RedDotType::HOUSINGLIKE); };
  // The housing screens' steps of leaving a visit and the lobby's housing entry, and the house
  // popup with the lobby's opener of it.
  HousingScreens::InstallHooks();
  HousingPopup::Register();
  // The furniture shop and set purchase, the furniture information, the guest book, the share
  // preview and the sale notice, and the furniture upgrade popup, which slots and the information
  // popup ask for by name.
  HousingShopScreens::Register();
  FurnitureUpgradePopup::Register();
  RedDotSources::AtticPriceCount = [](int32_t count) {
    return AtticManager::IsPossiblePriceCount(count);
  };
  AtticManager::RefreshGachaRedDot = [] { RedDotManager::Refresh(RedDotType::GACHA); };
  FriendManager::RefreshFriendRedDot = [] { RedDotManager::Refresh(RedDotType::FRIEND); };
  FriendManager::ShowToast = [](const std::string& key, float seconds) {
    if (!GuiManager::IsQuitting())
      GuiManager::Instance()->ShowToastMessage(Localize::TextOrKey(key), seconds);
  };
  FriendManager::ShowMessageBox = [](const std::string& titleKey, const std::string& textKey) {
    if (!GuiManager::IsQuitting())
      GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, true,
                                             {titleKey, textKey});
  };
  // The friend dot's inputs: the request flag, the lending flag and today's friendship gifts.
  RedDotSources::FriendNewRequest = [] {
    return FriendManager::Instance()->GetFriendRequestorReddot();
  };
  RedDotSources::FriendNewMercenary = [] {
    return FriendManager::Instance()->GetMercenaryReddot();
  };
  RedDotSources::FriendPointState = [] {
    FriendManager& friends = *FriendManager::Instance();
    const TableData::TableData_Friend* config = TableManager::Friend();
    RedDotSources::FriendPoints points;
    points.recvToday = friends.GetTodayRecvPoint();
    points.recvLimit = config ? config->DailyFshipTake : 0;
    points.giveDone = !config || friends.GetTodaySendPoint() >= config->DailyFshipGive;
    for (const auto& buddy : *friends.GetCurFriendList(FriendSortType::NONE)) {
      if (buddy) points.friends.push_back({buddy->recvstate, buddy->sendstate});
    }
    return points;
  };
  // Ranking rows mark friends; the top bar's player icon shows the local player.
  GenericRankEntity::IsMyFriendPlayer = [](int64_t playerid) {
    return FriendManager::Instance()->IsMyFriendPlayer(playerid);
  };
  TopStatusWindow::ShowProfile = [](engine::SceneObject& slot, const PlayerProfileInfo& info) {
    if (auto* icon = slot.get_component<PlayerProfileSlot>())
      icon->InitializeSlot(info, nullptr, false);
  };
  UpgradeEquipSlot::FurnitureExp = [](int32_t tableId, int32_t lv, int32_t exp) {
    return HousingManager::GetFurnitureExp(tableId, lv, exp);
  };
  RedDotSources::WorldBossMissionReddot = [](int32_t index) {
    return WorldBossManager::Instance()->IsMissionReddot(index);
  };
  WorldmapPopup::IsWorldBossOut = [] { return WorldBossManager::Instance()->IsEmergence(); };
  // The run game: the login's amounts, run records and time, and its red dot.
  AccountRequestHooks::RunGame = [](SharedList<int32_t> amounts,
                                    SharedList<Shared<ZKShare::Define::SRunHero>> heroes,
                                    engine::DateTime now) {
    RunGameManager::Instance()->SetLoginData(std::move(amounts), std::move(heroes), now);
  };
  RedDotSources::RunGameReddot = [] { return RunGameManager::Instance()->IsReddot(); };
  // The run game bundle's tile sets are built in code.
  RunGameTemplates::Register();
  // The run game's screens: the popup (with its hero list's rows), the result, today's rewards
  // and the help panel; the controller's restart and result popup, and the hero list's chosen
  // runner.
  RunGamePopup::Register();
  RunGameWindows::Restart = &RunGamePopup::ReopenForRestart;
  RunGameWindows::ShowRewardPopup = &RunGameRewardPopup::Open;
  HeroSlotInventory_RunGame::ChosenUnitID = [] { return RunGameManager::Instance()->m_nUnitID; };
  // The race: the news reply's new-race flag, the race dots' inputs and their refresh after a
  // race reply, the quests' entry to the race, the mini-game menu (the adventure hub's opener of
  // it), the race selection, the past races, the result and the replay screen with its pooled
  // runners and tiles.
  AccountRequestHooks::RaceNew = [](bool newRace) {
    RaceManager::Instance()->SetEnableRedDot(newRace);
  };
  RedDotSources::RaceNew = [] { return RaceManager::Instance()->IsEnableRedDot(); };
  RedDotSources::RaceNewReward = [] { return RaceManager::Instance()->IsEnableRewardDot(); };
  RaceManager::RefreshRaceRedDot = [] {
    RedDotManager::Refresh(RedDotType::MINIGAME);
    RedDotManager::Refresh(RedDotType::RACE_REWARD);
  };
  QuestMove::RaceEnter = [](std::function<void()> then) {
    RaceManager::Instance()->Send_RaceEnter(std::move(then));
  };
  MiniGamePopup::Register();
  RaceSelectPopup::Register();
  RacePastPopup::Register();
  RaceResultPopup::Register();
  RaceGamePopup::Register();
  // The login banners' and the notices' popups, which the service manager opens, and the popups
  // of texts and links.
  ImageBannerPopup::Register();
  NoticePopup::Register();
  ServicePopups::Register();
  // The hero popup with its level-up popups; its promotion tap opens the lobby only in the main
  // scene.
  HeroManagePopup::Register();
  HeroManagePopup::RegisterTemplate();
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
  HeroScreens::InMainScene = [] {
    return GameSceneManager::GetSceneType() == AssetBundleSceneType::Main;
  };
  // The tooltip views and the currency bar's entry are built in code; the item slots open their
  // tooltips through the tooltip framework, which names factions and hero states in the language
  // shown.
  TooltipTemplates::Register();
  CurrencyTopEntity::Register();
  TooltipTargetUI::InstallItemSlotTooltips();
  TooltipNames::FactionName = [](int32_t faction) {
    return LocalizeManager::IsQuitting() ? std::string()
                                         : LocalizeManager::Instance()->GetPropertyName(faction);
  };
  TooltipNames::HeroStateName = [](int32_t type) {
    return LocalizeManager::IsQuitting() ? std::string()
                                         : LocalizeManager::Instance()->GetHeroStateTypeName(type);
  };
  StageInformationPopup::Register();
  CampainMainWindow::Register();
  ChapterStoryPopup::Register();
  IdleRewardPopup::Register();
  WorldmapPopup::Register();
  // The stage map's clear animation plays inside the load pipeline.
  // The account level-up popup the reward helpers open by name; the stage map's clear waits
  // while it shows.
  LevelupPopup::Register();
  CampainMainWindow::LevelUpPopupShown = [] {
    return !GuiManager::IsQuitting() && GuiManager::Instance()->IsShowExistGUI<LevelupPopup>();
  };
  CampainMainWindow::PushDirecting = [](std::function<engine::Sequence()> directing) {
    if (!LoadTaskManager::BeginPush()) return false;
    LoadTaskManager::PushTask(std::make_unique<LoadTask_DirectingProcess>());
    LoadTask_DirectingProcess::OnQueueDirectingProcessEvent.push_back(std::move(directing));
    LoadTaskManager::EndPush(LoadPageType::LoadPage_DirectingProcessNotFinishEvent);
    return true;
  };
  // The return from a battle reopens the lobby and, after a selected replay, the stage popup.
  SceneChangeServices& sceneChange = SceneChangeServices::Get();
  sceneChange.LastPopupStage = [] {
    const TableData::TableData_Stage& row = StageManager::Instance()->LastestPopupStageData;
    return std::pair{row.ChapterID, row.StageID};
  };
  sceneChange.HeroManageLastUnitID = [] { return HeroManagePopup::lastUnitID; };
  // A battle after a battle keeps the scene: its set-up scripts start again for the next battle.
  sceneChange.StartBattleSceneLocalScripts = [] {
    if (!InGameController::IsQuitting())
      InGameController::Instance()->StartBattleSceneLocalScripts();
  };
  // The labyrinth scene's load waits for the labyrinth's entry; every scene change's end reaches
  // the labyrinth manager, which then re-subscribes to the hero screen's events.
  sceneChange.SendMazeEnter = [](SceneChangeServices::Reply entered,
                                 SceneChangeServices::Failure failed) {
    MazeManager::Instance()->Send_RequestMazeEnter(std::move(entered), std::move(failed));
  };
  static engine::Connection mazeSceneEnd;
  GameSceneManager::OnEventChangedSceneEnd.remove(mazeSceneEnd);
  mazeSceneEnd =
      GameSceneManager::OnEventChangedSceneEnd.add([] { MazeHooks::OnChangedSceneEnd.raise(); });
  sceneChange.Open = [logged = sceneChange.Open.function()](std::string line) {
    if (line == "FriendPopup::InitializePopup" && FriendPopup::Open()) return;
    if (!OpenCampaignWindow(line) && !EventScreens::OpenSceneChangePage(line) && logged)
      logged(std::move(line));
  };
  ScreenEffectManager::InstallShakeHandler();
  // The scene router lives above the screen effects: every scene change clears them, and every
  // loaded scene's main camera and ambient light become the rest they return to.
  static engine::Connection effectsClear, effectsDefaults;
  GameSceneManager::OnEventChangedSceneBegin.remove(effectsClear);
  effectsClear = GameSceneManager::OnEventChangedSceneBegin.add([] {
    if (ScreenEffectManager::IsQuitting()) return;
    if (auto* effects = engine::find_object_of_type<ScreenEffectManager>(true))
      effects->OnChangeScene();
  });
  GameSceneManager::OnEventChangedSceneEnd.remove(effectsDefaults);
  effectsDefaults = GameSceneManager::OnEventChangedSceneEnd.add([] {
    if (ScreenEffectManager::IsQuitting()) return;
    ScreenEffectManager::Instance()->RecordSceneDefaults();
  });
  LoadingPopup::AllCamerasDisabled = [] { return GameManager::ALL_CAMERA_DISENABLED; };
  // The named pools hang under the game manager's object, and go with it on a restart.
  ResourceManager::PoolRoot = []() -> engine::SceneObject* {
    return GameManager::IsQuitting() ? nullptr : &GameManager::Instance()->object();
  };
  // The login reply's banners and notices, and the account refresh's unread-notice flag.
  AccountEnvironment::SetServiceNotices = [](ServiceManager::Banners banners,
                                             ServiceManager::Notices notices) {
    ServiceManager::Instance()->SetImageBannerList(std::move(banners));
    ServiceManager::Instance()->SetNoticeList(std::move(notices));
  };
  AccountRequestHooks::NoticeNew = [](bool unread) {
    ServiceManager::Instance()->SetNewNotice(unread);
  };
  static ClientInGameServices inGame;
  InGameServices::Installed = &inGame;
  // The battles' clip-event and skill-hit particles and the buff grants' hit sounds.
  SkillPresentation::Install();
  // The battle units' and cut-ins' templates and what the battle scene's initializer asks above the
  // battle.
  UnitStatusBar::InstallOnUnitTemplates();
  BattleHudTemplates::Register();
  TroopTemplates::Register();
  BattleSceneExits::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  BattleSceneExits::GotoMazeScene = [] { GameSceneManager::GotoMazeScene(); };
  BattleSceneExits::GotoDungeonScene = [](int32_t dungeonID) {
    GameSceneManager::GotoDungeonScene(dungeonID);
  };
  // The result popups: their templates, the close guard's load flag and the ranked PvE's grade.
  ResultPopupTemplates::Register();
  ResultPopupBase::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  // The world notice hides player events during loads; the touch effect follows its option.
  WorldNoticeWindow::IsLoadRunning = [] { return LoadTaskManager::IsLoading(); };
  static engine::Connection touchOption;
  OptionManager::OnEventChangeTouchEffect.remove(touchOption);
  touchOption =
      OptionManager::OnEventChangeTouchEffect.add(&TouchEffectWindow::HandlerTouchEffectView);
  BattleSetupServices::SetPveClearGrade = [](int32_t grade) {
    ResultPopup_PveRanking::ClearGrade = grade;
  };
  TroopEditorServices::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  TroopEditorServices::GotoMazeScene = [] { GameSceneManager::GotoMazeScene(); };
  TroopEditorServices::GotoDungeonScene = [](int32_t dungeonID) {
    GameSceneManager::GotoDungeonScene(dungeonID);
  };
  TroopEditorServices::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  TroopEditorServices::CurrentDungeonID = [] {
    return SceneChangeServices::Get().CurrentDungeonID();
  };
  TroopEditorServices::PveRankingIsBreakTime = [] {
    return SceneChangeServices::Get().PveRankingIsBreakTime();
  };
  TroopEditorServices::IsEventBossBattle = [] {
    return SceneChangeServices::Get().EventBossBattle();
  };
  TroopEditorServices::IsExpireEventBoss = [] {
    return EventManager::Instance()->IsExpireEventBoss();
  };
  // The preset panel opens once the troop content is unlocked.
  TroopEditorServices::IsUnlockTroop = [] {
    return UnlockManager::Instance()->IsUnlockContent(ContentType::Troop);
  };
  // The tower's title floor and the faction tower's start checks: its faction and its daily limit.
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
  // A labyrinth battle on auto starts by itself.
  TroopEditorServices::IsMazeAuto = [] { return MazeManager::Instance()->GetAuto(); };
  // The saved arena defence deck is the arena tutorial's save step.
  TroopEditorServices::OnArenaDeckSaved = [] {
    TutorialManager::OnProcessEvent.raise(TutorialProcessType::ArenaSave);
  };
  BattleGraphTemplates::Register();
  BattleGraphs::Services::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  UnitTemplates::Register();
  CutInTemplates::Register();
  // The shown damage numbers, buff icons, coins, reward boxes and guild-war cut-ins replace the
  // stand-ins.
  BattleWorldObjects::Register();
  BattleWorldObjects::RegisterCutIns();
  static ClientBattleSceneServices battleScene;
  BattleSceneServices::Installed = &battleScene;
  static ClientBattleResultServices battleResult;
  BattleResultServices::Installed = &battleResult;
  // Every window is hidden and every cached one destroyed when a batch of load tasks begins. The
  // window manager lives below the load pipeline, so the subscription is made here; a manager
  // that does not exist yet has nothing to hide.
  static engine::Connection beginLoad;
  LoadTaskManager::OnEventBeginLoad.remove(beginLoad);
  beginLoad = LoadTaskManager::OnEventBeginLoad.add([] {
    if (GuiManager::IsQuitting()) return;
    if (auto* gui = engine::find_object_of_type<GuiManager>(true)) gui->HandlerHideGuiBaseAll();
  });
  // Every load switches the main camera back on, unless its lock is set.
  static engine::Connection cameraOnLoad;
  LoadTaskManager::OnEventBeginLoad.remove(cameraOnLoad);
  cameraOnLoad = LoadTaskManager::OnEventBeginLoad.add([] {
    if (MainCameraManager::IsQuitting()) return;
    if (auto* camera = engine::find_object_of_type<MainCameraManager>(true))
      camera->HandlerActiveCamera();
  });
  // The guild's home and membership windows, which the guild manager reaches through its UI.
  GuildScreenUi::Install();
  // The camp's guild building and the guild-war side button ask the guild manager; its guild
  // changes reach the side button. A restart's release of the manager drops the listeners of its
  // change event, so the relay is made again whenever a scene has loaded.
  CampMainWindow::IsHaveGuild = [] { return GuildManager::Instance()->IsHaveGuild(); };
  CampMainWindow::SendGuildRecommend = [](std::function<void(bool)> joined) {
    GuildManager::Instance()->Send_GuildRecommend(std::move(joined));
  };
  LobbySources::GuildEnter = [](std::function<void()> entered) {
    GuildManager::Instance()->Send_GuildEnter(std::move(entered));
  };
  LobbySources::GuildWarOpen = [] { return GuildManager::Instance()->IsPossiableGuildWar(); };
  static engine::Connection guildChange, guildChangeRelay;
  const auto relayGuildChange = [] {
    GuildManager::OnChangeGuild.remove(guildChange);
    guildChange = GuildManager::OnChangeGuild.add(
        [](const Shared<ZKShare::Define::SGuild>&) { LobbySources::OnChangeGuild.raise(); });
  };
  relayGuildChange();
  GameSceneManager::OnEventChangedSceneEnd.remove(guildChangeRelay);
  guildChangeRelay = GameSceneManager::OnEventChangedSceneEnd.add(relayGuildChange);
  // The cash shop's purchase popups and the special seller's offers, which wait for the lobby.
  CashShopPurchasePopup::Register();
  CashShopPackageTemplates::Register();
  CashShopPackageVariantTemplates::Register();
  CashShopBannerTemplates::Register();
  SpecialSellerScreens::Register();
  // The tower's all-cleared message waits while a special-seller offer is up.
  TowerFloorHooks::SpecialSellerPending = &SpecialSellerScreens::OfferPending;
  CashShopHooks::SceneName = [] { return GameSceneManager::GetSceneName(); };
  // The lobby's badges and top-menu rows read the cash shop, the events, the bag and the quests.
  LobbyMenuSources::Install();
  // The cash shop screen, the content shops' reset confirmation and the content shops' entry.
  CashShopPopup::Register();
  ContentShopPopup::Register();
  // The ranked PvE screen, which the adventure area and the return from its battle open.
  PveRankingPopup::Register();
  LobbySources::PveRankingEnter = [](std::function<void()> entered) {
    PveRankingManager::Instance()->Send_Enter(std::move(entered));
  };
  SceneChangeServices& pveSceneChange = SceneChangeServices::Get();
  pveSceneChange.Open = [next = pveSceneChange.Open.function()](std::string line) {
    if (line == "PveRankingPopup::InitializePopup" && PveRankingPopup::Open()) return;
    if (next) next(std::move(line));
  };
  // The content shops' entry, which the lobby's shop buttons and the labyrinth's shop button send
  // before the shop opens.
  const auto contentShopEnter = [](std::function<void()> entered) {
    ContentShopManager::Instance()->Send_ShopEnter(std::move(entered));
  };
  LobbySources::ContentShopEnter = contentShopEnter;
  MazeSceneHooks::SendShopEnter = contentShopEnter;
  // The labyrinth's board: its templates and popups, the screens the labyrinth manager opens, the
  // scene router it leaves through, and the scene change that opens it.
  MazeWindow::Register();
  MazeManager::SetUi(std::make_shared<MazeScreensUi>());
  MazeSceneHooks::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  MazeSceneHooks::CurrentSceneName = [] { return GameSceneManager::GetSceneName(); };
  MazeSceneHooks::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  SceneChangeServices& mazeSceneChange = SceneChangeServices::Get();
  mazeSceneChange.Open = [next = mazeSceneChange.Open.function()](std::string line) {
    if (!OpenMazeWindow(line) && next) next(std::move(line));
  };
  // The dungeon list, its information popup and the battle tile's popup, and the scene router the
  // entry popup goes through.
  DungeonStagePopup::Register();
  ConditionBattleInfomationPopup::Register();
  ConditionHeroListPopup::Register();
  ClearPopup::Register();
  DungeonTilePopups::Register();
  DungeonTilePopups::InstallTileWindows();
  // The dungeon's toasts, raised above the standard place, on the Front layer.
  DungeonManager::SetUi(std::make_shared<DungeonScreensUi>());
  DungeonSceneHooks::GotoDungeonScene = [](int32_t id) { GameSceneManager::GotoDungeonScene(id); };
  DungeonSceneHooks::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  DungeonSceneHooks::IsDungeonScene = [] {
    return GameSceneManager::GetSceneType() == AssetBundleSceneType::Dungeon;
  };
  // The adventure area's dungeon building loads the dungeons' state before the list opens.
  LobbySources::DungeonEnter = [](std::function<void()> entered) {
    DungeonManager::Instance()->Send_Enter(std::move(entered));
  };
  // The dungeon scene's screen, which the scene change into the dungeon opens, and the list the
  // return from a dungeon opens.
  DungeonMainPopup::Register();
  SceneChangeServices& dungeonSceneChange = SceneChangeServices::Get();
  // The return from a dungeon battle opens the dungeon being played.
  dungeonSceneChange.CurrentDungeonID = [] { return DungeonManager::Instance()->GetDungeonID(); };
  dungeonSceneChange.Open = [next = dungeonSceneChange.Open.function()](std::string line) {
    const std::vector<std::string> words = engine::split(line, ' ');
    if (words.size() == 2 && words[0] == "DungeonMainPopup::InitPopup" &&
        DungeonMainPopup::Open(engine::parse_int32(words[1]).value_or(0)))
      return;
    if (line == "DungeonStagePopup::InitPopup" && !GuiManager::IsQuitting()) {
      if (auto* list = GuiManager::Instance()->Show<DungeonStagePopup>(
              GuiManager::ELayerType::Front, true)) {
        list->InitPopup();
        return;
      }
    }
    if (next) next(std::move(line));
  };
  // Content unlocks: the account's state changes raise the unlock event, and the contents and
  // screens that wait for an unlock answer ask the unlock manager.
  AccountEnvironment::RefreshUnLockContent = [] { UnlockManager::RefreshUnLockContent(); };
  const auto isUnlockContent = [](ContentType content) {
    return UnlockManager::Instance()->IsUnlockContent(content);
  };
  WorldBossHooks::IsUnlockContent = isUnlockContent;
  TowerHooks::IsUnlockContent = isUnlockContent;
  RedDotSources::IsUnlockContent = isUnlockContent;
  GuildBuildingWindow::IsUnlockContentAt = [](ContentType content, const std::string& stage) {
    return UnlockManager::Instance()->IsUnlockContent(stage, content);
  };
  // The ranked PvE's season break, asked by the return from battle, the troop editor and the
  // battle's checks.
  SceneChangeServices::Get().PveRankingIsBreakTime = [] {
    return PveRankingManager::Instance()->IsBreakTime().first;
  };
  // The trigger mission row, and the lobby and cash shop windows its go-to opens; a trigger's
  // unlock text names its unlocking quest by the quest's title.
  TriggerMissionEntity::Register();
  TriggerManager::MoveHooks().questTitle = [](const QuestPackage& quest) {
    return quest.GetTitle();
  };
  // The "go" buttons' content navigation, for quests and trigger missions.
  QuestMove::Register();
  // The quest popup and its rows, which QuestPopup::Open shows after Quest/Enter.
  QuestPopup::Register();
  LobbySources::GotoMazeScene = [] { GameSceneManager::GotoMazeScene(); };
  // The event manager: the account's login steps and attendance update, the day change and the
  // rewards' pass points reach it; its event dots, the lobby's event entry and the chapter story
  // popup's next chapter reach it from the screens.
  EventManager::InstallHooks();
  EventManager::Hooks().refreshEventRedDot = [] { RedDotManager::Refresh(RedDotType::EVENT); };
  RedDotSources::EventReddot = [] { return EventManager::Instance()->IsReddot(); };
  LobbySources::EventEnter = [](std::function<void()> then) {
    EventManager::Instance()->Send_EventEnter(std::move(then));
  };
  ChapterStoryPopup::ShowUnlockAttend = [] { EventManager::OnShowUnlockAttendEvent.raise(); };
  // The event list, the page host and the attendance pages, with the manager's window hooks.
  EventScreens::Register();
  // The return from an event boss battle reopens the page of the event boss the page kept.
  SceneChangeServices& bossReturn = SceneChangeServices::Get();
  bossReturn.EventBossBattle = [] { return EventManager::Instance()->m_eventBossBattle; };
  // Its load waits for the quest state; a refused request ends the wait in the load's box.
  bossReturn.SendEnterQuest = [](SceneChangeServices::Reply entered,
                                 SceneChangeServices::Failure failed) {
    QuestManager::Instance()->Send_EnterQuest(std::move(entered), std::move(failed));
  };
  bossReturn.EventBossPresetID = [] {
    const EventManager::RowRef& row = EventManager::Instance()->GetCurrEventBossTable();
    return row ? row->EventPreset : 0;
  };
  bossReturn.EventBossTableID = [] {
    const EventManager::RowRef& row = EventManager::Instance()->GetCurrEventBossTable();
    return row ? row->EventID : 0;
  };
  EventBossPopup::InMainScene = HeroScreens::InMainScene;
}

}  // namespace ClientServices
