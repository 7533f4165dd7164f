/*
 * Follows damage markers from the pool through Init, the pop, the rise and the fade back to the
 * pool. Take lists each marker with the controller, and a marker missing from that list is read as
 * returned. Because the pool hands the same object out again, text, parent or number left from one
 * showing could reach the next, and several tests run a marker twice or loop over cases for that
 * reason. Frames last 0.05 s.
 */
#include "screens/battle/world/DamageMarker.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "engine/core/transform.h"
#include "screens/battle/world/WorldObjectsFixture.h"

namespace {

namespace Constants = Battle::Constants;

// Markers from the pool over a unit anchor at (1, 2, 3).
class DamageMarkerTest : public worldobjectstest::WorldObjectsFixture {
 protected:
  void SetUp() override {
    WorldObjectsFixture::SetUp();
    anchor = world().create_object("DamageMarkerAnchor");
    anchor->transform().set_position({1.0f, 2.0f, 3.0f});
  }

  // A marker from the pool, listed by the controller as its spawn lists it.
  DamageMarker* Take() {
    auto* marker = FromPool<DamageMarker>(Constants::DAMAGE_MARKER_NAME);
    if (marker != nullptr) controller->DamageMarkers.push_back(marker);
    return marker;
  }
  // This one-argument overload hides the fixture's two-argument Listed, so the call inside has to
  // name the base class; unqualified, it would find this overload and not compile.
  bool Listed(const DamageMarker* m) const {
    return WorldObjectsFixture::Listed(controller->DamageMarkers, m);
  }

  engine::SceneObject* anchor = nullptr;
};

TEST_F(DamageMarkerTest, TextColourAndSizeFollowTheAmount) {
  struct Case {
    const char* what;
    float damage;
    bool critical;
    const char* text;
    engine::Color colour;
    int32_t size;  // base 28 x the factors 1.5 (critical) and 0.75 (miss), integer part
  };
  // The miss is decided before the critical factor: a critical miss is 28 x 0.75 = 21, where both
  // factors together would give 31. A heal drops its sign before the fraction is cut, so -150.7
  // reads "+150".
  const Case cases[] = {
      {"plain hit", 2000.0f, false, "2000", {1, 1, 1, 1}, 28},
      {"critical hit", 2000.0f, true, "2000", {1, 0, 0, 1}, 42},
      {"truncated toward zero", 12.9f, false, "12", {1, 1, 1, 1}, 28},
      {"heal", -150.0f, false, "+150", {0, 1, 0, 1}, 28},
      {"critical heal keeps the base size", -150.7f, true, "+150", {0, 1, 0, 1}, 28},
      {"miss", DamageMarker::MISS_DAMAGE, false, "MISS", {0.5f, 0.5f, 0.5f, 1}, 21},
      {"critical miss", DamageMarker::MISS_DAMAGE, true, "MISS", {0.5f, 0.5f, 0.5f, 1}, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DamageMarker* m = Take();
    ASSERT_NE(m, nullptr);
    // Both factors are set before Init, which works out the font size from them.
    m->m_CriticalSizeMult = 1.5f;
    m->m_MissSizeMult = 0.75f;
    m->Init(&anchor->transform(), 1.0f, c.damage, c.critical, false);
    EXPECT_EQ(m->m_Text->text(), c.text);
    EXPECT_EQ(m->m_Text->color(), c.colour);
    EXPECT_EQ(m->m_Text->font_size(), c.size);
    EXPECT_TRUE(Listed(m));
    m->DeleteMarker(false);
    EXPECT_FALSE(Listed(m));
  }
}

TEST_F(DamageMarkerTest, ZeroGoesBackToThePoolShowingNothing) {
  DamageMarker* m = Take();
  ASSERT_NE(m, nullptr);
  // Init itself takes the marker off the list, with no frame run, and the critical flag makes no
  // difference to that.
  m->Init(&anchor->transform(), 1.0f, 0.0f, true, false);
  EXPECT_FALSE(Listed(m));
  EXPECT_EQ(m->m_Text->text(), "");
  EXPECT_FALSE(m->m_bShown);
  // The pool hands the same object out again.
  EXPECT_EQ(Take(), m);
}

TEST_F(DamageMarkerTest, ItSitsAboveTheAnchorPopsSettlesAndRisesByUnitSize) {
  struct Case {
    float unitSize;
    float risePerSecond;
  };
  // Size 0 rises as fast as size 1, and size 2 twice as fast.
  for (const Case c : {Case{0.0f, 0.7f}, Case{1.0f, 0.7f}, Case{2.0f, 1.4f}}) {
    SCOPED_TRACE(c.unitSize);
    DamageMarker* m = Take();
    ASSERT_NE(m, nullptr);
    // 0.09 s ends inside the second frame (0.1 s), so each phase is over when its scale is read; a
    // duration of exactly 0.1 s would depend on float rounding.
    m->m_ExpandDuration = m->m_ShrinkDuration = 0.09f;
    m->Init(&anchor->transform(), c.unitSize, 10.0f, false, false);
    EXPECT_EQ(m->object().parent(), anchor);
    const engine::Vec3 start = m->transform().position();
    // The anchor is at (1, 2, 3): x is kept, y goes up by 0.1 and z comes down by 1.
    EXPECT_FLOAT_EQ(start.x, 1.0f);
    EXPECT_FLOAT_EQ(start.y, 2.1f);
    EXPECT_FLOAT_EQ(start.z, 2.0f);
    EXPECT_EQ(m->transform().local_scale().x, 0.0f);
    // Pop (two frames) to 1.7 x, settle (two frames) back to the marker's own scale of 1.
    world().run_frames(2);
    EXPECT_NEAR(m->transform().local_scale().x, 1.7f, 1e-4f);
    world().run_frames(2);
    EXPECT_NEAR(m->transform().local_scale().x, 1.0f, 1e-4f);
    // The rise runs during the pop and the settling too. Four frames are 0.2 s, so size 2 ends at
    // 2.1 + 1.4 x 0.2 = 2.38.
    EXPECT_NEAR(m->transform().position().y, 2.1f + c.risePerSecond * 0.2f, 1e-4f);
    m->DeleteMarker(false);
  }
}

TEST_F(DamageMarkerTest, ItShowsForItsTimeThenFadesStillRisingAndReturnsToItsFirstParent) {
  DamageMarker* m = Take();
  ASSERT_NE(m, nullptr);
  // Read before the first Init, which moves the marker under its anchor. The second round uses
  // another anchor, so a marker that went back to its previous anchor instead of this parent would
  // be caught.
  engine::SceneObject* first = m->object().parent();
  engine::SceneObject* other = world().create_object("OtherAnchor");
  int64_t number = 0;
  for (engine::SceneObject* at : {anchor, other}) {
    SCOPED_TRACE(at->name());
    m->Init(&at->transform(), 1.0f, 30.0f, false, false);
    EXPECT_NE(m->UniqueNumber, number);  // a new number for every showing
    number = m->UniqueNumber;
    EXPECT_EQ(m->object().parent(), at);
    // 0.45 s shown: the countdown fires on the first frame that finds it at or below 0.
    world().run_frames(9);
    // Nine frames are 0.45 s, and the text is still opaque at that point; the fade shows within
    // the next three frames.
    EXPECT_EQ(m->m_Text->color().a, 1.0f);
    float y = m->transform().position().y;
    world().run_frames(3);
    ASSERT_TRUE(Listed(m));
    EXPECT_LT(m->m_Text->color().a, 1.0f);
    EXPECT_GT(m->transform().position().y, y);
    y = m->transform().position().y;
    world().run_frames(1);
    EXPECT_GT(m->transform().position().y, y);  // rising while it fades
    world().run_frames(5);
    EXPECT_FALSE(Listed(m));
    EXPECT_EQ(m->object().parent(), first);
    // Besides proving the return, this Take lists the marker again, which the next round's Init
    // and Listed checks need.
    EXPECT_EQ(Take(), m);  // back in the pool, handed out again
  }
}

TEST_F(DamageMarkerTest, ADelayedMarkerWaitsThenPopsToItsEnlargedScale) {
  DamageMarker* m = Take();
  ASSERT_NE(m, nullptr);
  m->m_ExpandDuration = m->m_ShrinkDuration = 0.09f;
  // The last argument asks for the delay: Init then leaves the text empty and starts
  // m_fCurrentDelay, and the text and colour come when that has run down.
  m->Init(&anchor->transform(), 1.0f, 40.0f, true, true);
  EXPECT_TRUE(m->m_bDelayed);
  EXPECT_EQ(m->m_Text->text(), "");
  EXPECT_FLOAT_EQ(m->m_fCurrentDelay, Battle::BattleConstantsGroup{}.AddDamageFontDelay);
  // The settings' 0.15 s delay: still waiting after two frames, shown by the fifth.
  world().run_frames(2);
  EXPECT_TRUE(m->m_bDelayed);
  EXPECT_EQ(m->m_Text->text(), "");
  world().run_frames(3);
  EXPECT_FALSE(m->m_bDelayed);
  EXPECT_EQ(m->m_Text->text(), "40");
  EXPECT_EQ(m->m_Text->color(), (engine::Color{1, 0, 0, 1}));
  // Six more frames are 0.3 s, longer than the two 0.09 s phases together, so the scale read here
  // is the settled one. It is the settings' enlarged scale rather than 1.
  world().run_frames(6);
  EXPECT_NEAR(m->transform().local_scale().x, Battle::BattleConstantsGroup{}.AddDamageFontScale,
              1e-4f);
  m->DeleteMarker(false);
}

// Init is not called, so there is no owner to ask. The three positions then fall back to the x and
// y of the marker's own transform, and the other answers are null, zero or false.
TEST_F(DamageMarkerTest, AnObjectWithoutAnOwnerAnswersNeutrally) {
  DamageMarker* m = Take();
  ASSERT_NE(m, nullptr);
  m->transform().set_position({4.0f, -1.0f, 0.0f});
  EXPECT_EQ(m->CenterPosition(), (engine::ui::Vec2{4.0f, -1.0f}));
  EXPECT_EQ(m->RootPosition(), m->CenterPosition());
  EXPECT_EQ(m->FirstTargetPosition(), m->CenterPosition());
  EXPECT_EQ(m->GetDirectionVector2(), (engine::ui::Vec2{}));
  EXPECT_EQ(m->GetPrevTarget(), nullptr);
  EXPECT_EQ(m->GetTotalStat(Battle::CharacterStat::StatType::ATK), 0.0f);
  EXPECT_FALSE(m->IsPlayer());
  EXPECT_FALSE(m->IsProjectile());
}

}  // namespace
