/*
 * Fills and drives the two artifact popups and builds their templates in code. One popup shows a
 * single artifact, worn by a hero or given as a table row with a record; both ways in store their
 * state first and then share one fill step. The other popup splits the artifact table into an
 * owned and a not owned list, and its scroll contents ask for rows by index through callbacks
 * bound on entering. Clicks either close the popup, open a further popup for the same hero or send
 * a request whose answer is passed on as an event. Registration adds the templates, the windows
 * and a handler that opens the single view from a text request.
 */
#include "screens/heroes/ui/ArtifactInfomationPopup.h"

#include <algorithm>
#include <string>

#include "content/heroes/HeroManager.h"
#include "content/items/ArtifactManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "screens/heroes/ui/HeroArtifactPopup.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/registry/Equip.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

using HeroScreens::Gui;
using HeroScreens::SetShown;
using ZKShare::Define::SArtifact;
using ZKShare::Define::SHero;

// ---- ArtifactInfomationPopup ----

void ArtifactInfomationPopup::Release() {
  // The two table pointers are only dropped, as the popup does not own the rows; the record and
  // the hero are shared and lose this reference.
  artifactInfo = nullptr;
  heroInfo = nullptr;
  artifactData = nullptr;
  equipmentData = nullptr;
  // The stat lines come from a pool, so they are handed back. Without this step a second
  // InitializePopup would add its lines below those of the previous artifact.
  ArtifactStatusEntity::GiveBack(liStatusEntity);
}

// Release runs before the check, so a hero without an artifact closes the popup with no state of
// an earlier one left in it.
void ArtifactInfomationPopup::InitializePopup(const Shared<SHero>& hero) {
  Release();
  if (!hero || !hero->artifact) {
    GuiBase::OnExit();
    return;
  }
  // Both overloads set all three objects, so the buttons shown do not depend on which overload ran
  // last.
  SetShown(m_ButtonGroup.get(), true);
  SetShown(m_ConfirmButton.get(), false);
  SetShown(m_CloseButton.get(), false);
  heroInfo = hero;
  artifactInfo = hero->artifact;
  artifactData = TableManager::Artifact::Find(*artifactInfo, true);
  // Looked up by the record's id and not by the row's EquipID, because the row found above can
  // belong to another artifact. Fill compares the two ids to notice that.
  equipmentData = TableManager::Equip::Find(artifactInfo->artifactid);
  Fill();
}

// Here the row leads and the record may be empty. IsEquip can still become true, when the record
// names an artifact that some hero wears.
void ArtifactInfomationPopup::InitializePopup(const TableData::TableData_Artifact* artifact,
                                              const SArtifact& data) {
  Release();
  SetShown(m_ButtonGroup.get(), false);
  SetShown(m_ConfirmButton.get(), true);
  SetShown(m_CloseButton.get(), true);
  artifactData = artifact;
  // The record is copied, so the caller may pass a local one. It must be set before Fill, which
  // reads artifactInfo without a null test.
  artifactInfo = std::make_shared<SArtifact>(data);
  // The row's id goes first, so a row with an empty record still finds its name and description;
  // the record's id serves only when there is no row.
  const int32_t id = artifact ? artifact->EquipID : data.artifactid;
  equipmentData = TableManager::Equip::Find(id);
  // A row alone (no record) has no wearer, even beside a hero holding an empty record.
  if (data.artifactid >= 1)
    heroInfo = HeroManager::Instance()->FindEquipArtifactHero(data.artifactid);
  Fill();
}

// Shows the stored state from top to bottom. It expects a preceding Release and a set
// artifactInfo, while a missing hero, equipment row or widget is tested for at each step.
void ArtifactInfomationPopup::Fill() {
  // 1. The item slot: the hero's artifact, the record, or the row alone; no tap of its own.
  if (ItemInfoSlot* slot = m_ItemInfoSlot.get()) {
    if (heroInfo && heroInfo->artifact) {
      slot->InitItemBox(*heroInfo->artifact);
    } else if (artifactInfo->artifactid >= 1) {
      // An id of 1 or more marks a real record; 0 means that only the table row is known.
      slot->InitItemBox(*artifactInfo);
    } else {
      slot->InitItemBox(artifactData);
    }
    slot->SetEnableBackgroundButton(false);
  }
  // 2.
  if (m_ItemName) m_ItemName->SetLocaleKey(equipmentData ? equipmentData->Name : "");
  if (m_ItemDesc) m_ItemDesc->SetLocaleKey(equipmentData ? equipmentData->Description : "");
  // 3.
  if (m_UpgradeButton) m_UpgradeButton->interactable = artifactInfo->level < kMaxLevel;
  // 4. The effects by level; none when the level reached has no row of this artifact (the finder
  // answers another artifact's level 0 row then).
  const int32_t id = equipmentData ? equipmentData->Index : artifactInfo->artifactid;
  // Example: the artifact has id 12 and the finder answered a row with EquipID 7. Then current is
  // false and the whole effect block stays hidden, instead of showing the effects of artifact 7.
  const bool current = artifactData && artifactData->EquipID == id;
  SetShown(m_EffectDescParent.get(), current);
  // All lines are hidden first and only those with a row are shown again, so an artifact with
  // fewer effects leaves no line of the previous one visible.
  for (auto& line : m_liEffectDesc) SetShown(line, false);
  if (current) {
    const auto* rows = TableManager::Artifact::FindUniqueList(artifactData->EquipID);
    // Bounded by the rows and by the built lines: 4 rows on 6 lines fill 4, and 8 rows on 6 lines
    // would fill 6 and drop the last two.
    const size_t count = rows ? std::min(rows->size(), m_liEffectDesc.size()) : 0;
    for (size_t i = 0; i < count; ++i) {
      ArtifactPassiveDescEntity* line = m_liEffectDesc[i].get();
      if (!line) continue;
      SetShown(m_liEffectDesc[i], true);
      line->InitializeEntity((*rows)[i].get(), artifactInfo);
    }
  }
  // 5. The stat lines of the artifact's equipment row at its level.
  if (engine::SceneObject* parent = m_StatusParent.get()) {
    const int32_t level = artifactInfo->level;
    // Only types with a value above 0 are listed, so no pooled line is taken for a stat the
    // artifact does not give.
    for (auto type : ArtifactStatusEntity::ListedTypes(id, level)) {
      ArtifactStatusEntity* line =
          ArtifactStatusEntity::Take(ArtifactStatusEntity::kTemplate, parent->transform());
      if (!line) continue;
      // Each line is noted as soon as it is taken, since Release can give back only what this list
      // holds.
      liStatusEntity.emplace_back(line);
      if (heroInfo) {
        // A copy carries the id worked out in step 4, so the shared record is not changed by
        // showing it.
        SArtifact worn = *artifactInfo;
        worn.artifactid = id;
        // With a hero the line can also show what a percentage is worth on that hero's default
        // stats. The other form has no hero to calculate with and hides that text.
        line->InitializeStatus(type, *heroInfo, worn, kStatColor);
      } else {
        line->InitializeStatus(type, TableManager::Artifact::Find(id, level), level, kStatColor);
      }
    }
  }
  // 6.
  start(CoScrollTop(), "ScrollTop");
}

// Runs on after Fill has returned and moves the description at the end of the frame, once the new
// text has been set. 1.0 is the top end of the scroll range.
engine::Sequence ArtifactInfomationPopup::CoScrollTop() {
  co_await engine::end_of_frame();
  if (m_DescScroll) m_DescScroll->set_vertical_normalized_position(1.0f);
}

// The hero's id is read before OnExit, and the callback uses only the static event and its own
// argument, so the answer may arrive when the popup is already closed. An empty answer raises
// nothing.
void ArtifactInfomationPopup::OnClick_Unequip() {
  if (!heroInfo) return;
  const int32_t heroId = heroInfo->heroid;
  GuiBase::OnExit();
  ArtifactManager::Instance()->Send_ArtifactUnEquip(heroId, [](Shared<SHero> changed) {
    if (changed) OnUnEquipEvent.raise(*changed);
  });
}

// Does nothing in a view without a wearer. The upgrade popup gets the same shared hero, and this
// popup is not closed here.
void ArtifactInfomationPopup::OnClick_Upgrade() {
  if (!heroInfo) return;
  if (auto* popup = Gui().Show<HeroArtifactPopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitializePopup(heroInfo);
  }
}

void ArtifactInfomationPopup::OnClick_Change() {
  if (!heroInfo) return;
  if (auto* popup = Gui().Show<ArtifactChangePopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitializePopup(heroInfo);
  }
}

// ---- ArtifactChangePopup ----

void ArtifactChangePopup::OnEnter() {
  // The callback keeps the address of the member list and not a copy, so it sees whatever
  // InitializePopup fills in later. Clearing and refilling the list is fine, as the vector object
  // itself stays the same.
  auto bind = [this](const std::vector<const TableData::TableData_Artifact*>* rows) {
    return [this, rows](int32_t index, ArtifactChangeEntity* row) { BindRow(*rows, index, row); };
  };
  if (m_UseScrollContent) m_UseScrollContent->eventItemUpdate = bind(&liUseArtifactInfo);
  if (m_UnusedScrollContent) m_UnusedScrollContent->eventItemUpdate = bind(&liUnusedArtifactInfo);
}

// The callbacks hold this popup and its lists, so they are taken off the scroll contents on
// leaving.
void ArtifactChangePopup::OnLeave() {
  if (m_UseScrollContent) m_UseScrollContent->eventItemUpdate = nullptr;
  if (m_UnusedScrollContent) m_UnusedScrollContent->eventItemUpdate = nullptr;
}

void ArtifactChangePopup::BindRow(const std::vector<const TableData::TableData_Artifact*>& rows,
                                  int32_t index, ArtifactChangeEntity* row) {
  // The index comes from the scroll content, so it is checked against the list as it is now, which
  // may have become shorter since.
  if (!row || index < 0 || index >= static_cast<int32_t>(rows.size())) return;
  row->InitializeEntity(heroInfo, rows[index]);
  // The separator stands below every row but the last: with 4 rows, indexes 0 to 2 have it and 3
  // does not. It is set in both cases, so a row object bound again at another index is corrected.
  row->SetActiveLine(index < static_cast<int32_t>(rows.size()) - 1);
}

// Rebuilds both lists from the table for this hero. They hold plain pointers to rows the table
// owns, so they are valid only as long as the table keeps those rows.
void ArtifactChangePopup::InitializePopup(const Shared<SHero>& hero) {
  heroInfo = hero;
  liUseArtifactInfo.clear();
  liUnusedArtifactInfo.clear();
  for (const auto& row : TableManager::Artifact::FindUniqueAll()) {
    if (!row) continue;
    // Ownership is asked by EquipID, and each row goes into exactly one of the two lists.
    if (ArtifactManager::Instance()->FindArtifactToID(row->EquipID)) {
      liUseArtifactInfo.push_back(row.get());
    } else {
      liUnusedArtifactInfo.push_back(row.get());
    }
  }
  if (m_UseScrollContent) {
    // The counts are passed on after the sorting loop, because BindRow reads the lists by index.
    m_UseScrollContent->TryListUpdate(static_cast<int32_t>(liUseArtifactInfo.size()));
  }
  if (m_UnusedScrollContent) {
    m_UnusedScrollContent->TryListUpdate(static_cast<int32_t>(liUnusedArtifactInfo.size()));
  }
  SetShown(m_NoArtifact.get(), liUseArtifactInfo.empty());
  for (size_t i = 0; i < m_liToggle.size(); ++i) {
    engine::ui::Toggle* toggle = m_liToggle[i].get();
    if (!toggle) continue;
    // Old handlers are removed first; otherwise a second call on the same popup would run OnTab
    // twice for each change.
    toggle->on_value_changed.clear();
    toggle->on_value_changed.add([this, i](bool on) { OnTab(i, on); });
    toggle->set_is_on_without_notify(false);
  }
  if (!m_liToggle.empty() && m_liToggle[0]) {
    m_liToggle[0]->set_is_on_without_notify(true);
    // Setting the toggle without notice raises no event, so OnTab is called by hand to show the
    // first list and hide the other.
    OnTab(0, true);
  }
}

// Makes the toggles behave as one group with one tab on. The corrections are made without notice,
// so they do not call OnTab again.
void ArtifactChangePopup::OnTab(size_t index, bool on) {
  if (!on) {
    // A tab is left only by turning another on.
    bool other = false;
    // Example: tapping the lit tab 0 turns it off while no other is on, so it is lit again and its
    // list stays on screen.
    for (const auto& t : m_liToggle) other |= t && t->is_on();
    if (!other && index < m_liToggle.size() && m_liToggle[index]) {
      m_liToggle[index]->set_is_on_without_notify(true);
    }
    return;
  }
  for (size_t i = 0; i < m_liToggle.size(); ++i) {
    if (i != index && m_liToggle[i]) m_liToggle[i]->set_is_on_without_notify(false);
  }
  // Index 0 is the owned list and any other index the not owned one, which ties this choice to the
  // order in which the tabs are built.
  ScrollContent_ArtifactChangeEntity* shown =
      index == 0 ? m_UseScrollContent.get() : m_UnusedScrollContent.get();
  ScrollContent_ArtifactChangeEntity* hidden =
      index == 0 ? m_UnusedScrollContent.get() : m_UseScrollContent.get();
  if (hidden) SetShown(&hidden->object(), false);
  if (shown) {
    SetShown(&shown->object(), true);
    shown->SelectedItemIndex(0);
  }
}

// ---- Templates ----

namespace {

using PopupTemplates::Child;

// The label comes back through the out pointer and may be null, and then the key is skipped. The
// button is returned so that callers can keep it or reach its object.
engine::ui::Button* Button(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           const char* key, std::function<void()> action) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  if (label) label->SetLocaleKey(key);
  button->on_click.add(std::move(action));
  return button;
}

// A row 900 x 180: the artifact's slot at the left, name and obtain text in the middle, the
// wearer's slot and the buttons, worn mark and lock at the right, the separator at the bottom.
void BuildChangeRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 180};
  auto* row = root.add_component<ArtifactChangeEntity>();
  // The click actions hold this Ref and test it, so a click does nothing once the row component is
  // gone.
  engine::Ref<ArtifactChangeEntity> ref(row);
  engine::SceneObject* slot = Child(root, "Item", {-370, 0}, {120, 120});
  row->m_InfoSlot = ItemSlotTemplate::Create<ItemInfoSlot>(*slot, "Slot");
  row->m_ArtifactName = PopupTemplates::Label(root, "Name", {-100, 40}, {380, 50});
  row->m_GetDesc = PopupTemplates::Label(root, "GetDesc", {-100, -30}, {380, 80});
  engine::SceneObject* wearer = Child(root, "Wearer", {180, 0}, {120, 120});
  row->m_EquipHeroSlot = HeroSlotTemplates::Build<HeroSlotInventory>(*wearer, 120.0f);
  // The three buttons and the worn mark share one spot at x 350, as a row offers the one action
  // that fits it.
  row->m_EquipBtn = Button(root, "Equip", {350, 0}, "ui_localize_equip", [ref] {
    if (ref) ref->OnClick_Equip();
  });
  row->m_ChangeBtn = Button(root, "Change", {350, 0}, "ui_localize_change", [ref] {
    if (ref) ref->OnClick_Change();
  });
  row->m_MoveBtn = Button(root, "Move", {350, 0}, "ui_localize_move", [ref] {
    if (ref) ref->OnClick_Move();
  });
  row->m_AlreadyDesc = Child(root, "Already", {350, 0}, {160, 60});
  PopupTemplates::Label(*row->m_AlreadyDesc, "Text", {0, 0}, {160, 60})
      ->SetLocaleKey("ui_localize_equiped");
  // Placed at the centre of the item slot, x -370, and half its size, so it lies over the icon.
  row->m_Lock = Child(root, "Lock", {-370, 0}, {60, 60});
  row->m_Lock->add_component<engine::ui::Image>();
  row->m_Line = Child(root, "Line", {0, -88}, {880, 4});
  row->m_Line->add_component<engine::ui::Image>();
}

void BuildChangePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<ArtifactChangePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* tab =
        Child(*frame, i == 0 ? "OwnedTab" : "MissingTab", {-200.0f + 400.0f * i, 620}, {360, 90});
    tab->add_component<engine::ui::Image>();
    popup->m_liToggle.emplace_back(tab->add_component<engine::ui::Toggle>());
    PopupTemplates::Label(*tab, "Label", {0, 0}, {360, 90})
        ->SetLocaleKey(i == 0 ? "ui_localize_artifact_owned" : "ui_localize_artifact_unowned");
  }
  // Both lists take the same place and size, since OnTab shows one and hides the other.
  popup->m_UseScrollContent = PopupTemplates::ScrollList<ScrollContent_ArtifactChangeEntity>(
      *frame, "Owned", {0, -40}, {940, 1160}, ArtifactChangePopup::kRow, 1);
  popup->m_UnusedScrollContent = PopupTemplates::ScrollList<ScrollContent_ArtifactChangeEntity>(
      *frame, "Missing", {0, -40}, {940, 1160}, ArtifactChangePopup::kRow, 1);
  popup->m_NoArtifact = Child(*frame, "NoArtifact", {0, 0}, {600, 80});
  PopupTemplates::Label(*popup->m_NoArtifact, "Text", {0, 0}, {600, 80})
      ->SetLocaleKey("ui_localize_artifact_empty");
  Button(*frame, "Close", {440, 640}, "", [popup] { popup->OnExit(); });
}

// Also the most effects Fill can show. The last of 6 lines is centred at 230 - 450 = -220 and ends
// at -260, inside the area's edge at -280; a seventh would reach -350, so a higher count needs a
// new layout.
constexpr int kEffectLines = 6;

void BuildInfomationPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<ArtifactInfomationPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 1300});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* slot = Child(*frame, "Item", {-330, 520}, {120, 120});
  popup->m_ItemInfoSlot = ItemSlotTemplate::Create<ItemInfoSlot>(*slot, "Slot");
  popup->m_ItemName = PopupTemplates::Label(*frame, "Name", {80, 560}, {600, 60});
  popup->m_DescScroll = PopupTemplates::ScrollView(*frame, "DescScroll", {80, 470}, {600, 120});
  // The description is placed inside the scrolled content. Without a content object there is no
  // label, and Fill then skips the text.
  if (engine::ui::RectTransform* content = popup->m_DescScroll->content.get()) {
    popup->m_ItemDesc = PopupTemplates::Label(content->object(), "Desc", {300, -60}, {600, 120});
  }
  // Left empty here: Fill puts the pooled stat lines under it.
  popup->m_StatusParent = Child(*frame, "Status", {0, 250}, {800, 300});
  popup->m_EffectDescParent = Child(*frame, "Effects", {0, -200}, {800, 560});
  for (int i = 0; i < kEffectLines; ++i) {
    const std::string name = "Effect" + std::to_string(i);
    engine::SceneObject* line =
        Child(*popup->m_EffectDescParent, name.c_str(), {0, 230.0f - 90.0f * i}, {800, 80});
    auto* entity = line->add_component<ArtifactPassiveDescEntity>();
    engine::SceneObject* icon = Child(*line, "Active", {-370, 0}, {40, 40});
    entity->m_ActiveIcon = icon->add_component<engine::ui::Image>();
    entity->m_Description = PopupTemplates::Label(*line, "Desc", {30, 0}, {720, 80});
    // Lit and unlit lines differ in the first colour, brown against grey; both out colours have an
    // alpha of 0.
    entity->m_ActiveColor = {0.31f, 0.23f, 0.16f, 1};
    entity->m_ActiveOutColor = {1, 1, 1, 0};
    entity->m_DeActiveColor = {0.5f, 0.5f, 0.5f, 1};
    entity->m_DeActiveOutColor = {1, 1, 1, 0};
    // Added from top to bottom, as Fill gives line i the table's row i.
    popup->m_liEffectDesc.emplace_back(entity);
  }
  popup->m_ButtonGroup = Child(*frame, "Buttons", {0, -580}, {900, 100});
  Button(*popup->m_ButtonGroup, "Unequip", {-280, 0}, "ui_localize_unequip",
         [popup] { popup->OnClick_Unequip(); });
  popup->m_UpgradeButton = Button(*popup->m_ButtonGroup, "Upgrade", {0, 0}, "ui_localize_upgrade",
                                  [popup] { popup->OnClick_Upgrade(); });
  Button(*popup->m_ButtonGroup, "Change", {280, 0}, "ui_localize_change",
         [popup] { popup->OnClick_Change(); });
  // Has the same height as the button group, which is hidden whenever this one is shown. The
  // object is kept and not the button, because SetShown switches objects.
  popup->m_ConfirmButton = &Button(*frame, "Confirm", {0, -580}, "ui_localize_confirm", [popup] {
                              popup->OnExit();
                            })->object();
  popup->m_CloseButton =
      &Button(*frame, "Close", {400, 600}, "", [popup] { popup->OnExit(); })->object();
}

}  // namespace

void ArtifactInfomationPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/ArtifactInfomationPopup", BuildInfomationPopup);
  GuiManager::RegisterWindow<ArtifactInfomationPopup>();
}

void ArtifactChangePopup::Register() {
  // The lists of the change popup name their row template by kRow, so it is registered together
  // with the popup.
  engine::TemplateRegistry::add(kRow, BuildChangeRow);
  engine::TemplateRegistry::add("UI/Popup/ArtifactChangePopup", BuildChangePopup);
  GuiManager::RegisterWindow<ArtifactChangePopup>();
}

void ArtifactScreens::Register() {
  ArtifactStatusEntity::RegisterTemplates();
  ArtifactInfomationPopup::Register();
  ArtifactChangePopup::Register();
  HeroArtifactPopup::Register();
  // A slot's artifact view: the row of the artifact at its level, alone (no record), with the
  // confirm button only.
  InfoPopups::Handle(
      "ArtifactInfomationPopup", [](const std::string& init, const std::string& args) {
        if (init != "InitializePopup") return;
        const InfoPopups::SlotViewArgs read = InfoPopups::ReadSlotViewArgs(args);
        // Without an id in the arguments there is no lookup; the row stays null and nothing opens.
        const TableData::TableData_Artifact* row =
            read.id ? TableManager::Artifact::FindWithEquipIDLV(*read.id, read.level) : nullptr;
        if (!row || GuiManager::IsQuitting()) return;
        auto* shown = GuiManager::Instance()->Show<ArtifactInfomationPopup>(
            GuiManager::ELayerType::Front, true);
        if (!shown) return;
        // Only the level is filled in. The popup then takes the id from the row, looks up no
        // wearer and uses the level for the effects and the stat values.
        SArtifact record;
        record.level = read.level;
        shown->InitializePopup(row, record);
      });
}
