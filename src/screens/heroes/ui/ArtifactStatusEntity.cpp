/*
 * Works out the stats of an artifact, turns them into text and lends the line objects that show
 * them. A caller asks which types are worth a line, takes one pooled line for each and fills it
 * with one of the three InitializeStatus forms. These get their numbers from the same stats lookup
 * and their wording from the shared text functions, which keep no state. Lines that were taken
 * have to be given back to the pool by the caller.
 */
#include "screens/heroes/ui/ArtifactStatusEntity.h"

#include <cstdio>

#include "core/ObjectPoolManager.h"
#include "core/Utils.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "localization/LocalizeManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/LocalizeString.h"

using Battle::CharacterStat;
using StatType = ArtifactStatusEntity::StatType;

namespace {

// Relies on the percentage types standing together in the enum; a flat type added between HP_P and
// MR_P would be shown as a percentage.
bool IsPercentage(StatType type) { return type >= StatType::HP_P && type <= StatType::MR_P; }

}  // namespace

StatType ArtifactStatusEntity::FlatKindOf(StatType type) {
  switch (type) {
    case StatType::HP_P:
      return StatType::HP;
    case StatType::ATK_P:
      return StatType::ATK;
    case StatType::DEF_P:
      return StatType::DEF;
    case StatType::MR_P:
      return StatType::MR;
    default:
      // NONE is the sign for "no flat type", which AddStatText turns into an empty text.
      return StatType::NONE;
  }
}

namespace {

std::string StatName(StatType type) {
  // The enum's number is the key of the name, so renumbering the types would change the names
  // shown.
  return LocalizeManager::Instance()->GetStatusName(static_cast<int32_t>(type));
}

}  // namespace

CharacterStat ArtifactStatusEntity::Stats(int32_t artifactId, int32_t level) {
  // The listing and the shown values both go through here with the same flag, so a line is listed
  // by the same numbers it later shows.
  return CharacterStat::GetEquipmentStat(artifactId, level, false);
}

std::vector<StatType> ArtifactStatusEntity::ListedTypes(int32_t artifactId, int32_t level) {
  const CharacterStat stats = Stats(artifactId, level);
  std::vector<StatType> out;
  // Counts over the plain number with both ends included, the same range IsListed accepts. The
  // stats are fetched once, before the loop.
  for (int32_t t = static_cast<int32_t>(StatType::NONE); t <= static_cast<int32_t>(StatType::CCR);
       ++t) {
    if (IsListed(static_cast<StatType>(t), stats)) out.push_back(static_cast<StatType>(t));
  }
  return out;
}

namespace {

// A line 600 x 50: the name at the left, the value beside it, the extra text at the right.
void BuildLine(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {600, 50};
  auto* line = root.add_component<ArtifactStatusEntity>();
  // Name covers -300 to -60 and value -40 to 160, which leaves a gap of 20 between them.
  line->m_StatName = PopupTemplates::Label(root, "Name", {-180, 0}, {240, 50});
  line->m_StatValue = PopupTemplates::Label(root, "Value", {60, 0}, {200, 50});
  line->m_AddStat = PopupTemplates::Label(root, "Add", {240, 0}, {160, 50});
}

}  // namespace

// Both names share one builder; what a line shows depends on the InitializeStatus form called on
// it, not on its template.
void ArtifactStatusEntity::RegisterTemplates() {
  engine::TemplateRegistry::add(kTemplate, BuildLine);
  engine::TemplateRegistry::add(kUpgradeTemplate, BuildLine);
}

// Only the place of the line is prepared here. A pooled line may carry the texts of its last use,
// so the caller has to follow with an InitializeStatus form.
ArtifactStatusEntity* ArtifactStatusEntity::Take(std::string_view templateName,
                                                 engine::Transform& parent) {
  auto* line = ObjectPoolManager::Instance()->GetItem<ArtifactStatusEntity>(
      templateName, AssetBundleType::Prefab_UI_Artifact, &parent);
  if (line) Utils::ResetLocalTransform(line->transform());
  return line;
}

// Uses the same bundle type as Take. Lines that no longer exist are skipped, and the emptied list
// keeps a second call from returning a line twice.
void ArtifactStatusEntity::GiveBack(std::vector<engine::Ref<ArtifactStatusEntity>>& lines) {
  for (auto& line : lines) {
    if (line) {
      ObjectPoolManager::Instance()->ReturnItem(&line->object(),
                                                AssetBundleType::Prefab_UI_Artifact, false);
    }
  }
  lines.clear();
}

bool ArtifactStatusEntity::IsListed(StatType type, const CharacterStat& stats) {
  if (type == StatType::MR || type == StatType::MCRI || type == StatType::MR_P) return false;
  // Types outside the range are turned away before the value is read.
  if (type < StatType::NONE || type > StatType::CCR) return false;
  return stats.GetValue(type) > 0;
}

std::string ArtifactStatusEntity::StatValueText(StatType type, const CharacterStat& stats,
                                                const std::string& prefix) {
  const float value = stats.GetValue(type);
  std::string number;
  if (IsPercentage(type)) {
    char buffer[32];
    // Example: 0.125 becomes "12.5", and with the prefix "+" the text is "+12.5" followed by the
    // type's measure.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value) * 100.0);
    number = buffer;
  } else {
    number = Helper_Currency::ChangeMeasureToNumber(Utils::GetRoundInt(value));
  }
  return prefix + number + LocalizeManager::GetMeasureString(type);
}

// For ATK_P the flat type is ATK, so the converted amount is read from ATK; for ATK itself there
// is nothing to convert and the text is empty.
std::string ArtifactStatusEntity::AddStatText(StatType type, const CharacterStat& defaults,
                                              const CharacterStat& stats) {
  const StatType base = FlatKindOf(type);
  if (base == StatType::NONE) return "";
  const CharacterStat flat = CharacterStat::PercentageToNormalStat(defaults, stats);
  return "(+" + Helper_Currency::ChangeMeasureToNumber(Utils::GetRoundInt(flat.GetValue(base))) +
         ")";
}

void ArtifactStatusEntity::SetColored(LocalizeString* label, const std::string& text,
                                      const std::string& color) {
  // The colour goes into a rich text tag, so it is passed as text such as "#7F6143".
  if (label) label->SetCustomText("<color=" + color + ">" + text + "</color>");
}

void ArtifactStatusEntity::InitializeStatus(StatType type,
                                            const TableData::TableData_Artifact* artifact,
                                            int32_t level, const std::string& color) {
  // Without a row the stats are asked for id 0, so the pointer may be null.
  const CharacterStat stats = Stats(artifact ? artifact->EquipID : 0, level);
  SetColored(m_StatName.get(), StatName(type) + " :", color);
  SetColored(m_StatValue.get(), StatValueText(type, stats, ""), color);
  // Hidden explicitly, as a pooled line may have shown this text in another form before.
  if (m_AddStat) m_AddStat->object().set_active(false);
}

void ArtifactStatusEntity::InitializeStatus(StatType type, const ZKShare::Define::SHero& hero,
                                            const ZKShare::Define::SArtifact& artifact,
                                            const std::string& color) {
  const CharacterStat stats = Stats(artifact.artifactid, artifact.level);
  SetColored(m_StatName.get(), StatName(type) + " :", color);
  SetColored(m_StatValue.get(), StatValueText(type, stats, ""), color);
  const std::string add = AddStatText(type, CharacterStat::GetDefaultStat(hero), stats);
  if (m_AddStat) {
    // Switched in both directions, so a line reused for a flat type loses the old amount and one
    // reused for a percentage type gets its label back.
    m_AddStat->object().set_active(!add.empty());
    if (!add.empty()) m_AddStat->SetCustomText(add);
  }
}

// Example: level 2 with an offset of 1 shows the value of level 2 in the value label and that of
// level 3 in the extra one. The extra text is the full value at that level, not the difference,
// and gets no colour tag.
void ArtifactStatusEntity::InitializeStatus(StatType type,
                                            const ZKShare::Define::SArtifact& artifact,
                                            int32_t offsetLevel, const std::string& color) {
  SetColored(m_StatName.get(), StatName(type), color);
  SetColored(m_StatValue.get(),
             StatValueText(type, Stats(artifact.artifactid, artifact.level), "+"), color);
  if (m_AddStat) {
    m_AddStat->object().set_active(true);
    m_AddStat->SetCustomText(
        StatValueText(type, Stats(artifact.artifactid, artifact.level + offsetLevel), "+"));
  }
}
