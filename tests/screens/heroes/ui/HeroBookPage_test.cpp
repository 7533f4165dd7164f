// The hero book through the UI driver over the loopback game server: the book tab shows one
// section per listed grade (the enabled hero rows of that maximum grade, by faction and index
// descending, under the name card of the first row's starting grade, the grid as high as its
// rows of cards), built once and then only refreshed; a card is uncovered once the book holds the
// type and shows its red dot until the reward is claimed, and a tap opens the hero screen in book
// mode with the way back queued. The story book opens, pages through one or three pages (paging
// ignored while a page turns, the previous page below the first closing the book) and claims its
// reward.

#include "screens/heroes/ui/HeroBookPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../../content/RequestFixture.h"
#include "content/heroes/HeroManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DefineSpriteAtlas.h"
#include "net/NetTestSupport.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/StoryPages.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/windows/GuiManager.h"

namespace uitest {
namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// One UnitBaseTable row. The last two members have defaults, so only the rows that must be left
// out of the book spell them out.
struct Unit {
  int32_t id, maxGrade, faction, index, initGrade;
  bool enabled = true;
  const char* type = "HERO";
};
// Maximum grade 3: five enabled heroes, one disabled, one monster; grade 5: one hero; grade 7:
// none.
const Unit kUnits[] = {
    {301, 3, 1, 5, 1},
    {302, 3, 2, 3, 3},
    {303, 3, 2, 9, 3},
    {304, 3, 1, 7, 3, false},
    {305, 3, 3, 1, 3, true, "MONSTER"},
    {306, 3, 6, 1, 3},
    {307, 3, 1, 1, 3},
    {501, 5, 4, 2, 4},
};

// Fills the tables with kUnits, logs in to the loopback server and offers helpers that open the
// two screens and read their cards. OpenBookTab sets window and OpenStory sets popup, so Sections,
// Settle and Press are valid only after the matching call.
class HeroBookTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    for (const Unit& u : kUnits) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->ID = u.id;
      row->Index = u.index;
      row->MaxGrade = u.maxGrade;
      row->FactionID = u.faction;
      row->INITGrade = u.initGrade;
      row->Enable = u.enabled;
      row->UnitType = u.type;
      row->Name = "name_" + std::to_string(u.id);
      row->Story = "story_" + std::to_string(u.id);
    }
    // The system row is copied, so the other columns of the minimal group stay as they are, and
    // the copy takes its place in the list before TableManager::Init receives the group.
    auto system =
        std::make_shared<TableData::TableData_Systembasic>(*group->SystemBasicTable->List.front());
    system->FirstCharGet = "CURRENCY,GOLD,100";
    group->SystemBasicTable->List.front() = system;
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    rewards = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewards);
    HeroManagePopup::Register();
    HeroManagePopup::RegisterTemplate();
    HeroMainWindow::Register();
    // Gives the tests their three states: 301 is owned with its reward open, 303 is owned and
    // claimed, and every other unit has no entry.
    Book({{301, false}, {303, true}});
    Done();
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    GuiManager::ClearAll();
    NetTest::TearDown();
  }

  // The book entries: (table id, reward received).
  static void Book(std::initializer_list<std::pair<int32_t, bool>> entries) {
    // The new list replaces the whole book, so a unit that is not named loses its entry:
    // Book({{302, false}}) also drops 301 and 303.
    auto list = MakeSharedList<Shared<D::SBook>>();
    for (auto [id, recved] : entries) {
      auto b = std::make_shared<D::SBook>();
      b->tableid = id;
      b->maxgrade = 3;
      b->recved = recved;
      list->push_back(b);
    }
    HeroManager::Instance()->SetBookList(list);
  }

  HeroBookPage& OpenBookTab() {
    window = GuiManager::Instance()->Show<HeroMainWindow>(GuiManager::ELayerType::Back, true);
    EXPECT_NE(window, nullptr);
    // The grades must be set before the menu switch below, because the sections are built on the
    // first opening and not again. Their order here is the section order, so index 0 is grade 3, 1
    // is grade 7 and 2 is grade 5.
    window->m_cHeroBookPage->m_liViewGrade = {3, 7, 5};
    HeroMainWindow::SetCurrentMenu(2);
    tick();
    return *window->m_cHeroBookPage;
  }
  // Returns the active cells in list order. The pointers are borrowed from the window, which lets
  // a test compare them later to see whether the same sections are still in use.
  std::vector<HeroBookList*> Sections() {
    std::vector<HeroBookList*> out;
    for (const auto& cell : window->m_cHeroBookPage->m_cLoopVerticalHeroList->cells)
      if (cell && cell->object().active_self()) out.push_back(cell.get());
    return out;
  }
  static std::vector<int32_t> CardIds(const HeroBookList& section) {
    std::vector<int32_t> out;
    for (const auto& card : section.m_liHeroBookList)
      if (card && card->m_BaseInfo) out.push_back(card->m_BaseInfo->ID);
    return out;
  }
  // Gives null when the section has no card for the id, so a test that is not sure of the card has
  // to check before using it.
  static HeroBook* Card(HeroBookList& section, int32_t id) {
    for (const auto& card : section.m_liHeroBookList)
      if (card && card->m_BaseInfo && card->m_BaseInfo->ID == id) return card.get();
    return nullptr;
  }

  OpenBookPopup& OpenStory(int32_t unit, const std::string& story) {
    // The text goes in under the key that SetUp wrote to the unit's Story column, and it has to be
    // there before InitializePopup runs for that unit.
    texts_["story_" + std::to_string(unit)] = story;
    popup = GuiManager::Instance()->Show<OpenBookPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    popup->InitializePopup(unit, unit);
    tick();
    return *popup;
  }
  // Asks for the state in the hierarchy, so an object that is itself active still counts as hidden
  // under an inactive parent, and a null reference counts as hidden too.
  bool Shown(const engine::Ref<engine::SceneObject>& obj) const {
    return obj && obj->active_in_hierarchy();
  }
  // Runs frames until the book's animation has ended.
  void Settle() {
    // The cap of 2000 frames turns an animation that never ends into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 2000 && popup->m_bPlayAnimate; ++i) tick();
    ASSERT_FALSE(popup->m_bPlayAnimate);
  }
  bool Press(const char* button) {
    return drv::click(std::string("Front/OpenBookPopup/Book/Pages/") + button);
  }

  HeroMainWindow* window = nullptr;
  OpenBookPopup* popup = nullptr;
  std::shared_ptr<RecordingRewardUi> rewards;
};

TEST_F(HeroBookTest, EachGradeIsASectionOfItsEnabledHeroesBuiltOnce) {
  OpenBookTab();
  ASSERT_TRUE(drv::visible("Back/HeroMainWindow/Book"));
  const auto sections = Sections();
  ASSERT_EQ(sections.size(), 3u);
  struct Expect {
    const char* name;
    std::vector<int32_t> cards;
    // A reference to the atlas constant, which is not copied and outlives the table.
    const std::string& nameCard;
    float gridHeight;
  };
  // Grade 3 sorts to 306 (faction 6), 303 and 302 (faction 2, index 9 before 3), then 301 and 307
  // (faction 1, index 5 before 1). 304 is disabled and 305 is no hero, so both drop out. Five
  // cards in four columns need two rows, hence twice the card height.
  const Expect expected[] = {
      {"grade 3: by faction, then index, descending; two rows of four columns",
       {306, 303, 302, 301, 307},
       DefineSpriteAtlas::NAMECARD_HERO_GRADE_SLIME,
       2 * HeroBookTemplates::kCardHeight},
      {"grade 7: no card and the name card of grade 0",
       {},
       DefineSpriteAtlas::NAMECARD_HERO_GRADE_NORMAL,
       0},
      {"grade 5: one card",
       {501},
       DefineSpriteAtlas::NAMECARD_HERO_GRADE_ELITE,
       HeroBookTemplates::kCardHeight},
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_TRUE(sections[i]->Initalized());
    EXPECT_EQ(CardIds(*sections[i]), expected[i].cards);
    EXPECT_EQ(sections[i]->m_gradeNameCardImage->GetImageName(), expected[i].nameCard);
    EXPECT_FLOAT_EQ(sections[i]->m_ListParent->size_delta.y, expected[i].gridHeight);
  }
  // A switch away and back keeps the sections and their cards, only refreshed.
  HeroBook* kept = Card(*sections[0], 302);
  // The book changes while the sections already exist: 302 gains an entry and 301 loses its own.
  // The refresh therefore has to uncover one card and cover another, which the last two checks
  // look at.
  Book({{302, false}});
  HeroMainWindow::SetCurrentMenu(0);
  EXPECT_FALSE(drv::visible("Back/HeroMainWindow/Book"));
  HeroMainWindow::SetCurrentMenu(2);
  tick();
  // Compares pointers, not contents: a rebuilt section or card would be a different object even if
  // it showed the same hero.
  EXPECT_EQ(Sections(), sections);
  EXPECT_EQ(Card(*sections[0], 302), kept);
  // The grid still has exactly one child for each of the five cards, so the second opening added
  // none.
  EXPECT_EQ(sections[0]->m_ListParent->object().children().size(), 5u);
  EXPECT_FALSE(kept->m_Fade->active_self());
  EXPECT_TRUE(Card(*sections[0], 301)->m_Fade->active_self());
}

TEST_F(HeroBookTest, ACardIsUncoveredByTheBookAndDotsAnUnclaimedReward) {
  OpenBookTab();
  HeroBookList& section = *Sections()[0];
  struct Case {
    const char* name;
    int32_t id;
    bool cover, dot;
  };
  // The cover depends on the entry alone and the dot on an entry whose reward is still open, so a
  // hero who was never owned is covered without a dot.
  const Case cases[] = {
      {"never owned", 302, true, false},
      {"in the book, reward unclaimed", 301, false, true},
      {"in the book, reward received", 303, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeroBook* card = Card(section, c.id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_Fade->active_self(), c.cover);
    EXPECT_EQ(card->m_RedDot->active_self(), c.dot);
  }
  // A claimed reward clears the dot through the story book's change event.
  HeroManager::Instance()->FindSBookUnitID(301)->recved = true;
  // The flag was set straight on the shared entry, with no request sent, so the card learns of it
  // only through this event.
  OpenBookPopup::OnChangeEvent.raise();
  EXPECT_FALSE(Card(section, 301)->m_RedDot->active_self());
}

TEST_F(HeroBookTest, ACardOpensTheHeroScreenInBookModeWithTheWayBackQueued) {
  OpenBookTab();
  HeroBook* card = Card(*Sections()[0], 303);
  ASSERT_TRUE(drv::click(&card->object()));
  tick();
  auto* hero = GuiManager::Instance()->Find<HeroManagePopup>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->m_Requests.back(), "InitalizeBook(303,true)");
  // The queue maps a window's name to its waiting calls, each a method name with its arguments.
  // The main window is to return to its menu and the hero screen carries the id 303 as its first
  // argument.
  const auto& queued = GuiManager::GuiActionList;
  ASSERT_TRUE(queued.contains("HeroMainWindow"));
  EXPECT_EQ(queued.at("HeroMainWindow").front().first, "SetCurrentMenu");
  ASSERT_TRUE(queued.contains("HeroManagePopup"));
  EXPECT_EQ(queued.at("HeroManagePopup").front().second.front(), engine::Value(int64_t{303}));
  // The hero screen's story button opens the story book on the type.
  hero->OnClickStory();
  tick();
  auto* book = GuiManager::Instance()->Find<OpenBookPopup>();
  ASSERT_NE(book, nullptr);
  ASSERT_NE(book->m_UnitbaseInfo, nullptr);
  EXPECT_EQ(book->m_UnitbaseInfo->ID, 303);
  EXPECT_EQ(book->m_nSkinID, 303);
  // SetUp entered 303 as received, and the popup finds that same entry.
  EXPECT_TRUE(book->m_BookInfo->recved);
}

TEST_F(HeroBookTest, TheStoryBookPagesThroughItsStory) {
  // One box holds about 25 characters a line and 25 lines.
  std::string three;
  while (three.size() < 1500) three += "tale " + std::to_string(three.size()) + " ";
  struct Case {
    const char* name;
    std::string story;
    size_t pages;
  };
  // By that estimate a page takes about 25 * 25 = 625 characters, so a story of just over 1500
  // fills two pages (1250) and runs into a third, short of the 1875 that three can hold.
  const Case cases[] = {{"a short story is one page", "Once upon a time.", 1},
                        {"a long story is three pages", three, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenBookPopup& book = OpenStory(302, c.story);
    EXPECT_EQ(book.m_Animator->current_state(), OpenBookPopup::kOpenTemp);
    EXPECT_EQ(book.m_cTitle->localizeTarget->color().r, 161 / 255.0f);  // the wind faction's
    Settle();
    ASSERT_TRUE(drv::click("Front/OpenBookPopup/Book/Open"));
    EXPECT_EQ(book.m_Animator->current_state(), OpenBookPopup::kNextOpen);
    EXPECT_FALSE(Shown(book.m_OpenButton));
    EXPECT_TRUE(Shown(book.m_OpenParent));
    // The check has to stop the test on a mismatch, because the loop below uses the page number as
    // an index into this list.
    ASSERT_EQ(book.m_liStoryText.size(), c.pages);
    EXPECT_FALSE(Shown(book.m_RewardButton));  // never owned: no entry
    Settle();
    // Forward to the last page, a press during each turn ignored.
    for (size_t page = 1; page < c.pages; ++page) {
      ASSERT_TRUE(Press("Next"));
      EXPECT_EQ(book.m_Animator->current_state(), OpenBookPopup::kNextPage);
      // The second press comes while the page is still turning. It either lands and is ignored, or
      // cannot land because the button is already hidden on the last page; in both cases the page
      // count below may have risen by one only.
      ASSERT_TRUE(Press("Next") || !Shown(book.m_NextPageButton));
      EXPECT_EQ(book.m_nPageCount, static_cast<int32_t>(page));
      // The new page's text is in place as soon as the turn starts, before Settle.
      EXPECT_EQ(book.m_StoryText->GetText(), book.m_liStoryText[page]);
      Settle();
    }
    EXPECT_FALSE(Shown(book.m_NextPageButton));
    if (c.pages == 1) {
      EXPECT_EQ(book.m_StoryText->GetText(), c.story);
    }
    // Back below the first page closes the book.
    for (size_t page = c.pages; page > 0; --page) {
      // Takes one press more than there are pages to turn back: with three pages the count goes 2,
      // 1, 0, -1, and with one page 0, -1.
      ASSERT_TRUE(Press("Previous"));
      Settle();
    }
    // The count of -1 stands for the closed book, which shows its open button again.
    EXPECT_EQ(book.m_nPageCount, -1);
    EXPECT_TRUE(Shown(book.m_OpenButton));
    // The next case shows the popup anew, so this one is closed first.
    book.OnExit();
    tick();
  }
}

TEST_F(HeroBookTest, TheRewardIsClaimedOnceAndRaisesTheChange) {
  int changes = 0, badges = 0;
  // The hero screen in book mode behind it shows the story's red dot until the claim.
  auto* hero = GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(hero, nullptr);
  // 301 has its reward open in the SetUp book, which is why the dot starts out visible.
  hero->InitalizeBook(301, true);
  ASSERT_TRUE(hero->m_StoryRedDot);
  EXPECT_TRUE(hero->m_StoryRedDot->object().active_self());
  OpenBookPopup& book = OpenStory(301, "A story.");
  // Both listeners hold references to local counters, so they must be taken off their events
  // before the test returns; the handle removes one and the clear at the end removes the other.
  OpenBookPopup::OnChangeEvent.add([&changes] { ++changes; });
  auto badge = RedDotSources::OnBookChange.add([&badges] { ++badges; });
  Settle();
  ASSERT_TRUE(drv::click("Front/OpenBookPopup/Book/Open"));
  Settle();
  ASSERT_TRUE(Shown(book.m_RewardButton));
  // The answer must be queued before the press that sends the request.
  Answer(Area::Hero, Action::BookReward, R"("tableid":301,"currency":{"gold":600})");
  ASSERT_TRUE(Press("Reward"));
  Done();
  tick();
  ASSERT_FALSE(game_.requests().empty());
  EXPECT_EQ(game_.requests().back().path, "/Hero/BookReward");
  EXPECT_EQ(game_.requests().back().fields,
            (gametest::Fields{{"tableid", "301"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_TRUE(HeroManager::Instance()->FindSBookUnitID(301)->recved);
  EXPECT_FALSE(Shown(book.m_RewardButton));
  // One claim must raise each event exactly once; a second raise would show here as 2.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(badges, 1);
  // The hero screen was not opened again, so its dot went out through the claim alone.
  EXPECT_FALSE(hero->m_StoryRedDot->object().active_self());
  RedDotSources::OnBookChange.remove(badge);
  // The system's first-owner reward is shown.
  const auto shown = std::ranges::find(rewards->shown, RecordingRewardUi::Kind::RewardList,
                                       &RecordingRewardUi::Shown::kind);
  ASSERT_NE(shown, rewards->shown.end());
  // FirstCharGet was set to a single reward in SetUp, so the list shown holds one entry.
  ASSERT_EQ(shown->rewards.size(), 1u);
  OpenBookPopup::OnChangeEvent.clear();
}

// ---- The page splitting ----

class StoryPagesTest : public HeroBookTest {
 protected:
  // Makes a new label on each call with a fixed box, wrapping and font size, since the page breaks
  // depend on all three. Only the handling of tags varies.
  engine::ui::Text& Label(bool rich) {
    engine::SceneObject* o =
        engine::create_object("Label", &GuiManager::Instance()->FrontCanvas()->object());
    engine::ui::rect_of(*o).size_delta = {300, 200};
    auto* text = o->add_component<engine::ui::Text>();
    text->wrap = true;
    text->set_font_size(20);
    text->rich_text = rich;
    return *text;
  }
};

// The character by character split serves as the reference, and the fast one must give the same
// pages for each text and tag setting.
TEST_F(StoryPagesTest, TheFastSplitGivesTheCharacterByCharacterPages) {
  std::string plain, rich, wide;
  for (int i = 0; plain.size() < 5000; ++i)
    plain += "word" + std::to_string(i) + (i % 17 ? " " : "\n");
  // Every fifth piece carries closed tags, among them a size of 40 against the label's 20, so line
  // heights differ within a page. Every eleventh adds a tag that is never closed and every
  // thirteenth a bare angle bracket.
  for (int i = 0; rich.size() < 5000; ++i)
    rich += (i % 5 ? "plain " : "<size=40>big</size> <b>bold</b> <color=red>red</color> ") +
            std::string(i % 11 ? "" : "<broken tag ") + (i % 13 ? "" : "a<b ");
  // Two of three pieces hold characters of three bytes in UTF-8, so a split that counted bytes as
  // characters would break pages in the wrong place.
  for (int i = 0; wide.size() < 5000; ++i) wide += i % 3 ? "\xea\xb0\x80\xeb\x82\x98 " : "ab ";
  struct Case {
    const char* name;
    // The two literals in the table become temporary strings; brace initialisation of the
    // aggregate binds them here and keeps them alive as long as the array.
    const std::string& text;
    bool rich;
  };
  const Case cases[] = {{"plain words and new lines", plain, false},
                        {"rich text with tags that grow and broken ones", rich, true},
                        {"the same rich text shown plainly", rich, false},
                        {"wide characters", wide, true},
                        {"one page", "a short story", true},
                        {"empty", "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ui::Text& label = Label(c.rich);
    const auto slow = StoryPages::SplitByCharacter(label, c.text);
    const auto fast = StoryPages::Split(label, c.text);
    EXPECT_EQ(fast, slow);
    // Two splits that both gave a single page would agree without testing any break, so the long
    // texts must also run over more than three pages.
    if (c.text.size() > 1000) {
      EXPECT_GT(fast.size(), 3u);
    }
  }
  // A box lower than one line takes nothing: no page.
  engine::ui::Text& low = Label(true);
  // A height of 10 is less than one line at font size 20. Both splits must end with an empty list
  // here, although no character can ever be placed.
  engine::ui::rect_of(low.object()).size_delta = {300, 10};
  EXPECT_TRUE(StoryPages::Split(low, plain).empty());
  EXPECT_TRUE(StoryPages::SplitByCharacter(low, plain).empty());
}

}  // namespace
}  // namespace uitest
