// The equipment upgrade screen against the loopback game server, worked through the UI driver for
// a hero wearing a piece at level 1 with 30 experience on the steps 100, 200 and 400: the feed
// list (reinforce items, then owned pieces by grade), taps on its rows and their decrease
// buttons with the level, experience, gold and stars after each, the automatic selection, the
// reinforce request with its fields, the refill and event from its reply, and a failed reply
// that leaves the owned pieces as they were.

#include "screens/equipment/EquipUpgradePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/items/EquipManager.h"
#include "content/items/ItemManager.h"
#include "engine/ui/driver.h"
#include "screens/equipment/EquipScreenFixture.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/ToastMessagePopup.h"

namespace equipment_screens {
namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;

constexpr int32_t kWornPiece = 31;
constexpr int32_t kWornRow = 11;

Shared<D::SEquip> PieceOf(int32_t equipid, int32_t tableid, int32_t lv = 0, int32_t exp = 0) {
  auto p = std::make_shared<D::SEquip>(tableid);
  p->equipid = equipid;
  p->lv = lv;
  p->exp = exp;
  return p;
}

class EquipUpgradeScreenTest : public EquipScreenTest {
 protected:
  // Rows: 11 the worn piece's (grade 1, the steps 100, 200, 400), 12 a feed piece of grade 2
  // worth 50, 13 one of grade 1 worth 30, 14 worth nothing; item 5001 a reinforce item worth 60,
  // 5002 a consumable. One gold per experience point.
  void AddRows(TableData::TableGroup& group) override {
    struct Row {
      int32_t index, grade, exp;
      const char* slot;
    };
    for (Row r : {Row{kWornRow, 1, 0, "WEAPON"}, Row{12, 2, 50, "WEAPON"}, Row{13, 1, 30, "HELMET"},
                  Row{14, 1, 0, "ARMOR"}}) {
      auto row = registrytest::AddRow(group.EquipmentTable);
      row->Index = r.index;
      row->EquipSlot = r.slot;
      row->Grade = r.grade;
      row->EquipExp = r.exp;
      row->EnhanceEquip = 1;
      row->Type = "T" + std::to_string(r.index);
      row->Name = "equip_" + std::to_string(r.index);
      row->ATK = 10;
      row->AddATK = 5;
    }
    auto curve = registrytest::AddRow(group.EnhanceEquipTable);
    curve->Index = 1;
    curve->GradeExpN = {100, 200, 400, 0, 0};
    for (auto [index, type, exp] :
         {std::tuple{5001, "Enhance", 60}, std::tuple{5002, "Consumable", 60}}) {
      auto item = registrytest::AddRow(group.ItemTable);
      item->Index = index;
      item->Name = "item_" + std::to_string(index);
      item->Type = type;
      item->EquipExp = exp;
    }
    auto basic =
        std::make_shared<TableData::TableData_Systembasic>(*group.SystemBasicTable->List.front());
    basic->EnhanceGold = 1;
    group.SystemBasicTable->List.front() = basic;
  }
  void SetUp() override {
    EquipScreenTest::SetUp();
    EquipUpgradePopup::Register();
    worn = PieceOf(kWornPiece, kWornRow, 1, 30);
    hero->equips = MakeSharedList<Shared<D::SEquip>>({worn});
    *EquipManager::Instance()->m_liEquipList = {PieceOf(40, 12), PieceOf(41, 12), PieceOf(42, 13),
                                                PieceOf(43, 14)};
    ItemManager::Instance()->SetItemList(MakeSharedList<Shared<D::SItem>>(
        {std::make_shared<D::SItem>(5002, 1), std::make_shared<D::SItem>(5001, 3)}));
    game_.reset(Area::Equip, Action::Reinforce);
    events_ = EquipUpgradePopup::OnUpgradeEquipEvent.add([this](Shared<D::SHero> h,
                                                                Shared<D::SEquip> p) {
      raised.push_back(std::to_string(h ? h->heroid : -1) + "/" +
                       std::to_string(p ? p->equipid : -1) + "/" + std::to_string(p ? p->lv : -1));
    });
  }
  void TearDown() override {
    EquipUpgradePopup::OnUpgradeEquipEvent.clear();
    UpgradeEquipSlot::OnSelectItemEvent.clear();
    EquipScreenTest::TearDown();
  }

  EquipUpgradePopup* Open() {
    auto* popup =
        GuiManager::Instance()->Show<EquipUpgradePopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    popup->InitializePopup(hero, TableManager::Equip::Find(kWornRow), worn, -1);
    world().tick();
    return popup;
  }
  // The shown feed row bound to a data index.
  UpgradeEquipSlot* Row(EquipUpgradePopup& popup, int32_t index) {
    for (const auto& row : popup.m_ScrollContent->GetInstnaceList()) {
      if (row && row->object().active_self() && row->m_nIndex == index) return row.get();
    }
    return nullptr;
  }
  bool Tap(EquipUpgradePopup& popup, int32_t index) {
    UpgradeEquipSlot* row = Row(popup, index);
    if (!row) return false;
    const bool clicked = drv::click(&row->object());
    RunSeconds(0.6);
    return clicked;
  }
  bool Decrease(EquipUpgradePopup& popup, int32_t index) {
    UpgradeEquipSlot* row = Row(popup, index);
    if (!row || !row->m_DecreaseButton) return false;
    const bool clicked = drv::click(row->m_DecreaseButton.get());
    RunSeconds(0.6);
    return clicked;
  }
  // "after level | experience | price | front stars"
  static std::string Shown(const EquipUpgradePopup& popup) {
    int stars = 0;
    for (const auto& s : popup.m_FrontStars) stars += s && s->active_self();
    return popup.m_AfterLevel->GetText() + " | " + popup.m_ExpText->GetText() + " | " +
           popup.m_PriceText->GetText() + " | " + std::to_string(stars);
  }
  std::vector<int32_t> Owned() const {
    std::vector<int32_t> out;
    for (const auto& p : *EquipManager::Instance()->GetEquipList()) out.push_back(p->equipid);
    return out;
  }

  Shared<D::SEquip> worn;
  std::vector<std::string> raised;
  engine::Connection events_;
};

constexpr const char* kLv = "ui_localize_option_level ";

TEST_F(EquipUpgradeScreenTest, TapsAndDecreasesPreviewTheLevelExperienceGoldAndStars) {
  EquipUpgradePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Item 5001, then the pieces worth something by grade: 13 (grade 1), then the two of 12.
  const EquipUpgradeFeed& feed = popup->Feed();
  ASSERT_EQ(feed.Count(), 3);
  EXPECT_EQ(feed.ItemAt(0)->tableid, 5001);
  EXPECT_EQ(feed.GroupAt(1).Equip->tableid, 13);
  EXPECT_EQ(feed.GroupAt(2).Equip->tableid, 12);
  EXPECT_EQ(feed.MaxOf(2), 2);
  EXPECT_FALSE(popup->m_EmptyText->object().active_self());
  EXPECT_EQ(popup->m_BeforeLevel->GetText(), std::string(kLv) + "1");
  int back = 0;
  for (const auto& s : popup->m_BackStars) back += s->active_self();
  EXPECT_EQ(back, 3);  // the highest level

  struct Step {
    const char* what;
    bool decrease;
    int32_t index;
    std::string shown;
    std::string amount;  // of the row tapped
  } steps[] = {
      {"an item of 60", false, 0, std::string(kLv) + "1 | 90<color=white>/200</color> | 60 | 1",
       "1<color=#B3B3B3>/3</color>"},
      {"a piece of 50", false, 2, std::string(kLv) + "1 | 140<color=white>/200</color> | 110 | 1",
       "1<color=#B3B3B3>/2</color>"},
      {"another of 50", false, 2, std::string(kLv) + "1 | 190<color=white>/200</color> | 160 | 1",
       "2<color=#B3B3B3>/2</color>"},
      {"a piece of 30 passes the step", false, 1,
       std::string(kLv) + "2 | 20<color=white>/400</color> | 190 | 2",
       "1<color=#B3B3B3>/1</color>"},
      {"taken away again", true, 1, std::string(kLv) + "1 | 190<color=white>/200</color> | 160 | 1",
       "0<color=#B3B3B3>/1</color>"},
      {"one of 50 away", true, 2, std::string(kLv) + "1 | 140<color=white>/200</color> | 110 | 1",
       "1<color=#B3B3B3>/2</color>"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    engine::AudioLog::clear();
    ASSERT_TRUE(s.decrease ? Decrease(*popup, s.index) : Tap(*popup, s.index));
    EXPECT_EQ(Shown(*popup), s.shown);
    EXPECT_EQ(Row(*popup, s.index)->m_MaterialAmount->GetText(), s.amount);
    // A rise of the shown experience or level sounds the gauge: every addition, and a removal
    // that falls back a level (20 of level 2 becomes 190 of level 1), but no other removal.
    const auto heard = testsupport::HeardClips();
    const bool gauge = !s.decrease || std::string(s.what) == "taken away again";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Effect_GaugeUp"), gauge ? 1 : 0);
  }
  // A row at its most refuses a further unit.
  ASSERT_TRUE(Tap(*popup, 1));
  ASSERT_TRUE(Tap(*popup, 1));
  EXPECT_EQ(Shown(*popup), std::string(kLv) + "1 | 170<color=white>/200</color> | 140 | 1");
  EXPECT_EQ(Toast(), "ui_localize_equip_upgrade_material_max");
  EXPECT_FLOAT_EQ(popup->m_ExpSlider->value(), 0.85f);  // the slider ended at 170 / 200
}

TEST_F(EquipUpgradeScreenTest, AutomaticSelectionFillsUpToTheNextLevelAndTheReplyRefillsTheScreen) {
  EquipUpgradePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click("Front/EquipUpgradePopup/Frame/FastSelect"));
  RunSeconds(0.6);
  // 30 + 60 + 60 + 60 = 210: level 2 with 10 after three items.
  EXPECT_EQ(Shown(*popup), std::string(kLv) + "2 | 10<color=white>/400</color> | 180 | 2");
  EXPECT_EQ(popup->Feed().SelectedAmount(0), 3);
  EXPECT_EQ(Row(*popup, 0)->m_MaterialAmount->GetText(), "3<color=#B3B3B3>/3</color>");
  // The next press: both pieces of 12 and the one of 13 are not enough for the next 400.
  ASSERT_TRUE(drv::click("Front/EquipUpgradePopup/Frame/FastSelect"));
  RunSeconds(0.6);
  EXPECT_EQ(Shown(*popup), std::string(kLv) + "2 | 140<color=white>/400</color> | 310 | 2");

  // Too little gold (300): the notice, nothing sent.
  ASSERT_TRUE(Decrease(*popup, 1));
  ASSERT_TRUE(Decrease(*popup, 0));
  ASSERT_TRUE(Decrease(*popup, 0));  // 30 + 60 + 100 = 190 gold, level 1 with 190
  const size_t before = game_.requests().size();
  SetCurrency(100, 0);
  ASSERT_TRUE(drv::click("Front/EquipUpgradePopup/Frame/Upgrade"));
  Done();
  EXPECT_EQ(game_.requests().size(), before);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"ui_localize_not_enought_any"}));
  SetCurrency(300, 0);

  // A failed reply: the owned pieces and the preview stay.
  game_.answer(Area::Equip, Action::Reinforce, gametest::Reply(200, R"({"result":5})"));
  ASSERT_TRUE(drv::click("Front/EquipUpgradePopup/Frame/Upgrade"));
  Done();
  ASSERT_EQ(game_.requests().size(), before + 1);
  EXPECT_EQ(Owned(), (std::vector<int32_t>{40, 41, 42, 43}));
  EXPECT_EQ(popup->Feed().SelectedAmount(2), 2);
  EXPECT_TRUE(raised.empty());

  // The reply: the fed pieces go, the screen refills with the returned piece.
  Answer(Area::Equip, Action::Reinforce,
         R"("equip":{"equipid":31,"tableid":11,"lv":1,"exp":190},"feedidlist":[40,41],)"
         R"("currency":{"gold":110})");
  ASSERT_TRUE(drv::click("Front/EquipUpgradePopup/Frame/Upgrade"));
  Done();
  const auto sent = game_.requests();
  ASSERT_EQ(sent.size(), before + 2);
  EXPECT_EQ(sent.back().path, "/Equip/Reinforce");
  EXPECT_EQ(sent.back().method, "POST");
  const gametest::Fields fields = {{"equipid", "31"},
                                   {"feedequipids", "KAAAACkAAAA="},
                                   {"feeditemids", "5001;1"},
                                   {"token", std::string(nettest::kToken)}};
  EXPECT_EQ(sent.back().fields, fields);
  EXPECT_EQ(Owned(), (std::vector<int32_t>{42, 43}));
  EXPECT_EQ(raised, (std::vector<std::string>{"7/31/1"}));
  RunSeconds(0.6);
  EXPECT_EQ(Shown(*popup), std::string(kLv) + "1 | 190<color=white>/200</color> | 0 | 1");
  EXPECT_TRUE(popup->Feed().IsEmpty());
  EXPECT_EQ(popup->Feed().Count(), 2);  // item 5001 and the piece of 13
}

TEST_F(EquipUpgradeScreenTest, AReplyThatRaisedTheLevelPopsTheBoxAndRevealsTheStatsAgain) {
  EquipUpgradePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  for (int n = 0; n < 3; ++n) ASSERT_TRUE(Tap(*popup, 0));  // 30 + 180: level 2 with 10
  Answer(Area::Equip, Action::Reinforce,
         R"("equip":{"equipid":31,"tableid":11,"lv":2,"exp":10},"currency":{"gold":120})");
  ASSERT_TRUE(drv::click("Front/EquipUpgradePopup/Frame/Upgrade"));
  Done();
  EXPECT_EQ(raised, (std::vector<std::string>{"7/31/2"}));
  engine::Transform& box = popup->m_ItemBox->transform();
  RunSeconds(0.2);
  EXPECT_GT(box.local_scale().x, 1.2f);  // growing by 2 per second
  EXPECT_FALSE(popup->m_FadeImage->object().active_self());
  RunSeconds(0.1);  // at 1.5 the fade-out starts and the box shrinks again
  EXPECT_TRUE(popup->m_FadeImage->object().active_self());
  RunSeconds(0.5);
  EXPECT_EQ(box.local_scale().x, 1.0f);
  EXPECT_FALSE(popup->m_FadeImage->object().active_self());
  EXPECT_EQ(Shown(*popup), std::string(kLv) + "2 | 10<color=white>/400</color> | 0 | 2");
  EXPECT_EQ(popup->m_BeforeLevel->GetText(), std::string(kLv) + "2");
  // The stat list shows the piece at its new level: 10 + 5 x 2 attack.
  const StatusEntity* atk = nullptr;
  for (const auto& row : popup->m_StatusWindow->m_liStatusEntity)
    if (row->object().active_self()) atk = row.get();
  ASSERT_NE(atk, nullptr);
  EXPECT_EQ(atk->GetStatType(), StatusEntity::StatType::ATK);
  EXPECT_EQ(atk->m_ValueText->GetText(), "20");
}

TEST_F(EquipUpgradeScreenTest, EmptySelectionSendsNothingAndTheHighestLevelRefusesFeed) {
  EquipUpgradePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click("Front/EquipUpgradePopup/Frame/Upgrade"));
  Done();
  EXPECT_EQ(game_.requests().size(), before);
  // A piece at the highest level: "MAX", a full slider, taps refused, no automatic selection.
  worn->lv = 3;
  worn->exp = 0;
  popup->InitializePopup(hero, TableManager::Equip::Find(kWornRow), worn, -1);
  RunSeconds(0.6);
  EXPECT_EQ(popup->m_ExpText->GetText(), "MAX");
  EXPECT_EQ(popup->m_ExpSlider->value(), 1.0f);
  ASSERT_TRUE(Tap(*popup, 0));
  EXPECT_EQ(Toast(), "ui_localize_equip_upgrade_max_already");
  ASSERT_TRUE(drv::click("Front/EquipUpgradePopup/Frame/FastSelect"));
  EXPECT_TRUE(popup->Feed().IsEmpty());
}

}  // namespace
}  // namespace equipment_screens
