// The artifact screens against the loopback game server, worked through the UI driver from the
// hero popup's artifact slot: the information popup (effect lines lit to the level, stat lines,
// the upgrade button's state, no effect lines without a current effect row), unequip, the change
// popup's two tabs with equip and swap, the upgrade screen from level 4 to 5 with its animation,
// result panel and back key, the locked upgrade content, the material texts and stars, the three
// stat line forms, and the artifact slot's lock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/skills/fx/ParticleBase.h"
#include "content/items/ArtifactManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/asset_bundle.h"
#include "engine/ui/controls.h"
#include "localization/LocalizeManager.h"
#include "screens/ShownRows.h"
#include "screens/heroes/ui/ArtifactInfomationPopup.h"
#include "screens/heroes/ui/ArtifactRowFixtures.h"
#include "screens/heroes/ui/HeroArtifactPopup.h"
#include "screens/heroes/ui/HeroEquipmentWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/quest/UnlockComponent.h"
#include "support/TempPaths.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotVariants.h"

namespace artifact_screens {

namespace drv = engine::ui::driver;
using namespace herotest;
using gametest::Action;
using gametest::Area;
using ZKShare::Define::EquipParts;
using ZKShare::Define::SArtifact;

// 301: levels 0 to 5, attack and attack percentage; 302: levels 0 and 1; 303: one row at level 3
// only; 304: not owned, obtained in the temple; 305: not owned, not obtainable yet.
constexpr int32_t kWorn = 301, kOthers = 302, kLate = 303, kMissing = 304, kClosed = 305;
// A hero id, not to be confused with kOthers, the artifact this hero wears.
constexpr int32_t kOther = 8;
// The driver's paths start at the GUI layer. Visible and Click put this in front, so their callers
// pass paths from the popup's name on.
constexpr const char* kFront = "Front/";

// Tests start from the hero popup and work through real clicks. Static events, the roster and the
// owned list are the shared state, set in SetUp and changed by a test before it opens a popup.
class ArtifactScreensTest : public HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    for (int32_t id : {kWorn, kOthers, kLate, kMissing, kClosed}) {
      std::vector<int32_t> levels = {0, 1};
      if (id == kWorn) levels = {0, 1, 2, 3, 4, 5};
      // 303 is owned at level 1 but has its only row at level 3, which gives the case of an
      // artifact with no current effect row.
      if (id == kLate) levels = {3};
      auto equip =
          AddArtifact(group, id, levels, id == kMissing ? "GoddessTemple" : "", id != kClosed);
      equip->Description = "artifact_desc_" + std::to_string(id);
      equip->IconName = "artifact_icon_" + std::to_string(id);
      // 70 ties the equipment to the AdvanceEquipTable rows below through their ClassGroup. With
      // differing numbers the upgrade screen would find no cost.
      equip->AdvanceEquip = 70;
      // Attack at level n is 10 + 5 * n, so level 2 gives 20 and level 3 gives 25, the values the
      // stat line test expects.
      equip->ATK = 10;
      equip->AddATK = 5;
      // Only 301 has a percentage, so it shows two stat lines where the others show one.
      equip->ATK_Per = id == kWorn ? 0.05f : 0.0f;
    }
    // This row belongs to the upgrade button's lock, and its title is what the locked box must
    // show. The ArtifactEnhance row below belongs to the lock on the hero popup's artifact slot.
    auto unlock = registrytest::AddRow(group.ContentUnlockTable);
    unlock->Index = 6;
    unlock->ContentId = "ArtifactUpgrade";
    unlock->QuestGroupId = "QG_Artifact";
    unlock->ContentTitle = "artifact_upgrade_title";
    unlock->ContentDescription = "artifact_upgrade_desc";
    unlock->ViewType = true;
    auto enhance = registrytest::AddRow(group.ContentUnlockTable);
    enhance->Index = 7;
    enhance->ContentId = "ArtifactEnhance";
    enhance->ViewType = true;
    for (int32_t grade = 1; grade <= 5; ++grade) {
      auto cost = registrytest::AddRow(group.AdvanceEquipTable);
      cost->ClassGroup = 70;
      // The grade is the level being reached: going from 4 to 5 reads grade 5 and costs 500 gold,
      // going from 3 to 4 costs 400.
      cost->AdvanceGrade = grade;
      cost->RequireCost = "CURRENCY,GOLD," + std::to_string(100 * grade);
    }
  }
  void SetUp() override {
    // The temporary directory is made before the base set-up and dropped after the base tear-down,
    // so it outlasts whatever uses the bundle packed into it.
    temp_.emplace();
    HeroScreenTest::SetUp();
    // The pooled stat lines of the artifact UI bundle.
    std::vector<engine::BundleFile> entries;
    for (const char* name :
         {ArtifactStatusEntity::kTemplate, ArtifactStatusEntity::kUpgradeTemplate}) {
      entries.push_back({name, "template", "prefab", name});
    }
    // The bundle has to be on disk, and its type in the pool's list, before the pool's Init below.
    // Otherwise the stat lines would have no template to be made from.
    ASSERT_TRUE(engine::pack_bundle(temp_->paths().shipped / "AssetBundle" /
                                        AssetBundleManager::GetBundleName(
                                            AssetBundleType::Prefab_UI_Artifact, {"prefab"}),
                                    entries)
                    .ok());
    ObjectPoolManager::Instance()->assetBundleTypeList = {AssetBundleType::Prefab_UI_Artifact};
    ObjectPoolManager::Instance()->Init();
    HeroManagePopup::Register();
    HeroManagePopup::RegisterTemplate();
    // The lambda reads `locked` at the time of the call, so a test can lock or unlock content
    // after SetUp. The set starts empty, which means that everything is open.
    RedDotSources::IsUnlockContent = [this](ContentType c) { return !locked.count(c); };

    // One record is shared by `worn`, the hero and the owned list. Setting its level through
    // hero->artifact therefore changes it in all three.
    worn = Owned(kWorn, 4);
    hero->artifact = worn;
    other = MakeHero(kOther, 100, 3);
    other->artifact = Owned(kOthers, 1);
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{hero, other}));
    // 304 and 305 are not in the list, so they count as missing. 303 is owned here, but the tests
    // that replace this list may leave it out.
    ArtifactManager::Instance()->SetArtifactList(
        MakeSharedList<Shared<SArtifact>>({worn, other->artifact, Owned(kLate, 1)}));
  }
  void TearDown() override {
    // These events are static, and a test's listener may capture its locals by reference, so none
    // may stay registered after the test.
    ArtifactInfomationPopup::OnUnEquipEvent.clear();
    HeroArtifactPopup::OnUpgradeEvent.clear();
    ArtifactChangeEntity::OnEquipEvent.clear();
    EquipChangeEntity::OnEquipEvent.clear();
    HeroManagePopup::OnChangeAllHeroEvent.clear();
    HeroManagePopup::OnChangeSingleHeroEvent.clear();
    HeroScreenTest::TearDown();
    ResourceManager::PoolRoot = nullptr;
    // Released last, after the base fixture and the pool root are gone.
    temp_.reset();
  }

  static Shared<SArtifact> Owned(int32_t id, int32_t level) {
    auto a = std::make_shared<SArtifact>();
    a->artifactid = id;
    a->level = level;
    return a;
  }
  // The hero popup on its equipment tab for the roster's hero 7.
  HeroEquipmentWindow* OpenHero() {
    // The hero id and the argument after it are passed as int64_t, so the calls spell the type out
    // and don't leave it to the literal.
    HeroManagePopup::Open("InitalizeHero", {int64_t{kHero}, int64_t{0}, false, false});
    world().tick();
    auto* popup = GuiManager::Instance()->Find<HeroManagePopup>();
    // The window belongs to the popup, so the pointer is good only as long as the popup exists. It
    // is null when the popup was not found.
    return popup ? popup->m_cEquipmentGroup.get() : nullptr;
  }
  // The upgrade screen opened from the information popup of the hero's artifact, its skeleton
  // given the upgrade animation.
  HeroArtifactPopup* OpenUpgrade() {
    // Needs a hero whose artifact is below level 5: without one the slot opens the change list,
    // and at level 5 the upgrade button is off. Null is returned if a step on the way fails.
    if (!OpenHero()) return nullptr;
    TapArtifactSlot();
    if (!Click("ArtifactInfomationPopup/Frame/Buttons/Upgrade")) return nullptr;
    auto* popup = Shown<HeroArtifactPopup>();
    if (!popup) return nullptr;
    // The skeleton is put in place first and the popup filled again afterwards, so that the refill
    // already works with the new animations.
    popup->m_ArtifactSkel->data = UpgradeSkeleton();
    popup->InitializePopup(HeroManager::Instance()->FindHerobyHeroID(kHero));
    return popup;
  }
  // Empty entries of the list are skipped. A window without an artifact slot gives null, which the
  // callers don't test before they dereference it.
  static HeroEquipmentSlot* ArtifactSlot(HeroEquipmentWindow& window) {
    for (auto& slot : window.m_liEquipmentSlot) {
      if (slot && slot->IsSamePartsType(EquipParts::ARTIFACT)) return slot.get();
    }
    return nullptr;
  }
  void TapArtifactSlot() {
    // ASSERT_TRUE leaves only this function, so a failed tap does not stop the caller. That is why
    // the callers check afterwards that the expected popup is there.
    ASSERT_TRUE(drv::click("Front/HeroManagePopup/Frame/Equipment/ARTIFACT/Slot"));
    world().tick();
  }
  template <class T>
  static T* Shown() {
    // Find can also return a window that exists but is hidden. Such a window counts as not shown
    // and gives null, which the checks for a closed popup rely on.
    T* window = GuiManager::Instance()->Find<T>();
    return window && window->object().active_self() ? window : nullptr;
  }
  static bool Visible(const std::string& path) { return drv::visible(kFront + path); }
  static bool Click(const std::string& path) { return drv::click(kFront + path); }
  // The keys of the lit and unlit effect lines shown, "key*" for a lit one.
  static std::vector<std::string> EffectLines(ArtifactInfomationPopup& popup) {
    std::vector<std::string> out;
    // A hidden parent means no effect lines at all, whatever the flags of the single lines. Below
    // it, lines that are switched off are skipped too.
    if (!popup.m_EffectDescParent->active_self()) return out;
    for (auto& line : popup.m_liEffectDesc) {
      if (!line->object().active_self()) continue;
      out.push_back(line->m_Description->key + (line->IsActive() ? "*" : ""));
    }
    return out;
  }
  // Reads the hero from the roster, not from the test's own pointer, so it sees what a reply has
  // changed there. -1 stands for no hero or no artifact, since 0 is a valid level.
  static int32_t HeroArtifactLevel(int32_t heroid) {
    auto h = HeroManager::Instance()->FindHerobyHeroID(heroid);
    return h && h->artifact ? h->artifact->level : -1;
  }
  static int32_t HeroArtifactId(int32_t heroid) {
    auto h = HeroManager::Instance()->FindHerobyHeroID(heroid);
    return h && h->artifact ? h->artifact->artifactid : 0;
  }
  // The skeleton of the upgrade screen: "idle" looping, "upgrade" of 0.5 s with its two effect
  // events and the "body" bone moving up by one unit.
  static std::shared_ptr<engine::anim::SkeletonData> UpgradeSkeleton() {
    auto data = std::make_shared<engine::anim::SkeletonData>();
    data->bones.push_back({"root"});
    data->bones.push_back({"body", "root"});
    data->animations.push_back({"idle", 1.0f, {}});
    // Both events come well before the end at 0.5 s, so a test that stops at 0.3 s finds the two
    // effects started and the animation still running.
    engine::anim::AnimationData upgrade{
        "upgrade", 0.5f, {{"effect_01", 0.1f}, {"effect_02", 0.2f}}};
    upgrade.bones.push_back({"body", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 1.0f}}});
    data->animations.push_back(upgrade);
    // A malformed skeleton is reported here and not as a puzzling failure in the animation checks.
    EXPECT_TRUE(engine::anim::validate_skeleton(*data).ok());
    return data;
  }

  std::optional<testsupport::TempPaths> temp_;
  std::set<ContentType> locked;
  Shared<SArtifact> worn;
  Shared<SHero> other;
};

// The popup draws one line for every effect row of the artifact and lights those up to its level:
// at level 4 the rows 0 to 4 are lit and 5 stays dark. The upgrade button is off only at the
// highest level.
TEST_F(ArtifactScreensTest, TheInformationPopupShowsEffectsStatsAndTheUpgradeButtonByLevel) {
  struct Case {
    const char* what;
    int32_t id, level;
    std::vector<std::string> effects;
    bool upgrade;
  };
  const Case cases[] = {
      {"level 4 of 0 to 5",
       kWorn,
       4,
       {"effect_301_0*", "effect_301_1*", "effect_301_2*", "effect_301_3*", "effect_301_4*",
        "effect_301_5"},
       true},
      {"level 5: the upgrade is off",
       kWorn,
       5,
       {"effect_301_0*", "effect_301_1*", "effect_301_2*", "effect_301_3*", "effect_301_4*",
        "effect_301_5*"},
       false},
      {"no effect row at or below the level", kLate, 1, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Closes what the previous case left open, so that the next popup is filled from the new
    // artifact.
    GuiManager::Instance()->HideGuiBaseAll(false);
    hero->artifact = Owned(c.id, c.level);
    ArtifactManager::Instance()->SetArtifactList(
        MakeSharedList<Shared<SArtifact>>({hero->artifact}));
    ASSERT_NE(OpenHero(), nullptr);
    TapArtifactSlot();
    auto* popup = Shown<ArtifactInfomationPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Visible("ArtifactInfomationPopup/Frame/Buttons"));
    EXPECT_FALSE(Visible("ArtifactInfomationPopup/Frame/Confirm"));
    EXPECT_EQ(popup->m_ItemName->key, "artifact_name_" + std::to_string(c.id));
    EXPECT_EQ(EffectLines(*popup), c.effects);
    EXPECT_EQ(popup->m_UpgradeButton->interactable, c.upgrade);
    // Attack (and for 301 its percentage, with the wearer's flat amount) as stat lines.
    const size_t lines = c.id == kWorn ? 2 : 1;
    // Stops on a wrong count, because the lines are indexed below.
    ASSERT_EQ(popup->StatusLines().size(), lines);
    for (const auto& line : popup->StatusLines()) {
      // The lines come from the pool, so it matters that they were hung under this popup's own
      // parent.
      EXPECT_EQ(&line->object().parent()->transform(), &popup->m_StatusParent->transform());
    }
    EXPECT_FALSE(popup->StatusLines()[0]->m_AddStat->object().active_self());  // flat ATK
    if (lines == 2) {
      // Position 0 means that the text starts this way: 0.05 is shown as 5.0. What follows the
      // number is left open here.
      EXPECT_EQ(popup->StatusLines()[1]->m_StatValue->GetText().find("<color=#7F6143>5.0"), 0u);
      EXPECT_TRUE(popup->StatusLines()[1]->m_AddStat->object().active_self());
    }
  }
}

TEST_F(ArtifactScreensTest, TheViewFromAnItemSlotHasOnlyTheConfirmButtonAndFindsTheWearer) {
  HeroScreens::Gui().Show<ArtifactInfomationPopup>(GuiManager::ELayerType::Front, true);
  auto* popup = Shown<ArtifactInfomationPopup>();
  ASSERT_NE(popup, nullptr);
  SArtifact record;
  record.artifactid = kOthers;
  record.level = 1;
  // The popup gets a row and a record but no hero, so it must look through the roster for someone
  // wearing artifact 302.
  popup->InitializePopup(TableManager::Artifact::Find(kOthers, 1), record);
  EXPECT_FALSE(Visible("ArtifactInfomationPopup/Frame/Buttons"));
  EXPECT_TRUE(Visible("ArtifactInfomationPopup/Frame/Confirm"));
  EXPECT_TRUE(popup->IsEquip());  // hero 8 wears it
  ASSERT_TRUE(Click("ArtifactInfomationPopup/Frame/Confirm"));
  EXPECT_EQ(Shown<ArtifactInfomationPopup>(), nullptr);

  // The row alone: nobody wears it, not even a hero holding an empty record; form A lines.
  hero->artifact = std::make_shared<SArtifact>();
  HeroScreens::Gui().Show<ArtifactInfomationPopup>(GuiManager::ELayerType::Front, true);
  // Hero 7 now holds a record with the default id, and the record passed here has that id as well.
  // Comparing ids alone would take him for the wearer.
  popup->InitializePopup(TableManager::Artifact::Find(kWorn, 0), SArtifact{});
  EXPECT_FALSE(popup->IsEquip());
  ASSERT_EQ(popup->StatusLines().size(), 2u);
  EXPECT_FALSE(popup->StatusLines()[1]->m_AddStat->object().active_self());

  // An item slot's request opens the same view of the row at its level; an unknown row none.
  HeroScreens::Gui().Hide<ArtifactInfomationPopup>();
  // The popup was hidden just before, so a null result shows that this request opened nothing. The
  // text holds the artifact id and the level, separated by a comma.
  InfoPopups::Request("ArtifactInfomationPopup", "InitializePopup", "null,lv 0");
  EXPECT_EQ(Shown<ArtifactInfomationPopup>(), nullptr);
  InfoPopups::Request("ArtifactInfomationPopup", "InitializePopup",
                      std::to_string(kWorn) + ",lv 0");
  ASSERT_NE(Shown<ArtifactInfomationPopup>(), nullptr);
  EXPECT_TRUE(Visible("ArtifactInfomationPopup/Frame/Confirm"));
  EXPECT_FALSE(Visible("ArtifactInfomationPopup/Frame/Buttons"));
}

TEST_F(ArtifactScreensTest, UnequipClosesThePopupSendsTheRequestAndEmptiesTheSlot) {
  HeroEquipmentWindow* window = OpenHero();
  ASSERT_NE(window, nullptr);
  TapArtifactSlot();
  ASSERT_NE(Shown<ArtifactInfomationPopup>(), nullptr);
  // The answer is set before the click, since the click sends the request.
  Answer(Area::Hero, Action::ArtifactUnequip, "");
  ASSERT_TRUE(Click("ArtifactInfomationPopup/Frame/Buttons/Unequip"));
  // Checked before Done(), which is what lets the reply arrive. After it the test could no longer
  // tell when the popup closed.
  EXPECT_EQ(Shown<ArtifactInfomationPopup>(), nullptr);  // closed before the reply
  Done();
  EXPECT_EQ(Requests("/Hero/ArtifactUnequip"), 1);
  EXPECT_EQ(HeroArtifactId(kHero), 0);
  EXPECT_EQ(ArtifactSlot(*window)->Artifact().artifactid, 0);
  // The swap animation belongs to putting an artifact on. Taking one off only refills the slot.
  EXPECT_FALSE(window->IsSwapping());  // refilled without the swap
}

TEST_F(ArtifactScreensTest, TheChangeListsTabsShowEachArtifactWithItsAction) {
  // With nothing worn, a tap on the slot opens the change list and not the information popup.
  hero->artifact = nullptr;
  // 303 is dropped from the owned list here, so it turns up in the missing tab.
  ArtifactManager::Instance()->SetArtifactList(
      MakeSharedList<Shared<SArtifact>>({Owned(kWorn, 4), other->artifact}));
  ASSERT_NE(OpenHero(), nullptr);
  TapArtifactSlot();
  auto* popup = Shown<ArtifactChangePopup>();
  ASSERT_NE(popup, nullptr);
  // The list needs a further tick after opening before its rows can be read.
  world().tick();
  struct Row {
    std::string name;
    bool equip, change, move, already, wearer, lock, line;
    bool operator==(const Row&) const = default;
  };
  auto rows = [](ScrollContent_ArtifactChangeEntity& list) {
    std::vector<Row> out;
    for (ArtifactChangeEntity* r : screenstest::ShownRows(list)) {
      out.push_back({r->m_ArtifactName->key, r->m_EquipBtn->object().active_self(),
                     r->m_ChangeBtn->object().active_self(), r->m_MoveBtn->object().active_self(),
                     r->m_AlreadyDesc->active_self(), r->m_EquipHeroSlot->object().active_self(),
                     r->m_Lock->active_self(), r->m_Line->active_self()});
    }
    return out;
  };
  EXPECT_FALSE(popup->m_NoArtifact->active_self());
  EXPECT_TRUE(popup->m_UseScrollContent->object().active_self());
  EXPECT_FALSE(popup->m_UnusedScrollContent->object().active_self());
  // 301 is free and offers equip. 302 offers the change and shows its wearer, and as the last row
  // it has no separator.
  EXPECT_EQ(
      rows(*popup->m_UseScrollContent),
      (std::vector<Row>{{"artifact_name_301", true, false, false, false, false, false, true},
                        {"artifact_name_302", false, true, false, false, true, false, false}}));

  // The missing tab: the temple's artifact moves there while the temple is open; 305 is locked.
  locked = {};
  ASSERT_TRUE(Click("ArtifactChangePopup/Frame/MissingTab"));
  world().tick();
  EXPECT_FALSE(popup->m_UseScrollContent->object().active_self());
  EXPECT_TRUE(popup->m_UnusedScrollContent->object().active_self());
  EXPECT_FALSE(popup->m_liToggle[0]->is_on());
  // 303 can be obtained but names no place, so it has neither a move button nor a lock. 305 is
  // locked, and as the last row it has no separator.
  EXPECT_EQ(
      rows(*popup->m_UnusedScrollContent),
      (std::vector<Row>{{"artifact_name_303", false, false, false, false, false, false, true},
                        {"artifact_name_304", false, false, true, false, false, false, true},
                        {"artifact_name_305", false, false, false, false, false, true, false}}));
  // A tap on the shown tab keeps it.
  ASSERT_TRUE(Click("ArtifactChangePopup/Frame/MissingTab"));
  // Tapping the tab that is already on must not switch it off, or neither list would be showing.
  EXPECT_TRUE(popup->m_liToggle[1]->is_on());
  EXPECT_TRUE(popup->m_UnusedScrollContent->object().active_self());
}

TEST_F(ArtifactScreensTest, WithNoArtifactOwnedTheEmptyMarkShows) {
  hero->artifact = nullptr;
  other->artifact = nullptr;
  ArtifactManager::Instance()->SetArtifactList(MakeSharedList<Shared<SArtifact>>({}));
  ASSERT_NE(OpenHero(), nullptr);
  TapArtifactSlot();
  auto* popup = Shown<ArtifactChangePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->m_NoArtifact->active_self());
  EXPECT_TRUE(popup->UseArtifacts().empty());
  // With nothing owned, all five artifacts of AddRows are missing.
  EXPECT_EQ(popup->UnusedArtifacts().size(), 5u);
}

TEST_F(ArtifactScreensTest, EquipAndSwapFromTheChangeListCloseThePopupsAndSwapTheSlot) {
  struct Case {
    const char* what;
    // Row 0 is 301 and row 1 is 302, the order in which the list shows them.
    int32_t row;  // in the owned tab
    const char* button;
    const char* path;
    Action action;
    // Hero 7 wears nothing before either case, so a swap has nothing to give back and leaves hero
    // 8 with 0.
    int32_t worn, othersWorn;
  };
  const Case cases[] = {
      {"equip a free one", 0, "Equip", "/Hero/ArtifactEquip", Action::ArtifactEquip, kWorn,
       kOthers},
      {"take the other hero's", 1, "Change", "/Hero/ArtifactSwap", Action::ArtifactSwap, kOthers,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuiManager::Instance()->HideGuiBaseAll(false);
    // Both heroes are made anew, because the case before has changed what they wear.
    hero = MakeHero(kHero, 100, 3);
    other = MakeHero(kOther, 100, 3);
    other->artifact = Owned(kOthers, 1);
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{hero, other}));
    ArtifactManager::Instance()->SetArtifactList(
        MakeSharedList<Shared<SArtifact>>({Owned(kWorn, 4), other->artifact}));
    HeroEquipmentWindow* window = OpenHero();
    ASSERT_NE(window, nullptr);
    TapArtifactSlot();
    auto* popup = Shown<ArtifactChangePopup>();
    ASSERT_NE(popup, nullptr);
    world().tick();
    const auto shown = screenstest::ShownRows(*popup->m_UseScrollContent);
    ASSERT_EQ(shown.size(), 2u);
    const size_t before = game_.requests().size();
    Answer(Area::Hero, c.action, "");
    engine::ui::Button* button = std::string(c.button) == "Equip" ? shown[c.row]->m_EquipBtn.get()
                                                                  : shown[c.row]->m_ChangeBtn.get();
    ASSERT_TRUE(drv::click(&button->object()));
    // As with unequip, the list closes on the click and does not wait for the reply.
    EXPECT_EQ(Shown<ArtifactChangePopup>(), nullptr);
    Done();
    ASSERT_EQ(game_.requests().size(), before + 1);
    EXPECT_EQ(game_.requests().back().path, c.path);
    EXPECT_EQ(HeroArtifactId(kHero), c.worn);
    EXPECT_EQ(HeroArtifactId(kOther), c.othersWorn);
    // 0.1 s is early enough to catch the slot enlarged in the middle of the swap. After another
    // 0.5 s it must hold the new artifact.
    RunSeconds(0.1);
    EXPECT_TRUE(window->IsSwapping());
    EXPECT_GT(ArtifactSlot(*window)->transform().local_scale().x, 1.0f);
    RunSeconds(0.5);
    EXPECT_EQ(ArtifactSlot(*window)->Artifact().artifactid, c.worn);
  }
}

TEST_F(ArtifactScreensTest, UpgradingFromFourToFiveAnimatesShowsTheResultAndTheMaximum) {
  HeroArtifactPopup* popup = OpenUpgrade();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_ArtifactIcon->GetImageName(), "artifact_icon_301_Big");
  EXPECT_EQ(popup->m_EffectTitle->key, HeroArtifactPopup::kEnhanceInfo);
  // The screen previews the next level, so at level 4 it shows the effect of row 5.
  EXPECT_EQ(popup->m_EffectDesc->key, "effect_301_5");
  EXPECT_TRUE(popup->m_UpgradeButton->interactable);
  EXPECT_FALSE(popup->m_UpgradeUnlock->m_lockIconObject->active_self());
  // The cost of level 5: 500 gold of the 300 owned, in red.
  ASSERT_EQ(popup->NeedRewards().size(), 1u);
  // The cost line reads 300 of 500, and yet the button above is on: the screen does not check
  // whether the gold suffices.
  EXPECT_EQ(popup->m_liArtifactMaterial[0]->m_Amount->GetText(),
            ArtifactMaterial::AmountText(300, 500));
  EXPECT_FALSE(popup->m_liArtifactMaterial[1]->object().active_self());
  // Stars: four before, five after; the preview lines of attack and its percentage.
  auto lit = [](const std::vector<engine::Ref<engine::SceneObject>>& stars) {
    int n = 0;
    for (auto& s : stars) n += s->active_self();
    return n;
  };
  EXPECT_EQ(lit(popup->m_UpgradeStatusGroup->m_liBefStar), 4);
  EXPECT_EQ(lit(popup->m_UpgradeStatusGroup->m_liAftStar), 5);
  EXPECT_EQ(popup->m_UpgradeStatusGroup->StatusLines().size(), 2u);

  // No affordability check: the request goes, the reply raises the level.
  std::vector<int32_t> upgraded;
  HeroArtifactPopup::OnUpgradeEvent.add([&](const SHero& h) { upgraded.push_back(h.heroid); });
  // The new level is taken from the reply's artifactlv, not counted up by the client.
  Answer(Area::Equip, Action::ArtifactReinforce, R"("artifactlv":5,"currency":{"gold":300})");
  ASSERT_TRUE(Click("HeroArtifactPopup/Frame/Upgrade"));
  Done();
  EXPECT_EQ(Requests("/Equip/ArtifactReinforce"), 1);
  EXPECT_EQ(HeroArtifactLevel(kHero), 5);
  EXPECT_EQ(upgraded, std::vector<int32_t>{kHero});
  // The level has already risen while the animation has only begun, so the roster is ahead of what
  // the screen shows.
  ASSERT_TRUE(popup->IsAnimationPlaying());
  EXPECT_EQ(popup->m_ArtifactSkel->current()->name, "upgrade");

  // While it plays: the icon rides the bone, the effects follow the events, upgrade and back do
  // nothing.
  const float start = popup->m_ArtifactIcon->transform().local_position().y;
  // At 0.3 s both events, at 0.1 and 0.2, have passed and the end at 0.5 has not.
  RunSeconds(0.3);
  EXPECT_TRUE(popup->IsAnimationPlaying());
  EXPECT_GT(popup->m_ArtifactIcon->transform().local_position().y, start);
  EXPECT_TRUE(popup->m_ArtifactEf01->object().active_self());
  EXPECT_TRUE(popup->m_ArtifactEf02->object().active_self());
  // The click itself succeeds, so it is the handler that ignores it: the request count below stays
  // at 1.
  ASSERT_TRUE(Click("HeroArtifactPopup/Frame/Upgrade"));
  Done();
  EXPECT_EQ(Requests("/Equip/ArtifactReinforce"), 1);
  // The back key must not close the screen in the middle of the animation, which would lose the
  // result panel.
  GuiManager::Instance()->OnEscape();
  EXPECT_NE(Shown<HeroArtifactPopup>(), nullptr);
  EXPECT_TRUE(popup->IsAnimationPlaying());

  // The end: the result of 4 against 5, the open information popup refilled at 5.
  RunSeconds(0.4);
  EXPECT_FALSE(popup->IsAnimationPlaying());
  ArtifactUpgradeResult* result = popup->m_ArtifactUpgradeParent.get();
  ASSERT_TRUE(result->object().active_self());
  // The icon is moved under the result panel for as long as that is open, and handed back to
  // m_ArtifactParent when it closes.
  EXPECT_EQ(popup->m_ArtifactIcon->object().parent(), &result->object());
  // The hero is at 5 by now, so the panel must have kept the level from before the upgrade to show
  // four stars.
  EXPECT_EQ(lit(result->m_StatusGroup->m_liBefStar), 4);
  EXPECT_EQ(result->m_EffectDesc->key, "effect_301_5");
  // Find is used because the information popup lies beneath the upgrade screen. Its button being
  // off shows that it was refilled at level 5.
  auto* info = GuiManager::Instance()->Find<ArtifactInfomationPopup>();
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->m_UpgradeButton->interactable);

  // Back hides only the panel; the screen shows the highest level.
  GuiManager::Instance()->OnEscape();
  // The first press closes the panel only. A second one, at the end of the test, closes the
  // screen.
  EXPECT_FALSE(result->object().active_self());
  EXPECT_NE(Shown<HeroArtifactPopup>(), nullptr);
  EXPECT_TRUE(popup->m_MaxUpgradeDesc->active_self());
  EXPECT_FALSE(popup->m_UpgradeStatusGroup->object().active_self());
  EXPECT_FALSE(popup->m_MaterialParent->active_self());
  EXPECT_FALSE(popup->m_UpgradeButton->interactable);
  EXPECT_FALSE(popup->m_EffectTitle->object().active_self());
  EXPECT_EQ(popup->m_ArtifactIcon->object().parent(), popup->m_ArtifactParent.get());
  GuiManager::Instance()->OnEscape();
  EXPECT_EQ(Shown<HeroArtifactPopup>(), nullptr);
}

TEST_F(ArtifactScreensTest, TheResultPanelsExitRefillsTheScreen) {
  hero->artifact->level = 2;
  HeroArtifactPopup* popup = OpenUpgrade();
  ASSERT_NE(popup, nullptr);
  // No currency is sent, so the gold stays at 300. The refilled screen then stands at level 3 and
  // previews level 4 with its cost of 400.
  Answer(Area::Equip, Action::ArtifactReinforce, R"("artifactlv":3)");
  ASSERT_TRUE(Click("HeroArtifactPopup/Frame/Upgrade"));
  Done();
  // 0.7 s is more than the 0.5 s of the animation, so the result panel is up.
  RunSeconds(0.7);
  ASSERT_TRUE(popup->m_ArtifactUpgradeParent->object().active_self());
  ASSERT_TRUE(Click("HeroArtifactPopup/Frame/Result/Exit"));
  EXPECT_FALSE(popup->m_ArtifactUpgradeParent->object().active_self());
  EXPECT_EQ(popup->m_EffectDesc->key, "effect_301_4");
  EXPECT_EQ(popup->m_liArtifactMaterial[0]->m_Amount->GetText(),
            ArtifactMaterial::AmountText(300, 400));
}

TEST_F(ArtifactScreensTest, ALockedUpgradeShowsTheLockedBoxAndSendsNothing) {
  // Only the upgrade is locked. It is set before opening, so that the lock icon is right from the
  // first fill.
  locked = {ContentType::ArtifactUpgrade};
  HeroArtifactPopup* popup = OpenUpgrade();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->m_UpgradeUnlock->m_lockIconObject->active_self());
  // A locked button can still be clicked; the click leads to the box instead of a request.
  ASSERT_TRUE(Click("HeroArtifactPopup/Frame/Upgrade"));
  Done();
  EXPECT_EQ(Requests("/Equip/ArtifactReinforce"), 0);
  auto* box = Shown<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_TitleText->GetText(), "artifact_upgrade_title");
}

TEST_F(ArtifactScreensTest, MaterialTextsMarkAShortfallInRed) {
  struct Case {
    int64_t owned, needed;
    std::string text;
  };
  // Red marks an owned amount below the needed one. Having exactly enough, even 0 of 0, gets the
  // other colour.
  const Case cases[] = {
      {3, 10, "<b><color=#D34316>3</color></b>/10"},
      {10, 10, "<b><color=#FFECA9>10</color></b>/10"},
      {0, 0, "<b><color=#FFECA9>0</color></b>/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ArtifactMaterial::AmountText(c.owned, c.needed), c.text);
  }
  // Only the start is compared, so the way a large needed amount is written stays open.
  EXPECT_EQ(ArtifactMaterial::AmountText(3, 2'000'000).find("<b><color=#D34316>3</color></b>/"),
            0u);
}

TEST_F(ArtifactScreensTest, TheStatusGroupsStarsShowTheLevelAndTheNext) {
  engine::SceneObject* root = engine::create_object("Group", nullptr);
  auto* group = root->add_component<ArtifactUpgradeStatusGroup>();
  // Five stars on either side, one for each level up to the highest.
  for (int i = 0; i < 5; ++i) {
    group->m_liBefStar.emplace_back(engine::create_object("B", root));
    group->m_liAftStar.emplace_back(engine::create_object("A", root));
  }
  struct Case {
    int32_t level, before, after;
    size_t lines;
  };
  // The left side lights as many stars as the level and the right side one more: 0 and 1, then 3
  // and 4.
  for (const Case& c : {Case{0, 0, 1, 2}, Case{3, 3, 4, 2}}) {
    SCOPED_TRACE(c.level);
    SArtifact a;
    a.artifactid = kWorn;
    a.level = c.level;
    group->InitializeGroup(a, TableManager::Equip::Find(kWorn), "#FFFFFF");
    int before = 0, after = 0;
    for (auto& s : group->m_liBefStar) before += s->active_self();
    for (auto& s : group->m_liAftStar) after += s->active_self();
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(after, c.after);
    ASSERT_EQ(group->StatusLines().size(), c.lines);
    // In this group the added text holds the value of the next level, so it must be visible.
    EXPECT_TRUE(group->StatusLines()[0]->m_AddStat->object().active_self());
  }
  engine::destroy(root);
}

TEST_F(ArtifactScreensTest, TheThreeStatLineFormsShowTheirValuesAndAddedText) {
  // 301 gives 10 + 5 per level attack and a flat 5 % attack.
  engine::SceneObject* root = engine::create_object("Line", nullptr);
  auto* line = root->add_component<ArtifactStatusEntity>();
  line->m_StatName = PopupTemplates::Label(*root, "Name", {0, 0}, {100, 50});
  line->m_StatValue = PopupTemplates::Label(*root, "Value", {0, 0}, {100, 50});
  line->m_AddStat = PopupTemplates::Label(*root, "Add", {0, 0}, {100, 50});
  using Stat = ArtifactStatusEntity::StatType;
  SArtifact at2;
  at2.artifactid = kWorn;
  at2.level = 2;
  auto colored = [](const std::string& text) { return "<color=#7F6143>" + text + "</color>"; };
  auto measure = [](Stat t) { return LocalizeManager::GetMeasureString(t); };
  // `fill` calls one of the overloads of InitializeStatus on the shared line. An empty `add` means
  // that the added text's object must be off, not merely blank.
  struct Case {
    const char* form;
    std::function<void()> fill;
    std::string value;
    std::optional<std::string> add;  // nothing: hidden
  };
  const Case cases[] = {
      {"A: a row at a level",
       [&] {
         // Level 2 gives 10 + 5 * 2 = 20. In the last case the added text is one level further, 10
         // + 5 * 3 = 25, and both numbers carry a plus sign.
         line->InitializeStatus(Stat::ATK, TableManager::Artifact::Find(kWorn, 2), 2, "#7F6143");
       },
       colored("20" + measure(Stat::ATK)), std::nullopt},
      {"B: worn, flat type", [&] { line->InitializeStatus(Stat::ATK, *hero, at2, "#7F6143"); },
       colored("20" + measure(Stat::ATK)), std::nullopt},
      {"B: worn, percentage", [&] { line->InitializeStatus(Stat::ATK_P, *hero, at2, "#7F6143"); },
       colored("5.0" + measure(Stat::ATK_P)), "(+0)"},
      {"C: the level and the next", [&] { line->InitializeStatus(Stat::ATK, at2, 1, "#7F6143"); },
       colored("+20" + measure(Stat::ATK)), "+25" + measure(Stat::ATK)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    c.fill();
    EXPECT_EQ(line->m_StatValue->GetText(), c.value);
    EXPECT_EQ(line->m_AddStat->object().active_self(), c.add.has_value());
    if (c.add) {
      EXPECT_EQ(line->m_AddStat->GetText(), *c.add);
    }
  }
  engine::destroy(root);
}

// Both conditions are needed for the lock: no artifact and locked content. An artifact that is
// already worn stays reachable even while the content is locked.
TEST_F(ArtifactScreensTest, TheArtifactSlotsLockShowsOnlyWithoutArtifactWhileLocked) {
  struct Case {
    const char* what;
    bool artifact, contentLocked, lockShown;
  };
  const Case cases[] = {
      {"an artifact", true, true, false},
      {"none, locked", false, true, true},
      {"none, unlocked", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuiManager::Instance()->HideGuiBaseAll(false);
    hero->artifact = c.artifact ? worn : nullptr;
    locked.clear();
    // The slot depends on ArtifactEnhance, while the button on the upgrade screen depends on
    // ArtifactUpgrade.
    if (c.contentLocked) locked.insert(ContentType::ArtifactEnhance);
    HeroEquipmentWindow* window = OpenHero();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->m_artifactLock, nullptr);
    EXPECT_EQ(window->m_artifactLock->m_lockIconObject->active_self(), c.lockShown);
  }
}

}  // namespace artifact_screens
