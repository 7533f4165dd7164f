// The artifact change list's rows against the loopback game server: the action each row offers
// for an owned artifact (free, worn by the hero being equipped, worn by another hero) and for a
// missing one (its lock, its move button only while the content is open), the separator, the
// requests of equip and swap, the move to the place the row names, and the effect line lit once
// its level is reached.

#include "screens/heroes/ui/ArtifactEntities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/items/ArtifactManager.h"
#include "content/quest/QuestHooks.h"
#include "engine/base/enum.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "screens/heroes/ui/ArtifactRowFixtures.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"

namespace {

using namespace herotest;
using ZKShare::Define::SArtifact;

// After SetUp 302 is worn by hero 7 and 303 by hero 8, while 301 lies free in the owned list. 304,
// 305 and 306 are left out of that list, which is what makes them missing.
constexpr int32_t kFree = 301, kMine = 302, kOthers = 303, kMissing = 304, kClosed = 305;
// Obtained through the troop content, which is no place a move can go to.
constexpr int32_t kNowhere = 306;

// One row object is assembled by hand and shared by the cases of a test, with only the six parts
// that Shown reads. Other fields of the row, such as m_ArtifactName, stay unassigned, so
// InitializeEntity has to cope without them.
class ArtifactEntitiesTest : public HeroScreenTest {
 protected:
  // Artifacts 301 to 305 at level 1 (their equipment rows too); 304 is obtained in the temple,
  // 305 is not obtainable yet.
  void AddRows(TableData::TableGroup& group) override {
    for (int32_t id : {kFree, kMine, kOthers, kMissing, kClosed}) {
      // Level 1 must be among the levels, since Row looks up that level. Only 304 gets a place to
      // move to, and only 305 gets Enable false.
      auto equip =
          AddArtifact(group, id, {0, 1}, id == kMissing ? "GoddessTemple" : "", id != kClosed);
      equip->Grade = id;
    }
    // It keeps the default Enable of true, so the word "Troop" in Move is what sets it apart from
    // 304 in the move test.
    AddArtifact(group, kNowhere, {0, 1}, "Troop");
  }
  void SetUp() override {
    // The base comes first: it provides the tables and the hero that the following lines use.
    HeroScreenTest::SetUp();
    other = MakeHero(8, 100, 3);
    hero->artifact = Owned(kMine);
    other->artifact = Owned(kOthers);
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{hero, other}));
    // The list holds the very records the heroes wear, not copies, so a change to a worn record
    // shows in both places.
    ArtifactManager::Instance()->SetArtifactList(
        MakeSharedList<Shared<SArtifact>>({Owned(kFree), hero->artifact, other->artifact}));
    root = engine::create_object("Row", nullptr);
    row = root->add_component<ArtifactChangeEntity>();
    auto part = [this](const char* name) { return engine::create_object(name, root); };
    row->m_EquipBtn = part("Equip")->add_component<engine::ui::Button>();
    row->m_ChangeBtn = part("Change")->add_component<engine::ui::Button>();
    row->m_MoveBtn = part("Move")->add_component<engine::ui::Button>();
    row->m_AlreadyDesc = part("Already");
    row->m_Line = part("Line");
    row->m_Lock = part("Lock");
  }
  // The hooks and the event are static and hold lambdas that refer to locals of a test, so they
  // are emptied here before the next test runs.
  void TearDown() override {
    QuestHooks::MoveContent = nullptr;
    ArtifactChangeEntity::OnEquipEvent.clear();
    RedDotSources::IsUnlockContent = nullptr;
    engine::destroy(root);
    HeroScreenTest::TearDown();
  }
  static Shared<SArtifact> Owned(int32_t id) {
    auto a = std::make_shared<SArtifact>();
    a->artifactid = id;
    a->level = 1;
    return a;
  }
  // The parts the row shows, in a fixed order.
  std::string Shown() const {
    // Joins the names with single spaces, so a row with its equip button and separator on reads
    // "equip line". The order of the add calls below is part of the expected strings. Only an
    // object's own active flag counts, not that of its parents.
    std::string out;
    auto add = [&out](const char* name, engine::SceneObject* o) {
      if (o && o->active_self()) out += std::string(out.empty() ? "" : " ") + name;
    };
    add("equip", &row->m_EquipBtn->object());
    add("change", &row->m_ChangeBtn->object());
    add("move", &row->m_MoveBtn->object());
    add("worn", row->m_AlreadyDesc.get());
    add("lock", row->m_Lock.get());
    add("line", row->m_Line.get());
    return out;
  }
  static const TableData::TableData_Artifact* Row(int32_t id) {
    return TableManager::Artifact::Find(id, 1);
  }

  Shared<SHero> other;
  engine::SceneObject* root = nullptr;
  ArtifactChangeEntity* row = nullptr;
};

// The same row is filled again for case after case, so InitializeEntity must also switch off what
// the last one left on: "change" follows "worn line", where both earlier parts have to vanish.
TEST_F(ArtifactEntitiesTest, EachRowOffersTheActionOfItsArtifact) {
  struct Case {
    const char* what;
    int32_t artifact;
    // The last row of a list has no separator, so lastRow true drops "line" from the expected
    // text.
    bool templeOpen, lastRow;
    std::string shown;
  };
  const Case cases[] = {
      {"a free artifact", kFree, false, false, "equip line"},
      {"worn by the hero being equipped", kMine, false, false, "worn line"},
      {"worn by another hero", kOthers, false, true, "change"},
      {"missing, its content closed", kMissing, false, false, "line"},
      {"missing, its content open", kMissing, true, true, "move"},
      {"missing and not obtainable yet", kClosed, true, false, "lock line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the temple is ever reported open. In the 305 case it is open and the lock still shows,
    // so that lock comes from the table row's Enable and not from the content.
    RedDotSources::IsUnlockContent = [&c](ContentType t) {
      return c.templeOpen && t == ContentType::GoddessTemple;
    };
    row->InitializeEntity(hero, Row(c.artifact));
    row->SetActiveLine(!c.lastRow);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(ArtifactEntitiesTest, EquipAndSwapSendTheirRequestsAndReportTheChangedHero) {
  // Each raise as "hero id:artifact id" of the record it carries.
  std::vector<std::string> raised;
  ArtifactChangeEntity::OnEquipEvent.add([&](const SHero& h) {
    raised.push_back(std::to_string(h.heroid) + ":" +
                     std::to_string(h.artifact ? h.artifact->artifactid : 0));
  });
  struct Case {
    const char* what;
    int32_t artifact;
    bool held;  // whether the roster still holds the hero when the reply comes
    const char* path;
    const char* field;
    const char* value;
    std::vector<std::string> raised;
  };
  const Case cases[] = {
      {"equip a free one", kFree, true, "/Hero/ArtifactEquip", "artifactid", "301", {"7:301"}},
      {"take another hero's", kOthers, true, "/Hero/ArtifactSwap", "destheroid", "8", {"7:303"}},
      {"a hero no longer held", kFree, false, "/Hero/ArtifactEquip", "artifactid", "301", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    raised.clear();
    // The server's request list grows over the cases, so each one is measured against its own
    // starting count.
    const size_t before = game_.requests().size();
    auto shown = MakeHero(kHero, 100, 3);
    shown->artifact = Owned(kMine);
    // In the last case the roster lacks hero 7 although the row was filled with him. The request
    // must still go out, but the reply finds no hero to report, so no event is raised.
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<SHero>>>(
        c.held ? std::vector<Shared<SHero>>{shown, other} : std::vector<Shared<SHero>>{other}));
    row->InitializeEntity(shown, Row(c.artifact));
    // An artifact worn by someone else has to be swapped, and the request then names the hero
    // losing it: destheroid 8.
    if (c.artifact == kOthers) {
      row->OnClick_Change();
    } else {
      row->OnClick_Equip();
    }
    Done();
    const auto requests = game_.requests();
    // Stopping here on a wrong count ensures that back() below is this case's request and not an
    // earlier one.
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().path, c.path);
    bool sent = false;
    for (const auto& [k, v] : requests.back().fields) sent |= k == c.field && v == c.value;
    EXPECT_TRUE(sent);
    EXPECT_EQ(raised, c.raised);
  }
}

// OnClick_Move is called directly, past the button's visibility. With the temple closed the button
// is hidden, yet the handler itself must also refuse to move.
TEST_F(ArtifactEntitiesTest, TheMoveGoesToTheRowsPlaceWhileItsContentIsOpen) {
  std::vector<std::string> moves;
  QuestHooks::MoveContent = [&moves](DefineQuest::MoveContentsType type) {
    moves.emplace_back(engine::enum_name(type));
  };
  struct Case {
    const char* what;
    int32_t artifact;
    bool open;
    std::vector<std::string> moves;
  };
  const Case cases[] = {
      {"the temple, open", kMissing, true, {"GoddessTemple"}},
      {"the temple, closed", kMissing, false, {}},
      {"a content that is no place to go", kNowhere, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    moves.clear();
    // The answer is the same for any content, so with open true the 306 case can fail to move only
    // because of its place.
    RedDotSources::IsUnlockContent = [&c](ContentType) { return c.open; };
    row->InitializeEntity(hero, Row(c.artifact));
    row->OnClick_Move();
    EXPECT_EQ(moves, c.moves);
  }
}

TEST_F(ArtifactEntitiesTest, AnEffectLineIsLitOnceItsLevelIsReached) {
  // This object stands outside the fixture's root, so the test destroys it itself at the end.
  engine::SceneObject* lineObject = engine::create_object("Effect", nullptr);
  auto* line = lineObject->add_component<ArtifactPassiveDescEntity>();
  struct Case {
    const char* what;
    int32_t level;
    bool withRecord, lit;
  };
  const Case cases[] = {
      {"reached", 1, true, true},
      {"not reached", 0, true, false},
      {"no record", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = Owned(kFree);
    record->level = c.level;
    // The table row is the one of level 1, so a record at level 1 lights the line and one at level
    // 0 does not. A null record means the artifact is not owned and leaves it unlit.
    line->InitializeEntity(Row(kFree), c.withRecord ? record : nullptr);
    EXPECT_EQ(line->IsActive(), c.lit);
  }
  engine::destroy(lineObject);
}

}  // namespace
