/*
 * Builds the popup's templates and runs a server area picker with two tabs, the account's own
 * areas and the full list in groups. OnEnter hides and empties both views and asks for the
 * account's area list; the reply runs InitializePopup, which wires the tabs and shows the
 * recommended one. SetActiveView hands the shown view a tap callback, which travels through the
 * view into each area row, so that a tap comes back to OnTapArea. The scroll lists fill their rows
 * through eventItemUpdate by index, so a row can be filled more than once. Callbacks that need the
 * popup or a view hold an engine::Ref and check it on each run.
 */
#include "screens/options/ChannelSelectPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/AccountProfile.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;

void BuildChannelSelectRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {640, 130};
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<ChannelSelectEntity>();
  row->buttonParent = root.add_component<engine::ui::Button>();
  row->m_ServerText = PopupTemplates::Label(root, "Server", {-220, 0}, {160, 70});
  row->m_ProfileSlot = PlayerProfileSlot::Build(root, "Icon", {-60, 0}, 110);
  row->m_Nickname = PopupTemplates::Label(root, "Nickname", {150, 0}, {280, 70});
  engine::SceneObject* frame = Child(root, "Select", {0, 0}, {640, 130});
  // The frame spans the whole 640 by 130 row, so it must let taps through to the row's button
  // beneath it.
  frame->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_SelectFrame = frame;
  engine::SceneObject* fresh = Child(root, "New", {280, 40}, {60, 40});
  fresh->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_NewImage = fresh;
}

void BuildChannelGroupRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {300, 100};
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<ChannelGroupEntity>();
  row->toggleParent = root.add_component<engine::ui::Toggle>();
  row->m_ServerText = PopupTemplates::Label(root, "Text", {0, 0}, {280, 80});
}

void BuildChannelSelectPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<ChannelSelectPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 640}, popup, &ChannelSelectPopup::OnExit);
  engine::SceneObject* tabs = Child(*frame, "Tabs", {0, 540}, {900, 100});
  // Each entry ties a tab to the popup field that keeps its toggle. The loop writes through the
  // member pointer, so a further tab needs a field and an entry here.
  const struct {
    engine::Ref<engine::ui::Toggle> ChannelSelectPopup::*field;
    const char* name;
    const char* key;
    float x;
  } tabList[] = {{&ChannelSelectPopup::m_BestToggle, "Best", "ui_localize_server_recommend", -220},
                 {&ChannelSelectPopup::m_AllToggle, "All", "ui_localize_server_all", 220}};
  for (const auto& tab : tabList) {
    engine::SceneObject* o = Child(*tabs, tab.name, {tab.x, 0}, {420, 100});
    o->add_component<engine::ui::Image>();
    PopupTemplates::Label(*o, "Text", {0, 0}, {400, 90})->SetLocaleKey(tab.key);
    popup->*tab.field = o->add_component<engine::ui::Toggle>();
  }
  // Both views lie at the same place in the frame, and SetActiveView keeps one of them active at a
  // time. m_nViewChannelLimit is not set here, so the full view groups by kDefaultLimit.
  engine::SceneObject* all = Child(*frame, "AllView", {0, -80}, {960, 1160});
  auto* allView = all->add_component<ChannelAllChannelView>();
  allView->m_ChannelGroupScroll = PopupTemplates::ScrollList<ScrollContent_ChannelGroupEntity>(
      *all, "Groups", {-320, 0}, {300, 1140}, ChannelGroupEntity::kTemplate, 1);
  allView->m_ChannelEntityScroll = PopupTemplates::ScrollList<ScrollContent_ChannelSelectEntity>(
      *all, "Areas", {160, 0}, {640, 1140}, ChannelSelectEntity::kTemplate, 1);
  popup->m_ChannelAllView = allView;
  engine::SceneObject* best = Child(*frame, "BestView", {0, -80}, {960, 1160});
  auto* bestView = best->add_component<ChannelBestChannelView>();
  bestView->m_ChannelEntityScroll = PopupTemplates::ScrollList<ScrollContent_ChannelSelectEntity>(
      *best, "Areas", {0, 0}, {640, 1140}, ChannelSelectEntity::kTemplate, 1);
  popup->m_ChannelBestView = bestView;
}

int32_t CurrentArea() { return AccountManager::Instance()->PlayerServer(); }
int32_t NewestArea() { return AccountManager::Instance()->GetAreaMaxChannel(); }

// The first record of the account's list for an area, or none.
AreaPlayerRecord RecordOf(int32_t area) {
  // A linear search, run for every area row the full view binds. Null entries of the list are
  // passed over, and for a repeated area the earlier record wins.
  for (const AreaPlayerRecord& p : AccountManager::Instance()->GetAreaPlayerList()) {
    if (p && p->area == area) return p;
  }
  return nullptr;
}

// Both views fill their area rows here. The current and newest marks are worked out at binding
// time from the account, not stored with the row's data.
void FillArea(ChannelSelectEntity* row, const ChannelRow& data,
              const std::function<void(int32_t)>& onTap) {
  if (!row) return;
  row->InitializeEntity(data.area, data.record, data.area == CurrentArea(),
                        data.area == NewestArea(), onTap);
}

}  // namespace

// ---- ChannelSelectEntity ----

void ChannelSelectEntity::InitializeEntity(int32_t area, AreaPlayerRecord record, bool isCurrent,
                                           bool isNewest, std::function<void(int32_t)> onTap) {
  if (engine::ui::Button* button = buttonParent.get()) {
    // The row may have been bound to another area before. Without this clear, one tap would also
    // run the handler of the earlier area.
    button->on_click.clear();
    button->on_click.add([area, onTap = std::move(onTap)] {
      // Area 0 stands for a missing entry of the list, so a tap on such a row does nothing.
      if (onTap && area > 0) onTap(area);
    });
  }
  // A missing entry of the area list shows an empty row.
  if (LocalizeString* label = m_ServerText.get())
    label->SetCustomText(area > 0 ? "S" + std::to_string(area) : std::string());
  // The record is moved from here, so the rest of the method reads areaInfo and not the parameter.
  areaInfo = std::move(record);
  channelIndex = area;
  const bool has = areaInfo != nullptr;
  if (LocalizeString* name = m_Nickname.get()) {
    // Name and icon are switched both ways, because a reused row may still show the character of
    // the area it held before.
    name->object().set_active(has);
    // Nicknames are player text; escaping keeps markup characters in them from being read as rich
    // text.
    if (has) name->SetCustomText(RichText::Escape(areaInfo->nickname));
  }
  if (PlayerProfileSlot* icon = m_ProfileSlot.get()) {
    icon->object().set_active(has);
    if (has)
      icon->InitializeSlot(AccountProfile::AreaPlayer(PlayerProfileType::HIDESEX, *areaInfo),
                           nullptr, false);
  }
  SetActiveFrame(isCurrent);
  SetActiveNew(isNewest);
}

void ChannelSelectEntity::SetActiveFrame(bool on) {
  if (engine::SceneObject* o = m_SelectFrame.get()) o->set_active(on);
}

void ChannelSelectEntity::SetActiveNew(bool on) {
  if (engine::SceneObject* o = m_NewImage.get()) o->set_active(on);
}

void ChannelSelectEntity::on_destroy() {
  if (engine::ui::Button* button = buttonParent.get()) button->on_click.clear();
}

// ---- ChannelGroupEntity ----

std::string ChannelGroupEntity::Label(int32_t first, int32_t last) {
  return "S" + std::to_string(first) + " ~ S" + std::to_string(last);
}

void ChannelGroupEntity::InitializeEntity(int32_t index, int32_t first, int32_t last, bool on,
                                          std::function<void(bool)> handler) {
  // The listener added below reads the handler from this field through a Ref, so it does nothing
  // once the row is gone or on_destroy has emptied the field.
  onClickCallback = std::move(handler);
  nEntityIndex = index;
  if (engine::ui::Toggle* toggle = toggleParent.get()) {
    toggle->on_value_changed.clear();
    toggle->on_value_changed.add([self = engine::Ref<ChannelGroupEntity>(this)](bool isOn) {
      ChannelGroupEntity* e = self.get();
      if (e && e->onClickCallback) e->onClickCallback(isOn);
    });
  }
  if (LocalizeString* label = m_ServerText.get()) label->SetCustomText(Label(first, last));
  // The state is set without a notification, so binding a row never runs its handler.
  OnEntity(on);
}

void ChannelGroupEntity::OnEntity(bool on) {
  if (engine::ui::Toggle* toggle = toggleParent.get()) toggle->set_is_on_without_notify(on);
}

bool ChannelGroupEntity::IsOn() const {
  const engine::ui::Toggle* toggle = toggleParent.get();
  return toggle && toggle->is_on();
}

void ChannelGroupEntity::on_destroy() {
  onClickCallback = nullptr;
  if (engine::ui::Toggle* toggle = toggleParent.get()) toggle->on_value_changed.clear();
}

// ---- ChannelAllChannelView ----

int32_t ChannelAllChannelView::GroupCount(int32_t newest, int32_t limit) {
  // Areas count from 1, so the division works on newest - 1. With 100 areas a group, newest 200
  // gives 199 / 100 + 1 = 2 groups and newest 201 gives 3.
  if (limit <= 0) limit = kDefaultLimit;
  if (newest <= 0) return 0;
  return (newest - 1) / limit + 1;
}

std::pair<int32_t, int32_t> ChannelAllChannelView::GroupRange(int32_t group, int32_t newest,
                                                              int32_t limit) {
  if (limit <= 0) limit = kDefaultLimit;
  // Groups count from 0 and areas from 1. With newest 250 and limit 100, group 1 is 101 to 200,
  // while group 2 fails the test 2 < 250 / 100 and ends at 250 instead of 300. With newest 200,
  // group 1 still passes (1 < 2) and ends at 200.
  const int32_t first = group * limit + 1;
  return {first, group < newest / limit ? (group + 1) * limit : newest};
}

int32_t ChannelAllChannelView::GroupOf(int32_t area, int32_t limit) {
  if (limit <= 0) limit = kDefaultLimit;
  // The last area of a group stays in it: with limit 100, area 100 gives 99 / 100 = 0 and area 101
  // gives 1.
  return (area - 1) / limit;
}

int32_t ChannelAllChannelView::Limit() const {
  // A template's size of 0 or less would divide by zero or count backwards.
  return m_nViewChannelLimit > 0 ? m_nViewChannelLimit : kDefaultLimit;
}

std::pair<int32_t, int32_t> ChannelAllChannelView::GetChannelMinMaxIndex(int32_t group) const {
  return GroupRange(group, NewestArea(), Limit());
}

void ChannelAllChannelView::InitializeView(std::function<void(int32_t)> onTap) {
  // Kept in a field because RefreshAreas binds the area rows anew on each change of group, long
  // after this call.
  onTap_ = std::move(onTap);
  const int32_t newest = NewestArea();
  // Set before the group list is updated, since the row binding compares its index with this field
  // to decide which toggle is on.
  nCurrentSelectGroup = GroupOf(CurrentArea(), Limit());
  if (ScrollContent_ChannelGroupEntity* groups = m_ChannelGroupScroll.get()) {
    const engine::Ref<ChannelAllChannelView> self(this);
    groups->eventItemUpdate = [self](int32_t index, ChannelGroupEntity* row) {
      ChannelAllChannelView* v = self.get();
      if (!v || !row) return;
      const auto [first, last] = v->GetChannelMinMaxIndex(index);
      // A row bound again while the list scrolls shows the selected group's state.
      row->InitializeEntity(index, first, last, index == v->nCurrentSelectGroup,
                            [self, index](bool on) {
                              if (ChannelAllChannelView* view = self.get())
                                view->OnGroupToggle(index, on);
                            });
    };
    groups->TryListUpdate(GroupCount(newest, Limit()));
    groups->SelectedItemIndex(nCurrentSelectGroup);
  }
  RefreshAreas();
}

void ChannelAllChannelView::RefreshAreas() {
  ScrollContent_ChannelSelectEntity* areas = m_ChannelEntityScroll.get();
  if (!areas) return;
  // Taken from nCurrentSelectGroup, so callers set that field first.
  const auto range = GetChannelMinMaxIndex(nCurrentSelectGroup);
  const int32_t first = range.first, last = range.second;
  const engine::Ref<ChannelAllChannelView> self(this);
  // The group's first area is captured by value, so each change of group installs a new binding.
  // In the group 201 to 250, index 0 is area 201 and index 49 is area 250.
  areas->eventItemUpdate = [self, first](int32_t index, ChannelSelectEntity* row) {
    ChannelAllChannelView* v = self.get();
    if (!v) return;
    const int32_t area = first + index;
    FillArea(row, {area, RecordOf(area)}, v->onTap_);
  };
  // The range can be empty or reversed. Newest 0 gives 1 to 0 and a count of 0; a current area of
  // 301 with newest 250 gives 301 to 250, a count of -50 that is raised to 0.
  areas->TryListUpdate(std::max(0, last - first + 1));
  areas->SelectedItemIndex(0);
}

// Runs when a group's toggle changes through a tap. The lists' rows are corrected with OnEntity,
// which does not notify, so this method is not entered again from its own changes.
void ChannelAllChannelView::OnGroupToggle(int32_t index, bool on) {
  ScrollContent_ChannelGroupEntity* groups = m_ChannelGroupScroll.get();
  if (!on) {
    // One group is always selected: tapping the selected one keeps it.
    if (index == nCurrentSelectGroup && groups) {
      for (const auto& row : groups->GetInstnaceList()) {
        if (row && row->GetIndex() == index) row->OnEntity(true);
      }
    }
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // Changed before RefreshAreas, which reads it, and before further group rows are bound, which
  // take their state from it. The loop below only reaches the rows that exist now.
  nCurrentSelectGroup = index;
  if (groups) {
    for (const auto& row : groups->GetInstnaceList()) {
      if (row && row->GetIndex() != index) row->OnEntity(false);
    }
  }
  RefreshAreas();
}

void ChannelAllChannelView::Clear() {
  if (auto* groups = m_ChannelGroupScroll.get()) groups->itemCount(0);
  if (auto* areas = m_ChannelEntityScroll.get()) areas->itemCount(0);
}

// ---- ChannelBestChannelView ----

std::vector<ChannelRow> ChannelBestChannelView::Rows(const std::vector<AreaPlayerRecord>& players,
                                                     int32_t newest) {
  // Records keep their order and are not merged. With characters on areas 3 and 7 and newest 9,
  // the rows are 3, 7 and 9, the last without a record; with newest 7 there are just two.
  std::vector<ChannelRow> rows;
  bool newestThere = false;
  for (const AreaPlayerRecord& p : players) {
    // A missing entry shows an empty row.
    rows.push_back({p ? p->area : 0, p});
    if (p && p->area == newest) newestThere = true;
  }
  if (!newestThere) rows.push_back({newest, nullptr});
  return rows;
}

void ChannelBestChannelView::InitializeView(std::function<void(int32_t)> onTap) {
  // The binding below reads rows_ and not the account's list, so the rows stay consistent with the
  // count given to the scroll list until the view is built again.
  rows_ = Rows(AccountManager::Instance()->GetAreaPlayerList(), NewestArea());
  ScrollContent_ChannelSelectEntity* areas = m_ChannelEntityScroll.get();
  if (!areas) return;
  const engine::Ref<ChannelBestChannelView> self(this);
  areas->eventItemUpdate = [self, onTap = std::move(onTap)](int32_t index,
                                                            ChannelSelectEntity* row) {
    ChannelBestChannelView* v = self.get();
    // Clear empties the scroll list but leaves rows_ as it is, so the index is checked against
    // rows_ itself.
    if (!v || index < 0 || static_cast<size_t>(index) >= v->rows_.size()) return;
    FillArea(row, v->rows_[static_cast<size_t>(index)], onTap);
  };
  areas->TryListUpdate(static_cast<int32_t>(rows_.size()));
  areas->SelectedItemIndex(0);
}

void ChannelBestChannelView::Clear() {
  if (auto* areas = m_ChannelEntityScroll.get()) areas->itemCount(0);
}

// ---- ChannelSelectPopup ----

void ChannelSelectPopup::Register() {
  // The scroll lists name the two row templates by the same kTemplate constants, so registration
  // and use cannot drift apart.
  engine::TemplateRegistry::add(ChannelSelectEntity::kTemplate, BuildChannelSelectRow);
  engine::TemplateRegistry::add(ChannelGroupEntity::kTemplate, BuildChannelGroupRow);
  engine::TemplateRegistry::add("UI/Popup/ChannelSelectPopup", BuildChannelSelectPopup);
  GuiManager::RegisterWindow<ChannelSelectPopup>();
}

void ChannelSelectPopup::Open() {
  if (!GuiManager::IsQuitting())
    GuiManager::Instance()->Show<ChannelSelectPopup>(GuiManager::ELayerType::Front, true);
}

void ChannelSelectPopup::OnEnter() {
  // The flag also gates the sound in OnExit, so closing the popup before the area data has arrived
  // is silent.
  m_isPlayTabSound = false;
  // Without the area data (a failed call) the popup shows no list.
  for (engine::Component* view : {static_cast<engine::Component*>(m_ChannelAllView.get()),
                                  static_cast<engine::Component*>(m_ChannelBestView.get())}) {
    if (view) view->object().set_active(false);
  }
  if (auto* v = m_ChannelAllView.get()) v->Clear();
  if (auto* v = m_ChannelBestView.get()) v->Clear();
  // The popup may be closed and destroyed before the reply comes; the Ref then yields null and the
  // reply is dropped.
  AccountManager::Instance()->Send_GetAreaPlayers([self = engine::Ref<ChannelSelectPopup>(this)] {
    if (ChannelSelectPopup* p = self.get()) p->InitializePopup();
  });
}

void ChannelSelectPopup::InitializePopup() {
  m_isPlayTabSound = false;
  const engine::Ref<ChannelSelectPopup> self(this);
  for (bool all : {true, false}) {
    engine::ui::Toggle* toggle = (all ? m_AllToggle : m_BestToggle).get();
    if (!toggle) continue;
    // This method runs after each successful request, so handlers of an earlier run are removed
    // first; otherwise one tap would build the view several times.
    toggle->on_value_changed.clear();
    toggle->on_value_changed.add([self, all](bool on) {
      ChannelSelectPopup* p = self.get();
      if (!p) return;
      engine::ui::Toggle* tab = (all ? p->m_AllToggle : p->m_BestToggle).get();
      if (!on) {
        // One tab is always on: tapping the shown tab keeps it.
        if (tab) tab->set_is_on_without_notify(true);
        return;
      }
      // The other tab goes off silently. With a notification its own handler would take the change
      // for a tap on the shown tab and switch it back on.
      if (engine::ui::Toggle* other = (all ? p->m_BestToggle : p->m_AllToggle).get())
        other->set_is_on_without_notify(false);
      p->SetActiveView(all);
      if (p->m_isPlayTabSound) PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
    });
  }
  // Both toggles are set silently, so no handler runs and the view is built once, by the explicit
  // call below. Tab sounds are allowed only after that.
  if (engine::ui::Toggle* t = m_AllToggle.get()) t->set_is_on_without_notify(false);
  if (engine::ui::Toggle* t = m_BestToggle.get()) t->set_is_on_without_notify(true);
  SetActiveView(false);
  m_isPlayTabSound = true;
}

void ChannelSelectPopup::SetActiveView(bool all) {
  const engine::Ref<ChannelSelectPopup> self(this);
  auto onTap = [self](int32_t area) {
    if (ChannelSelectPopup* p = self.get()) p->OnTapArea(area);
  };
  ChannelAllChannelView* allView = m_ChannelAllView.get();
  ChannelBestChannelView* bestView = m_ChannelBestView.get();
  if (all) {
    if (bestView) {
      // The hidden view's list is emptied, so coming back to a tab builds it from the start, with
      // the group of the current area selected again in the full view.
      bestView->Clear();
      bestView->object().set_active(false);
    }
    if (allView) {
      allView->object().set_active(true);
      allView->InitializeView(onTap);
    }
  } else {
    if (allView) {
      allView->Clear();
      allView->object().set_active(false);
    }
    if (bestView) {
      bestView->object().set_active(true);
      bestView->InitializeView(onTap);
    }
  }
}

void ChannelSelectPopup::OnTapArea(int32_t area) {
  if (area == CurrentArea() || GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [area](bool yes) {
        if (yes) AccountManager::Instance()->Send_MoveArea(area);
      },
      true, true,
      {"ui_localize_server_select",
       Localize::TextOrKey("ui_localize_server_notice", {std::to_string(area)})});
}

void ChannelSelectPopup::OnExit() {
  GuiBase::OnExit();
  if (m_isPlayTabSound) PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}
