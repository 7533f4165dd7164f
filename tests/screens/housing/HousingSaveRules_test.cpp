// The saved-layouts rows: the save a row binds, the name it shows, and the order in which a new
// name is refused.
#include "screens/housing/HousingSaveRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "localization/LocalizeManager.h"
#include "support/SingletonWorld.h"

namespace {

namespace R = HousingSaveRules;
using ZKShare::Define::SHousingSave;

R::SaveRef Save(int slot, std::string name) {
  auto s = std::make_shared<SHousingSave>();
  s->slot = slot;
  s->name = std::move(name);
  return s;
}

class HousingSaveRulesTest : public testsupport::SingletonWorld {};

TEST_F(HousingSaveRulesTest, ARowBindsTheFirstSaveOfItsSlotAndShowsItsName) {
  // The null entry comes first, so the search must step over it before reading a slot; the two
  // saves of slot 2 show that the earlier one wins.
  const R::SaveList saves = MakeSharedList<R::SaveRef>(
      {nullptr, Save(2, "kitchen"), Save(2, "second"), Save(3, ""), Save(0, "none")});
  // A row binds slot row + 1: row 1 finds slot 2, row 3 looks for slot 4 and finds nothing, and
  // row -1 reaches slot 0, as negative rows are not turned away.
  const struct {
    int row;
    const char* name;  // nullptr: no save
  } rows[] = {{0, nullptr}, {1, "kitchen"}, {2, ""}, {3, nullptr}, {-1, "none"}};
  for (const auto& r : rows) {
    const R::SaveRef save = R::SaveOfRow(saves, r.row);
    if (!r.name) {
      EXPECT_EQ(save, nullptr) << r.row;
    } else {
      // Ends the test on a null save, since the next line reads through it.
      ASSERT_NE(save, nullptr) << r.row;
      EXPECT_EQ(save->name, r.name) << r.row;
    }
  }
  EXPECT_EQ(R::SaveOfRow(nullptr, 0), nullptr);
  // The placeholder is built from the slot number as text, so slot 3 passes "3".
  const std::string placeholder = LocalizeManager::Instance()->GetLocalizeStr(
      "ui_housing_myset_name", std::vector<std::string>{"3"});
  // A save with an empty name shows the same placeholder as no save at all.
  EXPECT_EQ(R::ShownName(R::SaveOfRow(saves, 2), 3), placeholder);
  EXPECT_EQ(R::ShownName(nullptr, 3), placeholder);
  EXPECT_EQ(R::ShownName(R::SaveOfRow(saves, 1), 2), "kitchen");
}

TEST_F(HousingSaveRulesTest, NamesAreRefusedWhenEmptyThenTooLongThenFiltered) {
  // An empty refusal means the name is accepted. Twelve units pass and thirteen fail, which pins
  // the limit from both sides.
  const struct {
    const char* name;
    const char* refusal;
  } cases[] = {
      {"", "ERROR_EXCEED_NICKNAME_MIN_LENGTH"},
      {"twelveChars1", ""},
      {"thirteenChar1", "ui_not_allow_because_of_long_title"},
      {"my room", "ui_not_allow_because_of_except"},  // the nickname rules refuse the space
      {"\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80"
       "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80",
       ""},  // twelve UTF-16 units in 36 bytes
      {"my roomy kitchen", "ui_not_allow_because_of_long_title"},  // length before the rules
  };
  for (const auto& c : cases) EXPECT_EQ(R::NameRefusal(c.name), c.refusal) << c.name;
}

}  // namespace
