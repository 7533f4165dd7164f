/*
 * Builds the object trees of the formation editors, their hero places, picking lists and preset
 * rows, and stores the created parts in the fields of the components that work with them. Register
 * files the builders under template paths, and each builder fills the root object it is handed.
 * The four editor builders add their own editor class to the root first, because the groups, lists
 * and buttons made afterwards keep a pointer to it, and then share BuildEditorParts. The guild war
 * passes zero places to that shared step and lays out its grids itself.
 */
#include "screens/heroes/troops/TroopTemplates.h"

#include <string>
#include <tuple>

#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "screens/battle/hud/BattleGuildWarTopUI.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/HeroTroopPopup_PVE_Ranking.h"
#include "screens/heroes/troops/HeroTroopPopup_WorldBoss.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "screens/heroes/troops/TroopFactionBuffSet.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ScrollContent.h"
#include "ui/windows/GuiManager.h"

namespace TroopTemplates {

using engine::SceneObject;
using engine::ui::Vec2;
using PopupTemplates::Child;
using PopupTemplates::Stretched;

namespace {

// Narrower than kPlacePitch: 160 wide places at a pitch of 200 leave a gap of 40 between
// neighbours.
constexpr Vec2 kPlaceSize{160, 220};
constexpr int32_t kStars = 5;
// The widgets are stacked in steps of 65 inside the 300 high flash area, so a larger count also
// needs a taller area.
constexpr int32_t kBuffWidgets = 4;

engine::ui::Text* TextAt(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  return Child(parent, name, pos, size)->add_component<engine::ui::Text>();
}

// An atlas picture that takes no touches.
AtlasImage* Picture(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

}  // namespace

// Builds a place on two levels. What hangs under "Move" travels with m_TransMove, while the blind
// button and the guild war's unit marker hang on the place itself and stay where they are. Parts
// that depend on a hero start inactive. m_ViewGroup is not set here; the group builders fill it in
// after the call.
TroopCharacterViewEntity* BuildPlace(SceneObject& parent, const char* name, Vec2 pos,
                                     bool guildWar) {
  SceneObject* o = Child(parent, name, pos, kPlaceSize);
  TroopCharacterViewEntity* place = nullptr;
  if (guildWar) {
    // The guild-war class has a field of its own, so it is filled through the derived pointer
    // before the place is handled as the base type by the shared code below.
    auto* entity = o->add_component<TroopCharacterViewEntity_GuildWar>();
    entity->m_goMyUnitMarker = Child(*o, "MyUnit", {-60, 90}, {30, 30});
    entity->m_goMyUnitMarker->set_active(false);
    place = entity;
  } else {
    place = o->add_component<TroopCharacterViewEntity>();
  }
  SceneObject* move = Stretched(*o, "Move");
  place->m_TransMove = &engine::ui::rect_of(*move);
  place->m_Foothold = Picture(*move, "Foothold", {0, -80}, {160, 60});
  SceneObject* figure = Child(*move, "Character", {0, 10}, {140, 180});
  place->m_Character = figure->add_component<engine::anim::UiSkeleton>();
  place->m_Character->raycast_target = false;
  // Only the object is switched off, so a place without a hero shows its pedestal and no figure.
  figure->set_active(false);
  SceneObject* touch = Stretched(*move, "Touch");
  place->m_ClickableImage = touch->add_component<engine::ui::Image>();
  // The touch area starts with touches off; it takes none until raycast_target is turned on.
  place->m_ClickableImage->raycast_target = false;
  // Icon and text share the 160 wide box without overlapping: the icon covers x -75 to -45, the
  // text x -35 to 75.
  SceneObject* box = Child(*move, "FactionLevel", {0, -110}, {160, 30});
  place->m_FactionLevelParent = box;
  place->m_LevelText = TextAt(*box, "Level", {20, 0}, {110, 30});
  place->m_FactionImage = Picture(*box, "Faction", {-60, 0}, {30, 30});
  box->set_active(false);
  // The stars stand edge to edge around the middle: 20 wide at x -40, -20, 0, 20 and 40. m_arrStar
  // keeps them from left to right, so an index in it is also a position. A different kStars would
  // need a new start value to stay centred.
  for (int32_t i = 0; i < kStars; ++i) {
    const std::string star = "Star" + std::to_string(i);
    AtlasImage* image =
        Picture(*move, star.c_str(), {-40.0f + 20.0f * static_cast<float>(i), 100}, {20, 20});
    image->object().set_active(false);
    place->m_arrStar.push_back(image);
  }
  // Same position and size as the pedestal picture, so the effect covers it exactly and moves
  // along with it.
  place->m_FootholdEffect = Child(*move, "FootholdEffect", {0, -80}, {160, 60});
  place->m_FootholdEffect->set_active(false);
  place->m_UnitTooltipData = o->add_component<TooltipData_Unit>();
  // Only the button's parent object is hidden below. "On" and "Off" lie on the same spot and keep
  // their own active state, so showing the button also calls for a choice between the two.
  SceneObject* blind = Child(*o, "BlindButton", {60, 90}, {40, 40});
  place->m_BlindButton = blind;
  place->m_BlindON = Child(*blind, "On", {0, 0}, {40, 40});
  place->m_BlindOFF = Child(*blind, "Off", {0, 0}, {40, 40});
  blind->set_active(false);
  // A second figure with the same rectangle as "Character", so either one can stand on the
  // pedestal without a change of layout.
  SceneObject* blindFigure = Child(*move, "BlindCharacter", {0, 10}, {140, 180});
  place->m_BlindCharacter = blindFigure->add_component<engine::anim::UiSkeleton>();
  place->m_BlindCharacter->raycast_target = false;
  blindFigure->set_active(false);
  return place;
}

// Makes the places from left to right and links both ways: the group lists its places in that
// order, and each place points back to the group. The group reaches the editor through
// m_heroTroopPopup, which is set before any place is made.
TroopCharacterViewGroup_New* BuildGroup(SceneObject& parent, const char* name, Vec2 pos,
                                        int32_t places, HeroTroopPopup_New* editor) {
  SceneObject* o = Child(parent, name, pos, {kPlacePitch * static_cast<float>(places), 260});
  auto* group = o->add_component<TroopCharacterViewGroup_New>();
  group->m_heroTroopPopup = editor;
  for (int32_t i = 0; i < places; ++i) {
    const std::string place = "Place" + std::to_string(i);
    // Counts from the middle of the row, so odd and even counts are both centred. Five places
    // stand at x -400, -200, 0, 200 and 400, four at -300, -100, 100 and 300. The division is done
    // in floats; with integers four places would be shifted by half a pitch.
    const float x = kPlacePitch * (static_cast<float>(i) - static_cast<float>(places - 1) / 2.0f);
    TroopCharacterViewEntity* entity = BuildPlace(*o, place.c_str(), {x, 0});
    entity->m_ViewGroup = group;
    group->m_liCharacterEntity.push_back(entity);
  }
  return group;
}

namespace {

// The picking list on `o` of the page type, with rows of the row template.
template <class Page>
Page* PickingListOn(SceneObject* o, HeroTroopPopup_New* editor, const char* rowTemplate) {
  // The page class is a template parameter because the editors use different page types with the
  // same field names. A new page type fits here as long as it offers the fields set below.
  auto* page = o->add_component<Page>();
  page->m_TroopPopup = editor;
  page->m_cScrollContentHeroSlotInventory =
      PopupTemplates::ScrollList<ScrollContent_HeroSlotInventory>(*o, "Scroll", {0, -50},
                                                                  {1000, 600}, rowTemplate, 5);
  // The page gets the names of both row templates, the ordinary one and the one with HP and MP
  // bars, while the scroll list above is created with the ordinary one.
  page->m_baseHeroSlotInventoryTemplate = rowTemplate;
  page->m_baseHeroSlotMazeTemplate = kMazeSlot;
  page->m_cPropertyGroup = HeroInventoryTemplates::BuildPropertyRow(*o, "Filter", {0, 320}, 7);
  page->m_emptyText = &PopupTemplates::Label(*o, "Empty", {0, 0}, {600, 40})->object();
  page->m_emptyText->set_active(false);
  return page;
}

}  // namespace

// The picking list with the ordinary page class and inventory slot. The guild-war editor does not
// come through here; it calls PickingListOn with its own page class and slot template.
HeroInventoryPage_Composition_New* BuildPickingList(SceneObject& parent, const char* name, Vec2 pos,
                                                    HeroTroopPopup_New* editor) {
  return PickingListOn<HeroInventoryPage_Composition_New>(
      Child(parent, name, pos, {1000, 700}), editor, HeroSlotTemplates::kInventorySlot);
}

TroopFactionBuffSet* BuildFactionBuffSet(SceneObject& parent, const char* name, Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {300, 60});
  auto* widget = o->add_component<TroopFactionBuffSet>();
  widget->m_LocalizeString = PopupTemplates::Label(*o, "Name", {40, 0}, {220, 50});
  return widget;
}

namespace {

constexpr int32_t kRowSlots = 5;
// Slots of 110 at a step of 120 leave 10 between them. The outer edges lie at x -295 and 295,
// inside the 640 wide row.
constexpr float kRowSlotSize = 110.0f;

// The row's five small hero slots, each with its plus icon.
std::vector<engine::Ref<HeroTroopSlot>> RowSlots(SceneObject& row) {
  std::vector<engine::Ref<HeroTroopSlot>> slots;
  for (int32_t i = 0; i < kRowSlots; ++i) {
    const std::string slotName = "Slot" + std::to_string(i);
    SceneObject* o = Child(row, slotName.c_str(), {-240.0f + 120.0f * static_cast<float>(i), -20},
                           {kRowSlotSize, kRowSlotSize});
    // The slot's parts are all made before the loop below, since the loop reaches just the
    // graphics that exist by then. A graphic added after it could catch the tap instead of the
    // row.
    auto* slot = HeroSlotTemplates::Build<HeroTroopSlot>(*o, kRowSlotSize);
    slot->m_PlusIcon = Picture(*o, "Plus", {0, 0}, {40, 40});
    // The row takes the touches over its slots.
    for (engine::ui::Graphic* g : o->components_in_children<engine::ui::Graphic>(true))
      g->raycast_target = false;
    slots.push_back(slot);
  }
  return slots;
}

}  // namespace

namespace {

// Works on an object that already exists, so the registered template can use it on its root and
// BuildTeamRow on a child. The caller sets the size of 640 by 200 that the fixed offsets here
// count on.
TroopTeamEntity* TeamRowOn(SceneObject* o) {
  // The row needs a graphic of its own to receive touches, because the slots give theirs up in
  // RowSlots.
  o->add_component<engine::ui::Image>();
  auto* row = o->add_component<TroopTeamEntity>();
  row->m_CanvasGroup = o->add_component<engine::ui::CanvasGroup>();
  row->m_TroopName = TextAt(*o, "Name", {0, 75}, {600, 40});
  row->m_liHeroSlot = RowSlots(*o);
  // The menu covers the whole row, so its buttons lie over the name and the slots while it is
  // open.
  SceneObject* menu = Child(*o, "Edit", {0, 0}, {640, 200});
  row->m_EditParent = menu;
  // The order of the table is the order on screen, at x -200, 0 and 200. The first entry serves as
  // the object's name in the menu, so changing it also changes the path by which the button is
  // found.
  const std::pair<const char*, void (TroopTeamEntity::*)()> buttons[] = {
      {"Rename", &TroopTeamEntity::OnChangeNameButton},
      {"Sort", &TroopTeamEntity::OnSortButton},
      {"Delete", &TroopTeamEntity::OnDeleteButton}};
  float x = -200.0f;
  for (auto [label, action] : buttons) {
    LocalizeString* text = nullptr;
    PopupTemplates::ButtonWithLabel(*menu, label, {x, 0}, &text)->on_click.add(row, action);
    x += 200.0f;
  }
  menu->set_active(false);
  return row;
}

}  // namespace

// The size must match the one set for kTeamRow in Register, or the same row would come out
// differently by the two ways.
TroopTeamEntity* BuildTeamRow(SceneObject& parent, const char* name, Vec2 pos) {
  return TeamRowOn(Child(parent, name, pos, {640, 200}));
}

namespace {

// The frame is created before the name and the slots, so it comes ahead of them in the child
// order. Like TeamRowOn, this expects an object that already has its size.
TroopTeamEntitySelector* SelectorRowOn(SceneObject* o) {
  o->add_component<engine::ui::Image>();
  auto* row = o->add_component<TroopTeamEntitySelector>();
  row->m_Frame = Picture(*o, "Frame", {0, 0}, {640, 200});
  row->m_TroopName = TextAt(*o, "Name", {0, 75}, {600, 40});
  row->m_liHeroSlot = RowSlots(*o);
  return row;
}

// Takes handlers declared in the base editor class, so it serves every editor variant. Handlers of
// a derived editor do not fit this parameter type, which is why the guild war has its own helper.
engine::ui::Button* EditorButton(SceneObject& parent, const char* name, Vec2 pos,
                                 HeroTroopPopup_New* editor, void (HeroTroopPopup_New::*action)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  button->on_click.add(editor, action);
  return button;
}

}  // namespace

TroopTeamEntitySelector* BuildSelectorRow(SceneObject& parent, const char* name, Vec2 pos) {
  return SelectorRowOn(Child(parent, name, pos, {640, 200}));
}

namespace {

// The editor's parts on its root, with `places` places per side in a row; without places the
// variant builds its own views. `guildWar`: the guild-war picking list.
void BuildEditorParts(SceneObject& root, HeroTroopPopup_New* editor, int32_t places,
                      bool guildWar = false) {
  engine::ui::rect_of(root).stretch();
  // With zero places neither group is touched, so a caller that passes zero has to set m_AllyGroup
  // and m_EnemyGroup itself.
  if (places > 0) {
    editor->m_AllyGroup = BuildGroup(root, "Ally", {-270, 500}, places, editor);
    editor->m_EnemyGroup = BuildGroup(root, "Enemy", {270, 800}, places, editor);
  }
  editor->m_TeamPowerAlly = TextAt(root, "AllyPower", {-270, 300}, {300, 40});
  editor->m_TeamPowerEnemy = TextAt(root, "EnemyPower", {270, 300}, {300, 40});
  editor->m_BuffSpreadAlly = BattleHudTemplates::BuffRow(root, "AllyBuffs", {-270, 240});
  editor->m_BuffSpreadEnemy = BattleHudTemplates::BuffRow(root, "EnemyBuffs", {270, 240});
  SceneObject* flash = Child(root, "FactionBuffEffect", {0, 150}, {600, 300});
  // Two switches decide whether a buff widget is seen: the alpha of this group, which starts at 0,
  // and the active state of the single widget, which starts off. Raising the alpha alone shows
  // nothing.
  editor->m_FactionBuffEffectGroup = flash->add_component<engine::ui::CanvasGroup>();
  editor->m_FactionBuffEffectGroup->alpha = 0.0f;
  // The widgets stand at y 100, 35, -30 and -95. Each is 60 high, so 5 remain between two of them.
  for (int32_t i = 0; i < kBuffWidgets; ++i) {
    const std::string widget = "Buff" + std::to_string(i);
    TroopFactionBuffSet* set =
        BuildFactionBuffSet(*flash, widget.c_str(), {0, 100.0f - 65.0f * static_cast<float>(i)});
    set->object().set_active(false);
    editor->m_FactionBuffSetList.push_back(set);
  }
  SceneObject* pick = Child(root, "SelectParent", {0, -450}, {1080, 800});
  editor->m_SelectParent = pick;
  // One field holds either kind of page, so the shared editor code need not know which list was
  // built.
  if (guildWar) {
    editor->m_HeroInventoryPage = PickingListOn<HeroInventoryPage_Composition_GuildWar>(
        Child(*pick, "Inventory", {0, 0}, {1000, 700}), editor, HeroSlotTemplates::kGuildWarSlot);
  } else {
    editor->m_HeroInventoryPage = BuildPickingList(*pick, "Inventory", {0, 0}, editor);
  }
  editor->m_SaveBtnEffect = Child(root, "SaveEffect", {400, -900}, {100, 100});
  editor->m_BackgroundImage = Stretched(root, "Background")->add_component<engine::ui::Image>();
  editor->m_BackgroundImage->raycast_target = false;
  // The background is created after the groups and labels, so it has to be moved to the start of
  // the sibling order to lie behind them.
  editor->m_BackgroundImage->object().set_first_sibling();
  editor->m_StageName = TextAt(root, "StageName", {0, 900}, {800, 50});
  // The label has no container of its own: the "parent" is the text's own object, and switching it
  // off hides the enemy's power directly.
  editor->m_EnemyPowerParent = &editor->m_TeamPowerEnemy->object();
  editor->m_VsImage = Child(root, "Vs", {0, 500}, {100, 100});

  // The preset panel over the picking list's place, with its empty text and save button.
  SceneObject* panel = Child(root, "TroopParent", {0, -450}, {1080, 800});
  editor->m_TroopPatent = panel;
  editor->m_HeroTroopContent = PopupTemplates::ScrollList<ScrollContent<TroopTeamEntitySelector>>(
      *panel, "Scroll", {0, 50}, {700, 650}, kSelectorRow, 1);
  editor->m_TroopEmptyText = &PopupTemplates::Label(*panel, "Empty", {0, 0}, {600, 40})->object();
  EditorButton(*panel, "TroopSave", {0, -360}, editor, &HeroTroopPopup_New::OnClickTroopSave);
  // Panel and picking list fill the same rectangle, so the editor begins with the panel off and
  // the list in view.
  panel->set_active(false);

  // The controls.
  editor->m_backButton =
      &EditorButton(root, "Back", {-450, 900}, editor, &HeroTroopPopup_New::OnExit)->object();
  editor->m_BattleButton =
      &EditorButton(root, "Start", {400, -900}, editor, &HeroTroopPopup_New::StartBattle)->object();
  // Start and StartHard share one position and one handler. They would cover each other if both
  // were active, and StartBattle gets no argument that tells which of them was pressed.
  editor->m_BattleHardButton =
      &EditorButton(root, "StartHard", {400, -900}, editor, &HeroTroopPopup_New::StartBattle)
           ->object();
  engine::ui::Button* save =
      EditorButton(root, "Save", {400, -780}, editor, &HeroTroopPopup_New::OnClickSave);
  editor->m_SaveButton = &save->object();
  editor->m_SaveBtnIcon = Picture(save->object(), "Icon", {-60, 0}, {50, 50});
  engine::ui::Button* toggle =
      EditorButton(root, "TeamTroop", {-400, -900}, editor, &HeroTroopPopup_New::OnClickTroopTeam);
  editor->m_TeamTroopButton = &toggle->object();
  editor->m_TroopBtnFrame = Picture(toggle->object(), "Frame", {0, 0}, {100, 100});
  editor->m_TroopBtnIcon = Picture(toggle->object(), "Icon", {0, 0}, {60, 60});
}

}  // namespace

void BuildEditor(SceneObject& root) {
  BuildEditorParts(root, root.add_component<HeroTroopPopup_New>(),
                   HeroTroopPopup_New::kMaxHeroCount);
}

void BuildPveRankingEditor(SceneObject& root) {
  // Kept as the derived type because m_TimeText belongs to this class, while BuildEditorParts sees
  // only the base editor.
  auto* editor = root.add_component<HeroTroopPopup_PVE_Ranking>();
  BuildEditorParts(root, editor, HeroTroopPopup_PVE_Ranking::kPlaceCount);
  editor->m_TimeText = TextAt(root, "Time", {0, 820}, {300, 40});
}

void BuildWorldBossEditor(SceneObject& root) {
  auto* editor = root.add_component<HeroTroopPopup_WorldBoss>();
  BuildEditorParts(root, editor, HeroTroopPopup_WorldBoss::kHeroCount);
  // The second team's row lies 60 below the first one, which BuildEditorParts puts at y 240.
  editor->m_BuffSpreadAlly2 = BattleHudTemplates::BuffRow(root, "AllyBuffs2", {-270, 180});
}

namespace {

// Fits the guild war's pitch of 115 by 125, leaving 5 between columns and 10 between rows.
constexpr Vec2 kGridPlaceSize{110, 115};

// `places` guild-war places in rows of `columns`, centred on pos, owned by the editor.
TroopCharacterViewGroup_New* BuildGuildWarGroup(SceneObject& parent, const char* name, Vec2 pos,
                                                int32_t places, int32_t columns,
                                                HeroTroopPopup_New* editor) {
  // Rounds up, so a partly filled last row still counts: 20 places in 9 columns give (20 + 8) / 9
  // = 3 rows. The number of columns must be above zero.
  const int32_t rows = (places + columns - 1) / columns;
  SceneObject* o = Child(parent, name, pos,
                         {kGuildWarPlacePitch.x * static_cast<float>(columns),
                          kGuildWarPlacePitch.y * static_cast<float>(rows)});
  auto* group = o->add_component<TroopCharacterViewGroup_New>();
  group->m_heroTroopPopup = editor;
  for (int32_t i = 0; i < places; ++i) {
    const std::string place = "Place" + std::to_string(i);
    // Columns count from the middle: with 9 columns, place 0 gets -4 and stands at x -460, place 4
    // gets 0 and place 8 gets 4. A last row that is not full begins at the left column and is not
    // centred.
    const float column = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2.0f;
    // Rows go downwards, and i / columns is meant as an integer division. With 3 rows of 9, places
    // 0 to 8 stand at y 125, 9 to 17 at y 0 and the rest at y -125.
    const float row = static_cast<float>(rows - 1) / 2.0f - static_cast<float>(i / columns);
    TroopCharacterViewEntity* entity = BuildPlace(
        *o, place.c_str(), {kGuildWarPlacePitch.x * column, kGuildWarPlacePitch.y * row}, true);
    // BuildPlace makes every place in the larger single-row size. Shrinking its rectangle here
    // affects the stretched "Move" and "Touch" areas, while parts with a fixed size, such as the
    // figure, keep theirs.
    engine::ui::rect_of(entity->object()).size_delta = kGridPlaceSize;
    entity->m_ViewGroup = group;
    group->m_liCharacterEntity.push_back(entity);
  }
  return group;
}

}  // namespace

// The groups are built first, and BuildEditorParts is then called with zero places so that it
// leaves them alone. The extra buttons and counts follow, on top of the shared parts.
void BuildGuildWarEditor(SceneObject& root) {
  using Editor = HeroTroopPopup_GuildWar;
  auto* editor = root.add_component<Editor>();
  // The main grid and, one screen width to its right, the support row; the container slides.
  SceneObject* views = Child(root, "Views", {0, 470}, {1080, 400});
  // With the container at its own x of 0 the main grid is in the middle; moved by -1080 it brings
  // the support row there.
  editor->m_TopUnitViewTrans = &engine::ui::rect_of(*views);
  // Nine columns at a pitch of 115 take 1035 of the 1080 wide container.
  constexpr int32_t kColumns = 9;
  editor->m_AllyGroup =
      BuildGuildWarGroup(*views, "Ally", {0, 0}, Editor::kMainSlotCount, kColumns, editor);
  editor->m_AllyGroup_Support =
      BuildGuildWarGroup(*views, "Support", {1080, 0}, Editor::kSupportSlotCount, 10, editor);
  // The enemy grid hangs on the root and not on "Views", so it stays in place when the container
  // slides.
  editor->m_EnemyGroup =
      BuildGuildWarGroup(root, "Enemy", {0, 830}, Editor::kMainSlotCount, kColumns, editor);
  BuildEditorParts(root, editor, 0, true);
  editor->m_BattleTopUI = BattleGuildWarTopUI::Build(root, "TopUI", {0, 820});
  editor->m_UnitCountText_Ally = TextAt(root, "AllyCount", {-450, 300}, {150, 40});
  editor->m_UnitCountText_Enemy = TextAt(root, "EnemyCount", {450, 300}, {150, 40});
  using Action = void (HeroTroopPopup_New::*)();
  // The action is generic because most handlers used here are members of the guild-war editor, and
  // a pointer to a derived member does not convert to a pointer to a base member.
  auto button = [&](const char* name, Vec2 pos, auto action) {
    LocalizeString* label = nullptr;
    engine::ui::Button* b = PopupTemplates::ButtonWithLabel(root, name, pos, &label);
    b->on_click.add(editor, action);
    return &b->object();
  };
  // MainSelect and SupportSelect share one position, so they would cover each other if both were
  // active.
  editor->m_goMainSelectButton =
      button("MainSelect", {-400, -20}, &Editor::OnClickMainSelectButton);
  editor->m_goMainSelectButtonImage =
      Child(*editor->m_goMainSelectButton, "Image", {0, 0}, {60, 60});
  editor->m_goSupportSelectButton =
      button("SupportSelect", {-400, -20}, &Editor::OnClickSupportSelectButton);
  editor->m_goSupportSelectButtonImage =
      Child(*editor->m_goSupportSelectButton, "Image", {0, 0}, {60, 60});
  // Hangs on the support button, so it disappears together with that button.
  editor->m_goSupportButtonRedDot =
      Child(*editor->m_goSupportSelectButton, "RedDot", {50, 30}, {20, 20});
  editor->m_goFormationSelectButton = button("Formation", {-150, -20}, &Editor::OpenFormationPopup);
  editor->m_goAutoTroopButton = button("Auto", {100, -20}, &Editor::SetAutoTroop);
  // A generic parameter cannot choose between overloads, so the cast states the wanted signature:
  // no arguments and no result.
  editor->m_goEmptyAllButton =
      button("EmptyAll", {350, -20}, static_cast<Action>(&HeroTroopPopup_New::ResetSelectAll));
}

namespace {

void BuildMazeSlot(SceneObject& root) {
  auto* slot = HeroSlotTemplates::Build<HeroSlotMaze>(root);
  // Each entry carries the address of the slot's field, so the loop can store the new slider in
  // the right one. The bars are 8 high and 10 apart, which leaves 2 between them.
  for (auto [name, y, bar] :
       {std::tuple{"Hp", -60.0f, &slot->m_hpSlider}, std::tuple{"Mp", -70.0f, &slot->m_mpSlider}}) {
    SceneObject* o = Child(root, name, {0, y}, {140, 8});
    *bar = o->add_component<engine::ui::Slider>();
  }
  slot->m_mateMark = Child(root, "Mate", {55, 55}, {30, 30});
  slot->m_mateMark->set_active(false);
  // The unit tooltip, off until the slot's owner asks for it (UseTooltip).
  slot->tooltipunit = root.add_component<TooltipData_Unit>();
  slot->m_tooltipTargetUI = root.add_component<TooltipTargetUI>();
  slot->m_tooltipTargetUI->set_enabled(false);
}

}  // namespace

// An editor needs two entries, its template and its window class for GuiManager; rows and slots
// need only a template. A new editor variant has to be added in both ways.
void Register() {
  HeroSlotTemplates::RegisterTemplates();
  engine::TemplateRegistry::add(kMazeSlot, BuildMazeSlot);
  engine::TemplateRegistry::add(kEditor, BuildEditor);
  engine::TemplateRegistry::add(kPveRankingEditor, BuildPveRankingEditor);
  GuiManager::RegisterWindow<HeroTroopPopup_PVE_Ranking>();
  engine::TemplateRegistry::add(kWorldBossEditor, BuildWorldBossEditor);
  GuiManager::RegisterWindow<HeroTroopPopup_WorldBoss>();
  HeroSlotTemplates::RegisterGuildWarSlot();
  engine::TemplateRegistry::add(kGuildWarEditor, BuildGuildWarEditor);
  GuiManager::RegisterWindow<HeroTroopPopup_GuildWar>();
  // The builder gets a bare root, so the size is set before the parts are placed. It has to stay
  // equal to the size in BuildSelectorRow.
  engine::TemplateRegistry::add(kSelectorRow, [](SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {640, 200};
    SelectorRowOn(&root);
  });
  engine::TemplateRegistry::add(kTeamRow, [](SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {640, 200};
    TeamRowOn(&root);
  });
  GuiManager::RegisterWindow<HeroTroopPopup_New>();
}

}  // namespace TroopTemplates
