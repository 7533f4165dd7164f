#pragma once
// The rows of the house's effect popups. A bonus row shows an effect type's icon, its text with
// the value and a mark when the value reaches the type's cap: for a bonus the server sums for a
// content, for a hero-stat bonus of the placed furniture (shown in the stat's display unit) or,
// in the cap list, for the type's cap itself. A piece row shows one placed effect-furniture piece
// with its floor, level marks and effect text; a tap opens its information popup with the upgrade.

#include <cstdint>
#include <string>
#include <vector>

#include "content/housing/HousingObjSet.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "model/define/ContentRecords.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/LimitAtlasImage.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class HousingEffectEntity : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Slot/HousingEffectEntity";

  engine::Ref<LimitAtlasImage> m_icon;
  engine::Ref<engine::SceneObject> m_maxBadge;
  engine::Ref<LocalizeString> m_info;

  // The cap list's row: the type's cap (in the display unit of the type's hero stat, when it
  // has one), for the hero the type's first level row names; the cap mark always shows.
  void InitEntity(const TableData::TableData_Furnitureeffecttype& row);
  // A content bonus: min(cap, value), the mark when the value reaches the cap. Without an
  // effect-type row the row is blanked (text, icon and mark).
  void InitEntity(const ZKShare::Define::SHousingEffect& data);
  // A hero-stat bonus: the hero's name when it names one, then min(cap, value) in the stat's
  // display unit; the mark compares the stored value with the cap.
  void InitEntity(const HousingEffectIngame& data);

  // The value a bonus row shows before any unit conversion.
  static float CappedValue(float cap, float value) { return value < cap ? value : cap; }
  static bool IsCapReached(float cap, float value) { return cap <= value; }

  // The row template, registered once.
  static void Register();

 private:
  void Blank();
  void Draw(const TableData::TableData_Furnitureeffecttype& row, std::vector<std::string> params,
            bool capReached);
};

class ScrollContent_HousingEffectEntity : public ScrollContent<HousingEffectEntity> {};

class HousingEffectDetailEntity : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Slot/HousingEffectDetailEntity";

  engine::Ref<HousingInfoSlot> m_housingInfoSlot;
  engine::Ref<LocalizeString> m_floor;
  engine::Ref<LocalizeString> m_effect;
  std::vector<engine::Ref<AtlasImage>> m_levels;
  Shared<ZKShare::Define::SHousingObj> m_data;

  void InitEntity(Shared<ZKShare::Define::SHousingObj> source);
  // Effect furniture with more than one level shows one mark per level above the first, lit up
  // to lv; other furniture shows none.
  void SetLv(const TableData::TableData_Furniture* row, int32_t lv);
  // The piece's information popup, with its upgrade button.
  void OnClick();

  // The row template, registered once.
  static void Register();
};

class ScrollContent_HousingEffectDetailEntity : public ScrollContent<HousingEffectDetailEntity> {};
