/*
 * Fills and sizes the views of the tooltip kinds, from plain descriptions to skills, factions,
 * guilds and percent lists. Data objects gather keys, table rows or finished texts, and a view's
 * SetData puts them into its labels and images. Views that read their data cast the base reference
 * without a check, so a view must be given its own data kind. The Align methods measure what
 * SetData wrote and therefore belong after it. Labels and most images are optional, and the small
 * helpers at the top skip those that are null.
 */
#include "ui/widgets/tooltips/TooltipKinds.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "content/guild/GuildManager.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/base/format.h"
#include "model/DefineAbility.h"
#include "tables/registry/Common.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Guild.h"
#include "tables/registry/Item.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotVariants.h"

using engine::ui::Vec2;

namespace {

void Activate(engine::SceneObject* o, bool on) {
  if (o) o->set_active(on);
}
void ShowLabel(LocalizeString* label, bool on) {
  if (label) label->object().set_active(on);
}
// The parameter list is taken by value and moved on, so a caller's own list is left unchanged.
void Key(LocalizeString* label, const std::string& key, std::vector<std::string> params = {}) {
  if (label) label->SetLocaleKey(key, std::move(params));
}
void Plain(LocalizeString* label, std::string text) {
  if (label) label->SetCustomText(std::move(text));
}
// Reads back what a label shows. The skill view uses this to wrap a text in colour tags after the
// label has resolved its key.
std::string Text(const LocalizeString* label) { return label ? label->GetText() : std::string(); }
float Height(const engine::ui::RectTransform* rt) { return rt ? rt->rect().height : 0.0f; }
float PreferredHeight(LocalizeString* label) {
  if (!label) return 0.0f;
  // The target is initialised before it is read; if there is still none, the height counts as 0.
  label->InitLocalizeTarget();
  return label->localizeTarget ? label->localizeTarget->preferred_height() : 0.0f;
}
engine::ui::RectTransform* RectOf(LocalizeString* label) {
  return label ? &engine::ui::rect_of(label->object()) : nullptr;
}
std::string Num(int64_t n) { return std::to_string(n); }
std::string Lower(std::string s) {
  // The cast to unsigned char matters because tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void FitGrid(engine::ui::RectTransform* grid, TooltipUIBase& view, float marginWidth,
             float marginHeight) {
  // Sizes the grid to the summed heights of the rectangles below it, then the view to the grid
  // plus margins. The sum does not include spacing between the rectangles.
  if (!grid) return;
  float sum = 0.0f;
  for (engine::ui::RectTransform* rt :
       grid->object().components_in_children<engine::ui::RectTransform>(false)) {
    // The search can return the grid's own rectangle as well, and counting it would add its old
    // height to the sum.
    if (rt != grid) sum += rt->rect().height;
  }
  // The rectangle's height is size_delta.y plus a part that comes from the anchors, and that part
  // is subtracted here. With a height of 100 and a size_delta.y of 20 the anchors give 80, so a
  // sum of 150 sets 70 and the height becomes 150.
  grid->size_delta.y = sum - (grid->rect().height - grid->size_delta.y);
  // Read after the change, so the view gets the new height.
  const engine::ui::Rect r = grid->rect();
  view.SetSize({r.width + marginWidth, r.height + marginHeight});
}

// ---- Description ----

void TooltipUI_Desc::SetData(TooltipDataBase& _input) {
  auto& data = static_cast<TooltipData_Desc&>(_input);
  Key(desc.get(), data.kDesc, data.paramList);
}

void TooltipUI_Desc::Align() {
  // The view follows the description's rectangle with a margin of 25 in width and 5 in height.
  // Without the rectangle it keeps its size.
  if (!m_DescTransform) return;
  const engine::ui::Rect r = m_DescTransform->rect();
  SetSize({r.width + 25.0f, r.height + 5.0f});
}

// ---- Title and description ----

void TooltipUI_TitleDesc::SetData(TooltipDataBase& _input) {
  auto& data = static_cast<TooltipData_TitleDesc&>(_input);
  Key(title.get(), data.title);
  // The parameters apply only to a key; a ready text is shown as it is.
  if (data.isLocalKey)
    Key(desc.get(), data.desc, data.paramList);
  else
    Plain(desc.get(), data.desc);
}

// ---- Actor ----

std::string TooltipUI_Unit::NameText(const TableData::TableData_Unitbase& row, int32_t level) {
  // The ID range decides the form of the name. At level 10, ID 1005 gives "Lv.10 " and the name,
  // ID 2010 puts the unit_name_H text and a space before the name, and an ID outside both ranges
  // gets the unit_name_P text directly after it.
  const std::string name = Localize::TextOrKey(row.Name);
  const std::string lv = "Lv." + std::to_string(level) + " ";
  if (row.ID >= 1000 && row.ID <= 1013) return lv + name;
  if (row.ID >= 2000 && row.ID <= 2050) return lv + Localize::TextOrKey("unit_name_H") + " " + name;
  return lv + name + Localize::TextOrKey("unit_name_P");
}

std::string TooltipUI_Unit::DescKey(const TableData::TableData_Unitbase& row) {
  // The ranges must stay the same as in NameText, so that name and description treat a unit alike.
  // Only the first range has a description of its own per unit; the others share one key per
  // group.
  if (row.ID >= 1000 && row.ID <= 1013) return row.UnitDESC;
  if (row.ID >= 2000 && row.ID <= 2050) return "unit_desc_H";
  return "unit_desc_P";
}

void TooltipUI_Unit::SetData(TooltipDataBase& _input) {
  auto& data = static_cast<TooltipData_Unit&>(_input);
  // Without a row the labels keep their earlier texts.
  if (!data.unitBase) return;
  Key(unitName.get(), NameText(*data.unitBase, data.unitLevel));
  Key(unitDesc.get(), DescKey(*data.unitBase));
}

// ---- Equipment ----

void TooltipData_Equipment::SetData(const TableData::TableData_Equipment* _script) {
  // A null row leaves the earlier values in place, so an unknown index does not clear the data.
  if (!_script) return;
  equipID = _script->Index;
  kEquipName = _script->Name;
  kEquipDesc = _script->Description;
}

void TooltipData_Equipment::SetData(int32_t _equipment_index) {
  // Indexes below 1 are ignored without a table lookup.
  if (_equipment_index >= 1) SetData(TableManager::Equip::Find(_equipment_index));
}

void TooltipUI_Equipment::SetData(TooltipDataBase& _input) {
  auto& data = static_cast<TooltipData_Equipment&>(_input);
  if (ItemSelectSlot* slot = equipImage.get()) {
    slot->InitItemBox(ItemSelectBoxType::EQUIP, 0, data.equipID);
  }
  Key(equipName.get(), data.kEquipName);
  Key(desc.get(), data.kEquipDesc);
}

void TooltipUI_Equipment::Clear() {
  if (ItemSelectSlot* slot = equipImage.get()) {
    slot->SetActiveClear();
    // The slot refills only for another id than the one it shows; a cleared slot shows none.
    slot->SetIndex(0, 0, 0);
  }
}

void TooltipUI_Equipment::Align() {
  // The font is set before measuring, since the preferred height depends on it.
  SetFont(desc.get());
  engine::ui::RectTransform* rt = RectOf(desc.get());
  const float y = rt ? std::fabs(rt->anchored_position.y) : 0.0f;
  // The height is the description's distance from its anchor, its preferred text height and the
  // bottom margin. An offset of -60 and a text of 40 give 100 plus BOTTOM_OFFSET. The width stays
  // at the default.
  SetSize({defaultSize.x, y + PreferredHeight(desc.get()) + BOTTOM_OFFSET});
}

// ---- Item ----

void TooltipData_Item::SetData(const TableData::TableData_Item* _script) {
  if (!_script) return;
  itemID = _script->Index;
  kItemName = _script->Name;
  // The description comes from ItemManager and not straight from the row, unlike the name.
  kItemDesc = ItemManager::GetItemDesc(_script);
}

void TooltipData_Item::SetData(int32_t _item_id) {
  if (_item_id > 0) SetData(TableManager::Item::Find(_item_id));
}

void TooltipUI_Item::SetData(TooltipDataBase& _input) {
  auto& data = static_cast<TooltipData_Item&>(_input);
  Key(itemName.get(), data.kItemName);
  Key(desc.get(), data.kItemDesc);
}

void TooltipUI_Item::Align() {
  SetFont(desc.get());
  engine::ui::RectTransform* rt = RectOf(desc.get());
  const float preferred = PreferredHeight(desc.get());
  // The label's own rectangle gets 5 more than the text needs. The view's height below is computed
  // from the preferred height without that extra.
  if (rt) rt->size_delta.y = preferred + 5.0f;
  const float y = rt ? std::fabs(rt->anchored_position.y) : 0.0f;
  SetSize({defaultSize.x, y + preferred + BOTTOM_OFFSET});
}

// ---- Skill ----

void TooltipData_Skill::SetData(const TableData::TableData_Skillbase* _base,
                                const TableData::TableData_Skilllv* _skillLv, int32_t _level,
                                std::function<void(bool)> _onClickCallback) {
  m_skillBase = _base;
  m_skillLv = _skillLv;
  m_nLevel = _level;
  OnClickAction = std::move(_onClickCallback);
  // Both lists are rebuilt on each call, so a data object used again for another skill keeps no
  // rows of the previous one.
  m_liSkillDesc.clear();
  if (_base && _skillLv) {
    if (const auto* rows =
            TableManager::Skill::Desc::FindMany(_base->CasterID, _skillLv->SkillSlot)) {
      // The list holds plain pointers to the table's rows and does not own them.
      for (const auto& row : *rows) m_liSkillDesc.push_back(row.get());
    }
  }
  m_liTierLv.clear();
  if (_skillLv) {
    for (int32_t tier :
         {_skillLv->SkillLV1, _skillLv->SkillLV2, _skillLv->SkillLV3, _skillLv->SkillLV4}) {
      // A tier without a row is stored as found, null included, so that the position in the list
      // still matches the description with the same index.
      m_liTierLv.push_back(TableManager::Unit::TierLevel::Find(tier));
    }
  }
}

namespace {

// "(unlock level : n)" of tier row i; empty without the row (a skill with more descriptions than
// tier rows, or none).
std::string UnlockPart(const std::vector<const TableData::TableData_Unittierlv*>& tiers, size_t i) {
  if (i >= tiers.size() || !tiers[i]) return {};
  // The number shown is one above the row's TargetLV, so a TargetLV of 20 reads 21.
  return "<color=#9B3B27>(" + Localize::TextOrKey("ui_localize_unlock_Level") + ":" +
         std::to_string(tiers[i]->TargetLV + 1) + ")</color>";
}

}  // namespace

void TooltipUI_Skill::SetData(TooltipDataBase& _input) {
  auto& data = static_cast<TooltipData_Skill&>(_input);
  // Kept for OnShow and OnHide, which call the click action stored in this data.
  _data = &data;
  const auto* base = data.m_skillBase;
  const std::vector<const TableData::TableData_Skilldesc*>& d = data.m_liSkillDesc;
  const int32_t level = data.m_nLevel;
  const Battle::ActiveType* active =
      base ? engine::enum_table<Battle::ActiveType>().find(base->ActiveType) : nullptr;
  // The type label is shown for passive skills, and also when there is no base row or its type
  // name is not in the enum table.
  ShowLabel(m_SkillType.get(), !active || *active == Battle::ActiveType::PASSIVE);
  if (base) {
    Key(m_SkillName.get(), base->SkillName);
    // The name is read back from the label after the key was set, so the level is appended to the
    // displayed text: at level 3 it ends in "(Lv.3)". Level 0 adds nothing.
    if (level > 0) Plain(m_SkillName.get(), Text(m_SkillName.get()) + "(Lv." + Num(level) + ")");
  }
  // A skill without description rows shows an empty description.
  if (d.empty() || !d[0]) {
    Plain(m_SkillDesc.get(), "");
  } else {
    Key(m_SkillDesc.get(), d[0]->SkillDESC);
    const std::string text = Text(m_SkillDesc.get());
    // A level below 1 means the skill is still locked, so its text is grey and followed by the
    // unlock level of the first tier.
    if (level < 1) {
      Plain(m_SkillDesc.get(), "<color=grey>" + text + "</color>" + UnlockPart(data.m_liTierLv, 0));
    } else {
      Plain(m_SkillDesc.get(), "<color=white>" + text + "</color>");
    }
  }
  for (size_t k = 0; k < m_liSkillBonusDesc.size(); ++k) {
    LocalizeString* label = m_liSkillBonusDesc[k].get();
    if (!label) continue;
    // Description 0 belongs to the main label, so bonus label k shows description k + 1.
    const size_t i = k + 1;
    if (i >= d.size() || !d[i]) {
      // Hides labels left over from a skill with more descriptions.
      ShowLabel(label, false);
      continue;
    }
    ShowLabel(label, true);
    Key(label, d[i]->SkillDESC);
    const std::string text = Text(label);
    const std::string lv = "Lv." + Num(static_cast<int64_t>(i) + 1) + " : ";
    // Description i belongs to skill level i + 1, so it counts as reached when i is below the
    // level. At level 2, description 1 ("Lv.2 : ") is highlighted, while description 2 is grey,
    // dimmed and names its unlock level.
    if (static_cast<int64_t>(i) < level) {
      Key(label, "<color=#E1B551>" + lv + text + "</color>");
      label->SetOpecity(1.0f);
    } else {
      Plain(label, "<color=grey>" + lv + text + "</color>" + UnlockPart(data.m_liTierLv, i));
      label->SetOpecity(0.7f);
    }
  }
}

void TooltipUI_Skill::OnShow() {
  // The action receives true on showing and false on hiding; OnHide is the counterpart. Both do
  // nothing if the data is gone or has no action.
  if (TooltipData_Skill* d = _data.get(); d && d->OnClickAction) d->OnClickAction(true);
}

void TooltipUI_Skill::OnHide() {
  if (TooltipData_Skill* d = _data.get(); d && d->OnClickAction) d->OnClickAction(false);
}

// ---- Faction ----

TooltipUI_Faction::Cycle TooltipUI_Faction::CycleOf(int32_t f) {
  Cycle c;
  // Factions 1 to 4 form a ring. Faction 4 has 1 above and 3 below, and faction 1 has 2 above and
  // 4 below. The arrows take the numbers of the lower neighbour and of the faction itself.
  if (f < 5) {
    c.base = f;
    c.upper = f + 1 == 5 ? 1 : f + 1;
    c.lower = f - 1 == 0 ? 4 : f - 1;
    c.leftArrow = c.lower;
    c.rightArrow = f;
  } else {
    // Factions 5 and 6 face each other, with the asked one on the left. For 5 the pair is 5 and 6
    // with arrow colours 5 and 2; for 6 both pairs are swapped.
    c.left = f;
    c.right = f == 6 ? 5 : f + 1;
    c.leftArrow = f == 6 ? 2 : 5;
    c.rightArrow = f == 6 ? 5 : 2;
  }
  return c;
}

void TooltipUI_Faction::SetData(TooltipDataBase& _input) {
  const int32_t f = static_cast<TooltipData_Faction&>(_input).factionID;
  // Without an installed name hook the faction's number serves as the text.
  const std::string name = TooltipNames::FactionName ? TooltipNames::FactionName(f) : Num(f);
  Key(m_FactionText.get(), name);
  // The two groups exclude each other, and the split at 5 must match the one in CycleOf, which
  // fills only the fields of its own branch.
  Activate(m_GeneralFactionGroup.get(), f < 5);
  Activate(m_SpecialFactionGroup.get(), f > 4);
  const Cycle c = CycleOf(f);
  auto arrow = [](AtlasImage* image, int32_t n) {
    if (image) image->SetColor(Helper_Color::GetColors("HeroFactionColors", n));
  };
  if (f < 5) {
    Utils::SetPropertySprite(m_GeneralBaseFaction.get(), c.base);
    Utils::SetPropertySprite(m_GeneralUpperFaction.get(), c.upper);
    Utils::SetPropertySprite(m_GeneralLowerFaction.get(), c.lower);
    arrow(m_GeneralLeftArrow.get(), c.leftArrow);
    arrow(m_GeneralRightArrow.get(), c.rightArrow);
  } else {
    Utils::SetPropertySprite(m_SpecialLeftFaction.get(), c.left);
    Utils::SetPropertySprite(m_SpecialRightFaction.get(), c.right);
    arrow(m_SpecialLeftArrow.get(), c.leftArrow);
    arrow(m_SpecialRightArrow.get(), c.rightArrow);
  }
}

// ---- Faction help ----

std::string TooltipUI_FactionHelp::CounterDamageText() {
  const TableData::TableData_Basic* basic = TableManager::Basic();
  // The table holds a fraction, so 0.25 becomes 25. Without the table row the text shows 0.
  const float percent = basic ? basic->COUNTER_DMG * 100.0f : 0.0f;
  return engine::format("{0}", percent);
}

void TooltipUI_FactionHelp::SetData(TooltipDataBase&) {
  Key(m_DescText.get(), "Tooltip_Faction_Desc", {CounterDamageText()});
}

// ---- Icon and description ----

void TooltipData_IconDesc::SetData(UnitClassType _classType) {
  // The icon is set on the data's own image; the view later copies the atlas type and image name
  // from there.
  Utils::SetClassTypeIconSprite(selectImage.get(), static_cast<int32_t>(_classType));
  // An empty title makes the view hide its title label.
  title.clear();
  // The enum name is lowercased to form the key, whereas the equipment keys below keep the name's
  // own case.
  desc = "ui_localize_unitclass_" + Lower(std::string(engine::enum_name(_classType)));
}

void TooltipData_IconDesc::SetData(ZKShare::Define::EquipmentType _equipType, bool _isEquipment) {
  Utils::SetStatusTypeIconSprite(selectImage.get(), static_cast<int32_t>(_equipType));
  title.clear();
  if (_isEquipment) {
    desc = "Tooltip_Equip_Type_" + std::string(engine::enum_name(_equipType));
  } else {
    // When it is not about equipment, the same enum number is used to look up a hero state name,
    // with the bare number as fallback.
    const int32_t n = static_cast<int32_t>(_equipType);
    desc = TooltipNames::HeroStateName ? TooltipNames::HeroStateName(n) : Num(n);
  }
}

void TooltipUI_IconDesc::SetData(TooltipDataBase& _input) {
  auto& data = static_cast<TooltipData_IconDesc&>(_input);
  ShowLabel(m_Title.get(), !data.title.empty());
  ShowLabel(m_Desc.get(), !data.desc.empty());
  Key(m_Title.get(), data.title);
  Key(m_Desc.get(), data.desc);
  // Without a source image the icon keeps what it showed before.
  if (m_Icon && data.selectImage) {
    m_Icon->SetImage(data.selectImage->GetAtlasType(), data.selectImage->GetImageName());
  }
}

void TooltipUI_IconDesc::Align() {
  if (!m_GridRect) return;
  float sum = 0.0f;
  for (engine::ui::RectTransform* rt :
       m_GridRect->object().components_in_children<engine::ui::RectTransform>(false)) {
    if (rt != m_GridRect.get()) sum += rt->rect().height;
  }
  m_GridRect->size_delta.y = sum;
  const float icon = Height(m_IconRect.get());
  // The taller of text and icon sets the height, so a short text does not cut off the icon. Texts
  // of 40 beside an icon of 64 give 79; the width is unchanged.
  SetSize({Size().x, (sum > icon ? sum : icon) + 15.0f});
}

// ---- Guild ----

std::string TooltipUI_Guild::DescText(TooltipData_Guild::GUILD_TOOLTIP_TYPE type) {
  using T = TooltipData_Guild::GUILD_TOOLTIP_TYPE;
  const GuildManager& guild = *GuildManager::Instance();
  // Without a guild, or without a table row for its level, the description is empty.
  if (!guild.IsHaveGuild()) return {};
  const TableData::TableData_Guildlevel* row =
      TableManager::Guild::GuildLevel::Find(guild.GetGuildLevel());
  if (!row) return {};
  constexpr const char* A = "{0} : <color=#84c605>{1}/{2}</color>";
  constexpr const char* B = "{0} : <color=#84c605>{1}</color>";
  auto key = [](const char* k) { return Localize::TextOrKey(k); };
  std::string s;
  // Three lines: points held against the hold limit, the daily points against the personal limit,
  // and the points earned this week.
  if (type == T::GUILD_POINT) {
    s += engine::format(A, key("tooltip_guild_guildpoint_2"), guild.GetConsumeGuildPoint(),
                        row->GuildPointHoldLimit) +
         "\n";
    s += engine::format(A, key("tooltip_guild_guildpoint_3"), guild.m_dailyPoint,
                        row->GuildPointPersonalLimit) +
         "\n";
    s += engine::format(B, key("tooltip_guild_guildpoint_4"), guild.GetWeeklyEarnGuildPoint());
  } else if (type == T::GUILD_LEVEL) {
    // The guild's daily limit is the member count times the personal limit, multiplied in 64 bits
    // so it cannot overflow an int. For example, 30 members at 1000 each give 30000.
    s +=
        engine::format(A, key("tooltip_guild_guildpoint_5"), guild.GetDailyEarnGuildPoint(),
                       static_cast<int64_t>(row->GuildMemberCount) * row->GuildPointPersonalLimit) +
        "\n\n";
    s += engine::format("<color=yellow>{0}</color>", key("tooltip_guild_guildlevel_2")) + "\n";
    // Remaining experience below zero is shown as 0.
    s += engine::format(B, key("tooltip_guild_guildlevel_3"), std::max(0, guild.GetLeftExp())) +
         "\n";
    // The highest level has no following row, so the lines about the next level's members and hold
    // limit are left out.
    if (const auto* next = TableManager::Guild::GuildLevel::Find(guild.GetGuildLevel() + 1)) {
      s += engine::format(B, key("tooltip_guild_guildlevel_4"), next->GuildMemberCount) + "\n";
      s += engine::format(B, key("tooltip_guild_guildlevel_5"), next->GuildPointHoldLimit);
    }
  }
  return s;
}

void TooltipUI_Guild::SetData(TooltipDataBase& _input) {
  using T = TooltipData_Guild::GUILD_TOOLTIP_TYPE;
  const T type = static_cast<TooltipData_Guild&>(_input).guildTooltipType;
  if (type == T::GUILD_POINT) Key(title.get(), "tooltip_guild_guildpoint_1");
  if (type == T::GUILD_LEVEL) Key(title.get(), "tooltip_guild_guildlevel_1");
  // Set as plain text because DescText has already resolved its keys.
  Plain(desc.get(), DescText(type));
}

// ---- Unit list ----

void TooltipUI_UnitList::SetData(TooltipDataBase& _input) {
  // Stored before the rows are filled, because UpdateRow reads the units from it.
  data = &static_cast<TooltipData_UnitList&>(_input);
  if (!m_ScrollContent) return;
  engine::SceneObject& content = m_ScrollContent->object();
  const size_t count = data->unitList.size();
  // Rows are reused between calls and only added when there are too few. The loop relies on each
  // Label call adding one child to the content.
  while (content.children().size() < count) {
    const std::string name = "Row" + std::to_string(content.children().size());
    PopupTemplates::Label(content, name.c_str(), {0, 0}, {300, 40});
  }
  const auto& rows = content.children();
  for (size_t n = 0; n < rows.size(); ++n) {
    engine::SceneObject* row = rows[n];
    // Surplus rows are hidden and not removed: after a list of 5, a list of 3 hides the last two.
    row->set_active(n < count);
    if (n < count) {
      if (auto* label = row->get_component<LocalizeString>())
        UpdateRow(static_cast<int32_t>(n), *label);
    }
  }
}

void TooltipUI_UnitList::UpdateRow(int32_t n, LocalizeString& row) {
  // The index must lie within the unit list, as no bounds check is made. A null entry blanks the
  // row, so no name from an earlier list stays visible.
  const TableData::TableData_Unitbase* unit =
      data ? data->unitList[static_cast<size_t>(n)] : nullptr;
  if (unit)
    row.SetLocaleKey(unit->Name);
  else
    row.SetCustomText("");
}

std::vector<LocalizeString*> TooltipUI_UnitList::Rows() const {
  std::vector<LocalizeString*> out;
  if (!m_ScrollContent) return out;
  for (engine::SceneObject* row : m_ScrollContent->object().children()) {
    // Hidden spare rows are left out. An entry is null if an active row carries no label.
    if (row->active_self()) out.push_back(row->get_component<LocalizeString>());
  }
  return out;
}

// ---- Percent ----

void TooltipData_Percent::SetData(
    const std::vector<const TableData::TableData_Abilityoptionvalue*>& tableList) {
  using ZKShare::Define::AbilityOptionType;
  descList.clear();
  percentList.clear();
  for (const auto* row : tableList) {
    // A null row is skipped before either list grows, so both lists keep matching indexes.
    if (!row) continue;
    const AbilityOptionType* parsed =
        engine::enum_table<AbilityOptionType>().find(row->AbilityOptionID);
    // An option name that the enum does not know is converted like hp_up, while the text key still
    // uses the row's own name.
    const float v =
        DefineAbility::ConvertValue(parsed ? *parsed : AbilityOptionType::hp_up, row->AbilityValue);
    const std::string key = "ui_localize_ability_option_" + row->AbilityOptionID;
    std::vector<std::string> params;
    // The condition goes before the value, so the value is the first parameter without a condition
    // and the second with one. Conditions below 1 are omitted.
    if (row->AbilityValueCondition >= 1)
      params.push_back(engine::format("{0}", row->AbilityValueCondition));
    params.push_back(engine::format("{0}", v));
    descList.push_back(Localize::TextOrKey(key, params));
    // The table holds a fraction: 0.125 is stored as 12.5, which the group shows as "12.500%".
    percentList.push_back(row->AbilityValuePercent * 100.0f);
  }
}

void TooltipPercentGroup::Init(const std::string& desc, float percent) {
  Key(m_desc.get(), desc);
  Plain(m_percent.get(), engine::format("{0:0.000}%", percent));
}

void TooltipUI_Percent::SetData(TooltipDataBase& _input) {
  auto& data = static_cast<TooltipData_Percent&>(_input);
  // All groups are hidden first, so those that a shorter list does not reach stay hidden.
  for (const auto& g : m_groups) {
    if (g) g->object().set_active(false);
  }
  // Descriptions beyond the number of groups are not shown, and a description without a percent
  // entry shows 0.
  for (size_t i = 0; i < data.descList.size() && i < m_groups.size(); ++i) {
    TooltipPercentGroup* g = m_groups[i].get();
    if (!g) continue;
    g->object().set_active(true);
    g->Init(data.descList[i], i < data.percentList.size() ? data.percentList[i] : 0.0f);
  }
}
