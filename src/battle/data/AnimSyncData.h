#pragma once
// Animation sync data: what happens during a unit's animations (effects, sounds, projectiles,
// skill effects, shader changes, camera shakes) and when, read from one small binary file per
// unit table row ("<ID>.bytes" in the AnimSyncData bundle) into a per-unit table, cached for the
// life of the process.
//
// File: int32 version (at most SYNC_DATA_VERSION::ver), int32 event count n, n records; little
// endian; a file under 64 bytes is refused. A version 7 record holds, in order: sAnimState,
// timeTotal, timeHit, normalHitRatio, sEventType, sEffectName, sEffectTargetType,
// sSoundAssetBundleType, sSoundName, fSoundPlayDelay, sProjectilePositionType, sProjectileName,
// sUnitShaderType, fUnitShaderDruation, sSkillFXID, _scfx_time_execute_trans,
// _scfx_time_undo_trans, _scfx_time_keep, _scfx_shake_power; version 8 appends
// sEffectOwnerType; a record of version 6 or lower holds nothing (the defaults). Every string
// read has its '"' removed. A file that ends early, or holds a malformed length, is a read failure,
// never a read past its end.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleEventEnums.h"
#include "battle/skills/SkillFXID.h"
#include "core/AssetBundleType.h"
#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/core/math.h"
#include "model/battle/BattleEnums.h"

namespace TableData {
struct TableData_Unitbase;
}
class SyncBinaryReader;

struct SYNC_DATA_VERSION {
  static constexpr int32_t ver = 8;
};

// One event as stored; the defaults are those of Helper_AnimEvent::ClearAnimEventSaveInfo.
struct AnimEventSaveInfo {
  std::string sAnimState;
  float timeTotal = 0;
  float timeHit = 0;
  float normalHitRatio = 0;
  std::string sEventType = "EFFECT";
  std::string sEffectName;
  std::string sEffectTargetType = "SELF";
  std::string sEffectOwnerType = "CASTER";
  std::string sSoundAssetBundleType = "Sfx_Unit";
  std::string sSoundName;
  float fSoundPlayDelay = 0;
  std::string sProjectilePositionType = "CENTER";
  std::string sProjectileName;
  float _scfx_time_execute_trans = 0.2f;
  float _scfx_time_undo_trans = 0.2f;
  float _scfx_time_keep = 0.5f;
  float _scfx_shake_power = 0.5f;
  std::string sUnitShaderType = "ORIGINAL";
  float fUnitShaderDruation = 1.0f;
  std::string sSkillFXID = "NONE";
};

// One event with its enumerations parsed.
class AnimEvent {
 public:
  AssetBundleType assetBundleType = AssetBundleType::Prefab_Particle;
  ANIMATION_CLIP eAnimState = ANIMATION_CLIP::IDLE;
  AnimEventSaveInfo info;
  ANIMEVENT_TYPE eEventType = ANIMEVENT_TYPE::EFFECT;
  AssetBundleType eSoundAssetBundleType = AssetBundleType::Sfx_Unit;
  Battle::EffectTargetType eEffectTargetType = Battle::EffectTargetType::SELF;
  Battle::EffectOwnerType eEffectOwnerType = Battle::EffectOwnerType::CASTER;
  Battle::BonePositionType eProjectileBoneType = Battle::BonePositionType::CENTER;
  Battle::UnitShaderType eShaderType = Battle::UnitShaderType::ORIGINAL;
  Battle::SkillFXID eSkillFXID = Battle::SkillFXID::NONE;

  // "AUDIO" for SOUND, the member name otherwise.
  static std::string EventTypeToString(ANIMEVENT_TYPE t);
};

// The events of one unit's clips.
class ActorAnimSyncData {
 public:
  static constexpr int32_t kClipCount = 30;  // clips 1..29 have lists; 0 and 30 name none
  using EventMap = std::map<ANIMATION_CLIP, std::vector<AnimEvent>>;
  using CountGrid = std::array<std::array<int32_t, AnimEventType::COUNT>, kClipCount>;

  // Every clip 1..29 present with an empty list; every count 0.
  ActorAnimSyncData();

  EventMap eventInfoDic;
  CountGrid totalEventCount{};

  // The events of a clip; an empty list for a clip without one.
  const std::vector<AnimEvent>& Events(ANIMATION_CLIP clip) const;
  int32_t EventCount(ANIMATION_CLIP clip, ANIMEVENT_TYPE type) const;
  // Empties every list and zeroes the counts.
  void Clear();

  // The unit's table: from the cache, or read from its file (emptied when that fails), cached
  // either way, so a file is asked for once per process.
  static std::shared_ptr<ActorAnimSyncData> LoadSyncData(const TableData::TableData_Unitbase& row);
  // Empties the cache and loads the table of every unit row.
  static void Init();
  // Unit id in decimal -> its table.
  static std::map<std::string, std::shared_ptr<ActorAnimSyncData>>& _cacheAnimSyncDic();
};

// The loader's enumerations, named in code as AnimSyncIntegratedDataLoader::LoadDataType and
// ::LoadResult (a name table must live at namespace scope to be found).
namespace AnimSyncLoadEnums {
#define ZK_ENUM_AnimSyncIntegratedDataLoader_LoadDataType(X) X(Binary, 0) X(Json, 1)
ENGINE_ENUM(LoadDataType, int32_t, ZK_ENUM_AnimSyncIntegratedDataLoader_LoadDataType)

// clang-format off
#define ZK_ENUM_AnimSyncIntegratedDataLoader_LoadResult(X)                                  \
  X(Success, 0) X(NotFoundSyncFile, 1) X(NotFoundJsonFile, 2) X(End_Steady, 3)              \
  X(Failed_Small_FileSize, 4) X(Failed_Invalid_Character_Name, 5) X(Failed_FileOpen, 6)     \
  X(Failed_OverVersion, 7) X(Failed_Nothing_OldVersion_Load_Function, 8)                    \
  X(Failed_Read_Total_Event_Count, 9) X(Failed_Read_Version, 10) X(Failed_Read_CrashFile, 11) \
  X(Failed_Read_Binreader_Allocate, 12)
// clang-format on
ENGINE_ENUM(LoadResult, int32_t, ZK_ENUM_AnimSyncIntegratedDataLoader_LoadResult)
}  // namespace AnimSyncLoadEnums

// The loader of the current format.
class AnimSyncIntegratedDataLoader {
 public:
  using LoadDataType = AnimSyncLoadEnums::LoadDataType;
  using LoadResult = AnimSyncLoadEnums::LoadResult;

  static constexpr size_t kMinFileSize = 64;

  // Reads the file (cut at its first "(") from the AnimSyncData bundle into the map and the grid
  // (zeroed first); answers Success, NotFoundSyncFile, Failed_Small_FileSize,
  // Failed_Invalid_Character_Name, Failed_OverVersion or Failed_Read_CrashFile. After a failed
  // read the file is released; events added before the failure stay in the map.
  static LoadResult LoadBinSyncData(std::string_view fileName, ActorAnimSyncData::EventMap& map,
                                    ActorAnimSyncData::CountGrid& grid);
  // The same on the bytes of a file.
  static LoadResult ReadBinSyncData(std::string_view bytes, ActorAnimSyncData::EventMap& map,
                                    ActorAnimSyncData::CountGrid& grid);

  // Adds one event: to the list of the clip its animation name gives (dropped when the map has
  // no such list), counted in the grid. False when dropped.
  static bool SetEventInfo(const AnimEventSaveInfo& info, ActorAnimSyncData::EventMap& map,
                           ActorAnimSyncData::CountGrid& grid);

  // Zeroes the grid and empties the lists of clips 1..29.
  static void ForceMakeSyncData(const TableData::TableData_Unitbase& row, ActorAnimSyncData& table);
  // Adds one default EFFECT event to the clip, counted.
  static void ForceMakeSyncData_Impl(ActorAnimSyncData& table, ANIMATION_CLIP clip);

  // The JSON form's value readers: a node's text as an int, a float, a bool ("true"/"false", any
  // case, or a number), a vector "(x, y, z)" and an HTML colour; nothing when it does not parse.
  static std::optional<int32_t> JsonReadInt(std::string_view text);
  static std::optional<float> JsonReadFloat(std::string_view text);
  static std::optional<bool> JsonReadBool(std::string_view text);
  static std::optional<engine::Vec3> JsonReadVector3(std::string_view text);
  static std::optional<engine::Color> JsonReadColor(std::string_view text);
  // Reads one record of the JSON form: a JSON object keyed by the field names, values as text or
  // numbers; missing keys keep the defaults. Nothing when the text is no JSON object.
  static std::optional<AnimEventSaveInfo> JsonReadRecord(std::string_view json);
};

// The JSON form's keys.
struct JsonSyncKey {
  struct Anim {
    static constexpr std::string_view Version = "Version";
    static constexpr std::string_view TotalEventCount = "TotalEventCount";
  };
};

// The loader of the older record layout (version 7: sAnimState, three floats, sEventType,
// sEffectName, sEffectTargetType, sSoundName, sProjectilePositionType, sProjectileName,
// sUnitShaderType, fUnitShaderDruation, sSkillFXID; version 8 appends sEffectOwnerType). Same
// header and results; always releases the file. Not used by the client: the bundle's files
// follow the current layout.
class AnimSyncDataLoader {
 public:
  static AnimSyncIntegratedDataLoader::LoadResult LoadSyncData(std::string_view fileName,
                                                               ActorAnimSyncData::EventMap& map,
                                                               ActorAnimSyncData::CountGrid& grid);
  static AnimSyncIntegratedDataLoader::LoadResult ReadSyncData(std::string_view bytes,
                                                               ActorAnimSyncData::EventMap& map,
                                                               ActorAnimSyncData::CountGrid& grid);
};

// The defaults and editable ranges of events.
struct Helper_AnimEvent {
  static void ClearAnimEventSaveInfo(AnimEventSaveInfo& info);
  static void ClearAnimEvent(AnimEvent& e);
  // Stores the record in the event and parses its enumerations (with their defaults).
  static void SetSaveInfo(AnimEvent& e, const AnimEventSaveInfo& info, ANIMATION_CLIP clip);
  // The name up to its first "(" (a copy marker such as "(Clone)").
  static std::string IgnoreCloneString(std::string_view name);

  static float ClampScreenEffect_ExecuteTransTime(float v);  // 0..1
  static float ClampScreenEffect_UndoTransTime(float v);     // 0..1
  static float ClampScreenEffect_KeepTime(float v);          // 0..3
  static float ClampScreenEffect_ShakePoer(float v);         // 0..0.5
  static float ClampTeleportHitOffset(float v);              // 0..3
  static float ClampScreenEffect_ZoomSize(float v);          // -3..3
  static float ClampScreenEffect_DarkIntensity(float v);     // 0..1
  static float ClampScreenEffect_Speed(float v);             // 0.1..5
  static float ClampAdjustmentPosition(float v);             // -1..3
  static float ClampShaderDuration(float v);                 // 0..1
};

// What an effect to start needs to know.
struct FireEffectInfo {
  std::string sEffectName;
  Battle::EffectTargetType eEffectTargetType = Battle::EffectTargetType::SELF;
  Battle::EffectOwnerType eEffectOwnerType = Battle::EffectOwnerType::NONE;
  AssetBundleType eAssetbundleType = AssetBundleType::None;
  BONE_TYPE eBoneType = BONE_TYPE::Bip001_Footsteps;
  EFFECT_ATTACH_TYPE eEffectAttachType = EFFECT_ATTACH_TYPE::ONCE_POSITION;
  EFFECT_FORWARD_TYPE eEffectForwardType = EFFECT_FORWARD_TYPE::ACTOR;
  engine::Vec3 vEffectOffsetPos;
  engine::Vec3 vEffectOffsetRot;
  bool isInheritOwnerScale = false;
  float fAdjustmentPosition = 0;
  float fModelRadius = 0;
  float fModelScale = 0;

  // The effect name, target and owner kinds and bundle type of the event; the rest zero.
  static FireEffectInfo GetInfo(const AnimEvent& e);
  static FireEffectInfo GetInfo(std::string name, Battle::EffectTargetType target,
                                Battle::EffectOwnerType owner, AssetBundleType bundle);
};
