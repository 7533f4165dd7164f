/*
 * Turns a sample folder into one BattleSamples set and publishes that set to the game's shared
 * registries. LoadBattleSamples runs the table, skeleton, sync and settings loaders in turn on the
 * same set, stops at the first error, and checks the references between them last, since that
 * needs tables, skeletons and sync all filled. A missing sub-folder counts as an empty one; only
 * the top folder must exist. Afterwards InitTables has to run before RegisterAssets, and the set
 * must outlive its registered skeletons, which are handed over as raw pointers.
 */
#include "tools/battle/BattleSamples.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/data/AnimSyncData.h"
#include "battle/skills/SkillFXID.h"
#include "core/Utils.h"
#include "engine/anim/skeleton_data.h"
#include "engine/base/strings.h"
#include "engine/io/fs.h"
#include "engine/io/json.h"
#include "tables/CSVTableReader.h"
#include "tables/CSVTableSource.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"  // Init: the sample set's tables become the registry
#include "tables/rows/AllTables.h"

#ifndef ZK_BATTLE_SAMPLES_DIR
// Used when the build defines no path; being relative, it resolves against the working directory
// of the process.
#define ZK_BATTLE_SAMPLES_DIR "samples/battle"
#endif

namespace headless {
namespace {

namespace fs = std::filesystem;

engine::Error FileError(const fs::path& file, std::string_view what) {
  return engine::Error(file.string() + ": " + std::string(what));
}

// The sample folder's tables as the built-in balance tables: "<name>.csv" from its folder.
class FolderTableSource final : public TableData::CSVTableSource {
 public:
  explicit FolderTableSource(fs::path dir) : dir_(std::move(dir)) {}
  bool IsBuiltinBalance() const override { return true; }
  // Only LoadBalanceText yields text here; the resource and bank lookups answer that they hold
  // nothing.
  std::optional<std::string> LoadResourceText(const std::string&) override { return std::nullopt; }
  void UnloadResourceText(const std::string&) override {}
  std::optional<std::string> LoadBalanceText(const std::string& name) override {
    engine::Result<std::string> text = engine::fs::read_all(dir_ / (name + ".csv"));
    // The read error's own text is dropped, so the caller learns only that the table has no text.
    if (!text.ok()) return std::nullopt;
    return std::move(text).value();
  }
  const BankRows* FindBankRows(const std::string&) override { return nullptr; }
  void RemoveBankRows(const std::string&) override {}

 private:
  fs::path dir_;
};

// Puts the folder's source in place for the load and the one before it back afterwards.
class SourceSwap {
 public:
  explicit SourceSwap(std::shared_ptr<TableData::CSVTableSource> source)
      : previous_(TableData::CSVTableReader::SharedSource()) {
    // The member initializer has already saved the old source by the time this line replaces it.
    TableData::CSVTableReader::SetSource(std::move(source));
  }
  // Runs on every way out of the scope, so an early error return also restores the old source.
  ~SourceSwap() { TableData::CSVTableReader::SetSource(previous_); }
  // A copy would put the old source back a second time, possibly over one set in between.
  SourceSwap(const SourceSwap&) = delete;
  SourceSwap& operator=(const SourceSwap&) = delete;

 private:
  std::shared_ptr<TableData::CSVTableSource> previous_;
};

// The files of a sub-folder ending in the extension, by name; none for a missing folder.
std::vector<fs::path> FilesOf(const fs::path& dir, std::string_view extension) {
  std::vector<fs::path> out;
  std::error_code ec;
  // The error-code overload keeps a missing folder from throwing; it gives the empty list instead.
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    // The strict size test leaves out a file named just ".csv", so StemOf yields at least one
    // character for the files listed here.
    if (entry.is_regular_file() && name.size() > extension.size() && name.ends_with(extension))
      out.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the load order, and so which error is met first,
  // repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

// Strips the whole extension given: "a.skel.json" with ".skel.json" gives "a", where the path's
// own stem() would leave "a.skel". The name must end in the extension, as those from FilesOf do; a
// shorter name would wrap the subtraction.
std::string StemOf(const fs::path& file, std::string_view extension) {
  const std::string name = file.filename().string();
  return name.substr(0, name.size() - extension.size());
}

// Crosses each known table off the set of file names found, so whatever remains at the end is a
// file that no loader claims. The set gets its tables only after every check has passed.
engine::Result<void> LoadTables(const fs::path& dir, BattleSamples& set) {
  std::set<std::string> present;
  for (const fs::path& file : FilesOf(dir, ".csv")) present.insert(StemOf(file, ".csv"));
  auto group = std::make_shared<TableData::TableGroup>();
  // Stays in scope to the end of the function, so all loads below read from this folder.
  SourceSwap swap(std::make_shared<FolderTableSource>(dir));
  engine::Result<void> failed = engine::Result<void>();
  // Every loader is present: read from its file when the folder has one, else empty.
#define ZK_SAMPLE_LOAD_(Name)                                                          \
  if (failed.ok()) {                                                                   \
    if (present.erase(#Name) != 0) {                                                   \
      if (engine::Result<void> r = TableData::Load##Name(group->Name##Table); !r.ok()) \
        failed = FileError(dir / (#Name ".csv"), r.error().message);                   \
    } else {                                                                           \
      group->Name##Table = TableData::Name##Table::New();                              \
    }                                                                                  \
  }
  // Expands once per listed table. With UnitBase.csv in the folder, the entry for UnitBase erases
  // its name (erase gives 1) and calls LoadUnitBase; without the file erase gives 0 and the table
  // is made empty. After a first failure the remaining expansions do nothing.
  ZK_TABLE_LIST(ZK_SAMPLE_LOAD_)
#undef ZK_SAMPLE_LOAD_
  if (!failed.ok()) return failed;
  // Catches a misspelt file name, which would otherwise leave its table silently empty. Only the
  // first leftover in name order is reported.
  if (!present.empty())
    return FileError(dir / (*present.begin() + ".csv"), "no balance table has this name");
  set.tables = std::move(group);
  return {};
}

engine::Result<void> LoadSkeletons(const fs::path& dir, BattleSamples& set) {
  for (const fs::path& file : FilesOf(dir, ".skel.json")) {
    engine::Result<std::string> text = engine::fs::read_all(file);
    if (!text.ok()) return FileError(file, text.error().message);
    engine::Result<engine::anim::SkeletonData> data = engine::anim::parse_skeleton(text.value());
    if (!data.ok()) return FileError(file, data.error().message);
    const std::string name = StemOf(file, ".skel.json");
    // The parsed data moves into a shared const object owned by the asset, and the map owns the
    // asset, so its address stays fixed while the set lives.
    set.skeletons.emplace(
        name,
        std::make_unique<engine::anim::SkeletonDataAsset>(
            name, std::make_shared<const engine::anim::SkeletonData>(std::move(data).value())));
  }
  return {};
}

// One record a line; empty lines are skipped. A record must name a clip that has events, and
// its event type and skill effect must be ones the battle knows.
engine::Result<void> LoadSync(const fs::path& dir, BattleSamples& set) {
  for (const fs::path& file : FilesOf(dir, ".json")) {
    const std::string stem = StemOf(file, ".json");
    int32_t unitID = 0;
    // stoi throws both for a name that does not start with a number and for a number outside the
    // range of int; either ends in the same error.
    try {
      unitID = std::stoi(stem);
    } catch (...) {
      return FileError(file, "a sync file is named by its unit id");
    }
    engine::Result<std::string> text = engine::fs::read_all(file);
    if (!text.ok()) return FileError(file, text.error().message);
    auto table = std::make_shared<ActorAnimSyncData>();
    int32_t line = 0;
    for (const std::string& record : engine::split(text.value(), '\n')) {
      // Counted before the blank test, so a skipped line still advances the number that errors
      // report.
      ++line;
      if (engine::trim(record).empty()) continue;
      const std::string where = "line " + std::to_string(line) + ": ";
      std::optional<AnimEventSaveInfo> info = AnimSyncIntegratedDataLoader::JsonReadRecord(record);
      if (!info) return FileError(file, where + "not a JSON record");
      if (!Utils::IsDefinedEnum<ANIMEVENT_TYPE>(info->sEventType))
        return FileError(file, where + "unknown event type " + info->sEventType);
      // The converter answers NONE for unknown text as well as for the text "NONE", so the text
      // itself is compared to tell them apart: "NONE" passes, a misspelt effect is rejected.
      if (Battle::SkillFXID_Converter::StringToEnum(info->sSkillFXID) == Battle::SkillFXID::NONE &&
          info->sSkillFXID != "NONE")
        return FileError(file, where + "unknown skill effect " + info->sSkillFXID);
      // Files the event under its clip in the table and updates the total count; a false answer
      // means the clip was not found.
      if (!AnimSyncIntegratedDataLoader::SetEventInfo(*info, table->eventInfoDic,
                                                      table->totalEventCount))
        return FileError(file, where + "no clip with events is named " + info->sAnimState);
    }
    // Reached only when every record of the file was accepted, so a half-read table never enters
    // the set.
    set.sync[unitID] = std::move(table);
  }
  return {};
}

// Decodes a whole file into one record. On failure the target pointer is left as it was.
template <class T>
engine::Result<void> LoadRecord(const fs::path& file, Shared<const T>& into) {
  engine::Result<std::string> text = engine::fs::read_all(file);
  if (!text.ok()) return FileError(file, text.error().message);
  engine::Result<T> record = engine::json::decode<T>(text.value());
  if (!record.ok()) return FileError(file, record.error().message);
  into = std::make_shared<const T>(std::move(record).value());
  return {};
}

// The accepted names are fixed here: a new kind of record needs its own branch and its own field
// in BattleSamples, or its file fails the load.
engine::Result<void> LoadSettings(const fs::path& dir, BattleSamples& set) {
  for (const fs::path& file : FilesOf(dir, ".asset")) {
    const std::string name = StemOf(file, ".asset");
    engine::Result<void> r = engine::Result<void>();
    if (name == "BattleConstants") {
      r = LoadRecord(file, set.constants);
    } else if (name == "BattleAudios") {
      r = LoadRecord(file, set.audios);
    } else if (name == "ParticleProjectileNames") {
      r = LoadRecord(file, set.names);
    } else {
      return FileError(file, "not a battle settings record the runner reads");
    }
    if (!r.ok()) return r;
  }
  return {};
}

// Every unit row names a skeleton of the set, and every sync file a unit row.
engine::Result<void> CheckReferences(const fs::path& folder, const BattleSamples& set) {
  for (const auto& row : set.tables->UnitBaseTable->List) {
    // An empty skeleton name is allowed and skips the lookup.
    if (!row->SkeletonDataName.empty() &&
        set.skeletons.find(row->SkeletonDataName) == set.skeletons.end())
      return FileError(folder / "tables" / "UnitBase.csv",
                       "unit " + std::to_string(row->ID) + " names the skeleton " +
                           row->SkeletonDataName + ", which skeletons/ lacks");
  }
  // Checked in this direction only: a unit row without a sync file passes.
  for (const auto& [unitID, table] : set.sync) {
    const auto& units = set.tables->UnitBaseTable->List;
    const bool found = std::any_of(units.begin(), units.end(),
                                   [id = unitID](const auto& r) { return r->ID == id; });
    if (!found)
      return FileError(folder / "sync" / (std::to_string(unitID) + ".json"),
                       "no unit row has this id");
  }
  return {};
}

}  // namespace

// Defined here rather than in the header, which only forward-declares SkeletonDataAsset:
// destroying the map's unique_ptr values needs the complete type.
BattleSamples::BattleSamples() = default;
BattleSamples::~BattleSamples() = default;

engine::Result<void> BattleSamples::InitTables() const { return TableManager::Init(tables); }

void BattleSamples::RegisterAssets() const {
  GameDataManager* existing = GameDataManager::ExistingInstance();
  if (existing == nullptr) {
    // Made here, the game data's own load finds no table source (the set's tables are in the
    // registry already): its error box goes to a stand-in that shows nothing.
    const std::shared_ptr<GameDataUi> previous = GameDataManager::Ui.shared();
    GameDataManager::Ui = std::make_shared<RecordingGameDataUi>();
    existing = GameDataManager::Instance();
    GameDataManager::Ui = previous;
  }
  GameDataManager& data = *existing;
  // An existing skeleton store is kept, so entries registered under other names survive.
  if (!data.SkeletalAnim) data.SkeletalAnim = std::make_shared<SkeletalAnimData>();
  // Keys are lower-cased, so two names differing only in case share one entry. An entry already
  // under the key is replaced, which also drops its pointer into an earlier set.
  for (const auto& [name, asset] : skeletons)
    data.SkeletalAnim->data.insert_or_assign(engine::to_lower_ascii(name),
                                             SkeletonDataAsset(asset.get()));
  auto& cache = ActorAnimSyncData::_cacheAnimSyncDic();
  // The cache is keyed by the id as decimal text, so unit 11 is stored under "11", over any
  // earlier entry.
  for (const auto& [unitID, table] : sync) cache[std::to_string(unitID)] = table;
}

// Gives an empty list when the tables are not loaded or no row has this index, otherwise five ids.
std::vector<int32_t> BattleSamples::CampaignEnemies(int32_t battleID) const {
  std::vector<int32_t> ids;
  if (!tables || !tables->BattleCampaignTable) return ids;
  for (const auto& row : tables->BattleCampaignTable->List) {
    if (row->Index != battleID) continue;
    // Table slots count from 1 and the list from 0, so slot 3 lands at position 2. Pushing 0 for
    // an empty slot keeps the later enemies in their places.
    for (int32_t slot = 1; slot <= 5; ++slot) {
      const auto enemy = TableData::GetStageBattleEnemy(*row, slot);
      ids.push_back(enemy ? enemy->ID : 0);
    }
    // Only the first matching row counts; a second one would append five more ids.
    break;
  }
  return ids;
}

std::filesystem::path DefaultSamplesFolder() { return ZK_BATTLE_SAMPLES_DIR; }

engine::Result<std::shared_ptr<const BattleSamples>> LoadBattleSamples(
    const std::filesystem::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return FileError(folder, "no such folder");
  auto set = std::make_shared<BattleSamples>();
  set->folder = folder;
  // The loaders share one signature, which lets them run from a list; tables come first.
  for (auto step : {&LoadTables, &LoadSkeletons, &LoadSync, &LoadSettings}) {
    // The sub-folder is picked by comparing function pointers. A loader added to the list needs
    // its own comparison here, or it would be given "settings".
    const char* sub = step == &LoadTables      ? "tables"
                      : step == &LoadSkeletons ? "skeletons"
                      : step == &LoadSync      ? "sync"
                                               : "settings";
    if (engine::Result<void> r = step(folder / sub, *set); !r.ok()) return r.error();
  }
  // Runs after the loop because it dereferences the unit table that LoadTables sets.
  if (engine::Result<void> r = CheckReferences(folder, *set); !r.ok()) return r.error();
  // From here on the set is shared as const, so its holders can publish it but not alter its
  // members.
  return std::shared_ptr<const BattleSamples>(std::move(set));
}

}  // namespace headless
