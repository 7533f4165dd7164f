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
inline constexpr std::string_view kCampaign =
    "the campaign's chapter story: the tour plays the lobby's stage from its battle button only";
inline constexpr std::string_view kDungeon =
    "a dungeon tile's popup or another of the labyrinth's inner windows: the tour opens the "
    "dungeon's map and party, and the labyrinth's board with its perfumes, heroes, dice and "
    "bosses only";
inline constexpr std::string_view kEquipment =
    "an equipment upgrade's result: the tour sends no upgrade";
inline constexpr std::string_view kGuildBoss =
    "the guild boss's windows: the world's generated guild boss rows name unit 1, which has no "
    "unit row, so its popup opens empty and logs a data fault";
inline constexpr std::string_view kGuild =
    "a guild boss's unlock or fight, or the guild war's match, formation, tickets and records: the "
    "tour fights no guild battle and sets no war formation";
inline constexpr std::string_view kHeroGrowth =
    "a hero's growth the tour does not make yet (promotion, resonance, signature items, a new "
    "hero, another mode's troop)";
inline constexpr std::string_view kAccountGrowth =
    "a notice of the account's growth (a level, an unlock, a quest's dialogue): the tour's account "
    "gains none";
inline constexpr std::string_view kMiniGames = "the run game's reward: the tour plays no run";
inline constexpr std::string_view kRankings =
    "the world boss's battle result: the tour fights no world boss";
inline constexpr std::string_view kCommonBox = "a common box: no toured entry raises it";

// The windows a player can open that the player's tour does not show, each with why.
inline const std::vector<WindowCensus::Unreached> kUntouredWindows = {
    {"AbilityConfirmPopup", std::string(kHeroGrowth)},
    {"AbilityItemSelectPopup",
     "the ability item choice opens for a hero with rolled abilities only: the world's heroes have "
     "none rolled"},
    {"AbilityPercentPopup",
     "the abilities' chances list every ability row, and the world has no English text for the "
     "generated ability names (AbilityName_1, ...)"},
    {"AtticBuyPopup",
     "the attic's draw, which asks for a lucky hero first, and the world has no hero the attic "
     "offers (see AtticHeroSelectPopup)"},
    {"AtticHeroSelectPopup",
     "the attic's lucky-hero choice lists the heroes of initial grade 4, and the world's are of "
     "grades 1 and 5: the popup shows none, and its close asks for a pick first"},
    {"BattleGraphPopup_GuildWar", std::string(kBattle)},
    {"BattleGraphPopup_WorldBoss", std::string(kBattle)},
    {"BattleMainWindow_GuildWar", std::string(kBattle)},
    {"BattleMainWindow_WorldBoss", std::string(kBattle)},
    {"BountyAutoDispatchPopup",
     "the bounty's automatic dispatch, which opens from the VIP level that unlocks it (2 in the "
     "world's table); the world's player is at level 1"},
    {"BuffInfomationPopup", std::string(kBattle)},
    {"BuyConfirmPaymentPopup",
     "the payment of a signature item's fast promotion (SignatureItemPromotePopup), a hero's "
     "growth the tour does not make"},
    {"BuyConfirmPopup_GuildPoint",
     "the guild points' purchase of a war formation's choice (GuildWarFormationSelectPopup): the "
     "tour sets no war formation"},
    {"BuyConfirmPopup_HeroIncreaseSlot",
     "the hero slots' purchase: no button of the hero list calls its opener "
     "(HeroInventoryPage_Inven::OnClickSlotButton is bound to none)"},
    {"CashShopPurchasePopup",
     "a cash shop package's purchase: the world's cash shop shows no package with a Buy "
     "button"},
    {"CashShopSelectPurchasePopup",
     "the purchase of the special seller's chosen offer (SpecialSellerPopup_Select), which the "
     "world's player is never offered"},
    {"ChapterStoryPopup", std::string(kCampaign)},
    {"ClearPopup", std::string(kDungeon)},
    {"ClickMessagePopup", std::string(kCommonBox)},
    {"ClickMessagePopup_GuildWarScore", std::string(kCommonBox)},
    {"CommunityPopup",
     "the community links: the loopback server's gate reply names no community address, so "
     "the popup would list no link"},
    {"ConditionBattleInfomationPopup", std::string(kDungeon)},
    {"ConfirmButtonPopup", std::string(kCommonBox)},
    {"ContentUnlockMessagePopup", std::string(kAccountGrowth)},
    {"DialogPopup", std::string(kAccountGrowth)},
    {"DungeonCoinRewardPopup", std::string(kDungeon)},
    {"DungeonMatePopup", std::string(kDungeon)},
    {"DungeonPropertyWallPopup", std::string(kDungeon)},
    {"EquipResetPopup",
     "the faction-bonus reroll is offered for a piece with a faction bonus and a bonus-change row "
     "only: the world's helm has neither"},
    {"EquipUpgradeResultPopup", std::string(kEquipment)},
    {"GachaDismissSelectPopup",
     "the automatic dismissal's kinds are the heroes of top grade 5 (MaxGrade), and the world's "
     "heroes are of top grades 12 and 13: every kind slot stays hidden, an empty popup"},
    {"GachaRewardPopup",
     "what the heroes dismissed as they are drawn give back: the world's player has no hero on "
     "the automatic dismissal's list"},
    {"GachaSelectPopup",
     "the element choice of a summons of rotating elements: the world's summons have one kind, "
     "of no element"},
    {"GuildBossBestRecordPopup", std::string(kGuildBoss)},
    {"GuildBossFastHuntPopup", std::string(kGuildBoss)},
    {"GuildBossOpenPopup", std::string(kGuildBoss)},
    {"GuildBossRecordPopup", std::string(kGuildBoss)},
    {"GuildGeneralBossPopup", std::string(kGuildBoss)},
    {"GuildHousePopup",
     "the guild's house: its members greet with voice lines (GUILD_INFO_MEMBER_TALK_*) the "
     "sample's art does not carry, and their dialogue opens over it"},
    {"GuildPastChangeMasterPopup",
     "the notice of a master who changed while the player was away: the world's guild names no "
     "former master (oldmasterid)"},
    {"GuildPostPopup",
     "the guild's mail: no rank's menu of the members lists its button "
     "(GuildManageWindow::OwnMenu, MemberMenu)"},
    {"GuildWarBuyTicketPopup", std::string(kGuild)},
    {"GuildWarEditSelectPlayerConfirmPopup", std::string(kGuild)},
    {"GuildWarEditSelectPlayerPopup", std::string(kGuild)},
    {"GuildWarFormationSelectPopup", std::string(kGuild)},
    {"GuildWarMatchPopup", std::string(kGuild)},
    {"GuildWarRecordPopup", std::string(kGuild)},
    {"GuildWarResultPopup", std::string(kGuild)},
    {"GuildWarRewardDetailPopup", std::string(kGuild)},
    {"GuildWarUnsetHeroPopup", std::string(kGuild)},
    {"HeroDismissAllSelectPopup",
     "its kind slots stay hidden in the world (no unit row of its kind grade), so it would show an "
     "empty popup"},
    {"HeroFastLevelPopup",
     "the fast level-up follows level-ups: the world's level table has level 30 only, where its "
     "heroes are"},
    {"HeroLevelResultPopup",
     "a level-up's result: the world's level table has level 30 only, where its heroes are"},
    {"HeroPromoteInfoPopup", std::string(kHeroGrowth)},
    {"HeroPromoteRecmdPopup", std::string(kHeroGrowth)},
    {"HeroPromoteResultPopup", std::string(kHeroGrowth)},
    {"HeroResonanceLevelupPopup", std::string(kHeroGrowth)},
    {"HeroResonanceRemovePopup", std::string(kHeroGrowth)},
    {"HeroResonanceSelectPopup", std::string(kHeroGrowth)},
    {"HeroSkillupPopup",
     "a level-up past a tier: the world's level table (the battle sample's) has level 30 only, "
     "where its heroes are, so no hero can level up"},
    {"HeroTroopPopup_GuildWar", std::string(kBattle)},
    {"HeroTroopPopup_PVE_Ranking", std::string(kHeroGrowth)},
    {"HeroTroopPopup_WorldBoss", std::string(kHeroGrowth)},
    {"HousingDebugPopup", std::string(kDeveloperTool)},
    {"HousingSetPurchasePopup",
     "a furniture set package's purchase from the cash shop: the world's cash shop shows no "
     "package"},
    {"ImageConfirmPopup", std::string(kCommonBox)},
    {"ItemAmountBuyPopup",
     "the arena's ticket purchase sells the arena's entry item, and the battle sample's arena row "
     "names none (ArenaEntryItem 0)"},
    {"LevelupPopup", std::string(kAccountGrowth)},
    {"MazeBattleInfomationPopup", std::string(kDungeon)},
    {"MazeMatePopup", std::string(kDungeon)},
    {"MazePopup", std::string(kDungeon)},
    {"MobileCamPopup", std::string(kHeroGrowth)},
    {"NewHeroPopup", std::string(kHeroGrowth)},
    {"OptionGuildWarPopup", std::string(kBattle)},
    {"OptionInputCouponPopup",
     "the coupon entry: the loopback gate's start-up reply leaves couponvisible off, so the "
     "settings hide its button"},
    {"PurchaseNotifyPopup",
     "the notice of a paid purchase (the royal pass's premium, a cash shop package): the local "
     "store service pays without an amount, so the client warns that the purchase carries no "
     "price"},
    {"RegionSelectPopup",
     "the region move: the loopback gate's start-up reply leaves zoneselect off, so the settings "
     "hide its button"},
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
    {"SignatureActivePopup", std::string(kHeroGrowth)},
    {"SignatureItemPopup", std::string(kHeroGrowth)},
    {"SignatureItemPromotePopup", std::string(kHeroGrowth)},
    {"SignatureItemPromoteResultPopup", std::string(kHeroGrowth)},
    {"SpecialSellerPopup",
     "the special seller's offer, shown for an instant offer of the account (SInstant): the "
     "world's player has none"},
    {"SpecialSellerPopup_Select",
     "the special seller's offer of a choice, shown for an instant offer of the account "
     "(SInstant): the world's player has none"},
    {"StoryDescPopup", std::string(kCommonBox)},
    {"WorldArenaNewRecordPopup", std::string(kArena)},
};

}  // namespace WindowLists
