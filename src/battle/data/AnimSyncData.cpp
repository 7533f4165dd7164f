/*
 * Turns the binary record of what happens during a unit's animations into per-clip event lists
 * with matching counts, and keeps one table per unit in a process-wide cache.
 * ActorAnimSyncData::LoadSyncData asks the loader for a file named by the unit id; LoadFile
 * fetches the bytes, ReadEvents walks header and records, and SetEventInfo parses each record's
 * names into enumerations, then appends and counts the event. Two record layouts share that path
 * and differ only in the function that reads one record. A load that fails still yields a table,
 * emptied, so users of the table need no failure case. The JSON readers fill the same record type
 * but do not touch the tables.
 */
#include "battle/data/AnimSyncData.h"

#include <algorithm>
#include <charconv>

#include "battle/data/SyncBinaryReader.h"
#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "core/Utils_Text.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/json.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace {

using LoadResult = AnimSyncIntegratedDataLoader::LoadResult;

std::string RemoveQuotes(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
  return s;
}

// Assigns out only after a successful read, so a failed read leaves the field with its earlier
// value.
bool ReadText(SyncBinaryReader& r, std::string& out) {
  std::string s;
  if (!r.ReadString(s)) return false;
  out = RemoveQuotes(std::move(s));
  return true;
}

// An unknown name is not an error: it gives the default, so one odd name in a record does not fail
// the whole file.
template <class E>
E DefinedOr(std::string_view text, E defaultValue) {
  return Utils::IsDefinedEnum<E>(text) ? Utils::ParseEnum<E>(text, defaultValue) : defaultValue;
}

// The version and count of a file, or the header's failure.
LoadResult ReadHeader(SyncBinaryReader& r, size_t size, int32_t& version, int32_t& count) {
  // The size is checked before anything is read, so an 8-byte file with a valid header and count 0
  // is still refused as too small.
  if (size < AnimSyncIntegratedDataLoader::kMinFileSize) return LoadResult::Failed_Small_FileSize;
  if (!r.ReadInt32(version) || !r.ReadInt32(count)) return LoadResult::Failed_Read_CrashFile;
  // Only newer versions are refused. Versions up to 6 pass here and are handled by ReadEvents as
  // records without fields.
  if (version > SYNC_DATA_VERSION::ver) return LoadResult::Failed_OverVersion;
  return LoadResult::Success;
}

// Reads the file of a name from the AnimSyncData bundle and hands its bytes to read; a read
// failure (or, with always_release, any outcome) releases the file.
template <class Read>
LoadResult LoadFile(std::string_view fileName, ActorAnimSyncData::CountGrid& grid,
                    bool always_release, Read read) {
  // Counts are zeroed before the name is checked, so every failure below leaves a zero grid. The
  // map is not emptied here: a caller that passes filled lists gets the new events appended, and
  // lists and counts no longer agree.
  for (auto& row : grid) row.fill(0);
  if (fileName.empty()) return LoadResult::Failed_Invalid_Character_Name;
  // The cut comes before the key check so that a copy suffix is not judged as part of the name:
  // "1001(Clone)" is looked up as "1001".
  const std::string name = Helper_AnimEvent::IgnoreCloneString(fileName);
  if (!engine::is_key_name(name)) return LoadResult::Failed_Invalid_Character_Name;
  engine::Ref<engine::TextAsset> file = ResourceManager::Instance()->LoadAsset<engine::TextAsset>(
      AssetBundleType::AnimSyncData, name, {"bytes"});
  if (!file) return LoadResult::NotFoundSyncFile;
  // The reader works on the file's own bytes, so file must stay held until read returns. The
  // events keep their own strings and need nothing from the file afterwards.
  const LoadResult result = read(file->bytes());
  // Failed_Small_FileSize and Failed_OverVersion do not count as read failures here: with
  // always_release false no unload is asked for after them, just as after Success.
  if (always_release || result == LoadResult::Failed_Read_CrashFile) {
    ResourceManager::Instance()->UnloadAsset(file);
  }
  return result;
}

// Reads the header and the records of a file; read_record(reader, version, info) fills a record
// of version 7 or later (older records hold no fields).
template <class ReadRecord>
LoadResult ReadEvents(std::string_view bytes, ActorAnimSyncData::EventMap& map,
                      ActorAnimSyncData::CountGrid& grid, ReadRecord read_record) {
  SyncBinaryReader r(bytes);
  int32_t version = 0, count = 0;
  const LoadResult header = ReadHeader(r, bytes.size(), version, count);
  if (header != LoadResult::Success) return header;
  // Records without fields take no bytes: more of them than the file has bytes is no file.
  if (version <= 6 && count > 0 && static_cast<size_t>(count) > bytes.size()) {
    return LoadResult::Failed_Read_CrashFile;
  }
  // A count of zero or less gives Success with no events. From version 7 on the count needs no
  // check beforehand, because the first record that runs out of bytes ends the loop.
  for (int32_t i = 0; i < count; ++i) {
    // A fresh record each time, so a field that the layout or version does not hold gets its
    // default and not the value of the record before.
    AnimEventSaveInfo info;
    if (version >= 7 && !read_record(r, version, info)) return LoadResult::Failed_Read_CrashFile;
    // The answer is ignored on purpose of the format: an event whose clip has no list is skipped
    // and the load still succeeds, so the lists may hold fewer events than the header's count.
    AnimSyncIntegratedDataLoader::SetEventInfo(info, map, grid);
  }
  return LoadResult::Success;
}

}  // namespace

// ---- AnimEvent, Helper_AnimEvent, FireEffectInfo ----

std::string AnimEvent::EventTypeToString(ANIMEVENT_TYPE t) {
  return t == ANIMEVENT_TYPE::SOUND ? std::string("AUDIO") : engine::enum_name(t);
}

void Helper_AnimEvent::ClearAnimEventSaveInfo(AnimEventSaveInfo& info) {
  info = AnimEventSaveInfo{};
}

// Goes through SetSaveInfo so that the enumerations are parsed from the default texts and the two
// cannot drift apart.
void Helper_AnimEvent::ClearAnimEvent(AnimEvent& e) {
  SetSaveInfo(e, AnimEventSaveInfo{}, ANIMATION_CLIP::IDLE);
}

// Overwrites every field of the event, so a used one can be passed. The clip comes from the caller
// and is not parsed from info.sAnimState; the two may differ, as in ForceMakeSyncData_Impl.
void Helper_AnimEvent::SetSaveInfo(AnimEvent& e, const AnimEventSaveInfo& info,
                                   ANIMATION_CLIP clip) {
  e.assetBundleType = AssetBundleType::Prefab_Particle;
  e.info = info;
  e.eAnimState = clip;
  e.eEventType = DefinedOr(info.sEventType, ANIMEVENT_TYPE::EFFECT);
  e.eProjectileBoneType = Battle::ProjectileBoneType::TypeToEnum(info.sProjectilePositionType);
  e.eEffectTargetType = Battle::EffectTargetTypeConverter::TypeToEnum(info.sEffectTargetType);
  e.eEffectOwnerType = Battle::EffectOwnerTypeConverter::TypeToEnum(info.sEffectOwnerType);
  e.eSoundAssetBundleType = DefinedOr(info.sSoundAssetBundleType, AssetBundleType::Sfx_Unit);
  e.eShaderType = Battle::UnitShaderInfo::TypeToEunm(info.sUnitShaderType);
  e.eSkillFXID = Battle::SkillFXID_Converter::StringToEnum(info.sSkillFXID);
}

// Without a "(" find gives npos and substr keeps the whole name. A name that starts with "("
// becomes empty.
std::string Helper_AnimEvent::IgnoreCloneString(std::string_view name) {
  return std::string(name.substr(0, name.find('(')));
}

// These clamps are not applied while loading: SetSaveInfo stores the floats as read, so code that
// needs a value in range has to call them itself. For example 1.4 becomes 1 here.
float Helper_AnimEvent::ClampScreenEffect_ExecuteTransTime(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
float Helper_AnimEvent::ClampScreenEffect_UndoTransTime(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
float Helper_AnimEvent::ClampScreenEffect_KeepTime(float v) { return std::clamp(v, 0.0f, 3.0f); }
float Helper_AnimEvent::ClampScreenEffect_ShakePoer(float v) { return std::clamp(v, 0.0f, 0.5f); }
float Helper_AnimEvent::ClampTeleportHitOffset(float v) { return std::clamp(v, 0.0f, 3.0f); }
float Helper_AnimEvent::ClampScreenEffect_ZoomSize(float v) { return std::clamp(v, -3.0f, 3.0f); }
float Helper_AnimEvent::ClampScreenEffect_DarkIntensity(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
// The lower bound is above zero, so a speed of 0 or below becomes 0.1.
float Helper_AnimEvent::ClampScreenEffect_Speed(float v) { return std::clamp(v, 0.1f, 5.0f); }
float Helper_AnimEvent::ClampAdjustmentPosition(float v) { return std::clamp(v, -1.0f, 3.0f); }
float Helper_AnimEvent::ClampShaderDuration(float v) { return std::clamp(v, 0.0f, 1.0f); }

FireEffectInfo FireEffectInfo::GetInfo(const AnimEvent& e) {
  return GetInfo(e.info.sEffectName, e.eEffectTargetType, e.eEffectOwnerType, e.assetBundleType);
}

// Fields without a parameter keep the struct's defaults, which are not all zero: eBoneType stays
// Bip001_Footsteps and eEffectAttachType stays ONCE_POSITION.
FireEffectInfo FireEffectInfo::GetInfo(std::string name, Battle::EffectTargetType target,
                                       Battle::EffectOwnerType owner, AssetBundleType bundle) {
  FireEffectInfo out;
  out.sEffectName = std::move(name);
  out.eEffectTargetType = target;
  out.eEffectOwnerType = owner;
  out.eAssetbundleType = bundle;
  return out;
}

// ---- ActorAnimSyncData ----

ActorAnimSyncData::ActorAnimSyncData() {
  // Indexing the map creates the empty list. The keys made here decide which clips can take
  // events, since SetEventInfo drops an event whose clip has no key.
  for (int32_t c = 1; c < kClipCount; ++c) eventInfoDic[static_cast<ANIMATION_CLIP>(c)];
}

const std::vector<AnimEvent>& ActorAnimSyncData::Events(ANIMATION_CLIP clip) const {
  // Static, so that the reference returned for a clip without a list stays valid after the call.
  static const std::vector<AnimEvent> none;
  auto it = eventInfoDic.find(clip);
  return it == eventInfoDic.end() ? none : it->second;
}

int32_t ActorAnimSyncData::EventCount(ANIMATION_CLIP clip, ANIMEVENT_TYPE type) const {
  const auto c = engine::to_underlying(clip);
  const auto t = engine::to_underlying(type);
  // Clip 30 is a value that can be passed but has no row in the 30-row grid, so it must answer 0
  // before the grid is indexed.
  if (c < 0 || c >= kClipCount || t < 0 || t >= AnimEventType::COUNT) return 0;
  return totalEventCount[static_cast<size_t>(c)][static_cast<size_t>(t)];
}

void ActorAnimSyncData::Clear() {
  // Empties the lists but keeps the keys. Clearing the map itself would make SetEventInfo drop
  // every later event.
  for (auto& [clip, list] : eventInfoDic) list.clear();
  for (auto& row : totalEventCount) row.fill(0);
}

std::map<std::string, std::shared_ptr<ActorAnimSyncData>>& ActorAnimSyncData::_cacheAnimSyncDic() {
  static std::map<std::string, std::shared_ptr<ActorAnimSyncData>> cache;
  return cache;
}

std::shared_ptr<ActorAnimSyncData> ActorAnimSyncData::LoadSyncData(
    const TableData::TableData_Unitbase& row) {
  // The decimal id serves as both cache key and file name: ID 1001 is read from the asset "1001".
  const std::string key = std::to_string(row.ID);
  auto& cache = _cacheAnimSyncDic();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto table = std::make_shared<ActorAnimSyncData>();
  const LoadResult result = AnimSyncIntegratedDataLoader::LoadBinSyncData(key, table->eventInfoDic,
                                                                          table->totalEventCount);
  if (result != LoadResult::Success) {
    // A unit without a file is an ordinary case and passes silently; any other failure is logged
    // with its result name.
    if (result != LoadResult::NotFoundSyncFile) {
      engine::log::warning("animation sync data " + key + ": " + engine::enum_name(result));
    }
    // Needed after a failure partway through: the events read before it are still in the table and
    // would otherwise be cached as if complete.
    AnimSyncIntegratedDataLoader::ForceMakeSyncData(row, *table);
  }
  cache.emplace(key, table);
  return table;
}

void ActorAnimSyncData::Init() {
  // Tables already handed out live on through their shared_ptr, but they are no longer the cached
  // ones; holders must call LoadSyncData again to see the reloaded data.
  _cacheAnimSyncDic().clear();
  for (const auto& row : TableManager::Unit::Base::FindAll()) {
    if (row) LoadSyncData(*row);
  }
}

// ---- AnimSyncIntegratedDataLoader ----

bool AnimSyncIntegratedDataLoader::SetEventInfo(const AnimEventSaveInfo& info,
                                                ActorAnimSyncData::EventMap& map,
                                                ActorAnimSyncData::CountGrid& grid) {
  const ANIMATION_CLIP clip = AnimState::StateToEnum(info.sAnimState);
  // This lookup also guards the grid index below: the map's keys must lie within the grid's rows,
  // as the constructor's 1..29 do.
  auto it = map.find(clip);
  if (it == map.end()) return false;
  AnimEvent e;
  Helper_AnimEvent::SetSaveInfo(e, info, clip);
  // Count and list grow together. Starting from an empty table, the sum of a clip's row equals the
  // size of its list.
  ++grid[static_cast<size_t>(engine::to_underlying(clip))]
        [static_cast<size_t>(engine::to_underlying(e.eEventType))];
  it->second.push_back(std::move(e));
  return true;
}

LoadResult AnimSyncIntegratedDataLoader::ReadBinSyncData(std::string_view bytes,
                                                         ActorAnimSyncData::EventMap& map,
                                                         ActorAnimSyncData::CountGrid& grid) {
  return ReadEvents(
      bytes, map, grid, [](SyncBinaryReader& r, int32_t version, AnimEventSaveInfo& info) {
        // The order of these reads is the file layout. && runs them left to right and stops at the
        // first failure, so moving one shifts every field after it. A version 7 record must not
        // attempt the last read, which would eat into the next record; its owner stays "CASTER".
        return ReadText(r, info.sAnimState) && r.ReadFloat(info.timeTotal) &&
               r.ReadFloat(info.timeHit) && r.ReadFloat(info.normalHitRatio) &&
               ReadText(r, info.sEventType) && ReadText(r, info.sEffectName) &&
               ReadText(r, info.sEffectTargetType) && ReadText(r, info.sSoundAssetBundleType) &&
               ReadText(r, info.sSoundName) && r.ReadFloat(info.fSoundPlayDelay) &&
               ReadText(r, info.sProjectilePositionType) && ReadText(r, info.sProjectileName) &&
               ReadText(r, info.sUnitShaderType) && r.ReadFloat(info.fUnitShaderDruation) &&
               ReadText(r, info.sSkillFXID) && r.ReadFloat(info._scfx_time_execute_trans) &&
               r.ReadFloat(info._scfx_time_undo_trans) && r.ReadFloat(info._scfx_time_keep) &&
               r.ReadFloat(info._scfx_shake_power) &&
               (version < 8 || ReadText(r, info.sEffectOwnerType));
      });
}

LoadResult AnimSyncIntegratedDataLoader::LoadBinSyncData(std::string_view fileName,
                                                         ActorAnimSyncData::EventMap& map,
                                                         ActorAnimSyncData::CountGrid& grid) {
  return LoadFile(fileName, grid, false,
                  [&](std::string_view bytes) { return ReadBinSyncData(bytes, map, grid); });
}

// Makes up no events: the unit row is unused, and the unit ends with an empty list and zero counts
// for each clip.
void AnimSyncIntegratedDataLoader::ForceMakeSyncData(const TableData::TableData_Unitbase&,
                                                     ActorAnimSyncData& table) {
  table.Clear();
}

void AnimSyncIntegratedDataLoader::ForceMakeSyncData_Impl(ActorAnimSyncData& table,
                                                          ANIMATION_CLIP clip) {
  auto it = table.eventInfoDic.find(clip);
  if (it == table.eventInfoDic.end()) return;
  AnimEvent e;
  Helper_AnimEvent::ClearAnimEvent(e);
  // ClearAnimEvent has set IDLE, so the clip must be written after it. info.sAnimState keeps its
  // default.
  e.eAnimState = clip;
  // The EFFECT column matches the type that the default record parses to.
  ++table.totalEventCount[static_cast<size_t>(engine::to_underlying(clip))]
                         [static_cast<size_t>(engine::to_underlying(ANIMEVENT_TYPE::EFFECT))];
  it->second.push_back(std::move(e));
}

std::optional<int32_t> AnimSyncIntegratedDataLoader::JsonReadInt(std::string_view text) {
  text = engine::trim(text);
  int32_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole trimmed text must be the number: " 12 " gives 12, while "12a", "+5" and a value
  // beyond int32 give nothing.
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

std::optional<float> AnimSyncIntegratedDataLoader::JsonReadFloat(std::string_view text) {
  text = engine::trim(text);
  float v = 0;
  // Reads a decimal point whatever the locale. "1e-3" is accepted; "0.5f" is not, because the
  // trailing letter is left over.
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

std::optional<bool> AnimSyncIntegratedDataLoader::JsonReadBool(std::string_view text) {
  const std::string t = engine::to_lower_ascii(engine::trim(text));
  if (t == "true") return true;
  if (t == "false") return false;
  // Any whole number works as a flag: "0" is false and "2" is true, but "1.5" gives nothing.
  if (auto n = JsonReadInt(t)) return *n != 0;
  return std::nullopt;
}

std::optional<engine::Vec3> AnimSyncIntegratedDataLoader::JsonReadVector3(std::string_view text) {
  std::string t(text);
  // Parentheses are optional, so "(1, 2, 3)" and "1,2,3" give the same vector. The blanks after
  // the commas are trimmed by JsonReadFloat.
  t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == '(' || c == ')'; }), t.end());
  const std::vector<std::string> parts = engine::split(t, ',');
  if (parts.size() != 3) return std::nullopt;
  auto x = JsonReadFloat(parts[0]), y = JsonReadFloat(parts[1]), z = JsonReadFloat(parts[2]);
  if (!x || !y || !z) return std::nullopt;
  return engine::Vec3{*x, *y, *z};
}

std::optional<engine::Color> AnimSyncIntegratedDataLoader::JsonReadColor(std::string_view text) {
  if (engine::trim(text).empty()) return std::nullopt;
  return Utils::GetHtmlColor(engine::trim(text));
}

namespace {

// Reads a JSON scalar as the text the JSON form keeps its values in.
std::optional<std::string> ScalarText(const engine::json::Value& v) {
  using engine::json::Kind;
  // Bringing each scalar to text lets a field accept either form: 0.5 and "0.5" both end up as the
  // same timeHit.
  switch (v.kind()) {
    case Kind::String:
      return std::string(v.get_string());
    case Kind::Int:
      return std::to_string(v.get_int());
    case Kind::Uint:
      return std::to_string(v.get_uint());
    case Kind::Double: {
      char buf[64];
      // Writes the shortest text that reads back as the same double, at most 24 characters, so the
      // buffer cannot run out and ec needs no check.
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v.get_double());
      return std::string(buf, p);
    }
    case Kind::Bool:
      return std::string(v.get_bool() ? "true" : "false");
    // Null, arrays and nested objects have no text form; the caller skips them and the field keeps
    // its default.
    default:
      return std::nullopt;
  }
}

// Ties a JSON key to one record member. Exactly one of text and number is set, and that choice
// decides how the value is converted.
struct JsonField {
  std::string_view key;
  std::string AnimEventSaveInfo::*text = nullptr;
  float AnimEventSaveInfo::*number = nullptr;
};

// A field added to AnimEventSaveInfo needs an entry here, or its key is ignored without notice.
// Keys match by exact case.
const JsonField kJsonFields[] = {
    {"sAnimState", &AnimEventSaveInfo::sAnimState},
    {"timeTotal", nullptr, &AnimEventSaveInfo::timeTotal},
    {"timeHit", nullptr, &AnimEventSaveInfo::timeHit},
    {"normalHitRatio", nullptr, &AnimEventSaveInfo::normalHitRatio},
    {"sEventType", &AnimEventSaveInfo::sEventType},
    {"sEffectName", &AnimEventSaveInfo::sEffectName},
    {"sEffectTargetType", &AnimEventSaveInfo::sEffectTargetType},
    {"sEffectOwnerType", &AnimEventSaveInfo::sEffectOwnerType},
    {"sSoundAssetBundleType", &AnimEventSaveInfo::sSoundAssetBundleType},
    {"sSoundName", &AnimEventSaveInfo::sSoundName},
    {"fSoundPlayDelay", nullptr, &AnimEventSaveInfo::fSoundPlayDelay},
    {"sProjectilePositionType", &AnimEventSaveInfo::sProjectilePositionType},
    {"sProjectileName", &AnimEventSaveInfo::sProjectileName},
    {"_scfx_time_execute_trans", nullptr, &AnimEventSaveInfo::_scfx_time_execute_trans},
    {"_scfx_time_undo_trans", nullptr, &AnimEventSaveInfo::_scfx_time_undo_trans},
    {"_scfx_time_keep", nullptr, &AnimEventSaveInfo::_scfx_time_keep},
    {"_scfx_shake_power", nullptr, &AnimEventSaveInfo::_scfx_shake_power},
    {"sUnitShaderType", &AnimEventSaveInfo::sUnitShaderType},
    {"fUnitShaderDruation", nullptr, &AnimEventSaveInfo::fUnitShaderDruation},
    {"sSkillFXID", &AnimEventSaveInfo::sSkillFXID},
};

}  // namespace

std::optional<AnimEventSaveInfo> AnimSyncIntegratedDataLoader::JsonReadRecord(
    std::string_view json) {
  // The parser callback captures nothing and gets its state through a void pointer, so the result
  // and the object flag travel together here.
  struct Ctx {
    AnimEventSaveInfo info;
    bool object = false;
  } ctx;
  auto fn = [](void* c, const engine::json::Value& root, engine::json::Reader&) {
    auto& x = *static_cast<Ctx*>(c);
    // Returning without setting the flag is what tells "[]" from "{}": the first gives nothing,
    // the second a record of defaults.
    if (root.kind() != engine::json::Kind::Object) return true;
    x.object = true;
    root.for_each_member([&](std::string_view key, const engine::json::Value& v) {
      std::optional<std::string> text = ScalarText(v);
      if (!text) return;
      for (const JsonField& f : kJsonFields) {
        if (f.key != key) continue;
        if (f.text) {
          x.info.*f.text = RemoveQuotes(*text);
        } else if (auto n = JsonReadFloat(*text)) {
          // Text that is no number leaves the default: "timeHit": "abc" stays 0 and the other
          // fields are still read.
          x.info.*f.number = *n;
        }
      }
    });
    return true;
  };
  // A document that fails to parse gives nothing, even if some fields were already filled.
  if (!engine::json::parse_document(json, &ctx, fn).ok() || !ctx.object) return std::nullopt;
  return ctx.info;
}

// ---- AnimSyncDataLoader ----

LoadResult AnimSyncDataLoader::ReadSyncData(std::string_view bytes,
                                            ActorAnimSyncData::EventMap& map,
                                            ActorAnimSyncData::CountGrid& grid) {
  // Versions 7 and 8 exist in both layouts, so the header cannot tell them apart and the caller
  // must choose the right loader. This one reads no sound bundle, sound delay or _scfx_ values,
  // which keep their defaults, such as "Sfx_Unit".
  return ReadEvents(
      bytes, map, grid, [](SyncBinaryReader& r, int32_t version, AnimEventSaveInfo& info) {
        return ReadText(r, info.sAnimState) && r.ReadFloat(info.timeTotal) &&
               r.ReadFloat(info.timeHit) && r.ReadFloat(info.normalHitRatio) &&
               ReadText(r, info.sEventType) && ReadText(r, info.sEffectName) &&
               ReadText(r, info.sEffectTargetType) && ReadText(r, info.sSoundName) &&
               ReadText(r, info.sProjectilePositionType) && ReadText(r, info.sProjectileName) &&
               ReadText(r, info.sUnitShaderType) && r.ReadFloat(info.fUnitShaderDruation) &&
               ReadText(r, info.sSkillFXID) && (version < 8 || ReadText(r, info.sEffectOwnerType));
      });
}

LoadResult AnimSyncDataLoader::LoadSyncData(std::string_view fileName,
                                            ActorAnimSyncData::EventMap& map,
                                            ActorAnimSyncData::CountGrid& grid) {
  // Passing true releases the file after success too, which is possible because the events hold
  // copies of their texts.
  return LoadFile(fileName, grid, true,
                  [&](std::string_view bytes) { return ReadSyncData(bytes, map, grid); });
}
