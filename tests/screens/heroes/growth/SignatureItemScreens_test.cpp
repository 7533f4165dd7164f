// The signature item's screens: the skill-step panel's texts, labels, icons and gauges by level,
// and the activation popup's count text (the first cost's numbers, coloured by the whole list)
// and its one-level activation against the loopback game server.

#include "screens/heroes/growth/SignatureItemScreens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/SignatureItemManager.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;

// Shared fixture: one hero whose unit row points at signature item 21, and a single cost row for
// level 1. A test steers the result through `owned`, the currency and `hero->signature`, then
// opens a popup and reads its fields. SignatureLevelUpTest extends it with costs for the higher
// levels.
class SignatureScreensTest : public HeroScreenTest {
 protected:
  // The ids have to line up for a popup to find its data: the unit's SignatureID 21 is the
  // equipment row's Index, that row's AdvanceEquip 3 is the cost rows' ClassGroup, and
  // AdvanceGrade is the level being bought.
  void AddRows(TableData::TableGroup& group) override {
    for (auto& row : group.UnitBaseTable->List) {
      if (!row || row->ID != 100) continue;
      // The row is copied, changed and put back in the list through the `row` reference, so
      // whatever else holds the old row object keeps it unchanged.
      auto unit = std::make_shared<TableData::TableData_Unitbase>(*row);
      unit->Name = "name_100";
      unit->Signiture = true;
      unit->SignatureID = 21;
      unit->SIGUnlockGrade = 3;
      row = unit;
    }
    auto item = registrytest::AddRow(group.EquipmentTable);
    item->Index = 21;
    item->Name = "signature_21";
    item->Description = "signature_desc_21";
    item->AdvanceEquip = 3;
    // Health and attack grow with the level; the magic resistance is never listed.
    item->HP = 100;
    // A stat is its base plus the per-level value times the level: health is 100 + 10 * 1 = 110 at
    // level 1 and 140 at level 4, attack 20 + 2 * 4 = 28. The tests below expect these numbers, so
    // a change here changes them too.
    item->AddHP = 10;
    item->ATK = 20;
    item->AddATK = 2;
    // Nonzero on purpose: with 0 the row would be left out by a plain "greater than zero" filter,
    // and the tests could not tell that this stat is skipped by type.
    item->MR = 5;
    auto cost = registrytest::AddRow(group.AdvanceEquipTable);
    cost->ClassGroup = 3;
    cost->AdvanceGrade = 1;
    // Two costs in a fixed order. The item comes first because the count text shows the first cost
    // only, while the gold exists to make the list unaffordable on its own.
    cost->RequireCost = "ITEM,1001,1,CURRENCY,GOLD,5";
    for (int32_t index : {1, 1001}) registrytest::AddRow(group.ItemTable)->Index = index;
  }
  void SetUp() override {
    HeroScreenTest::SetUp();
    SignatureActivePopup::Register();
    SignatureItemPopup::Register();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    // Both hooks capture `this` and read `owned` at call time, so a test can change the stock
    // between opening a popup and pressing its button. Any id other than 1001 counts as not owned.
    RewardEnvironment::ItemAmount = [this](int32_t id) { return id == 1001 ? owned : 0; };
    RewardEnvironment::IsVaildItemAmount = [this](int32_t id, int64_t amount) {
      return id == 1001 && owned >= amount;
    };
    // -1 stands for an item that is not activated yet, as distinct from level 0, which is
    // activated and can already be upgraded.
    hero->signature = -1;
  }
  // The hooks are static and point into this fixture, so they are cleared before it is destroyed;
  // left in place, they would be called on a dead object by a later test.
  void TearDown() override {
    RewardEnvironment::ItemAmount = nullptr;
    RewardEnvironment::IsVaildItemAmount = nullptr;
    HeroScreenTest::TearDown();
  }
  // Shows the activation popup for the hero as it is now, so `owned`, the currency and the
  // signature must be set first. Returns null if the popup could not be shown, which callers
  // assert on.
  SignatureActivePopup* Open(std::function<void()> onSuccess = nullptr) {
    auto* popup =
        GuiManager::Instance()->Show<SignatureActivePopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitPopup(hero, std::move(onSuccess));
    return popup;
  }
  // The counts of the Equip/Signature requests sent, oldest first.
  std::vector<std::string> SignatureCounts() const {
    std::vector<std::string> counts;
    for (const auto& got : game_.requests()) {
      for (const auto& [k, v] : got.fields) {
        if (got.path == "/Equip/Signature" && k == "count") counts.push_back(v);
      }
    }
    return counts;
  }

  // The amount of item 1001 held. Nothing here lowers it after a purchase, so a test that needs a
  // smaller stock sets it itself.
  int64_t owned = 3;
};

TEST_F(SignatureScreensTest, TheSkillPanelFollowsTheLevelThroughItsThreeSteps) {
  engine::SceneObject* root =
      engine::create_object("Panel", &GuiManager::Instance()->FrontCanvas()->object());
  auto* panel = root->add_component<SignatureItemSkillInfo>();
  // The panel is built by hand with three entries in each list, one per step at levels 10, 20 and
  // 30. The four lists are parallel: index i in each belongs to the same step.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    panel->m_unlockInfos.emplace_back(
        PopupTemplates::Label(*root, ("Info" + n).c_str(), {0, 0}, {100, 30}));
    panel->m_unlockLevels.emplace_back(
        PopupTemplates::Label(*root, ("Level" + n).c_str(), {0, 0}, {100, 30}));
    panel->m_unlockIcons.emplace_back(
        PopupTemplates::Child(*root, ("Icon" + n).c_str(), {0, 0}, {30, 30}));
    panel->m_unlockGuages.emplace_back(
        PopupTemplates::Child(*root, ("Gauge" + n).c_str(), {0, 0}, {30, 30})
            ->add_component<engine::ui::Image>());
  }
  // One object for a fourth step, which this hero's item does not have. It starts out shown, so
  // the check at the end proves that InitInfo hides it.
  panel->m_lv4Objects.emplace_back(PopupTemplates::Child(*root, "Fourth", {0, 0}, {10, 10}));
  struct Case {
    int32_t level;
    std::vector<float> alphas, gauges;
    std::vector<bool> icons;
  };
  // Each gauge covers its own ten levels. At level 15 the first is full, the second is (15 - 10) /
  // 10 = 0.5 and the third is still 0. Text alpha and icon do not follow the fraction: they switch
  // only when the step is reached, so the half-filled second step stays at 0.4 with its icon off.
  const Case cases[] = {
      {0, {0.4f, 0.4f, 0.4f}, {0, 0, 0}, {false, false, false}},
      {15, {1, 0.4f, 0.4f}, {1, 0.5f, 0}, {true, false, false}},
      {30, {1, 1, 1}, {1, 1, 1}, {true, true, true}},
  };
  // One panel serves all the cases, so InitInfo must set every value afresh instead of relying on
  // the state a new panel starts with.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ZKShare::Define::SEquip item;
    item.lv = c.level;
    panel->InitInfo(hero, item);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(panel->m_unlockInfos[i]->localizeTarget->color().a, c.alphas[i]) << i;
      EXPECT_FLOAT_EQ(panel->m_unlockGuages[i]->fill_amount, c.gauges[i]) << i;
      EXPECT_EQ(panel->m_unlockIcons[i]->active_self(), c.icons[i]) << i;
      EXPECT_EQ(panel->m_unlockLevels[i]->GetText(), "+" + std::to_string(10 * (i + 1)));
    }
    EXPECT_FALSE(panel->m_lv4Objects[0]->active_self()) << "three steps hide the fourth group";
  }
}

TEST_F(SignatureScreensTest, ThePanelTakesTheSizeOfItsStepCount) {
  engine::SceneObject* root =
      engine::create_object("Panel", &GuiManager::Instance()->FrontCanvas()->object());
  auto* panel = root->add_component<SignatureItemSkillInfo>();
  // The panel resizes whatever rectangle m_window points at; here that is its own root object.
  panel->m_window = &engine::ui::rect_of(*root);
  struct Case {
    size_t sizes;
    float width;  // the size entry taken, by its width
  };
  // Three steps: the entry of the smaller of three and the sizes, less one; entry 0 below two.
  for (const Case& c : {Case{1, 100}, Case{2, 200}, Case{3, 300}, Case{4, 300}}) {
    SCOPED_TRACE(c.sizes);
    panel->m_windowSizes.clear();
    for (size_t i = 0; i < c.sizes; ++i) {
      // Each width encodes its index, (i + 1) * 100, so the width found on the window tells which
      // entry was taken. The height is the same for all.
      panel->m_windowSizes.push_back({100.0f * static_cast<float>(i + 1), 50});
    }
    panel->InitInfo(hero, ZKShare::Define::SEquip());
    EXPECT_FLOAT_EQ(panel->m_window->size_delta.x, c.width);
    EXPECT_FLOAT_EQ(panel->m_window->size_delta.y, 50);
  }
}

TEST_F(SignatureScreensTest, TheCountTextShowsTheFirstCostColouredByTheWholeList) {
  struct Case {
    const char* what;
    int64_t item, gold;
    std::string text;
  };
  // The middle case is the telling one: three items are held and one is needed, yet the text turns
  // to the "short" colour because the 5 gold are missing. The numbers still describe the item
  // alone.
  const Case cases[] = {
      {"everything owned", 3, 300, "<color=#73EF37>3</color> / 1"},
      {"the gold short", 3, 0, "<color=#D34316>3</color> / 1"},
      {"the item short", 0, 300, "<color=#D34316>0</color> / 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stock and currency are set before opening, since the text is read right after InitPopup
    // without any further update.
    owned = c.item;
    SetCurrency(c.gold, 0);
    SignatureActivePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_itemCount->GetText(), c.text);
  }
}

TEST_F(SignatureScreensTest, ActivationSendsOneLevelRunsTheCallbackAndCloses) {
  int succeeded = 0;
  SignatureActivePopup* popup = Open([&] { ++succeeded; });
  ASSERT_NE(popup, nullptr);
  // The reply is prepared before the click so that it is there when the request arrives. Its
  // "signaturelv" is the level the roster's hero is expected to hold afterwards.
  Answer(gametest::Area::Equip, gametest::Action::Signature, R"("signaturelv":1)");
  ASSERT_TRUE(drv::click("Front/SignatureActivePopup/Frame/Confirm"));
  // The request has to finish, and the world to advance a frame, before the effects are checked:
  // callback run, popup closed, hero updated.
  Done();
  world().tick();
  EXPECT_EQ(SignatureCounts(), std::vector<std::string>{"1"});
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(popup->object().active_self());
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(kHero)->signature, 1);

  // Short of the item: the notice, and nothing is sent.
  owned = 0;
  popup = Open([&] { ++succeeded; });
  ASSERT_TRUE(drv::click("Front/SignatureActivePopup/Frame/Confirm"));
  // Leaves time for a request to go out, so that the unchanged count means none was sent and not
  // merely that it was read too early.
  RunSeconds(0.1);
  EXPECT_EQ(Requests("/Equip/Signature"), 1);
  EXPECT_TRUE(popup->object().active_self());
}

TEST_F(SignatureScreensTest, TheItemPopupGatesItsUpgradeButtonByTheNextLevelsCost) {
  auto* popup =
      GuiManager::Instance()->Show<SignatureItemPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  // A missing equipment list makes InitPopup show a notice and close the popup. An empty list is
  // enough to get past this, as the assignment further down shows.
  hero->equips = nullptr;
  popup->InitPopup(hero, false);
  EXPECT_EQ(Toast(), SignatureItemPopup::kNoHero);
  EXPECT_FALSE(popup->object().active_self());

  hero->equips = std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>();
  struct Case {
    const char* what;
    int32_t signature;
    bool preview;
    int32_t shownLevel;
    bool button, interactable;
  };
  // Only level 1 has a cost row.
  const Case cases[] = {
      {"a preview of an item not activated", -1, true, 1, false, false},
      {"level 0: level 1 can be bought", 0, false, 0, true, true},
      {"level 1: no cost for level 2", 1, false, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The popup is shown again for each case because the null-list check above left it closed.
    popup = GuiManager::Instance()->Show<SignatureItemPopup>(GuiManager::ELayerType::Front, true);
    hero->signature = c.signature;
    popup->InitPopup(hero, c.preview);
    EXPECT_EQ(popup->m_signatureItem.lv, c.shownLevel);
    EXPECT_EQ(popup->m_upgradeBtn->object().active_self(), c.button);
    // While the button is hidden its interactable flag carries no meaning, so it is not checked.
    if (c.button) {
      EXPECT_EQ(popup->m_upgradeBtn->interactable, c.interactable);
    }
    // The item has a magic resistance of 5, so its absence here comes from the stat's type and not
    // from a zero value.
    for (const auto& [type, value] : popup->m_statList) {
      EXPECT_GT(value, 0);
      EXPECT_NE(type, Battle::CharacterStat::StatType::MR);
    }
  }
  // A level change re-fills the popup from the roster's hero.
  hero->signature = 0;
  SignatureItemManager::OnChangeSignature.raise(kHero);
  EXPECT_EQ(popup->m_signatureItem.lv, 0);
  EXPECT_TRUE(popup->m_upgradeBtn->interactable);
}

// Levels 1 to 40 cost one item 1001 each.
class SignatureLevelUpTest : public SignatureScreensTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    SignatureScreensTest::AddRows(group);
    // Starts at 2 because the base class already added grade 1, the one row that also asks for
    // gold. A second row for grade 1 would make the lookup ambiguous.
    for (int32_t grade = 2; grade <= 40; ++grade) {
      auto cost = registrytest::AddRow(group.AdvanceEquipTable);
      cost->ClassGroup = 3;
      cost->AdvanceGrade = grade;
      cost->RequireCost = "ITEM,1001,1";
    }
  }
  void SetUp() override {
    SignatureScreensTest::SetUp();
    SignatureItemPromotePopup::Register();
    SignatureItemPromoteResultPopup::Register();
    BuyConfirmPaymentPopup::Register();
    // Empty but not null, for the reason shown in the item popup's test: a null list is treated as
    // having no hero.
    hero->equips = std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>();
  }
  // Sets the level before InitPopup, which reads it from the hero. Tests that loop over cases rely
  // on this to undo the level a previous success left behind.
  SignatureItemPromotePopup* OpenLevelUp(int32_t signature) {
    hero->signature = signature;
    auto* popup = GuiManager::Instance()->Show<SignatureItemPromotePopup>(
        GuiManager::ELayerType::Front, true);
    if (popup) popup->InitPopup(hero);
    return popup;
  }
};

TEST_F(SignatureLevelUpTest, TheConfirmGateAndTheFastButtonFollowTheMaterials) {
  struct Case {
    const char* what;
    int32_t signature;
    int64_t item;
    bool confirm;
    bool fast;
    std::string fastText;
  };
  // The fast button needs at least two affordable levels and stops at the next multiple of ten.
  // From level 0, three items reach level 3, so the text offers 3. From level 9, five items would
  // pay for more, but level 10 is only one level away, so the button is hidden and the normal one
  // does the job.
  const Case cases[] = {
      {"nothing owned", 0, 0, false, false, ""},
      {"one level's worth", 0, 1, true, false, ""},
      {"three levels towards step 10", 0, 3, true, true, "▲ 3ui_localize_level"},
      {"one level before a step", 9, 5, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    owned = c.item;
    SignatureItemPromotePopup* popup = OpenLevelUp(c.signature);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_confirmButton->interactable, c.confirm);
    EXPECT_EQ(popup->m_fastLevelupParent->active_self(), c.fast);
    // The text is checked only while its parent is shown.
    if (c.fast) {
      EXPECT_EQ(popup->m_fastLevelupText->GetText(), c.fastText);
    }
    EXPECT_TRUE(popup->m_skillInfoParent->active_self()) << "below the last step";
  }
}

TEST_F(SignatureLevelUpTest, TapsDuringTheEffectSendNothingThenTheResultOpens) {
  // Five items are enough for further levels, so a shortage cannot be what stops the later taps.
  owned = 5;
  SignatureItemPromotePopup* popup = OpenLevelUp(0);
  ASSERT_NE(popup, nullptr);
  Answer(gametest::Area::Equip, gametest::Action::Signature, R"("signaturelv":1)");
  ASSERT_TRUE(drv::click("Front/SignatureItemPromotePopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Equip/Signature"), 1);
  EXPECT_TRUE(popup->m_isEffect);
  // Both buttons are pressed while m_isEffect is set. The request count, read again after half a
  // second, must not have moved.
  ASSERT_TRUE(drv::click("Front/SignatureItemPromotePopup/Frame/Confirm"));
  ASSERT_TRUE(drv::click("Front/SignatureItemPromotePopup/Frame/FastParent/Fast"));
  RunSeconds(0.5);
  EXPECT_EQ(Requests("/Equip/Signature"), 1) << "both buttons wait for the effect";
  // By now 2.5 s have passed since the success. That is enough for the effect to end, clear the
  // flag and open the result popup at the new level.
  RunSeconds(2.0);
  EXPECT_FALSE(popup->m_isEffect);
  auto* result = GuiManager::Instance()->Find<SignatureItemPromoteResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->object().active_self());
  EXPECT_EQ(result->m_signatureItem.lv, 1);
}

TEST_F(SignatureLevelUpTest, TheFastLevelUpAsksThroughThePaymentPopupAndSendsEveryLevel) {
  struct Case {
    const char* what;
    const char* answer;     // the payment popup's button
    int64_t ownedAtAnswer;  // the materials held when the player answers
    std::vector<std::string> sent;
  };
  // The materials are checked twice, when the popup opens and again on the answer. In the last
  // case three items were held when asking but two remain on "yes": nothing is sent, not even a
  // request for the two levels that could still be paid.
  const Case cases[] = {
      {"yes with the materials", "Confirm", 3, {"3"}},
      {"no", "Cancel", 3, {}},
      {"yes after the materials were spent elsewhere", "Confirm", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log keeps growing over the cases, so each one remembers where it began.
    const size_t before = SignatureCounts().size();
    owned = 3;
    SignatureItemPromotePopup* popup = OpenLevelUp(0);
    ASSERT_NE(popup, nullptr);
    // A successful case sets this flag and taps are ignored while it is set, so it is cleared to
    // make sure the Fast tap below counts.
    popup->m_isEffect = false;
    Answer(gametest::Area::Equip, gametest::Action::Signature, R"("signaturelv":3)");
    ASSERT_TRUE(drv::click("Front/SignatureItemPromotePopup/Frame/FastParent/Fast"));
    auto* payment = GuiManager::Instance()->Find<BuyConfirmPaymentPopup>();
    ASSERT_NE(payment, nullptr);
    ASSERT_TRUE(payment->object().active_self());
    EXPECT_EQ(payment->m_Title->Key(), "ui_localize_consume_material");
    // The three levels' costs, merged: three items and the first level's gold.
    ASSERT_EQ(payment->m_paymentList.size(), 2u);
    // One item for each of the levels 1, 2 and 3 is merged into a single entry: 1 + 1 + 1 = 3.
    EXPECT_EQ(payment->m_paymentList[0].Item.Amount, 3);
    Done();
    EXPECT_EQ(SignatureCounts().size(), before) << "nothing is sent before the answer";
    // Changed only now, while the payment popup is open, to imitate a stock that shrank between
    // the question and the answer.
    owned = c.ownedAtAnswer;
    ASSERT_TRUE(drv::click(std::string("Front/BuyConfirmPaymentPopup/Frame/") + c.answer));
    Done();
    world().tick();
    EXPECT_FALSE(payment->object().active_self()) << "every answer closes the popup";
    const std::vector<std::string> all = SignatureCounts();
    // Keeps only the counts sent in this case. A "yes" gives the single entry "3": one request for
    // three levels, not three requests for one level each.
    EXPECT_EQ(
        std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
        c.sent);
    // The effect starts only after a successful level-up, so a refusal or a late shortage must
    // leave the flag clear.
    EXPECT_EQ(popup->m_isEffect, !c.sent.empty());
    // Lets a started effect run out before the next case opens the popup again.
    RunSeconds(3.0);
  }
}

TEST_F(SignatureLevelUpTest, TheResultTextMarksAReachedStep) {
  auto* result = GuiManager::Instance()->Show<SignatureItemPromoteResultPopup>(
      GuiManager::ELayerType::Front, true);
  ASSERT_NE(result, nullptr);
  struct Case {
    int32_t level;
    bool blank;
    engine::Color color;
    float fade;
  };
  // Levels 10 and 30 land exactly on a step and get the step colour at full alpha. Level 15 lies
  // between steps, so its text fades only to 0.4, the same alpha the skill panel gives to a step
  // not reached. Above 30 there is no step left to describe, so the text is blank, and that case's
  // colour and fade are unused.
  const Case cases[] = {
      {10, false, SignatureItemPromoteResultPopup::kStepColor, 1.0f},
      {15, false, SignatureItemPromoteResultPopup::kOtherColor, 0.4f},
      {30, false, SignatureItemPromoteResultPopup::kStepColor, 1.0f},
      {31, true, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    hero->signature = c.level;
    result->InitPopup(hero);
    if (c.blank) {
      EXPECT_EQ(result->m_skillInfo->GetText(), SignatureItemPromoteResultPopup::kBlank);
      continue;
    }
    const engine::Color got = result->m_skillInfo->localizeTarget->color();
    EXPECT_FLOAT_EQ(got.r, c.color.r);
    EXPECT_FLOAT_EQ(got.g, c.color.g);
    EXPECT_FLOAT_EQ(got.a, 0) << "faded in after its delay";
    // The text's alpha is still 0 at this point, so the value it is going to reach is read from
    // m_fadeTarget instead.
    EXPECT_FLOAT_EQ(result->m_fadeTarget, c.fade);
  }
}

TEST_F(SignatureScreensTest, TheItemPopupListsItsStatsAndItsSliderFollowsTheList) {
  hero->equips = std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>();
  hero->signature = 1;
  auto* popup =
      GuiManager::Instance()->Show<SignatureItemPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitPopup(hero, false);
  // Gives the scroll list a moment to create its rows before they are counted and fetched.
  RunSeconds(0.05);
  EXPECT_EQ(popup->m_subTitle->GetText(), "<name_100 item_type_signature>");
  ASSERT_EQ(popup->m_scrollContent->itemCount(), 2) << "health and attack, no resistance";
  EXPECT_EQ(popup->m_statList[0].first, Battle::CharacterStat::StatType::HP);
  // 100 + 10 * 1 for level 1. The list holds the number, and the row checked below shows it as
  // whole text.
  EXPECT_FLOAT_EQ(popup->m_statList[0].second, 110);
  EquipmentStatusEntity* first = popup->m_scrollContent->GetInstance(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_StatValue->GetText(), "110");

  // The help shows the item's description under its name.
  ServicePopups::Register();
  ASSERT_TRUE(drv::click("Front/SignatureItemPopup/Frame/Help"));
  auto* help = GuiManager::Instance()->Find<StoryDescPopup>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->m_desc->Key(), popup->m_signatureItemTable->Description);
  EXPECT_EQ(help->m_title->Key(), popup->m_signatureItemTable->Name);
  // The help is closed again so that the rest of the test deals with the item popup alone.
  GuiManager::Instance()->Hide<StoryDescPopup>();

  engine::ui::ScrollRect* view = popup->m_scrollContent->scrollRect.get();
  // Slider and scroll view are tied in both directions, so each is set once and the other read. A
  // handler that passes a change on must not overwrite the value it was given.
  popup->m_slider->set_value(0.25f);
  EXPECT_FLOAT_EQ(view->vertical_normalized_position(), 0.25f);
  view->set_vertical_normalized_position(0.75f);
  EXPECT_FLOAT_EQ(popup->m_slider->value(), 0.75f);
}

TEST_F(SignatureScreensTest, TheUpgradeButtonOpensTheLevelUpScreenBehindTheWipe) {
  // The base fixture does not register the level-up popup, so this test does it before pressing
  // the button that opens it.
  SignatureItemPromotePopup::Register();
  hero->equips = std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>();
  hero->signature = 0;
  auto* popup =
      GuiManager::Instance()->Show<SignatureItemPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitPopup(hero, false);
  ASSERT_TRUE(drv::click("Front/SignatureItemPopup/Frame/Upgrade"));
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  // The level-up screen must not exist yet while the wipe has only begun; it appears some time
  // within the next 0.4 s, hidden behind the wipe.
  EXPECT_EQ(GuiManager::Instance()->Find<SignatureItemPromotePopup>(), nullptr);
  RunSeconds(0.4);
  auto* levelUp = GuiManager::Instance()->Find<SignatureItemPromotePopup>();
  ASSERT_NE(levelUp, nullptr);
  EXPECT_TRUE(levelUp->object().active_self());
  // The very same hero object is handed on, so changes made to it on the level-up screen are seen
  // by both popups.
  EXPECT_EQ(levelUp->m_hero, hero);
}

TEST_F(SignatureScreensTest, TheActivationSlotOpensThePreviewAtLevelOne) {
  // The slot opens the item popup, which refuses a null equipment list. The hero itself stays at
  // -1, so the level 1 seen below comes from the preview and not from the hero.
  hero->equips = std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>();
  SignatureActivePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click("Front/SignatureActivePopup/Frame/Item/Preview"));
  auto* preview = GuiManager::Instance()->Find<SignatureItemPopup>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->m_signatureItem.lv, 1);
  EXPECT_FALSE(preview->m_upgradeBtn->object().active_self());
  EXPECT_EQ(preview->m_scrollContent->itemCount(), 2);
}

TEST_F(SignatureLevelUpTest, TheRowsShowTheLevelAndEveryStatBeforeAndAfter) {
  owned = 1;
  SignatureItemPromotePopup* popup = OpenLevelUp(4);
  ASSERT_NE(popup, nullptr);
  RunSeconds(0.05);
  ASSERT_EQ(popup->m_scrollContent->itemCount(), 3) << "the level, health and attack";
  struct Case {
    int32_t row;
    float before, after;
  };
  // Row 0 is the level itself and the stats follow. Going from level 4 to 5, health is 100 + 10 *
  // 4 = 140 and then 150, attack 20 + 2 * 4 = 28 and then 30.
  for (const Case& c : {Case{0, 4, 5}, Case{1, 140, 150}, Case{2, 28, 30}}) {
    SCOPED_TRACE(c.row);
    EquipPromoteStatusEntity* row = popup->m_scrollContent->GetInstance(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->fBeforeValue, c.before);
    EXPECT_FLOAT_EQ(row->fAfterValue, c.after);
  }
  const auto& item = popup->m_itemSlot->m_RewardInfo.Item.tItem;
  ASSERT_NE(item, nullptr) << "the cost slot shows the first cost";
  EXPECT_EQ(item->Index, 1001);
}

TEST_F(SignatureLevelUpTest, ASuccessShakesTheWindowAndPlaysTheParticleThenSettles) {
  owned = 5;
  SignatureItemPromotePopup* popup = OpenLevelUp(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->m_particle->object().active_self());
  Answer(gametest::Area::Equip, gametest::Action::Signature, R"("signaturelv":1)");
  ASSERT_TRUE(drv::click("Front/SignatureItemPromotePopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_TRUE(popup->m_particle->object().active_self());
  RunSeconds(0.3);
  const auto moved = popup->m_parent->transform().local_position();
  // Adding both absolute offsets means that a shift along either axis counts as shaking.
  EXPECT_GT(std::abs(moved.x) + std::abs(moved.y), 0.0f) << "shaking";
  // The distance from the rest position is bounded by the shake strength; the extra 0.01 absorbs
  // float rounding.
  EXPECT_LE(std::hypot(moved.x, moved.y), SignatureItemPromotePopup::kShakeStrength + 0.01f);
  // At 1.7 s after the success the window has to be back at exactly zero, or repeated level-ups
  // would make it drift. The effect flag is still set then, so taps stay ignored a little longer
  // than the shake lasts.
  RunSeconds(1.4);
  const auto still = popup->m_parent->transform().local_position();
  EXPECT_FLOAT_EQ(still.x, 0);
  EXPECT_FLOAT_EQ(still.y, 0);
  EXPECT_TRUE(popup->m_isEffect) << "the effect outlasts the shake";
}

TEST_F(SignatureLevelUpTest, ClosingPlaysTheWipeBeforeTheWindowGoes) {
  SignatureItemPromotePopup* popup = OpenLevelUp(0);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click("Front/SignatureItemPromotePopup/Frame/Close"));
  // Close only starts the wipe: the window is still active right after the click and goes within
  // the next 0.4 s.
  EXPECT_TRUE(popup->object().active_self());
  RunSeconds(0.4);
  EXPECT_FALSE(popup->object().active_self());
}

TEST_F(SignatureLevelUpTest, TheResultPopsInLightsItsRowsInTurnAndFadesItsText) {
  auto* result = GuiManager::Instance()->Show<SignatureItemPromoteResultPopup>(
      GuiManager::ELayerType::Front, true);
  ASSERT_NE(result, nullptr);
  // Level 10 is a step, which this test needs: the unlock particle and the full text alpha at the
  // end belong to a reached step.
  hero->signature = 10;
  result->InitPopup(hero);
  // Read before any time passes, so this is the starting state that InitPopup itself must set, not
  // one left by an earlier showing.
  EXPECT_FLOAT_EQ(result->m_window->transform().local_scale().x, 0);
  EXPECT_FALSE(result->m_skillUnlockParticle->object().active_self());
  RunSeconds(0.05);
  ASSERT_EQ(result->m_scrollContent->itemCount(), 3);
  EquipmentStatusEntity* health = result->m_scrollContent->GetInstance(1);
  EquipmentStatusEntity* attack = result->m_scrollContent->GetInstance(2);
  ASSERT_NE(health, nullptr);
  ASSERT_NE(attack, nullptr);
  // The checks sit between the start times of the animations. At 0.45 s row 1 (0.4 s) has lit and
  // row 2 (0.5 s) has not; at 0.55 s both have. Changing a delay or an added wait by more than
  // about 0.05 s moves a check to the wrong side.
  RunSeconds(0.4);  // 0.45 s
  EXPECT_FLOAT_EQ(result->m_window->transform().local_scale().x, 1) << "popped in";
  EXPECT_TRUE(health->m_Particle->object().active_self()) << "row 1 after 0.4 s";
  EXPECT_FALSE(attack->m_Particle->object().active_self()) << "row 2 after 0.5 s";
  RunSeconds(0.1);
  EXPECT_TRUE(attack->m_Particle->object().active_self());
  EXPECT_FLOAT_EQ(result->m_skillInfo->localizeTarget->color().a, 0) << "before its delay";
  RunSeconds(0.5);  // 1.05 s
  EXPECT_TRUE(result->m_skillUnlockParticle->object().active_self()) << "a step was reached";
  RunSeconds(0.5);  // 1.55 s
  EXPECT_FLOAT_EQ(result->m_skillInfo->localizeTarget->color().a, 1);
}

}  // namespace
