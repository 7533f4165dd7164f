// Saved layouts on the housing manager's records: the preview of a slot on the shown floor and
// the placement update texts that apply a slot, with the pieces left out and why.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/housing/HousingFixture.h"
#include "content/housing/HousingManager.h"
#include "net/protocol/HousingObjRecords.h"
#include "net/protocol/HousingRecords.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using namespace housingtest;
using testsupport::At;
using DH = DefineHousing;

Shared<D::SHousingSaveObj> Saved(int32_t id, int32_t layer, int32_t x, int32_t y, int32_t rot) {
  auto entry = std::make_shared<D::SHousingSaveObj>();
  entry->housingobjid = id;
  entry->layer = layer;
  entry->x = x;
  entry->y = y;
  entry->rot = rot;
  return entry;
}

class HousingLayouts : public testsupport::ClockWorld {
 protected:
  void SetUp() override {
    ClockWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    AddHousingRows(*group);
    ServerAt(At(2024, 3, 1, 12));
    ASSERT_TRUE(TableManager::Init(group).ok());
    HousingManager& h = housing();
    h.m_housingType = DH::HOUSING_TYPE::NORMAL;
    h.m_floor = 1;
    h.m_housingOpenFloor = 1;  // three effect pieces
  }
  HousingManager& housing() { return *HousingManager::Instance(); }
  // Slot 1 holds these entries; slot 2 is empty.
  void Slot(std::vector<Shared<D::SHousingSaveObj>> entries) {
    auto list = std::make_shared<ServerProtocol::ResHousingSaveList>();
    auto one = std::make_shared<D::SHousingSave>();
    one->slot = 1;
    one->housingobjs = MakeSharedList<Shared<D::SHousingSaveObj>>();
    *one->housingobjs = std::move(entries);
    auto two = std::make_shared<D::SHousingSave>();
    two->slot = 2;
    list->housingsaves = MakeSharedList<Shared<D::SHousingSave>>({one, two});
    housing().m_saveData = list;
  }
  void Own(std::vector<Shared<D::SHousingObj>> pieces) {
    *housing().m_housingObjs = std::move(pieces);
  }
};

TEST_F(HousingLayouts, ApplyingASlotPlacesItsPiecesAndStoresTheRestOfTheFloor) {
  using Texts = std::tuple<bool, std::string, std::string>;
  struct Case {
    const char* what;
    std::vector<Shared<D::SHousingObj>> own;
    std::vector<Shared<D::SHousingSaveObj>> slot;
    Texts texts;
  };
  // Piece 10 is stored, 11 and 12 stand on floor 1.
  auto floor1 = [] {
    return std::vector<Shared<D::SHousingObj>>{MakePiece(10, 200), MakePiece(11, 200, 0, 1),
                                               MakePiece(12, 200, 0, 1)};
  };
  const auto placeBoth = std::vector{Saved(10, 1, 2, 4, 0), Saved(11, 2, -3, 5, 1)};
  std::vector<Case> cases = {
      {"a stored and a standing piece placed, the third stored", floor1(), placeBoth,
       Texts{false, "10,1,2,4,0;11,2,-3,5,1;", "12"}},
      {"a sold piece fails, the rest applies",
       {MakePiece(11, 200, 0, 1), MakePiece(12, 200, 0, 1)},
       placeBoth,
       Texts{true, "11,2,-3,5,1;", "12"}},
      {"a piece on floor 2 fails and stays",
       {MakePiece(10, 200, 0, 2), MakePiece(11, 200, 0, 1), MakePiece(12, 200, 0, 1)},
       placeBoth,
       Texts{true, "11,2,-3,5,1;", "12"}},
      {"a levelling piece of this floor stays silently",
       {MakePiece(10, 200), Levelling(MakePiece(11, 200, 0, 1), "1", {}), MakePiece(12, 200, 0, 1)},
       placeBoth,
       Texts{false, "10,1,2,4,0;", "12"}},
      {"an empty slot stores the floor", floor1(), {}, Texts{false, "", "11;12"}},
      // Effect pieces: 20 on floor 2 counts, 21 on this floor is replaced and does not.
      {"the effect limit of three",
       {MakePiece(20, 100, 0, 2), MakePiece(21, 100, 0, 1), MakePiece(22, 100), MakePiece(23, 100),
        MakePiece(24, 100)},
       {Saved(22, 1, 0, 0, 0), Saved(23, 1, 2, 0, 0), Saved(24, 1, 4, 0, 0)},
       Texts{true, "22,1,0,0,0;23,1,2,0,0;", "21"}},
      // 20 stands on floor 2: it stays there, counted once among the placed effect pieces.
      {"an effect piece of another floor is counted once",
       {MakePiece(20, 100, 0, 2), MakePiece(22, 100), MakePiece(23, 100)},
       {Saved(20, 1, 0, 0, 0), Saved(22, 1, 2, 0, 0), Saved(23, 1, 4, 0, 0)},
       Texts{true, "22,1,2,0,0;23,1,4,0,0;", ""}},
      {"the place limit of one of table 110",
       {MakePiece(30, 110, 0, 2), MakePiece(31, 110)},
       {Saved(31, 1, 0, 0, 0)},
       Texts{true, "", ""}},
      {"a replaced piece frees its table's place",
       {MakePiece(31, 110, 0, 1), MakePiece(32, 110)},
       {Saved(32, 1, 0, 0, 0)},
       Texts{false, "32,1,0,0,0;", "31"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Own(c.own);
    Slot(c.slot);
    const HousingManager::LoadUpdateData got = housing().GetLoadUpdateData(1);
    EXPECT_EQ(std::tie(got.failed, got.sets, got.unsets), c.texts);
  }
  // Without a list or without the slot: nothing to apply.
  housing().m_saveData = nullptr;
  const auto none = housing().GetLoadUpdateData(1);
  EXPECT_EQ(std::tie(none.failed, none.sets, none.unsets), (Texts{false, "", ""}));
  EXPECT_EQ(housing().GetLoadUpdateData(5).sets, "");
}

TEST_F(HousingLayouts, ThePreviewShowsTheFloorsWasteAndTheSlotsPlaceablePieces) {
  HousingManager& h = housing();
  Own({MakePiece(10, 200), MakePiece(11, 200, 0, 1), MakePiece(12, 200, 0, 2),
       Levelling(MakePiece(13, 100, 0, 1), "1", {})});
  *h.m_housingWastes = {Waste(1, 1, At(2024, 3, 1)), Waste(2, 2)};
  h.UpdateWaste();
  Slot({Saved(10, 1, 2, 4, 0), Saved(11, 2, -3, 5, 1), Saved(12, 1, 0, 0, 0), Saved(13, 1, 6, 6, 0),
        Saved(99, 1, 8, 8, 0)});
  h.AddPlaceObject(1, {5, 5});
  int floorChanges = 0;
  auto listen = HousingManager::OnFloorChange.add_scoped([&] { ++floorChanges; });
  h.JoinLoadMode(1);
  EXPECT_TRUE(h.IsLoadMode());
  EXPECT_EQ(floorChanges, 1);
  EXPECT_FALSE(h.BePlaceObject(1, {5, 5}));  // the occupancy is drawn anew
  // The waste as the rebuild makes it, then 10 and 11 at their saved places, level 0; 12 on
  // floor 2, the levelling 13 and the unknown 99 are left out.
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>> shown;
  for (const auto& obj : h.GetHousingObjectList()) {
    shown.emplace_back(obj->housingobjid, obj->tableid, obj->lv, obj->loc->layer, obj->loc->x,
                       obj->loc->rot);
  }
  EXPECT_EQ(shown, (std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>>{
                       {-1, -1, 0, 1, 1, 0}, {10, 200, 0, 1, 2, 0}, {11, 200, 0, 2, -3, 1}}));
  EXPECT_TRUE(DH::IsLevelupState(*h.GetHousingObjectList()[0]));
  // The view reports a piece it cannot place: the apply leaves it out and fails.
  h.DeploymentFailedLoad(10);
  const auto update = h.GetLoadUpdateData(1);
  EXPECT_TRUE(update.failed);
  EXPECT_EQ(update.sets, "11,2,-3,5,1;");
  EXPECT_EQ(update.unsets, "");
  h.ExitLoadMode();
  EXPECT_TRUE(h.IsNormalMode());
  EXPECT_EQ(h.GetHousingObjectList().size(), 5u);
  // Entering again resets the failures; a slot not stored leaves the preview empty.
  h.JoinLoadMode(7);
  EXPECT_FALSE(h.m_loadFailed);
  EXPECT_TRUE(h.m_loadFailedList.empty());
  EXPECT_TRUE(h.GetHousingObjectList().empty());
  EXPECT_EQ(floorChanges, 1);
}

TEST(HousingTexts, PlacementLocationAndIdTextsOfTheHousingRequests) {
  EXPECT_EQ(ServerProtocol::BuildHousingObjPurchaseLoc({2, 3, -4, 10, true}), "2;3;-4;10;1");
  const int32_t ids[] = {4, 9};
  EXPECT_EQ(ServerProtocol::BuildHousingObjIds(ids), "4;9");
}

}  // namespace
