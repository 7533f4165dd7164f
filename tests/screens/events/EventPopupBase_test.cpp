// The event page frame and its host: the host destroys the page shown before initializing the
// next and closes on a name without template or page; the frame's banner texts, page elements
// and remaining time with its per-frame refresh; expiry of the very row only; the close control
// against the back key; the help button by content.

#include "screens/events/EventPopupBase.h"

#include <gtest/gtest.h>

#include "EventPageFixture.h"
#include "engine/core/world.h"
#include "ui/popups/ServicePopups.h"

namespace {

using eventscreentest::TestEventPage;
using Log = std::vector<std::string>;

class EventPageHost : public eventscreentest::EventScreenTest {
 protected:
  static EventParentPopup* OpenHost() {
    return GuiManager::Instance()->Show<EventParentPopup>(GuiManager::ELayerType::Front, true);
  }
  // The test page of the row in the host; nullptr when it does not show.
  static TestEventPage* OpenTestPage(const TableData::TableData_Event& row) {
    if (!EventParentPopup::OpenEventPage("TestEventPage", row)) return nullptr;
    return PageOf(Shown<EventParentPopup>());
  }
  static TestEventPage* PageOf(EventParentPopup* host) {
    return host ? dynamic_cast<TestEventPage*>(host->m_currEvent.get()) : nullptr;
  }
};

TEST_F(EventPageHost, TheHostDestroysThePageShownBeforeInitializingTheNextAndClosesWithoutPage) {
  Preset(1);
  Page(1, "", "Deco");
  Page(1, "TestEventPage");
  Event("EXCHANGE", 1, 1, "2024-03-05 00:00:00");
  Event("EXCHANGE", 2, 0);
  Start();
  EXPECT_EQ(EventManager::FindPageTemplate(Running(1)), "TestEventPage");
  EXPECT_EQ(EventManager::FindPageTemplate(Running(2)), "");

  ASSERT_TRUE(EventParentPopup::OpenEventPage("TestEventPage", Running(1)));
  EventParentPopup* host = Shown<EventParentPopup>();
  ASSERT_NE(host, nullptr);
  TestEventPage* first = PageOf(host);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().parent(), &host->object());
  EXPECT_EQ(Text(first->m_bannerTitleText), "title_1");
  EXPECT_EQ(Text(first->m_bannerInfoText), "info_1");
  EXPECT_TRUE(first->m_timerSequence.running());

  // The next page: the one shown before leaves and is deleted first.
  TestEventPage::Log.clear();
  host->InitPopup("TestEventPage", Running(2));
  EXPECT_EQ(TestEventPage::Log, (Log{"leave", "delete", "init 102"}));
  TestEventPage* second = PageOf(host);
  ASSERT_NE(second, nullptr);
  // No preset: no banner texts; an endless event writes the endless key and runs no refresh.
  EXPECT_EQ(Text(second->m_bannerTitleText), "");
  EXPECT_EQ(Text(second->m_leftTimeText), EventManager::kEndlessKey);
  EXPECT_FALSE(second->m_timerSequence.running());

  // A name without template, or a template without page class, closes the host.
  for (const char* name : {"Missing", "NoPage", "../UI/Popup/TestEventPage"}) {
    SCOPED_TRACE(name);
    host = OpenHost();
    ASSERT_NE(host, nullptr);
    host->InitPopup("TestEventPage", Running(1));
    host->InitPopup(name, Running(1));
    EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
    EXPECT_EQ(host->m_currEvent.get(), nullptr);
  }
}

TEST_F(EventPageHost, OnlyTheVeryRowExpiringClosesThePageAndItsCloseControlRefreshesTheList) {
  Preset(1);
  Page(1, "TestEventPage");
  Event("EXCHANGE", 1, 1, "2024-03-05 00:00:00");
  // Another row of the same type id.
  Event("EXCHANGE", 1, 1, "2024-03-06 00:00:00").EventID = 200;
  Start();
  int refreshed = 0;
  EventListEvents::OnRefresh.add([&refreshed] { refreshed++; });
  const auto& shown = *EventManager::Instance()->m_eventDataList[0];
  const auto& other = *EventManager::Instance()->m_eventDataList[1];
  ASSERT_TRUE(EventParentPopup::OpenEventPage("TestEventPage", shown));
  TestEventPage* page = PageOf(Shown<EventParentPopup>());
  ASSERT_NE(page, nullptr);
  // Initialized again, the page stays subscribed once.
  page->InitEventPopup(shown);

  EventManager::OnExpireEvent.raise(other);
  EXPECT_NE(Shown<EventParentPopup>(), nullptr);
  EXPECT_EQ(refreshed, 0);
  EventManager::OnExpireEvent.raise(shown);
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_EQ(refreshed, 1);

  // The back key on the host: the page is destroyed without its own close, no list refresh, and
  // a later expiry of its row does nothing.
  ASSERT_TRUE(EventParentPopup::OpenEventPage("TestEventPage", shown));
  EventParentPopup* host = Shown<EventParentPopup>();
  ASSERT_NE(host, nullptr);
  TestEventPage::Log.clear();
  host->OnExit();
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_EQ(TestEventPage::Log, (Log{"leave", "delete"}));
  EventManager::OnExpireEvent.raise(shown);
  EXPECT_EQ(refreshed, 1);

  // The page's close control closes the host and refreshes the list once.
  ASSERT_TRUE(EventParentPopup::OpenEventPage("TestEventPage", shown));
  PageOf(Shown<EventParentPopup>())->OnExit();
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_EQ(refreshed, 2);
  EventListEvents::OnRefresh.clear();
}

TEST_F(EventPageHost, TheRemainingTimeIsRefreshedEveryFrameUntilTheTimerStops) {
  Preset(1);
  Page(1, "TestEventPage");
  Event("EXCHANGE", 1, 1, "2024-03-01 12:00:10");
  Start();
  TestEventPage* page = OpenTestPage(Running(1));
  ASSERT_NE(page, nullptr);
  const std::string before = page->m_leftTimeText->GetText();
  EXPECT_FALSE(before.empty());
  EXPECT_FALSE(page->IsExpire());
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 1, 12, 0, 20));
  EXPECT_TRUE(page->IsExpire());
  page->m_leftTimeText->SetCustomText("stale");
  tick();
  EXPECT_NE(page->m_leftTimeText->GetText(), "stale");
  page->StopTimer();
  EXPECT_FALSE(page->m_timerSequence.running());
  page->m_leftTimeText->SetCustomText("stale");
  tick();
  EXPECT_EQ(page->m_leftTimeText->GetText(), "stale");
}

TEST_F(EventPageHost, PageRowsMoveElementsFromTheirDefaultPlaceNeverAddingUp) {
  Preset(1);
  Page(1, "TestEventPage");
  Event("EXCHANGE", 1, 1);
  Start();
  TestEventPage* page = OpenTestPage(Running(1));
  ASSERT_NE(page, nullptr);
  auto* deco = page->object().find("Deco")->get_component<EventEntity>();
  ASSERT_NE(deco, nullptr);
  TableData::TableData_Eventpage row;
  row.EventEntityName = "Deco";
  const struct {
    const char* pos;
    float x, y;
  } cases[] = {
      {"12,-4.5", 12.0f, -4.5f}, {"DEFAULT", 0, 0}, {"default", 0, 0}, {"7", 0, 0},
      {"", 0, 0},                {"3,-1,9", 3.0f, -1.0f}, {"abc,2", 0, 2.0f},
      // The second of two rows in turn is measured from the default place.
      {"12,-4.5", 12.0f, -4.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pos);
    row.EventPageFormPos = c.pos;
    deco->InitEntity(row);
    const engine::Vec3 image = deco->m_image->object().transform().local_position();
    const engine::Vec3 text = deco->m_text->object().transform().local_position();
    EXPECT_FLOAT_EQ(image.x, deco->m_imageDefaultPosition.x + c.x);
    EXPECT_FLOAT_EQ(image.y, deco->m_imageDefaultPosition.y + c.y);
    EXPECT_FLOAT_EQ(text.x, deco->m_textDefaultPosition.x + c.x);
    EXPECT_FLOAT_EQ(text.y, deco->m_textDefaultPosition.y + c.y);
  }
}

TEST_F(EventPageHost, TwoPageRowsNamingOneElementApplyInTableOrderAndAMissingNameIsSkipped) {
  Preset(1);
  Page(1, "TestEventPage");
  Page(1, "", "Deco", "5,5").EventPageText = "first";
  Page(1, "", "Nowhere", "1,1").EventPageText = "lost";
  Page(1, "", "Deco", "-2,3").EventPageText = "second";
  Page(1, "", "Other", "").TextInlineColor = "#FF0000";
  Event("EXCHANGE", 1, 1);
  Start();
  TestEventPage* page = OpenTestPage(Running(1));
  ASSERT_NE(page, nullptr);
  auto* deco = page->object().find("Deco")->get_component<EventEntity>();
  auto* other = page->object().find("Other")->get_component<EventEntity>();
  EXPECT_EQ(deco->m_text->Key(), "second");
  const engine::Vec3 image = deco->m_image->object().transform().local_position();
  EXPECT_FLOAT_EQ(image.x, deco->m_imageDefaultPosition.x - 2.0f);
  EXPECT_FLOAT_EQ(image.y, deco->m_imageDefaultPosition.y + 3.0f);
  EXPECT_EQ(other->m_eventPageData->TextInlineColor, "#FF0000");
}

TEST_F(EventPageHost, HelpOpensTheContentHelpOnlyForAContentWithAHelpRow) {
  Preset(1);
  Page(1, "TestEventPage");
  Event("EXCHANGE", 1, 1);
  auto help = registrytest::AddRow(group->ContentHelpTable);
  help->Index = 1, help->ContentId = "Training", help->HelpId = "help_training";
  help->helponoff = true;
  Start();
  TestEventPage* page = OpenTestPage(Running(1));
  ASSERT_NE(page, nullptr);
  auto& row = const_cast<TableData::TableData_Event&>(Running(1));
  const struct {
    const char* content;
    bool opens;
  } cases[] = {{"", false}, {"NoSuchContent", false}, {"Guild", false}, {"Training", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    GuiManager::Instance()->Hide<CommonStoryPopup>();
    row.ContentsID = c.content;
    page->OnClickHelp();
    EXPECT_EQ(Shown<CommonStoryPopup>() != nullptr, c.opens);
  }
}

}  // namespace
