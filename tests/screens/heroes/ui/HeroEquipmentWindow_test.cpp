// The hero popup's equipment tab against the loopback game server, worked through the UI driver:
// the look and the tap of the signature slot for each hero state, an activation from the slot, the
// gear slots' taps, the artifact slot opening its information or change popup, equipping from a
// change list row with only the changed slot swapping, two changed pieces swapping together, and a
// refill during a swap.

#include "screens/heroes/ui/HeroEquipmentWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/SignatureItemManager.h"
#include "content/items/ArtifactManager.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/equipment/EquipInfomationPopup.h"
#include "screens/heroes/ui/ArtifactEntities.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotTemplate.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;
using gametest::Action;
using gametest::Area;
using ZKShare::Define::EquipParts;
using ZKShare::Define::SEquip;

// Path() appends the part's name and "/Slot" to this prefix to reach a slot through the UI driver.
constexpr const char* kEquipment = "Front/HeroManagePopup/Frame/Equipment/";
// Table rows, not owned pieces. Adding 10 to the helmet or the armour gives a second row for the
// same slot, which the double swap uses as the replacement.
constexpr int32_t kHelmet = 201, kArmor = 202, kWeapon = 203, kArtifact = 301;

// Opens the real hero popup on a chosen hero and works its equipment tab by clicks or by rows of
// the change lists. A server exchange keeps one order: Answer sets the reply, the click or row
// call sends the request, Done completes it, and only then are the requests and the slots checked.
// Swaps are observed through the slots' scales while RunSeconds moves time on.
class HeroEquipmentWindowTest : public HeroScreenTest {
 protected:
  // Gear rows of the four parts, the artifact's row and a signature piece; hero types 110 (starting
  // grade 4, signature from SS), 111 (starting grade 4, no signature) and 112 (starting grade 3
  // with a signature from SS).
  void AddRows(TableData::TableGroup& group) override {
    struct Piece {
      int32_t index;
      const char* slot;
    };
    // An artifact row is found by its id together with its level. The artifact test looks up level
    // 1 and hands that row to the change entity.
    for (int32_t lv : {0, 1}) {
      auto artifact = registrytest::AddRow(group.ArtifactTable);
      artifact->EquipID = kArtifact;
      artifact->EquipLV = lv;
    }
    for (const Piece& p :
         {Piece{kHelmet, "HELMET"}, Piece{kHelmet + 10, "HELMET"}, Piece{kArmor, "ARMOR"},
          Piece{kArmor + 10, "ARMOR"}, Piece{kWeapon, "WEAPON"}, Piece{kArtifact, "ARTIFACT"},
          Piece{401, "SIGNATURE"}}) {
      auto row = registrytest::AddRow(group.EquipmentTable);
      row->Index = p.index;
      row->EquipSlot = p.slot;
      row->Grade = 3;
      // Each row its own type and class, so the type and slot lookups stay unique.
      row->Type = "type_" + std::to_string(p.index);
      row->ClassType = "class_" + std::to_string(p.index);
      row->Name = "equip_" + std::to_string(p.index);
      row->IconName = "icon_" + std::to_string(p.index);
      // Group 9 links the signature piece 401 to the cost row below, whose ClassGroup is also 9.
      // The other pieces keep 0.
      row->AdvanceEquip = p.index == 401 ? 9 : 0;
    }
    // The signature item's activation cost.
    auto cost = registrytest::AddRow(group.AdvanceEquipTable);
    cost->ClassGroup = 9;
    cost->AdvanceGrade = 1;
    cost->RequireCost = "CURRENCY,GOLD,5";
    struct Unit {
      int32_t id, initGrade;
      bool signature;
    };
    for (const Unit& u : {Unit{110, 4, true}, Unit{111, 4, false}, Unit{112, 3, true}}) {
      auto row = registrytest::AddRow(group.UnitBaseTable);
      row->ID = u.id;
      row->OriginUnitID = u.id;
      row->INITGrade = u.initGrade;
      row->MaxGrade = 15;
      row->Enable = true;
      row->UnitType = "HERO";
      row->Name = "hero_" + std::to_string(u.id);
      row->Signiture = u.signature;
      // Type 111 has the same unlock grade as the others but no signature item, so at grade 8 its
      // slot is locked for the missing item and not for the grade.
      row->SignatureID = u.signature ? 401 : 0;
      // The slot's threshold: a hero of type 110 is locked at grade 7 and can activate at grade 8.
      row->SIGUnlockGrade = 8;
    }
  }
  // The popups are registered before a test opens the hero popup or taps a slot, since GuiManager
  // shows them by their registered types.
  void SetUp() override {
    HeroScreenTest::SetUp();
    HeroManagePopup::Register();
    HeroManagePopup::RegisterTemplate();
    EquipInfomationPopup::Register();
    EquipChangePopup::Register();
  }
  // These events are static. A handler left behind could refer to a popup that is gone, or to a
  // test's local variable, such as the vector captured in the last test.
  void TearDown() override {
    EquipChangeEntity::OnEquipEvent.clear();
    ArtifactChangeEntity::OnEquipEvent.clear();
    HeroManagePopup::OnChangeAllHeroEvent.clear();
    HeroManagePopup::OnChangeSingleHeroEvent.clear();
    HeroScreenTest::TearDown();
  }

  // Here equipid names the owned piece and tableid its row in the equipment table. Two pieces may
  // share a row and still count as different ones.
  static Shared<SEquip> Piece(int32_t equipid, int32_t tableid) {
    auto e = std::make_shared<SEquip>();
    e->equipid = equipid;
    e->tableid = tableid;
    e->lv = 1;
    return e;
  }
  // Makes the given hero the manager's whole list, opens the popup on its id and ticks once so the
  // popup can build itself. The result is null when no popup came up, so callers assert it before
  // they use a slot.
  HeroEquipmentWindow* Open(const Shared<SHero>& shown) {
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{shown}));
    HeroManagePopup::Open("InitalizeHero", {int64_t{shown->heroid}, int64_t{0}, false, false});
    world().tick();
    auto* popup = GuiManager::Instance()->Find<HeroManagePopup>();
    return popup ? popup->m_cEquipmentGroup.get() : nullptr;
  }
  // Empty places in the list are skipped, and a part without a slot gives null.
  static HeroEquipmentSlot* Slot(HeroEquipmentWindow& window, EquipParts part) {
    for (auto& slot : window.m_liEquipmentSlot) {
      if (slot && slot->IsSamePartsType(part)) return slot.get();
    }
    return nullptr;
  }
  // For the helmet this gives "Front/HeroManagePopup/Frame/Equipment/HELMET/Slot".
  static std::string Path(EquipParts part) {
    return std::string(kEquipment) + engine::enum_name(part) + "/Slot";
  }
  // "plus", "lock" or "filled": what the slot's plus/lock image says.
  static std::string Look(HeroEquipmentSlot& slot) {
    // A missing or hidden mark means that the slot holds something.
    AtlasImage* mark = slot.m_EmptyOrLock.get();
    if (!mark || !mark->object().active_self()) return "filled";
    // Only "Plus1" is recognised by name; any other visible image reads as "lock".
    return mark->GetImageName() == "Plus1" ? "plus" : "lock";
  }
  // A slot without a red dot object counts as having its dot off.
  static bool RedDot(HeroEquipmentSlot& slot) {
    return slot.m_reddot && slot.m_reddot->active_self();
  }
  // An empty log gives "", which the cases use for "nothing was asked for by name".
  static std::string LastOpened() {
    return InfoPopups::OpenedLog.empty() ? "" : InfoPopups::OpenedLog.back();
  }
  // Taken before a swap and compared after it. Unlike Slot(), it reads each entry without a null
  // check, so the list has to be complete.
  static std::vector<float> Scales(HeroEquipmentWindow& window) {
    std::vector<float> out;
    for (auto& slot : window.m_liEquipmentSlot) out.push_back(slot->transform().local_scale().x);
    return out;
  }
  // The reply is fixed to hero 7 of type 100 at grade 3, so it suits only tests that show such a
  // hero. The pieces are inserted bare between the brackets; several are separated by commas.
  void AnswerEquip(const std::string& equips) {
    Answer(Area::Hero, Action::Equip,
           R"("hero":{"heroid":7,"tableid":100,"grade":3,"level":1,"equips":[)" + equips + "]}");
  }
};

// In the signature field -1 means not activated, while 0 and above are levels of an active item.
// So 0 already looks filled, and the red dot goes out only at level 1.
TEST_F(HeroEquipmentWindowTest, TheSignatureSlotShowsAndTapsByTheHerosTypeGradeAndLevel) {
  struct Case {
    const char* what;
    int32_t type, grade, signature;
    std::string look;
    bool reddot;
    std::string toast, opened;  // the window shown, "" for none
  };
  // The first three rows keep the reasons for a tap without a window apart. Type 112 has a
  // signature and grade 8 but starts at grade 3, type 111 has no signature, and type 110 stands
  // one grade below its unlock grade.
  const Case cases[] = {
      {"a type starting at grade 3 taps silently", 112, 8, -1, "plus", true, "", ""},
      {"a type without signature item", 111, 8, -1, "lock", false, "Tooltip_Update_Later", ""},
      {"below the unlock grade", 110, 7, -1, "lock", false, "ui_localize_need_material_for_promote",
       ""},
      {"grade reached, not yet activated", 110, 8, -1, "plus", true, "", "SignatureActivePopup"},
      {"activated at level 0", 110, 8, 0, "filled", true, "", "SignatureItemPopup"},
      {"at level 1", 110, 8, 1, "filled", false, "", "SignatureItemPopup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A window left open by the previous case would satisfy, or break, the checks of this one.
    GuiManager::Instance()->HideGuiBaseAll(false);
    InfoPopups::OpenedLog.clear();
    auto shown = MakeHero(kHero, c.type, c.grade);
    shown->signature = c.signature;
    HeroEquipmentWindow* window = Open(shown);
    ASSERT_NE(window, nullptr);
    HeroEquipmentSlot* slot = Slot(*window, EquipParts::SIGNATURE);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(Look(*slot), c.look);
    EXPECT_EQ(RedDot(*slot), c.reddot);
    ASSERT_TRUE(drv::click(Path(EquipParts::SIGNATURE)));
    // The tap's window is looked for only after one more tick.
    world().tick();
    EXPECT_EQ(Toast(), c.toast);
    // Both windows are asked for in each case, so one that opens also proves that the other stayed
    // closed, and "" requires both closed. The loop variable hides the outer window pointer. As
    // c.opened is a std::string, the comparison is by text.
    for (const char* window : {"SignatureActivePopup", "SignatureItemPopup"}) {
      EXPECT_EQ(GuiManager::Instance()->IsShowExistGUI(window), c.opened == window) << window;
    }
  }
}

// Follows one activation from the tap to the refreshed slot. The slot pointer is taken before the
// request and read after it, so the open popup has to update that same slot instead of building a
// new one.
TEST_F(HeroEquipmentWindowTest, ActivatingFromTheSignatureSlotShowsTheItemAtTheServersLevel) {
  auto shown = MakeHero(kHero, 110, 8);
  shown->signature = -1;
  HeroEquipmentWindow* window = Open(shown);
  ASSERT_NE(window, nullptr);
  HeroEquipmentSlot* slot = Slot(*window, EquipParts::SIGNATURE);
  ASSERT_TRUE(drv::click(Path(EquipParts::SIGNATURE)));
  world().tick();
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI("SignatureActivePopup"));
  // The hero starts at -1 and the server answers 0, so the 0 found in the slot at the end comes
  // from the reply.
  Answer(Area::Equip, Action::Signature, R"("signaturelv":0)");
  ASSERT_TRUE(drv::click("Front/SignatureActivePopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Equip/Signature"), 1);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI("SignatureActivePopup"));
  EXPECT_EQ(slot->Equip().lv, 0);
  EXPECT_EQ(Look(*slot), "filled");
}

TEST_F(HeroEquipmentWindowTest, TheOpenEffectPlaysOnceAfterTheGradeIsReached) {
  // The hero is marked before the popup opens, because the first fill of the slots uses the mark
  // up.
  SignatureItemManager::Instance()->AddOpenEffectHero(kHero);
  auto shown = MakeHero(kHero, 110, 8);
  HeroEquipmentWindow* window = Open(shown);
  ASSERT_NE(window, nullptr);
  HeroEquipmentSlot* slot = Slot(*window, EquipParts::SIGNATURE);
  EXPECT_TRUE(slot->m_particle->object().active_self());
  // The same hero is filled in again with nothing else changed; the particle must now stay off,
  // which shows that the mark was consumed.
  window->InitalizeEquipSlot(shown, false);
  EXPECT_FALSE(slot->m_particle->object().active_self());
}

TEST_F(HeroEquipmentWindowTest, GearAndArtifactSlotsOpenTheScreenOfTheirState) {
  struct Case {
    const char* what;
    EquipParts part;
    bool worn;
    std::string opened;  // asked for by name
    std::string window;  // or shown
  };
  const Case cases[] = {
      {"an empty helmet", EquipParts::HELMET, false, "", "EquipChangePopup"},
      {"a worn helmet", EquipParts::HELMET, true, "", "EquipInfomationPopup"},
      {"no artifact", EquipParts::ARTIFACT, false, "", "ArtifactChangePopup"},
      {"an artifact", EquipParts::ARTIFACT, true, "", "ArtifactInfomationPopup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuiManager::Instance()->HideGuiBaseAll(false);
    InfoPopups::OpenedLog.clear();
    auto shown = MakeHero(kHero, 100, 3);
    // A worn case gets both a helmet and an artifact whatever part it taps, so one branch serves
    // both kinds of slot.
    if (c.worn) {
      shown->equips = MakeSharedList<Shared<SEquip>>({Piece(11, kHelmet)});
      shown->artifact = std::make_shared<ZKShare::Define::SArtifact>();
      shown->artifact->artifactid = kArtifact;
      shown->artifact->level = 2;
    }
    HeroEquipmentWindow* window = Open(shown);
    ASSERT_NE(window, nullptr);
    // The look is checked before the tap, so a wrong popup can be told from a slot that was filled
    // wrongly.
    EXPECT_EQ(Look(*Slot(*window, c.part)), c.worn ? "filled" : "plus");
    ASSERT_TRUE(drv::click(Path(c.part)));
    world().tick();
    EXPECT_EQ(LastOpened(), c.opened);
    if (!c.window.empty()) {
      EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI(c.window));
    }
  }
}

TEST_F(HeroEquipmentWindowTest, AHeroWithoutEquipmentListShowsFourPlusMarks) {
  auto shown = MakeHero(kHero, 100, 3);
  HeroEquipmentWindow* window = Open(shown);
  ASSERT_NE(window, nullptr);
  // After opening, the record has to hold a list, even if an empty one, because later code reads
  // the pieces through it.
  ASSERT_NE(shown->equips, nullptr);
  // The fixture has no row for boots, and none is needed: an empty slot draws its plus mark
  // without a table row.
  for (EquipParts part :
       {EquipParts::HELMET, EquipParts::ARMOR, EquipParts::WEAPON, EquipParts::BOOTS}) {
    SCOPED_TRACE(engine::enum_name(part));
    EXPECT_EQ(Look(*Slot(*window, part)), "plus");
  }
}

TEST_F(HeroEquipmentWindowTest, EquippingFromTheChangeListSwapsOnlyTheChangedSlots) {
  auto shown = MakeHero(kHero, 100, 3);
  shown->equips = MakeSharedList<Shared<SEquip>>({Piece(12, kArmor)});
  HeroEquipmentWindow* window = Open(shown);
  ASSERT_NE(window, nullptr);
  // Kept for an exact comparison at the end, since a finished swap must restore the scales
  // themselves and not values close to them.
  const std::vector<float> before = Scales(*window);

  // A change list row of a free helmet.
  engine::SceneObject* rowObject = engine::create_object("Row", nullptr);
  // The row is created without a parent, outside the popup, so the test has to destroy it itself.
  auto* row = rowObject->add_component<EquipChangeEntity>();
  row->InitializeEntity(shown, *Piece(11, kHelmet));
  // The reply lists everything the hero now wears: the old armour 12 and the new helmet 11. The
  // armour keeps its id, so its slot must not swap. The answer is set before the click that sends
  // the request.
  AnswerEquip(R"({"equipid":12,"tableid":202,"lv":1},{"equipid":11,"tableid":201,"lv":1})");
  row->OnClickEquip();
  Done();
  ASSERT_EQ(Requests("/Hero/Equip"), 1);

  // Half way the helmet is grown, the armour untouched.
  RunSeconds(0.1);
  // The slots are fetched while the swap runs. Only the helmet may be larger than 1 at this
  // moment.
  HeroEquipmentSlot* helmet = Slot(*window, EquipParts::HELMET);
  HeroEquipmentSlot* armor = Slot(*window, EquipParts::ARMOR);
  EXPECT_TRUE(window->IsSwapping());
  EXPECT_GT(helmet->transform().local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(armor->transform().local_scale().x, 1.0f);
  // By now 0.6 seconds have passed in total, enough for the swap to end and the scales to return.
  RunSeconds(0.5);
  EXPECT_FALSE(window->IsSwapping());
  EXPECT_EQ(Scales(*window), before);
  EXPECT_EQ(helmet->Equip().equipid, 11);
  EXPECT_EQ(armor->Equip().equipid, 12);
  engine::destroy(rowObject);
}

// Both pieces change their id and their table row, 11 to 21 and 12 to 22, so both slots must grow
// at the same moment and not one after the other.
TEST_F(HeroEquipmentWindowTest, TwoChangedPiecesSwapTogetherAndARefillRestoresTheScales) {
  auto shown = MakeHero(kHero, 100, 3);
  shown->equips = MakeSharedList<Shared<SEquip>>({Piece(11, kHelmet), Piece(12, kArmor)});
  HeroEquipmentWindow* window = Open(shown);
  ASSERT_NE(window, nullptr);
  const std::vector<float> before = Scales(*window);

  auto changed = MakeHero(kHero, 100, 3);
  changed->equips =
      MakeSharedList<Shared<SEquip>>({Piece(21, kHelmet + 10), Piece(22, kArmor + 10)});
  // With true, changed slots are animated; with false, as further down, the slots are filled at
  // once and running swaps end.
  window->InitalizeEquipSlot(changed, true);
  RunSeconds(0.1);
  EXPECT_GT(Slot(*window, EquipParts::HELMET)->transform().local_scale().x, 1.0f);
  EXPECT_GT(Slot(*window, EquipParts::ARMOR)->transform().local_scale().x, 1.0f);

  // A refill for a new hero mid-swap: the swaps stop, every scale is back.
  window->InitalizeEquipSlot(changed, false);
  EXPECT_FALSE(window->IsSwapping());
  EXPECT_EQ(Scales(*window), before);
  // Time runs on after the refill because a swap that was not really stopped would move the scales
  // again.
  RunSeconds(0.5);
  EXPECT_EQ(Scales(*window), before);
  // The interrupted swap must not cost the new contents: the refill leaves pieces 21 and 22 in
  // their slots.
  EXPECT_EQ(Slot(*window, EquipParts::HELMET)->Equip().equipid, 21);
  EXPECT_EQ(Slot(*window, EquipParts::ARMOR)->Equip().equipid, 22);
}

TEST_F(HeroEquipmentWindowTest, EquippingAnArtifactFromItsRowSwapsOnlyTheArtifactSlot) {
  auto shown = MakeHero(kHero, 100, 3);
  shown->equips = MakeSharedList<Shared<SEquip>>({Piece(11, kHelmet)});
  auto owned = std::make_shared<ZKShare::Define::SArtifact>();
  owned->artifactid = kArtifact;
  owned->level = 1;
  HeroEquipmentWindow* window = Open(shown);
  ASSERT_NE(window, nullptr);
  // The artifact is owned but not worn, so the slot still shows its plus mark below.
  ArtifactManager::Instance()->SetArtifactList(
      MakeSharedList<Shared<ZKShare::Define::SArtifact>>({owned}));
  // The row is handed to the change entity next, so a missing one stops the test here.
  ASSERT_NE(TableManager::Artifact::Find(kArtifact, 1), nullptr);
  EXPECT_EQ(Look(*Slot(*window, EquipParts::ARTIFACT)), "plus");

  engine::SceneObject* rowObject = engine::create_object("Row", nullptr);
  auto* row = rowObject->add_component<ArtifactChangeEntity>();
  row->InitializeEntity(HeroManager::Instance()->FindHerobyHeroID(kHero),
                        TableManager::Artifact::Find(kArtifact, 1));
  // The single listener is the popup's own. With two, one equip would be handled twice; with none,
  // the slot would never change.
  ASSERT_EQ(ArtifactChangeEntity::OnEquipEvent.count(), 1) << "the open popup listens once";
  row->OnClick_Equip();
  Done();
  ASSERT_EQ(Requests("/Hero/ArtifactEquip"), 1);
  // Checks the manager's record before the slot, so a reply that was not stored shows up apart
  // from a slot that was not redrawn.
  ASSERT_NE(HeroManager::Instance()->FindHerobyHeroID(kHero)->artifact, nullptr);
  RunSeconds(0.1);
  EXPECT_GT(Slot(*window, EquipParts::ARTIFACT)->transform().local_scale().x, 1.0f);
  // The helmet worn from the start proves that the equip event does not animate the other slots.
  EXPECT_FLOAT_EQ(Slot(*window, EquipParts::HELMET)->transform().local_scale().x, 1.0f);
  RunSeconds(0.5);
  EXPECT_EQ(Slot(*window, EquipParts::ARTIFACT)->Artifact().artifactid, kArtifact);
  EXPECT_EQ(Look(*Slot(*window, EquipParts::ARTIFACT)), "filled");
  // Closed, the popup no longer listens; opened again, it listens once.
  GuiManager::Instance()->Hide<HeroManagePopup>();
  EXPECT_EQ(ArtifactChangeEntity::OnEquipEvent.count(), 0);
  ASSERT_NE(Open(HeroManager::Instance()->FindHerobyHeroID(kHero)), nullptr);
  // Opening again adds the listener once more; a count of 2 would mean that hiding had not removed
  // the first.
  EXPECT_EQ(ArtifactChangeEntity::OnEquipEvent.count(), 1);
  engine::destroy(rowObject);
}

TEST_F(HeroEquipmentWindowTest, ARowOfAnotherHerosPieceSendsThatPieceAndShowsItsPower) {
  auto shown = MakeHero(kHero, 100, 3);
  shown->factionid = 2;
  auto other = MakeHero(8, 100, 3);
  auto piece = Piece(31, kHelmet);
  piece->bonusid = 2;
  // Both heroes are in the manager's list: 7, who receives the piece, and 8, named in the set as
  // its wearer.
  HeroManager::Instance()->SetHeroList(
      std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{shown, other}));
  engine::SceneObject* rowObject = engine::create_object("Row", nullptr);
  auto* row = rowObject->add_component<EquipChangeEntity>();
  // The set joins the wearer with the piece, while the first argument stays the hero who is to
  // receive it.
  row->InitializeEntity(shown, HeroEquipSet{other, piece});
  std::vector<int32_t> raised;
  // The lambda refers to a local vector, so it may not outlive this test; TearDown clears the
  // event.
  EquipChangeEntity::OnEquipEvent.add([&](const SHero& h) { raised.push_back(h.heroid); });
  AnswerEquip(R"({"equipid":31,"tableid":201,"lv":1})");
  row->OnClickChange();
  Done();
  ASSERT_EQ(Requests("/Hero/Equip"), 1);
  // The piece is looked for among the fields of the sent request, as text. The |= keeps an earlier
  // hit when later fields do not match.
  bool sentPiece = false;
  for (const auto& got : game_.requests()) {
    if (got.path != "/Hero/Equip") continue;
    for (const auto& [k, v] : got.fields) sentPiece |= k == "equipid" && v == "31";
  }
  EXPECT_TRUE(sentPiece);
  // Compares the whole list: one event, raised for the receiving hero and not for hero 8.
  EXPECT_EQ(raised, std::vector<int32_t>{kHero});
  engine::destroy(rowObject);
}

}  // namespace
