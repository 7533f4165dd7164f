// The saved layouts from the drop-down: the slots with their names, pictures and buttons (the list
// answered twice), saving the screen's centre as a form with its picture (asked first over a
// save, cancelled, refused), renaming with the name rules, deleting, and loading a slot with and
// without the question about lost furniture; closing leaves the save view and the preview.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/Localize.h"
#include "engine/io/crypto.h"
#include "engine/media/texture.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingSavePopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingSubMenu.h"
#include "screens/housing/HousingThumbnail.h"
#include "screens/housing/HousingViewTest.h"
#include "tables/rows/HousingTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/widgets/ScreenOverlays.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr const char* kSavePieces =
    R"("housingobjs":[{"housingobjid":30,"tableid":1001}],"housingwastes":[])";
constexpr const char* kAsk = "Front/ConfirmPopup/Frame/";
constexpr const char* kTwo = "Front/ConfirmButtonPopup/Frame/";
constexpr const char* kInput = "Front/InputConfirmPopup/Frame/";

// The picture text of a square, the left half red and the right half green.
std::string RedGreenThumb() {
  engine::Texture2D t(HousingThumbnail::kCaptureSize, HousingThumbnail::kCaptureSize, false);
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      t.set_pixel(x, y, x < t.width() / 2 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
  return HousingThumbnail::Encode(t);
}

class HousingSaveTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kSavePieces; }
  void AddRows(TableData::TableGroup& g) const override {
    auto count = registrytest::AddRow(g.HousingTable);
    count->Name = "MySetMaxCount";
    count->Value = "3";
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    ASSERT_NE(Open(), nullptr);
    menuObj = engine::instantiate(HousingSubMenu::kTemplate, &popup->object());
    ASSERT_NE(menuObj, nullptr);
    menu = menuObj->get_component<HousingSubMenu>();
  }
  void TearDown() override {
    TouchEffectWindow::SetTouchView(true);
    HousingViewTest::TearDown();
  }
  // Slot 1: the stored chair, unnamed, no picture; slot 2 (twice): a sold piece, a picture.
  std::string Saves() const {
    return R"("housingsaves":[{"slot":1,"name":"","thumb":"","housingobjs":[)"
           R"({"housingobjid":30,"layer":1,"x":2,"y":4,"rot":0}]},)"
           R"({"slot":2,"name":"kitchen","thumb":")" +
           RedGreenThumb() +
           R"(","housingobjs":[{"housingobjid":99,"layer":1,"x":0,"y":0,"rot":0}]},)"
           R"({"slot":2,"name":"second"}])";
  }
  // The drop-down's saved layouts with the server answering this list.
  HousingSavePopup* OpenSaves(const std::string& list) {
    Answer(Area::Housing, Action::SaveList, list);
    menu->InitMenu(popup->m_editWindow.get());
    RunSeconds(0.05);
    // With the popup open over the drop-down, its button is pressed without a touch.
    if (GuiManager::Instance()->IsShowExistGUI<HousingSavePopup>())
      EXPECT_TRUE(drv::click_direct(menuObj->find_child("Save")));
    else
      EXPECT_TRUE(drv::click(menuObj->find_child("Save")));
    Done();
    RunSeconds(0.05);
    return GuiManager::Instance()->Find<HousingSavePopup>();
  }
  static HousingSaveEntity* Row(HousingSavePopup* saves, int index) {
    for (const auto& row : saves->m_scrollContent->GetInstnaceList())
      if (row && row->object().active_self() && row->GetIndex() == index) return row.get();
    return nullptr;
  }
  bool Tap(HousingSaveEntity* row, const char* child) {
    const bool ok = drv::click(row->object().find_child(child));
    RunSeconds(0.05);
    return ok;
  }
  bool Tap(const std::string& path) {
    const bool ok = drv::click(path);
    RunSeconds(0.05);
    return ok;
  }
  // Saves over an occupied slot: yes to the question, confirm the picture, the reply.
  bool SaveOver(HousingSaveEntity* row) {
    if (!Tap(row, "Save") || !Tap(std::string(kAsk) + "Confirm")) return false;
    RunSeconds(0.05);
    if (!Tap(std::string(kTwo) + "Confirm")) return false;
    Done();
    RunSeconds(0.05);
    return true;
  }
  static float Alpha(HousingSavePopup* saves) { return saves->m_canvasGroup->alpha; }
  static std::string Message() { return drv::text_of(std::string(kAsk) + "Message"); }
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    if (!toast || !toast->object().active_in_hierarchy() || !toast->m_ViewText) return "-";
    return toast->m_ViewText->key;
  }
  size_t Sent(const char* path) const { return SentValues(path, "token").size(); }
  // The screen square of the capture painted red on the left and green on the right.
  static void PaintScreen() {
    const engine::ui::Rect area =
        HousingThumbnail::CaptureArea(engine::Screen::width(), engine::Screen::height());
    for (int y = 0; y < static_cast<int>(area.height); ++y)
      for (int x = 0; x < static_cast<int>(area.width); ++x)
        engine::Screen::set_pixel(
            static_cast<int>(area.x) + x, static_cast<int>(area.y) + y,
            x < area.width / 2 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
  }

  engine::SceneObject* menuObj = nullptr;
  HousingSubMenu* menu = nullptr;
};

TEST_F(HousingSaveTest, TheSlotsShowTheirSavesAndAListAnsweredTwiceIsShownFresh) {
  HousingSavePopup* saves = OpenSaves(Saves());
  ASSERT_NE(saves, nullptr);
  EXPECT_FALSE(menuObj->active_self());
  EXPECT_TRUE(popup->m_editWindow->m_isSaveMode);
  EXPECT_EQ(Alpha(saves), 1.0f);
  const struct {
    int index;
    std::string name;
    bool saved, picture;
  } rows[] = {
      {0, HousingSaveRules::ShownName(nullptr, 1), true, false},
      {1, "kitchen", true, true},  // the first of the slot's two saves
      {2, HousingSaveRules::ShownName(nullptr, 3), false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.index);
    HousingSaveEntity* row = Row(saves, r.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_name->GetText(), r.name);
    EXPECT_EQ(row->m_pencil->active_self(), r.saved);
    EXPECT_EQ(row->m_loadButton->interactable, r.saved);
    EXPECT_EQ(row->m_deleteButton->interactable, r.saved);
    EXPECT_EQ(row->m_image->object().active_self(), r.picture);
    EXPECT_EQ(row->m_questionMark->active_self(), !r.picture);
  }
  ASSERT_NE(Row(saves, 1)->m_texture, nullptr);
  EXPECT_EQ(Row(saves, 1)->m_texture->width(), HousingThumbnail::kPictureSize);
  EXPECT_EQ(Row(saves, 3), nullptr);
  // Again: the stored list at once, then the fresh one replaces it.
  ASSERT_EQ(OpenSaves(R"("housingsaves":[{"slot":3,"name":"attic"}])"), saves);
  EXPECT_EQ(Row(saves, 2)->m_name->GetText(), "attic");
  EXPECT_EQ(Row(saves, 0)->m_data, nullptr);
  EXPECT_EQ(Sent("/Housing/SaveList"), 2u);
  // Closing leaves the save view.
  ASSERT_TRUE(Tap("Front/HousingSavePopup/Frame/Close"));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HousingSavePopup>());
  EXPECT_FALSE(popup->m_editWindow->m_isSaveMode);
  EXPECT_FALSE(Housing().IsLoadMode());
}

TEST_F(HousingSaveTest, SavingSendsTheScreenCentreAsASmallPictureUnlessAnsweredNo) {
  HousingSavePopup* saves = OpenSaves(Saves());
  ASSERT_NE(saves, nullptr);
  PaintScreen();
  // An empty slot: no question; the popup hides and the touch effect is off for the capture.
  HousingSaveEntity* empty = Row(saves, 2);
  ASSERT_TRUE(drv::click(empty->object().find_child("Save")));
  EXPECT_EQ(Alpha(saves), 0.0f);
  EXPECT_FALSE(TouchEffectWindow::m_isTouchView);
  RunSeconds(0.05);
  EXPECT_TRUE(TouchEffectWindow::m_isTouchView);
  EXPECT_FALSE(drv::visible(std::string(kAsk) + "Message"));
  ASSERT_TRUE(Tap(std::string(kTwo) + "Cancel"));  // cancelled: shown again, nothing sent
  EXPECT_EQ(Alpha(saves), 1.0f);
  EXPECT_EQ(saves->m_capture, nullptr);
  ASSERT_TRUE(Tap(empty, "Save"));
  Answer(Area::Housing, Action::Save, R"("housingsaves":[{"slot":3,"name":"new"}])");
  ASSERT_TRUE(Tap(std::string(kTwo) + "Confirm"));
  Done();
  RunSeconds(0.05);
  const std::vector<gametest::ServerRequest> requests = game_.requests();
  const gametest::ServerRequest& save = requests.back();
  EXPECT_EQ(save.path, "/Housing/Save");
  EXPECT_EQ(save.method, "POST");
  EXPECT_EQ(SentValues("/Housing/Save", "slot"), std::vector<std::string>{"3"});
  EXPECT_EQ(SentValues("/Housing/Save", "floor"), std::vector<std::string>{"1"});
  const std::vector<std::string> thumbs = SentValues("/Housing/Save", "thumb");
  ASSERT_EQ(thumbs.size(), 1u);
  EXPECT_LT(thumbs[0].size(), HousingThumbnail::kMaxTextLength);
  const auto bytes = engine::crypto::base64_decode(thumbs[0]);
  ASSERT_TRUE(bytes.ok());
  engine::Texture2D sent(1, 1, false);
  ASSERT_TRUE(sent.load_jpeg(
      std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size())));
  EXPECT_EQ(sent.width(), 128);
  EXPECT_EQ(sent.height(), 128);
  EXPECT_GT(sent.pixel(10, 64).r, 0.9f);
  EXPECT_GT(sent.pixel(118, 64).g, 0.9f);
  // The reply's save with the picture sent.
  EXPECT_EQ(empty->m_name->GetText(), "new");
  EXPECT_TRUE(empty->m_image->object().active_self());
  EXPECT_TRUE(empty->m_pencil->active_self());
  EXPECT_EQ(empty->m_data->thumb, thumbs[0]);
  EXPECT_EQ(Alpha(saves), 1.0f);

  // An occupied slot asks first; no leaves all as it was.
  HousingSaveEntity* kitchen = Row(saves, 1);
  ASSERT_TRUE(Tap(kitchen, "Save"));
  EXPECT_EQ(Message(), Localize::TextOrKey("ui_housing_myset_already_save"));
  ASSERT_TRUE(Tap(std::string(kAsk) + "Cancel"));
  EXPECT_FALSE(drv::visible(std::string(kTwo) + "Confirm"));
  EXPECT_EQ(Alpha(saves), 1.0f);
  // Yes, then refused by the server: the popup shows itself again, the row is unchanged.
  game_.answer_result(Area::Housing, Action::Save, 5);
  ASSERT_TRUE(SaveOver(kitchen));
  EXPECT_EQ(Sent("/Housing/Save"), 2u);
  EXPECT_EQ(Alpha(saves), 1.0f);
  EXPECT_EQ(kitchen->m_name->GetText(), "kitchen");
  // A reply without saves leaves the row as it was and shows the popup again.
  Answer(Area::Housing, Action::Save, R"("housingsaves":[])");
  ASSERT_TRUE(SaveOver(kitchen));
  EXPECT_EQ(Sent("/Housing/Save"), 3u);
  EXPECT_EQ(Alpha(saves), 1.0f);
  EXPECT_EQ(kitchen->m_name->GetText(), "kitchen");
}

TEST_F(HousingSaveTest, ASaveCapturesTheRealFloorWhileALayoutsPreviewShows) {
  HousingSavePopup* saves = OpenSaves(Saves());
  ASSERT_NE(saves, nullptr);
  // A preview left showing (the lost-furniture question answered no, say).
  ASSERT_TRUE(Tap(Row(saves, 1), "Load"));
  ASSERT_TRUE(Tap(std::string(kTwo) + "Confirm"));
  ASSERT_TRUE(Tap(std::string(kAsk) + "Cancel"));
  EXPECT_FALSE(Housing().IsLoadMode());
  Housing().JoinLoadMode(1);
  ASSERT_NE(PieceOf(30), nullptr);
  // The capture, at the frame's end, finds the real floor: the chair is stored.
  ASSERT_TRUE(drv::click(Row(saves, 2)->object().find_child("Save")));
  EXPECT_FALSE(Housing().IsLoadMode());
  EXPECT_EQ(PieceOf(30), nullptr);
  RunSeconds(0.05);
  ASSERT_TRUE(Tap(std::string(kTwo) + "Cancel"));
  EXPECT_EQ(Alpha(saves), 1.0f);
}

TEST_F(HousingSaveTest, RenamingFollowsTheNameRulesAndDeletingEmptiesTheSlot) {
  HousingSavePopup* saves = OpenSaves(Saves());
  ASSERT_NE(saves, nullptr);
  HousingSaveEntity* first = Row(saves, 0);
  // An empty slot has nothing to rename.
  ASSERT_TRUE(Tap(Row(saves, 2), "Name"));
  EXPECT_FALSE(drv::visible(std::string(kInput) + "Confirm"));
  const struct {
    const char* typed;
    const char* toast;  // nullptr: sent
  } names[] = {
      {"", "ERROR_EXCEED_NICKNAME_MIN_LENGTH"},
      {"thirteenChar1", "ui_not_allow_because_of_long_title"},
      {"my room", "ui_not_allow_because_of_except"},
      {"twelveChars1", nullptr},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.typed);
    ASSERT_TRUE(Tap(first, "Name"));
    engine::SceneObject* input = drv::find(std::string(kInput) + "Input");
    ASSERT_NE(input, nullptr);
    // Cleared, then typed.
    input->get_component<engine::ui::InputField>()->set_text("");
    ASSERT_TRUE(n.typed[0] == '\0' || drv::type(input, n.typed));
    ASSERT_TRUE(Tap(std::string(kInput) + "Confirm"));
    Done();
    RunSeconds(0.05);
    if (n.toast) {
      EXPECT_EQ(ToastKey(), n.toast);
      EXPECT_EQ(Sent("/Housing/SaveName"), 0u);
    }
  }
  EXPECT_EQ(SentValues("/Housing/SaveName", "slot"), std::vector<std::string>{"1"});
  EXPECT_EQ(SentValues("/Housing/SaveName", "name"), std::vector<std::string>{"twelveChars1"});
  EXPECT_EQ(first->m_name->GetText(), "twelveChars1");

  HousingSaveEntity* kitchen = Row(saves, 1);
  ASSERT_TRUE(Tap(kitchen, "Delete"));
  EXPECT_EQ(Message(), Localize::TextOrKey("ui_housing_myset_delete_desc", {"kitchen"}));
  ASSERT_TRUE(Tap(std::string(kAsk) + "Confirm"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/Housing/Delete", "slot"), std::vector<std::string>{"2"});
  EXPECT_EQ(kitchen->m_data, nullptr);
  EXPECT_EQ(kitchen->m_name->GetText(), HousingSaveRules::ShownName(nullptr, 2));
  EXPECT_TRUE(kitchen->m_questionMark->active_self());
  EXPECT_FALSE(kitchen->m_pencil->active_self());
  EXPECT_FALSE(kitchen->m_deleteButton->interactable);
  // The delete button of an empty slot cannot be pressed.
  ASSERT_TRUE(Tap(kitchen, "Delete"));
  EXPECT_FALSE(drv::visible(std::string(kAsk) + "Confirm"));
}

TEST_F(HousingSaveTest, LoadingPreviewsTheSlotAndAsksAboutLostFurnitureFirst) {
  HousingSavePopup* saves = OpenSaves(Saves());
  ASSERT_NE(saves, nullptr);
  // Cancelled: the preview ends (the stored chair it placed goes), the popup shows again,
  // nothing is sent.
  ASSERT_TRUE(Tap(Row(saves, 0), "Load"));
  EXPECT_TRUE(Housing().IsLoadMode());
  EXPECT_NE(PieceOf(30), nullptr);
  EXPECT_EQ(Alpha(saves), 0.0f);
  ASSERT_TRUE(Tap(std::string(kTwo) + "Cancel"));
  EXPECT_EQ(Alpha(saves), 1.0f);
  EXPECT_FALSE(Housing().IsLoadMode());
  EXPECT_EQ(PieceOf(30), nullptr);
  EXPECT_EQ(Sent("/Housing/Update"), 0u);
  // Every piece at hand: the update without a question.
  ASSERT_TRUE(Tap(Row(saves, 0), "Load"));
  ASSERT_TRUE(Tap(std::string(kTwo) + "Confirm"));
  EXPECT_FALSE(drv::visible(std::string(kAsk) + "Message"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(Sent("/Housing/Update"), 1u);
  EXPECT_EQ(Alpha(saves), 1.0f);
  // A sold piece: the question; no sends nothing, yes sends the update.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    ASSERT_TRUE(Tap(Row(saves, 1), "Load"));
    ASSERT_TRUE(Tap(std::string(kTwo) + "Confirm"));
    EXPECT_EQ(Message(), Localize::TextOrKey("ui_housing_myset_not_have_furniture"));
    EXPECT_EQ(Alpha(saves), 0.0f);
    ASSERT_TRUE(Tap(std::string(kAsk) + (yes ? "Confirm" : "Cancel")));
    Done();
    RunSeconds(0.05);
    EXPECT_EQ(Sent("/Housing/Update"), yes ? 2u : 1u);
    EXPECT_EQ(Alpha(saves), 1.0f);
  }
  // A refused update shows the popup again.
  game_.answer_result(Area::Housing, Action::Update, 5);
  ASSERT_TRUE(Tap(Row(saves, 0), "Load"));
  ASSERT_TRUE(Tap(std::string(kTwo) + "Confirm"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(Sent("/Housing/Update"), 3u);
  EXPECT_EQ(Alpha(saves), 1.0f);
  // Closing leaves the preview.
  ASSERT_TRUE(Tap("Front/HousingSavePopup/Frame/Close"));
  EXPECT_FALSE(Housing().IsLoadMode());
}

}  // namespace
