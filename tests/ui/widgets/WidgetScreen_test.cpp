// A screen built from the tab, press, drag and custom buttons and a colour tween, opened through
// the window manager and worked only through the UI driver: a tab tap, a held plus button, a drag
// and a tap on a board, a long press and a confirm that fades a glow in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "ui/UiWorld.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/ButtonPress.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/DragPressEvent.h"
#include "ui/widgets/FactionTab.h"
#include "ui/widgets/TabRows.h"
#include "ui/widgets/TweenComponent.h"

// The test screen: what its widgets reported, in order.
class WidgetTestPopup : public GuiBase {
 public:
  engine::Ref<FactionTabBase> m_Tabs;
  engine::Ref<ButtonPress> m_Plus;
  engine::Ref<DragPressEvent> m_Board;
  engine::Ref<ButtonLongPress> m_Info;
  engine::Ref<CustomButton> m_Confirm;
  engine::Ref<TweenImageColor> m_Glow;

  PropertyType faction = PropertyType::None;
  int amount = 0;
  float boardX = 0.0f;
  std::vector<std::string> log;

  void OnClickFaction(PropertyType type) {
    faction = type;
    log.push_back("tab " + engine::enum_name(type));
  }
  void OnPlus() { amount += 1; }
  void OnPlusLong() { amount += 10; }
  void OnDrag(engine::ui::Vec2 delta) { boardX += delta.x; }
  void OnBoardUp(bool tap) { log.push_back(tap ? "board tap" : "board release"); }
  void OnInfo() { log.push_back("info"); }
  void OnConfirm() {
    log.push_back("confirm");
    m_Glow->Init(engine::Color{1, 1, 1, 0}, engine::Color{1, 1, 1, 1}, 0.5f, false);
  }

 protected:
  void OnCreate() override {
    m_Plus->onPress.add(this, &WidgetTestPopup::OnPlus);
    m_Plus->onLongPress.add(this, &WidgetTestPopup::OnPlusLong);
    m_Board->AddDragEvent(this, &WidgetTestPopup::OnDrag);
    m_Board->AddUpEvent(this, &WidgetTestPopup::OnBoardUp);
    m_Info->onLongPress.add(this, &WidgetTestPopup::OnInfo);
    m_Confirm->AddEvent([this] { OnConfirm(); });
  }
  void OnEnter() override {
    FactionTab::OnClickEvent.add(this, &WidgetTestPopup::OnClickFaction);
    m_Tabs->InitializeTab(PropertyType::Fire);
  }
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {
    FactionTab::OnClickEvent.remove(this, &WidgetTestPopup::OnClickFaction);
  }
  void OnDelete() override {}
};

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using engine::ui::Vec2;

engine::SceneObject* Control(engine::SceneObject& parent, const char* name, Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {120, 120});
  o->add_component<engine::ui::Image>();
  return o;
}

void BuildWidgetTestPopup(engine::SceneObject& root) {
  BuildTraceWindow<WidgetTestPopup>(root);
  auto* w = root.get_component<WidgetTestPopup>();
  w->m_Tabs = BuildTabRow<FactionTabBase, FactionTab>(
      root, "Tabs", 600, std::vector{PropertyType::Fire, PropertyType::Wind, PropertyType::Water});
  w->m_Plus = Control(root, "Plus", {-300, 300})->add_component<ButtonPress>();
  engine::SceneObject* board = PopupTemplates::Child(root, "Board", {0, 0}, {400, 300});
  board->add_component<engine::ui::Image>();
  w->m_Board = board->add_component<DragPressEvent>();
  w->m_Board->SetDragEventValue(20.0f);
  w->m_Info = Control(root, "Info", {300, 300})->add_component<ButtonLongPress>();
  engine::SceneObject* confirm = Control(root, "Confirm", {0, -400});
  w->m_Confirm = confirm->add_component<CustomButton>();
  w->m_Confirm->m_DownButtonSound = ButtonSound::Btn_Normal;
  w->m_Confirm->m_ButtonObjectList = {confirm};
  engine::SceneObject* glow = PopupTemplates::Child(root, "Glow", {0, -600}, {200, 50});
  glow->add_component<engine::ui::Image>()->raycast_target = false;
  w->m_Glow = glow->add_component<TweenImageColor>();
}

class WidgetScreenTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    engine::ui::set_drag_threshold(10.0f);
    engine::TemplateRegistry::add("UI/Popup/WidgetTestPopup", BuildWidgetTestPopup);
    GuiManager::RegisterWindow<WidgetTestPopup>();
  }
  void TearDown() override {
    FactionTab::OnClickEvent.clear();
    FactionTab::OnClickSelfEvent.clear();
    UiWorld::TearDown();
  }
  static std::string Tabs() {
    std::string s;
    for (const char* name : {"Fire", "Wind", "Water"}) {
      auto* image =
          drv::find(std::string("Front/WidgetTestPopup/Tabs/") + name)->get_component<AtlasImage>();
      s += image->GetImageName() == "Tab_On" ? "X" : ".";
    }
    return s;
  }
};

TEST_F(WidgetScreenTest, TheDriverWorksTabsPressesDragsAndTheConfirmOfAScreen) {
  WidgetTestPopup* w = gui->Show<WidgetTestPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Tabs(), "X..");

  // Tapping a tab reaches the screen and moves the tab row; the row keeps its own value.
  ASSERT_TRUE(drv::click("Front/WidgetTestPopup/Tabs/Water"));
  EXPECT_EQ(w->faction, PropertyType::Water);
  EXPECT_EQ(Tabs(), "..X");
  EXPECT_EQ(w->m_Tabs->ButtonType(), PropertyType::Fire);

  // Held 0.65 s: five single steps, then long steps at 0.5 and 0.6 s.
  ASSERT_TRUE(drv::hold("Front/WidgetTestPopup/Plus", 0.65));
  EXPECT_EQ(w->amount, 5 + 20);

  // A drag of 60 in three frames: the press becomes a drag at 20 and reports the whole way.
  ASSERT_TRUE(drv::drag("Front/WidgetTestPopup/Board", {60, 0}, 3));
  EXPECT_EQ(w->boardX, 60.0f);
  ASSERT_TRUE(drv::click("Front/WidgetTestPopup/Board"));

  // The info button's long press needs its full second.
  ASSERT_TRUE(drv::hold("Front/WidgetTestPopup/Info", 0.5));
  ASSERT_TRUE(drv::hold("Front/WidgetTestPopup/Info", 1.1));

  // The confirm fades the glow in over half a second.
  ClearSounds();
  ASSERT_TRUE(drv::click("Front/WidgetTestPopup/Confirm"));
  EXPECT_EQ(SoundList(), (std::vector<ButtonSound>{ButtonSound::Btn_Normal}));
  auto* glow = drv::find("Front/WidgetTestPopup/Glow")->get_component<engine::ui::Image>();
  EXPECT_LT(glow->color.a, 0.1f);
  world().run_seconds(0.6);
  EXPECT_EQ(glow->color.a, 1.0f);
  EXPECT_EQ(w->log, (std::vector<std::string>{"tab Water", "board release", "board tap", "info",
                                              "confirm"}));

  // Hidden, the screen and its tab row leave the static click event.
  gui->Show<WidgetTestPopup>(GuiManager::ELayerType::Front, false);
  EXPECT_EQ(FactionTab::OnClickEvent.count(), 0);
}

}  // namespace
}  // namespace uitest
