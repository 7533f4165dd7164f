// The top status bar, the currency bar and the amount slot: their number formats, the entries
// that follow the holding, the entry tooltips, the escaped nickname and the bars' own entries.
#include <gtest/gtest.h>

#include "account/Helper_UserStatus.h"
#include "content/mail/MailManager.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/RichText.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/TopBarWorld.h"

namespace {

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

// The tests build the bars and the amount slot in code, feed them from the shared account, item
// and mail managers, and read back the text of their labels. TopBarWorld supplies the logged-in
// account and the helpers that make a bar, tap it and join its amounts. Control runs the same way
// in most tests: fill a widget, change the holding, raise the matching event, read the labels
// again. The managers, events and hooks outlive a widget, so a test that installs a hook or sets a
// helper's state clears it at its end.
class TopBarsTest : public uitest::TopBarWorld {};

TEST_F(TopBarsTest, CurrencyEntriesShortenGoldAndHeroExperienceAndGroupTheOthers) {
  CurrencyTopWindow* bar = MakeBar("Bar");
  // Order matters here: the entries at positions 5 and 12 are read again by index for their icons,
  // so a new case belongs at the end.
  struct Case {
    // Two members take the amount from the holding, as item 7 shows 0 when none is owned. A third
    // member is the amount itself, as star with 9876543.
    TopCurrencyInfo info;
    // Shortening cuts and does not round: 1234567 gold reads 1234K, not 1235K. It goes by kind and
    // not by size, as 12000 of item 201 becomes 12K while 12345 of a dungeon item stays 12,345.
    const char* amount;
    std::string tooltip;
  } cases[] = {
      {{Wealth::CURRENCY, Currency::GOLD},
       "1234K",
       Helper_Currency::GetCurrencyTooltipDesc(Currency::GOLD)},
      {{Wealth::CURRENCY, Currency::STAR},
       "1,234,567",
       Helper_Currency::GetCurrencyTooltipDesc(Currency::STAR)},
      {{Wealth::CURRENCY, Currency::HERO_EXP},
       "25K",
       Helper_Currency::GetCurrencyTooltipDesc(Currency::HERO_EXP)},
      {{Wealth::CURRENCY, Currency::FSHIP},
       "1,234,567",
       Helper_Currency::GetCurrencyTooltipDesc(Currency::FSHIP)},
      {{Wealth::CURRENCY, Currency::STAR, 9876543},
       "9,876,543",
       Helper_Currency::GetCurrencyTooltipDesc(Currency::STAR)},
      {{Wealth::ITEM, 7}, "0", ItemManager::GetItemDesc(TableManager::Item::Find(7))},
      {{Wealth::ITEM, 201, 12000}, "12K", "Tooltip_Item_FcationTicket"},
      {{Wealth::ITEM, 200, 3}, "3", "Tooltip_Item_GachaTicket"},
      {{Wealth::ITEM, 1, 3}, "3", "Tooltip_Item_Dust"},
      {{Wealth::ITEM, 999, 3}, "3", ""},
      {{Wealth::DUNGEONITEM, 2, 12345}, "12,345", "tooltip_dungeon_wall_key_desc"},
      {{Wealth::DUNGEONITEM, 1, 5}, "5", "tooltip_dungeon_tile_jailkey_desc"},
      {{AtlasType::UIICON, "Icon_Potion", "7/10", "custom_tip"}, "7/10", "custom_tip"},
  };
  std::vector<TopCurrencyInfo> infos;
  for (const Case& c : cases) infos.push_back(c.info);
  bar->InitalizeInfo(infos);
  // Item 999 still gets an entry, with its amount and an empty tooltip, so the counts match. The
  // check must stop the test on failure because the loop below indexes both lists.
  ASSERT_EQ(bar->m_liCurrencyEntity.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    CurrencyTopEntity* e = bar->m_liCurrencyEntity[i].get();
    EXPECT_EQ(e->m_Amount->GetText(), cases[i].amount) << i;
    EXPECT_EQ(e->m_TooltipDesc->kDesc, cases[i].tooltip) << i;
    EXPECT_EQ(e->object().parent(), bar->m_Parent.get()) << i;
  }
  EXPECT_EQ(Picture(bar->m_liCurrencyEntity[5]->m_Icon.get()), "UIICON/Icon_Stone");
  EXPECT_EQ(Picture(bar->m_liCurrencyEntity[12]->m_Icon.get()), "UIICON/Icon_Potion");
}

TEST_F(TopBarsTest, EntriesOfTheHoldingFollowEveryChangeAndGivenAmountsStay) {
  CurrencyTopWindow* bar = MakeBar("Bar");
  bar->InitalizeInfo({{Wealth::CURRENCY, Currency::STAR},
                      {Wealth::CURRENCY, Currency::STAR, 5},
                      {Wealth::ITEM, 7}});
  EXPECT_EQ(Amounts(*bar), "1,234,567 | 5 | 0");
  // Writing to the holding tells nobody; the labels change only once the event below is raised.
  AccountManager::Instance()->GetCurrency()->star = 42;
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(Amounts(*bar), "42 | 5 | 0");
  // No event is raised by the test here: importing the item is enough for the entry to go from 0
  // to 3.
  ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(7, 3));
  EXPECT_EQ(Amounts(*bar), "42 | 5 | 3");
  // An inactive bar does not follow.
  bar->object().set_active(false);
  AccountManager::Instance()->GetCurrency()->star = 1;
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(Amounts(*bar), "42 | 5 | 3");
}

TEST_F(TopBarsTest, APressOnAnEntryOpensItsDescriptionTooltip) {
  CurrencyTopWindow* bar = MakeBar("Bar");
  bar->InitalizeInfo({{Wealth::ITEM, 201, 4}});
  Tap(bar->m_liCurrencyEntity[0]->object());
  Tick(6);
  auto* view = dynamic_cast<TooltipUI_Desc*>(Shown());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->desc->GetText(), "Tooltip_Item_FcationTicket[]");
  EXPECT_EQ(Alpha(view), 1.0f);
}

// Rebuilding one bar gives back its own entries only: the other open bar keeps showing its own,
// and the pool hands out no entry twice.
TEST_F(TopBarsTest, EachBarGivesBackOnlyItsOwnEntries) {
  CurrencyTopWindow* first = MakeBar("First");
  CurrencyTopWindow* second = MakeBar("Second");
  first->InitalizeInfo({{Wealth::CURRENCY, Currency::GOLD}, {Wealth::CURRENCY, Currency::STAR}});
  second->InitalizeInfo({{Wealth::ITEM, 200, 8}});
  // This copies the list, not the entries' contents, so that the same entry object can be
  // recognised after the other bar is rebuilt.
  const auto kept = second->m_liCurrencyEntity;
  // The first bar goes from two entries to one. If it gave back everything on show, the second bar
  // would lose its entry, or the new one here would be that same object.
  first->InitalizeInfo({{Wealth::CURRENCY, Currency::FSHIP}});
  ASSERT_EQ(second->m_liCurrencyEntity.size(), 1u);
  EXPECT_EQ(second->m_liCurrencyEntity[0].get(), kept[0].get());
  EXPECT_EQ(kept[0]->object().parent(), second->m_Parent.get());
  EXPECT_EQ(Amounts(*second), "8");
  EXPECT_EQ(Amounts(*first), "1,234,567");
  EXPECT_NE(first->m_liCurrencyEntity[0].get(), kept[0].get());
}

TEST_F(TopBarsTest, TheStatusBarShowsTheAccountAndFollowsItsChangesWhileActive) {
  Helper_UserStatus::SetTotalPower(45678);
  engine::SceneObject* o =
      PopupTemplates::Child(gui->FrontCanvas()->object(), "Status", {}, {1000, 100});
  // The object is inactive while the component is added and its labels are assigned, because the
  // bar fills them on activation and would otherwise find them unset.
  o->set_active(false);
  auto* bar = o->add_component<TopStatusWindow>();
  bar->m_LevelNickname = PopupTemplates::Label(*o, "LevelNickname", {}, {400, 40});
  bar->m_TotalPower = PopupTemplates::Label(*o, "TotalPower", {}, {200, 40});
  bar->m_Gold = PopupTemplates::Label(*o, "Gold", {}, {200, 40});
  bar->m_Cash = PopupTemplates::Label(*o, "Cash", {}, {200, 40});
  bar->m_ExperienceBar =
      PopupTemplates::Child(*o, "Exp", {}, {300, 20})->add_component<engine::ui::Slider>();
  bar->m_customProfileSlot = PopupTemplates::Child(*o, "Profile", {}, {100, 100});
  std::vector<PlayerProfileInfo> shownProfiles;
  // The hook is static and captures a local list by reference, so it has to be cleared before the
  // test returns.
  TopStatusWindow::ShowProfile = [&](engine::SceneObject&, const PlayerProfileInfo& info) {
    shownProfiles.push_back(info);
  };
  o->set_active(true);
  EXPECT_EQ(bar->m_LevelNickname->GetText(), "<color=#FFD567>Lv 30</color>    Ann");
  EXPECT_EQ(bar->m_TotalPower->GetText(), "45K");
  EXPECT_EQ(bar->m_Gold->GetText(), "1234K");
  EXPECT_EQ(bar->m_Cash->GetText(), "1,234,567");
  EXPECT_FLOAT_EQ(bar->m_ExperienceBar->value(), 6000.0f / 30000.0f);
  ASSERT_EQ(shownProfiles.size(), 1u);
  EXPECT_EQ(shownProfiles[0].type, PlayerProfileType::HIDELEVELWITHSEX);
  EXPECT_EQ(shownProfiles[0].playerid, 7);
  EXPECT_EQ(shownProfiles[0].detail.GetProfileIds(), "3;4;5");

  // Level 31 needs 31000 experience, so 3100 fills a tenth of the bar; before, 6000 of level 30's
  // 30000 filled a fifth.
  AccountManager::Instance()->SetUserLevel(31, 3100);
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(bar->m_LevelNickname->GetText(), "<color=#FFD567>Lv 31</color>    Ann");
  EXPECT_FLOAT_EQ(bar->m_ExperienceBar->value(), 0.1f);
  AccountManager::Instance()->GetCurrency()->gold = 10;
  // Gold follows this event as well as the account's own, so both subscriptions need to be kept.
  MailManager::OnChangeAssetInfo.raise();
  EXPECT_EQ(bar->m_Gold->GetText(), "10");
  Helper_UserStatus::SetTotalPower(9);
  Helper_UserStatus::OnUpdateHelperUserStatus.raise();
  EXPECT_EQ(bar->m_TotalPower->GetText(), "9");
  // A level without a row shows an empty bar.
  AccountManager::Instance()->SetUserLevel(80, 3100);
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(bar->m_ExperienceBar->value(), 0.0f);

  o->set_active(false);
  AccountManager::Instance()->GetCurrency()->gold = 20;
  AccountManager::OnChangeUserInfo.raise();
  // Both events that refresh gold are raised, so the old text 10 shows that the hidden bar has
  // dropped each of them.
  MailManager::OnChangeAssetInfo.raise();
  EXPECT_EQ(bar->m_Gold->GetText(), "10");
  TopStatusWindow::ShowProfile = nullptr;
  Helper_UserStatus::Reset();
}

// A nickname is text of another player or the server: its tags must not format the line.
TEST_F(TopBarsTest, MarkupInANicknameShowsAsTypedAndOnlyTheBarsColourFormats) {
  // The samples cover a closed pair of tags, a tag left open, a lone angle bracket and a name
  // without markup.
  const char* nicknames[] = {"<color=red>[GM]</color> Ann", "<b>Bold</b>", "<size=90>Big", "a<b",
                             "Plain"};
  engine::SceneObject* o =
      PopupTemplates::Child(gui->FrontCanvas()->object(), "Line", {}, {900, 40});
  o->add_component<engine::ui::Text>();
  auto* label = o->add_component<LocalizeString>();
  for (const char* nickname : nicknames) {
    label->SetCustomText(TopStatusWindow::LevelNicknameText("30", nickname));
    std::string shown = label->localizeTarget->displayed_text();
    // Escaping puts break marks into the text to stop tags from being parsed. They are still in
    // the displayed string, so they are taken out before comparing; what remains must be the
    // nickname exactly as typed, with only the bar's own colour tags gone.
    for (size_t at; (at = shown.find(RichText::kTagBreak)) != std::string::npos;) {
      shown.erase(at, RichText::kTagBreak.size());
    }
    EXPECT_EQ(shown, std::string("Lv 30    ") + nickname) << nickname;
  }
  EXPECT_EQ(RichText::Escape("Plain"), "Plain");
}

TEST_F(TopBarsTest, AmountSlotFormsAndTheirIcons) {
  engine::SceneObject* o =
      PopupTemplates::Child(gui->FrontCanvas()->object(), "Amount", {}, {200, 60});
  auto* slot = o->add_component<AmountSlot>();
  slot->m_amount = PopupTemplates::Label(*o, "Amount", {}, {150, 40});
  slot->m_icon = PopupTemplates::Child(*o, "Icon", {}, {50, 50})->add_component<AtlasImage>();
  ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(7, 2));
  auto currency = [](Currency c, int64_t n) {
    Rewards r;
    r.wealth = Wealth::CURRENCY;
    r.Currency.CurrencyType = c;
    r.Currency.Amount = n;
    return r;
  };
  Rewards item;
  item.wealth = Wealth::ITEM;
  // The reward gets its own copy of the table row, so nothing done to it reaches the table.
  item.Item.tItem = std::make_shared<TableData::TableData_Item>(*TableManager::Item::Find(7));
  item.Item.Amount = 12000;

  // The slot formats differently from the currency bar: star is not grouped here, and the 12000 of
  // an item further down is not shortened.
  slot->InitSlot(currency(Currency::STAR, 1234567));
  EXPECT_EQ(slot->m_amount->GetText(), "1234567");
  slot->InitSlot(currency(Currency::GOLD, 1234567));
  EXPECT_EQ(slot->m_amount->GetText(), "1234K");
  slot->InitSlot(item);
  EXPECT_EQ(slot->m_amount->GetText(), "12000");
  EXPECT_EQ(Picture(slot->m_icon.get()), "UIICON/Icon_Stone");
  slot->m_isBigIcon = true;
  // The icon is chosen while the slot is filled, so the big icon appears only after filling it
  // again.
  slot->InitSlot(item);
  EXPECT_EQ(Picture(slot->m_icon.get()), "UIICON/Icon_Potion");
  // The reward's amount comes first and the owned count second: 12000 offered, 2 held. A currency
  // gets no owned part, as the 50K below shows.
  slot->InitSlotSlashOwn(item);
  EXPECT_EQ(slot->m_amount->GetText(), "12000 / 2");
  slot->InitSlotSlashOwn(currency(Currency::GOLD, 50000));
  EXPECT_EQ(slot->m_amount->GetText(), "50K");
  slot->InitSlot(AtlasType::UICOMMON, "Frame_Gold", 1234567);
  EXPECT_EQ(slot->m_amount->GetText(), "1234567");
  EXPECT_EQ(Picture(slot->m_icon.get()), "UICOMMON/Frame_Gold");
  // Without an amount the slot shows the holding; with one, as for FSHIP below, it shows the
  // number given.
  slot->InitSlot(Currency::STAR);
  EXPECT_EQ(slot->m_amount->GetText(), "1234567");
  slot->InitSlot(Currency::HERO_EXP);
  EXPECT_EQ(slot->m_amount->GetText(), "25K");
  slot->InitSlot(Currency::FSHIP, 15000);
  EXPECT_EQ(slot->m_amount->GetText(), "15K");
  Rewards hero;
  hero.wealth = Wealth::HERO;
  slot->InitSlot(hero);  // other kinds leave it
  EXPECT_EQ(slot->m_amount->GetText(), "15K");
}

}  // namespace
