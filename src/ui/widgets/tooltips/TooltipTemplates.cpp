/*
 * Builds the object tree of each tooltip kind in code and registers the builders by template name.
 * A builder sizes the root with Panel, creates the labels and pictures below it, then adds the
 * view component to the root and hands it references to those children. Panel comes before the
 * view, because TooltipUIBase::on_create records the root's size_delta as defaultSize. The child
 * references are assigned after the component is added, so a view's creation hook must not rely on
 * them. No texts or icons are chosen here, apart from one fixed locale key in the skill panels.
 */
#include "ui/widgets/tooltips/TooltipTemplates.h"

#include <string>

#include "engine/assets/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

namespace TooltipTemplates {

namespace {

using engine::SceneObject;
using engine::ui::Vec2;

// Shared width of the panels; labels and most containers take 25 less, so 375.
constexpr float kWidth = 400.0f;

// Gives the root its starting size. With the pivot at the top left, a later SetSize from the
// view's Align leaves that corner in place and moves only the right and bottom edges.
void Panel(SceneObject& root, Vec2 size) {
  engine::ui::RectTransform& rt = engine::ui::rect_of(root);
  rt.pivot = {0.0f, 1.0f};
  rt.size_delta = size;
  root.add_component<engine::ui::Image>();  // the background, which takes presses on the panel
}

// A label whose height follows its text (and its width, when asked).
LocalizeString* Line(SceneObject& parent, const char* name, Vec2 pos, bool fitWidth = false) {
  // The 30 units of height are a starting value, since the label replaces them with its preferred
  // height.
  LocalizeString* label = PopupTemplates::Label(parent, name, pos, {kWidth - 25.0f, 30.0f});
  label->isRefreshPreferredHeight = true;
  label->isRefreshPreferredWidth = fitWidth;
  return label;
}

// A grid at the panel's top that stacks its labels.
engine::ui::RectTransform* Grid(SceneObject& root, const char* name = "Grid") {
  SceneObject* grid = PopupTemplates::Child(root, name, {0, 0}, {kWidth - 25.0f, 0});
  auto* layout = grid->add_component<engine::ui::VerticalLayout>();
  // The layout must leave heights alone, because each label sets its own from its text; otherwise
  // the two would compete for the same value.
  layout->child_control_height = false;
  return &engine::ui::rect_of(*grid);
}

// A picture that lets presses through: with raycast_target off, a press on it reaches the panel's
// background instead, so the panel still becomes the selected object.
AtlasImage* Picture(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// The one kind whose label also fits its width to the text, so a short description need not fill
// the 375 units. The view receives the label's rectangle besides the label itself.
void BuildDesc(SceneObject& root) {
  Panel(root, {kWidth, 60});
  LocalizeString* desc = Line(root, "Desc", {12, -5}, true);
  auto* view = root.add_component<TooltipUI_Desc>();
  view->desc = desc;
  view->m_DescTransform = &engine::ui::rect_of(desc->object());
}

// A panel of two labels stacked in a grid.
struct GridPair {
  engine::ui::RectTransform* grid;
  LocalizeString* first;
  LocalizeString* second;
};
// Shared by the title-and-description, unit and guild panels, which differ in height, label names
// and view class.
GridPair BuildGridPair(SceneObject& root, float height, const char* first, const char* second) {
  Panel(root, {kWidth, height});
  engine::ui::RectTransform* grid = Grid(root);
  // The braces matter: their elements are evaluated left to right, so the first label is created
  // before the second and comes first in the stack. Function call arguments would not guarantee
  // that order.
  return {grid, Line(grid->object(), first, {0, 0}), Line(grid->object(), second, {0, 0})};
}

// Starts 100 units high; the view gets the grid's rectangle as well as the two labels.
void BuildTitleDesc(SceneObject& root) {
  const GridPair parts = BuildGridPair(root, 100, "Title", "Desc");
  auto* view = root.add_component<TooltipUI_TitleDesc>();
  view->title = parts.first;
  view->desc = parts.second;
  view->m_GridTransform = parts.grid;
}

void BuildUnit(SceneObject& root) {
  const GridPair parts = BuildGridPair(root, 100, "UnitName", "UnitDesc");
  auto* view = root.add_component<TooltipUI_Unit>();
  view->unitName = parts.first;
  view->unitDesc = parts.second;
  view->gridTransform = parts.grid;
}

// Serves TooltipType::Equip: the template name says Rune while the view class is
// TooltipUI_Equipment. The name starts at x 140, beside the slot, and the description at y -130,
// below both.
void BuildRune(SceneObject& root) {
  Panel(root, {kWidth, 200});
  auto* slot = ItemSlotTemplate::Create<ItemSelectSlot>(root, "EquipImage");
  LocalizeString* name = Line(root, "EquipName", {140, -10});
  LocalizeString* desc = Line(root, "Desc", {12, -130});
  auto* view = root.add_component<TooltipUI_Equipment>();
  view->equipImage = slot;
  view->equipName = name;
  view->desc = desc;
}

// Places its labels directly on the panel at fixed offsets, without a grid, so a name that grows
// taller does not push the description down.
void BuildItem(SceneObject& root) {
  Panel(root, {kWidth, 120});
  LocalizeString* name = Line(root, "ItemName", {12, -10});
  LocalizeString* desc = Line(root, "Desc", {12, -50});
  auto* view = root.add_component<TooltipUI_Item>();
  view->itemName = name;
  view->desc = desc;
}

// One tree for the two skill views. View must offer the m_ fields assigned at the end, under
// exactly these names, or the instantiation in Register does not compile.
template <class View>
void BuildSkillKind(SceneObject& root) {
  Panel(root, {kWidth, 200});
  engine::ui::RectTransform* grid = Grid(root);
  LocalizeString* name = Line(grid->object(), "SkillName", {0, 0});
  LocalizeString* type = Line(grid->object(), "SkillType", {0, 0});
  // The type label gets its key here and not from the skill's data, so it is already set when the
  // view first receives data.
  type->SetLocaleKey("ui_localize_passive");
  LocalizeString* desc = Line(grid->object(), "SkillDesc", {0, 0});
  std::vector<engine::Ref<LocalizeString>> bonus;
  // Creates SkillBonusDesc1 to SkillBonusDesc4, in that order below the description. The view
  // receives them as a list, so index 0 is SkillBonusDesc1.
  for (int i = 1; i <= 4; ++i) {
    const std::string n = "SkillBonusDesc" + std::to_string(i);
    bonus.emplace_back(Line(grid->object(), n.c_str(), {0, 0}));
  }
  auto* view = root.add_component<View>();
  view->m_SkillName = name;
  view->m_SkillType = type;
  view->m_SkillDesc = desc;
  view->m_liSkillBonusDesc = std::move(bonus);
  view->m_GridTransform = grid;
}

// Builds two alternative diagrams, General with three pictures and Special with two. Both groups
// take the same rectangle and neither is switched off here, so picking the one to display is left
// to the view.
void BuildFaction(SceneObject& root) {
  Panel(root, {kWidth, 220});
  SceneObject* general = PopupTemplates::Child(root, "General", {200, -100}, {300, 160});
  AtlasImage* base = Picture(*general, "Base", {0, 0}, {60, 60});
  AtlasImage* upper = Picture(*general, "Upper", {100, 50}, {60, 60});
  AtlasImage* lower = Picture(*general, "Lower", {-100, 50}, {60, 60});
  AtlasImage* gl = Picture(*general, "LeftArrow", {-50, 25}, {40, 20});
  AtlasImage* gr = Picture(*general, "RightArrow", {50, 25}, {40, 20});
  SceneObject* special = PopupTemplates::Child(root, "Special", {200, -100}, {300, 160});
  AtlasImage* sl = Picture(*special, "Left", {-80, 0}, {60, 60});
  AtlasImage* sr = Picture(*special, "Right", {80, 0}, {60, 60});
  AtlasImage* sla = Picture(*special, "LeftArrow", {0, 20}, {40, 20});
  AtlasImage* sra = Picture(*special, "RightArrow", {0, -20}, {40, 20});
  LocalizeString* text = Line(root, "FactionText", {12, -190});
  auto* view = root.add_component<TooltipUI_Faction>();
  view->m_GeneralFactionGroup = general;
  view->m_GeneralBaseFaction = base;
  view->m_GeneralUpperFaction = upper;
  view->m_GeneralLowerFaction = lower;
  view->m_GeneralLeftArrow = gl;
  view->m_GeneralRightArrow = gr;
  view->m_SpecialFactionGroup = special;
  view->m_SpecialLeftFaction = sl;
  view->m_SpecialRightFaction = sr;
  view->m_SpecialLeftArrow = sla;
  view->m_SpecialRightArrow = sra;
  view->m_FactionText = text;
}

void BuildFactionHelp(SceneObject& root) {
  Panel(root, {kWidth, 120});
  LocalizeString* desc = Line(root, "Desc", {12, -10});
  root.add_component<TooltipUI_FactionHelp>()->m_DescText = desc;
}

// Makes its own grid because Grid() fixes x at 0 and the width at 375; here the text column is
// placed at x 100, past the icon, and is 400 - 110 = 290 wide.
void BuildIconDesc(SceneObject& root) {
  Panel(root, {kWidth, 100});
  AtlasImage* icon = Picture(root, "Icon", {45, -45}, {70, 70});
  SceneObject* gridObj = PopupTemplates::Child(root, "Grid", {100, 0}, {kWidth - 110.0f, 0});
  gridObj->add_component<engine::ui::VerticalLayout>();
  LocalizeString* title = Line(*gridObj, "Title", {0, 0});
  LocalizeString* desc = Line(*gridObj, "Desc", {0, 0});
  auto* view = root.add_component<TooltipUI_IconDesc>();
  view->m_Icon = icon;
  view->m_IconRect = &engine::ui::rect_of(icon->object());
  view->m_Title = title;
  view->m_Desc = desc;
  view->m_GridRect = &engine::ui::rect_of(*gridObj);
}

// Same tree as BuildTitleDesc, only 160 high at the start and with the guild view.
void BuildGuild(SceneObject& root) {
  const GridPair parts = BuildGridPair(root, 160, "Title", "Desc");
  auto* view = root.add_component<TooltipUI_Guild>();
  view->title = parts.first;
  view->desc = parts.second;
  view->m_GridTransform = parts.grid;
}

// The content starts empty: rows have to be added under m_ScrollContent, where the vertical layout
// stacks them.
void BuildUnitList(SceneObject& root) {
  Panel(root, {kWidth, 300});
  SceneObject* content = PopupTemplates::Child(root, "Content", {200, -150}, {kWidth - 25.0f, 280});
  content->add_component<engine::ui::VerticalLayout>();
  root.add_component<TooltipUI_UnitList>()->m_ScrollContent = &engine::ui::rect_of(*content);
}

// The panel height and the rows both follow kGroups: five rows give 40 * 5 + 20 = 220, with the
// rows at y -30, -70, -110, -150 and -190. Changing the constant keeps the two in step.
void BuildPercent(SceneObject& root) {
  constexpr int kGroups = 5;
  Panel(root, {kWidth, 40.0f * kGroups + 20.0f});
  std::vector<engine::Ref<TooltipPercentGroup>> groups;
  for (int i = 0; i < kGroups; ++i) {
    const std::string n = "Group" + std::to_string(i + 1);
    SceneObject* g =
        PopupTemplates::Child(root, n.c_str(), {200, -30.0f - 40.0f * i}, {kWidth - 25.0f, 40});
    auto* group = g->add_component<TooltipPercentGroup>();
    group->m_desc = PopupTemplates::Label(*g, "Desc", {-60, 0}, {250, 40});
    group->m_percent = PopupTemplates::Label(*g, "Percent", {130, 0}, {110, 40});
    groups.emplace_back(group);
  }
  root.add_component<TooltipUI_Percent>()->m_groups = std::move(groups);
}

}  // namespace

// The names must stay equal to those TooltipPool::TemplateName returns. A new kind needs an entry
// in both places; TooltipType::Unknown has none in either.
void Register() {
  engine::TemplateRegistry::add("TooltipUI_Desc", BuildDesc);
  engine::TemplateRegistry::add("TooltipUI_TitleDesc", BuildTitleDesc);
  engine::TemplateRegistry::add("TooltipUI_Unit", BuildUnit);
  engine::TemplateRegistry::add("TooltipUI_Rune", BuildRune);
  engine::TemplateRegistry::add("TooltipUI_Item", BuildItem);
  engine::TemplateRegistry::add("TooltipUI_Skill", BuildSkillKind<TooltipUI_Skill>);
  engine::TemplateRegistry::add("TooltipUI_SkillClose", BuildSkillKind<TooltipUI_SkillClose>);
  engine::TemplateRegistry::add("TooltipUI_Faction", BuildFaction);
  engine::TemplateRegistry::add("TooltipUI_FactionHelp", BuildFactionHelp);
  engine::TemplateRegistry::add("TooltipUI_IconDesc", BuildIconDesc);
  engine::TemplateRegistry::add("TooltipUI_Guild", BuildGuild);
  engine::TemplateRegistry::add("TooltipUI_UnitList", BuildUnitList);
  engine::TemplateRegistry::add("TooltipUI_Percent", BuildPercent);
}

}  // namespace TooltipTemplates
