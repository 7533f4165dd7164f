#pragma once
// The faction-buff icon row of a troop (troop popups, battle screens): it shows the faction buffs
// the troop's units meet (FactionBuffs::CountActive, the count the battle set-up gives the
// battle), marks them for the troop's side, shows up to five icons and spreads to their rows. It
// writes nothing into the battle.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/setup/FactionBuffs.h"
#include "model/battle/BattleEnums.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/helpers/Helper_FactionBuff.h"
#include "ui/widgets/BuffIconUI.h"
#include "ui/widgets/MenuSpread.h"

class BuffIconSpread : public MenuSpread {
 public:
  struct BuffIconData {
    Battle::BuffIconType BuffType = Battle::BuffIconType::NONE;
    int32_t MaxLV = 0;
    int32_t LV = 0;
  };
  enum class FactionType : int32_t { NORMAL = 0, DEMON = 1 };

  static constexpr std::string_view FACTION_BUFF_DARK_NAME = FactionBuffs::kDarkCondType;
  static constexpr std::string_view FACTION_BUFF_NORMAL_NAME = FactionBuffs::kNormalCondType;
  // At most this many icons are shown.
  static constexpr int32_t kMaxShownIcons = 5;

  std::vector<engine::Ref<BuffIconUI>> m_lisBuffIcon;  // set on the template
  std::vector<const TableData::TableData_Factionbuff*> m_lisFactionBuff;
  std::vector<BuffIconData> m_lisResultBuffIconData;
  std::vector<int32_t> m_lisResultBuffID;
  bool m_bStartInitialized = false;
  Helper_FactionBuff::FactionBuffType m_eFactionBuffType =
      Helper_FactionBuff::FactionBuffType::Ally;

  // The buff ids of the active rows for the side, after marking them and showing their icons;
  // none for no unit array (which clears the side's marks and collapses the row).
  std::optional<std::vector<int32_t>> Init(Helper_FactionBuff::FactionBuffType type,
                                           const std::vector<int32_t>* unitTableIds);
  // The picture objects of the icons that show a kind.
  std::vector<engine::SceneObject*> GetBuffImageObjectList() const;

 private:
  void StartInitialize();
};
