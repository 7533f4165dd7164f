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
// Why the dungeon's tiles and the labyrinth's squares open none of their windows on the tour.
inline constexpr std::string_view kDungeonWalk =
    "the tour walks the dungeon's party over no tile (the map takes a tap at a point under its "
    "camera, on no control)";
inline constexpr std::string_view kMazeThrow =
    "the world answers no throw of the labyrinth's dice (Maze/Dice)";
inline constexpr std::string_view kSignature =
    "the signature items open for a hero type of starting grade 4 with a signature item "
    "(UnitBase SignatureID), above grade S+: the world's heroes start at grades 1 (11 to 15) "
    "and 5 (16), with no signature item";
inline constexpr std::string_view kAccountGrowth =
    "a notice of the account's growth (a level, an unlock, a quest's dialogue): the tour's account "
    "gains none";
inline constexpr std::string_view kWorldBoss =
    "the world boss's battle: started from its troop editor, the fight's clock stays at 0 s (it "
    "played no second in 60 s of the world's time; cause not found), so it never ends";
inline constexpr std::string_view kPveLeague =
    "the ranked league's fight: the world's league (PveRanking/Enter) has an empty stage list, so "
    "its window shows no card; given a stage, its card's troop editor placed no hero in 120 s "
    "(the generated challenge row's formation is the likely cause)";

// The windows a player can open that the player's tour does not show, each with why.
inline const std::vector<WindowCensus::Unreached> kUntouredWindows = {
    {"AbilityConfirmPopup",
     "the confirmation of a roll with a crystal or diamond cube, which waits for it: the world's "
     "player owns no cube, and a cube rolls only abilities already rolled (none in the world)"},
    {"AbilityItemSelectPopup",
     "the ability item choice opens for a hero with rolled abilities only, and lists the cubes "
     "owned: the world's heroes have none rolled and the player owns no cube"},
    {"AtticBuyPopup",
     "the attic's draw, which asks for a lucky hero first, and the world has no hero the attic "
     "offers (see AtticHeroSelectPopup)"},
    {"AtticHeroSelectPopup",
     "the attic's lucky-hero choice lists the heroes of initial grade 4, and the world's are of "
     "grades 1 and 5: the popup shows none, and its close asks for a pick first"},
    {"BattleGraphPopup_WorldBoss", std::string(kWorldBoss)},
    {"BattleMainWindow_WorldBoss", std::string(kWorldBoss)},
    {"BountyAutoDispatchPopup",
     "the bounty's automatic dispatch: offered from VIP level 2 in the world's table (the player "
     "is at 1), and its button takes no tap while a finished quest waits on the board "
     "(BountyPopup::UpdateButton), as the world's solo board's does"},
    {"BuyConfirmPaymentPopup",
     "the payment of a signature item's fast promotion (SignatureItemPromotePopup), a hero's "
     "growth the tour does not make"},
    {"CashShopPurchasePopup",
     "a cash shop package's purchase: the world's cash shop shows no package with a Buy "
     "button"},
    {"CashShopSelectPurchasePopup",
     "the purchase of the special seller's chosen offer (SpecialSellerPopup_Select), which the "
     "world's player is never offered"},
    {"ClearPopup", std::string("the dungeon's clear notice, once a move ends with the whole map "
                               "explored (DungeonMap::HandleShowClearPopup): ") +
                       std::string(kDungeonWalk)},
    {"ConditionBattleInfomationPopup",
     std::string("a battle tile's foes and reward before its fight: the world's dungeon map has no "
                 "battle tile, and ") +
         std::string(kDungeonWalk)},
    {"ContentUnlockMessagePopup", std::string(kAccountGrowth)},
    {"DialogPopup", std::string(kAccountGrowth)},
    {"DungeonCoinRewardPopup",
     std::string("a coin-reward tile's draw: the world's dungeon map has no such tile, and ") +
         std::string(kDungeonWalk)},
    {"DungeonMatePopup",
     std::string("a companion tile's choice: the world's dungeon map has no such tile, and ") +
         std::string(kDungeonWalk)},
    {"DungeonPropertyWallPopup",
     std::string("an element wall tile's heroes: the world's dungeon map has no such tile, and ") +
         std::string(kDungeonWalk)},
    {"EquipResetPopup",
     "the faction-bonus reroll is offered for a piece with a faction bonus and a bonus-change row "
     "only: the world's helm has neither"},
    {"GachaDismissSelectPopup",
     "the automatic dismissal's kinds are the heroes of top grade 5 (MaxGrade), and the world's "
     "heroes are of top grades 12 and 13: every kind slot stays hidden, an empty popup"},
    {"GachaRewardPopup",
     "what the heroes dismissed as they are drawn give back: the world's player has no hero on "
     "the automatic dismissal's list"},
    {"GachaSelectPopup",
     "the element choice of a summons of rotating elements: the world's summons have one kind, "
     "of no element"},
    {"GuildHousePopup",
     "the guild's house: its members greet with voice lines (GUILD_INFO_MEMBER_TALK_*) the "
     "sample's art does not carry, and their dialogue opens over it"},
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
    {"HeroDismissAllSelectPopup",
     "its kind slots stay hidden in the world (no unit row of its kind grade), so it would show an "
     "empty popup"},
    {"HeroFastLevelPopup",
     "the fast level-up's button shows for a while after a level-up and hides as a level-up's "
     "result shows: the world answers one level-up (hero 16 from 1 to 2, into the second "
     "tier), whose result is shown"},
    {"HeroPromoteInfoPopup",
     "a promotion's confirmation, for a hero and its feed heroes chosen: the world's promotion "
     "costs (UnitGradeLV) are the generated ones, under which no hero of the world has the feed "
     "heroes its grade asks for, so the ascension's Promote stops at its notice"},
    {"HeroPromoteRecmdPopup",
     "the fast and recommended promotions, whose buttons show only while a promotion can be "
     "made: none can in the world (see HeroPromoteInfoPopup)"},
    {"HeroPromoteResultPopup",
     "a promotion's result: no promotion can be made in the world (see HeroPromoteInfoPopup)"},
    {"HeroTroopPopup_PVE_Ranking", std::string(kPveLeague)},
    {"HeroTroopPopup_WorldBoss", std::string(kWorldBoss)},
    {"HousingDebugPopup", std::string(kDeveloperTool)},
    {"HousingSetPurchasePopup",
     "a furniture set package's purchase from the cash shop: the world's cash shop shows no "
     "package"},
    {"ItemAmountBuyPopup",
     "the arena's ticket purchase sells the arena's entry item, and the battle sample's arena row "
     "names none (ArenaEntryItem 0)"},
    {"LevelupPopup", std::string(kAccountGrowth)},
    {"MazeBattleInfomationPopup",
     std::string(
         "a battle square's foes before its fight, as the hero lands on it after a throw: ") +
         std::string(kMazeThrow)},
    {"MazeMatePopup",
     std::string(
         "the companions a companion square offers as the hero lands on it after a throw: ") +
         std::string(kMazeThrow)},
    {"MazePopup",
     std::string("the heal and revival squares' notice, as the hero lands on one after a throw: ") +
         std::string(kMazeThrow)},
    {"MobileCamPopup",
     "the hero book's camera (an owned hero of a grade above 1: hero 16 once drawn) asks the "
     "phone's camera permission first; the local services' stand-in refuses a request unless "
     "its settings grant it (permission_request_grants), and the tour runs on the defaults"},
    {"NewHeroPopup",
     "no code shows it: the tutorial's and the special seller's lists name it only to wait "
     "while it is up, and its initialisation closes it at once (InitalizeNewHero)"},
    {"PurchaseNotifyPopup",
     "the notice of a paid purchase (the royal pass's premium, a cash shop package): the local "
     "store service pays without an amount, so the client warns that the purchase carries no "
     "price"},
    {"ResonanceLevelupPopup",
     "the crystals' level-up, asked once the crystals are full below the shared level's "
     "maximum: the world's resonance settings (HeroLvSync) set no crystal steps and no maximum "
     "level (LevelUpStepCount, MaxLevel 0), so the level button is hidden at the maximum"},
    {"ResultPopup_Dungeon",
     std::string("a dungeon battle's result, after a battle tile's fight: ") +
         std::string(kDungeonWalk)},
    {"ResultPopup_FriendBattle",
     "a friendly fight: with the friend's line-up given (Friend/Sparring), the battle scene showed "
     "no window in 600 s of the world's time (cause not found)"},
    {"ResultPopup_GuildWar",
     "a guild war battle's result: the world's day (2030-01-01) falls in the war season's "
     "preparation, so no match opens; the captain's test battle (the line-up editor's Test, which "
     "the tour plays and leaves) ends in its result, whose MVP enters by the animation \"in\" "
     "the sample's unit skeletons do not carry (a warning line)"},
    {"ResultPopup_Maze",
     std::string("a labyrinth fight's result, after a battle square's fight: ") +
         std::string(kMazeThrow)},
    {"ResultPopup_PveRanking", std::string(kPveLeague)},
    {"ResultPopup_Tower",
     "a tower fight: the generated tower rows allow the general tower one climb a day, counted as "
     "spent, so its start opens a refusal; allowed, its floor's start names stage battle 0, which "
     "has no row"},
    {"ResultPopup_WorldBoss", std::string(kWorldBoss)},
    {"ReviewRequestPopup",
     "asked after a summons of ten ends (GachaResultPopup::EndStep): the tour draws one hero "
     "only"},
    {"RewardExportPopup", std::string(kDeveloperTool)},
    {"SignatureActivePopup", std::string(kSignature)},
    {"SignatureItemPopup", std::string(kSignature)},
    {"SignatureItemPromotePopup", std::string(kSignature)},
    {"SignatureItemPromoteResultPopup", std::string(kSignature)},
    {"SpecialSellerPopup",
     "the special seller's offer, shown for an instant offer of the account (SInstant): the "
     "world's player has none"},
    {"SpecialSellerPopup_Select",
     "the special seller's offer of a choice, shown for an instant offer of the account "
     "(SInstant): the world's player has none"},
    {"StoryDescPopup",
     "raised only by the help button of a signature item's window "
     "(SignatureItemPopup::OnClickHelp), "
     "which the tour does not show"},
};

}  // namespace WindowLists
