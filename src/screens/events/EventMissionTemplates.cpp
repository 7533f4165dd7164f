// The mission pages' templates: the standard and summon pages (step tabs over the mission list,
// the point-reward bar below), the payback page (its own list), and their tab, row and slot
// templates.

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "screens/events/EventMissionPopup.h"
#include "screens/events/EventPageTemplates.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"

namespace {

// These keys serve twice: Register files each builder under its key, and the page, list and bar
// code ask for the template by the same key. Using one constant on both sides keeps the two from
// drifting apart.
constexpr const char* kMissionTab = "UI/Slot/EventMissionTab";
constexpr const char* kMissionRow = "UI/Slot/EventMissionEntity";
constexpr const char* kMissionPaybackRow = "UI/Slot/EventMissionPaybackEntity";
constexpr const char* kMissionPointSlot = "UI/Slot/EventMissionPointRewardEntity";
// The bar's positions are worked out for this count: five slots 200 apart span -400 to 400 on a
// bar 1000 wide. Another count needs a new start offset or spacing in BuildMissionPage.
constexpr int kMissionPointSlots = 5;
constexpr int kMissionPaybackRewardSlots = 3;

// A transparent surface over the whole object that takes its clicks.
engine::ui::Button* MissionTouch(engine::SceneObject& root) {
  // The image has zero alpha, so it shows nothing, but it gives the button a surface to hit across
  // the whole object.
  engine::SceneObject* touch = PopupTemplates::Stretched(root, "Touch");
  touch->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  return touch->add_component<engine::ui::Button>();
}

// Raycasts are off, so the picture never takes a click meant for a button it overlaps, whatever
// its size; the payback frame, for one, spans the whole row.
engine::ui::Image* MissionImage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                                engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  auto* image = o->add_component<engine::ui::Image>();
  image->raycast_target = false;
  return image;
}

// Sits in the tab's upper right corner: centred at (80, 30) with a size of 30, it ends at 95 and
// 45, within the 100 and 45 half extents of a 200 x 90 tab. It stays hidden until SetReddot turns
// it on.
engine::SceneObject* MissionDot(engine::SceneObject& parent) {
  engine::SceneObject* dot = PopupTemplates::Child(parent, "Reddot", {80, 30}, {30, 30});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  dot->set_active(false);
  return dot;
}

// Stacks three full-size looks on one object, and InitTab leaves exactly one of them visible. The
// looks take no clicks themselves, so one touch surface serves all three and OnClickTab decides by
// the tab's type.
void BuildMissionTab(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {200, 90};
  auto* tab = root.add_component<EventMissionTab>();
  const struct {
    const char* name;
    engine::Ref<engine::SceneObject>* look;
  } looks[] = {{"Lock", &tab->m_lockBtnObject},
               {"Active", &tab->m_activeBtnObject},
               {"Selected", &tab->m_selectedBtnObject}};
  // Each entry points at the tab field that receives its look, so a new look needs an entry here
  // as well as a field.
  for (const auto& l : looks) {
    engine::SceneObject* look = PopupTemplates::Stretched(root, l.name);
    look->add_component<engine::ui::Image>()->raycast_target = false;
    // The label is a child of its look and is shown or hidden with it. Every look therefore has
    // its own copy, and the step's text has to be set on all of m_dayTexts.
    tab->m_dayTexts.emplace_back(PopupTemplates::Label(*look, "Day", {0, 0}, {180, 60}));
    *l.look = look;
  }
  MissionTouch(root)->on_click.add(tab, &EventMissionTab::OnClickTab);
  tab->m_reddot = MissionDot(root);
}

// Lays out texts on the left, the reward in the middle and the button on the right. Claim and Move
// occupy the same place, so UpdateButton must never leave both active.
void BuildMissionRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {980, 150};
  auto* row = root.add_component<EventMissionEntity>();
  row->m_missionName = PopupTemplates::Label(root, "Name", {-200, 35}, {520, 50});
  row->m_missionInfo = PopupTemplates::Label(root, "Info", {-200, -30}, {520, 50});
  // The point value has two homes: this block for a mission that gives points only, and the small
  // label under the item slot for the others. Both labels go into m_missionPoints, the points-only
  // one first.
  engine::SceneObject* points = PopupTemplates::Child(root, "PointOnly", {170, 0}, {150, 130});
  row->m_missionPoints.emplace_back(PopupTemplates::Label(*points, "Point", {0, 0}, {150, 40}));
  row->m_rewardPointParent = points;
  row->m_rewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(root, "Reward");
  engine::ui::rect_of(row->m_rewardSlot->object()).anchored_position = {170, 10};
  row->m_missionPoints.emplace_back(
      PopupTemplates::Label(root, "RewardPoint", {170, -60}, {150, 30}));
  // One variable receives the label of both buttons in turn, so the claim label has to be stored
  // in the row before the second ButtonWithLabel call overwrites it.
  LocalizeString* label = nullptr;
  engine::ui::Button* claim = PopupTemplates::ButtonWithLabel(root, "Claim", {380, 0}, &label);
  claim->on_click.add(row, &EventMissionEntity::OnClickReward);
  row->m_rewardBtn = claim;
  row->m_rewardBtnText = label;
  engine::ui::Button* move = PopupTemplates::ButtonWithLabel(root, "Move", {380, 0}, &label);
  // By now the variable holds the Move label, whose text is fixed here. The claim label gets no
  // key, because its text changes with the mission's state.
  label->SetLocaleKey("ui_localize_quest_go");
  move->on_click.add(row, &EventMissionEntity::OnClickMove);
  row->m_quickMoveBtn = move;
}

void BuildMissionPaybackRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {980, 170};
  auto* row = root.add_component<EventMissionPaybackEntity>();
  row->m_rewardFrame = MissionImage(root, "Frame", {0, 0}, {980, 170});
  row->m_value = PopupTemplates::Label(root, "Value", {-330, 35}, {280, 50});
  row->m_progress = PopupTemplates::Label(root, "Progress", {-330, -35}, {280, 50});
  engine::SceneObject* slots = PopupTemplates::Child(root, "Rewards", {50, 0}, {420, 140});
  for (int i = 0; i < kMissionPaybackRewardSlots; ++i) {
    auto* slot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*slots);
    // Slots are 140 apart and centred: -140, 0 and 140 for the three, which fills the 420 wide
    // parent when each takes 140.
    engine::ui::rect_of(slot->object()).anchored_position = {
        -140.0f + 140.0f * static_cast<float>(i), 0};
    row->m_rewardSlots.emplace_back(slot);
  }
  LocalizeString* label = nullptr;
  engine::ui::Button* claim = PopupTemplates::ButtonWithLabel(root, "Claim", {380, 0}, &label);
  // The row keeps no reference to this label, since its text never changes: a taken mission hides
  // the button instead of rewording it.
  label->SetLocaleKey("ui_localize_Mail Receive");
  claim->on_click.add(row, &EventMissionPaybackEntity::OnClickReward);
  row->m_rewardBtn = claim;
  engine::ui::Button* move = PopupTemplates::ButtonWithLabel(root, "Move", {380, 0}, &label);
  label->SetLocaleKey("ui_localize_quest_go");
  move->on_click.add(row, &EventMissionPaybackEntity::OnClickMove);
  row->m_quickMoveBtn = move;
  // The taken mark shares the buttons' place at (380, 0). It starts hidden and takes over once the
  // mission is taken and both buttons are gone.
  engine::SceneObject* check = PopupTemplates::Child(root, "Check", {380, 0}, {160, 120});
  check->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_checkIcon = MissionImage(*check, "Icon", {0, 0}, {80, 80});
  row->m_checkObject = check;
  check->set_active(false);
}

// The whole slot is one tap target, and it stays active in every state; OnClickReward itself turns
// away a reward that is locked, taken or already being claimed.
void BuildMissionPointSlot(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {160, 130};
  auto* slot = root.add_component<EventMissionPointRewardEntity>();
  slot->m_pointRewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(root, "Reward");
  engine::ui::rect_of(slot->m_pointRewardSlot->object()).anchored_position = {0, 10};
  slot->m_pointRewardText = PopupTemplates::Label(root, "Point", {0, -55}, {150, 30});
  slot->m_rewardButtonImage = MissionImage(root, "Highlight", {0, 10}, {140, 140});
  engine::SceneObject* soldOut = PopupTemplates::Child(root, "SoldOut", {0, 10}, {120, 120});
  soldOut->add_component<engine::ui::Image>()->raycast_target = false;
  slot->m_checkIcon = MissionImage(*soldOut, "Check", {0, 0}, {80, 80});
  slot->m_soldOutObject = soldOut;
  soldOut->set_active(false);
  MissionTouch(root)->on_click.add(slot, &EventMissionPointRewardEntity::OnClickReward);
}

// The standard layout: the step tabs under the banner, the missions, the points held and the
// point-reward bar at the bottom.
template <class P>
void BuildMissionPage(engine::SceneObject& root) {
  auto* page = EventPageTemplates::BuildFrame<P>(root);
  // BuildFrame returns the page component, not the frame object, so the frame is found again by
  // its name. Everything below hangs on it, so that name must stay the same in the shared frame.
  engine::SceneObject* frame = root.find_child("Frame");
  engine::SceneObject* tabs = PopupTemplates::Child(*frame, "Tabs", {0, 230}, {1000, 90});
  auto* grid = tabs->template add_component<engine::ui::GridLayout>();
  // The cell equals the root size set in BuildMissionTab; change both together. Five cells of 200
  // fill the 1000 wide strip.
  grid->cell_size = {200, 90};
  page->m_tabGridGroup = grid;
  // No tab is created here: their number depends on the event's steps, so the page receives only
  // the template key.
  page->m_eventMissionTabTemplate = kMissionTab;
  page->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_EventMissionEntity>(
      *frame, "Missions", {0, -85}, {1000, 480}, kMissionRow, 1);
  page->m_accPointText = PopupTemplates::Label(*frame, "AccPoint", {0, -340}, {400, 30});
  engine::SceneObject* bar = PopupTemplates::Child(*frame, "PointBar", {0, -425}, {1000, 130});
  for (int i = 0; i < kMissionPointSlots; ++i) {
    engine::SceneObject* obj = engine::instantiate(kMissionPointSlot, bar);
    // A slot that could not be created is left out, so the page's list may be shorter than five.
    // Names keep the position: without the second slot, the list holds Point1, Point3, Point4 and
    // Point5.
    if (!obj) continue;
    obj->set_name("Point" + std::to_string(i + 1));
    engine::ui::rect_of(*obj).anchored_position = {-400.0f + 200.0f * static_cast<float>(i), 0};
    page->m_eventPointRewardEntitys.emplace_back(
        obj->get_component<EventMissionPointRewardEntity>());
  }
}

// The payback layout: the missions alone.
void BuildMissionPaybackPage(engine::SceneObject& root) {
  // Of the mission page's widgets only the payback list is set. The tab grid, standard list, point
  // text and point slots stay empty, so inherited code that runs on this page must cope without
  // them.
  auto* page = EventPageTemplates::BuildFrame<EventMissionPopup_Payback>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  // Centred at -60 and 700 high, the list reaches from 290 down to -410, covering the height that
  // the standard page gives to its tabs and its own list.
  page->m_scrollContentPayback =
      PopupTemplates::ScrollList<ScrollContent_EventMissionPaybackEntity>(
          *frame, "Missions", {0, -60}, {1000, 700}, kMissionPaybackRow, 1);
}

}  // namespace

// Has to run before the first mission page is opened, because pages, rows and slots are all looked
// up by key at that time.
void EventMissionPopups::Register() {
  engine::TemplateRegistry::add(kMissionTab, BuildMissionTab);
  engine::TemplateRegistry::add(kMissionRow, BuildMissionRow);
  engine::TemplateRegistry::add(kMissionPaybackRow, BuildMissionPaybackRow);
  engine::TemplateRegistry::add(kMissionPointSlot, BuildMissionPointSlot);
  engine::TemplateRegistry::add("UI/Popup/EventMissionPopup", BuildMissionPage<EventMissionPopup>);
  // Shares the standard builder; only the page component's class differs, so a layout change there
  // reaches both pages.
  engine::TemplateRegistry::add("UI/Popup/EventMissionPopup_Summon",
                                BuildMissionPage<EventMissionPopup_Summon>);
  engine::TemplateRegistry::add("UI/Popup/EventMissionPopup_Payback", BuildMissionPaybackPage);
}
