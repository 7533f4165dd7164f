// The housing's smaller screens: the fit of a picture into its box, the dismantle bag scaled by
// each piece's level type, the share preview handing the captured picture to the share sheet,
// the sale notice, and the guest book's rows against the loopback game server (hearts by like
// state, a like taken greys its heart, a like over the day's limit sends nothing, a visit opens
// the visited house on its first floor).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyServerWorld.h"
#include "content/housing/HousingManager.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "screens/housing/FurnitureDismissConfirmPopup.h"
#include "screens/housing/HousingSellNotifyPopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/housing/HousingVisitEntity.h"
#include "screens/housing/LimitAtlasImage.h"
#include "screens/housing/SharePopup.h"
#include "support/DecodeJson.h"
#include "tables/registry/Housing.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/HousingTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupTemplates.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using ZKShare::Define::SHousingObj;

// The expected scale is the smaller of box width over picture width and box height over picture
// height, capped at 1. 400x400 in 200x100 gives min(0.5, 0.25) = 0.25, while 100x50 would allow 2
// and stays at 1. The 0x0 case pins that a missing picture yields 1 instead of a division by zero.
TEST(LimitAtlasImageFit, APictureIsScaledDownUniformlyIntoItsBoxAndNeverUp) {
  struct Case {
    engine::ui::Vec2 size, box;
    float scale;
  };
  const Case cases[] = {
      {{400, 100}, {200, 100}, 0.5f},
      {{100, 300}, {200, 100}, 1.0f / 3.0f},
      {{100, 50}, {200, 100}, 1.0f},
      {{400, 400}, {200, 100}, 0.25f},
      {{1080, 1536}, {800, 600}, 600.0f / 1536.0f},
      {{0, 0}, {200, 100}, 1.0f},  // no picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
    EXPECT_FLOAT_EQ(LimitAtlasImage::FitScale(c.size, c.box), c.scale);
  }
}

// The twelve-hour clock has no hour 0: 00:05 reads 12:05 AM and 12:00 reads 12:00 PM, while 23:59
// becomes 23 - 12 = 11. Month, day and hour keep two digits, and three spaces part the half day
// from the clock.
TEST(HousingVisitTime, TheVisitTimeShowsTheDateTheHalfDayAndTheTwelveHourClock) {
  struct Case {
    const char* at;
    const char* text;
  };
  for (const Case& c : {Case{"2024-03-01T00:05:00", "2024.03.01.AM   12:05"},
                        Case{"2024-11-30T09:41:00", "2024.11.30.AM   09:41"},
                        Case{"2024-03-01T12:00:00", "2024.03.01.PM   12:00"},
                        Case{"2024-03-01T23:59:00", "2024.03.01.PM   11:59"}}) {
    EXPECT_EQ(HousingVisitEntity::VisitTimeText(engine::DateTime::parse(c.at).value()), c.text);
  }
}

// Rows and helpers shared by the dismantle, share and sale tests. The expected sums below are
// worked out from these rows, so changing a price, factor or reward here changes them too.
class HousingTradeRows : public uitest::LobbyServerTest {
 protected:
  static void AddRows(TableData::TableGroup& g) {
    struct F {
      int32_t id;
      const char* grade;
      const char* levelType;
      int32_t sellPrice;
    };
    // Each piece stands for one path through the reward lookup: 201 has a type with two level
    // rows, 202 has no type, 203 has a type that shrinks the reward, and 204 is of grade B, for
    // which no dismiss row is added.
    for (const F& f : {F{201, "A", "DLV", 100}, F{202, "A", "", 0}, F{203, "A", "LOW", 0},
                       F{204, "B", "", 50}}) {
      auto row = registrytest::AddRow(g.FurnitureTable);
      row->FurnitureID = f.id;
      row->Furniture_Grade = f.grade;
      row->Furniture_EffectLevelType = f.levelType;
      row->Furniture_SellPrice = f.sellPrice;
      row->FurnitureImage = "Sofa";
    }
    struct L {
      const char* type;
      int32_t level;
      float add;
    };
    // The factor is looked up by type and level. Levels here start at 1 while a piece's lv starts
    // at 0, so lv 0 uses the row of level 1 (1.5) and lv 1 the row of level 2 (2.0).
    for (const L& l : {L{"DLV", 1, 1.5f}, L{"DLV", 2, 2.0f}, L{"LOW", 1, 0.2f}}) {
      auto row = registrytest::AddRow(g.FurnitureLevelTypeListTable);
      row->Furniture_LevelUpType = l.type;
      row->FurnitureEffect_Level = l.level;
      row->FurnitureEffect_DismissAdd = l.add;
    }
    auto item = registrytest::AddRow(g.ItemTable);
    item->Index = 206;
    auto dismiss = registrytest::AddRow(g.HousingDismissTable);
    dismiss->FurnitureGrade = "A";
    dismiss->DismissReward = "CURRENCY,GOLD,10,ITEM,206,3";
  }
  void SetUp() override {
    LobbyServerTest::SetUp();
    StartLobby(AddRows);
    PopupTemplates::RegisterCommonPopups();
    HousingShopScreens::Register();
  }
  static Shared<SHousingObj> Piece(int32_t id, int32_t tableId, int32_t lv) {
    auto obj = std::make_shared<SHousingObj>();
    obj->housingobjid = id;
    obj->tableid = tableId;
    obj->lv = lv;
    return obj;
  }
  // Adds up the counts of item 206 over the whole bag, so the result is the same whether the
  // rewards are merged into one entry or kept apart. A missing list or a null entry counts as
  // nothing.
  static int32_t Items(const ZKShare::Define::SProperty& bag) {
    int32_t n = 0;
    if (bag.items) {
      for (const auto& item : *bag.items) n += item && item->tableid == 206 ? item->count : 0;
    }
    return n;
  }
};

TEST_F(HousingTradeRows, TheDismantleBagScalesEachPiecesRewardsByItsLevelType) {
  struct Case {
    const char* name;
    std::vector<Shared<SHousingObj>> pieces;
    int64_t gold;
    int32_t items;
  };
  // A factor that can't be found counts as 1: lv 5 asks for level 6, which DLV lacks, and the
  // piece gives the plain 10 gold and 3 items. With lv 1 the factor 2.0 gives 20 and 6. The last
  // case also passes a null piece, which must be skipped without ending the preview.
  const Case cases[] = {
      // 1.5 x (10 gold, 3 items) = 15 and 4 (4.5 cut), then 10 and 3 for a piece without type.
      {"level type and none", {Piece(1, 201, 0), Piece(2, 202, 0)}, 25, 7},
      {"the next level's row", {Piece(1, 201, 1)}, 20, 6},
      {"no row for the level", {Piece(1, 201, 5)}, 10, 3},
      // 0.2 x 3 items is below one: dropped; 0.2 x 10 gold is 2.
      {"below one item", {Piece(1, 203, 0)}, 2, 0},
      {"no dismiss row", {Piece(1, 204, 0)}, 0, 0},
      {"no furniture row", {Piece(1, 999, 0), nullptr}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bag = FurnitureDismissConfirmPopup::Preview(c.pieces);
    // Even when nothing is gained the preview must return a bag; its currency part may be absent,
    // which the next check reads as 0 gold.
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->currency ? bag->currency->gold : 0, c.gold);
    EXPECT_EQ(Items(*bag), c.items);
  }
}

TEST_F(HousingTradeRows, TheSharePreviewFitsTheCropAndSharesTheWholePictureOnce) {
  // Installed before the popup opens, so that the share lands in this local service, whose list of
  // shared files the test reads back.
  engine::services::LocalServices local;
  local.install();
  // The crop below follows from this height: 1920 x 0.8 = 1536 rows, which leaves (1920 - 1536) /
  // 2 = 192 on either side, hence its y of 192.
  auto texture = std::make_shared<engine::Texture2D>(1080, 1920, false);
  // The capture's middle 80 %, as the room view's share sends it.
  SharePopup* popup = SharePopup::Open(texture, {0, 192, 1080, 1536}, {0.5f, 0.5f});
  ASSERT_NE(popup, nullptr);
  world().tick();
  // Computed from the popup's own limit size rather than a fixed number, so the check still holds
  // when the box of the template is resized.
  const float s = LimitAtlasImage::FitScale({1080, 1536}, popup->m_imageLimitSize);
  EXPECT_FLOAT_EQ(popup->m_shareImage->transform().local_scale().x, s);
  EXPECT_FLOAT_EQ(popup->m_shareImage->transform().local_scale().y, s);
  // The frame is 2.5 percent larger than the scaled picture in both directions, which leaves a
  // thin border around it.
  const engine::ui::Vec2 frame = engine::ui::rect_of(*popup->m_parent.get()).size_delta;
  EXPECT_FLOAT_EQ(frame.x, 1080 * s * 1.025f);
  EXPECT_FLOAT_EQ(frame.y, 1536 * s * 1.025f);
  EXPECT_FLOAT_EQ(popup->m_shareImage->sprite->rect.y, 192);

  ASSERT_TRUE(drv::click("Front/SharePopup/Frame/Share"));
  world().tick();
  ASSERT_EQ(local.shared_files().size(), 1u);
  EXPECT_EQ(local.shared_files()[0].first, "Image.png");
  // The size of 1x1 is only a placeholder: loading the shared bytes replaces it. The height of
  // 1920, not 1536, shows that the crop applies to the preview alone.
  engine::Texture2D shared(1, 1, false);
  ASSERT_TRUE(shared.load_image(local.shared_files()[0].second));
  EXPECT_EQ(shared.width(), 1080);
  EXPECT_EQ(shared.height(), 1920);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<SharePopup>());
  // Cancelling shares nothing.
  ASSERT_NE(SharePopup::Open(texture, {0, 192, 1080, 1536}, {0.5f, 0.5f}), nullptr);
  world().tick();
  ASSERT_TRUE(drv::click("Front/SharePopup/Frame/Cancel"));
  world().tick();
  // Still the one file of the first share.
  EXPECT_EQ(local.shared_files().size(), 1u);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<SharePopup>());
}

TEST_F(HousingTradeRows, TheSaleNoticeShowsTheLevelsTheMarksAndTheRaisedPrice) {
  auto* popup =
      GuiManager::Instance()->Show<HousingSellNotifyPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitPopup(201, 2);
  world().tick();
  // Level 2 lights the marks with index 0 and 1; the remaining ones must be off.
  for (int32_t i = 0; i < HousingSellNotifyPopup::kLevelMarks; ++i)
    EXPECT_EQ(popup->m_levels[static_cast<size_t>(i)]->active_self(), i < 2) << i;
  EXPECT_TRUE(popup->m_effectNotice->active_self());
  EXPECT_FALSE(popup->m_interactionNotice->active_self());
  EXPECT_EQ(popup->m_sellAmount->m_amount->GetText(), "100");
  EXPECT_EQ(popup->m_sellText->GetText(), HousingSellNotifyPopup::kSellText);
  const auto* row = TableManager::Housing::Furniture::Find(201);
  ASSERT_NE(row, nullptr);
  struct Case {
    int32_t effect;
    int64_t gold;
  };
  // The effect is a percentage on top of the row's price of 100: 25 gives 125. A negative effect
  // doesn't lower the price, so -10 still gives 100.
  for (const Case& c : {Case{0, 100}, Case{25, 125}, Case{-10, 100}})
    EXPECT_EQ(HousingSellNotifyPopup::SellPrice(*row, c.effect).Currency.Amount, c.gold)
        << c.effect;
}

// ---- The guest book ----

class HousingVisitorsTest : public housingview::HousingViewTest {
 protected:
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    ASSERT_NE(Open(), nullptr);
    // Visitor 41 left no like, 42 a like waiting, 43 a like taken.
    Answer(
        Area::Housing, Action::History,
        R"("visitors":[)"
        R"({"playerid":41,"nickname":"Ann","dayid":5,"recvstate":0,"visittime":"2024-03-01T09:30:00"},)"
        R"({"playerid":42,"nickname":"Bob","dayid":6,"recvstate":1,"visittime":"2024-03-01T13:05:00"},)"
        R"({"playerid":43,"nickname":"<size=400>Cid","dayid":7,"recvstate":2,"visittime":"2024-02-29T23:00:00"}])");
    // The book is opened in the request's callback, so it is filled only after the reply queued
    // above has come in. The variable in the lambda hides the member of the same name, which is
    // set further down.
    Housing().Send_History([] {
      if (auto* book = GuiManager::Instance()->Show<HousingHistoryPopup>(
              GuiManager::ELayerType::Front, true))
        book->InitPopup();
    });
    Done();
    RunSeconds(0.05);
    book = GuiManager::Instance()->Find<HousingHistoryPopup>();
    ASSERT_NE(book, nullptr);
  }
  // Finds a row by its visitor instead of its position, passing over inactive rows and rows
  // without data. Tests call it again after each change rather than keep the pointer, since the
  // list may have been refreshed.
  HousingVisitEntity* Row(int64_t playerId) {
    world().tick();
    for (const auto& row : book->m_scrollContent->GetInstnaceList()) {
      if (row && row->object().active_self() && row->m_data && row->m_data->playerid == playerId)
        return row.get();
    }
    // ASSERT macros work only in functions returning void, so the failure is recorded here and
    // null goes back to the caller.
    ADD_FAILURE() << "no row shows visitor " << playerId;
    return nullptr;
  }
  // Counts requests by their token field, so the number is right as long as each request to the
  // path carries exactly one.
  size_t Sent(const std::string& path) const { return SentValues(path, "token").size(); }

  HousingHistoryPopup* book = nullptr;
};

TEST_F(HousingVisitorsTest, RowsShowTheVisitorAndTheHeartOfTheirLike) {
  struct Case {
    int64_t id;
    const char* name;
    const char* time;
    bool heartShown, heartActive;
  };
  // The last name carries a rich text tag. The expected text has a zero-width space after the "<",
  // which keeps the label from reading it as markup and blowing up the font size.
  for (const Case& c : {Case{41, "Ann", "2024.03.01.AM   09:30", false, true},
                        Case{42, "Bob", "2024.03.01.PM   01:05", true, true},
                        Case{43, "<\u200Bsize=400>Cid", "2024.02.29.PM   11:00", true, false}}) {
    SCOPED_TRACE(c.id);
    HousingVisitEntity* row = Row(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_name->GetText(), c.name);
    EXPECT_EQ(row->m_visitTime->GetText(), c.time);
    EXPECT_EQ(row->m_heartParent->active_self(), c.heartShown);
    // A hidden heart's state doesn't matter, so the true in Ann's case is not compared.
    if (c.heartShown) EXPECT_EQ(row->m_heart->interactable, c.heartActive);
  }
}

TEST_F(HousingVisitorsTest, ALikeTakenGreysItsHeartAndOneOverTheDaysLimitSendsNothing) {
  Answer(Area::Housing, Action::TakePoint, R"("todaylikerecv":1,"currency":{"gold":510})");
  ASSERT_TRUE(drv::click(&Row(42)->m_heart->object()));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/Housing/TakePoint", "fromplayerid"), std::vector<std::string>{"42"});
  EXPECT_EQ(SentValues("/Housing/TakePoint", "dayid"), std::vector<std::string>{"6"});
  // The reply holds only the day's count and the currency, so the state 2 has to be set on the
  // client's own copy of the visitor.
  EXPECT_EQ(Row(42)->m_data->recvstate, 2);
  EXPECT_FALSE(Row(42)->m_heart->interactable);
  // A greyed heart takes no tap; at the day's limit a waiting like is refused without a request.
  ASSERT_FALSE(drv::click(&Row(42)->m_heart->object()) && Sent("/Housing/TakePoint") > 1);
  // Turned back to a waiting like so that the day's limit is the only reason left to refuse it.
  Row(43)->m_data->recvstate = 1;
  Housing().m_todayLikeRecv = HousingManager::GetLikeDailyLimit();
  // Called directly because only the data was changed: the heart on screen was drawn for a like
  // already taken and would not accept a tap.
  Row(43)->OnClickRecev();
  RunSeconds(0.05);
  EXPECT_EQ(Sent("/Housing/TakePoint"), 1u);
}

TEST_F(HousingVisitorsTest, AVisitOpensTheVisitedHouseOnItsFirstFloorWithTheGuestBookAgain) {
  // The reply names floor 2 on purpose. The request asks for floor 1, and the house must open
  // there, whatever curfloor says.
  Answer(Area::Housing, Action::Visit,
         R"("curfloor":2,"acclikerecv":9,"toplayer":{"playerid":42,"nickname":"Bob"},)"
         R"("housingobjs":[],"housingwastes":[])");
  ASSERT_TRUE(drv::click(Row(42)->object().find_child("Visit")));
  Done();
  RunSeconds(0.1);
  EXPECT_EQ(SentValues("/Housing/Visit", "toplayerid"), std::vector<std::string>{"42"});
  EXPECT_EQ(SentValues("/Housing/Visit", "floor"), std::vector<std::string>{"1"});
  EXPECT_TRUE(Housing().IsVisit());
  EXPECT_EQ(Housing().GetFloor(), 1);
  EXPECT_EQ(Housing().GetVisitTotalLikeCount(), 9);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HousingHistoryPopup>());
}

}  // namespace
