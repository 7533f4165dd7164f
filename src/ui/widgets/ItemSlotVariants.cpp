/*
 * Slot variants that turn table rows, owned objects or rewards into a filled item box and answer a
 * click on it. Item and reward content is drawn by the QuickInit calls, and the slot also keeps
 * the data it was given, because OnClick later works from those fields and not from what is drawn.
 * A slot can be filled again, so a fill has to reset or overwrite whatever decides the click.
 * UpgradeEquipSlot and the unit case of ItemSelectSlot report through events, SkinInfoSlot through
 * a stored callback.
 */
#include "ui/widgets/ItemSlotVariants.h"

#include <charconv>

#include "core/Localize.h"
#include "tables/registry/Common.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Item.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

namespace {

int64_t OwnedItems(int32_t itemId) {
  return Hooks::Value(RewardEnvironment::ItemAmount, int64_t{0}, itemId);
}

std::string Num(int64_t v) { return std::to_string(v); }

// The popup's arguments travel as one text: row 3001 at level 2 with faction 4 becomes "3001,lv
// 2,faction 4". A null row is written as "null" and is not dereferenced.
void OpenEquipment(const TableData::TableData_Equipment* row, const ZKShare::Define::SEquip& equip,
                   int32_t faction) {
  InfoPopups::Request(
      "EquipInfomationPopup", "InitializePopup",
      (row ? Num(row->Index) : "null") + ",lv " + Num(equip.lv) + ",faction " + Num(faction));
}

void OpenArtifact(const TableData::TableData_Artifact* row,
                  const ZKShare::Define::SArtifact& artifact) {
  InfoPopups::Request("ArtifactInfomationPopup", "InitializePopup",
                      (row ? Num(row->EquipID) : "null") + ",lv " + Num(artifact.level));
}

// Asks for furniture by table id and level, so id 501 at level 2 becomes "501,2,NONE". Owned
// objects use the other form, "object" and their own id, built in ItemInfoSlot::OnClick.
void OpenFurniture(int32_t furnitureId, int32_t lv) {
  InfoPopups::Request("HousingInfoPopup", "InitPopup", Num(furnitureId) + "," + Num(lv) + ",NONE");
}

}  // namespace

// ---- ItemInfoSlot ----

void ItemInfoSlot::ClearData() {
  // OnClick tests these indices one after another, so an index left from an earlier fill would
  // open a second popup. The housing object and set are dropped too, because OnClick prefers them
  // to the furniture row. m_eItemType and the table pointers are not reset here; each fill sets
  // the ones it uses.
  m_nItemIndex = m_nEquipIndex = m_nArtifactIndex = m_nProfileSkinIndex = m_nFurnitureIndex = 0;
  m_nParentHeroFaction = 0;
  m_housingObj = nullptr;
  m_housingObjSet = {};
}

void ItemInfoSlot::InitItemBox(const ZKShare::Define::SEquip& equip, int32_t heroFaction) {
  ClearData();
  m_eItemType = ItemType::Equipment;
  m_nEquipIndex = equip.tableid;
  // Set after ClearData, which zeroes it. The faction is kept as well as drawn because OnClick
  // passes it to the equipment popup.
  m_nParentHeroFaction = heroFaction;
  m_UserEquipInfo = equip;
  m_TableEquipInfo = TableManager::Equip::Find(equip.tableid);
  QuickInitEquipment(m_TableEquipInfo, equip, 0, heroFaction);
  RefreshRedDot();
}

// Shows equipment known only by its table row. The blank m_UserEquipInfo replaces a piece from an
// earlier fill, whose level would otherwise reach the popup. A null row gives index 0, so OnClick
// opens nothing.
void ItemInfoSlot::InitItemBox(const TableData::TableData_Equipment* row) {
  ClearData();
  m_eItemType = ItemType::Equipment;
  m_nEquipIndex = row ? row->Index : 0;
  m_UserEquipInfo = {};
  m_TableEquipInfo = row;
  QuickInitEquipment(row, m_UserEquipInfo, 0, 0);
  RefreshRedDot();
}

void ItemInfoSlot::InitItemBox(const TableData::TableData_Artifact* row) {
  ClearData();
  m_eItemType = ItemType::Artifact;
  m_nArtifactIndex = row ? row->EquipID : 0;
  m_UserArtifactInfo = {};
  m_TableArtifactInfo = row;
  // The picture is filled from the equipment row that EquipID points to, while the artifact row
  // itself is kept for the popup request.
  QuickInitArtifact(TableManager::Equip::Find(m_nArtifactIndex), m_UserArtifactInfo);
  RefreshRedDot();
}

void ItemInfoSlot::InitItemBox(const ZKShare::Define::SArtifact& artifact) {
  ClearData();
  m_eItemType = ItemType::Artifact;
  m_nArtifactIndex = artifact.artifactid;
  m_UserArtifactInfo = artifact;
  m_TableArtifactInfo = TableManager::Artifact::Find(artifact, true);
  QuickInitArtifact(TableManager::Equip::Find(artifact.artifactid), artifact);
  RefreshRedDot();
}

void ItemInfoSlot::InitItemBox(const EquipSetItem& set, int32_t heroFaction) {
  ClearData();
  m_eItemType = ItemType::Equipment;
  m_nEquipIndex = set.Table ? set.Table->Index : 0;
  m_nParentHeroFaction = heroFaction;
  // The piece is copied, so the slot does not rely on the set's pointer after the fill. A set
  // without a piece yields a default SEquip.
  m_UserEquipInfo = set.Equip ? *set.Equip : ZKShare::Define::SEquip{};
  m_TableEquipInfo = TableManager::Equip::Find(m_UserEquipInfo.tableid);
  QuickInitEquipment(m_TableEquipInfo, m_UserEquipInfo, set.Amount, heroFaction);
  RefreshRedDot();
}

// Delegates to the row overload, which clears the slot and draws it. For an id without a row
// m_nItemIndex is still set while m_ItemInfo is null, so a click reaches OpenItemPopup and ends
// there.
void ItemInfoSlot::InitItemBox(const ZKShare::Define::SItem& item) {
  InitItemBox(TableManager::Item::Find(item.tableid));
  m_nItemIndex = item.tableid;  // kept for a row missing from the tables too
  RefreshRedDot();
}

void ItemInfoSlot::InitItemBox(const TableData::TableData_Item* row) {
  ClearData();
  m_ItemInfo = row;
  m_nItemIndex = row ? row->Index : 0;
  QuickInitItem(row);  // parses the kind into m_eItemType
  // Has to follow QuickInitItem: until the kind is parsed, m_eItemType may still hold the one from
  // an earlier fill, and the dot is chosen by it.
  RefreshRedDot();
}

void ItemInfoSlot::InitItemBox(const TableData::TableData_Profileskin* row, int32_t days) {
  ClearData();
  // With no item kind the red dot stays off. OnClick has no branch for m_nProfileSkinIndex, so a
  // decoration opens no popup there.
  m_eItemType = ItemType::None;
  m_TableProfileSkin = row;
  m_nProfileSkinIndex = row ? row->index : 0;
  QuickInitFrameDecorate(row, days);
  RefreshRedDot();
}

void ItemInfoSlot::InitItemBox(const TableData::TableData_Furniture* row, int64_t amount,
                               int32_t lv) {
  ClearData();
  m_eItemType = ItemType::None;
  m_TableFurniture = row;
  m_nFurnitureIndex = row ? row->FurnitureID : 0;
  // The level is kept because the popup request needs it again; the amount is only drawn.
  m_nFurnitureLv = lv;
  QuickInitFurniture(row, amount, lv);
  RefreshRedDot();
}

void ItemInfoSlot::InitItemBox(const Shared<ZKShare::Define::SHousingObj>& obj, int64_t amount) {
  ClearData();
  m_eItemType = ItemType::None;
  // An absent object ends the fill after the clear, with every index at 0, so OnClick has nothing
  // to open.
  if (!obj) return;
  m_housingObj = obj;
  m_nFurnitureIndex = obj->tableid;
  m_nFurnitureLv = obj->lv;
  m_TableFurniture = TableManager::Housing::Furniture::Find(obj->tableid);
  QuickInitFurniture(m_TableFurniture, amount, obj->lv);
  RefreshRedDot();
}

// Shows several owned objects as one slot: the amount is the length of ObjectList, 3 for three
// objects. The set itself is kept because OnClick asks for its first object.
void ItemInfoSlot::InitItemBox(const HousingObjSet& set) {
  ClearData();
  m_eItemType = ItemType::None;
  m_housingObjSet = set;
  m_nFurnitureIndex = set.tableId;
  m_nFurnitureLv = set.lv;
  m_TableFurniture = TableManager::Housing::Furniture::Find(set.tableId);
  QuickInitFurniture(m_TableFurniture, static_cast<int64_t>(set.ObjectList.size()), set.lv);
  RefreshRedDot();
}

// Works from m_eItemType, m_ItemInfo and m_nItemIndex, which is why the fills call it last. The
// dot object is optional. Its state is written both on and off, so a slot filled again loses a dot
// that no longer applies.
void ItemInfoSlot::RefreshRedDot() {
  engine::SceneObject* dot = m_RedDot.get();
  if (!dot) return;
  bool on = false;
  switch (m_eItemType) {
    case ItemType::Choiceitem:
    case ItemType::Choicehero:
    case ItemType::Fixed:
    case ItemType::Timer:
    case ItemType::Random:
      on = true;
      break;
    case ItemType::SoulStone:
      // Lit once enough stones are owned for one use. With a Count of 30, owning 29 leaves the dot
      // off and 30 turns it on. A null row keeps it off.
      on = m_ItemInfo && OwnedItems(m_nItemIndex) >= m_ItemInfo->Count;
      break;
    default:
      break;
  }
  dot->set_active(on);
}

// ClearData zeroes all indices and each fill sets just one of them, so at most one of these
// branches runs per click.
void ItemInfoSlot::OnClick() {
  if (m_nItemIndex > 0) OpenItemPopup();
  if (m_nEquipIndex > 0) OpenEquipment(m_TableEquipInfo, m_UserEquipInfo, m_nParentHeroFaction);
  if (m_nArtifactIndex > 0) OpenArtifact(m_TableArtifactInfo, m_UserArtifactInfo);
  if (m_nFurnitureIndex > 0) {
    if (m_housingObj) {
      InfoPopups::Request("HousingInfoPopup", "InitPopup",
                          "object " + Num(m_housingObj->housingobjid) + ",NONE");
    } else if (!m_housingObjSet.ObjectList.empty() && m_housingObjSet.ObjectList.front()) {
      // The first object speaks for the whole set. An empty list or a null first entry falls
      // through to the request by furniture id and level.
      InfoPopups::Request(
          "HousingInfoPopup", "InitPopup",
          "object " + Num(m_housingObjSet.ObjectList.front()->housingobjid) + ",NONE");
    } else {
      // Reached when no owned object is known. An id without a table row is still requested,
      // through the index kept by the fill.
      OpenFurniture(m_TableFurniture ? m_TableFurniture->FurnitureID : m_nFurnitureIndex,
                    m_nFurnitureLv);
    }
  }
}

void ItemInfoSlot::OpenItemPopup() {
  const TableData::TableData_Item* row = m_ItemInfo;
  if (!row) return;
  const std::string kind = engine::enum_name(m_eItemType);
  const std::string id = InfoPopups::Id(row);
  // A Count below 1 overrides the kind: a Consumable with Count 0 opens the description with
  // "info", the same kind with Count 1 opens it with "use".
  if (row->Count < 1) {
    InfoPopups::Request("ItemDescriptionPopup", "InitializePopup", kind + "," + id + ",info");
    return;
  }
  switch (m_eItemType) {
    case ItemType::Consumable:
    case ItemType::Enhance:
    case ItemType::Event:
      InfoPopups::Request("ItemDescriptionPopup", "InitializePopup", kind + "," + id + ",use");
      break;
    case ItemType::Choiceitem:
    case ItemType::Choicehero:
      InfoPopups::Request("ItemSelectUsePopup", "InitializePopup", kind + "," + id);
      break;
    case ItemType::Fixed:
      InfoPopups::Request("ItemFixedPopup", "InitializePopup", id);
      break;
    case ItemType::Timer:
    case ItemType::Recover:
    case ItemType::SoulStone:
    case ItemType::Equipment:
      InfoPopups::Request("ItemUsePopup", "InitializePopup", kind + "," + id);
      break;
    case ItemType::Random:
      InfoPopups::Request("ItemRandomPopup", "InitializePopup", id);
      break;
    default:
      break;  // None, Artifact, Ability
  }
}

// ---- ItemTableRewardSlot ----

void ItemTableRewardSlot::InitializeBox(const Rewards& _reward) {
  SetActiveClear();
  // Stored before the switch because the fills take no argument and read m_RewardInfo, as OnClick
  // does later. A wealth without a case here gets no fill.
  m_RewardInfo = _reward;
  switch (_reward.wealth) {
    case Wealth::CURRENCY:
      InitializeCurrency();
      break;
    case Wealth::ITEM:
      InitializeItem();
      break;
    case Wealth::HERO:
      InitializeHero();
      break;
    case Wealth::EQUIP:
      InitializeEquip();
      break;
    case Wealth::USEREXP:
      InitializeUserExp();
      break;
    case Wealth::VIPPOINT:
      InitializeVipPoint();
      break;
    case Wealth::RESETPOINT:
      InitializeResetPoint();
      break;
    case Wealth::SKIN:
      InitializeSkin();
      break;
    case Wealth::ARTIFACT:
      InitializeArtifact();
      break;
    case Wealth::DUNGEONITEM:
      InitializeDungeonItem();
      break;
    case Wealth::FRAME:
      InitializeFrame();
      break;
    case Wealth::FURNITURE:
      InitializeFurniture();
      break;
  }
}

// The fills are those of QuickInitReward, a hero of two or more showing their number.
void ItemTableRewardSlot::InitializeCurrency() {
  QuickInitCurrency(m_RewardInfo.Currency.CurrencyType, m_RewardInfo.Currency.Amount);
}
void ItemTableRewardSlot::InitializeItem() {
  QuickInitItem(m_RewardInfo.Item.tItem.get(), m_RewardInfo.Item.Amount);
}
void ItemTableRewardSlot::InitializeHero() {
  QuickInitHero(m_RewardInfo.Hero.tUnit.get(), m_RewardInfo.Hero.Grade());
  if (m_RewardInfo.Hero.Amount >= 2) SetAmount(m_RewardInfo.Hero.Amount);
}
void ItemTableRewardSlot::InitializeEquip() {
  // A table reward names a row and an amount but no owned piece, so a default SEquip supplies the
  // piece data. Artifacts and skins below are filled the same way.
  QuickInitEquipment(m_RewardInfo.Equip.tEquipment.get(), ZKShare::Define::SEquip{},
                     m_RewardInfo.Equip.Amount, 0);
}
void ItemTableRewardSlot::InitializeUserExp() { QuickInitUserExp(m_RewardInfo.UserExp.Amount); }
void ItemTableRewardSlot::InitializeVipPoint() { QuickInitVipPoint(m_RewardInfo.VipPoint.Amount); }
void ItemTableRewardSlot::InitializeResetPoint() {
  QuickInitResetPoint(m_RewardInfo.ResetPoint.PointType, m_RewardInfo.ResetPoint.Amount);
}
void ItemTableRewardSlot::InitializeArtifact() {
  QuickInitArtifact(m_RewardInfo.Artifact.tEquipment.get(), ZKShare::Define::SArtifact{});
}
void ItemTableRewardSlot::InitializeSkin() {
  QuickInitSkin(m_RewardInfo.Skin.tSkin.get(), ZKShare::Define::SSkin{});
}
void ItemTableRewardSlot::InitializeDungeonItem() {
  QuickInitDungeonItem(m_RewardInfo.DungeonItem.id, m_RewardInfo.DungeonItem.Amount);
}
void ItemTableRewardSlot::InitializeFrame() {
  const auto* frame = m_RewardInfo.Frame.tFrame.get();
  // The duration comes from the frame's own row; without a row it is 0 days and the null row is
  // passed on to the fill.
  QuickInitFrameDecorate(frame, frame ? frame->FrameDate : 0);
}
void ItemTableRewardSlot::InitializeFurniture() {
  QuickInitFurniture(m_RewardInfo.Furniture.tFurniture.get(), m_RewardInfo.Furniture.Amount, 0);
}

// Works from the reward stored by InitializeBox. Equipment and artifacts are requested with
// default piece data and furniture with level 0, since a table reward carries no levels.
void ItemTableRewardSlot::OnClick() {
  OnClickSound();
  const Rewards& r = m_RewardInfo;
  switch (r.wealth) {
    case Wealth::ITEM:
      InfoPopups::OpenItemDescription(ParseItemType(r.Item.tItem.get()), r.Item.tItem.get());
      break;
    case Wealth::HERO:
      // Hero 1201 with grade 5 is requested as "1201,5". A skin uses the same popup, marked by the
      // word "skin" before its index.
      InfoPopups::Request(
          "HeroManagePopup", "InitalizeInfo",
          (r.Hero.tUnit ? Num(r.Hero.tUnit->ID) : "null") + "," + Num(r.Hero.Grade()));
      break;
    case Wealth::EQUIP:
      OpenEquipment(r.Equip.tEquipment.get(), {}, 0);
      break;
    case Wealth::SKIN:
      InfoPopups::Request("HeroManagePopup", "InitalizeInfo",
                          "skin " + (r.Skin.tSkin ? Num(r.Skin.tSkin->Index) : "null"));
      break;
    case Wealth::ARTIFACT:
      OpenArtifact(r.Artifact.tArtifact.get(), {});
      break;
    case Wealth::FURNITURE:
      if (r.Furniture.tFurniture) OpenFurniture(r.Furniture.tFurniture->FurnitureID, 0);
      break;
    default:
      break;  // their fill added a tooltip listener
  }
}

// Plays the click sound for five kinds that OnClick opens no popup for. The other kinds get no
// sound from here.
void ItemTableRewardSlot::OnClickSound() {
  switch (m_RewardInfo.wealth) {
    case Wealth::CURRENCY:
    case Wealth::USEREXP:
    case Wealth::VIPPOINT:
    case Wealth::RESETPOINT:
    case Wealth::FRAME:
      PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
      break;
    default:
      break;
  }
}

void ItemTableRewardSlot::SetAmountFontSize(int _size) {
  if (ItemBoxCache* c = Cache(); c && c->m_Amount) c->m_Amount->SetSize(_size);
}

// Turns the amount label into "owned/needed", with the owned part coloured by whether it is
// enough. Only items and currencies have such a text; other kinds leave the label active but
// blank.
void ItemTableRewardSlot::SetLocalizeMaterialAmount(const Rewards& _rewards,
                                                    engine::ui::TextAnchor _anchor, int _size) {
  ItemBoxCache* c = Cache();
  LocalizeString* label = c ? c->m_Amount.get() : nullptr;
  if (!label) return;
  label->object().set_active(true);
  label->SetSize(_size);
  label->SetAlignment(_anchor);
  constexpr const char* kRed = "<color=red>";
  constexpr const char* kGreen = "<color=#B9FF97>";
  auto shorten = Helper_Currency::ChangeMeasureToNumber;
  if (_rewards.wealth == Wealth::ITEM) {
    const int64_t need = _rewards.Item.Amount;
    const int64_t owned = _rewards.Item.tItem ? OwnedItems(_rewards.Item.tItem->Index) : 0;
    // The comparison is strict, so owning exactly the need counts as enough: 5 of 5 is green, 4 of
    // 5 red. A reward without an item row counts as 0 owned.
    label->SetCustomText(std::string(owned < need ? kRed : kGreen) + shorten(owned) + "</color>/" +
                         shorten(need));
  } else if (_rewards.wealth == Wealth::CURRENCY) {
    const Currency type = _rewards.Currency.CurrencyType;
    const int64_t need = _rewards.Currency.Amount;
    const int64_t held = Helper_Currency::GetCurrency(type);
    // Stars are written with all their digits, 1500 as "1500", while the other currencies go
    // through ChangeMeasureToNumber. The lambda serves both sides of the slash, so they share one
    // format.
    auto text = [type, shorten](int64_t v) { return type == Currency::STAR ? Num(v) : shorten(v); };
    label->SetCustomText(std::string(Helper_Currency::IsVaildCurrency(type, need) ? kGreen : kRed) +
                         text(held) + "</color>/" + text(need));
  } else {
    label->SetCustomText("");
  }
}

// ---- ItemSelectSlot ----

void ItemSelectSlot::InitItemBox(ItemSelectBoxType _type, int32_t _arrIndex, int32_t _itemIndex) {
  m_eType = _type;
  m_nArrIndex = _arrIndex;
  // Comes before the early return below, so the amount is reset even when the slot already shows
  // the requested entry.
  SetAmount(0);
  int32_t& shown = _type == ItemSelectBoxType::UNIT   ? m_nUnitIndex
                   : _type == ItemSelectBoxType::ITEM ? m_nItemIndex
                                                      : m_nEquipIndex;
  // Skips the table lookup and redraw for an entry already shown. This relies on SetIndex zeroing
  // the other two indices: after item 7, a request for unit 7 compares with a unit index of 0 and
  // is drawn.
  if (_itemIndex == shown) return;
  SetIndex(_type == ItemSelectBoxType::UNIT ? _itemIndex : 0,
           _type == ItemSelectBoxType::ITEM ? _itemIndex : 0,
           _type == ItemSelectBoxType::EQUIP ? _itemIndex : 0);
  switch (_type) {
    case ItemSelectBoxType::UNIT:
      m_UnitInfo = TableManager::Unit::Base::Find(_itemIndex);
      InitCharacter();
      break;
    case ItemSelectBoxType::ITEM:
      m_ItemInfo = TableManager::Item::Find(_itemIndex);
      InitItem();
      break;
    case ItemSelectBoxType::EQUIP:
      m_EquipInfo = TableManager::Equip::Find(_itemIndex);
      InitEquip();
      break;
  }
}

void ItemSelectSlot::SetIndex(int32_t _unit, int32_t _item, int32_t _equip) {
  m_nUnitIndex = _unit;
  m_nItemIndex = _item;
  m_nEquipIndex = _equip;
}

void ItemSelectSlot::InitCharacter() { QuickInitHero(m_UnitInfo, 0); }
void ItemSelectSlot::InitItem() { QuickInitItem(m_ItemInfo, 0); }
void ItemSelectSlot::InitEquip() { QuickInitEquipment(m_EquipInfo, {}, 0, 0); }

// Equipment and items open their popup directly. A unit is instead reported to the listeners with
// its position in the caller's array and its unit index, and without listeners the click does
// nothing.
void ItemSelectSlot::OnClick() {
  switch (m_eType) {
    case ItemSelectBoxType::EQUIP:
      OpenEquipment(m_EquipInfo, {}, 0);
      break;
    case ItemSelectBoxType::ITEM:
      InfoPopups::OpenItemDescription(ParseItemType(m_ItemInfo), m_ItemInfo);
      break;
    case ItemSelectBoxType::UNIT:
      if (!OnSelectItem.empty()) OnSelectItem.raise(m_nArrIndex, m_nUnitIndex);
      break;
  }
}

// ---- UpgradeEquipSlot ----

void UpgradeEquipSlot::Begin(int32_t index, SLOT_TYPE type, int32_t amount, int32_t maxAmount) {
  // Common start of the three InitializeSlot overloads. The slot type set here decides which of
  // the stored item, equipment or furniture data GetExp reads, so each overload stores its own
  // data and passes the matching type.
  m_slotType = type;
  m_nIndex = index;
  m_nAmount = amount;
  m_nMaxAmount = maxAmount;
  SetMaterialAmount(Num(amount) + "/" + Num(maxAmount));
  SetActiveClear();
}

void UpgradeEquipSlot::InitializeSlot(int32_t _index, const ZKShare::Define::SEquip& _equip,
                                      const TableData::TableData_Equipment* _table, int32_t _amount,
                                      int32_t _maxAmount) {
  m_EquipUserInfo = _equip;
  m_EquipTableInfo = _table;
  Begin(_index, SLOT_TYPE::EQUIP, _amount, _maxAmount);
  QuickInitEquipment(_table, _equip, 0, 0);
  // Adding 0 leaves the count as it is but rewrites the text in its coloured form and sets the
  // decrease button for the starting amount.
  RefreshAmount(0);
}

void UpgradeEquipSlot::InitializeSlot(int32_t _index, const ZKShare::Define::SItem& _item,
                                      const TableData::TableData_Item* _table, int32_t _amount,
                                      int32_t _maxAmount) {
  m_ItemUserInfo = _item;
  m_ItemTableInfo = _table;
  Begin(_index, SLOT_TYPE::ITEM, _amount, _maxAmount);
  QuickInitItem(_table);
  RefreshAmount(0);
}

void UpgradeEquipSlot::InitializeSlot(int32_t _index, const ZKShare::Define::SHousingObj& _obj,
                                      const TableData::TableData_Furniture* _table, int32_t _amount,
                                      int32_t _maxAmount) {
  m_furnitureInfo = _obj;
  m_furnitureTableInfo = _table;
  Begin(_index, SLOT_TYPE::FURNITURE, _amount, _maxAmount);
  // The object's level goes to the fill with an amount of 1; how many are chosen appears in the
  // separate material label.
  QuickInitFurniture(_table, 1, _obj.lv);
  RefreshAmount(0);
}

// Takes a change, not a new total: 2 of 5 with 1 added becomes 3 of 5, and -1 takes one back.
// Nothing is clamped here, the limits are tested in OnClick and DecreaseClick. The decrease button
// is hidden at 0.
void UpgradeEquipSlot::RefreshAmount(int32_t _addAmount) {
  m_nAmount += _addAmount;
  SetMaterialAmount(Num(m_nAmount) + "<color=#B3B3B3>/" + Num(m_nMaxAmount) + "</color>");
  if (m_DecreaseButton) m_DecreaseButton->set_active(m_nAmount > 0);
}

void UpgradeEquipSlot::SetMaterialAmount(const std::string& _text) {
  if (m_MaterialAmount) m_MaterialAmount->SetCustomText(_text);
}

// Experience given by one unit of the material, whatever amount is chosen. A missing item or
// furniture row gives 0, which makes RaiseChange stay silent.
int32_t UpgradeEquipSlot::GetExp() const {
  switch (m_slotType) {
    case SLOT_TYPE::ITEM:
      return m_ItemTableInfo ? m_ItemTableInfo->EquipExp : 0;
    case SLOT_TYPE::EQUIP:
      return Helper_Equipment::GetEquipmentUpgradeExp(m_EquipUserInfo);
    case SLOT_TYPE::FURNITURE:
      if (!m_furnitureTableInfo) return 0;
      // Furniture experience comes from a hook that is given the id from the table row, but the
      // level and experience of the owned object.
      return Hooks::Value(FurnitureExp, 0, m_furnitureTableInfo->FurnitureID, m_furnitureInfo.lv,
                          m_furnitureInfo.exp);
  }
  return 0;
}

// Announces one unit added (sign 1) or removed (sign -1). With 120 experience and an EnhanceGold
// of 5, removing one raises -120 experience and -600 gold. m_nAmount is not changed here;
// RefreshAmount does that when called with the change.
void UpgradeEquipSlot::RaiseChange(int32_t sign) {
  const int32_t exp = GetExp();
  if (exp == 0 || OnSelectItemEvent.empty()) return;
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  // Widened to 64 bits before multiplying, so a large experience times the gold rate does not
  // overflow 32 bits. Without the basic table row the cost is 0.
  const int64_t gold = static_cast<int64_t>(exp) * (basic ? basic->EnhanceGold : 0);
  OnSelectItemEvent.raise(m_nIndex, sign * exp, sign * gold);
}

void UpgradeEquipSlot::OnClick() {
  // Tests the count the click would lead to: at 4 of 5 it goes on, at 5 of 5 the toast appears and
  // no event is raised.
  if (m_nAmount + 1 > m_nMaxAmount) {
    GuiManager::Instance()->ShowToastMessage(
        Localize::TextOrKey("ui_localize_equip_upgrade_material_max"), 1.0f);
    return;
  }
  RaiseChange(1);
}

void UpgradeEquipSlot::DecreaseClick() {
  // At 0 there is nothing to take back. The button is normally hidden then, but the count is
  // tested here as well.
  if (m_nAmount - 1 < 0) return;
  RaiseChange(-1);
}

// Builds the row's template: the common slot elements first, then this component and its two extra
// parts. The decrease button calls the slot component on the same root.
void UpgradeEquipSlot::BuildRow(engine::SceneObject& root) {
  ItemSlotTemplate::Build(root);
  auto* slot = root.add_component<UpgradeEquipSlot>();
  // Build has already made a child called "Amount" for the cache, so this label is told apart by
  // the m_MaterialAmount reference, not by its name.
  slot->m_MaterialAmount = PopupTemplates::Label(root, "Amount", {0, -75}, {140, 30});
  engine::SceneObject* decrease = PopupTemplates::Child(root, "Decrease", {50, 50}, {40, 40});
  decrease->add_component<engine::ui::Image>();
  decrease->add_component<engine::ui::Button>()->on_click.add(slot,
                                                              &UpgradeEquipSlot::DecreaseClick);
  slot->m_DecreaseButton = decrease;
  // Starts hidden, matching a count of 0, until RefreshAmount decides.
  decrease->set_active(false);
}

// ---- RandomItemSlot ----

void RandomItemSlot::InitSlot(const Rewards& reward, float percent) {
  if (ItemTableRewardSlot* slot = m_itemSlot.get()) slot->InitializeBox(reward);
  if (!m_percent) return;
  char buffer[32];
  // Without a precision to_chars writes the shortest digits that read back as the same float, so
  // 12.5 gives "12.5%" and 5 gives "5%". It adds no terminating zero, hence the string is cut at
  // result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent);
  m_percent->SetCustomText(std::string(buffer, result.ptr) + "%");
}

// ---- SkinInfoSlot ----

void SkinInfoSlot::InitSkinSlot(const TableData::TableData_Unitbase* unit,
                                std::function<void(int32_t)> callback) {
  unitInfo = unit;
  // Replaces the callback of an earlier fill, and it is held until the next one. Whatever it
  // captures must stay valid that long.
  onClickCallback = std::move(callback);
  const bool owned = unit && Hooks::Value(IsUseSkin, false, unit->ID);
  SetActiveClear();
  if (unit) {
    SetActiveCharacter(true);
    SetCharacter(unit->SkeletonDataName);
  }
  SetBackgroundSkin();
  SetFrameSkin(true);
  // Only a unit that is not owned and differs from its origin is shadowed: ID 1203 with
  // OriginUnitID 1200 is, ID 1200 with origin 1200 never is. A null unit shows no shadow.
  SetActiveSkinShadow(unit && !owned && unit->ID != unit->OriginUnitID);
}

void SkinInfoSlot::SetActiveSkinShadow(bool on) {
  if (m_UnUseShadowSkin) m_UnUseShadowSkin->object().set_active(on);
  if (m_UnUseText) m_UnUseText->set_active(on);
}

// Passes the unit's own ID, not OriginUnitID, and does so for skins that are not owned too, so the
// callback has to tell them apart if it matters.
void SkinInfoSlot::OnClick() {
  if (onClickCallback && unitInfo) onClickCallback(unitInfo->ID);
}
