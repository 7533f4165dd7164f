/*
 * Gives a test an inventory, the popups that open from it and a record of what was sent. A test
 * usually puts a stack in place with Own, opens its popup with Tap, presses buttons with Click,
 * then compares Uses with the expected requests and Held with the stack that is left. Much of the
 * state sits in process-wide singletons and static hooks, so SetUp fills them after the base
 * set-up and TearDown empties them before the base tear-down.
 */
#pragma once
// The item popups' fixture against the loopback game server (the hero screens' logged-in player):
// item rows of every kind the popups count, with their contents, the reward popup, the item
// popups registered, and helpers that tap an inventory slot, read the Item/Use requests sent and
// find a shown popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/items/ItemFixture.h"
#include "content/items/ItemManager.h"
#include "content/items/ItemServices.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/items/ItemChangeAmount.h"
#include "screens/items/ItemDescriptionPopups.h"
#include "screens/items/ItemInventoryPopup.h"
#include "screens/items/ItemSelectUsePopup.h"
#include "screens/items/ItemUsePopups.h"
#include "screens/items/RewardPopup.h"
#include "tables/registry/Item.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiServices.h"

namespace itempopups {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using herotest::HeroScreenTest;

namespace ids {
inline constexpr int32_t kSoulStone = 201, kTimer = 202, kConsumable = 203, kFixed = 204,
                         kRandom = 205, kGem = 206, kEventItem = 207, kRandomSplit = 208,
                         kChoiceItem = 209, kChoiceHero = 210, kNoUse = 211;
}  // namespace ids
using namespace ids;

// Only the first number is inside the colour and bold tags; the slash and the maximum follow as
// plain text. The counter labels are compared with this string whole, so a change to their markup
// has to be made here too.
inline std::string Amount(int32_t amount, int32_t maximum) {
  return "<color=#795A3A><b>" + std::to_string(amount) + "</b></color>/" + std::to_string(maximum);
}

class ItemPopupTest : public HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    struct Row {
      int32_t id;
      const char* type;
      // How many items one use takes: at 10, a stack of 37 makes three uses and leaves 7 over.
      int32_t count;
      // A flat list in threes (wealth, currency name or item id, amount), or for the choice boxes
      // a JSON array of ids as text.
      const char* contents;
      // One chance for each entry of the contents. Left empty, the entries share equally, so the
      // three of kRandom get 33 each.
      const char* percent;
    };
    for (const Row& r :
         {Row{kSoulStone, "SoulStone", 10, "", ""},
          Row{kTimer, "Timer", 1, "CURRENCY,GOLD,1,ITEM,206,1", ""},
          Row{kConsumable, "Consumable", 1, "ITEM,206,3", ""},
          Row{kFixed, "Fixed", 1, "CURRENCY,GOLD,100,ITEM,206,2", ""},
          Row{kRandom, "Random", 1, "CURRENCY,GOLD,1,CURRENCY,GOLD,2,ITEM,206,1", ""},
          Row{kGem, "Enhance", 1, "", ""}, Row{kEventItem, "Event", 1, "", ""},
          Row{kRandomSplit, "Random", 1, "CURRENCY,GOLD,1,CURRENCY,GOLD,2,ITEM,206,1", "50,30,20"},
          Row{kChoiceItem, "Choiceitem", 1, R"(["206","x","203","201"])", ""},
          Row{kChoiceHero, "Choicehero", 1, R"(["100","101"])", ""},
          Row{kNoUse, "Consumable", 0, "ITEM,206,1", ""}}) {
      auto item = registrytest::AddRow(group.ItemTable);
      item->Index = r.id;
      item->Type = r.type;
      item->Count = r.count;
      item->Containments = r.contents;
      item->RandomPercent = r.percent;
      // Hours that one use of a timer stands for; the timer test's 12 and 1800 are worked out from
      // this 2.
      item->RewardTime = 2;
      item->Name = "item_" + std::to_string(r.id);
      item->Description = "desc_" + std::to_string(r.id);
      item->UISmallIcon = "icon_" + std::to_string(r.id);
    }
    // Two pieces of equipment, of grades 2 and 5.
    for (auto [id, grade] : {std::pair{301, 2}, std::pair{302, 5}}) {
      auto equip = registrytest::AddRow(group.EquipmentTable);
      equip->Index = id;
      equip->Grade = grade;
      equip->Name = "equip_" + std::to_string(id);
    }
    // A second hero for the hero choice box.
    auto unit = registrytest::AddRow(group.UnitBaseTable);
    // 101 is also the second id in the kChoiceHero contents, so the two have to change together.
    unit->ID = unit->OriginUnitID = 101;
    unit->Enable = true;
    unit->UnitType = "HERO";
    unit->INITGrade = 3;
  }
  void SetUp() override {
    HeroScreenTest::SetUp();
    ItemServices::Install();
    PopupTemplates::RegisterCommonPopups();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    RewardPopup::Register();
    ItemUsePopups::Register();
    ItemSelectUsePopup::Register();
    ItemDescriptionPopups::Register();
    ItemInventoryPopup::Register();
    counterRoot = world().create_object("Counters");
  }
  // The static lists and hooks outlive the test object. A test that stops at a failed ASSERT never
  // reaches its own remove call, and its callback would stay behind with references to dead
  // locals; clearing here covers that.
  void TearDown() override {
    ItemChangeAmountWindow::OnChangeValue.clear();
    SelectItemChangeAmountWindow::OnChangeValue.clear();
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::CurrentStageIdle = nullptr;
    RewardPopupBase::InitHeroRewards = nullptr;
    InfoPopups::Reset();
    ItemInventoryPopup::FurnitureSets = nullptr;
    itemtest::ClearItemServices();
    HeroScreenTest::TearDown();
  }

  // The count becomes the amount held and is not added to it: with 15 soul stones left, Own of 6
  // makes the popup show 6.
  static void Own(int32_t item, int32_t count) {
    auto stack = std::make_shared<D::SItem>();
    stack->tableid = item;
    stack->count = count;
    ItemManager::Instance()->ImportItem(stack);
  }
  static int32_t Held(int32_t item) { return ItemManager::Instance()->GetItemAmount(item); }
  // The tap of the inventory's slot of the item.
  void Tap(int32_t item) {
    // OnClick is called directly, without the UI driver, so the slot needs no place on screen.
    auto* slot = ItemSlotTemplate::Create<ItemInfoSlot>(*counterRoot);
    slot->InitItemBox(TableManager::Item::Find(item));
    slot->OnClick();
    RunFrames();
  }
  // Tap and Click both end with these frames. A test that calls drv::click itself has to run them
  // before it looks at the result.
  void RunFrames() { world().run_frames(3); }
  bool Click(const std::string& path) {
    const bool ok = drv::click(path);
    RunFrames();
    return ok;
  }
  // The fields of the Item/Use requests sent, as "tableid=.. count=.. choice=.. " (an empty choice
  // is not sent).
  std::vector<std::string> Uses() const {
    // Holds the requests since the start of the test, so a second use adds a second line. Each
    // field ends with a blank, which is why the expected strings do too.
    std::vector<std::string> out;
    for (const auto& got : game_.requests()) {
      if (got.path != "/Item/Use") continue;
      std::string line;
      for (const auto& [k, v] : got.fields) {
        if (k != "token") line += k + "=" + v + " ";
      }
      out.push_back(line);
    }
    return out;
  }
  // A popup that exists but is hidden gives nullptr, so nullptr means closed as well as never
  // opened.
  template <class P>
  static P* Find() {
    P* popup = GuiManager::Instance()->Find<P>();
    return popup && popup->object().active_self() ? popup : nullptr;
  }
  // The text a label at the path was given, its markup included.
  static std::string Text(const std::string& path) {
    engine::SceneObject* o = drv::find(path);
    LocalizeString* label = o ? o->get_component<LocalizeString>() : nullptr;
    // A missing object or label also gives an empty string, so comparing with an empty text does
    // not prove that the label exists.
    return label ? label->GetText() : "";
  }
  static bool RewardShown() { return drv::visible("Front/RewardPopup"); }

  engine::SceneObject* counterRoot = nullptr;
};

}  // namespace itempopups
