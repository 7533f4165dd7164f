/*
 * Shows one piece of equipment with its stats, faction bonus and power, and lets the player pick
 * another piece for the same slot. The InitializePopup overloads of the information window all end
 * in InitializeUI, which stores the table row and the piece beside the hero set just before; the
 * click handlers pass these three on to the upgrade, reset, promote and change popups. While
 * entered, the window listens to the events of the first three and refills itself from the piece
 * they send. The change popup gathers the hero's worn and the other matching pieces and hands them
 * to its list row by row. The rest builds the window templates and registers them.
 */
#include "screens/equipment/EquipInfomationPopup.h"

#include "battle/presentation/ButtonSound.h"
#include "content/heroes/HeroManager.h"
#include "content/items/EquipManager.h"
#include "content/items/EquipUpgradeFeed.h"
#include "content/items/ItemManager.h"
#include "core/Utils.h"
#include "core/Utils_Text.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/ui/layout.h"
#include "localization/LocalizeManager.h"
#include "screens/equipment/EquipPromotePopup.h"
#include "screens/equipment/EquipResetPopup.h"
#include "screens/equipment/EquipUpgradePopup.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using Battle::CharacterStat;

namespace {

// The list in BuildChangePopup asks for its rows by this name and EquipChangePopup::Register adds
// the template under it, so both must use the same constant.
constexpr const char* kChangeRow = "UI/Slot/EquipChangeEntity";

// An unset reference is skipped, so a template may leave out parts that the popup would switch.
void ShowIf(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->set_active(shown);
}

void SetEquipGradeColors(LocalizeString* label, int32_t grade) {
  if (!label) return;
  label->SetColor(Helper_Color::GetColors("EquipGradeColors", grade));
  label->SetOutlineColor(Helper_Color::GetColors("EquipGradeOutlineColors", grade));
}

// A bonus id of 0 means the piece has no bonus. Without that test it would match a hero whose
// faction is also 0. Bonus 3 counts for a hero of faction 3, not for one of faction 2.
bool BonusCounts(const D::SEquip& piece, const D::SHero* hero) {
  return piece.bonusid != 0 && hero && piece.bonusid == hero->factionid;
}

}  // namespace

// ---- EquipInfomationPopup ----

void EquipInfomationPopup::InitializePopup(const Shared<D::SHero>& hero,
                                           const TableData::TableData_Equipment* row,
                                           const Shared<D::SEquip>& piece, bool playsfx) {
  if (playsfx) PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // A null hero is replaced by an empty one, so the later steps and the popups opened from here
  // get an object. A given hero is shared with the caller, not copied.
  m_HeroInfo = hero ? hero : std::make_shared<D::SHero>();
  InitializeUI(row, piece, false);
}

void EquipInfomationPopup::InitializePopup(const TableData::TableData_Equipment* row,
                                           const D::SEquip& piece) {
  InitializePopup(row, piece, 0);
}

// The view-only form: no real hero is known, so an otherwise empty one carries just the faction
// against which the bonus is judged. The piece is copied, so the window does not depend on how
// long the caller's object lives.
void EquipInfomationPopup::InitializePopup(const TableData::TableData_Equipment* row,
                                           const D::SEquip& piece, int32_t heroFactionID) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_HeroInfo = std::make_shared<D::SHero>();
  m_HeroInfo->factionid = heroFactionID;
  InitializeUI(row, std::make_shared<D::SEquip>(piece), true);
}

// The rate is a multiplier and the text shows only what it adds: 1.25 gives "25" and 1.0 gives
// "0". The percent sign is not part of the result.
std::string EquipInfomationPopup::BonusPercentText(float rate) {
  const float percent = rate * 100.0f - 100.0f;
  return engine::format("{0}", percent);
}

// Static, so that the change popup formats the power of its worn piece in the same way.
std::string EquipInfomationPopup::GetEquipmentCP(int32_t tableid, int32_t lv, bool bonus) {
  return Helper_Currency::ChangeMeasureToNumber(CharacterStat::GetEquipmentCP(tableid, lv, bonus));
}

// True as soon as there is one group of feed equipment or one enhance item; the items are looked
// through only when no equipment serves.
bool EquipInfomationPopup::HasUpgradeFeed() {
  if (!EquipUpgradeFeed::FeedGroups(EquipManager::Instance()->GetEquipList()).empty()) return true;
  return !EquipUpgradeFeed::EnhanceItems(ItemManager::Instance()->GetItemList()).empty();
}

void EquipInfomationPopup::InitializeUI(const TableData::TableData_Equipment* row,
                                        const Shared<D::SEquip>& piece, bool viewOnly) {
  // Static because m_TableEquipInfo keeps a plain pointer after this call returns; a local row
  // would leave it dangling.
  static const TableData::TableData_Equipment kEmptyRow{};
  m_bViewOnly = viewOnly;
  m_TableEquipInfo = row ? row : &kEmptyRow;
  // From here on neither the row nor the piece is null, which lets the code below use references
  // without further checks.
  m_UserEquipInfo = piece ? piece : std::make_shared<D::SEquip>();
  const TableData::TableData_Equipment& table = *m_TableEquipInfo;
  const D::SEquip& equip = *m_UserEquipInfo;
  // The order matters: the stats take the bonus flag, and the flag needs m_HeroInfo, which the
  // callers set before they call this method.
  m_bIsSameFaction = BonusCounts(equip, m_HeroInfo.get());
  m_EquipStat = CharacterStat::GetEquipmentStat(&table, equip.lv, m_bIsSameFaction);

  if (m_EquipName) {
    m_EquipName->SetLocaleKey(table.Name);
    SetEquipGradeColors(m_EquipName.get(), table.Grade);
  }
  if (m_EquipDesc) m_EquipDesc->SetLocaleKey(table.Description);
  if (m_GradeText) {
    m_GradeText->SetCustomText(LocalizeManager::Instance()->GetEquipGradeName(table.Grade));
    SetEquipGradeColors(m_GradeText.get(), table.Grade);
  }
  // A class text that does not parse falls back to INT, so the icon and the tooltip still get a
  // valid type.
  const auto classType = Utils::ParseEnum(table.ClassType, D::EquipmentType::INT);
  Utils::SetStatusTypeIconSprite(m_ClassIcon.get(), engine::to_underlying(classType));
  if (m_ClassTooltip) m_ClassTooltip->SetData(classType, true);
  if (m_TypeText) {
    m_TypeText->SetCustomText(LocalizeManager::Instance()->GetEquipTypeName(
        Utils::ParseEnum(table.Type, EquipSubType::NONE)));
  }

  // A missing row leaves no action to take.
  const bool hasRow = row != nullptr;
  ShowIf(m_PromoteButton, hasRow && table.AdvanceEquip > 0);
  const bool hasBonus = equip.bonusid >= 1;
  ShowIf(m_FactionGroup, hasBonus);
  // Reset needs a table row, a bonus on the piece and a FactionBonusChange entry in its row; if
  // one is absent the button is hidden.
  ShowIf(m_ResetButton, hasRow && hasBonus && !table.FactionBonusChange.empty());
  if (hasBonus) {
    const std::string factionName = LocalizeManager::Instance()->GetPropertyName(equip.bonusid);
    if (m_FactionName) m_FactionName->SetCustomText(factionName);
    Utils::SetPropertySprite(m_FactionIcon.get(), equip.bonusid);
    if (LocalizeString* text = m_FactionBonusText.get()) {
      text->SetLocaleKey("ui_localize_factionbonus",
                         {factionName, BonusPercentText(table.FactionBonusRate)});
      // The colour tells whether the bonus works for this hero: one for a matching faction, the
      // other for a bonus that is there but does not count.
      text->SetColor(
          Utils::GetHtmlColor(m_bIsSameFaction ? kSameFactionColor : kOtherFactionColor));
    }
    if (m_FactionTooltip) m_FactionTooltip->SetData(equip.bonusid);
  }

  for (StatusInfomationSubWindow* stats : {m_ShortStatus.get(), m_LongStatus.get()}) {
    if (!stats) continue;
    stats->InitializeStatus(&table, m_EquipStat, true, true);
    // The shown rows close up at once, not only at the next frame's layout.
    engine::ui::rebuild_now(engine::ui::rect_of(stats->object()));
  }

  const int32_t faction = m_HeroInfo ? m_HeroInfo->factionid : 0;
  if (ItemBoxBase* box = m_ItemBox.get()) {
    // Table id 0 marks an empty piece, as made above when none was given. The box then shows a
    // bare piece built from the row's own index, with no faction.
    if (equip.tableid != 0) {
      box->QuickInitEquipment(&table, equip, 0, faction);
    } else {
      box->QuickInitEquipment(&table, D::SEquip(table.Index), 0, 0);
    }
    box->SetEnableBackgroundButton(false);
  }
  if (m_TotalPower) {
    // The same split as for the box: a real piece counts with its level and bonus, an empty one as
    // the plain table row at level 0 without bonus.
    m_TotalPower->SetCustomText(equip.tableid != 0
                                    ? GetEquipmentCP(equip.tableid, equip.lv, m_bIsSameFaction)
                                    : GetEquipmentCP(table.Index, 0, false));
  }

  // The action groups and the confirm button exclude each other, so a view-only window offers
  // nothing but closing.
  ShowIf(m_TopButtons, !viewOnly);
  ShowIf(m_BottomButtons, !viewOnly);
  ShowIf(m_ConfirmButton, viewOnly);
  if (!viewOnly) {
    const auto* enhance = TableManager::Equip::Enhance::Find(table.EnhanceEquip);
    // With a maximum of 10, a piece at level 9 can still be upgraded and one at level 10 cannot. A
    // row without an enhance entry has no maximum to compare with, so its button is hidden.
    const bool belowMax = hasRow && enhance && equip.lv < enhance->MaxGrade;
    ShowIf(m_UpgradeButton, belowMax);
    // The inventory is searched for feed only when the piece can still be upgraded, since the left
    // side is tested first.
    ShowIf(m_UpgradeRedDot, belowMax && HasUpgradeFeed());
  }
  // The window can be refilled before the last scroll has run, so the pending one is stopped and
  // just one remains.
  m_ieScrollTop.stop();
  m_ieScrollTop.start(*this, CoScrollTop(), "EquipInfomationPopup.ScrollTop");
}

engine::Sequence EquipInfomationPopup::CoScrollTop() {
  // The wait puts the scroll after a layout pass with the new texts; position 1 is the top.
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* scroll = m_DescScroll.get())
    scroll->set_vertical_normalized_position(1);
}

void EquipInfomationPopup::OnClickUpgrade() {
  if (auto* popup =
          GuiManager::Instance()->Show<EquipUpgradePopup>(GuiManager::ELayerType::Front, true)) {
    // This window stays open underneath and is refreshed through OnUpgradeEquipEvent when the
    // upgrade is done.
    popup->InitializePopup(m_HeroInfo, m_TableEquipInfo, m_UserEquipInfo, -1);
  }
}

void EquipInfomationPopup::OnClickUnEquip() {
  // Copied before the window closes, so the listeners get the piece whatever closing does to the
  // member. A missing piece is sent as an empty one.
  const D::SEquip piece = m_UserEquipInfo ? *m_UserEquipInfo : D::SEquip();
  OnExit();
  OnUnEquipEvent.raise(piece);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Hero_Equip_Clear);
}

void EquipInfomationPopup::OnClickTrade() {
  if (!m_UserEquipInfo) return;
  // The slot comes from the piece's table id, and the change popup uses it to pick which pieces it
  // lists.
  const auto part =
      static_cast<D::EquipParts>(TableManager::Equip::FindEquipSlot(m_UserEquipInfo->tableid));
  if (auto* popup =
          GuiManager::Instance()->Show<EquipChangePopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitializePopup(m_HeroInfo, *m_UserEquipInfo, part);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Hero_Equip);
}

void EquipInfomationPopup::OnClickReset() {
  if (auto* popup =
          GuiManager::Instance()->Show<EquipResetPopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitializePopup(m_UserEquipInfo);
  }
}

void EquipInfomationPopup::OnClickAdvence() {
  if (auto* popup =
          GuiManager::Instance()->Show<EquipPromotePopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitializePopup(m_HeroInfo, m_TableEquipInfo, m_UserEquipInfo);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void EquipInfomationPopup::HandlerChangeEquipInfomation(Shared<D::SHero> hero,
                                                        Shared<D::SEquip> piece) {
  if (!piece) return;
  // The table row is looked up again from the piece's table id, because the stored row may no
  // longer be the right one for the piece that arrives.
  InitializePopup(hero, TableManager::Equip::Find(piece->tableid), piece, true);
}

// Differs from the change handler only in the last argument: the refill after a promotion plays no
// opening sound.
void EquipInfomationPopup::HandlerPromoteEquipInfomation(Shared<D::SHero> hero,
                                                         Shared<D::SEquip> piece) {
  if (!piece) return;
  InitializePopup(hero, TableManager::Equip::Find(piece->tableid), piece, false);
}

// Removing comes first in both cases, so a repeated enter cannot leave a handler bound twice,
// which would refill the window twice for one event. The events belong to the popup classes, not
// to one window, so they would keep a binding that is not taken off.
void EquipInfomationPopup::Subscribe(bool on) {
  EquipResetPopup::OnChangeFactionEvent.remove(this,
                                               &EquipInfomationPopup::HandlerChangeEquipInfomation);
  EquipUpgradePopup::OnUpgradeEquipEvent.remove(
      this, &EquipInfomationPopup::HandlerChangeEquipInfomation);
  EquipPromotePopup::OnPromoteEvent.remove(this,
                                           &EquipInfomationPopup::HandlerPromoteEquipInfomation);
  if (!on) return;
  EquipResetPopup::OnChangeFactionEvent.add(this,
                                            &EquipInfomationPopup::HandlerChangeEquipInfomation);
  EquipUpgradePopup::OnUpgradeEquipEvent.add(this,
                                             &EquipInfomationPopup::HandlerChangeEquipInfomation);
  EquipPromotePopup::OnPromoteEvent.add(this, &EquipInfomationPopup::HandlerPromoteEquipInfomation);
}

void EquipInfomationPopup::OnEnter() { Subscribe(true); }
void EquipInfomationPopup::OnLeave() { Subscribe(false); }

void EquipInfomationPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void EquipInfomationPopup::OnDelete() {
  // Repeats what OnLeave does, for a window that is deleted without having been left.
  Subscribe(false);
  OnUnEquipEvent.clear();
}

// ---- EquipChangePopup ----

void EquipChangePopup::InitializePopup(const Shared<D::SHero>& hero, const D::SEquip& piece,
                                       D::EquipParts part) {
  m_HeroInfo = hero ? hero : std::make_shared<D::SHero>();
  m_EquipInfo = piece;
  const auto* unit = TableManager::Unit::Base::Find(m_HeroInfo->tableid);
  // A hero without a unit row yields an empty text, which parses to INT like any other unknown
  // type.
  const auto classType =
      Utils::ParseEnum(unit ? unit->EquipmentType : std::string(), D::EquipmentType::INT);
  EquipManager* equips = EquipManager::Instance();
  auto free = std::make_shared<std::vector<Shared<D::SEquip>>>(
      equips->FindEquipListToType(part, classType));
  m_liEquipItem = Helper_Equipment::GetEquipSetItemList(free);
  // The sort is stable, so pieces the comparer holds equal keep the order in which they were
  // gathered.
  std::stable_sort(m_liEquipItem.begin(), m_liEquipItem.end(),
                   EquipSetItem_Inventory_Comparer_Sort{});
  // Both lists must be complete before TryListUpdate below, because the row callback reads them by
  // index.
  m_liEquipSet = equips->FindHeroEquipment(m_HeroInfo->heroid, part, classType);

  const int32_t count = WornCount() + FreeCount();
  if (auto* list = m_ScrollContent.get()) {
    list->TryListUpdate(count);
    if (list->scrollRect) list->scrollRect->set_vertical_normalized_position(1);
  }
  if (m_EmptyText) m_EmptyText->object().set_active(count == 0);

  // Equip id 0 stands for an empty slot; then only the empty panel shows and the piece's fields
  // are left alone.
  const bool filled = piece.equipid != 0;
  ShowIf(m_FilledPanel, filled);
  ShowIf(m_EmptyPanel, !filled);
  if (filled) {
    const auto* row = TableManager::Equip::Find(piece.tableid);
    // A table id without a row gives grade 0 and an empty name key instead of a null access.
    const int32_t grade = row ? row->Grade : 0;
    if (m_EquipName) {
      m_EquipName->SetLocaleKey(row ? row->Name : std::string());
      SetEquipGradeColors(m_EquipName.get(), grade);
    }
    if (ItemBoxBase* box = m_ItemBox.get()) {
      box->QuickInitEquipment(row, piece, 0, m_HeroInfo->factionid);
    }
    if (m_TotalPower) {
      m_TotalPower->SetCustomText(EquipInfomationPopup::GetEquipmentCP(
          piece.tableid, piece.lv, BonusCounts(piece, m_HeroInfo.get())));
    }
  }
}

// One index runs over two lists, worn pieces first. With 2 worn and 5 free, index 1 is worn piece
// 1, index 4 is free piece 2, and index 7 fills nothing.
void EquipChangePopup::HandlerScrollContent(int32_t index, EquipChangeEntity* row) {
  if (!row || index < 0) return;
  if (index < WornCount()) {
    row->InitializeEntity(m_HeroInfo, m_liEquipSet[static_cast<size_t>(index)]);
  } else if (index - WornCount() < FreeCount()) {
    row->InitializeEntity(m_HeroInfo, m_liEquipItem[static_cast<size_t>(index - WornCount())]);
  }
}

void EquipChangePopup::OnEnter() {
  if (auto* list = m_ScrollContent.get()) {
    // The list keeps this callback, so it captures a Ref that is tested on each call instead of a
    // bare pointer to the popup.
    list->eventItemUpdate = [popup = engine::Ref<EquipChangePopup>(this)](int32_t index,
                                                                          EquipChangeEntity* row) {
      if (popup) popup->HandlerScrollContent(index, row);
    };
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void EquipChangePopup::OnLeave() {
  // Pairs with the binding in OnEnter; a window that is not entered gets no row updates.
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
}

void EquipChangePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- Templates ----

namespace {

// Returns the button's scene object rather than the button, because the popup shows and hides its
// actions through the object.
engine::SceneObject* ActionButton(engine::SceneObject& parent, const char* name,
                                  engine::ui::Vec2 pos, EquipInfomationPopup* popup,
                                  void (EquipInfomationPopup::*click)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  button->on_click.add(popup, click);
  return &button->object();
}

// The popup 1000 x 1500: the piece's box, name, grade, class icon, kind and power on top, the
// faction group, the description scroll, the short and the long stat window, the top (reset,
// promote, upgrade) and bottom (unequip, change) button groups, the confirm and close buttons.
void BuildInfomationPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<EquipInfomationPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemBox");
  engine::ui::rect_of(popup->m_ItemBox->object()).anchored_position = {-350, 600};
  popup->m_EquipName = Label(*frame, "Name", {50, 660}, {600, 50});
  popup->m_GradeText = Label(*frame, "Grade", {50, 600}, {300, 40});
  engine::SceneObject* classIcon = Child(*frame, "ClassIcon", {250, 600}, {40, 40});
  classIcon->add_component<engine::ui::Image>();
  popup->m_ClassIcon = classIcon->add_component<AtlasImage>();
  popup->m_ClassTooltip = classIcon->add_component<TooltipData_IconDesc>();
  popup->m_TypeText = Label(*frame, "Type", {380, 600}, {200, 40});
  popup->m_TotalPower = Label(*frame, "Power", {50, 540}, {600, 50});
  engine::SceneObject* faction = Child(*frame, "Faction", {0, 440}, {900, 80});
  engine::SceneObject* factionIcon = Child(*faction, "Icon", {-400, 0}, {60, 60});
  factionIcon->add_component<engine::ui::Image>();
  popup->m_FactionIcon = factionIcon->add_component<AtlasImage>();
  popup->m_FactionName = Label(*faction, "Name", {-250, 0}, {200, 60});
  popup->m_FactionBonusText = Label(*faction, "Bonus", {150, 0}, {560, 60});
  popup->m_FactionTooltip = faction->add_component<TooltipData_Faction>();
  popup->m_FactionGroup = faction;
  popup->m_DescScroll = PopupTemplates::ScrollView(*frame, "Description", {0, 300}, {900, 160});
  // The text is 300 high inside a view of 160, so a long description has room to scroll;
  // CoScrollTop brings it back to its start.
  popup->m_EquipDesc = Label(popup->m_DescScroll->object(), "Text", {0, 0}, {880, 300});
  popup->m_ShortStatus = BuildEquipStatusWindow(*frame, "ShortStats", {0, 50}, {900, 300});
  popup->m_LongStatus = BuildEquipStatusWindow(*frame, "LongStats", {0, -250}, {900, 300});
  engine::SceneObject* top = Child(*frame, "Top", {0, -520}, {900, 100});
  popup->m_ResetButton =
      ActionButton(*top, "Reset", {-300, 0}, popup, &EquipInfomationPopup::OnClickReset);
  popup->m_PromoteButton =
      ActionButton(*top, "Promote", {0, 0}, popup, &EquipInfomationPopup::OnClickAdvence);
  popup->m_UpgradeButton =
      ActionButton(*top, "Upgrade", {300, 0}, popup, &EquipInfomationPopup::OnClickUpgrade);
  // The dot is a child of the upgrade button, so it disappears with the button whatever its own
  // state is.
  engine::SceneObject* dot = Child(*popup->m_UpgradeButton.get(), "RedDot", {100, 40}, {30, 30});
  dot->add_component<engine::ui::Image>();
  popup->m_UpgradeRedDot = dot;
  popup->m_TopButtons = top;
  engine::SceneObject* bottom = Child(*frame, "Bottom", {0, -650}, {900, 100});
  ActionButton(*bottom, "UnEquip", {-200, 0}, popup, &EquipInfomationPopup::OnClickUnEquip);
  ActionButton(*bottom, "Change", {200, 0}, popup, &EquipInfomationPopup::OnClickTrade);
  popup->m_BottomButtons = bottom;
  // Takes the same place as the bottom group. They do not collide, because InitializeUI shows one
  // or the other.
  popup->m_ConfirmButton =
      ActionButton(*frame, "Confirm", {0, -650}, popup, &EquipInfomationPopup::OnExit);
  ActionButton(*frame, "Close", {430, 700}, popup, &EquipInfomationPopup::OnExit);
}

// A change list row: the piece's box, name and power, the wearer's slot, the equip and change
// buttons.
void BuildChangeRow(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 180};
  auto* row = root.add_component<EquipChangeEntity>();
  row->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(root, "ItemBox");
  engine::ui::rect_of(row->m_ItemBox->object()).anchored_position = {-350, 0};
  row->m_EquipName = Label(root, "Name", {-50, 40}, {400, 50});
  row->m_TotalPower = Label(root, "Power", {-50, -30}, {400, 50});
  LocalizeString* label = nullptr;
  row->m_EquipBtn = PopupTemplates::ButtonWithLabel(root, "Equip", {330, 0}, &label);
  row->m_EquipBtn->on_click.add(row, &EquipChangeEntity::OnClickEquip);
  // Equip and Change sit on the same spot, so they would cover each other if a row showed both at
  // once.
  row->m_ChangeBtn = PopupTemplates::ButtonWithLabel(root, "Change", {330, 0}, &label);
  row->m_ChangeBtn->on_click.add(row, &EquipChangeEntity::OnClickChange);
}

// The popup 1000 x 1500: the filled-slot panel (box, name, power) or the empty-slot panel on top,
// the list with its empty text, the close button.
void BuildChangePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<EquipChangePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* filled = Child(*frame, "Filled", {0, 580}, {900, 200});
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*filled, "ItemBox");
  engine::ui::rect_of(popup->m_ItemBox->object()).anchored_position = {-350, 0};
  popup->m_EquipName = Label(*filled, "Name", {50, 40}, {600, 50});
  popup->m_TotalPower = Label(*filled, "Power", {50, -30}, {600, 50});
  popup->m_FilledPanel = filled;
  // Placed exactly over the filled panel; InitializePopup shows one of the two, depending on
  // whether the slot holds a piece.
  engine::SceneObject* empty = Child(*frame, "EmptySlot", {0, 580}, {900, 200});
  Label(*empty, "Text", {0, 0}, {800, 80})->SetLocaleKey("ui_localize_equip_empty_slot");
  popup->m_EmptyPanel = empty;
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_EquipChangeEntity>(
      *frame, "List", {0, -120}, {940, 1100}, kChangeRow, 1);
  // This text is about the list having no pieces to offer, unlike the panel above, which is about
  // the slot being empty. Both can be visible together.
  popup->m_EmptyText = Label(*frame, "Empty", {0, -120}, {800, 80});
  popup->m_EmptyText->SetLocaleKey("ui_localize_equip_change_empty");
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {430, 700}, &label)
      ->on_click.add(popup, &EquipChangePopup::OnExit);
}

}  // namespace

void EquipInfomationPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/EquipInfomationPopup", BuildInfomationPopup);
  GuiManager::RegisterWindow<EquipInfomationPopup>();
  // The two dedicate windows come with the information window's.
  EquipDedicateInfomationPopup::Register();
  EquipDedicateUpgradePopup::Register();
  // A slot's equipment view: the view-only form of the piece's row at its level, its bonus judged
  // against the faction given.
  InfoPopups::Handle("EquipInfomationPopup", [](const std::string& init, const std::string& args) {
    // Other init names are ignored, since the arguments are read in the form that this one method
    // takes.
    if (init != "InitializePopup") return;
    const InfoPopups::SlotViewArgs read = InfoPopups::ReadSlotViewArgs(args);
    // The look-up answers a default row for an id it lacks: only the piece's own row opens.
    const TableData::TableData_Equipment* row =
        read.id ? TableManager::Equip::Find(*read.id) : nullptr;
    // The null test has to stand first: the row is null when no id was read, so the id is
    // dereferenced only when it exists.
    if (!row || row->Index != *read.id || GuiManager::IsQuitting()) return;
    auto* shown =
        GuiManager::Instance()->Show<EquipInfomationPopup>(GuiManager::ELayerType::Front, true);
    if (!shown) return;
    ZKShare::Define::SEquip piece(row->Index);
    piece.lv = read.level;
    // The piece is a local, which is fine here because this overload makes its own copy.
    shown->InitializePopup(row, piece, read.faction);
  });
}

namespace {

// A dedicate window: its frame with the close button.
template <class W>
void BuildDedicatePopup(engine::SceneObject& root) {
  // W supplies both the component and the close handler, so one builder serves both dedicate
  // windows.
  auto* popup = PopupTemplates::DimmedWindow<W>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {1000, 1200});
  frame->add_component<engine::ui::Image>();
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {430, 540}, &label)
      ->on_click.add(popup, &W::OnExit);
}

template <class W>
void RegisterDedicatePopup(const char* templateName) {
  // Each W gives its own builder function, so the two template names lead to different windows
  // although the code is shared.
  engine::TemplateRegistry::add(templateName, BuildDedicatePopup<W>);
  GuiManager::RegisterWindow<W>();
}

// Closing a dedicate window: it hides, then the back sound.
void CloseDedicatePopup(GuiBase& window) {
  // The qualified name calls the base version directly. A plain OnExit() would go through the
  // override, which calls this function again, and would never end.
  window.GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

}  // namespace

void EquipDedicateInfomationPopup::OnExit() { CloseDedicatePopup(*this); }

void EquipDedicateInfomationPopup::Register() {
  RegisterDedicatePopup<EquipDedicateInfomationPopup>("UI/Popup/EquipDedicateInfomationPopup");
}

void EquipDedicateUpgradePopup::OnExit() { CloseDedicatePopup(*this); }

void EquipDedicateUpgradePopup::Register() {
  RegisterDedicatePopup<EquipDedicateUpgradePopup>("UI/Popup/EquipDedicateUpgradePopup");
}

void EquipChangePopup::Register() {
  // The row template is registered with the window whose list creates its rows from it.
  engine::TemplateRegistry::add(kChangeRow, BuildChangeRow);
  engine::TemplateRegistry::add("UI/Popup/EquipChangePopup", BuildChangePopup);
  GuiManager::RegisterWindow<EquipChangePopup>();
}
