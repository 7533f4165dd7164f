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
     "the fast level-up is offered only while the resonance's top five, the first aside, stand "
     "above level 60 (HeroButtonWindow::FastLimitLevel, IsPossiableFastLevel): the world's "
     "heroes are at level 30, and its level table (UnitLV) ends at 30"},
    {"HousingDebugPopup", std::string(kDeveloperTool)},
    {"MobileCamPopup",
     "the camera is on the hero popup opened from a card of the hero book, for a type the "
     "player's book holds of initial grade above 1 (HeroManagePopup::SetSkinAndCameraMenus); the "
     "book's sections list the types of top grades 1 to 4 (HeroBookPage's view grades against "
     "UnitBase MaxGrade) and the popup's arrows those of 3 to 5: the world's types are of top "
     "grade 12 or 13 but Pebble (17, top grade 5, initial grade 1), so the book shows no card, "
     "and Warden (18), of initial grade 4, has top grade 12"},
    {"NewHeroPopup",
     "no code shows it: the tutorial's and the special seller's lists name it only to wait "
     "while it is up, and its initialisation closes it at once (InitalizeNewHero)"},
    {"ResonanceLevelupPopup",
     "the crystals' level-up, from the resonance's crystal mode only (HeroResonatingPopup's "
     "Level, shown once the crystals are unlocked): the crystals' view is built with a skeleton "
     "that holds no data (ResonanceCrystalEntity), so the crystal mode's view logs an error for "
     "every crystal (\"no data to play idle_no\")"},
    {"RewardExportPopup", std::string(kDeveloperTool)},
};

}  // namespace WindowLists
