/*
 * Writes equipment stats as text lines: one kind for a piece, or a before-and-after pair with an
 * arrow. A single line first resets whatever an earlier fill or a running particle left behind,
 * then fills the labels it has. A pair stores its two values first, because the arrow, the colour
 * and the order in a list all come from comparing them. Both kinds of line share one formatter,
 * whose flag tells the caller whether a text exists; if not, the label keeps what it showed. The
 * last function builds the two-column stat window from rows that are each bound to one kind.
 */
#include "screens/equipment/EquipmentStatusEntity.h"

#include <algorithm>
#include <cstdio>

#include "battle/Helper_Hero.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "core/Utils.h"
#include "core/Utils_Text.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout.h"
#include "localization/DefineLocalize.h"
#include "localization/LocalizeManager.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/heroes/ui/ArtifactStatusEntity.h"
#include "screens/heroes/ui/StatusInfomationSubWindow.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

using Battle::CharacterStat;
using StatType = EquipmentStatusEntity::StatType;

namespace {

// The buffer holds any finite float times 100: up to 41 digits before the point, plus sign, point,
// one decimal and the terminator, make 45 of the 48 bytes.
std::string OneDecimal(double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

// While the localization manager is shutting down the name is empty, and its instance is not
// requested.
std::string StatName(StatType type) {
  return LocalizeManager::IsQuitting() ? std::string()
                                       : LocalizeManager::Instance()->GetStatusName(type, false);
}

void SetText(LocalizeString* label, const std::string& text) {
  if (label) label->SetCustomText(text);
}

void Show(LocalizeString* label, bool shown) {
  if (label) label->object().set_active(shown);
}

}  // namespace

// ---- EquipmentStatusEntity ----

std::string EquipmentStatusEntity::FormatEquipValue(StatType type, float value, bool* written) {
  // The flag starts true and only the default branch clears it, so a caller can reuse one variable
  // for several calls. A caller without interest in it passes null.
  if (written) *written = true;
  const std::string unit = LocalizeManager::GetMeasureString(type);
  switch (type) {
    case StatType::HP:
    case StatType::MP:
    case StatType::ATK:
    case StatType::DEF:
    case StatType::MR:
    case StatType::ACC:
    case StatType::RGHP:
      return Helper_Currency::ChangeMeasureToNumber(Utils::GetRoundInt(value)) + unit;
    case StatType::MPR:
    case StatType::PCRI:
    case StatType::MCRI:
    case StatType::DODG:
    case StatType::SPD:
    case StatType::HAST:
    case StatType::PRDC:
    case StatType::MRDC:
    case StatType::SHP:
      return OneDecimal(static_cast<double>(value)) + unit;
    case StatType::HP_P:
    case StatType::ATK_P:
    case StatType::DEF_P:
    case StatType::MR_P:
      // Percent bonuses are stored as fractions: 0.125 becomes 12.5 before the unit is added.
      return OneDecimal(static_cast<double>(value) * 100.0) + unit;
    default:
      // The flag, not the empty string, is what callers test before they touch a label.
      if (written) *written = false;
      return {};
  }
}

std::string EquipmentStatusEntity::FormatPrefixedValue(StatType type, float value,
                                                       const std::string& prefix) {
  // The prefixed text is made from a whole stat block, so the single value is put into an
  // otherwise default one. A kind without a field leaves the block at its defaults.
  CharacterStat stats;
  if (float* field = stats.Field(type)) *field = value;
  return ArtifactStatusEntity::StatValueText(type, stats, prefix);
}

StatType EquipmentStatusEntity::ConvertFullStatType(StatType type) {
  // NONE here means that the kind has no flat counterpart, so it stands for itself.
  const StatType flat = ArtifactStatusEntity::FlatKindOf(type);
  return flat == StatType::NONE ? type : flat;
}

void EquipmentStatusEntity::SetTextOpacity(float opacity) {
  for (LocalizeString* label :
       {m_StatName.get(), m_StatValue.get(), m_AddStat.get(), m_TotalStat.get()}) {
    if (label) label->SetOpecity(opacity);
  }
}

void EquipmentStatusEntity::Clear() {
  // The sequence has to stop before the opacity is restored. Its last step is what brings the
  // texts back, so a line stopped halfway would otherwise stay transparent.
  m_ieParticle.stop();
  SetTextOpacity(1.0f);
  // The optional parts start hidden, and each initializer shows only those it fills. Label texts
  // are not emptied here.
  Show(m_AddStat.get(), false);
  Show(m_TotalStat.get(), false);
  if (m_TotalPadding) m_TotalPadding->set_active(false);
  if (m_Particle) m_Particle->object().set_active(false);
}

void EquipmentStatusEntity::InitializeStatus(StatType type, const ZKShare::Define::SHero& hero,
                                             const ZKShare::Define::SEquip& piece,
                                             const std::string& nameSuffix, bool isTotal) {
  Clear();
  const CharacterStat stats = CharacterStat::GetEquipmentStat(piece.tableid, piece.lv, false);
  SetText(m_StatName.get(), StatName(type) + nameSuffix);
  bool written = false;
  const std::string value = FormatEquipValue(type, stats.GetValue(type), &written);
  if (written) SetText(m_StatValue.get(), value);
  // An empty text means there is no flat amount to show for this kind, and the label stays hidden
  // as Clear left it.
  const std::string add =
      ArtifactStatusEntity::AddStatText(type, CharacterStat::GetDefaultStat(hero), stats);
  if (!add.empty()) {
    Show(m_AddStat.get(), true);
    SetText(m_AddStat.get(), add);
  }
  if (isTotal) {
    const CharacterStat total = Helper_Hero::GetTotalCharacterStat(
        hero, BattleStageManager::Instance()->GetCurrentStatBonus(true), 0);
    // The total is shown in the flat kind, so a line for ATK_P ends with the hero's whole ATK and
    // not with a percentage.
    const StatType full = ConvertFullStatType(type);
    Show(m_TotalStat.get(), true);
    if (m_TotalPadding) m_TotalPadding->set_active(true);
    const std::string totalText = FormatEquipValue(full, total.GetValue(full), &written);
    if (written) SetText(m_TotalStat.get(), totalText);
  }
}

void EquipmentStatusEntity::InitializeStatus(StatType type, const ZKShare::Define::SEquip& piece,
                                             int32_t offsetLevel) {
  Clear();
  SetText(m_StatName.get(), type == StatType::NONE ? std::string() : StatName(type));
  const CharacterStat now = CharacterStat::GetEquipmentStat(piece.tableid, piece.lv, false);
  // The second lookup is the full value at the higher level, not the gain. For a piece at level 10
  // with an offset of 3 the line shows the value at 10 and then "+" with the value at 13.
  const CharacterStat next =
      CharacterStat::GetEquipmentStat(piece.tableid, piece.lv + offsetLevel, false);
  bool written = false;
  const std::string value = FormatEquipValue(type, now.GetValue(type), &written);
  if (written) SetText(m_StatValue.get(), value);
  Show(m_AddStat.get(), true);
  SetText(m_AddStat.get(), FormatPrefixedValue(type, next.GetValue(type), "+"));
}

void EquipmentStatusEntity::InitializeStatus(StatType type,
                                             const TableData::TableData_Equipment* row,
                                             int32_t level) {
  Clear();
  SetText(m_StatName.get(), StatName(type) + " :");
  const CharacterStat stats = CharacterStat::GetEquipmentStat(row, level, false);
  // This variant takes the prefixed form with an empty prefix, so its rates are written as rounded
  // whole numbers and not with one decimal.
  SetText(m_StatValue.get(), FormatPrefixedValue(type, stats.GetValue(type), ""));
}

void EquipmentStatusEntity::InitializeLevel(int32_t level) {
  Clear();
  if (m_StatName) m_StatName->SetLocaleKey("ui_localize_level");
  SetText(m_StatValue.get(), std::to_string(level));
}

void EquipmentStatusEntity::ShowParticle(float delay) {
  if (!m_Particle) return;
  // The texts vanish at once, before the delay starts. Without a particle the method has already
  // returned, so the texts stay visible.
  SetTextOpacity(0.0f);
  // An earlier run must end here, or its last step would show the texts in the middle of the new
  // wait.
  m_ieParticle.stop();
  m_ieParticle.start(*this, CoParticle(delay), "EquipmentStatusEntity.Particle");
}

engine::Sequence EquipmentStatusEntity::CoParticle(float delay) {
  co_await engine::seconds(delay);
  // The particle is looked up after the wait because it may be gone by then. The texts come back
  // in either case.
  if (ParticleBase* particle = m_Particle.get()) {
    particle->object().set_active(true);
    particle->InitParticleForUI(nullptr, false, 1.0f);
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Clear);
  }
  co_await engine::seconds(0.1f);
  SetTextOpacity(1.0f);
}

// ---- EquipPromoteStatusEntity ----

void EquipPromoteStatusEntity::InitializeEntity(StatType type, const CharacterStat& before,
                                                const CharacterStat& after) {
  InitializeEntity(type, before.GetValue(type), after.GetValue(type));
}

void EquipPromoteStatusEntity::InitializeEntity(StatType type, float before, float after) {
  m_eStatType = type;
  fBeforeValue = before;
  fAfterValue = after;
  // The kind's number is the index into the short names. The range check below also covers a
  // negative number, which turns into a very large index and gives an empty key.
  const auto index = static_cast<size_t>(engine::to_underlying(type));
  if (m_StatName) {
    m_StatName->SetLocaleKey(index < DefineLocalize::STATUSNAME_SHORT.size()
                                 ? std::string(DefineLocalize::STATUSNAME_SHORT[index])
                                 : std::string());
  }
  bool written = false;
  const std::string beforeText = EquipmentStatusEntity::FormatEquipValue(type, before, &written);
  if (written) SetText(m_BeforeValue.get(), beforeText);
  const std::string afterText = EquipmentStatusEntity::FormatEquipValue(type, after, &written);
  if (written) SetText(m_AfterValue.get(), afterText);
  SetArrowAndColor();
}

void EquipPromoteStatusEntity::InitializeEntityLv(int32_t beforeLevel, int32_t afterLevel) {
  // A level has no stat kind. Storing the levels as floats lets the same comparison choose the
  // arrow and colour as for stats.
  m_eStatType = StatType::NONE;
  fBeforeValue = static_cast<float>(beforeLevel);
  fAfterValue = static_cast<float>(afterLevel);
  if (m_StatName) m_StatName->SetLocaleKey("ui_localize_level");
  SetText(m_BeforeValue.get(), std::to_string(Utils::GetRoundInt(fBeforeValue)));
  SetText(m_AfterValue.get(), std::to_string(Utils::GetRoundInt(fAfterValue)));
  SetArrowAndColor();
}

// Needs both values stored beforehand. From 10 to 12 shows the first arrow icon and the rising
// colour, from 12 to 10 the second icon and the other colour, and from 10 to 10 hides the arrow
// and the after value so that only the before value remains.
void EquipPromoteStatusEntity::SetArrowAndColor() {
  const bool changed = !IsSameValue();
  const bool plus = IsPlusValue();
  if (AtlasImage* arrow = m_Arrow.get()) {
    arrow->object().set_active(changed);
    arrow->SetAtlas(AtlasType::UICOMMON, DefineSpriteAtlas::STATCOLORARROWICON[plus ? 0 : 1]);
  }
  if (LocalizeString* after = m_AfterValue.get()) {
    after->object().set_active(changed);
    after->SetColor(Utils::GetHtmlColor(plus ? kPlusColor : kMinusColor));
  }
}

std::vector<StatType> EquipPromoteStatusEntity::ListedKinds(const CharacterStat& before,
                                                            const CharacterStat& after) {
  std::vector<StatType> kinds;
  for (int32_t k = static_cast<int32_t>(StatType::HP); k <= static_cast<int32_t>(StatType::CCR);
       ++k) {
    const auto type = static_cast<StatType>(k);
    if (type == StatType::MR || type == StatType::MCRI || type == StatType::MR_P) continue;
    // Testing both sides keeps a kind that drops to 0 or starts from 0 in the list; a kind at 0 on
    // both sides is left out.
    if (before.GetValue(type) > 0 || after.GetValue(type) > 0) kinds.push_back(type);
  }
  return kinds;
}

void EquipPromoteStatusEntity::InitializeStatusList(
    const std::vector<engine::Ref<EquipPromoteStatusEntity>>& lines, const CharacterStat& before,
    const CharacterStat& after) {
  // Lines may still show an earlier comparison, so all are hidden before the needed ones are
  // switched on again.
  for (const auto& line : lines) {
    if (line) line->object().set_active(false);
  }
  std::vector<EquipPromoteStatusEntity*> used;
  size_t next = 0;
  for (StatType type : ListedKinds(before, after)) {
    while (next < lines.size() && !lines[next]) ++next;
    // Once the lines run out, the remaining kinds are dropped. Since kinds come in enum order,
    // those with the highest numbers are lost first.
    if (next >= lines.size()) break;
    EquipPromoteStatusEntity* line = lines[next++].get();
    line->object().set_active(true);
    line->InitializeEntity(type, before, after);
    used.push_back(line);
  }
  const auto rank = [](const EquipPromoteStatusEntity* line) {
    return line->IsPlusValue() ? 0 : line->IsSameValue() ? 1 : 2;
  };
  // The stable sort keeps enum order inside each group. With HP unchanged, ATK falling and DEF
  // rising, the lines end up as DEF, HP, ATK.
  std::stable_sort(used.begin(), used.end(),
                   [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
  for (size_t i = 0; i < used.size(); ++i)
    used[i]->object().set_sibling_index(static_cast<int>(i + 1));
}

// ---- The equipment stat window template ----

StatusInfomationSubWindow* BuildEquipStatusWindow(engine::SceneObject& parent, const char* name,
                                                  engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* statsObj = PopupTemplates::Child(parent, name, pos, size);
  auto* stats = statsObj->add_component<StatusInfomationSubWindow>();
  stats->m_isUseSort = true;
  // Two columns from the top left, in the rows' sibling order; hidden rows leave no gap.
  auto* grid = statsObj->add_component<engine::ui::GridLayout>();
  grid->cell_size = {440, 46};
  grid->spacing = {10, 4};
  grid->constraint_count = 2;
  using StatType = StatusEntity::StatType;
  const StatType kinds[] = {StatType::HP,   StatType::ATK,   StatType::DEF,   StatType::MR,
                            StatType::PCRI, StatType::DODG,  StatType::SPD,   StatType::ACC,
                            StatType::HP_P, StatType::ATK_P, StatType::DEF_P, StatType::MR_P};
  // The start positions follow the grid's pitch of 450 by 50: HP at (-225, 125), ATK at (225,
  // 125), and the last pair at y -125.
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const std::string kind(engine::enum_name(kinds[i]));
    const float x = i % 2 == 0 ? -225.0f : 225.0f;
    const float y = 125.0f - 50.0f * static_cast<float>(i / 2);
    engine::SceneObject* rowObj = PopupTemplates::Child(*statsObj, kind.c_str(), {x, y}, {440, 46});
    auto* row = rowObj->add_component<StatusEntity>();
    row->SetStatType(kinds[i]);
    // Name and value each take half of the 440 wide row, centred 110 to either side.
    row->m_NameText = PopupTemplates::Label(*rowObj, "Name", {-110, 0}, {220, 46});
    row->m_ValueText = PopupTemplates::Label(*rowObj, "Value", {110, 0}, {220, 46});
    stats->m_liStatusEntity.push_back(row);
  }
  return stats;
}
