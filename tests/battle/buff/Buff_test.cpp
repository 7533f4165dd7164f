// Buffs on a unit: the class map, applying, stacking and renewal, timing with its ratios, guild
// war and immunities, every removal form with the icons, the next control effect, the common
// cool times, and the dropped applications that withdraw what they registered.

// Cases name only the fields of a buff row or kind they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "../CombatFixture.h"
#include "battle/BattleSettings.h"
#include "battle/buff/BuffClasses.h"

namespace {

using namespace combattest;
using Battle::CharacterFlag;

// How often a hook line appears in the log.
int32_t Logged(const std::string& line) {
  // Lines are compared whole, so the hook name and the id must both match.
  return static_cast<int32_t>(std::count(HookLog().begin(), HookLog().end(), line));
}

// An entry in TestUnit::Kinds puts a watched kind in place of the real buff class: it sets the
// listed flags, can refuse its start, and writes its hooks to the log. The tests read results from
// that log and from the unit's own lists. Rows are added before Build, and units are made after
// it.
class BuffTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    // Kinds the tests watch: ADDMP and RESTORE_MP log only; the control kinds set their flag.
    TestUnit::Kinds[BuffEffectType::ADDMP] = {};
    TestUnit::Kinds[BuffEffectType::RESTORE_MP] = {};
    TestUnit::Kinds[BuffEffectType::STUN] = {{BuffFlag::STUN}};
    TestUnit::Kinds[BuffEffectType::SLEEP] = {{BuffFlag::SLEEP}};
    TestUnit::Kinds[BuffEffectType::SILENCE] = {{BuffFlag::SILENCE}};
    TestUnit::Kinds[BuffEffectType::PROVOKE] = {{BuffFlag::PROVOKE}};
    TestUnit::Kinds[BuffEffectType::INVINCIBLE] = {{BuffFlag::INVINCIBLE}};
    TestUnit::Kinds[BuffEffectType::SHIELD] = {{BuffFlag::SHIELD}};
  }
  // The ids of the containers on the unit, in order.
  static std::vector<int32_t> Containers(const CharacterBase& u) {
    // A stacked id appears once per container, so both the number and the order of applications
    // can be compared.
    std::vector<int32_t> ids;
    for (const auto& c : u.m_lisBuffContainer) ids.push_back(c->BuffID);
    return ids;
  }
  // On a unit without containers at throws, which fails the test instead of reading past the end.
  // The reference holds as long as the unit keeps the container.
  static Buff_Container& Only(const CharacterBase& u) { return *u.m_lisBuffContainer.at(0); }
};

// ---- The class map
// --------------------------------------------------------------------------------

TEST_F(BuffTest, ObjectsPerRowCases) {
  // With no watched kinds left, the real classes are made, and those are what this test compares.
  TestUnit::Kinds.clear();
  // classes and kinds run in parallel, one entry for each object expected on the unit.
  struct Case {
    std::vector<std::string> effects;
    bool useStat;
    std::vector<const std::type_info*> classes;
    std::vector<BuffEffectType> kinds;
  };
  // Empty effect names make no object. useStat adds a STAT object at the end unless the effects
  // already name STAT, so the second and third rows both give two. A row with neither still gives
  // one plain object.
  const Case cases[] = {
      {{}, false, {&typeid(Buff_Base)}, {BuffEffectType::NONE}},
      {{"STUN", "", ""},
       true,
       {&typeid(Buff_Stun), &typeid(Buff_Stat)},
       {BuffEffectType::STUN, BuffEffectType::STAT}},
      {{"STAT", "STUN"},
       true,
       {&typeid(Buff_Stat), &typeid(Buff_Stun)},
       {BuffEffectType::STAT, BuffEffectType::STUN}},
      {{"", "NOSKILL_ULT", "SPADE"},
       false,
       {&typeid(Buff_NoSkill), &typeid(Buff_Gambler_Card)},
       {BuffEffectType::NOSKILL_ULT, BuffEffectType::SPADE}},
      {{"IMMUNE_DEBUFF"}, false, {&typeid(Buff_Base)}, {BuffEffectType::IMMUNE_DEBUFF}},
      {{}, true, {&typeid(Buff_Stat)}, {BuffEffectType::STAT}},
  };
  int32_t id = 300;
  for (const Case& c : cases)
    Buff({.id = id++, .effects = c.effects, .useStat = c.useStat, .icon = "i"});
  Build();
  id = 300;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id, nullptr, 0, {});
    // An assertion that stops the test, because the loop below indexes m_lisBuff up to the
    // expected size.
    ASSERT_EQ(u->m_lisBuff.size(), c.classes.size()) << id;
    for (size_t i = 0; i < c.classes.size(); ++i) {
      // typeid on the dereferenced object gives its exact class, so a derived class would not pass
      // for its base.
      EXPECT_EQ(typeid(*u->m_lisBuff[i]), *c.classes[i]) << id << " " << i;
      EXPECT_EQ(u->m_lisBuff[i]->BuffType, c.kinds[i]) << id << " " << i;
    }
    // Every application is present: count, icon, existence.
    EXPECT_TRUE(u->CheckBuffExist(id));
    // The count goes by application: a row of two objects still counts as 1 and shows one icon.
    EXPECT_EQ(u->GetBuffCount(id), 1);
    EXPECT_EQ(u->m_lisBuffIcon.size(), 1u);
    ++id;
  }
  // Every effect kind makes an object; NONE, 0 and the marking kinds a plain one.
  for (int32_t t = 0; t <= 142; ++t)
    EXPECT_NE(BuffClasses::Make(static_cast<BuffEffectType>(t)), nullptr) << t;
}

// ---- Applying
// -------------------------------------------------------------------------------------

TEST_F(BuffTest, StackAndRenewCases) {
  // renews and starts are the expected numbers of log lines over the whole run of applications.
  struct Case {
    bool stackable;
    int32_t maxStack, applications;
    size_t containers;
    int32_t count, renews, starts;
  };
  const Case cases[] = {
      // MaxStack 3 applied 4 times: 2 + 3 renews while stacking, 3 more at the limit.
      {true, 3, 4, 3, 3, 8, 3},
      {true, 3, 2, 2, 2, 2, 2},
      {false, 0, 2, 1, 1, 1, 1},
      {true, 0, 3, 1, 1, 2, 1},  // stackable without room only renews
  };
  int32_t id = 400;
  for (const Case& c : cases)
    Buff({.id = id++,
          .effects = {"ADDMP"},
          .stackable = c.stackable,
          .maxStack = c.maxStack,
          .icon = "s"});
  Build();
  id = 400;
  for (const Case& c : cases) {
    HookLog().clear();
    CharacterBase* u = MakeUnit(false, 5);
    for (int32_t i = 0; i < c.applications; ++i) u->AddBuff(id, nullptr, 0, {});
    const std::string sid = std::to_string(id);
    EXPECT_EQ(u->m_lisBuffContainer.size(), c.containers) << id;
    EXPECT_EQ(u->GetBuffCount(id), c.count) << id;
    // A new stack renews every container of the id, its own included. That makes 2 lines at the
    // second application, and none at the first.
    EXPECT_EQ(Logged("Renew " + sid), c.renews) << id;
    EXPECT_EQ(Logged("Start " + sid), c.starts) << id;
    // One icon per id, showing the count from the second stack.
    ASSERT_EQ(Shown(*u, false).size(), 1u) << id;
    // A count of 1 is shown as 0; from two stacks on the icon shows the number itself.
    EXPECT_EQ(u->m_lisBuffIcon.back()->Count, c.count > 1 ? c.count : 0) << id;
    ++id;
  }
}

TEST_F(BuffTest, ARenewalTakesTheLargerTimeAndRenewsOncePerObject) {
  // Two effects in one row put two objects into a single container.
  Buff({.id = 410, .effects = {"ADDMP", "RESTORE_MP"}, .time = 2.0f});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(410, nullptr, 0, {});
  for (int i = 0; i < 11; ++i) u->UpdateBuff();  // the first update does not count down
  Buff_Container& c = Only(*u);
  // Eleven updates make ten steps, which leaves about 1.79 of the 2 seconds.
  EXPECT_NEAR(c.CurTime, 2.0f - 10 * InGameController::DeltaTimeReal(), 1e-5f);
  u->AddBuff(410, nullptr, 0, {});
  EXPECT_EQ(u->m_lisBuffContainer.size(), 1u);
  // The full 2 seconds are larger than what was left, so the renewal restores them. The reference
  // c is still valid because the container was kept.
  EXPECT_FLOAT_EQ(c.CurTime, 2.0f);
  // A renewed container skips its next countdown just as a new one does.
  EXPECT_TRUE(c.m_bSkipNextFrameUpdateTime);
  // The container holds two objects of the id: it is renewed twice, each hook twice.
  EXPECT_EQ(Logged("Renew 410"), 4);
}

TEST_F(BuffTest, AnInvincibleUnitRefusesTheOtherSidesBuffs) {
  Buff({.id = 420, .effects = {"INVINCIBLE"}});
  Buff({.id = 421, .effects = {"ADDMP"}, .buffType = "DEBUFF"});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  CharacterBase* enemy = MakeUnit(true, 0);
  CharacterBase* ally = MakeUnit(false, 6);
  u->AddBuff(420, nullptr, 0, {});
  // The same row is tried from both sides. The enemy's application is refused and the ally's
  // lands, so it is the caster's side that decides and not the row being a debuff.
  u->AddBuff(421, enemy, 0, {});
  EXPECT_FALSE(u->CheckBuffExist(421));
  u->AddBuff(421, ally, 0, {});
  EXPECT_TRUE(u->CheckBuffExist(421));
}

TEST_F(BuffTest, TheCastersSubstitutionAppliesTheReplacementRow) {
  Buff({.id = 430, .effects = {"ADDMP"}, .icon = "old"});
  Buff({.id = 431, .effects = {"ADDMP"}, .icon = "new"});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  CharacterBase* caster = MakeUnit(false, 6);
  // The substitution is kept on the caster, from the original id to the replacement.
  caster->AddChangeBuff(430, 431);
  u->AddChangeBuff(430, 999);  // the target's own map is not read
  u->AddBuff(430, caster, 0, {});
  // Container, count and icon all belong to the replacement row; nothing is left under 430.
  EXPECT_EQ(Containers(*u), (std::vector<int32_t>{431}));
  EXPECT_EQ(u->GetBuffCount(431), 1);
  EXPECT_EQ(Shown(*u, false), (std::vector<std::string>{"new"}));
  caster->RemoveChangeBuff(430);
  u->AddBuff(430, caster, 0, {});
  // Without the entry the original row lands beside the replacement, which stays on the unit.
  EXPECT_EQ(Containers(*u), (std::vector<int32_t>{431, 430}));
  // An id without an entry comes back as itself.
  EXPECT_EQ(u->GetChangeBuff(7), 7);
}

TEST_F(BuffTest, ManaPaidWithAnApplication) {
  Buff({.id = 440, .effects = {"ADDMP"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->MultMPPAY = 0.5f;
  // This overload takes the mana as well: 10 times (1 + 0.5) gives 15 on a unit that starts from
  // 0.
  u->AddBuff(440, nullptr, 0, 10.0f, {});
  EXPECT_FLOAT_EQ(u->CurMP, 15.0f);
}

// ---- Time
// -----------------------------------------------------------------------------------------

TEST_F(BuffTest, DurationRatioCases) {
  // gw is the guild-war reduction and ccr the target's control resistance; expected is the
  // resulting time in seconds.
  struct Case {
    const char* name;
    const char* effect;
    float time, casterMult, ccr;
    bool guildWar;
    float gw, expected;
  };
  // The ratios are summed before they multiply: 4 × (1 + 0.5 - 0.3) = 4.8. A negative sum gives 0.
  // In guild war a control effect is first cut by its share, so 1 second becomes 0.6, and 0.6 ×
  // 1.2 = 0.72.
  const Case cases[] = {
      {"caster 0.5, CCR 0.3", "STUN", 4, 0.5f, 0.3f, false, 0, 4.8f},
      {"CCR 2 gives 0", "STUN", 4, 0, 2, false, 0, 0},
      {"CCR counts for control only", "ADDMP", 4, 0, 0.5f, false, 0, 4},
      {"caster ratio for any buff", "ADDMP", 4, 0.25f, 0, false, 0, 5},
      {"guild war sleep 0.25", "SLEEP", 4, 0, 0, true, 0.25f, 3},
      {"guild war before the ratio", "STUN", 1, 0.5f, 0.3f, true, 0.4f, 0.72f},
      {"silence is no guild-war control", "SILENCE", 4, 0, 0, true, 0.4f, 4},
      {"guild war off", "STUN", 4, 0, 0, false, 0.4f, 4},
  };
  int32_t id = 450;
  for (const Case& c : cases)
    Buff({.id = id++, .effects = {c.effect}, .time = c.time, .buffType = "DEBUFF"});
  Build();
  id = 450;
  for (const Case& c : cases) {
    // The time is worked out when the buff goes on, so both settings must be in place before
    // AddBuff.
    Controller().IsGuildWar = c.guildWar;
    Battle::Constants::GW_CCTimeMult = c.gw;
    // The resistance comes from the target, the time ratio from the caster.
    CharacterBase* u = MakeUnit(false, 5, [&](auto& s) { s.CCR = c.ccr; });
    CharacterBase* caster = MakeUnit(true, 0);
    caster->MultBuffTime = c.casterMult;
    u->AddBuff(id++, caster, 0, {});
    ASSERT_EQ(u->m_lisBuffContainer.size(), 1u) << c.name;
    // m_fTime is the full time and CurTime what remains; before the first update they are equal.
    EXPECT_NEAR(Only(*u).m_fTime, c.expected, 1e-5f) << c.name;
    EXPECT_NEAR(Only(*u).CurTime, c.expected, 1e-5f) << c.name;
  }
  // Guild war is switched off again so that it does not stay on after the last cases that need it.
  Controller().IsGuildWar = false;
}

// The update on which the application is gone, or 0 when it is still there after the limit.
static int32_t RemovedOnUpdate(CharacterBase& u, int32_t id, int32_t limit) {
  // Counting starts at 1, which leaves 0 free to mean that the buff is still there.
  for (int32_t n = 1; n <= limit; ++n) {
    u.UpdateBuff();
    if (!u.CheckBuffExist(id)) return n;
  }
  return 0;
}

TEST_F(BuffTest, CountdownCases) {
  // A removedOn of 0 stands for a buff that does not run out.
  struct Case {
    float time;
    int32_t removedOn;
  };
  // 1.0 at the plain step: the first update skipped, 49 bring it to about -0.017, the 51st removes.
  const Case cases[] = {{1.0f, 51}, {0.0f, 2},  {9999.0f, 0}, {-1.0f, 0},
                        {-2.0f, 0}, {-5.0f, 0}, {0.02f, 3}};
  int32_t id = 470;
  for (const Case& c : cases) Buff({.id = id++, .effects = {"ADDMP"}, .time = c.time});
  Build();
  id = 470;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id, nullptr, 0, {});
    // 200 updates cover about four seconds, far more than the longest time here that counts down.
    // A time of 0 survives the skipped first update and goes on the second.
    EXPECT_EQ(RemovedOnUpdate(*u, id, 200), c.removedOn) << c.time;
    ++id;
  }
}

TEST_F(BuffTest, ScalingNeverStartsATimeThatDidNotRun) {
  Buff({.id = 480, .effects = {"ADDMP"}, .time = 9999.0f});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  CharacterBase* caster = MakeUnit(false, 6);
  // 9999 × (1 - 0.9999) leaves 0.9999 seconds.
  caster->MultBuffTime = -0.9999f;  // about 1 second
  u->AddBuff(480, caster, 0, {});
  Buff_Container& c = Only(*u);
  EXPECT_LT(c.m_fTime, 2.0f);
  // The time is short now, but the countdown stays off because the row's own 9999 does not run.
  EXPECT_FALSE(c.IsCheckTime);
  EXPECT_EQ(RemovedOnUpdate(*u, 480, 200), 0);
  // The renewal decides from the scaled time, so the countdown starts and the buff can expire.
  c.RenewCooltime();  // a renewal recomputes it
  EXPECT_TRUE(c.IsCheckTime);
  EXPECT_GT(RemovedOnUpdate(*u, 480, 200), 0);
}

TEST_F(BuffTest, BoundToTheOwnersOrCastersStateAndTheRemovalsForceFlag) {
  // A time of -1 ties the buff to the state of its owner and -2 to that of its caster. Neither
  // counts down.
  Buff({.id = 490, .effects = {"ADDMP"}, .time = -1.0f});
  Buff({.id = 491, .effects = {"ADDMP"}, .time = -2.0f});
  Buff({.id = 492, .effects = {"ADDMP"}, .time = 0.0f});
  Buff({.id = 493, .effects = {"ADDMP"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  CharacterBase* caster = MakeUnit(false, 6);
  // Pairs are collected in the order of removal, so both the order and the flag can be checked at
  // the end.
  std::vector<std::pair<int32_t, bool>> removed;
  u->OnRemoveBuffWithIDAndForceRemove.add(
      [&](int32_t id, bool forced) { removed.emplace_back(id, forced); });
  u->AddBuff(490, caster, 0, {});
  u->AddBuff(491, caster, 0, {});
  // The caster leaving its state takes 491 and must leave 490, which waits for the owner.
  caster->OnStateExit.raise();
  EXPECT_EQ(Containers(*u), (std::vector<int32_t>{490}));
  u->OnStateExit.raise();
  EXPECT_TRUE(u->m_lisBuffContainer.empty());
  EXPECT_EQ(Logged("RemoveWithUpdate 490"), 1);
  u->AddBuff(492, nullptr, 0, {});
  // A time of 0 ends on the second update, so five are enough.
  RemovedOnUpdate(*u, 492, 5);
  u->AddBuff(493, nullptr, 0, {});
  u->RemoveBuff(493, false, false, false);  // a cleanse
  // The flag tells how a buff ended: false for the three that ended by a state change or by time,
  // true for the one taken off by RemoveBuff, even though that call did not ask for force.
  EXPECT_EQ(removed, (std::vector<std::pair<int32_t, bool>>{
                         {491, false}, {490, false}, {492, false}, {493, true}}));
  // Every buff is gone, so neither side may keep a reference to the other.
  EXPECT_TRUE(u->m_DicRefNum.empty());
  EXPECT_TRUE(caster->m_DicRefNum.empty());
}

// ---- Immunity and refusals
// ------------------------------------------------------------------------

TEST_F(BuffTest, ImmunityCases) {
  TestUnit::Kinds[BuffEffectType::NOLESSHP] = {{}, true};  // a kind that refuses
  Buff({.id = 500, .effects = {"IMMUNE_DEBUFF"}});
  Buff({.id = 501, .effects = {"IMMUNE_CC"}});
  Buff({.id = 502, .effects = {"IMMUNE_CC_GUILDBOSS"}});
  Buff({.id = 510, .effects = {"ADDMP"}, .buffType = "DEBUFF"});
  Buff({.id = 511, .effects = {"ADDMP"}, .buffType = "BUFF"});
  Buff({.id = 512, .effects = {"STUN"}, .buffType = "DEBUFF"});
  Buff({.id = 513, .effects = {"PROVOKE"}, .buffType = "DEBUFF"});
  // The first effect accepts and the second refuses, and that is enough to refuse the whole
  // application.
  Buff({.id = 514, .effects = {"ADDMP", "NOLESSHP"}});
  Build();
  // An immunity of 0 means that the unit has none and the buff's own kind refuses.
  struct Case {
    int32_t immunity, buff;
    bool lands, initRan;
  };
  // Debuff immunity turns the application away before InitChild runs, control immunity after it.
  // An ordinary debuff passes control immunity. The guild boss form stops the stun but lets
  // PROVOKE through.
  const Case cases[] = {
      {500, 510, false, false}, {500, 511, true, true}, {501, 512, false, true},
      {501, 513, false, true},  {501, 510, true, true}, {502, 512, false, true},
      {502, 513, true, true},   {0, 514, false, true},
  };
  for (const Case& c : cases) {
    // The same buff ids return in several cases, so lines of an earlier case would be counted
    // again.
    HookLog().clear();
    CharacterBase* u = MakeUnit(false, 5);
    CharacterBase* caster = MakeUnit(false, 6);
    if (c.immunity) u->AddBuff(c.immunity, nullptr, 0, {});
    u->AddBuff(c.buff, caster, 0, {});
    EXPECT_EQ(u->CheckBuffExist(c.buff), c.lands) << c.immunity << " " << c.buff;
    EXPECT_EQ(Logged("InitChild " + std::to_string(c.buff)) > 0, c.initRan)
        << c.immunity << " " << c.buff;
    // A refused application withdraws its references and leaves no count.
    if (!c.lands) {
      // A late refusal has already registered things on the caster; both the count and those
      // references must be gone.
      EXPECT_EQ(u->GetBuffCount(c.buff), 0);
      EXPECT_TRUE(caster->m_DicRefNum.empty());
    }
  }
}

TEST_F(BuffTest, TheBabaHeroHearsARefusedControlEffectWithItsCaster) {
  Buff({.id = 520, .effects = {"IMMUNE_CC"}});
  Buff({.id = 521, .effects = {"STUN"}, .buffType = "DEBUFF"});
  Buff({.id = 522, .effects = {"ADDMP"}, .buffType = "DEBUFF"});
  Build();
  for (const bool baba : {true, false}) {
    CharacterBase* u = MakeUnit(false, 5);
    // Just this id makes the unit report; the other unit refuses the same stun in silence.
    if (baba) u->UnitID_Enum = Battle::UnitNameID::BABA;
    CharacterBase* caster = MakeUnit(true, 0);
    std::vector<CharacterBase*> heard;
    u->Baba_SIG_OnCC_WithCaster.add([&](CharacterBase* c) { heard.push_back(c); });
    u->AddBuff(520, nullptr, 0, {});
    u->AddBuff(521, caster, 0, {});
    u->AddBuff(522, caster, 0, {});
    // One entry is expected: the refused stun is reported with its caster, while the plain debuff
    // passes the control immunity and is not.
    EXPECT_EQ(heard, baba ? std::vector<CharacterBase*>{caster} : std::vector<CharacterBase*>{})
        << baba;
  }
}

// ---- Stack bookkeeping edge cases
// ----------------------------------------------------------------------

// A refused application was never added: the applications of its id on the unit keep their
// count, containers, icon and caster references, no removal event is raised, and the next
// application that lands stacks or renews on them as if the refusal had not happened.
TEST_F(BuffTest, ARefusedApplicationLeavesTheLiveOnesAsTheyAre) {
  constexpr int32_t kImmuneDebuff = 560, kImmuneCC = 561;
  Buff({.id = kImmuneDebuff, .effects = {"IMMUNE_DEBUFF"}});
  Buff({.id = kImmuneCC, .effects = {"IMMUNE_CC"}});
  Buff({.id = 562, .effects = {"ADDMP"}, .icon = "single"});
  Buff({.id = 563, .effects = {"ADDMP"}, .stackable = true, .maxStack = 3, .icon = "stack"});
  Buff({.id = 564, .effects = {"ADDMP"}, .buffType = "DEBUFF", .icon = "debuff"});
  // Not removable: control immunity removes the removable control buffs at its start.
  Buff({.id = 565,
        .effects = {"STUN"},
        .buffType = "DEBUFF",
        .stackable = true,
        .maxStack = 3,
        .removable = false,
        .icon = "stun"});
  Build();
  using Toggle = std::function<void(CharacterBase&)>;
  // Changing the entry affects later ADDMP applications; the ones already on the unit stay.
  const Toggle kindRefuses = [](CharacterBase&) {
    TestUnit::Kinds[BuffEffectType::ADDMP] = {{}, true};
  };
  const Toggle kindAccepts = [](CharacterBase&) { TestUnit::Kinds[BuffEffectType::ADDMP] = {}; };
  // Counts by id, because an immunity put on the unit adds a container of its own.
  const auto containersOf = [](const CharacterBase& u, int32_t id) {
    const std::vector<int32_t> ids = Containers(u);
    return static_cast<int32_t>(std::count(ids.begin(), ids.end(), id));
  };
  // The returned function runs long after this call has ended, so id and on are captured by value.
  const auto immunity = [](int32_t id, bool on) -> Toggle {
    return [id, on](CharacterBase& u) {
      if (on)
        u.AddBuff(id, nullptr, 0, {});
      else
        u.RemoveBuff(id, true, false, false);
    };
  };
  // live is the number of applications that land before the refusal. refuse and accept switch the
  // reason for the refusal on and off.
  struct Case {
    const char* name;
    int32_t buff, live;
    Toggle refuse, accept;
    int32_t countAfter;  // the count once one more application lands
  };
  // A stackable row goes from live to live + 1 once accepted, so two of three become 3. A row that
  // does not stack is renewed and stays at 1.
  const Case cases[] = {
      {"a non-stacking buff, its kind refusing", 562, 1, kindRefuses, kindAccepts, 1},
      {"one stack of three, its kind refusing", 563, 1, kindRefuses, kindAccepts, 2},
      {"two stacks of three, its kind refusing", 563, 2, kindRefuses, kindAccepts, 3},
      {"a debuff against debuff immunity", 564, 1, immunity(kImmuneDebuff, true),
       immunity(kImmuneDebuff, false), 1},
      {"a stun stack against control immunity", 565, 1, immunity(kImmuneCC, true),
       immunity(kImmuneCC, false), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* u = MakeUnit(false, 5);
    // An earlier case may have left the ADDMP kind refusing, so it is reset before the first
    // applications.
    kindAccepts(*u);
    CharacterBase* caster = MakeUnit(true, 0);
    for (int32_t i = 0; i < c.live; ++i) u->AddBuff(c.buff, caster, 0, {});
    const std::vector<std::string> icons = Shown(*u, false);
    int32_t removals = 0;
    // Taking the immunity off raises this event too, with its own id, which is why other ids add
    // nothing.
    u->OnRemoveBuff.add([&](int32_t id) { removals += id == c.buff; });
    c.refuse(*u);
    u->AddBuff(c.buff, caster, 0, {});
    EXPECT_EQ(u->GetBuffCount(c.buff), c.live);
    EXPECT_EQ(containersOf(*u, c.buff), c.live);
    // The immunity rows have no icon, so the list must match the one taken before the refusal
    // exactly.
    EXPECT_EQ(Shown(*u, false), icons);
    const auto icon = u->m_dicBuffIcon.find(c.buff);
    // A single application shows 0 and two show 2. A missing icon gives -1, which matches neither.
    EXPECT_EQ(icon != u->m_dicBuffIcon.end() ? icon->second->Count : -1,
              c.live >= 2 ? c.live : 0);  // -1: gone
    // The caster holds one reference per live application, so a leftover from the refused one
    // would raise the number.
    EXPECT_EQ(caster->m_DicRefNum.size(),
              static_cast<size_t>(c.live));  // the refused one's withdrawn
    EXPECT_EQ(removals, 0);
    c.accept(*u);
    u->AddBuff(c.buff, caster, 0, {});
    EXPECT_EQ(u->GetBuffCount(c.buff), c.countAfter);
    EXPECT_EQ(containersOf(*u, c.buff), c.countAfter);
    EXPECT_EQ(Shown(*u, false), icons);
    EXPECT_EQ(removals, 0);
  }
}

TEST_F(BuffTest, AStaleCountIsOnlyDeletedByTheNextApplication) {
  Buff({.id = 540, .effects = {"ADDMP"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  CharacterBase* caster = MakeUnit(false, 6);
  // A count without any container behind it, entered by hand.
  u->m_dicBuffStack[540] = 2;
  // The application finds a count but nothing to renew, so it clears the entry and is dropped. The
  // one after it starts from an empty count and lands.
  u->AddBuff(540, caster, 0, {});
  EXPECT_FALSE(u->CheckBuffExist(540));
  EXPECT_EQ(u->GetBuffCount(540), 0);
  EXPECT_TRUE(caster->m_DicRefNum.empty());  // the dropped application withdrew its references
  u->AddBuff(540, caster, 0, {});
  EXPECT_EQ(u->GetBuffCount(540), 1);
  EXPECT_EQ(caster->m_DicRefNum.size(), 1u);
}

TEST_F(BuffTest, ADroppedApplicationWithdrawsItsReferencesAndStateExitHandler) {
  // A time of -2 makes each application listen for the caster leaving its state, and a dropped one
  // has to withdraw that handler too.
  Buff({.id = 550, .effects = {"ADDMP"}, .time = -2.0f});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  CharacterBase* caster = MakeUnit(false, 6);
  for (int i = 0; i < 3; ++i)
    u->AddBuff(550, caster, 0, {});  // two applications dropped at the limit
  // The row does not stack: of three applications one container stays, and with it one reference
  // on either side.
  EXPECT_EQ(caster->m_DicRefNum.size(), 1u);
  EXPECT_EQ(u->m_DicRefNum.size(), 1u);
  // One event has to end the single live application; a handler kept by a dropped one would answer
  // it as well.
  caster->OnStateExit.raise();
  EXPECT_TRUE(u->m_lisBuffContainer.empty());
  EXPECT_EQ(u->GetBuffCount(550), 0);
  EXPECT_TRUE(u->m_dicBuffStack.empty());
  EXPECT_TRUE(caster->m_DicRefNum.empty());
  EXPECT_EQ(Logged("RemoveInitChild 550"), 1);  // no removal of a container the unit does not hold
}

// ---- Removal
// --------------------------------------------------------------------------------------

TEST_F(BuffTest, RemovalVariantCases) {
  // a: buff, b: buff not removable, c: stun debuff, d: debuff, e: shield buff.
  Buff({.id = 601, .effects = {"ADDMP"}, .time = 10, .icon = "a"});
  // The times differ in every row, so each choice by remaining time has one answer. This row has
  // the longest but cannot be removed.
  Buff({.id = 602, .effects = {"ADDMP"}, .time = 50, .removable = false, .icon = "b"});
  Buff({.id = 603, .effects = {"STUN"}, .time = 20, .buffType = "DEBUFF", .icon = "c"});
  Buff({.id = 604, .effects = {"RESTORE_MP"}, .time = 30, .buffType = "DEBUFF", .icon = "d"});
  Buff({.id = 605, .effects = {"SHIELD"}, .time = 5, .icon = "e"});
  Build();
  // left lists the icons that must remain, in the order in which the buffs were applied.
  struct Case {
    const char* name;
    std::function<void(CharacterBase&)> remove;
    std::vector<std::string> left;
  };
  // A plain removal passes over b, which is not removable. For the most time that leaves d with 30
  // seconds, since the 50 of b do not count; among buffs a wins with 10 against the 5 of e.
  // Excepting 603 leaves no control effect to take, so nothing goes.
  const Case cases[] = {
      {"one buff", [](CharacterBase& u) { EXPECT_TRUE(u.RemoveBuff_One()); }, {"b", "c", "d", "e"}},
      {"one debuff walk skips the next",
       [](CharacterBase& u) { u.RemoveDebuff_One(); },
       {"a", "b", "d", "e"}},
      {"all buffs", [](CharacterBase& u) { u.RemoveBuffAll(); }, {"b", "c", "d"}},
      {"all debuffs", [](CharacterBase& u) { u.RemoveDebuffAll(); }, {"a", "b", "e"}},
      {"all control", [](CharacterBase& u) { u.RemoveBuffAll_CC(); }, {"a", "b", "d", "e"}},
      {"shield", [](CharacterBase& u) { u.RemoveBuffShield(); }, {"a", "b", "c", "d"}},
      {"by flag",
       [](CharacterBase& u) { u.RemoveBuffAllWithBuffFlag(BuffFlag::DEBUFF); },
       {"a", "b", "e"}},
      {"one control but the excepted",
       [](CharacterBase& u) { u.RemoveBuff_OneCC(603); },
       {"a", "b", "c", "d", "e"}},
      {"one control", [](CharacterBase& u) { u.RemoveBuff_OneCC(0); }, {"a", "b", "d", "e"}},
      {"most time",
       [](CharacterBase& u) { u.RemoveBuffMostTime(false, false); },
       {"a", "b", "c", "e"}},
      {"most time among buffs",
       [](CharacterBase& u) { u.RemoveBuffMostTime(true, true); },
       {"b", "c", "d", "e"}},
      {"by effect type",
       [](CharacterBase& u) { u.RemoveBuffWithBuffEffectType(BuffEffectType::STUN, false); },
       {"a", "b", "d", "e"}},
      {"a missing effect type",
       [](CharacterBase& u) { u.RemoveBuffWithBuffEffectType(BuffEffectType::BURN, true); },
       {"a", "b", "c", "d", "e"}},
      {"not removable by id",
       [](CharacterBase& u) { u.RemoveBuff(602, false, false, false); },
       {"a", "b", "c", "d", "e"}},
      {"forced by id",
       [](CharacterBase& u) { u.RemoveBuff(602, true, false, false); },
       {"a", "c", "d", "e"}},
      {"everything, forced", [](CharacterBase& u) { u.RemoveBuffAll(true, false); }, {}},
  };
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    for (int32_t id = 601; id <= 605; ++id) u->AddBuff(id, nullptr, 0, {});
    c.remove(*u);
    EXPECT_EQ(Shown(*u, false), c.left) << c.name;
    // Each of these rows makes one object in one container, so objects, containers and icons must
    // come to the same number.
    EXPECT_EQ(u->m_lisBuff.size(), c.left.size()) << c.name;
    EXPECT_EQ(u->m_lisBuffContainer.size(), c.left.size()) << c.name;
  }
}

TEST_F(BuffTest, DeathRemovalTakesOnlyBuffsThatClearOnDeath) {
  Buff({.id = 610, .effects = {"ADDMP"}, .clearDeath = true});
  Buff({.id = 611, .effects = {"ADDMP"}, .clearDeath = false});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(610, nullptr, 0, {});
  u->AddBuff(611, nullptr, 0, {});
  // The third argument marks a removal on death. It takes 610 and leaves 611, whose row does not
  // clear on death.
  u->RemoveBuff(610, false, true, false);
  u->RemoveBuff(611, false, true, false);
  EXPECT_EQ(Containers(*u), (std::vector<int32_t>{611}));
}

TEST_F(BuffTest, StacksAndIcons) {
  Buff({.id = 620, .effects = {"ADDMP"}, .stackable = true, .maxStack = 3, .icon = "s"});
  Buff({.id = 628,
        .effects = {"ADDMP", "RESTORE_MP"},
        .stackable = true,
        .maxStack = 3,
        .icon = "two"});
  for (int32_t id = 621; id <= 627; ++id)
    Buff({.id = id, .effects = {"ADDMP"}, .icon = "i" + std::to_string(id)});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  for (int i = 0; i < 3; ++i) u->AddBuff(620, nullptr, 0, {});
  // One stack goes, and the icon's number follows from 3 to 2.
  u->RemoveBuff_Once(620, false, false, false);
  EXPECT_EQ(u->GetBuffCount(620), 2);
  EXPECT_EQ(u->m_dicBuffIcon.at(620)->Count, 2);
  EXPECT_TRUE(u->RemoveBuff_One());  // every stack of the id
  EXPECT_EQ(u->GetBuffCount(620), 0);
  EXPECT_TRUE(u->m_lisBuffContainer.empty());
  // A container of two objects is one stack.
  u->AddBuff(628, nullptr, 0, {});
  u->AddBuff(628, nullptr, 0, {});
  // One call takes the whole container with both objects, so the count falls from 2 to 1 and not
  // to 0.
  u->RemoveBuff_Once(628, false, false, false);
  EXPECT_EQ(u->GetBuffCount(628), 1);
  // Clears the last stack, so that its icon does not count towards the limit tested next.
  u->RemoveBuff(628, false, false, false);
  // Six icons show; a seventh hides the first visible, a removal while more than five remain
  // brings the first hidden one back.
  for (int32_t id = 621; id <= 627; ++id) u->AddBuff(id, nullptr, 0, {});
  EXPECT_EQ(Shown(*u, true),
            (std::vector<std::string>{"i622", "i623", "i624", "i625", "i626", "i627"}));
  u->RemoveBuff(624, false, false, false);
  // Six icons remain after 624 has gone, so i621 becomes visible again, at its old place in front.
  EXPECT_EQ(Shown(*u, true),
            (std::vector<std::string>{"i621", "i622", "i623", "i625", "i626", "i627"}));
  u->RemoveBuff(625, false, false, false);
  // Five icons are left, and none was waiting to be brought back.
  EXPECT_EQ(Shown(*u, false).size(), 5u);
}

// ---- Queries
// --------------------------------------------------------------------------------------

TEST_F(BuffTest, CountsAndFinds) {
  Buff({.id = 630, .effects = {"STUN"}, .buffType = "DEBUFF"});
  Buff({.id = 631, .effects = {"ADDMP"}, .removable = false});
  Buff({.id = 632, .effects = {"ADDMP"}, .buffType = "DEBUFF"});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  for (int32_t id : {630, 631, 632}) u->AddBuff(id, nullptr, 0, {});
  EXPECT_EQ(u->GetBuffCount(false, false), 3);
  EXPECT_EQ(u->GetBuffCount(true, false), 2);
  EXPECT_EQ(u->GetBuffCount(false, true), 1);
  EXPECT_EQ(u->GetBuffCount_CC(false), 1);
  // The first number is the control effects, of which 630 is the one, and the second is the
  // debuffs, 630 and 632.
  EXPECT_EQ(u->GetBuffCount_Debuff_CC(false), (std::pair<int32_t, int32_t>{1, 2}));
  // The result is 1 although 631 and 632 both carry ADDMP: rows of the same kind are not added up.
  EXPECT_EQ(u->GetBuffCount(BuffEffectType::ADDMP), 1);
  EXPECT_EQ(u->GetBuffCount(BuffEffectType::BURN), 0);
  // Of several matches the earliest applied is returned: 631 before 632, and below 630 before 632.
  EXPECT_EQ(u->FindBuffWithBuffEffectType(BuffEffectType::ADDMP)->BuffID, 631);
  EXPECT_EQ(u->FindBuffWithBuffFlag(BuffFlag::DEBUFF)->BuffID, 630);
  const std::vector<BuffEffectType> kinds{BuffEffectType::BURN, BuffEffectType::STUN};
  // One match in the list is enough; BURN is not on the unit but STUN is.
  EXPECT_TRUE(u->FlagEqualsBuff(&kinds));
  const std::vector<BuffEffectType> none;
  // An empty list matches nothing, and a null list gives the same answer.
  EXPECT_FALSE(u->FlagEqualsBuff(&none));
  EXPECT_FALSE(u->FlagEqualsBuff(static_cast<const std::vector<BuffEffectType>*>(nullptr)));
  EXPECT_TRUE(u->CheckBuffExist(BuffFlag::STUN));
  // The argument is an id to leave out. No row here has the id 0, so the stun is found.
  EXPECT_EQ(u->FindRemoveEnableCCBuffID(0), 630);
}

// ---- The next control effect and common cool times
// -----------------------------------------------

TEST_F(BuffTest, TheNextControlEffectByPriorityOnePerStep) {
  // These kinds need their flags, because the choice is made among control effects on the unit.
  TestUnit::Kinds[BuffEffectType::CHARM] = {{BuffFlag::CHARM}};
  TestUnit::Kinds[BuffEffectType::FALL] = {{BuffFlag::FALL}};
  TestUnit::Kinds[BuffEffectType::FREEZE] = {{BuffFlag::FREEZE}};
  TestUnit::Kinds[BuffEffectType::BLIND] = {{BuffFlag::BLIND}};
  for (auto [id, effect] : std::vector<std::pair<int32_t, const char*>>{{640, "CHARM"},
                                                                        {641, "STUN"},
                                                                        {642, "FALL"},
                                                                        {643, "FREEZE"},
                                                                        {644, "BLIND"},
                                                                        {645, "SLEEP"}})
    Buff({.id = id, .effects = {effect}, .buffType = "DEBUFF"});
  Build();
  // started is the one id expected to be started again when the unit asks for its next control
  // effect.
  struct Case {
    std::vector<int32_t> buffs;
    int32_t started;
  };
  // The order of application does not decide: FALL wins as the last one applied and CHARM over
  // BLIND as the first. SLEEP goes before STUN, FREEZE before CHARM, and BLIND loses to each kind
  // it meets here.
  const Case cases[] = {{{640, 641, 642}, 642},
                        {{641, 645}, 645},
                        {{640, 644}, 640},
                        {{644, 640, 643}, 643},
                        {{644, 641}, 641}};
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    for (int32_t id : c.buffs) u->AddBuff(id, nullptr, 0, {});
    // Drops the lines written while the buffs were applied, so that what follows comes from the
    // updates.
    HookLog().clear();
    u->UpdateBuff();
    EXPECT_TRUE(HookLog().empty());  // nothing asked
    u->SetCheckNextBuffWithUpdate(true);
    u->UpdateBuff();
    // The request is used up by the update before. A second line here would mean that it was still
    // standing.
    u->UpdateBuff();
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"FromOutside " + std::to_string(c.started)}));
  }
}

TEST_F(BuffTest, CommonCooltimesRunDownPastZeroAndStop) {
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  StepSeconds(0.1f);
  // At 0.1 per update 0.15 falls to 0.05 and then to -0.05. It is not raised to zero, and once
  // below it no longer changes.
  u->SetBuffCommonCooltime(7, 0.15f);
  u->SetBuffCommonCooltime(8, 0.0f);
  u->UpdateBuff();
  u->UpdateBuff();
  const float once = u->GetBuffCommonCooltime(7);
  EXPECT_NEAR(once, -0.05f, 1e-5f);
  u->UpdateBuff();
  EXPECT_FLOAT_EQ(u->GetBuffCommonCooltime(7), once);
  EXPECT_FLOAT_EQ(u->GetBuffCommonCooltime(8), 0.0f);
  // An id that was given no cool time reads as 0.
  EXPECT_FLOAT_EQ(u->GetBuffCommonCooltime(9), 0.0f);
}

TEST_F(BuffTest, TheSnareParticleGoesWithItsBuff) {
  Buff({.id = 4431, .effects = {"ADDMP"}});
  // A second row goes on first, to show that it asks for no particle.
  Buff({.id = 4434, .effects = {"ADDMP"}});
  Build();
  auto names = std::make_shared<Battle::BattleNameGroup>();
  Battle::Constants::Names = names;
  const std::string name = names->UNIT_44_SP_02;
  // Objects made under this name get a ParticleBase, so the pool has a particle to hand out.
  made.builders[name] = [](engine::SceneObject& o) { o.add_component<ParticleBase>(); };
  CharacterBase* u = MakeUnit(false, 5);
  // Making the unit may ask for objects as well; from here on the list holds what the buffs cause.
  made.asked.clear();
  u->AddBuff(4434, nullptr, 0, {});
  u->AddBuff(4431, nullptr, 0, {});
  u->RemoveBuff(4431, true, false, false);
  EXPECT_EQ(made.asked,
            (std::vector<std::string>{"GetItem " + name + " 22", "ReturnItem " + name + " 22"}));

  // A particle the battle's end gave back with every effect is another effect's once handed out
  // again: its buff's removal leaves it alone.
  u->AddBuff(4431, nullptr, 0, {});
  Controller().RemoveEffectObjectsAll();
  // Forgets the requests so far, including any from giving the effects back, so that an entry can
  // come from the removal alone.
  made.asked.clear();
  u->RemoveBuff(4431, true, false, false);
  // The message is built only when the check fails, so front is not called on an empty list.
  EXPECT_TRUE(made.asked.empty()) << made.asked.front();
  // The names are shared by the whole process, so they are taken back before the next test.
  Battle::Constants::Names.reset();
}

}  // namespace
