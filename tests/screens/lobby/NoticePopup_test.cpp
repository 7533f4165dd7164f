// The notice board's way back: the back key in a notice's description returns to the list, a
// second one closes the board and calls its callback once.
#include "screens/lobby/NoticePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "model/DataStorage/DataAreas.h"
#include "ui/UiWorld.h"
#include "ui/service/ServiceManager.h"

namespace uitest {
namespace {

class NoticePopupTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    NoticePopup::Register();
  }
  void TearDown() override {
    GuiManager::ClearAll();
    ServiceManager::OpenNoticePopup = nullptr;
    UiWorld::TearDown();
  }
};

TEST_F(NoticePopupTest, TheBackKeyInANoticeReturnsToTheList) {
  auto notices = std::make_shared<std::vector<Shared<ZKShare::Define::SNotice>>>();
  for (int32_t id : {41, 42}) {
    auto n = std::make_shared<ZKShare::Define::SNotice>();
    n->id = id;
    n->title = "Notice " + std::to_string(id);
    n->body = "Body " + std::to_string(id);
    n->begin = *engine::DateTime::from_fields(2024, 3, id - 40);
    notices->push_back(n);
  }
  ServiceManager::Instance()->SetNoticeList(notices);
  DataStorage::DATA_PLAYRECORD::SetReadNotice(41, false);
  DataStorage::DATA_PLAYRECORD::SetReadNotice(42, false);
  int exits = 0;
  ServiceManager::OpenNoticePopup([&] { ++exits; });
  auto* popup = gui->Find<NoticePopup>();
  ASSERT_NE(popup, nullptr);
  world().tick();
  std::vector<NoticeEntity*> rows;
  for (const auto& r : popup->m_ScrollContent->GetInstnaceList()) {
    if (r && r->object().active_self()) rows.push_back(r.get());
  }
  ASSERT_EQ(rows.size(), 2u);
  NoticeEntity* second = rows[0]->m_Notice->id == 42 ? rows[0] : rows[1];
  // The title as a key (none here, so it shows as it stands), the date in the language's form.
  EXPECT_EQ(second->m_Title->Key(), "Notice 42");
  EXPECT_EQ(second->m_Title->GetText(), "Notice 42");
  EXPECT_EQ(second->m_Date->GetText(), "03/02/2024 00:00");
  EXPECT_TRUE(second->m_NewMark->active_self());
  second->OnClick();
  EXPECT_TRUE(popup->IsDescriptionShown());
  EXPECT_FALSE(popup->m_allReadButton->active_self());
  EXPECT_EQ(popup->m_DescriptionView->m_Body->GetText(), "Body 42");
  EXPECT_TRUE(NoticeEntity::IsRead(42));
  EXPECT_FALSE(NoticeEntity::IsRead(41));
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_TRUE(gui->IsShowExistGUI<NoticePopup>());
  EXPECT_FALSE(popup->IsDescriptionShown());
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_FALSE(gui->IsShowExistGUI<NoticePopup>());
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace uitest
