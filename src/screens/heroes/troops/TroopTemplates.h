#pragma once
// The formation editor's parts built in code: a place of a formation view (its moving part with
// pedestal, hero, touch area, faction and level box, stars, pedestal effect and blind button), a
// view group of places side by side, the hero picking list and the editor "UI/Popup/
// HeroTroopPopup_New" with its ally and enemy groups, power labels, faction-buff rows and buff
// widgets, the stage title, the preset panel and the controls (Back, Start, StartHard, Save,
// TeamTroop).

#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

class HeroInventoryPage_Composition_New;
class HeroTroopPopup_New;
class TroopCharacterViewEntity;
class TroopCharacterViewGroup_New;
class TroopFactionBuffSet;
class TroopTeamEntity;
class TroopTeamEntitySelector;

namespace TroopTemplates {

inline constexpr const char* kEditor = "UI/Popup/HeroTroopPopup_New";
// The ranked PvE editor: ten places per side and the time limit "Time".
inline constexpr const char* kPveRankingEditor = "UI/Popup/HeroTroopPopup_PVE_Ranking";
// The world boss's editor: ten ally places in two teams and the second team's buff row
// "AllyBuffs2".
inline constexpr const char* kWorldBossEditor = "UI/Popup/HeroTroopPopup_WorldBoss";
// The guild war's editor: the top bar "TopUI", the main troop's grid of places "Views/Ally" and
// the support row "Views/Support" side by side in the sliding "Views", the enemy grid, the
// guild-war picking list, the line-up switches "MainSelect" and "SupportSelect" (with the red dot
// "SupportSelect/RedDot"), "Formation", "Auto", "EmptyAll" and the counts "AllyCount" and
// "EnemyCount".
inline constexpr const char* kGuildWarEditor = "UI/Popup/HeroTroopPopup_GuildWar";
// The picking list's row of a carried hero (dungeon, labyrinth): HP and MP bars, mate mark.
inline constexpr const char* kMazeSlot = "UI/Slot/HeroSlotMaze";
// A row of the troop page's list.
inline constexpr const char* kTeamRow = "UI/Slot/TroopTeamEntity";
// A row of the editor's preset panel.
inline constexpr const char* kSelectorRow = "UI/Slot/TroopTeamEntitySelector";
// The distance between two neighbouring places of a group, in screen units.
inline constexpr float kPlacePitch = 200.0f;
// The guild war's places stand in a grid: the distance between two neighbouring columns and rows.
inline constexpr engine::ui::Vec2 kGuildWarPlacePitch{115, 125};

// `guildWar`: the guild-war place, which marks the player's own unit ("MyUnit").
TroopCharacterViewEntity* BuildPlace(engine::SceneObject& parent, const char* name,
                                     engine::ui::Vec2 pos, bool guildWar = false);
// `places` places in a row centred on pos, owned by the editor.
TroopCharacterViewGroup_New* BuildGroup(engine::SceneObject& parent, const char* name,
                                        engine::ui::Vec2 pos, int32_t places,
                                        HeroTroopPopup_New* editor);
HeroInventoryPage_Composition_New* BuildPickingList(engine::SceneObject& parent, const char* name,
                                                    engine::ui::Vec2 pos,
                                                    HeroTroopPopup_New* editor);
TroopFactionBuffSet* BuildFactionBuffSet(engine::SceneObject& parent, const char* name,
                                         engine::ui::Vec2 pos);
// A troop page row: name, five hero slots and the edit menu (Rename, Sort, Delete).
TroopTeamEntity* BuildTeamRow(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos);
// A preset-panel row of the editor: frame, name and five hero slots.
TroopTeamEntitySelector* BuildSelectorRow(engine::SceneObject& parent, const char* name,
                                          engine::ui::Vec2 pos);
void BuildEditor(engine::SceneObject& root);
void BuildPveRankingEditor(engine::SceneObject& root);
void BuildWorldBossEditor(engine::SceneObject& root);
void BuildGuildWarEditor(engine::SceneObject& root);
// Registers the editor's template and window class.
void Register();

}  // namespace TroopTemplates
