// The quest rows' looks by score, target, destination, claim and lock: the claim button's state
// and label, the "go" button exactly while unachieved with a destination, the dimmed claimed
// look and the locked look that hides the bottom part.

#include "screens/quest/QuestEntities.h"

#include <gtest/gtest.h>

namespace {

using L = QuestRowLook;

// Each case calls Of once and compares the whole look, so a change to one state's look shows up
// under that case's name. The claimed case carries score -1, and the claimed look must win over
// the destination it also has.
TEST(QuestRowLookTest, TheRowLooksFollowTheQuestState) {
  const struct {
    const char* name;
    int64_t score, target;
    bool movable, claimed, locked;
    bool claim, claimInteractable;
    const char* key;
    bool go, bar, bottom, unlock;
    float alpha, barValue;
  } cases[] = {
      {"unachieved", 3, 10, false, false, false, true, false, L::kNotAchieveKey, false, true, true,
       false, 1.0f, 0.3f},
      {"unachieved with a destination", 3, 10, true, false, false, false, false, L::kNotAchieveKey,
       true, true, true, false, 1.0f, 0.3f},
      {"achieved with a destination", 10, 10, true, false, false, true, true, L::kReceiveKey, false,
       true, true, false, 1.0f, 1.0f},
      {"past the target", 12, 10, false, false, false, true, true, L::kReceiveKey, false, true,
       true, false, 1.0f, 1.2f},
      {"no target", 0, 0, true, false, false, true, true, L::kReceiveKey, false, true, true, false,
       1.0f, 1.0f},
      {"claimed", -1, 10, true, true, false, true, false, L::kCompleteKey, false, false, true,
       false, 0.8f, -0.1f},
      {"locked", 3, 10, true, false, true, false, false, L::kNotAchieveKey, false, false, false,
       true, 0.8f, 0.3f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const L look = L::Of(c.score, c.target, c.movable, c.claimed, c.locked);
    EXPECT_EQ(look.claim, c.claim);
    EXPECT_EQ(look.claimInteractable, c.claimInteractable);
    EXPECT_EQ(look.claimKey, c.key);
    EXPECT_EQ(look.go, c.go);
    EXPECT_EQ(look.bar, c.bar);
    EXPECT_EQ(look.bottom, c.bottom);
    EXPECT_EQ(look.unlock, c.unlock);
    // Input has no column of its own because it follows alpha: the rows at 1.0 take input, while
    // the claimed and locked rows at 0.8 do not.
    EXPECT_EQ(look.input, c.alpha == 1.0f);
    EXPECT_FLOAT_EQ(look.alpha, c.alpha);
    // The bar value is the plain score by target ratio and is not clamped: 12 of 10 gives 1.2 and
    // -1 of 10 gives -0.1. A target of 0 counts as achieved and gives 1.0 instead of a division by
    // zero.
    EXPECT_FLOAT_EQ(look.barValue, c.barValue);
  }
}

TEST(QuestRowLookTest, TheAmountMarksTheScoreInColourOverTheTarget) {
  // Only the score sits inside the colour tag, and digits are not grouped, so 1234 stays 1234.
  EXPECT_EQ(L::Of(1234, 5000, false, false, false).amount, "<color=#73F138>1234</color>/5000");
  EXPECT_EQ(L::Of(0, 1, false, false, false).amount, "<color=#73F138>0</color>/1");
}

}  // namespace
