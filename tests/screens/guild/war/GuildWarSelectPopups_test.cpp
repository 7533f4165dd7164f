// The choice of a member's copy for a legion against the loopback game server: the copies
// strongest first with their badges, warning, effect and shade; placing a free copy, the
// replacement asked first when the server names a placed one, taking a placed copy out from its
// own side only, a failure's toast and reload; the removal popup of a full legion; and the own
// placed heroes.

#include "screens/guild/war/GuildWarSelectPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../GuildScreenFixture.h"
#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "engine/ui/driver.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/home/GuildScreenUi.h"
#include "screens/guild/war/GuildWarEditWindow.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// Copies of hero kind 100: "a" free at level 1, "b" in the attack legion at level 30, "c" in the
// defence legion at level 10, "d" in use at level 5.
constexpr const char* kCopies =
    R"("heroes":[)"
    R"({"tableid":100,"heroid":1,"playerid":11,"level":1,"grade":1,"nickname":"a","uniqueid":"u1","status":2},)"
    R"({"tableid":100,"heroid":2,"playerid":12,"level":30,"grade":1,"nickname":"b","uniqueid":"u2","status":0},)"
    R"({"tableid":100,"heroid":3,"playerid":13,"level":10,"grade":1,"nickname":"c","uniqueid":"u3","status":1},)"
    R"({"tableid":100,"heroid":4,"playerid":14,"level":5,"grade":1,"nickname":"d","uniqueid":"u4","status":3}])";

// Gives two hero kinds stats and logs in, so that copies have real powers to be sorted by. Most
// tests open the selection through OpenSelection, tap its rows and then compare the requests that
// reached the loopback server.
class GuildWarSelectScreen : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    GuildWarPopup::Register();
    auto group = registrytest::MakeMinimalGroup();
    // Kind 100 is the one whose copies are chosen; kind 101 is used for the heroes that already
    // fill a legion.
    for (int32_t id : {100, 101}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = id;
      row->UnitType = "HERO";
      row->Enable = true;
      row->FactionID = 1;
      row->Name = "hero_" + std::to_string(id);
      row->HP = 100.0f, row->HP_CF = 10.0f, row->ATK = 10.0f, row->ATK_CF = 2.0f;
      auto grade = registrytest::AddRow(group->UnitGradeTable);
      grade->ID = id, grade->Grade = 1, grade->HP = 1.0f, grade->ATK = 1.0f;
    }
    // The row added next becomes the only one in the table, so the power calculation cannot pick
    // up the minimal group's own values.
    group->BasicTable->List.clear();
    registrytest::AddRow(group->BasicTable)->ATTC_HP_COEF = 1.0f;
    // The copies' levels give them different powers.
    for (int32_t level : {1, 3, 5, 10, 30}) {
      // Health and attack grow with the level: level 1 gives 10 and 1, level 30 gives 300 and 30.
      // A hero at a level not listed above has no row here, so a new test hero needs its level
      // added.
      auto row = registrytest::AddRow(group->UnitLVTable);
      row->LV = level, row->HP = 10.0f * static_cast<float>(level);
      row->ATK = static_cast<float>(level);
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    LogIn();
    GuildManager::SetUi(std::make_shared<GuildScreenUi>());
  }
  void TearDown() override {
    // The UI is held by the manager and not by the fixture, so it is removed before the base class
    // tears down the screens; otherwise it would stay set for the next test.
    GuildManager::SetUi(nullptr);
    GuildScreenTest::TearDown();
  }
  // The copies asked for on a side, and the selection popup opened as the editor's cell opens it.
  GuildWarEditSelectPlayerPopup* OpenSelection(D::GuildWarPosition side) {
    // The reply must be queued before Send_FormDetailGuildWar below asks for the copies.
    game_.answer(Area::GuildWar, Action::FormDetail, Ok(kCopies));
    // Kind 100 is placed in both legions (as the line-up's reply lists it).
    GuildManager::Instance()->currentAttackUsingHeroIds = {100};
    GuildManager::Instance()->currentDefenseUsingHeroIds = {100};
    // The request numbers the sides 0 for attack and 1 for defence, the same numbers the "type"
    // field of a removal carries.
    GuildManager::Instance()->Send_FormDetailGuildWar(side == D::GuildWarPosition::Attacker ? 0 : 1,
                                                      100, nullptr);
    EXPECT_TRUE(Settle());
    // Only the side and the hero kind are passed, no copies. The popup has to take them from what
    // the guild manager kept of the reply, so the request must have settled before this call.
    GuildHomeScreens::OpenByKey(
        "GuildWarEditSelectPlayerPopup", "InitializePopup",
        {engine::Value(int64_t{engine::to_underlying(side)}), engine::Value(int64_t{100})});
    world().tick();
    return Shown<GuildWarEditSelectPlayerPopup>();
  }
  template <class W>
  static W* Shown() {
    // Find can return a popup that exists but is hidden, so visibility is tested too. Null
    // therefore means "not on screen", which is how the tests check that a popup has closed.
    W* w = GuiManager::Instance()->Find<W>();
    return w && drv::visible(&w->object()) ? w : nullptr;
  }
  // The list's rows in their order, bound.
  static std::vector<HeroGuildWarSelectHeroSlot*> Rows(GuildWarEditSelectPlayerPopup& popup) {
    std::vector<HeroGuildWarSelectHeroSlot*> rows;
    for (int32_t i = 0; i < popup.m_ScrollContent->itemCount(); ++i) {
      auto* row = popup.m_ScrollContent->GetInstance(i);
      // Each row is bound again here, so it shows the popup's present data even when no frame has
      // run since the last change. Rows the list has not created stay in the result as null to
      // keep the positions right, and callers must check for them.
      if (row) popup.HandlerScrollContent(i, row);
      rows.push_back(row);
    }
    return rows;
  }
  // Returns the text's key and not its translation, and "" when no toast is active.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_self() && toast->m_ViewText ? toast->m_ViewText->key
                                                                       : "";
  }
  // "(none)" tells a field that was not sent apart from one sent with an empty value.
  static std::string Field(const gametest::ServerRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.fields)
      if (key == name) return value;
    return "(none)";
  }
  // The argument is the number of requests counted before an action, which is also the index of
  // the first new one. With 3 counted and 5 now present, the paths at 3 and 4 are returned, so a
  // check covers the order and also any request too many.
  std::vector<std::string> PathsSince(size_t from) const {
    std::vector<std::string> paths;
    const auto requests = game_.requests();
    for (size_t i = from; i < requests.size(); ++i) paths.push_back(requests[i].path);
    return paths;
  }
};

TEST_F(GuildWarSelectScreen, TheCopiesAreListedStrongestFirstWithTheirStateOnEachSide) {
  GuildWarEditSelectPlayerPopup* popup = OpenSelection(D::GuildWarPosition::Defender);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_Desc->key, "ui_localize_guild_user_pick");
  // The parameter is the key of the side's name, not its translated text.
  EXPECT_EQ(*popup->m_Desc->paramList, (std::vector<std::string>{"ui_localize_defence_team"}));
  ASSERT_EQ(popup->liLegionHero->size(), 4u);
  std::vector<int64_t> powers;
  for (const auto& copy : *popup->liLegionHero)
    powers.push_back(Helper_Hero::GetTotalPowerHero(copy, copy->bonus, 0));
  // Reading the powers backwards must give a rising order, so they fall from first to last. Equal
  // powers would pass as well, which is why the next line also asks for a real difference between
  // the ends.
  EXPECT_TRUE(std::is_sorted(powers.rbegin(), powers.rend()));
  EXPECT_LT(powers.back(), powers.front());

  // The badges and the warning follow from the copy's status alone and hold on both sides. The
  // shade depends on the side shown, so it has one value for each.
  struct Expect {
    bool attackBadge, defenceBadge, warning, shadedOnDefence, shadedOnAttack;
  };
  // A copy is shaded when it is in use or placed in the other legion. Thus "b", placed in attack,
  // is shaded on defence but clear on attack, "c" is the reverse, and "d" is shaded on both.
  const std::map<std::string, Expect> byOwner = {
      {"a", {false, false, false, false, false}},
      {"b", {true, false, false, true, false}},
      {"c", {false, true, false, false, true}},
      {"d", {false, false, true, true, true}},
  };
  for (auto side : {D::GuildWarPosition::Defender, D::GuildWarPosition::Attacker}) {
    // The popup gets its own list back with the other side, so the same rows are bound twice.
    // Shades and effects left from the defence pass would fail in the attack pass.
    popup->InitializePopup(side, nullptr, popup->liLegionHero);
    for (HeroGuildWarSelectHeroSlot* row : Rows(*popup)) {
      ASSERT_NE(row, nullptr);
      // Rows are matched by nickname, as their positions follow the power and not the order of the
      // reply.
      const std::string owner = row->heroInfo->nickname;
      SCOPED_TRACE(owner + (side == D::GuildWarPosition::Attacker ? " attack" : " defence"));
      const Expect& e = byOwner.at(owner);
      EXPECT_EQ(row->m_Nickname->GetText(), owner);
      // Icon 0 is the attack badge and icon 1 the defence badge.
      EXPECT_EQ(row->m_arrPositionIcon[0]->active_self(), e.attackBadge);
      EXPECT_EQ(row->m_arrPositionIcon[1]->active_self(), e.defenceBadge);
      EXPECT_EQ(row->m_warningIcon->active_self(), e.warning);
      EXPECT_EQ(row->m_Slot->IsShaded,
                side == D::GuildWarPosition::Attacker ? e.shadedOnAttack : e.shadedOnDefence);
      // The copy placed on this side carries the effect.
      EXPECT_EQ(row->m_selectEffect->active_self(),
                (owner == "b" && side == D::GuildWarPosition::Attacker) ||
                    (owner == "c" && side == D::GuildWarPosition::Defender));
    }
  }
}

// Four taps on one popup, one for each status. The request count is taken again before each new
// step, so every check sees only the requests of its own tap.
TEST_F(GuildWarSelectScreen, TapsPlaceAFreeCopyRemoveOnlyFromTheirSideAndConfirmAReplacement) {
  GuildWarEditSelectPlayerPopup* popup = OpenSelection(D::GuildWarPosition::Defender);
  ASSERT_NE(popup, nullptr);
  // Rows are looked up anew for each tap, because a request in between may have changed what they
  // show. The cast at the end is needed so that both returns have the same type for the lambda.
  auto row = [&](const std::string& owner) {
    for (HeroGuildWarSelectHeroSlot* r : Rows(*popup))
      if (r && r->heroInfo->nickname == owner) return r;
    return static_cast<HeroGuildWarSelectHeroSlot*>(nullptr);
  };
  // The attack legion's copy on the defence tab: only the toast.
  size_t sent = game_.requests().size();
  row("b")->CallbackSelectSlot(nullptr);
  EXPECT_EQ(ToastKey(), "ui_localize_guild_not_participation");
  // The refusal is decided in the client: the number of requests has not moved.
  EXPECT_EQ(game_.requests().size(), sent);

  // The defence legion's copy: taken out.
  game_.answer(Area::GuildWar, Action::UnsetForm, Ok(""));
  row("c")->CallbackSelectSlot(nullptr);
  ASSERT_TRUE(Settle());
  // Exactly one request: a removal that succeeds does not fetch the line-up again.
  ASSERT_EQ(PathsSince(sent), (std::vector<std::string>{"/GuildWar/UnsetForm"}));
  EXPECT_EQ(Field(game_.requests().back(), "type"), "1");
  EXPECT_EQ(Field(game_.requests().back(), "uniqueid"), "u3");

  // A free copy placed at once.
  sent = game_.requests().size();
  game_.answer(Area::GuildWar, Action::SetForm, Ok(""));
  row("a")->CallbackSelectSlot(nullptr);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(PathsSince(sent), (std::vector<std::string>{"/GuildWar/SetForm"}));
  EXPECT_EQ(Field(game_.requests().back(), "uniqueid"), "u1");
  // The flag travels as the text "False" or "True", with a capital letter. A first attempt is sent
  // unconfirmed and it is the reply that decides whether a question follows.
  EXPECT_EQ(Field(game_.requests().back(), "confirm"), "False");
  EXPECT_EQ(Shown<GuildWarEditSelectPlayerConfirmPopup>(), nullptr);

  // The in-use copy: the server names the placed hero; the replacement is confirmed first, then
  // sent confirmed and the line-up fetched again.
  sent = game_.requests().size();
  game_.answer(Area::GuildWar, Action::SetForm,
               Ok(R"("already":{"tableid":100,"heroid":9,"level":3},"alreadyplayerid":19)"));
  // The row is shaded, yet the tap still sends the request. The server then answers with the hero
  // that is already placed instead of placing this one.
  row("d")->CallbackSelectSlot(nullptr);
  ASSERT_TRUE(Settle());
  world().tick();
  auto* confirm = Shown<GuildWarEditSelectPlayerConfirmPopup>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->m_Nickname->GetText(), "d");
  // The slot before the change shows hero 9 from the server's reply, and the slot after it shows
  // hero 4, the copy that was tapped.
  EXPECT_EQ(confirm->m_BeforeSlot->GetUnitHeroID(), 9);
  EXPECT_EQ(confirm->m_AfterSlot->GetUnitHeroID(), 4);
  // Two replies are queued because confirming leads to two requests: the placement again and then
  // the line-up.
  game_.answer(Area::GuildWar, Action::SetForm, Ok(""));
  game_.answer(Area::GuildWar, Action::Form, Ok(""));
  ASSERT_TRUE(drv::click(confirm->object().find("Frame/Confirm")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PathsSince(sent),
            (std::vector<std::string>{"/GuildWar/SetForm", "/GuildWar/SetForm", "/GuildWar/Form"}));
  // Index sent is the unconfirmed attempt, so sent + 1 is the one made by the confirm button.
  EXPECT_EQ(Field(game_.requests()[sent + 1], "confirm"), "True");
  EXPECT_EQ(Shown<GuildWarEditSelectPlayerConfirmPopup>(), nullptr);
}

TEST_F(GuildWarSelectScreen, AFailureToastsTheCodesNameReloadsAndCloses) {
  GuildWarEditSelectPlayerPopup* popup = OpenSelection(D::GuildWarPosition::Attacker);
  ASSERT_NE(popup, nullptr);
  // A code known to the enum is shown by its name, and one without a name by its number, so that
  // an unknown failure still gives a message.
  const struct {
    int32_t code;
    const char* toast;
  } cases[] = {{static_cast<int32_t>(D::ErrorCode::ALREADY_SAME_HERO), "ALREADY_SAME_HERO"},
               {987654, "987654"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    popup = Shown<GuildWarEditSelectPlayerPopup>();
    // The first failure closes the popup, so the second case has to open it again.
    if (!popup) popup = OpenSelection(D::GuildWarPosition::Attacker);
    ASSERT_NE(popup, nullptr);
    // The failure is in the body: the HTTP status is 200 and only the result code is not zero.
    // This is the path of a refusal by the game and not of a broken connection.
    game_.answer(Area::GuildWar, Action::SetForm,
                 gametest::Reply(200, "{\"result\":" + std::to_string(c.code) + "}"));
    game_.answer(Area::GuildWar, Action::Form, Ok(""));
    HeroGuildWarSelectHeroSlot* free = nullptr;
    for (HeroGuildWarSelectHeroSlot* r : Rows(*popup))
      if (r && r->heroInfo->nickname == "a") free = r;
    ASSERT_NE(free, nullptr);
    const size_t sent = game_.requests().size();
    free->CallbackSelectSlot(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ToastKey(), c.toast);
    // The line-up is fetched even though nothing was placed, so the client does not go on with the
    // state the server has just refused.
    EXPECT_EQ(PathsSince(sent), (std::vector<std::string>{"/GuildWar/SetForm", "/GuildWar/Form"}));
    EXPECT_EQ(Shown<GuildWarEditSelectPlayerPopup>(), nullptr);
  }
}

// The third kind of answer to a placement: neither done nor already placed, but a list of the
// legion's heroes, one of whom must leave.
TEST_F(GuildWarSelectScreen, AFullLegionAsksWhichPlacedHeroLeavesAndThenClosesBothPopups) {
  GuildWarEditSelectPlayerPopup* popup = OpenSelection(D::GuildWarPosition::Attacker);
  ASSERT_NE(popup, nullptr);
  HeroGuildWarSelectHeroSlot* free = nullptr;
  for (HeroGuildWarSelectHeroSlot* r : Rows(*popup))
    if (r && r->heroInfo->nickname == "a") free = r;
  ASSERT_NE(free, nullptr);
  // The list under "formheroes" is what opens the removal popup. Its heroes are of kind 101, so
  // the legion is full without holding the hero kind being placed.
  game_.answer(Area::GuildWar, Action::SetForm,
               Ok(R"("formheroes":[{"tableid":101,"heroid":21,"nickname":"x","uniqueid":"p1"},)"
                  R"({"tableid":101,"heroid":22,"nickname":"y","uniqueid":"p2"}])"));
  free->CallbackSelectSlot(nullptr);
  ASSERT_TRUE(Settle());
  world().tick();
  auto* unset = Shown<GuildWarUnsetHeroPopup>();
  ASSERT_NE(unset, nullptr);
  EXPECT_EQ(unset->m_desc->key, "ui_localize_guild_change_alter_hero");
  EXPECT_EQ(*unset->m_desc->paramList, (std::vector<std::string>{"ui_localize_attack_team"}));
  // Nothing is chosen yet: the button is off and the slot for the leaving hero is hidden, while
  // the arriving copy, hero 1, is already shown.
  EXPECT_FALSE(unset->m_confirmBtn->interactable);
  EXPECT_FALSE(unset->m_beforeSlot->object().active_self());
  EXPECT_EQ(unset->m_afterSlot->GetUnitHeroID(), 1);
  // Confirming without a choice sends nothing.
  const size_t sent = game_.requests().size();
  // Calls the handler directly, past the disabled button, so the handler must check for a choice
  // itself.
  unset->OnClick_Confirm();
  EXPECT_EQ(game_.requests().size(), sent);
  // Choosing one, then another: the highlight and the before slot follow.
  for (int32_t heroid : {21, 22}) {
    // A new object with only the heroid set, not the one from the list. The highlight must
    // therefore compare ids and not pointers, and the unique id sent later cannot come from this
    // object.
    auto hero = std::make_shared<D::SHero>();
    hero->heroid = heroid;
    unset->OnSelectCallback(hero);
    EXPECT_TRUE(unset->m_confirmBtn->interactable);
    EXPECT_EQ(unset->m_beforeSlot->GetUnitHeroID(), heroid);
    for (int32_t i = 0; i < unset->m_scrollContent->itemCount(); ++i) {
      HeroGuildWarUnSelectHeroSlot* row = unset->m_scrollContent->GetInstance(i);
      // Rows that are not created or hold no hero are passed over.
      if (!row || !row->heroInfo) continue;
      EXPECT_EQ(row->m_selectEffect->active_self(), row->heroInfo->heroid == heroid);
      EXPECT_TRUE(row->m_arrPositionIcon[0]->active_self());
    }
  }
  game_.answer(Area::GuildWar, Action::SetForm, Ok(""));
  game_.answer(Area::GuildWar, Action::Form, Ok(""));
  unset->OnClick_Confirm();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PathsSince(sent), (std::vector<std::string>{"/GuildWar/SetForm", "/GuildWar/Form"}));
  // Hero 22 was chosen last, and its entry in the server's list has the unique id "p2". The
  // earlier choice of hero 21 leaves no trace in the request.
  EXPECT_EQ(Field(game_.requests()[sent], "unsetuniqueid"), "p2");
  EXPECT_EQ(Shown<GuildWarUnsetHeroPopup>(), nullptr);
  // The selection popup below is closed together with the removal popup, since the choice it was
  // opened for is now done.
  EXPECT_EQ(Shown<GuildWarEditSelectPlayerPopup>(), nullptr);
}

TEST_F(GuildWarSelectScreen, TheOwnHeroesPopupShowsOnlyTheHeroesFoundAndTheirPower) {
  auto own = MakeSharedList<Shared<D::SHero>>();
  auto hero = std::make_shared<D::SHero>();
  // Level 10 and grade 1 both have rows in the tables of SetUp, so this hero's power can be worked
  // out.
  hero->heroid = 5, hero->tableid = 100, hero->level = 10, hero->grade = 1;
  own->push_back(hero);
  HeroManager::Instance()->SetHeroList(own);
  // The server sends ids only, and 0 means no hero on that side. Ids 7 and 8 are not in the
  // player's hero list, so the popup treats them as no hero and shows its description.
  const struct {
    int32_t attack, defence;
    bool attackShown, defenceShown, noHero;
  } cases[] = {{0, 5, false, true, false}, {7, 8, false, false, true}, {5, 0, true, false, false}};
  // The war screen's troop button asks the server for the own placed heroes.
  auto* war = GuiManager::Instance()->Show<GuildWarPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(war, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.attack) + "/" + std::to_string(c.defence));
    game_.answer(Area::GuildWar, Action::MyFormHero,
                 Ok(R"("atkheroid":)" + std::to_string(c.attack) + R"(,"defheroid":)" +
                    std::to_string(c.defence)));
    war->OnClick_Troop();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(game_.requests().back().path, "/GuildWar/MyFormHero");
    world().tick();
    auto* popup = Shown<GuildWarMyHeroPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_attackSlot->object().active_self(), c.attackShown);
    EXPECT_EQ(popup->m_defenseSlot->object().active_self(), c.defenceShown);
    EXPECT_EQ(popup->m_NoHeroDesc->object().active_self(), c.noHero);
    // The badge matches the slot's side: the defence slot shows icon 1 and not icon 0.
    if (c.defenceShown) {
      EXPECT_TRUE(popup->m_defenseSlot->m_arrPositionIcon[1]->active_self());
      EXPECT_FALSE(popup->m_defenseSlot->m_arrPositionIcon[0]->active_self());
    }
    const auto bonus = std::make_shared<D::SStatBonus>(AccountManager::Instance()->StatBonus());
    // The single own hero is placed on one side in the other two cases, so the total is just its
    // power; with no hero found it is 0. The bonus is taken from the account, as the displayed
    // power is expected to include it.
    const int64_t power = c.noHero ? 0 : Helper_Hero::GetTotalPowerHero(hero, bonus, 0);
    EXPECT_EQ(popup->m_power->GetText(), Helper_Currency::ChangeMeasureToNumber(power));
    // Closed after each case, so the next click has to open the popup again with the new reply.
    popup->OnExit();
  }
}

}  // namespace
