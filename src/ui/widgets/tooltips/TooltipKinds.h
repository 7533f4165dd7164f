#pragma once
// The thirteen tooltip kinds: for each, the data component a target control carries (set on its
// template or by the screen that owns it) and the pooled view that fills its panel from that data
// and sizes it. Data and view of one kind answer the same TooltipType. Labels take their texts as
// keys; a text that is no key shows unchanged.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "model/battle/BattleEnums.h"
#include "model/define/ServerEnums.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/tooltips/TooltipUIBase.h"

class ItemSelectSlot;

// The names the tooltips take from the localization layer above them, installed at start-up:
// the localized faction name and hero state name of a number. Without them the number itself is
// the key shown.
namespace TooltipNames {
inline engine::Hook<std::string(int32_t)> FactionName{"TooltipNames::FactionName"};
inline engine::Hook<std::string(int32_t)> HeroStateName{"TooltipNames::HeroStateName"};
}  // namespace TooltipNames

// The panel of a title and a description stacked in a grid: the grid's height becomes the sum
// of the heights of the active transforms below it, and the panel the grid's size plus the
// margins.
void FitGrid(engine::ui::RectTransform* grid, TooltipUIBase& view, float marginWidth,
             float marginHeight);

// ---- Description (1) ----
class TooltipData_Desc : public TooltipDataBase {
 public:
  std::string kDesc;
  std::vector<std::string> paramList;
  TooltipType GetTooltipType() const override { return TooltipType::Description; }
  void SetData(const std::string& _key) {
    if (!_key.empty()) kDesc = _key;
  }
};
class TooltipUI_Desc : public TooltipUIBase {
 public:
  engine::Ref<LocalizeString> desc;
  engine::Ref<engine::ui::RectTransform> m_DescTransform;
  TooltipType GetTooltipType() const override { return TooltipType::Description; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override;
};

// ---- Title and description (2) ----
class TooltipData_TitleDesc : public TooltipDataBase {
 public:
  std::string title, desc;
  std::vector<std::string> paramList;
  bool isLocalKey = true;  // the description is a key (else a plain text)
  TooltipType GetTooltipType() const override { return TooltipType::TitleDescription; }
  void SetData(std::string _title, std::string _desc, std::vector<std::string> _pram) {
    title = std::move(_title);
    desc = std::move(_desc);
    paramList = std::move(_pram);
    isLocalKey = true;
  }
  void SetData(std::string _title, std::string _desc, bool _is_local_key) {
    title = std::move(_title);
    desc = std::move(_desc);
    isLocalKey = _is_local_key;
  }
};
class TooltipUI_TitleDesc : public TooltipUIBase {
 public:
  engine::Ref<LocalizeString> title, desc;
  engine::Ref<engine::ui::RectTransform> m_GridTransform;
  TooltipType GetTooltipType() const override { return TooltipType::TitleDescription; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override { FitGrid(m_GridTransform.get(), *this, 25.0f, 25.0f); }
};

// ---- Actor (3) ----
class TooltipData_Unit : public TooltipDataBase {
 public:
  int32_t actorID = 0;
  const TableData::TableData_Unitbase* unitBase = nullptr;
  int32_t unitLevel = 0;
  TooltipType GetTooltipType() const override { return TooltipType::Actor; }
  void SetData(const TableData::TableData_Unitbase* _script, int32_t _level) {
    unitBase = _script;
    unitLevel = _level;
    actorID = _script ? _script->ID : 0;
  }
};
class TooltipUI_Unit : public TooltipUIBase {
 public:
  engine::Ref<LocalizeString> unitName, unitDesc;
  engine::Ref<engine::ui::RectTransform> gridTransform;
  TooltipType GetTooltipType() const override { return TooltipType::Actor; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override { FitGrid(gridTransform.get(), *this, 25.0f, 15.0f); }
  // The name and description keys of a unit row by its id range.
  static std::string NameText(const TableData::TableData_Unitbase& row, int32_t level);
  static std::string DescKey(const TableData::TableData_Unitbase& row);
};

// ---- Equipment (4) ----
class TooltipData_Equipment : public TooltipDataBase {
 public:
  int32_t equipID = 0;
  std::string kEquipName, kEquipDesc;
  TooltipType GetTooltipType() const override { return TooltipType::Equip; }
  void SetData(const TableData::TableData_Equipment* _script);
  void SetData(int32_t _equipment_index);
};
class TooltipUI_Equipment : public TooltipUIBase {
 public:
  engine::Ref<ItemSelectSlot> equipImage;
  engine::Ref<LocalizeString> equipName, desc;
  TooltipType GetTooltipType() const override { return TooltipType::Equip; }
  void SetData(TooltipDataBase& _input) override;
  void Clear() override;
  void Align() override;
};

// ---- Item (5) ----
class TooltipData_Item : public TooltipDataBase {
 public:
  int32_t itemID = 0;
  std::string kItemName, kItemDesc;
  TooltipType GetTooltipType() const override { return TooltipType::Item; }
  void SetData(const TableData::TableData_Item* _script);
  void SetData(int32_t _item_id);
};
class TooltipUI_Item : public TooltipUIBase {
 public:
  engine::Ref<LocalizeString> itemName, desc;
  TooltipType GetTooltipType() const override { return TooltipType::Item; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override;
};

// ---- Skill (6) and the skill setter's closing form (7) ----
class TooltipData_Skill : public TooltipDataBase {
 public:
  const TableData::TableData_Skillbase* m_skillBase = nullptr;
  const TableData::TableData_Skilllv* m_skillLv = nullptr;
  std::vector<const TableData::TableData_Skilldesc*> m_liSkillDesc;  // base level first
  std::vector<const TableData::TableData_Unittierlv*> m_liTierLv;    // of SkillLV1 to SkillLV4
  int32_t m_nLevel = 0;
  std::function<void(bool)> OnClickAction;  // true when shown, false when hidden
  TooltipType GetTooltipType() const override { return TooltipType::Skill; }
  void SetData(const TableData::TableData_Skillbase* _base,
               const TableData::TableData_Skilllv* _skillLv, int32_t _level,
               std::function<void(bool)> _onClickCallback);
};
class TooltipData_SkillClose : public TooltipData_Skill {
 public:
  TooltipType GetTooltipType() const override { return TooltipType::SkillClose; }
};
class TooltipUI_Skill : public TooltipUIBase {
 public:
  engine::Ref<LocalizeString> m_SkillName, m_SkillDesc, m_SkillType;
  std::vector<engine::Ref<LocalizeString>> m_liSkillBonusDesc;
  engine::Ref<engine::ui::RectTransform> m_GridTransform;
  engine::Ref<TooltipData_Skill> _data;
  TooltipType GetTooltipType() const override { return TooltipType::Skill; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override { FitGrid(m_GridTransform.get(), *this, 25.0f, 15.0f); }
  void OnShow() override;
  void OnHide() override;
};
class TooltipUI_SkillClose : public TooltipUI_Skill {
 public:
  TooltipType GetTooltipType() const override { return TooltipType::SkillClose; }
};

// ---- Faction (8) ----
class TooltipData_Faction : public TooltipDataBase {
 public:
  int32_t factionID = 0;
  TooltipType GetTooltipType() const override { return TooltipType::Faction; }
  void SetData(int32_t _nFactionID) { factionID = _nFactionID; }
};
class TooltipUI_Faction : public TooltipUIBase {
 public:
  // The icons and the arrow colour numbers (of "HeroFactionColors") a faction shows.
  struct Cycle {
    int32_t base = 0, upper = 0, lower = 0, leftArrow = 0, rightArrow = 0;  // up to 4
    int32_t left = 0, right = 0;                                            // above 4
    friend bool operator==(const Cycle&, const Cycle&) = default;
  };
  static Cycle CycleOf(int32_t faction);

  engine::Ref<engine::SceneObject> m_GeneralFactionGroup, m_SpecialFactionGroup;
  engine::Ref<AtlasImage> m_GeneralBaseFaction, m_GeneralUpperFaction, m_GeneralLowerFaction;
  engine::Ref<AtlasImage> m_GeneralLeftArrow, m_GeneralRightArrow;
  engine::Ref<AtlasImage> m_SpecialLeftFaction, m_SpecialRightFaction;
  engine::Ref<AtlasImage> m_SpecialLeftArrow, m_SpecialRightArrow;
  engine::Ref<LocalizeString> m_FactionText;
  TooltipType GetTooltipType() const override { return TooltipType::Faction; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override {}  // the panel keeps its size
};

// ---- Faction help (9) ----
class TooltipData_FactionHelp : public TooltipDataBase {
 public:
  TooltipType GetTooltipType() const override { return TooltipType::FactionHelp; }
};
class TooltipUI_FactionHelp : public TooltipUIBase {
 public:
  engine::Ref<LocalizeString> m_DescText;
  TooltipType GetTooltipType() const override { return TooltipType::FactionHelp; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override {}
  // The counter damage of the basic table in per cent, in the default number format.
  static std::string CounterDamageText();
};

// ---- Icon and description (10) ----
class TooltipData_IconDesc : public TooltipDataBase {
 public:
  engine::Ref<AtlasImage> selectImage;  // on the template: the picture shown
  std::string title, desc;
  TooltipType GetTooltipType() const override { return TooltipType::IconDescription; }
  void SetData(UnitClassType _classType);
  void SetData(ZKShare::Define::EquipmentType _equipType, bool _isEquipment);
};
class TooltipUI_IconDesc : public TooltipUIBase {
 public:
  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<LocalizeString> m_Title, m_Desc;
  engine::Ref<engine::ui::RectTransform> m_IconRect, m_GridRect;
  TooltipType GetTooltipType() const override { return TooltipType::IconDescription; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override;
};

// ---- Guild (11) ----
class TooltipData_Guild : public TooltipDataBase {
 public:
  enum class GUILD_TOOLTIP_TYPE : int32_t { GUILD_LEVEL = 0, GUILD_POINT = 1 };
  GUILD_TOOLTIP_TYPE guildTooltipType = GUILD_TOOLTIP_TYPE::GUILD_LEVEL;
  TooltipType GetTooltipType() const override { return TooltipType::Guild; }
};
class TooltipUI_Guild : public TooltipUIBase {
 public:
  engine::Ref<LocalizeString> title, desc;
  engine::Ref<engine::ui::RectTransform> m_GridTransform;
  TooltipType GetTooltipType() const override { return TooltipType::Guild; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override { FitGrid(m_GridTransform.get(), *this, 25.0f, 25.0f); }
  // The description of a type for the player's guild; empty without a guild.
  static std::string DescText(TooltipData_Guild::GUILD_TOOLTIP_TYPE type);
};

// ---- Unit list (12) ----
class TooltipData_UnitList : public TooltipDataBase {
 public:
  std::vector<const TableData::TableData_Unitbase*> unitList;
  TooltipType GetTooltipType() const override { return TooltipType::UnitList; }
  void SetData(std::vector<const TableData::TableData_Unitbase*> _script) {
    unitList = std::move(_script);
  }
};
// The rows are plain name labels under m_ScrollContent, made when more are needed and hidden
// when fewer are.
class TooltipUI_UnitList : public TooltipUIBase {
 public:
  engine::Ref<engine::ui::RectTransform> m_ScrollContent;
  engine::Ref<TooltipData_UnitList> data;
  TooltipType GetTooltipType() const override { return TooltipType::UnitList; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override {}
  // The row labels shown, in order.
  std::vector<LocalizeString*> Rows() const;

 private:
  void UpdateRow(int32_t n, LocalizeString& row);
};

// ---- Percent (13) ----
class TooltipData_Percent : public TooltipDataBase {
 public:
  std::vector<std::string> descList;
  std::vector<float> percentList;
  TooltipType GetTooltipType() const override { return TooltipType::Percent; }
  void SetData(std::vector<std::string> _descList, std::vector<float> _percentList) {
    descList = std::move(_descList);
    percentList = std::move(_percentList);
  }
  // One line per ability option value row.
  void SetData(const std::vector<const TableData::TableData_Abilityoptionvalue*>& tableList);
};
class TooltipPercentGroup : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_desc, m_percent;
  void Init(const std::string& desc, float percent);
};
class TooltipUI_Percent : public TooltipUIBase {
 public:
  std::vector<engine::Ref<TooltipPercentGroup>> m_groups;
  TooltipType GetTooltipType() const override { return TooltipType::Percent; }
  void SetData(TooltipDataBase& _input) override;
  void Align() override {}
};
