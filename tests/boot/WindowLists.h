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
    {"ContentUnlockMessagePopup",
     "the contents a campaign win unlocks, for a content whose unlock quest group starts with a "
     "clear of the stage just won (TutorialManager::HandleCheckUnlockToastPopup): every content "
     "of the world's ContentUnlock opens by the group QuestGroupOpen, whose first step is a "
     "property-point quest"},
    {"GachaRewardPopup",
     "what the heroes dismissed as they are drawn give back: only a kind of top grade 5 can be "
     "on the automatic dismissal's list (hero 17 in the world), and the world's summons draw "
     "hero 16 (Gacha/Buy)"},
    {"GachaSelectPopup",
     "the element choice of a summons of rotating elements: the world's summons have one kind, "
     "of no element"},
    {"GuildHousePopup",
     "the guild's house, from the guild screen's house button once the world answers its "
     "office call (Guild/Office), which it does not: the house then greets with one of five "
     "voice clips of a member (GUILD_INFO_MEMBER_TALK_1 to 5, GuildHousePopup::InitDialog) the "
     "sample's art does not carry, and the greeting's dialogue opens over it"},
    {"GuildPostPopup",
     "the guild's mail composer, opened only by the management menu's mail button "
     "(GUILD_MAIL), which no rank's menu offers, the master's included "
     "(GuildManageWindow::OwnMenu: applications, notice, settings, search, leave; MemberMenu: "
     "hand-over, elder, captain, expulsion): the composer is unfinished, its notices developer "
     "placeholders"},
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
     "above level 60 (HeroButtonWindow::FastLimitLevel, IsPossiableFastLevel; in the crystal "
     "mode the shared crystal level, 30 in the world), and only for a hero a tier's target below "
     "its grade's level cap (CaculationFastLevel, Helper_Hero::IsMaxLevelHero): the world's "
     "heroes are at level 30, its level table (UnitLV) ends at 30, and the caps of the grades "
     "its heroes hold (UnitGradeLV MaxLV, the grade's number) stand below their levels"},
    {"HousingDebugPopup", std::string(kDeveloperTool)},
    {"NewHeroPopup",
     "no code shows it: the tutorial's and the special seller's lists name it only to wait "
     "while it is up, and its initialisation closes it at once (InitalizeNewHero)"},
    {"ResultPopup_Tower",
     "a tower fight: the general tower's count of the day is the largest count by rule, so only "
     "a Tower row without a daily limit (0) lets it be climbed, and the generated row sets 1; the "
     "world's player stands on floor 0 (Account/Login's towerfloors) of a tower whose only floor "
     "(the battle sample's TowerNormal) is disabled and names stage battle 0, which no BattleTower "
     "row holds, and the world answers no Tower/Begin or Tower/Finish"},
    {"ReviewRequestPopup",
     "asked after a summons of ten ends (GachaResultPopup::EndStep): a draw of ten costs 1,000 "
     "stars or summon tickets (item 200), and the world's player holds 500 stars at most and no "
     "ticket"},
    {"RewardExportPopup", std::string(kDeveloperTool)},
};

}  // namespace WindowLists
