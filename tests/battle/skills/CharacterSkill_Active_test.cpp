#include "battle/character/CharacterSkill_Active.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleRandom.h"
#include "battle/InGameController.h"
#include "battle/data/AnimSyncData.h"
#include "battle/skills/effects/SkillFX_Base.h"

namespace {

using Battle::CharacterFlag;
using Battle::ColliderData;
using Battle::ColliderType;
using Result = CharacterState::CheckStateEnableResultType;
using StatType = Battle::CharacterStat::StatType;

constexpr int32_t kAtk = 500;    // slot 0, DEFAULT
constexpr int32_t kUlt = 501;    // slot 1, SPECIAL
constexpr int32_t kSkill = 502;  // slot 2, NORMAL

// An attack effect of the tests' own: it finds its target, hits what its range holds and gives
// its buff.
class TestAttack : public SkillFX_Base {
 public:
  void StartFXChild() override {
    if (!FindTarget(static_cast<CharacterBase*>(nullptr))) return;
    CheckAttackCollision();
    CheckBuff();
  }
};

class ActiveSkillTest : public skilltest::SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    atk = Row(kAtk, 0, "DEFAULT");
    ult = Row(kUlt, 1, "SPECIAL");
    skill = Row(kSkill, 2, "NORMAL");
    // Grade class 1 (units without a unit row) unlocks slot 1 at tier 1 and slot 2 at tier 2.
    for (int32_t slot : {1, 2}) {
      auto lv = registrytest::AddRow(group->SkillLVTable);
      lv->Index = slot;
      lv->MaxGrade = 1;
      lv->SkillSlot = slot;
      lv->SkillLV1 = slot;
    }
  }
  Shared<TableData::TableData_Skillbase> Row(int32_t id, int32_t slot, const char* type) {
    auto row = Skill(id, slot);
    row->SkillType = type;
    row->AttackType = "PHYSICAL";
    row->SightColliderType = "CIRCLE";
    row->SightX = 2;
    FX(id * 100 + 11, id, 1);
    return row;
  }
  // A started unit of the player's side with a state for the skill, and an enemy in sight.
  CharacterBase* Caster(int32_t tier = 2) {
    CharacterBase* u = Unit(true);
    u->UnitTier = tier;
    u->SetFlag(CharacterFlag::START, true);
    GiveStat(u, StatType::ATK, 100);
    GiveStat(u, StatType::HAST, 1);
    return u;
  }
  CharacterBase* Enemy(engine::ui::Vec2 at = {1, 0}) {
    CharacterBase* e = Unit(false, at);
    Controller().Units_Enemies_Current.push_back(e);
    return e;
  }
  std::unique_ptr<CharacterSkill_Active> State(CharacterBase* u, int32_t id) {
    auto s = std::make_unique<CharacterSkill_Active>(true, false);
    s->InitState(u, id);
    return s;
  }

  Shared<TableData::TableData_Skillbase> atk, ult, skill;
};

// ---- Initialisation -----------------------------------------------------------------------------

TEST_F(ActiveSkillTest, InitReadsItsRowLevelCollidersAndCooldown) {
  ult->SightColliderType = "RECTANGLE";
  ult->SightX = 0;
  ult->SightY = 2;
  ult->FindColliderType = "CIRCLE";
  ult->FindX = 3;
  ult->FindY = 3;
  ult->CDINIT = 10;
  skill->SightColliderType = "RECTANGLE";
  skill->SightX = 4;
  skill->SightY = 0;
  Build();
  struct Case {
    const char* name;
    int32_t id, tier;
    Battle::GameModeType mode;
    float multCooltime;
    bool support, ok;
    ANIMATION_CLIP clip;
    ColliderData sight, find;
    float cd;
  };
  using M = Battle::GameModeType;
  const ColliderData zero{ColliderType::CIRCLE, 0, 0};
  const Case cases[] = {
      {"basic attack",
       kAtk,
       1,
       M::CAMPAIN,
       0,
       false,
       true,
       ANIMATION_CLIP::ATK_01,
       {ColliderType::CIRCLE, 2, 0},
       zero,
       0},
      {"ultimate: thin side",
       kUlt,
       1,
       M::CAMPAIN,
       0.2f,
       false,
       true,
       ANIMATION_CLIP::ULT_01,
       {ColliderType::RECTANGLE, 0.1f, 2},
       zero,
       12},
      {"ultimate in guild war",
       kUlt,
       1,
       M::GUILD_WAR,
       -0.5f,
       false,
       true,
       ANIMATION_CLIP::ULT_01,
       {ColliderType::RECTANGLE, 0.1f, 2},
       {ColliderType::CIRCLE, 3, 3},
       5},
      {"support unit's ultimate",
       kUlt,
       1,
       M::GUILD_WAR,
       0,
       true,
       true,
       ANIMATION_CLIP::ULT_01,
       {ColliderType::RECTANGLE, 0.1f, 2},
       {ColliderType::CIRCLE, 3, 3},
       0},
      {"skill: thin side",
       kSkill,
       2,
       M::CAMPAIN,
       0,
       false,
       true,
       ANIMATION_CLIP::SP_01,
       {ColliderType::RECTANGLE, 4, 0.1f},
       zero,
       0},
      {"skill not unlocked",
       kSkill,
       1,
       M::CAMPAIN,
       0,
       false,
       false,
       ANIMATION_CLIP::SP_01,
       {},
       zero,
       0},
      {"no row", 9999, 2, M::CAMPAIN, 0, false, false, ANIMATION_CLIP::IDLE, {}, zero, 0},
  };
  for (const Case& c : cases) {
    Stage().CurrentGameMode = c.mode;
    CharacterBase* u = Caster(c.tier);
    u->MultCooltime = c.multCooltime;
    u->IsGuildBattleSupportUnit = c.support;
    CharacterSkill_Active s(true, false);
    EXPECT_EQ(s.InitState(u, c.id), c.ok) << c.name;
    if (!c.ok) continue;
    EXPECT_EQ(s.m_AnimID, c.clip) << c.name;
    EXPECT_EQ(s.SightCollider_Origin, c.sight) << c.name;
    EXPECT_EQ(s.SightCollider_Darkness,
              (ColliderData{c.sight.Type, c.sight.X * 0.5f, c.sight.Y * 0.5f}))
        << c.name;
    EXPECT_EQ(s.FindCollider_Origin, c.find) << c.name;
    EXPECT_EQ(s.FindCollider_Darkness,
              (ColliderData{c.find.Type, c.find.X * 0.5f, c.find.Y * 0.5f}))
        << c.name;
    EXPECT_FLOAT_EQ(s.CurCD(), c.cd) << c.name;
    EXPECT_EQ(s.m_eTargetType1, Battle::TargetType1::ENEMY) << c.name;
    EXPECT_EQ(s.m_SkillFXTrigger.GetSkillFXCount(), 1) << c.name;
    EXPECT_TRUE(s.IsSkill()) << c.name;
    EXPECT_EQ(s.FlagEquals(Battle::StateFlag::DefaultAttack), c.id == kAtk) << c.name;
    EXPECT_EQ(s.IsSkillULT(), c.id == kUlt) << c.name;
    s.RemoveState();
  }
  // Darkness at initialisation gives the record the half-size sight for good.
  CharacterBase* dark = Caster();
  dark->IsDarkness = true;
  auto s = State(dark, kAtk);
  EXPECT_EQ(s->m_SkillFXTrigger.SightCollider, (ColliderData{ColliderType::CIRCLE, 1, 0}));
  EXPECT_EQ(s->SightCollider(), s->SightCollider_Darkness);
  dark->IsDarkness = false;
  EXPECT_EQ(s->SightCollider(), s->SightCollider_Origin);
  EXPECT_EQ(s->m_SkillFXTrigger.SightCollider, (ColliderData{ColliderType::CIRCLE, 1, 0}));
}

TEST_F(ActiveSkillTest, CooldownCountsOnlyWithACooldownAndAfterTheStart) {
  skill->CD = 4;
  skill->CDINIT = 3;
  ult->CD = 0;
  ult->CDINIT = 3;
  Build();
  CharacterBase* u = Caster();
  GiveStat(u, StatType::HAST, 1);
  auto counting = State(u, kSkill);
  auto still = State(u, kUlt);
  const float step = InGameController::DeltaTimeReal();
  ASSERT_GT(step, 0.0f);
  // Only the skill with a cool-down is registered with the unit's countdown.
  EXPECT_EQ(u->CooltimeCountdowns(), std::vector<CharacterSkill_Active*>{counting.get()});
  u->SetFlag(CharacterFlag::START, false);
  u->CountDownCooltimes();
  EXPECT_FLOAT_EQ(counting->CurCD(), 3);
  u->SetFlag(CharacterFlag::START, true);
  u->CountDownCooltimes();
  EXPECT_FLOAT_EQ(counting->CurCD(), 3 - step * u->GetTotalStat(StatType::HAST));
  // A CD 0 row never counts its initial cool-down down.
  EXPECT_FLOAT_EQ(still->CurCD(), 3);
  counting->AddCooltime(-100);
  EXPECT_EQ(counting->CurCD(), 0.0f);
  counting->RemoveState();
  u->CountDownCooltimes();
  EXPECT_TRUE(u->CooltimeCountdowns().empty());
}

// The unit keeps registered cool-downs in cells of its own and, past them, counts them in their
// skills' fields: every one counts the same, a skill added twice counts twice, and a removed one
// keeps its value where it is given back.
TEST_F(ActiveSkillTest, EveryRegisteredCooldownCountsWhereverTheUnitKeepsIt) {
  Build();
  CharacterBase* u = Caster();
  u->SetFlag(CharacterFlag::START, true);
  const float step = InGameController::DeltaTimeReal() * u->GetTotalStat(StatType::HAST);
  ASSERT_GT(step, 0.0f);
  constexpr size_t kSkills = CharacterBase::kCooltimeCells + 3;
  std::vector<std::unique_ptr<CharacterSkill_Active>> skills;
  std::vector<float> own(kSkills);
  std::vector<float*> kept;
  for (size_t i = 0; i < kSkills; ++i) {
    skills.push_back(std::make_unique<CharacterSkill_Active>(true, false));
    own[i] = i == 1 ? 0.0f : 5.0f + static_cast<float>(i);
    kept.push_back(u->AddCooltimeCountdown(skills[i].get(), &own[i]));
    EXPECT_EQ(*kept[i], own[i]) << i;
    // The cells first, then the skills' own fields.
    EXPECT_EQ(kept[i] == &own[i], i >= CharacterBase::kCooltimeCells) << i;
  }
  // One in a cell and one in its own field are added once more.
  const size_t twiceInCell = 2, twiceOwn = kSkills - 1;
  EXPECT_EQ(u->AddCooltimeCountdown(skills[twiceInCell].get(), &own[twiceInCell]),
            kept[twiceInCell]);
  EXPECT_EQ(u->AddCooltimeCountdown(skills[twiceOwn].get(), &own[twiceOwn]), kept[twiceOwn]);
  EXPECT_EQ(u->CooltimeCountdowns().size(), kSkills + 2);
  std::vector<float> expected;
  for (float* k : kept) expected.push_back(*k);
  u->CountDownCooltimes();
  for (size_t i = 0; i < kSkills; ++i) {
    float want = expected[i];
    for (int n = i == twiceInCell || i == twiceOwn ? 2 : 1; n > 0; --n)
      if (want > 0.0f) want -= step;
    EXPECT_EQ(*kept[i], want) << i;  // the zero one stays at zero
    expected[i] = want;
  }
  // Removing drops one registration: the twice-added ones still count once.
  for (size_t i : {twiceInCell, twiceOwn, size_t{0}, CharacterBase::kCooltimeCells}) {
    u->RemoveCooltimeCountdown(skills[i].get());
  }
  u->CountDownCooltimes();
  for (size_t i = 1; i < kSkills; ++i) {  // skill 0's cell is free
    const bool counted = i != CharacterBase::kCooltimeCells && expected[i] > 0.0f;
    EXPECT_EQ(*kept[i], counted ? expected[i] - step : expected[i]) << i;
  }
  // The freed cell is taken by the next skill, with that skill's value.
  CharacterSkill_Active next(true, false);
  float nextOwn = 2.5f;
  float* nextKept = u->AddCooltimeCountdown(&next, &nextOwn);
  EXPECT_EQ(nextKept, kept[0]);
  EXPECT_EQ(*nextKept, 2.5f);
  for (const auto& skill : skills)
    while (std::count(u->CooltimeCountdowns().begin(), u->CooltimeCountdowns().end(), skill.get()))
      u->RemoveCooltimeCountdown(skill.get());
  u->RemoveCooltimeCountdown(&next);
  EXPECT_TRUE(u->CooltimeCountdowns().empty());
  const size_t inOwnField = CharacterBase::kCooltimeCells + 1;
  const float left = *kept[inOwnField];
  ASSERT_GT(left, 0.0f);
  u->CountDownCooltimes();
  EXPECT_EQ(*kept[inOwnField], left);  // nothing registered counts
}

// A skill's cool-down moves to the unit when it registers and comes back when it is removed.
TEST_F(ActiveSkillTest, ARemovedSkillKeepsTheCooldownItHad) {
  skill->CD = 4;
  skill->CDINIT = 3;
  Build();
  CharacterBase* u = Caster();
  u->SetFlag(CharacterFlag::START, true);
  auto s = State(u, kSkill);
  u->CountDownCooltimes();
  const float left = s->CurCD();
  EXPECT_LT(left, 3.0f);
  s->RemoveState();
  EXPECT_TRUE(u->CooltimeCountdowns().empty());
  EXPECT_EQ(s->CurCD(), left);
  s->AddCooltime(1.0f);
  u->CountDownCooltimes();
  EXPECT_EQ(s->CurCD(), left + 1.0f);
}

// A skill in progress ends on its clip's completion, so the unit's updates leave it alone; an exit
// asked of it still ends it at the next update, however many quiet updates came before, with or
// without a global cool-down running.
TEST_F(ActiveSkillTest, AnExitAskedOfASkillInProgressEndsItAtTheNextUpdate) {
  Build();
  Controller().IsGameStart = true;
  using Battle::StateAndSkillID;
  const auto atkID = static_cast<StateAndSkillID>(kAtk);
  for (const float globalCD : {0.0f, 5.0f}) {
    CharacterBase* u = Caster();
    Enemy();
    u->AddNewState(StateAndSkillID::IDLE, true, {});
    u->AddNewState(atkID, true, {StateAndSkillID::IDLE});
    ASSERT_TRUE(u->ChangeState(atkID, Battle::StateRecursiveType::ENABLE, true)) << globalCD;
    u->CurGlobalCD = globalCD;
    for (int i = 0; i < 3; ++i) {
      u->UpdateState();
      EXPECT_EQ(u->CurStateEnum, atkID) << globalCD << " update " << i;
    }
    u->SetExitCurrentStateWhenNextUpdate(true);
    u->UpdateState();
    EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE) << globalCD;
    // Entered again, it waits for its clip again, and is left again when asked.
    ASSERT_TRUE(u->ChangeState(atkID, Battle::StateRecursiveType::ENABLE, true)) << globalCD;
    u->UpdateState();
    u->UpdateState();
    EXPECT_EQ(u->CurStateEnum, atkID) << globalCD;
    u->SetExitCurrentStateWhenNextUpdate(true);
    u->UpdateState();
    EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE) << globalCD;
  }
}

// ---- The state check ----------------------------------------------------------------------------

TEST_F(ActiveSkillTest, StateCheckCases) {
  ult->MPCost = 50;
  Build();
  struct Case {
    const char* name;
    int32_t id;
    bool touch;
    bool started = true, moving = false, idle = false, enemy = true, inSight = true,
         summoner = false;
    float globalCD = 0, cd = 0, mp = 100;
    bool ok = true;
    Result result = Result::NONE;
  };
  const Case cases[] = {
      {.name = "basic attack", .id = kAtk, .touch = false},
      {.name = "battle not started", .id = kAtk, .touch = false, .started = false, .ok = false},
      {.name = "moving, automatic", .id = kAtk, .touch = false, .moving = true, .ok = false},
      {.name = "moving, touch", .id = kUlt, .touch = true, .moving = true},
      {.name = "idle unit, skill not for idle",
       .id = kAtk,
       .touch = false,
       .idle = true,
       .ok = false},
      {.name = "global cool-down", .id = kSkill, .touch = false, .globalCD = 1, .ok = false},
      {.name = "own cool-down",
       .id = kSkill,
       .touch = false,
       .cd = 1,
       .ok = false,
       .result = Result::CANNOT_USE_TOUCH_SKILL},
      {.name = "basic attack in sight on cool-down",
       .id = kAtk,
       .touch = false,
       .cd = 1,
       .ok = false,
       .result = Result::CANNOT_USE_TOUCH_SKILL},
      {.name = "basic attack out of sight",
       .id = kAtk,
       .touch = false,
       .inSight = false,
       .ok = false,
       .result = Result::CANNOT_USE_TOUCH_SKILL},
      {.name = "touch skips cool-downs", .id = kUlt, .touch = true, .globalCD = 1, .cd = 1},
      {.name = "touch still pays mana",
       .id = kUlt,
       .touch = true,
       .mp = 10,
       .ok = false,
       .result = Result::CANNOT_USE_TOUCH_SKILL},
      {.name = "summoner without its ultimate",
       .id = kUlt,
       .touch = true,
       .summoner = true,
       .ok = false,
       .result = Result::CANNOT_USE_TOUCH_SKILL},
      {.name = "no target, automatic",
       .id = kUlt,
       .touch = false,
       .enemy = false,
       .ok = false,
       .result = Result::CANNOT_USE_TOUCH_SKILL},
      {.name = "no target, touch", .id = kUlt, .touch = true, .enemy = false},
  };
  for (const Case& c : cases) {
    Controller().Units_Enemies_Current.clear();
    Controller().IsGameStart = c.started;
    CharacterBase* u = Caster();
    u->CurMP = c.mp;
    u->CurGlobalCD = c.globalCD;
    u->MoveDIR = c.moving ? engine::ui::Vec2{1, 0} : engine::ui::Vec2{};
    u->SetFlag(CharacterFlag::MAIN_IDLE, c.idle);
    u->SetFlag(CharacterFlag::SUMMONER, c.summoner);
    if (c.enemy) Enemy(c.inSight ? engine::ui::Vec2{1, 0} : engine::ui::Vec2{9, 0});
    auto s = State(u, c.id);
    s->SetCurCD(c.cd);
    EXPECT_EQ(s->CheckStateEnable(c.touch), c.ok) << c.name;
    EXPECT_EQ(s->CheckStateEnableResult, c.result) << c.name;
  }
}

TEST_F(ActiveSkillTest, TargetChoiceAndMoving) {
  Build();
  Controller().IsGameStart = true;
  CharacterBase* u = Caster();
  CharacterBase* far = Enemy({9, 0});
  auto s = State(u, kAtk);
  EXPECT_FALSE(s->CheckStateEnable(false));  // out of sight: the unit goes there
  EXPECT_EQ(s->m_CurTarget.get(), far);
  EXPECT_EQ(u->m_CurTarget, far);
  EXPECT_EQ(u->m_MoveTarget, far);
  EXPECT_EQ(u->MoveStateEnum, static_cast<Battle::StateAndSkillID>(kAtk));
  ASSERT_TRUE(u->MovePOS.has_value());
  EXPECT_EQ(*u->MovePOS, Controller().GetSidePosition(u, s->SightCollider(), far));
  // Arrived (no move direction left) while a nearer enemy came: the move target is kept, then
  // cleared on success with the move position.
  CharacterBase* near = Enemy({0.5f, 0});  // a new search would pick it
  far->m_vecCenterPosition = {1, 0};
  u->MoveDIR = {};
  EXPECT_TRUE(s->CheckStateEnable(false));
  EXPECT_EQ(s->m_CurTarget.get(), far);
  EXPECT_EQ(u->m_MoveTarget, nullptr);
  EXPECT_FALSE(u->MovePOS.has_value());
  // Without a move target of this state a new search runs: the unit's own target is kept while
  // it is in sight (the TARGET rule), and without one the nearest enemy is taken.
  EXPECT_TRUE(s->CheckStateEnable(false));
  EXPECT_EQ(s->m_CurTarget.get(), far);
  u->SetCurTarget(nullptr);
  u->SetPrevTarget(nullptr);
  EXPECT_TRUE(s->CheckStateEnable(false));
  EXPECT_EQ(s->m_CurTarget.get(), near);
  // A kept move target's handles are of the target's use at the check: once it begins another
  // use, the skill's handle and the unit's read missing.
  u->SetMoveTarget(far, static_cast<Battle::StateAndSkillID>(kAtk));
  EXPECT_TRUE(s->CheckStateEnable(false));
  EXPECT_EQ(s->m_CurTarget.get(), far);
  EXPECT_EQ(u->m_CurTarget, far);
  far->BeginPoolUse();
  EXPECT_EQ(s->m_CurTarget.get(), nullptr);
  EXPECT_EQ(u->m_CurTarget, nullptr);
}

// ---- Entry and effects --------------------------------------------------------------------------

TEST_F(ActiveSkillTest, EntryPaysStartsAndRaisesItsEvents) {
  skill->MPGain = 5;
  skill->CD = 4;
  skill->CDGlobal = 1;
  ult->MPCost = 30;
  Build();
  Controller().IsGameStart = true;
  struct Case {
    int32_t id;
    float mp;
    float cd, globalCD;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {kSkill, 55, 4, 1, {"attack", "slot 2", "skill"}},
      {kUlt, 20, 0, 0, {"attack", "slot 1", "skill"}},
      {kAtk, 50, 0, 0, {"attack", "slot 0"}},
  };
  for (const Case& c : cases) {
    Controller().Units_Enemies_Current.clear();
    CharacterBase* u = Caster();
    CharacterBase* e = Enemy();
    u->CurMP = 50;
    std::vector<std::string> events;
    u->OnAttack.add([&] { events.push_back("attack"); });
    u->OnSlotSkillStart.add(
        [&](int32_t slot) { events.push_back("slot " + std::to_string(slot)); });
    u->OnSkillStart.add([&] { events.push_back("skill"); });
    auto s = State(u, c.id);
    ASSERT_TRUE(s->CheckStateEnable(true)) << c.id;
    s->StartState();
    EXPECT_FLOAT_EQ(u->CurMP, c.mp) << c.id;
    EXPECT_FLOAT_EQ(s->CurCD(), c.cd) << c.id;
    EXPECT_FLOAT_EQ(u->CurGlobalCD, c.globalCD) << c.id;
    EXPECT_EQ(events, c.events) << c.id;
    EXPECT_EQ(u->m_CurTarget, e) << c.id;
    EXPECT_EQ(u->m_vFirstTargetPosition.x, e->CenterPosition().x) << c.id;
    s->ExitState();
    EXPECT_EQ(u->m_CurTarget, nullptr) << c.id;
  }
}

TEST_F(ActiveSkillTest, BasicAttackDrawsItsVariantOncePerAttack) {
  Build();
  Controller().IsGameStart = true;
  CharacterBase* u = Caster();
  Enemy();
  auto s = State(u, kAtk);
  InGameController::m_RandomClass = Battle::BattleRandom(3);
  Battle::BattleRandom reference(3);
  for (int i = 0; i < 8; ++i) {
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    s->StartState();
    const Battle::BattleRandom after = InGameController::m_RandomClass;
    InGameController::m_RandomClass = before;
    const int32_t pick = InGameController::GetRandomInt(0, 2);
    InGameController::m_RandomClass = after;
    EXPECT_EQ(s->m_AnimID, pick != 0 ? ANIMATION_CLIP::ATK_02 : ANIMATION_CLIP::ATK_01) << i;
    EXPECT_EQ(u->CurAnimID, s->m_AnimID) << i;
    reference.Next();
    s->ExitState();
  }
  EXPECT_EQ(InGameController::m_RandomClass.Next(), reference.Next());  // one draw per attack
}

TEST_F(ActiveSkillTest, UltimatePausesTheBattleWhereItPauses) {
  Build();
  Controller().IsGameStart = true;
  struct Case {
    Battle::GameModeType mode;
    bool player, summoner, pauses;
  };
  using M = Battle::GameModeType;
  const Case cases[] = {{M::CAMPAIN, true, false, true},
                        {M::CAMPAIN, false, false, false},
                        {M::ARENA, false, false, true},
                        {M::GUILD_WAR, true, false, false},
                        {M::CAMPAIN, true, true, false}};
  for (const Case& c : cases) {
    Stage().CurrentGameMode = c.mode;
    CharacterBase* u = Caster();
    u->SetFlag(CharacterFlag::PLAYER, c.player);
    u->SetFlag(CharacterFlag::SUMMONER, c.summoner);
    u->IsSummonerEnableULT = true;
    auto s = State(u, kUlt);
    s->StartState();
    EXPECT_EQ(Controller().IsPaused(), c.pauses)
        << engine::enum_name(c.mode) << c.player << c.summoner;
    EXPECT_EQ(s->m_bSpecialSkill, !c.summoner);
    s->ExitState();
    // The exit completes the skill's pause (the pause time itself runs out on the clock).
    EXPECT_EQ(Controller().m_nSkillPauseCount, 0);
    EXPECT_FALSE(u->FlagEquals(CharacterFlag::SKILL_ULT));
    Controller().m_fCurPauseTime = Controller().m_fCurCasterPauseTime = 0.0f;
  }
}

TEST_F(ActiveSkillTest, WorldBossVoicesItsSlotOneSkill) {
  Build();
  std::vector<std::string> voices;
  CharacterSkill_Active::PlaySkillVoice = [&](CharacterBase&, const std::string& v) {
    voices.push_back(v);
  };
  for (bool boss : {false, true}) {
    CharacterBase* u = Caster();
    u->IsWorldBoss = boss;
    for (int32_t id : {kAtk, kUlt, kSkill}) {
      auto s = State(u, id);
      s->StartState();
      s->ExitState();
    }
  }
  CharacterSkill_Active::PlaySkillVoice = nullptr;
  EXPECT_EQ(voices, (std::vector<std::string>{"WORLDBOSS_1_ULT_1"}));
}

TEST_F(ActiveSkillTest, BasicAttackDamagesTheEnemyThroughItsEffectEvent) {
  // The basic attack's effect: the target, at zero range, scaled by ATK.
  atk->SightX = 3;
  Build();
  Controller().IsGameStart = true;
  CharacterBase* u = Caster();
  CharacterBase* e = Enemy({2, 0});
  auto s = State(u, kAtk);
  // The effect of the row, replaced by the test's attack kind.
  const int32_t fx = kAtk * 100 + 11;
  s->m_SkillFXTrigger.RemoveSkillFXAll(true);
  s->m_SkillFXTrigger.AddSkillFX(std::make_unique<TestAttack>(), fx, 1);
  ASSERT_EQ(s->m_SkillFXTrigger.GetSkillFXCount(), 1);
  ASSERT_TRUE(s->CheckStateEnable(false));
  s->StartState();
  AnimEvent sound;
  sound.eEventType = ANIMEVENT_TYPE::SOUND;
  sound.eSkillFXID = static_cast<Battle::SkillFXID>(fx);
  EXPECT_FALSE(s->InvokeAnimEvent(sound));
  EXPECT_EQ(e->CurHP, 1000.0f);
  AnimEvent hit;
  hit.eEventType = ANIMEVENT_TYPE::EFFECT;
  hit.eSkillFXID = sound.eSkillFXID;
  EXPECT_TRUE(s->InvokeAnimEvent(hit));
  EXPECT_LT(e->CurHP, 1000.0f);
  EXPECT_EQ(u->m_lisCurCollision, (std::vector<CharacterBase*>{e}));
  AnimEvent none;
  EXPECT_FALSE(s->InvokeAnimEvent(none));  // an effect event without an effect id
  // The state leaves on the completion of its own clip only.
  s->AnimComplete(ANIMATION_CLIP::IDLE);
  s->ExitState();
}

}  // namespace
