/*
 * Fills one slot widget from table rows, records or plain amounts. Each QuickInit routine either
 * hands over to another one or clears the slot and then sets the picture, frame, background and
 * badges that its kind needs. The setters go through Call to the ItemBoxCache that Cache finds,
 * and do nothing while there is none. Clearing also puts the click listener back to OnClick, so
 * tooltips have to be added after it. The zoom runs apart from the filling, with two tweens for
 * the scale and a coroutine for the alpha.
 */
#include "ui/widgets/ItemBoxBase.h"

#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/core/world.h"
#include "model/define/Data.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/RewardEnvironment.h"

using ZKShare::Define::Currency;
using ZKShare::Define::ResetPointType;
using ZKShare::Define::Wealth;
namespace Data = ZKShare::Define::Data;

namespace {

constexpr auto kLowerRight = engine::ui::TextAnchor::LowerRight;
constexpr const char* kRandomEquipmentIcon = "Icon_Equipment1";

// Takes the name from the installed hook, or the enum's own name when there is none.
std::string CurrencyName(Currency currency) {
  if (RewardEnvironment::CurrencyName) return RewardEnvironment::CurrencyName(currency);
  return std::string(engine::enum_name(currency));
}

}  // namespace

// Searches only while the handle is empty and keeps the first component found. If nothing is found
// the handle stays empty, so the next call searches again and callers must expect null.
ItemBoxCache* ItemBoxBase::Cache() {
  if (!m_ItemRewardCache) {
    const std::vector<ItemBoxCache*> found = object().components_in_children<ItemBoxCache>(true);
    if (!found.empty()) m_ItemRewardCache = found.front();
  }
  return m_ItemRewardCache.get();
}

std::string ItemBoxBase::EquipGradeLetter(int32_t grade) {
  const std::string* letter = Data::EquipGradeRevMap.find(grade);
  return letter ? *letter : std::string();
}

ItemType ItemBoxBase::ParseItemType(const TableData::TableData_Item* row) {
  const ItemType* type = row ? engine::enum_table<ItemType>().find(row->Type) : nullptr;
  return type ? *type : ItemType::None;
}

// ---- Reset, amounts and listeners ----

void ItemBoxBase::SetActiveClear() {
  // The frame, the background and the advance parts are not touched here. Every routine that
  // clears the slot therefore has to set a frame and a background itself, or a reused slot would
  // keep the old ones.
  SetAlpha(1.0f);
  SetActiveCharacter(false);
  SetActiveIcon(false);
  SetActiveGlow(false);
  SetActiveProperty(false);
  SetActivePropertyEffect(false);
  SetActiveGrade(false);
  SetActiveHeroGrade(false);
  SetActiveDeco(false);
  SetActiveTimer(false);
  SetActiveItemTypeIcon(false);
  SetOriginalEpicIcon(false);
  SetAmount(0);
  SetCheckIcon(false);
  // Replaces all listeners, which also removes the tooltip of the previous content. The slot is
  // held by handle because the click comes later, when the slot may be gone.
  SetButtonEvent([slot = engine::Ref<ItemBoxBase>(this)] {
    if (ItemBoxBase* s = slot.get()) s->OnClick();
  });
}

void ItemBoxBase::SetAmount(int64_t amount, engine::ui::TextAnchor anchor, int size,
                            bool useMeasure) {
  Call(&ItemBoxCache::SetLocalizeAmount, amount, anchor, size, useMeasure);
}

void ItemBoxBase::AddTooltip(std::string title, std::string desc, std::vector<std::string> params) {
  // This call also fills m_ItemRewardCache, which the listener below copies. The listener owns its
  // texts, so callers may pass temporaries.
  if (!Cache()) return;
  AddButtonEvent([cache = m_ItemRewardCache, title = std::move(title), desc = std::move(desc),
                  params = std::move(params)] {
    if (ItemBoxCache* c = cache.get()) c->ShowTooltip(title, desc, params);
  });
}

void ItemBoxBase::ShowTooltip(const std::string& titleKey, const std::string& descKey) {
  Call(&ItemBoxCache::ShowTooltip, titleKey, descKey, std::vector<std::string>{});
}

// ---- Filling routines ----

void ItemBoxBase::QuickInitReward(const Rewards& reward) {
  switch (reward.wealth) {
    case Wealth::CURRENCY:
      QuickInitCurrency(reward.Currency.CurrencyType, reward.Currency.Amount);
      break;
    case Wealth::ITEM:
      QuickInitItem(reward.Item.tItem.get(), reward.Item.Amount);
      break;
    case Wealth::HERO:
      QuickInitHero(reward.Hero.tUnit.get(), reward.Hero.Grade());
      break;
    case Wealth::EQUIP:
      // A reward names a table row rather than an owned piece, so a blank record stands in for
      // level and bonus. Skins and artifacts below do the same.
      QuickInitEquipment(reward.Equip.tEquipment.get(), ZKShare::Define::SEquip{},
                         reward.Equip.Amount, 0);
      break;
    case Wealth::USEREXP:
      QuickInitUserExp(reward.UserExp.Amount);
      break;
    case Wealth::VIPPOINT:
      QuickInitVipPoint(reward.VipPoint.Amount);
      break;
    case Wealth::RESETPOINT:
      QuickInitResetPoint(reward.ResetPoint.PointType, reward.ResetPoint.Amount);
      break;
    case Wealth::SKIN:
      QuickInitSkin(reward.Skin.tSkin.get(), ZKShare::Define::SSkin{});
      break;
    case Wealth::ARTIFACT:
      QuickInitArtifact(reward.Artifact.tEquipment.get(), ZKShare::Define::SArtifact{});
      break;
    case Wealth::DUNGEONITEM:
      QuickInitDungeonItem(reward.DungeonItem.id, reward.DungeonItem.Amount);
      break;
    case Wealth::FRAME:
      // The number of days comes from the frame's own row, so it is read only when that row
      // exists.
      QuickInitFrameDecorate(reward.Frame.tFrame.get(),
                             reward.Frame.tFrame ? reward.Frame.tFrame->FrameDate : 0);
      break;
    case Wealth::FURNITURE:
      QuickInitFurniture(reward.Furniture.tFurniture.get(), reward.Furniture.Amount, 0);
      break;
  }
}

void ItemBoxBase::QuickInitCurrency(Currency currency) {
  QuickInitCurrency(currency, Helper_Currency::GetCurrency(currency));
}

void ItemBoxBase::QuickInitCurrency(Currency currency, int64_t amount) {
  SetActiveClear();
  SetActiveIcon(true);
  SetCurrencyIcon(currency);
  SetActiveDeco(true);
  const int32_t quality = Helper_Currency::GetCurrencyQuality(currency);
  SetFrameItem(quality);
  SetBackgroundItem(quality);
  SetAmount(amount, kLowerRight, kAmountSize, currency != Currency::STAR);
  AddTooltip(CurrencyName(currency), Helper_Currency::GetCurrencyTooltipDesc(currency));
}

void ItemBoxBase::QuickInitItem(const TableData::TableData_Item* row) {
  // The row is tested before its Index is read; without one the count is 0 and the other overload
  // draws the default look.
  const int64_t owned =
      row ? Hooks::Value(RewardEnvironment::ItemAmount, int64_t{0}, row->Index) : 0;
  QuickInitItem(row, owned);
}

void ItemBoxBase::QuickInitItem(const TableData::TableData_Item* row, int64_t amount) {
  SetActiveClear();
  // Set before the check for a missing row, so that a slot reused without a row goes back to None
  // instead of keeping the earlier kind.
  m_eItemType = ParseItemType(row);
  if (!row) {  // a row missing from the tables: the default look
    SetDefaultFrame();
    SetDefaultBackground(true);
    SetAmount(amount);
    return;
  }
  const bool soulStone = m_eItemType == ItemType::SoulStone;
  if (!row->UIIcon.empty()) {
    SetActiveIcon(true);
    // Only soul stones with a SoulStoneGrade below 1 take their picture from the unit atlas. A
    // soul stone of grade 3, like any other item, uses the icon atlas.
    SetIconSprite(soulStone && row->SoulStoneGrade < 1 ? AtlasType::UIUNIT : AtlasType::UIICON,
                  row->UIIcon);
  }
  SetActiveDeco(true);
  if (row->Quality < 1) {
    SetDefaultFrame();
    SetDefaultBackground(true);
  } else {
    SetFrameItem(row->Quality);
    SetBackgroundItem(row->Quality);
  }
  // A soul stone shows one of two marks: the faction's when FactionID is 1 or more, otherwise the
  // item type icon. Clearing has hidden both, so only the chosen one is turned on.
  if (soulStone) {
    if (row->FactionID < 1) {
      SetActiveItemTypeIcon(true);
    } else {
      SetActiveProperty(true);
      SetProperty(row->FactionID);
    }
  }
  if (m_eItemType == ItemType::Timer) {
    SetActiveTimer(true);
    SetTimer(row->RewardTime);
  }
  SetAmount(amount);
}

void ItemBoxBase::QuickInitHero(const TableData::TableData_Unitbase* row, int32_t grade) {
  SetActiveClear();
  if (!row) {
    // There is no INITGrade to fall back on here, so the grade is used as given, even below 1.
    SetFrameHero(grade);
    SetBackgroundHero(grade);
    return;
  }
  // With an INITGrade of 4, a grade of 0 shows 4 and a grade of 12 shows 12.
  const int32_t shown = grade < 1 ? row->INITGrade : grade;
  SetActiveCharacter(true);
  SetCharacter(row->SkeletonDataName);
  SetFrameHero(shown);
  SetBackgroundHero(shown);
  SetActiveProperty(true);
  SetProperty(row->FactionID);
  SetActiveHeroGrade(true);
  // The badge counts from 10: a shown grade of 13 passes 3 and a grade of 10 passes 0.
  SetHeroGradeAmount(shown - 10);
  // Depends on the grade the hero starts with, not the one shown. A hero with INITGrade 3 shown at
  // 12 has no mark, while one with INITGrade 4 has it at any grade.
  SetOriginalEpicIcon(row->INITGrade > 3);
}

void ItemBoxBase::QuickInitEquipment(const TableData::TableData_Equipment* row,
                                     const ZKShare::Define::SEquip& equip, int64_t amount,
                                     int32_t faction) {
  using ZKShare::Define::EquipParts;
  // Tested before clearing, since QuickInitSignature clears the slot itself. The amount and the
  // faction are not passed on, because a signature item shows neither.
  if (row && Utils::ParseEnum_Upper(row->EquipSlot, EquipParts::NONE) == EquipParts::SIGNATURE) {
    QuickInitSignature(row, equip);
    return;
  }
  SetActiveClear();
  if (!row) {
    SetDefaultFrame();
    SetDefaultBackground(true);
    return;
  }
  if (!row->IconName.empty()) {
    SetActiveIcon(true);
    SetIconSprite(AtlasType::UIEQUIPMENT, row->IconName);
  }
  SetActiveDeco(true);
  SetFrameEquip(row->Grade);
  SetBackgroundEquip(row->Grade);
  if (equip.lv > 0) {
    SetActiveGrade(true);
    SetGradeAmount(equip.lv);
  }
  if (equip.bonusid > 0) {
    SetActiveProperty(true);
    SetProperty(equip.bonusid);
  }
  // The test against 0 matters when neither side has a faction: a bonusid of 0 equals a faction of
  // 0, yet nothing should light up. A bonusid of 3 with faction 3 does.
  SetActivePropertyEffect(equip.bonusid != 0 && equip.bonusid == faction);
  // A single piece passes 0, the same value that clearing sets; 2 or more pass the real count.
  SetAmount(amount >= 2 ? amount : 0);
}

void ItemBoxBase::QuickInitSignature(const TableData::TableData_Equipment* row,
                                     const ZKShare::Define::SEquip& equip) {
  SetActiveClear();
  if (row && !row->IconName.empty()) {
    SetActiveIcon(true);
    SetIconSprite(AtlasType::UIEQUIPMENT, row->IconName);
  }
  SetActiveDeco(true);
  // Frame and background follow the item's level, not the row's Grade, so they can be set even
  // without a row.
  SetFrameSignature(equip.lv);
  SetBackgroundSignature(equip.lv);
  SetActiveGrade(false);
  // The amount text carries the level here, not a count, which is why the grade badge stays off.
  SetAmount(equip.lv);
}

void ItemBoxBase::QuickInitArtifact(const TableData::TableData_Equipment* row,
                                    const ZKShare::Define::SArtifact& artifact) {
  SetActiveClear();
  // The row supplies only the icon. Frame and background are the same for every artifact, so a
  // missing row still gives a framed slot.
  if (row && !row->IconName.empty()) {
    SetActiveIcon(true);
    SetIconSprite(AtlasType::UIARTIFACT, row->IconName);
  }
  SetActiveDeco(true);
  SetFrameArtifact();
  SetBackgroundArtifact();
  if (artifact.level > 0) {
    SetActiveGrade(true);
    SetGradeAmount(artifact.level);
  }
}

void ItemBoxBase::QuickInitUserExp(int64_t amount) {
  SetActiveClear();
  SetActiveIcon(true);
  SetUserExpIcon();
  SetActiveDeco(true);
  SetFrameItem(Helper_Currency::GetUserExpQuality());
  SetBackgroundItem(Helper_Currency::GetUserExpQuality());
  SetAmount(amount);
  AddTooltip("ui_localize_userexp", "Tooltip_Currency_UserExp");
}

void ItemBoxBase::QuickInitVipPoint(int64_t amount) {
  SetActiveClear();
  SetActiveIcon(true);
  SetVipPointIcon();
  SetActiveDeco(true);
  SetFrameItem(Helper_Currency::GetVipPointQuality());
  SetBackgroundItem(Helper_Currency::GetVipPointQuality());
  SetAmount(amount);
  AddTooltip("ui_localize_vippoint", "Tooltip_Currency_VipPoint");
}

void ItemBoxBase::QuickInitResetPoint(ResetPointType type, int64_t amount) {
  SetActiveClear();
  SetActiveIcon(true);
  SetResetPointIcon(type);
  SetActiveDeco(true);
  SetFrameItem(Helper_Currency::GetResetPointQuality());
  SetBackgroundItem(Helper_Currency::GetResetPointQuality());
  SetAmount(amount);
  // Only these two types have a tooltip; for the others a click runs OnClick alone.
  if (type == ResetPointType::ROYALEXP)
    AddTooltip("ui_localize_royalexp", "Tooltip_ResetPoint_royalexp");
  if (type == ResetPointType::BATTLEEXP)
    AddTooltip("ui_localize_battleexp", "Tooltip_ResetPoint_battleexp");
}

void ItemBoxBase::QuickInitSkin(const TableData::TableData_Skinbasic* row,
                                const ZKShare::Define::SSkin&) {
  SetActiveClear();
  // A skin is drawn with the skeleton of the unit it belongs to. If the skin row or its unit is
  // missing, the character stays hidden as clearing left it.
  if (const TableData::TableData_Unitbase* unit =
          row ? TableManager::Unit::Base::Find(row->UnitID) : nullptr) {
    SetActiveCharacter(true);
    SetCharacter(unit->SkeletonDataName);
  }
  // Looks at the skin row alone, so a skin whose unit is not found still counts as a skin for the
  // frame.
  SetFrameSkin(row != nullptr);
  SetBackgroundSkin();
}

void ItemBoxBase::QuickInitDungeonItem(int32_t id, int64_t amount) {
  SetActiveClear();
  SetActiveIcon(true);
  SetDungeonIcon(id);
  SetActiveDeco(true);
  SetFrameItem(Helper_Currency::GetDungeonItemQuality());
  SetBackgroundItem(Helper_Currency::GetDungeonItemQuality());
  SetAmount(amount);
  // Ids other than 1 and 2 get their icon and amount but no tooltip.
  if (id == 1) AddTooltip("tooltip_dungeon_tile_jailkey", "tooltip_dungeon_tile_jailkey_desc");
  if (id == 2) AddTooltip("tooltip_dungeon_wall_key_title", "tooltip_dungeon_wall_key_desc");
}

void ItemBoxBase::QuickInitFrameDecorate(const TableData::TableData_Profileskin* data,
                                         int32_t expire) {
  SetActiveClear();
  SetActiveIcon(true);
  if (data) SetIconSprite(AtlasType::UIDECORATEPROFILEFRAME, data->ProfileSkinImage);
  SetFrameItem(Helper_Currency::GetFrameDecoQuality());
  SetBackgroundItem(Helper_Currency::GetFrameDecoQuality());
  if (!data) return;
  // The name is turned into text here because the days are appended to it, and the joined string
  // is no longer a key. With 7 days, the text of event_common_day filled with 7 follows in
  // brackets; at 0 or below the name stands alone.
  std::string title = Localize::TextOrKey(data->ProfileSkinName);
  if (expire > 0)
    title += " (" + Localize::TextOrKey("event_common_day", {std::to_string(expire)}) + ")";
  AddTooltip(std::move(title), data->ProfileSkinDesc);
}

void ItemBoxBase::QuickInitFurniture(const TableData::TableData_Furniture* data, int64_t amount,
                                     int32_t lv) {
  SetActiveClear();
  if (!data) {
    SetDefaultFrame();
    SetDefaultBackground(true);
    return;
  }
  SetActiveIcon(true);
  // A FurnitureImage of "Sofa" gives the sprite name "Icon_Sofa_Big1".
  SetIconSprite(AtlasType::UIICON, "Icon_" + data->FurnitureImage + "_Big1");
  // The row's grade is looked up in a map to get the number the item frames use; a grade the map
  // lacks is drawn as 1.
  const int32_t* grade = Data::HousingGradeMap.find(data->Furniture_Grade);
  SetFrameItem(grade ? *grade : 1);
  SetBackgroundItem(grade ? *grade : 1);
  if (lv > 0) {
    SetActiveGrade(true);
    SetGradeAmount(lv);
  }
  SetAmount(amount >= 2 ? amount : 0);
}

void ItemBoxBase::QuickInitFurniture(const ZKShare::Define::SHousingObj& obj) {
  // An unknown table id gives a null row, which the other overload draws with the default look.
  // The amount of 1 shows no count.
  QuickInitFurniture(TableManager::Housing::Furniture::Find(obj.tableid), 1, obj.lv);
}

void ItemBoxBase::QuickInitEquipmentGradeIcon(int32_t grade) {
  SetActiveClear();
  SetActiveIcon(true);
  SetIconSprite(AtlasType::UIICON, kRandomEquipmentIcon);
  SetActiveDeco(true);
  SetFrameEquip(grade);
  SetBackgroundEquip(grade);
  if (grade > 0) {
    SetActiveGrade(true);
    SetGradeAmount(0);
  }
  // The grade tooltip takes the click instead of OnClick.
  SetButtonEvent([cache = engine::Ref<ItemBoxCache>(Cache()), grade] {
    ItemBoxCache* c = cache.get();
    const std::string letter = EquipGradeLetter(grade);
    // The letter is empty for a grade outside the map. As this listener has replaced OnClick, such
    // a click does nothing.
    if (!c || letter.empty()) return;
    c->ShowTooltip("ui_localize_Equipment",
                   Localize::TextOrKey("tooltip_random_equipment_reward", {letter}));
  });
}

void ItemBoxBase::SetIconRandom(Wealth wealth) {
  // Does not clear the slot, so it can put the icon over content that is already set.
  if (wealth != Wealth::EQUIP) return;
  SetActiveIcon(true);
  SetIconSprite(AtlasType::UIICON, kRandomEquipmentIcon);
}

// ---- Zoom ----

void ItemBoxBase::KillZoom() {
  for (engine::tween::Tween& t : m_Sequence) t.kill();
  m_Sequence.clear();
}

void ItemBoxBase::PlayingZoomAnimation(float _fSpeed, float _fZoomScale) {
  // Ends a zoom still in progress, since two runs would both write the scale and the alpha.
  stop_all_sequences();
  KillZoom();
  if (ItemBoxCache* c = Cache()) {
    engine::Ref<engine::SceneObject> target(&c->object());
    auto get = [target] { return target ? target->transform().local_scale().x : 1.0f; };
    auto set = [target](float s) {
      if (target) target->transform().set_local_scale({s, s, s});
    };
    // _fSpeed is the whole duration in seconds, so a larger value is slower. With 0.4 and a scale
    // of 1.2, the slot grows to 1.2 during the first 0.2 seconds and is back at 1 after 0.4.
    const float half = _fSpeed / 2.0f;
    m_Sequence.push_back(engine::tween::to(get, set, _fZoomScale, half).target(target.get()));
    // Both tweens are created at once, and the delay holds this one until the first has ended.
    // When it completes, the finished handles are dropped from m_Sequence.
    m_Sequence.push_back(engine::tween::to(get, set, 1.0f, half)
                             .delay(half)
                             .target(target.get())
                             .on_complete([slot = engine::Ref<ItemBoxBase>(this)] {
                               if (ItemBoxBase* s = slot.get()) s->m_Sequence.clear();
                             }));
  }
  start(CoZoomAlpha(_fSpeed), "Zoom");
}

engine::Sequence ItemBoxBase::CoZoomAlpha(float duration) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    // Written before the time is added, so the fade begins at exactly 0. The loop condition keeps
    // a duration of 0 from reaching the division.
    SetAlpha(elapsed / duration);
    elapsed += object().world().time().delta();
    co_await engine::next_frame();
  }
}
