#pragma once
// The census's two lists of windows kept out on purpose, each with its reason: the registered
// windows no opener in the sources reaches, and the windows a player can open that the lobby tour
// does not show.

#include <string>
#include <string_view>
#include <vector>

#include "boot/WindowCensus.h"

namespace WindowLists {

// The registered windows no opener in the sources reaches, each with why it stays registered.
inline const std::vector<WindowCensus::Unreached> kUnreachedWindows = {
    {"ConditionHeroListPopup",
     "the party list the dungeon's own list (DungeonHeroListPopup) is built on; no mode opens the "
     "plain list yet"},
    {"EquipDedicateInfomationPopup",
     "a dedicated equipment's information, kept with its template: no screen opens it yet"},
    {"EquipDedicateUpgradePopup",
     "a dedicated equipment's upgrade, kept with its template: no screen opens it yet"},
    {"GuildCalanderPopup", "the guild's attendance calendar: no guild screen offers it yet"},
    {"HousingSellNotifyPopup", "the furniture sale notice: no housing screen opens it yet"},
    {"TutorialHeroGradePopup",
     "a tutorial step's row names it as its template, which the tutorial window makes inside "
     "itself (TutorialTemplates::InstantiateStepTemplate), not through the window manager"},
    {"OptionEditTroopPopup",
     "the troops' representative heroes: no screen opens it yet, and its save keeps nothing"},
};

// The reason of a developer tool's window: the player's tour leaves it to the administrator's.
inline constexpr std::string_view kDeveloperTool =
    "a developer tool, for an administrator's account in a development build: the "
    "administrator's tour shows it";

// Why a window a player can open is not on the player's tour yet, by what the tour lacks.
inline constexpr std::string_view kBattle =
    "a battle's window of another mode than the campaign's, the one battle the player's tour "
    "plays: the world answers no other mode's begin and finish";
inline constexpr std::string_view kArena =
    "a world arena fight's new record: the tour fights no world arena battle";
inline constexpr std::string_view kBounty =
    "the bounty's choice of a support hero, from a slot of the support window: the tour opens "
    "the window only";
inline constexpr std::string_view kCampaign =
    "the campaign's chapter story: the tour plays the lobby's stage from its battle button only";
inline constexpr std::string_view kChat =
    "the chat's channel change: the tour writes in its channels only";
inline constexpr std::string_view kDungeon =
    "a dungeon tile's popup or a labyrinth's inner window: the tour opens the dungeon's map and "
    "party and the labyrinth's board only";
inline constexpr std::string_view kEquipment =
    "the equipment's windows: the tour's heroes wear none";
inline constexpr std::string_view kEventPages =
    "an event page's purchase or use: the tour shows the pages only";
inline constexpr std::string_view kFriends =
    "the friends' and mercenaries' inner windows: the tour shows the lists only";
inline constexpr std::string_view kSummons = "the summons' inner windows: the tour draws once only";
inline constexpr std::string_view kGuild =
    "the guild's inner windows: the tour shows the guild's and the war's main windows only";
inline constexpr std::string_view kHeroGrowth =
    "a hero's growth window: the tour shows the hero list, the cart and the skins only";
inline constexpr std::string_view kHouse =
    "the house's purchase and sweep windows: the tour shows the house's popups only";
inline constexpr std::string_view kBag =
    "the bag's item windows: the tour shows the bag's pages only";
inline constexpr std::string_view kAccountGrowth =
    "a notice of the account's growth (a level, an unlock, a quest's dialogue): the tour's account "
    "gains none";
inline constexpr std::string_view kMiniGames =
    "a mini game's result: the tour plays no run and watches no race to its end";
inline constexpr std::string_view kProfile =
    "the profile's change windows: the tour shows the profile and the settings only";
inline constexpr std::string_view kRankings =
    "the world boss's battle result: the tour fights no world boss";
inline constexpr std::string_view kShop = "a shop's purchase window: the tour buys nothing";
inline constexpr std::string_view kCommonBox = "a common box: no toured entry raises it";

// The windows a player can open that the player's tour does not show, each with why.
inline const std::vector<WindowCensus::Unreached> kUntouredWindows = {
    {"AbilityConfirmPopup", std::string(kHeroGrowth)},
    {"AbilityHeroSelectPopup", std::string(kHeroGrowth)},
    {"AbilityItemSelectPopup", std::string(kHeroGrowth)},
    {"AbilityPercentPopup", std::string(kHeroGrowth)},
    {"AbilityPopup", std::string(kHeroGrowth)},
    {"ArtifactChangePopup", std::string(kHeroGrowth)},
    {"ArtifactInfomationPopup", std::string(kHeroGrowth)},
    {"AtticBuyPopup", std::string(kSummons)},
    {"AtticHeroSelectPopup", std::string(kSummons)},
    {"AtticPopup", std::string(kSummons)},
    {"AtticRewardPercentPopup", std::string(kSummons)},
    {"BattleGraphPopup_GuildWar", std::string(kBattle)},
    {"BattleGraphPopup_WorldBoss", std::string(kBattle)},
    {"BattleMainWindow_GuildWar", std::string(kBattle)},
    {"BattleMainWindow_WorldBoss", std::string(kBattle)},
    {"BattlePassPurchasePopup", std::string(kEventPages)},
    {"BountyAutoDispatchPopup",
     "the bounty's automatic dispatch, which opens from the VIP level that unlocks it (2 in the "
     "world's table); the world's player is at level 1"},
    {"BountyDispatchSupportSelectPopup", std::string(kBounty)},
    {"BuffInfomationPopup", std::string(kBattle)},
    {"BuyConfirmPaymentPopup", std::string(kShop)},
    {"BuyConfirmPopup", std::string(kShop)},
    {"BuyConfirmPopup_GuildPoint", std::string(kShop)},
    {"BuyConfirmPopup_HeroIncreaseSlot", std::string(kShop)},
    {"BuyConfirmPopup_IdleReward", std::string(kShop)},
    {"BuySkinConfirmPopup", std::string(kShop)},
    {"CashShopPurchasePopup", std::string(kShop)},
    {"CashShopSelectPurchasePopup", std::string(kShop)},
    {"ChapterStoryPopup", std::string(kCampaign)},
    {"ChatChangeChannelPopup", std::string(kChat)},
    {"ClearPopup", std::string(kDungeon)},
    {"ClickMessagePopup", std::string(kCommonBox)},
    {"ClickMessagePopup_GuildWarScore", std::string(kCommonBox)},
    {"CommonStoryPopup", std::string(kCommonBox)},
    {"CommunityPopup", std::string(kCommonBox)},
    {"ConditionBattleInfomationPopup", std::string(kDungeon)},
    {"ConfirmButtonPopup", std::string(kCommonBox)},
    {"ContentShopPurchasePopup", std::string(kShop)},
    {"ContentShopResetPopup", std::string(kShop)},
    {"ContentUnlockMessagePopup", std::string(kAccountGrowth)},
    {"CreditPopup", std::string(kCommonBox)},
    {"DialogPopup", std::string(kAccountGrowth)},
    {"DungeonCoinRewardPopup", std::string(kDungeon)},
    {"DungeonMatePopup", std::string(kDungeon)},
    {"DungeonPropertyWallPopup", std::string(kDungeon)},
    {"EquipChangePopup", std::string(kEquipment)},
    {"EquipInfomationPopup", std::string(kEquipment)},
    {"EquipPromotePopup", std::string(kEquipment)},
    {"EquipResetPopup", std::string(kEquipment)},
    {"EquipUpgradePopup", std::string(kEquipment)},
    {"EquipUpgradeResultPopup", std::string(kEquipment)},
    {"EventCompleteInsertPopup", std::string(kEventPages)},
    {"ExchangeUsePopup", std::string(kEventPages)},
    {"FriendManagePopup", std::string(kFriends)},
    {"FurnitureDismissConfirmPopup", std::string(kHouse)},
    {"FurnitureGachaPercentPopup", std::string(kSummons)},
    {"FurnitureGachaPopup", std::string(kSummons)},
    {"FurnitureGachaResultPopup", std::string(kSummons)},
    {"GachaDismissSelectPopup", std::string(kSummons)},
    {"GachaPercentPopup", std::string(kSummons)},
    {"GachaPropertyPopup", std::string(kSummons)},
    {"GachaRewardPopup", std::string(kSummons)},
    {"GachaSelectPopup", std::string(kSummons)},
    {"GuildBossBestRecordPopup", std::string(kGuild)},
    {"GuildBossFastHuntPopup", std::string(kGuild)},
    {"GuildBossOpenPopup", std::string(kGuild)},
    {"GuildBossRecordPopup", std::string(kGuild)},
    {"GuildCreateWithSettingPopup", std::string(kGuild)},
    {"GuildEmblemSettingPopup", std::string(kGuild)},
    {"GuildGeneralBossPopup", std::string(kGuild)},
    {"GuildHousePopup", std::string(kGuild)},
    {"GuildInfomationPopup", std::string(kGuild)},
    {"GuildLanguageChangePopup", std::string(kGuild)},
    {"GuildManagePopup", std::string(kGuild)},
    {"GuildNameChangePopup", std::string(kGuild)},
    {"GuildNoticePopup", std::string(kGuild)},
    {"GuildPastChangeMasterPopup", std::string(kGuild)},
    {"GuildPostPopup", std::string(kGuild)},
    {"GuildSearchPopup", std::string(kGuild)},
    {"GuildWantRegisterPopup", std::string(kGuild)},
    {"GuildWarBuyTicketPopup", std::string(kGuild)},
    {"GuildWarEditSelectPlayerConfirmPopup", std::string(kGuild)},
    {"GuildWarEditSelectPlayerPopup", std::string(kGuild)},
    {"GuildWarFormationSelectPopup", std::string(kGuild)},
    {"GuildWarMatchPopup", std::string(kGuild)},
    {"GuildWarMyHeroPopup", std::string(kGuild)},
    {"GuildWarRecordPopup", std::string(kGuild)},
    {"GuildWarResultPopup", std::string(kGuild)},
    {"GuildWarRewardDetailPopup", std::string(kGuild)},
    {"GuildWarRewardPopup", std::string(kGuild)},
    {"GuildWarUnsetHeroPopup", std::string(kGuild)},
    {"HeroArtifactPopup", std::string(kHeroGrowth)},
    {"HeroDismissAllSelectPopup", std::string(kHeroGrowth)},
    {"HeroDismissConfirmPopup", std::string(kHeroGrowth)},
    {"HeroFastLevelPopup", std::string(kHeroGrowth)},
    {"HeroLevelResultPopup", std::string(kHeroGrowth)},
    {"HeroPromoteInfoPopup", std::string(kHeroGrowth)},
    {"HeroPromoteRecmdPopup", std::string(kHeroGrowth)},
    {"HeroPromoteResultPopup", std::string(kHeroGrowth)},
    {"HeroResonanceLevelupPopup", std::string(kHeroGrowth)},
    {"HeroResonanceRemovePopup", std::string(kHeroGrowth)},
    {"HeroResonanceSelectPopup", std::string(kHeroGrowth)},
    {"HeroSkillupPopup", std::string(kHeroGrowth)},
    {"HeroStatusInfomationPopup", std::string(kHeroGrowth)},
    {"HeroTroopPopup_GuildWar", std::string(kBattle)},
    {"HeroTroopPopup_PVE_Ranking", std::string(kHeroGrowth)},
    {"HeroTroopPopup_WorldBoss", std::string(kHeroGrowth)},
    {"HousingDebugPopup", std::string(kDeveloperTool)},
    {"HousingSetPurchasePopup", std::string(kHouse)},
    {"HousingSweepPopup", std::string(kHouse)},
    {"ImageConfirmPopup", std::string(kCommonBox)},
    {"InputConfirmPopup", std::string(kCommonBox)},
    {"ItemAmountBuyPopup", std::string(kBag)},
    {"ItemDecomposePopup", std::string(kBag)},
    {"ItemDescriptionFixedPopup", std::string(kBag)},
    {"ItemDescriptionPopup", std::string(kBag)},
    {"ItemDescriptionRandomPopup", std::string(kBag)},
    {"ItemFixedPopup", std::string(kBag)},
    {"ItemRandomPopup", std::string(kBag)},
    {"ItemSelectUsePopup", std::string(kBag)},
    {"ItemUsePopup", std::string(kBag)},
    {"LevelupPopup", std::string(kAccountGrowth)},
    {"MazeBattleInfomationPopup", std::string(kDungeon)},
    {"MazeHeroListPopup", std::string(kDungeon)},
    {"MazeMatePopup", std::string(kDungeon)},
    {"MazePerfumePopup", std::string(kDungeon)},
    {"MazePopup", std::string(kDungeon)},
    {"MazeSelectDicePopup", std::string(kDungeon)},
    {"MercenaryLendPopup", std::string(kFriends)},
    {"MercenaryRentPopup", std::string(kFriends)},
    {"MobileCamPopup", std::string(kHeroGrowth)},
    {"NewHeroPopup", std::string(kHeroGrowth)},
    {"OpenBookPopup", std::string(kHeroGrowth)},
    {"OptionChangeGenderPopup", std::string(kProfile)},
    {"OptionChangeNickNamePopup", std::string(kProfile)},
    {"OptionChangeProfilePopup", std::string(kProfile)},
    {"OptionCustomProfilePopup", std::string(kProfile)},
    {"OptionGuildWarPopup", std::string(kBattle)},
    {"OptionInputCouponPopup", std::string(kProfile)},
    {"OtherProfileInfomationPopup", std::string(kFriends)},
    {"PurchaseNotifyPopup", std::string(kShop)},
    {"RaceResultPopup", std::string(kMiniGames)},
    {"RefundPopup", std::string(kShop)},
    {"RegionSelectPopup", std::string(kProfile)},
    {"RelationDetailPopup", std::string(kHeroGrowth)},
    {"ResonanceLevelupPopup", std::string(kHeroGrowth)},
    {"ResultPopup_Arena", std::string(kBattle)},
    {"ResultPopup_Dungeon", std::string(kBattle)},
    {"ResultPopup_FriendBattle", std::string(kBattle)},
    {"ResultPopup_GuildBoss", std::string(kGuild)},
    {"ResultPopup_GuildWar", std::string(kBattle)},
    {"ResultPopup_Maze", std::string(kBattle)},
    {"ResultPopup_PveRanking", std::string(kBattle)},
    {"ResultPopup_Tower", std::string(kBattle)},
    {"ResultPopup_WorldArena", std::string(kBattle)},
    {"ResultPopup_WorldBoss", std::string(kRankings)},
    {"ReviewRequestPopup", std::string(kCommonBox)},
    {"RewardExportPopup", std::string(kDeveloperTool)},
    {"RunGameRewardPopup", std::string(kMiniGames)},
    {"SharePopup", std::string(kHouse)},
    {"SignatureActivePopup", std::string(kHeroGrowth)},
    {"SignatureItemPopup", std::string(kHeroGrowth)},
    {"SignatureItemPromotePopup", std::string(kHeroGrowth)},
    {"SignatureItemPromoteResultPopup", std::string(kHeroGrowth)},
    {"SpecialSellerPopup", std::string(kShop)},
    {"SpecialSellerPopup_Select", std::string(kShop)},
    {"StoryDescPopup", std::string(kCommonBox)},
    {"ToastMessagePopup", std::string(kCommonBox)},
    {"TroopChangeNamePopup", std::string(kHeroGrowth)},
    {"WishListPopup", std::string(kSummons)},
    {"WorldArenaNewRecordPopup", std::string(kArena)},
};

}  // namespace WindowLists
