#include "tables/rows/ContentShopSkinVoiceTables.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(ContentShopSkinVoiceTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<ContentShopTable>("Index:Int,ShopCatogoryId:Text,ResetType:Text,"
                               "RequireQuestGroupId:Text,UseCurrency:Text,LogID:Text"),
      Checks<ContentShopArrangementTable>(
          "Index:Int,SubIndex:Int,ShopCategoryID:Text,PackageBadge:Text,PayType:Text,"
          "PackageGroup1:Text,PackageGroup2:Text,PackageGroup3:Text,PackageGroup4:Text"),
      Checks<SkinBasicTable>("Index:Int,UnitID:Int,Name:Text,MoveShopPackage:Text,"
                             "RequireItem:Text,UIIcon:Text,DuplicateReturn:Text"),
      Checks<VoiceTable>("UnitID:Int,Key:Text,Valuse:Text,AssetbundleType:Text"),
  });
}

TEST(ContentShopSkinVoiceTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<ContentShopTable>(
        {{"1", "Normal", "DAILY", " Main_3,Main_4 ", "[GOLD,STAR]", "shop_normal"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Contentshop& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 1);
    EXPECT_EQ(row.ShopCatogoryId, "Normal");
    EXPECT_EQ(row.ResetType, "DAILY");
    EXPECT_EQ(row.RequireQuestGroupId, " Main_3,Main_4 ");
    EXPECT_EQ(row.UseCurrency, "[GOLD,STAR]");
    EXPECT_EQ(row.LogID, "shop_normal");
  }
  {
    auto table = LoadCells<ContentShopArrangementTable>(
        {{"1001", "", "GUILD", "SALE;20", "GUILDCOIN", "g1", "", "g3", "g4"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Contentshoparrangement& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 1001);
    EXPECT_EQ(row.SubIndex, 0);  // an empty int cell
    EXPECT_EQ(row.ShopCategoryID, "GUILD");
    EXPECT_EQ(row.PackageBadge, "SALE;20");
    EXPECT_EQ(row.PayType, "GUILDCOIN");
    EXPECT_EQ(row.PackageGroup1, "g1");
    EXPECT_EQ(row.PackageGroup2, "");
    EXPECT_EQ(row.PackageGroup4, "g4");
  }
  {
    auto table = LoadCells<SkinBasicTable>(
        {{"3", "110101", "skin_name_3", " ", "ITEM,7001,1", "icon_3", "ITEM,7002,10"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Skinbasic& row = *(*table)->List.at(0);
    EXPECT_EQ(row.UnitID, 110101);
    EXPECT_EQ(row.Name, "skin_name_3");
    EXPECT_EQ(row.MoveShopPackage, " ");
    EXPECT_EQ(row.RequireItem, "ITEM,7001,1");
    EXPECT_EQ(row.UIIcon, "icon_3");
    EXPECT_EQ(row.DuplicateReturn, "ITEM,7002,10");
  }
  {
    auto table = LoadCells<VoiceTable>({{"1101", "GREETING", "voice_1101_hello", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Voice& row = *(*table)->List.at(0);
    EXPECT_EQ(row.UnitID, 1101);
    EXPECT_EQ(row.Key, "GREETING");
    EXPECT_EQ(row.Valuse, "voice_1101_hello");
    EXPECT_EQ(row.AssetbundleType, "");
  }
}

TEST(ContentShopSkinVoiceTablesTest, PackageBadges) {
  struct Case {
    const char* text;
    ContentShopBadge badge;
  };
  const Case cases[] = {
      {"", {"", 0}},  // no badge
      {"SALE;20", {"SALE", 20}},
      {"badge_hot;0", {"badge_hot", 0}},
      {"SALE; 15 ", {"SALE", 15}},
      {"SALE;20;x", {"SALE", 20}},  // parts after the percentage are ignored
      {"SALE", {"SALE", 0}},        // no percentage
      {"SALE;", {"SALE", 0}},
      {"SALE;twenty", {"SALE", 0}},  // a percentage that is no integer
      {";30", {"", 30}},
  };
  for (const Case& c : cases) {
    const ContentShopBadge badge = ParseContentShopBadge(c.text);
    EXPECT_EQ(badge, c.badge) << c.text << " gives " << badge.key << " " << badge.percent;
  }
}

}  // namespace
