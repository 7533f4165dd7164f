/*
 * Brings the balance tables up at start-up and answers skill, effect and map path lookups on them.
 * InitInstance loads a table group and hands it to TableManager::Init, and the skill and effect
 * lookups then read the registries behind TableManager. Outside the tool scenes a failed load or
 * build ends in a message box whose answer requests a restart.
 */
#include "tables/GameDataManager.h"

#include <algorithm>
#include <optional>

#include "core/GameRestart.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "model/DefineScene.h"
#include "tables/CSVTableReader.h"
#include "tables/TableManager.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"

namespace {

// Empty when there is no world or active scene, which InitInstance then treats like an ordinary
// game scene.
std::string ActiveSceneName() {
  engine::World* world = engine::World::current();
  if (!world || !world->active_scene()) return {};
  return world->active_scene()->name();
}

}  // namespace

// False means either the sync tool scene, where nothing is touched, or a failure already reported
// through ShowTableError. A tool scene gets true even when loading or building failed.
bool GameDataManager::InitInstance() {
  const std::string scene = ActiveSceneName();
  if (scene == DefineScene::SYNCTOOL_SCENE) return false;
  // The developer tool scenes read the tables from the editor's folder and go on whatever fails.
  const bool tool = scene == DefineScene::BATTLETOOL_SCENE || scene == DefineScene::CUT_SCENE;
  std::optional<std::string> folder;
  if (tool) folder = ApplicationDataPath + "/Resources/BalanceData";
  System = std::make_shared<SystemData>();
  SkeletalAnim = std::make_shared<SkeletalAnimData>();
  // Must come before the group is created, so that its reads see the prefix. Outside the tool
  // scenes the empty optional clears a prefix set earlier.
  TableData::CSVTableReader::SetPath(folder);

  // A group kept from an earlier failed build is built again as it is.
  if (!mTableGroup) {
    auto created = TableData::TableGroup::Create();
    if (created) {
      mTableGroup = std::move(created).value();
    } else if (!tool) {
      ShowTableError(kLoadingErrorTitle, "Android " + ApplicationVersion + "\r\n\r\n" +
                                             TableData::CSVTableReader::TraceMessage());
      return false;
    }
  }
  if (engine::Result<void> built = TableManager::Init(mTableGroup); !built && !tool) {
    // The registry's message is the whole story: the table reader's trace belongs to a load
    // that failed earlier (every table of this group loaded) and would point at the wrong table.
    ShowTableError(kInitErrorTitle, InitErrorDetail(built.error().message, {}));
    return false;
  }
  // Reached only when the build succeeded or a tool scene ignored its failure. Dropping the group
  // makes a later call load the tables again, while the early return above keeps it for the next
  // attempt.
  mTableGroup.reset();
  return true;
}

void GameDataManager::InitializeMapPath() {
  // The size comes from the chapter count, so the tables must be built first. Until this runs,
  // GetMapPath answers null.
  MapPath = std::make_shared<PathGroup>(TableManager::GetChapterCount());
}

SharedList<PathData> GameDataManager::GetMapPath(int _mapIndex) const {
  return MapPath ? MapPath->GetPathData(_mapIndex) : nullptr;
}

SkeletonDataAsset GameDataManager::GetSkeletalAnimAsset(std::string_view _name) const {
  return SkeletalAnim ? SkeletalAnim->GetAsset(_name) : SkeletonDataAsset();
}

std::string GameDataManager::InitErrorDetail(std::string_view message, std::string_view trace) {
  std::string detail(message);
  detail += "\n\n";
  // The trace keeps its lines apart with CR LF; the box shows them one per line.
  bool first = true;
  // Empty pieces are dropped, so a trace "a\r\nb\r\n" adds "a\nb" with no trailing line break.
  for (const std::string& line : engine::split(trace, "\r\n", /*skip_empty=*/true)) {
    if (!first) detail += '\n';
    detail += line;
    first = false;
  }
  return detail;
}

void GameDataManager::ShowTableError(const char* title, std::string message) {
  // With no UI to show a box, the error is only logged and no restart is requested.
  if (!Ui) {
    engine::log::error(std::string(title) + "\n" + message);
    return;
  }
  Ui->ShowMessageBox(GameDataUi::ELayerType::Front, [](bool) { GameRestart::Request(); }, false,
                     false, {title, std::move(message), kRestartLabel});
}

const TableManager::Rows<TableData::TableData_Skillbase>* GameDataManager::FindSkillList(
    int32_t _casterId, bool _ignoreDefault) {
  return _ignoreDefault ? TableManager::Skill::Base::FindManyIgnoreDefault(_casterId)
                        : TableManager::Skill::Base::FindMany(_casterId);
}

int32_t GameDataManager::GetCurSkillLV(int32_t _nUnitID, int32_t _nCurTier, int32_t _nSkillSlot) {
  if (_nSkillSlot == 0) return 1;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(_nUnitID);
  // The level row is chosen by the unit's maximum grade, not its current tier; an unknown unit
  // uses grade 1.
  const int32_t maxGrade = unit ? unit->MaxGrade : 1;
  const TableData::TableData_Skilllv* row = TableManager::Skill::Level::Find(maxGrade, _nSkillSlot);
  if (!row) return 0;
  // Thresholds are tested from the highest level down, and 0 marks a level that cannot be reached.
  // With thresholds 1, 3, 5, 0 for levels 1 to 4, tier 4 gives level 2 and tier 5 gives level 3.
  if (row->SkillLV4 != 0 && _nCurTier >= row->SkillLV4) return 4;
  if (row->SkillLV3 != 0 && _nCurTier >= row->SkillLV3) return 3;
  if (row->SkillLV2 != 0 && _nCurTier >= row->SkillLV2) return 2;
  if (row->SkillLV1 != 0 && _nCurTier >= row->SkillLV1) return 1;
  return 0;
}

// Judges by the first slot 0 skill alone: sight values 1.5 and 1.0 sum to 2.5 and count as melee,
// 2.0 and 1.0 do not. A unit without such a skill is not melee.
bool GameDataManager::IsRangerClassMelee(int32_t _nUnitID) {
  const auto* skills = TableManager::Skill::Base::FindMany(_nUnitID, 0);
  if (!skills || skills->empty() || !skills->front()) return false;
  const float reach = skills->front()->SightX + skills->front()->SightY;
  return reach < 2.8f;
}

std::optional<TableManager::Rows<TableData::TableData_Skillfx>> GameDataManager::GetSkillFXList2(
    int32_t _nSkillID, int32_t _nSkillLV) {
  using FxRow = TableData::TableData_Skillfx;
  // Skill id 0 gives no list at all, while a skill without effect rows gives an empty one.
  if (_nSkillID == 0) return std::nullopt;
  // Per effect id, the first row in table order of the highest level at or below the asked one.
  TableManager::Map<int32_t, Shared<const FxRow>> best;
  const TableManager::Rows<FxRow>* rows = TableManager::Skill::FX::FindMany(_nSkillID);
  if (!rows) return TableManager::Rows<FxRow>{};
  for (const Shared<const FxRow>& row : *rows) {
    if (!row || row->SkillLV > _nSkillLV) continue;
    if (Shared<const FxRow>* kept = best.find(row->ID)) {
      // The strict comparison keeps the earlier row when levels tie. With rows at levels 1, 2 and
      // 4 and level 3 asked, the level 2 row stays.
      if (row->SkillLV > (*kept)->SkillLV) *kept = row;
    } else {
      best.try_add(row->ID, row);
    }
  }
  TableManager::Rows<FxRow> out;
  for (const auto& [id, row] : best) out.push_back(row);
  // Sorting by effect id frees the result from the map's iteration order.
  std::stable_sort(
      out.begin(), out.end(),
      [](const Shared<const FxRow>& a, const Shared<const FxRow>& b) { return a->ID < b->ID; });
  return out;
}

const TableData::TableData_Skillfx* GameDataManager::FindSkillFXData(int32_t _nSkillFXID,
                                                                     int32_t _nSkillLV) {
  // Static, so the pointer handed out for a missing effect stays valid after the return; callers
  // share this one default row.
  static const TableData::TableData_Skillfx kDefault{};
  for (int32_t level = _nSkillLV;; --level) {
    if (const auto* row = TableManager::Skill::FX::Find(_nSkillFXID, level)) return row;
    // Checked after the lookup, so the asked level is tried at least once: level 3 tries 3, 2, 1,
    // and level 0 tries only 0.
    if (level <= 1) break;
  }
  return &kDefault;
}
