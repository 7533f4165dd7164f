// The kinds that act on real buffs: beneficial-buff removal and the buff-exit attacks reacting to
// a buff that times out or is taken away.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../CombatFixture.h"
#include "KindProbe.h"
#include "SkillFixture.h"
#include "battle/skills/effects/SkillFX_Kinds.h"

namespace {

using combattest::TestUnit;
using skilltest::Probed;

// The fixture supplies real buffs and units, while Probed replaces the collision result with a
// list the test sets, so a unit's position plays no part in who is hit.
class SkillFXKindsOnBuffsTest : public combattest::CombatFixture {
 protected:
  static SkillFXTrigger Record(CharacterBase* owner) {
    return SkillFXTrigger(owner, 0, 1, Battle::AttackType::PHYSICAL, Battle::ColliderData{},
                          SkillFXTrigger::SkillTriggerType::NONE, "", {});
  }
  // Keeps the order of the unit's buff list, so comparing the result checks both which buffs
  // survive and in what order.
  static std::vector<int32_t> BuffIDs(const CharacterBase& u) {
    std::vector<int32_t> ids;
    for (const auto& b : u.m_lisBuff) ids.push_back(b->BuffID);
    return ids;
  }
};

// The count applies to each unit afresh: with 2, the first unit loses 501 and 502, and the second
// still loses its only buff.
TEST_F(SkillFXKindsOnBuffsTest, RemoveBuffTakesUpToItsCountOfRemovableBuffsPerUnit) {
  Buff({.id = 501, .effects = {"ADDMP"}});
  Buff({.id = 502, .effects = {"ADDMP"}});
  Buff({.id = 503, .effects = {"ADDMP"}});
  // 504 and 505 each differ from the first three in one property, so a break in either rule shows
  // up on its own in the lists.
  Buff({.id = 504, .effects = {"ADDMP"}, .removable = false});
  Buff({.id = 505, .effects = {"ADDMP"}, .buffType = "DEBUFF"});
  auto row = skilltest::AddFXRow(*group, 1010, 100, 1, "REMOVE_BUFF");
  row->RangePOSType = "CENTER";
  row->RangeX = 1;
  struct Case {
    float count;
    std::vector<int32_t> many, few;  // what is left of 501..505 and of 501 alone
  };
  // Removal starts from the buff added first. 2.5 becomes 2 and spares 503, where rounding halves
  // up would take it; 9 exceeds the three eligible buffs and takes just those.
  const Case cases[] = {
      {2, {503, 504, 505}, {}},
      {2.5f, {503, 504, 505}, {}},  // nearest, halves to even
      {9, {504, 505}, {}},
      {0, {501, 502, 503, 504, 505}, {501}},
  };
  for (const Case& c : cases) {
    row->FParam1 = c.count;
    Build();
    TestUnit* owner = MakeUnit(true, 1);
    TestUnit* many = MakeUnit(false, 1);
    TestUnit* few = MakeUnit(false, 2);
    for (int32_t id : {501, 502, 503, 504, 505}) many->AddBuff(id, nullptr, 0, {});
    few->AddBuff(501, nullptr, 0, {});
    Probed<SkillFX_RemoveBuff> fx;
    ASSERT_TRUE(fx.Init(1010, 1, Record(owner)));
    fx.collision = {many, few};
    fx.StartFX();
    EXPECT_EQ(BuffIDs(*many), c.many) << c.count;
    EXPECT_EQ(BuffIDs(*few), c.few) << c.count;
  }
}

TEST_F(SkillFXKindsOnBuffsTest, BuffExitAttacksReactToTimeoutsAndForcedRemovals) {
  Buff({.id = 510, .effects = {"ADDMP"}, .time = 0.1f});
  auto row = skilltest::AddFXRow(*group, 1010, 100, 1, "ATTACK_BUFFEXIT");
  row->RangePOSType = "CENTER";
  row->RangeX = 1;
  row->FParam1 = 510;
  struct Case {
    const char* type;
    bool timeout;  // else taken away by force
    int attacks;
  };
  const Case cases[] = {
      {"ATTACK_BUFFEXIT", true, 1},
      {"ATTACK_BUFFEXIT", false, 1},
      {"ATTACK_BUFFEXIT_FORCE", true, 0},
      {"ATTACK_BUFFEXIT_FORCE", false, 1},
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.type;
    Build();
    TestUnit* owner = MakeUnit(true, 1);
    std::unique_ptr<SkillFX_Base> fx;
    // The counter belongs to the Probed type, which the base pointer hides, so its address is
    // taken before the move. The heap object itself does not move, so the address holds as long as
    // fx does.
    int* queries = nullptr;
    auto probe = [&](auto p) {
      queries = &p->queries;
      fx = std::move(p);
    };
    if (std::string(c.type) == "ATTACK_BUFFEXIT")
      probe(std::make_unique<Probed<SkillFX_Attack_BuffExit>>());
    else
      probe(std::make_unique<Probed<SkillFX_Attack_BuffExit_Force>>());
    ASSERT_TRUE(fx->Init(1010, 1, Record(owner)));
    // StartFX is not called in this test: Init alone must have the kind listening, so it comes
    // before the buff is added and removed.
    owner->AddBuff(510, nullptr, 0, {});
    ASSERT_NE(owner->FindBuffWithBuffID(510), nullptr);
    if (c.timeout) {
      // The bound turns a buff that does not run out into a failed check below instead of an
      // endless loop.
      for (int i = 0; i < 200 && owner->FindBuffWithBuffID(510) != nullptr; ++i)
        owner->UpdateBuff();
    } else {
      owner->RemoveBuff(510, true, false, false);
    }
    EXPECT_EQ(owner->FindBuffWithBuffID(510), nullptr) << c.type;
    EXPECT_EQ(*queries, c.attacks) << c.type << c.timeout;
    fx->ExitFX();
  }
}

}  // namespace
