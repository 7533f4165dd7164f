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

// The windows a player can open that the player's tour does not show, each with why.
inline const std::vector<WindowCensus::Unreached> kUntouredWindows = {
    {"CashShopPurchasePopup",
     "a cash shop package's purchase: the world's cash shop shows no package with a Buy "
     "button"},
    {"CashShopSelectPurchasePopup",
     "the purchase of the special seller's chosen offer (SpecialSellerPopup_Select), which the "
     "world's player is never offered"},
    {"ClearPopup",
     "the dungeon's clear notice, once a move ends with the whole map explored "
     "(DungeonMap::HandleShowClearPopup): the world's run starts at 10% explored and the tour's "
     "moves each take the party one tile from the start, onto a tile that stops it"},
    {"ContentUnlockMessagePopup",
     "the contents a campaign win unlocks, for a content whose unlock quest group starts with a "
     "clear of the stage just won (TutorialManager::HandleCheckUnlockToastPopup): every content "
     "of the world's ContentUnlock opens by the group QuestGroupOpen, whose first step is a "
     "property-point quest"},
    {"DialogPopup",
     "the lobby's greeting once the login banners close (DialogManager::ShowWellComeDialog): a "
     "line of an owned hero's voice of the greeting key (the Voice table), of which the world's "
     "tables give its heroes none"},
    {"GachaRewardPopup",
     "what the heroes dismissed as they are drawn give back: only a kind of top grade 5 can be "
     "on the automatic dismissal's list (hero 17 in the world), and the world's summons draw "
     "hero 16 (Gacha/Buy)"},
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
    {"HeroFastLevelPopup",
     "the fast level-up is offered only while the resonance's top five, the first aside, stand "
     "above level 60 (HeroButtonWindow::FastLimitLevel, IsPossiableFastLevel): the world's "
     "heroes are at level 30"},
    {"HousingDebugPopup", std::string(kDeveloperTool)},
    {"HousingSetPurchasePopup",
     "a furniture set package's purchase from the cash shop: the world's cash shop shows no "
     "package"},
    {"MobileCamPopup",
     "the camera is on the hero popup opened from a card of the hero book, whose sections list "
     "the hero types of top grades 1 to 4 (HeroBookPage's view grades against UnitBase "
     "MaxGrade): every hero type of the world has top grade 12, so the book shows no card"},
    {"NewHeroPopup",
     "no code shows it: the tutorial's and the special seller's lists name it only to wait "
     "while it is up, and its initialisation closes it at once (InitalizeNewHero)"},
    {"ResonanceLevelupPopup",
     "the crystals' level-up, from the resonance's crystal mode only (HeroResonatingPopup's "
     "Level, shown once the crystals are unlocked): the crystals' view is built with a skeleton "
     "that holds no data (ResonanceCrystalEntity), so the crystal mode's view logs an error for "
     "every crystal (\"no data to play idle_no\")"},
    {"ResultPopup_GuildWar",
     "a guild war battle's result: the world's day (2030-01-01) falls in the war season's "
     "preparation, so no match opens; the captain's test battle (the line-up editor's Test, which "
     "the tour plays and leaves) ends in its result, whose MVP enters by the animation \"in\" "
     "the sample's unit skeletons do not carry (a warning line)"},
    {"ResultPopup_Maze",
     "a labyrinth fight's result, after the battle square's fight: the tour shows the square's "
     "foes and closes them; no entry plays the fight from the troop editor to its end yet, and "
     "the world answers no fight's begin and finish (Maze/Begin, Maze/Finish)"},
    {"ResultPopup_Tower",
     "a tower fight: the general tower's climbs of the day always count as spent "
     "(StagetowerManager::GetChallengeCount answers the largest count for it), so its start is "
     "refused while its Tower row sets a daily limit, as the generated row does (1); allowed, its "
     "floor's start names stage battle 0, which has no row"},
    {"ReviewRequestPopup",
     "asked after a summons of ten ends (GachaResultPopup::EndStep): a draw of ten costs 1,000 "
     "stars or summon tickets (item 200), and the world's player holds 500 stars at most and no "
     "ticket"},
    {"RewardExportPopup", std::string(kDeveloperTool)},
    {"SpecialSellerPopup",
     "the special seller's offer, shown from the top bar's special-seller button for an instant "
     "offer the account's data lists (instants) and the CashShop Instant table has a row of: the "
     "world's player has none"},
    {"SpecialSellerPopup_Select",
     "the special seller's offer of a choice, shown as SpecialSellerPopup is for an instant "
     "offer whose Instant row is of the SELECT type: the world's player has none"},
};

}  // namespace WindowLists
