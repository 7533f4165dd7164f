#pragma once
// The concrete item slots. Each fills itself through ItemBoxBase's routines and answers a click,
// mostly by asking for the information popup of what it shows (InfoPopups):
//   ItemInfoSlot         an owned or table record of the inventories, with its red dot;
//   ItemTableRewardSlot  a copied reward, and a cost's owned-over-needed text;
//   ItemSelectSlot       a choice of a hero, item or equipment by id (OnSelectItem);
//   UpgradeEquipSlot     an upgrade material with its selected and available count;
//   RandomItemSlot       a table-reward slot with the reward's chance;
//   SkinInfoSlot         a hero skin, shaded while not owned.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/housing/HousingObjSet.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "tables/Helper_Equipment.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemBoxBase.h"
#include "ui/widgets/ScrollContent.h"

class ItemInfoSlot : public ItemBoxBase {
 public:
  engine::Ref<engine::SceneObject> m_RedDot;
  int32_t m_nItemIndex = 0, m_nEquipIndex = 0, m_nArtifactIndex = 0, m_nProfileSkinIndex = 0,
          m_nFurnitureIndex = 0;
  int32_t m_nParentHeroFaction = 0;
  int32_t m_nFurnitureLv = 0;
  ZKShare::Define::SEquip m_UserEquipInfo;
  ZKShare::Define::SArtifact m_UserArtifactInfo;
  const TableData::TableData_Equipment* m_TableEquipInfo = nullptr;
  const TableData::TableData_Artifact* m_TableArtifactInfo = nullptr;
  const TableData::TableData_Profileskin* m_TableProfileSkin = nullptr;
  const TableData::TableData_Furniture* m_TableFurniture = nullptr;
  const TableData::TableData_Item* m_ItemInfo = nullptr;
  Shared<ZKShare::Define::SHousingObj> m_housingObj;
  HousingObjSet m_housingObjSet;

  void InitItemBox(const ZKShare::Define::SEquip& equip, int32_t heroFaction);
  void InitItemBox(const TableData::TableData_Equipment* row);
  void InitItemBox(const TableData::TableData_Artifact* row);
  void InitItemBox(const ZKShare::Define::SArtifact& artifact);
  void InitItemBox(const EquipSetItem& set, int32_t heroFaction);
  void InitItemBox(const ZKShare::Define::SItem& item);
  void InitItemBox(const TableData::TableData_Item* row);
  void InitItemBox(const TableData::TableData_Profileskin* row, int32_t days);
  void InitItemBox(const TableData::TableData_Furniture* row, int64_t amount, int32_t lv);
  void InitItemBox(const Shared<ZKShare::Define::SHousingObj>& obj, int64_t amount);
  void InitItemBox(const HousingObjSet& set);
  // The five ids and the hero faction back to 0.
  void ClearData();
  // Shown for the kinds the player can open, and for a soul stone once enough are owned.
  void RefreshRedDot();
  // Item, equipment, artifact and furniture, each tested on its own in this order.
  void OnClick() override;

 private:
  void OpenItemPopup();
};

class ItemTableRewardSlot : public ItemBoxBase {
 public:
  Rewards m_RewardInfo;

  // The reward's look; a hero reward of two or more also shows their number.
  void InitializeBox(const Rewards& _reward);
  // Each fills its kind's look from the stored record (InitializeBox picks the one of its kind).
  void InitializeCurrency();
  void InitializeItem();
  void InitializeHero();
  void InitializeEquip();
  void InitializeUserExp();
  void InitializeVipPoint();
  void InitializeResetPoint();
  void InitializeArtifact();
  void InitializeSkin();
  void InitializeDungeonItem();
  void InitializeFrame();
  void InitializeFurniture();
  void OnClick() override;
  // Btn_Normal for the kinds whose click opens a tooltip (currency, points, frames).
  void OnClickSound();
  void SetAmountFontSize(int _size);
  // A cost as "<color=...>owned</color>/needed": green when enough is owned, red otherwise.
  // Items and currencies only; any other kind writes an empty text.
  void SetLocalizeMaterialAmount(const Rewards& _rewards, engine::ui::TextAnchor _anchor,
                                 int _size);
};

enum class ItemSelectBoxType : int32_t { UNIT = 0, ITEM = 1, EQUIP = 2 };

class ItemSelectSlot : public ItemBoxBase {
 public:
  // (array index, unit id) of a chosen hero; every selection slot raises it.
  static inline engine::Signal<int32_t, int32_t> OnSelectItem;

  ItemSelectBoxType m_eType = ItemSelectBoxType::UNIT;
  int32_t m_nArrIndex = 0;
  int32_t m_nUnitIndex = 0, m_nEquipIndex = 0, m_nItemIndex = 0;
  const TableData::TableData_Unitbase* m_UnitInfo = nullptr;
  const TableData::TableData_Equipment* m_EquipInfo = nullptr;
  const TableData::TableData_Item* m_ItemInfo = nullptr;

  // Refills only when the id differs from the one the type already shows.
  void InitItemBox(ItemSelectBoxType _type, int32_t _arrIndex, int32_t _itemIndex);
  void SetIndex(int32_t _unit, int32_t _item, int32_t _equip);
  void InitCharacter();
  void InitItem();
  void InitEquip();
  void OnClick() override;
};

class UpgradeEquipSlot : public ItemBoxBase {
 public:
  enum class SLOT_TYPE : int32_t { ITEM = 0, EQUIP = 1, FURNITURE = 2 };
  // (slot index, experience change, gold change) of one material added or removed.
  static inline engine::Signal<int32_t, int32_t, int64_t> OnSelectItemEvent;
  // HousingManager::GetFurnitureExp(table id, level, experience): a furniture's worth as material.
  static inline engine::Hook<int32_t(int32_t, int32_t, int32_t)> FurnitureExp{
      "UpgradeEquipSlot::FurnitureExp"};

  SLOT_TYPE m_slotType = SLOT_TYPE::ITEM;
  int32_t m_nIndex = 0, m_nAmount = 0, m_nMaxAmount = 0;
  engine::Ref<LocalizeString> m_MaterialAmount;
  engine::Ref<engine::SceneObject> m_DecreaseButton;
  ZKShare::Define::SEquip m_EquipUserInfo;
  const TableData::TableData_Equipment* m_EquipTableInfo = nullptr;
  ZKShare::Define::SItem m_ItemUserInfo;
  const TableData::TableData_Item* m_ItemTableInfo = nullptr;
  ZKShare::Define::SHousingObj m_furnitureInfo;
  const TableData::TableData_Furniture* m_furnitureTableInfo = nullptr;

  void InitializeSlot(int32_t _index, const ZKShare::Define::SEquip& _equip,
                      const TableData::TableData_Equipment* _table, int32_t _amount,
                      int32_t _maxAmount);
  void InitializeSlot(int32_t _index, const ZKShare::Define::SItem& _item,
                      const TableData::TableData_Item* _table, int32_t _amount, int32_t _maxAmount);
  void InitializeSlot(int32_t _index, const ZKShare::Define::SHousingObj& _obj,
                      const TableData::TableData_Furniture* _table, int32_t _amount,
                      int32_t _maxAmount);
  void RefreshAmount(int32_t _addAmount);
  void SetMaterialAmount(const std::string& _text);
  int32_t GetExp() const;
  // Adds one: refused with a toast at the maximum; the listener calls RefreshAmount.
  void OnClick() override;
  // Removes one; nothing below 0.
  void DecreaseClick();
  // A material row of an upgrade popup: the item slot with its amount text and its decrease
  // button, hidden until something is chosen.
  static void BuildRow(engine::SceneObject& root);

 private:
  void Begin(int32_t index, SLOT_TYPE type, int32_t amount, int32_t maxAmount);
  void RaiseChange(int32_t sign);
};

class RandomItemSlot : public engine::Component {
 public:
  engine::Ref<ItemTableRewardSlot> m_itemSlot;
  engine::Ref<LocalizeString> m_percent;

  // The reward's look and "{chance}%", the chance in its shortest round-trip decimal form.
  void InitSlot(const Rewards& reward, float percent);
};

class SkinInfoSlot : public ItemBoxBase {
 public:
  // HeroSkinManager::IsUseSkin(unit id): whether the player owns the skin.
  static inline engine::Hook<bool(int32_t)> IsUseSkin{"SkinInfoSlot::IsUseSkin"};

  engine::Ref<engine::SceneObject> m_UnUseText;
  engine::Ref<AtlasImage> m_UnUseShadowSkin;
  const TableData::TableData_Unitbase* unitInfo = nullptr;
  std::function<void(int32_t)> onClickCallback;

  void InitSkinSlot(const TableData::TableData_Unitbase* unit,
                    std::function<void(int32_t)> callback);
  void SetActiveSkinShadow(bool on);
  void OnClick() override;
};

// The closed lists whose rows are these slots (the table-reward slot's list is the stage
// reward list of the information popups).
class ScrollContent_ItemInfoSlot : public ScrollContent<ItemInfoSlot> {};
class ScrollContent_StageReward : public ScrollContent<ItemTableRewardSlot> {};
class ScrollContent_RandomItemSlot : public ScrollContent<RandomItemSlot> {};
class ScrollContent_UpgradeEquipSlot : public ScrollContent<UpgradeEquipSlot> {};
