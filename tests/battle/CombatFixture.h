#pragma once
// A battle for combat tests: a unit and buff table, units whose stats a test sets directly, buff
// kinds of the tests' own making (flags, values, refusals, a log of their hooks), and a recording
// stand-in for what combat shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "TemplateInGamePools.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/buff/BuffClasses.h"
#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_Container.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CombatPresentation.h"
#include "battle/objects/BuffIcon.h"
#include "battle/objects/DamageMarkerBase.h"
#include "battle/objects/DropCoin.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/core/scene_object.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace combattest {

using Battle::BuffEffectType;
using Battle::BuffFlag;
using ValueType = Buff_Base::BuffValueType;

// What a test kind does: flags it sets in InitChild, whether it refuses, its values and target.
struct KindSpec {
  std::vector<BuffFlag> flags;
  bool refuse = false;
  std::map<ValueType, float> values;
  CharacterBase* target = nullptr;
};

// The hooks run, oldest first: "InitChild 7", "Start 7", "Renew 7", "RemoveInitChild 7",
// "RemoveWithUpdate 7", "RemoveWithoutUpdate 7", "FromOutside 7" (7 = buff id).
inline std::vector<std::string>& HookLog() {
  static std::vector<std::string> log;
  return log;
}

class TestKind : public Buff_Base {
 public:
  explicit TestKind(KindSpec kind) : kind_(std::move(kind)) {}
  void InitChild() override {
    Log("InitChild");
    for (BuffFlag f : kind_.flags) SetFlag(f, true);
    if (kind_.refuse) m_bInitFailed = true;
  }
  void StartBuffAfterInit() override { Log("Start"); }
  void StartBuffFromOutside() override { Log("FromOutside"); }
  void Renew() override {
    Log("Renew");
    Buff_Base::Renew();
  }
  void RemoveInitChild() override { Log("RemoveInitChild"); }
  void RemoveWithUpdate() override { Log("RemoveWithUpdate"); }
  void RemoveWithoutUpdate() override { Log("RemoveWithoutUpdate"); }
  float GetBuffValue(ValueType t) const override {
    auto it = kind_.values.find(t);
    return it == kind_.values.end() ? 0.0f : it->second;
  }
  void SetBuffValue(ValueType t, float v) override { kind_.values[t] = v; }
  CharacterBase* GetBuffTarget() const override { return kind_.target; }

 private:
  void Log(const char* what) {
    HookLog().push_back(std::string(what) + " " + std::to_string(BuffID));
  }
  KindSpec kind_;
};

// A unit whose buff kinds the test may replace by its own.
class TestUnit : public CharacterBase {
 public:
  static inline std::map<BuffEffectType, KindSpec> Kinds;
  std::shared_ptr<Buff_Base> GetBuffClass(int32_t id, BuffEffectType type) const override {
    auto it = Kinds.find(type);
    if (it == Kinds.end()) return CharacterBase::GetBuffClass(id, type);
    return std::make_shared<TestKind>(it->second);
  }
};

// Keeps the sounds and pause ends of combat.
class RecordingPresentation final : public CombatPresentation {
 public:
  std::vector<std::string> sounds;
  std::vector<std::string> asked;  // "EndPause"
  void PlaySoundSFX(AssetBundleType, const std::string& name) override { sounds.push_back(name); }
  void EndSpecialSkillPauseOf(CharacterBase&) override { asked.push_back("EndPause"); }
};

// Buff row options.
struct BuffRowFields {
  int32_t id = 0;
  std::vector<std::string> effects;  // up to three effect names
  float time = 10.0f;
  std::string buffType = "BUFF";
  bool stackable = false;
  int32_t maxStack = 0;
  bool removable = true;
  bool clearDeath = true;
  bool useStat = false;
  std::string icon;
};

constexpr int32_t kUnitID = 101;

class CombatFixture : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    HookLog().clear();
    TestUnit::Kinds.clear();
    CombatPresentation::Installed = &shown;
    // Markers, icons, coins and particles are real pooled objects.
    InGamePools::Installed = &made;
    made.builders["DamageMarker"] = [](engine::SceneObject& o) {
      o.add_component<DamageMarkerBase>();
    };
    made.builders["BuffIcon"] = [](engine::SceneObject& o) { o.add_component<BuffIconBase>(); };
    made.builders["DropCoin"] = [](engine::SceneObject& o) { o.add_component<DropCoinBase>(); };
    group = registrytest::MakeMinimalGroup();
    group->BasicTable->List.clear();
    basic = registrytest::AddRow(group->BasicTable);
    basic->COUNTER_DMG = 0.3f;
    basic->KILL_MP_CHARGE = 20.0f;
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->Index = unit->ID = kUnitID;
    unit->UnitType = "MONSTER";
    unit->SkeletonDataName = "slime";
    unit->FactionID = 2;
    auto grade = registrytest::AddRow(group->UnitGradeTable);
    grade->ID = kUnitID;
    grade->Grade = 1;
    Controller().m_lisGraphValue.clear();
    for (int i = 0; i < 10; ++i)
      Controller().m_lisGraphValue.push_back(std::make_shared<Battle::BattleGraphValue>());
  }
  void TearDown() override {
    CombatPresentation::Installed = nullptr;
    TestUnit::Kinds.clear();
    Battle::Constants::GW_CCTimeMult = 1.0f;
    BattleFixture::TearDown();
  }

  Shared<TableData::TableData_Buff> Buff(const BuffRowFields& s) {
    auto row = registrytest::AddRow(group->BuffTable);
    row->ID = s.id;
    row->Time = s.time;
    row->BuffType = s.buffType;
    row->Stackable = s.stackable;
    row->MaxStack = s.maxStack;
    row->Removable = s.removable;
    row->ClearDeath = s.clearDeath;
    row->UseStat = s.useStat;
    row->IconName = s.icon;
    if (s.effects.size() > 0) row->Effect1 = s.effects[0];
    if (s.effects.size() > 1) row->Effect2 = s.effects[1];
    if (s.effects.size() > 2) row->Effect3 = s.effects[2];
    return row;
  }
  // The unit's skill rows: a basic attack (slot 0), a special skill (slot 1) and a skill (slot 2),
  // slots 1 and 2 reaching skill level 1 at the tier of their number.
  static constexpr int32_t kAtk = 10101, kUlt = 10102, kSkill = 10103;
  void AddSkillRows() {
    for (auto [id, slot] :
         std::vector<std::pair<int32_t, int32_t>>{{kAtk, 0}, {kUlt, 1}, {kSkill, 2}}) {
      auto row = registrytest::AddRow(group->SkillBaseTable);
      row->ID = id;
      row->CasterID = kUnitID;
      row->SkillSlot = slot;
      row->ActiveType = "ACTIVE";
      row->SkillType = slot == 0 ? "DEFAULT" : slot == 1 ? "SPECIAL" : "NORMAL";
    }
    for (int32_t slot : {1, 2}) {
      auto lv = registrytest::AddRow(group->SkillLVTable);
      lv->Index = static_cast<int32_t>(group->SkillLVTable->List.size());
      lv->SkillSlot = slot;
      lv->SkillLV1 = slot;
    }
  }
  void Build() {
    auto built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // A unit at full HP with the given stats (every other stat 0), in a HUD slot.
  TestUnit* MakeUnit(bool player, int32_t slot,
                     std::function<void(Battle::CharacterStat&)> stats = {}, int32_t tier = 1) {
    auto* u = world().create_object("Unit")->add_component<TestUnit>();
    EXPECT_TRUE(u->Init(kUnitID, 0, 1, 1, tier, -1, player, false, false, false));
    // The default vector is replaced through the unit's stat operations, not edited in place: the
    // unit keeps totals over its list, which only those operations drop.
    auto stat = std::make_shared<Battle::CharacterStat>();
    stat->HP = 1000.0f;
    stat->MP = 100.0f;
    if (stats) stats(*stat);
    u->RemoveStat(u->DefaultStat);
    u->DefaultStat = stat;
    u->AddStat(stat);
    u->SetHP_NoOptions(1.0f, false);
    u->CurMP = 0.0f;
    u->PositionNumber = slot;
    return u;
  }
  // A hit of the attack type that is never dodged (every other field 0).
  static Battle::StatTransfer SureHit(Battle::AttackType type, float damage) {
    Battle::StatTransfer st(type, damage, 0.0f, Battle::Hit_WpnType::NONE);
    st.ACC = 1000.0f;
    return st;
  }
  // The battle step time, in seconds.
  static void StepSeconds(float s) {
    InGameController::DeltaTimeMult = s / Battle::Constants::DELTA_TIME_REAL;
  }
  // The next unit draw of the battle generator, the generator left as it was.
  static float PeekDraw(float lo, float hi) {
    const Battle::BattleRandom saved = InGameController::m_RandomClass;
    const float u = InGameController::GetRandom(lo, hi);
    InGameController::m_RandomClass = saved;
    return u;
  }

  // The damage numbers shown so far.
  static DamageMarkerBase* Marker(size_t i) { return Controller().DamageMarkers.at(i).get(); }
  static size_t MarkerCount() { return Controller().DamageMarkers.size(); }
  // The names of the unit's icons, visible ones only when asked.
  static std::vector<std::string> Shown(const CharacterBase& u, bool visibleOnly) {
    std::vector<std::string> out;
    for (const BuffIconBase* i : u.m_lisBuffIcon)
      if (!visibleOnly || i->object().active_self()) out.push_back(i->IconName);
    return out;
  }

  RecordingPresentation shown;
  TemplateInGamePools made;
  Shared<TableData::TableGroup> group;
  Shared<TableData::TableData_Basic> basic;
};

}  // namespace combattest
