// The equipment promotion screen against the loopback game server, through the UI driver, for a
// hero wearing a grade 1 piece whose type has a grade 2 row: the target row, the before-and-after
// lines (a stat the next grade adds on top, MR never listed), the short cost's toast, the request,
// the effect of 3.5 real seconds (also at time scale 0) during which the back key does nothing,
// the refill and event, and the result popup judging the bonus by the earlier piece.

#include "screens/equipment/EquipPromotePopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/items/EquipManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/ui/driver.h"
#include "model/DefineObjectPool.h"
#include "screens/equipment/EquipScreenFixture.h"
#include "support/PoolBundle.h"
#include "support/TempPaths.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"

namespace equipment_screens {
namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using StatType = EquipPromoteStatusEntity::StatType;

constexpr int32_t kPiece = 51;

class EquipPromoteScreenTest : public EquipScreenTest {
 protected:
  // Rows 21 and 22: grades 1 and 2 of the type SWORD, cost group 70 (100 gold); 23 the highest
  // grade of another type. The worn piece holds the hero's faction bonus.
  void AddRows(TableData::TableGroup& group) override {
    struct Row {
      int32_t index, grade, advance;
      const char* type;
      float hp, atk, def, mr;
    };
    for (Row r : {Row{21, 1, 70, "SWORD", 100, 10, 0, 5}, Row{22, 2, 70, "SWORD", 80, 20, 5, 9},
                  Row{23, 5, 0, "BOW", 10, 0, 0, 0}}) {
      auto row = registrytest::AddRow(group.EquipmentTable);
      row->Index = r.index;
      row->Grade = r.grade;
      row->AdvanceEquip = r.advance;
      row->Type = r.type;
      row->Name = "equip_" + std::to_string(r.index);
      row->HP = r.hp;
      row->ATK = r.atk;
      row->DEF = r.def;
      row->MR = r.mr;
      row->FactionBonusRate = 2;  // a held faction bonus doubles every stat
    }
    auto cost = registrytest::AddRow(group.AdvanceEquipTable);
    cost->ClassGroup = 70;
    cost->AdvanceGrade = 1;
    cost->RequireCost = "CURRENCY,GOLD,100";
  }
  void SetUp() override {
    EquipScreenTest::SetUp();
    EquipPromotePopup::Register();
    EquipUpgradeResultPopup::Register();
    hero->factionid = 3;
    worn = std::make_shared<D::SEquip>(21);
    worn->equipid = kPiece;
    worn->bonusid = 3;
    hero->equips = MakeSharedList<Shared<D::SEquip>>({worn});
    game_.reset(Area::Equip, Action::Promote);
    events_ =
        EquipPromotePopup::OnPromoteEvent.add([this](Shared<D::SHero> h, Shared<D::SEquip> p) {
          raised.push_back(std::to_string(h ? h->heroid : -1) + "/" + std::to_string(p->tableid));
        });
  }
  void TearDown() override {
    EquipPromotePopup::OnPromoteEvent.clear();
    EquipScreenTest::TearDown();
  }
  EquipPromotePopup* Open(const Shared<D::SEquip>& piece) {
    auto* popup =
        GuiManager::Instance()->Show<EquipPromotePopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitializePopup(hero, TableManager::Equip::Find(piece->tableid), piece);
    world().tick();
    return popup;
  }
  // The shown lines from the top of the grid, as "kind before>after".
  static std::vector<std::string> Lines(
      const std::vector<engine::Ref<EquipPromoteStatusEntity>>& lines) {
    std::vector<std::pair<int, std::string>> shown;
    for (const auto& line : lines) {
      if (!line->object().active_self()) continue;
      std::string after =
          line->m_AfterValue->object().active_self() ? ">" + line->m_AfterValue->GetText() : "";
      shown.emplace_back(
          line->object().sibling_index(),
          engine::enum_name(line->m_eStatType) + " " + line->m_BeforeValue->GetText() + after);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> out;
    for (auto& s : shown) out.push_back(s.second);
    return out;
  }
  int Promotes() const { return Requests("/Equip/Promote"); }

  Shared<D::SEquip> worn;
  std::vector<std::string> raised;
  engine::Connection events_;
};

TEST_F(EquipPromoteScreenTest, TheNextGradeIsShownWithItsLinesAndCost) {
  EquipPromotePopup* popup = Open(worn);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AdvanceRow().Index, 22);
  EXPECT_TRUE(popup->m_PromoteButton->interactable);
  EXPECT_TRUE(popup->m_StatGrid->active_self());
  EXPECT_FALSE(popup->m_MaxNotice->active_self());
  ASSERT_EQ(popup->Materials().size(), 1u);
  // Rising first (DEF added by the next grade, ATK), then the falling HP; MR never.
  EXPECT_EQ(Lines(popup->m_liStatusEntity),
            (std::vector<std::string>{"ATK 20>40", "DEF 0>10", "HP 200>160"}));
  EXPECT_EQ(popup->m_liStatusEntity[0]->m_eStatType, StatType::HP);

  // The highest grade: the same row on both sides, no button, no materials.
  auto top = std::make_shared<D::SEquip>(23);
  top->equipid = 60;
  popup->InitializePopup(hero, TableManager::Equip::Find(23), top);
  EXPECT_EQ(popup->AdvanceRow().Index, 23);
  EXPECT_FALSE(popup->m_PromoteButton->interactable);
  EXPECT_FALSE(popup->m_StatGrid->active_self());
  EXPECT_TRUE(popup->m_MaxNotice->active_self());
  EXPECT_TRUE(popup->Materials().empty());
}

TEST_F(EquipPromoteScreenTest, PromotionPlaysItsEffectInRealTimeThenShowsTheResult) {
  EquipPromotePopup* popup = Open(worn);
  ASSERT_NE(popup, nullptr);
  // Too little gold: its toast, nothing sent.
  SetCurrency(50, 0);
  ASSERT_TRUE(drv::click("Front/EquipPromotePopup/Frame/Promote"));
  Done();
  EXPECT_EQ(Promotes(), 0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"ui_localize_not_enought_any"}));

  SetCurrency(300, 0);
  world().time().set_time_scale(0.0f);
  Answer(Area::Equip, Action::Promote,
         R"("equip":{"equipid":51,"tableid":22,"lv":0,"bonusid":0},"currency":{"gold":200})");
  ASSERT_TRUE(drv::click("Front/EquipPromotePopup/Frame/Promote"));
  Done();
  EXPECT_EQ(Promotes(), 1);
  EXPECT_TRUE(popup->IsPlayingUpgrade());
  EXPECT_TRUE(popup->m_MagicEffect->active_self());
  // A second press while the effect runs sends nothing; back does nothing.
  ASSERT_TRUE(drv::click("Front/EquipPromotePopup/Frame/Promote"));
  Done();
  EXPECT_EQ(Promotes(), 1);
  GuiManager::Instance()->OnEscape();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<EquipPromotePopup>());

  RunSeconds(2.4);
  EXPECT_TRUE(raised.empty());
  RunSeconds(0.2);  // 2.5 s: the event and the refill
  EXPECT_EQ(raised, (std::vector<std::string>{"7/22"}));
  EXPECT_EQ(popup->m_EquipName->key, "equip_22");
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<EquipUpgradeResultPopup>());
  RunSeconds(0.8);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<EquipUpgradeResultPopup>());
  GuiManager::Instance()->OnEscape();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<EquipPromotePopup>());
  RunSeconds(0.3);  // 3.5 s
  auto* result = GuiManager::Instance()->Find<EquipUpgradeResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<EquipUpgradeResultPopup>());
  EXPECT_FALSE(popup->IsPlayingUpgrade());
  EXPECT_FALSE(popup->m_MagicEffect->active_self());
  // The earlier piece's bonus (faction 3) counts for both columns, though the promoted one has
  // none: the after column is doubled as well.
  EXPECT_EQ(Lines(result->m_liStatusEntity),
            (std::vector<std::string>{"ATK 20>40", "DEF 0>10", "HP 200>160"}));

  // Back closes the result first, then the promotion screen.
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  world().tick();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<EquipUpgradeResultPopup>());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<EquipPromotePopup>());
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  world().tick();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<EquipPromotePopup>());
  world().time().set_time_scale(1.0f);
}

// The material slots come from the common UI pool; the screen gives back only the slots it took,
// not one another window shows.
class EquipPromotePoolTest : public EquipPromoteScreenTest {
 protected:
  void SetUp() override {
    temp_.emplace();
    EquipPromoteScreenTest::SetUp();
    // The screen's start-up registration provides the pooled slot template.
    const std::string name(DefineObjectPool::ITEM_BOUNTY_BOX);
    ASSERT_TRUE(engine::TemplateRegistry::has(name));
    ASSERT_TRUE(testsupport::StartTemplatePool(*temp_, AssetBundleType::Prefab_UI_Common, {name}));
  }
  void TearDown() override {
    EquipPromoteScreenTest::TearDown();
    ResourceManager::PoolRoot = nullptr;
    temp_.reset();
  }
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(EquipPromotePoolTest, TheScreenGivesBackOnlyItsOwnMaterialSlots) {
  // Another window shows a pooled slot.
  engine::SceneObject* other = PopupTemplates::Child(
      GuiManager::Instance()->FrontCanvas()->object(), "OtherWindow", {0, 0}, {200, 200});
  auto* shown = ObjectPoolManager::Instance()->GetItem<ItemTableRewardSlot>(
      DefineObjectPool::ITEM_BOUNTY_BOX, AssetBundleType::Prefab_UI_Common, &other->transform());
  ASSERT_NE(shown, nullptr);
  EquipPromotePopup* popup = Open(worn);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_MaterialParent->child_count(), 1);
  // A refill gives its slot back and takes one again; the other window keeps its own.
  popup->InitializePopup(hero, TableManager::Equip::Find(21), worn);
  world().tick();
  EXPECT_EQ(popup->m_MaterialParent->child_count(), 1);
  EXPECT_EQ(other->child_count(), 1);
  EXPECT_TRUE(shown->object().active_self());
}

}  // namespace
}  // namespace equipment_screens
