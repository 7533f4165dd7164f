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
    {"GuildPostPopup",
     "the guild's mail composer, opened only by the management menu's mail button "
     "(GUILD_MAIL), which no rank's menu offers, the master's included "
     "(GuildManageWindow::OwnMenu: applications, notice, settings, search, leave; MemberMenu: "
     "hand-over, elder, captain, expulsion): the composer is unfinished, its notices developer "
     "placeholders"},
    {"HeroFastLevelPopup",
     "its button shows for 2 s after a level-up's reply (HeroButtonWindow::CoFastButton), and "
     "only while the resonance's top five, the lowest aside, stand above level 60 "
     "(FastLimitLevel, IsPossiableFastLevel; the crystal mode's shared level cannot stand in: "
     "there the level-up button opens the resonance and sends no level-up); the offer then "
     "needs a tier above the hero's own whose target level (UnitTierLV TargetLV) the hero can "
     "pay for and that stays a level below its grade's cap (CaculationFastLevel, "
     "Helper_Hero::IsMaxLevelHero): the world's UnitLV ends at 30 (a higher level reads tier "
     "0), the world has no UnitTierLV rows, and the caps of the grades its heroes hold "
     "(UnitGradeLV MaxLV, the grade's number) stand below their levels; a later login's "
     "stronger roster (Account/First~2) would not reach the administrator's tour, whose console "
     "answers every Account/First from one reply (ServeAdminConsole)"},
    {"HousingDebugPopup", std::string(kDeveloperTool)},
    {"NewHeroPopup",
     "no code shows it: the tutorial's and the special seller's lists name it only to wait "
     "while it is up, and its initialisation closes it at once (InitalizeNewHero)"},
    {"RewardExportPopup", std::string(kDeveloperTool)},
};

}  // namespace WindowLists
