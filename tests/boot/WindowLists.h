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
inline constexpr std::string_view kSummons = "the summons' inner windows: the tour draws once only";
inline constexpr std::string_view kGuildWarBattle =
    "a guild war battle's window: the world's day (2030-01-01) falls in the war season's "
    "preparation, so no match opens; the captain's test battle (the line-up editor's Test) "
    "refuses a deck that leaves a legion hero out, and with the legion's five heroes as its deck "
    "it starts with no unit on the player's side and ends at once (cause not found)";
inline constexpr std::string_view kHeroGrowth =
    "a hero's growth the tour does not make yet (promotion, resonance, signature items, a new "
    "hero, another mode's troop)";
inline constexpr std::string_view kHouse =
    "the house's set purchase and its sharing: not on the tour yet";
inline constexpr std::string_view kBag =
    "an item's use or a box's contents: the tour opens item 2's description and the gear only";
inline constexpr std::string_view kAccountGrowth =
    "a notice of the account's growth (a level, an unlock, a quest's dialogue): the tour's account "
    "gains none";
inline constexpr std::string_view kMiniGames = "the run game's reward: the tour plays no run";
inline constexpr std::string_view kRankings =
    "the world boss's battle result: the tour fights no world boss";
inline constexpr std::string_view kShop = "a shop's purchase window: the tour buys nothing";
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
    {"AtticBuyPopup", std::string(kSummons)},
    {"AtticHeroSelectPopup",
     "the attic's lucky-hero choice: the world offers no hero to pick, and the popup shows "
     "nothing"},
    {"AtticRewardPercentPopup",
     "the attic's rates: the world has no attic drop rates (HighDropRate), so the popup "
     "would list no row"},
    {"BattleGraphPopup_WorldBoss", std::string(kBattle)},
    {"BattleMainWindow_GuildWar", std::string(kGuildWarBattle)},
    {"BattleMainWindow_WorldBoss", std::string(kBattle)},
    {"BountyAutoDispatchPopup",
     "the bounty's automatic dispatch, which opens from the VIP level that unlocks it (2 in the "
     "world's table); the world's player is at level 1"},
    {"BuffInfomationPopup", std::string(kBattle)},
    {"BuyConfirmPaymentPopup", std::string(kShop)},
    {"BuyConfirmPopup", std::string(kShop)},
    {"BuyConfirmPopup_GuildPoint", std::string(kShop)},
    {"BuyConfirmPopup_HeroIncreaseSlot",
     "the hero slots' purchase: no button of the hero list calls its opener "
     "(HeroInventoryPage_Inven::OnClickSlotButton is bound to none)"},
    {"CashShopPurchasePopup",
     "a cash shop package's purchase: the world's cash shop shows no package with a Buy "
     "button"},
    {"CashShopSelectPurchasePopup", std::string(kShop)},
    {"ChapterStoryPopup", std::string(kCampaign)},
    {"ClearPopup", std::string(kDungeon)},
    {"ClickMessagePopup", std::string(kCommonBox)},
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
    {"FurnitureGachaPercentPopup",
     "the furniture summons' rates: the world's house names no summons group, so the popup "
     "would list no row"},
    {"FurnitureGachaResultPopup", std::string(kSummons)},
    {"GachaDismissSelectPopup", std::string(kSummons)},
    {"GachaRewardPopup", std::string(kSummons)},
    {"GachaSelectPopup", std::string(kSummons)},
    {"GuildHousePopup",
     "the guild's house: its members greet with voice lines (GUILD_INFO_MEMBER_TALK_*) the "
     "sample's art does not carry, and their dialogue opens over it"},
    {"GuildPastChangeMasterPopup",
     "the notice of a master who changed while the player was away, which the guild's entry "
     "reply raises (oldmasterid): the world's reply is the same on every entry, so a former "
     "master in it would raise the notice over each of the tour's guild entries"},
    {"GuildPostPopup",
     "the guild's mail: no rank's menu of the members lists its button "
     "(GuildManageWindow::OwnMenu, MemberMenu)"},
    {"GuildWarBuyTicketPopup",
     "the war's ticket purchase, from its match: the world's day (2030-01-01) falls in the war "
     "season's preparation (its battle days run from 2030-01-11 to 2030-01-14), so the war's "
     "battle button opens no match"},
    {"GuildWarMatchPopup",
     "the war's match: the world's day (2030-01-01) falls in the war season's preparation (its "
     "battle days run from 2030-01-11 to 2030-01-14), so the war's battle button shows the "
     "season's start instead"},
    {"GuildWarResultPopup",
     "the war's season result, which the war's window raises on every entry while the war's "
     "reply names a reward: the world's reply is the same on each entry, so a reward in it "
     "would cover every war entry of the tour"},
    {"GuildWarUnsetHeroPopup",
     "the choice of the hero to take out of a full legion: the world's placement reply "
     "(GuildWar/SetForm) names the copy already placed, which asks for the swap's confirmation "
     "instead, and one reply cannot answer both ways"},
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
    {"HeroTroopPopup_PVE_Ranking", std::string(kHeroGrowth)},
    {"HeroTroopPopup_WorldBoss", std::string(kHeroGrowth)},
    {"HousingDebugPopup", std::string(kDeveloperTool)},
    {"HousingSetPurchasePopup", std::string(kHouse)},
    {"ImageConfirmPopup", std::string(kCommonBox)},
    {"ItemAmountBuyPopup", std::string(kBag)},
    {"ItemDescriptionFixedPopup", std::string(kBag)},
    {"ItemDescriptionRandomPopup", std::string(kBag)},
    {"ItemFixedPopup", std::string(kBag)},
    {"ItemRandomPopup", std::string(kBag)},
    {"ItemSelectUsePopup", std::string(kBag)},
    {"ItemUsePopup", std::string(kBag)},
    {"LevelupPopup", std::string(kAccountGrowth)},
    {"MazeBattleInfomationPopup", std::string(kDungeon)},
    {"MazeMatePopup", std::string(kDungeon)},
    {"MazePopup", std::string(kDungeon)},
    {"MobileCamPopup", std::string(kHeroGrowth)},
    {"NewHeroPopup", std::string(kHeroGrowth)},
    {"OptionGuildWarPopup", std::string(kGuildWarBattle)},
    {"OptionInputCouponPopup",
     "the coupon entry: the loopback gate's start-up reply leaves couponvisible off, so the "
     "settings hide its button"},
    {"PurchaseNotifyPopup", std::string(kShop)},
    {"RegionSelectPopup",
     "the region move: the loopback gate's start-up reply leaves zoneselect off, so the settings "
     "hide its button"},
    {"ResonanceLevelupPopup", std::string(kHeroGrowth)},
    {"ResultPopup_Arena", std::string(kBattle)},
    {"ResultPopup_Dungeon", std::string(kBattle)},
    {"ResultPopup_FriendBattle", std::string(kBattle)},
    {"ResultPopup_GuildWar", std::string(kGuildWarBattle)},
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
    {"WorldArenaNewRecordPopup", std::string(kArena)},
};

}  // namespace WindowLists
