// Window templates and sprite atlases found in the asset bundles when the client has no built-in
// one, next to the built-in ones that win when both exist.
#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/io/fs.h"
#include "support/TempPaths.h"
#include "ui/UiWorld.h"
#include "ui/widgets/AtlasManager.h"

class BundleWindow : public TraceWindowBase<BundleWindow> {};
class WrongBuilderWindow : public TraceWindowBase<WrongBuilderWindow> {};
class UnknownBuilderWindow : public TraceWindowBase<UnknownBuilderWindow> {};
class NoEntryWindow : public TraceWindowBase<NoEntryWindow> {};
class BuiltInWindow : public TraceWindowBase<BuiltInWindow> {};

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

class BundleLoadingTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    engine::Resources::unload_all();
    GuiManager::RegisterWindow<BundleWindow>();
    GuiManager::RegisterWindow<WrongBuilderWindow>();
    GuiManager::RegisterWindow<UnknownBuilderWindow>();
    GuiManager::RegisterWindow<NoEntryWindow>();
    GuiManager::RegisterWindow<BuiltInWindow>();
    engine::TemplateRegistry::add("Test/BundleWindowBuilder", BuildTraceWindow<BundleWindow>);
    engine::TemplateRegistry::add("Test/BuiltInWindowBuilder", BuildTraceWindow<BuiltInWindow>);
    engine::TemplateRegistry::add("UI/Popup/BuiltInWindow", BuildTraceWindow<BuiltInWindow>);
  }
  void TearDown() override {
    for (const char* name :
         {"Test/BundleWindowBuilder", "Test/BuiltInWindowBuilder", "UI/Popup/BuiltInWindow"}) {
      engine::TemplateRegistry::remove(name);
    }
    engine::Resources::unload_all();
    UiWorld::TearDown();
  }
  void Bundle(const std::string& name, const std::vector<engine::BundleFile>& files) {
    ASSERT_TRUE(engine::pack_bundle(temp.paths().shipped / "AssetBundle" / name, files).ok());
  }
  testsupport::TempPaths temp;
};

TEST_F(BundleLoadingTest, AWindowWithoutBuiltInTemplateComesFromThePopupBundle) {
  // The built-in window's entry names a builder that would make another window: the built-in
  // template is taken first.
  Bundle("prefabs/ui/popup.pak",
         {{"BundleWindow", "template", "template", "Test/BundleWindowBuilder"},
          {"WrongBuilderWindow", "template", "template", "Test/BundleWindowBuilder"},
          {"UnknownBuilderWindow", "template", "template", "Test/NoSuchBuilder"},
          {"BuiltInWindow", "template", "template", "Test/BundleWindowBuilder"}});
  struct Case {
    const char* key;
    bool opens;
    Strings trace;  // the hooks of the first frame and, for a refused copy, of its end
  };
  const Case cases[] = {
      {"BundleWindow",
       true,
       {"BundleWindow.OnCreate", "BundleWindow.OnEnter", "BundleWindow.OnStart+k"}},
      {"BuiltInWindow",
       true,
       {"BuiltInWindow.OnCreate", "BuiltInWindow.OnEnter", "BuiltInWindow.OnStart+k"}},
      {"UnknownBuilderWindow", false, {}},
      {"NoEntryWindow", false, {}},
      // A template whose window is of another class is made, refused and destroyed.
      {"WrongBuilderWindow",
       false,
       {"BundleWindow.OnCreate", "BundleWindow.OnEnter", "BundleWindow.OnLeave",
        "BundleWindow.OnDelete"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    gui->HideGuiBaseAll(true);
    world().tick();
    Take();
    GuiBase* w = gui->ShowByKey(c.key, GuiManager::ELayerType::Front, true, std::nullopt);
    EXPECT_EQ(w != nullptr, c.opens);
    world().tick();  // a refused copy is gone at the end of the frame
    EXPECT_EQ(engine::ui::driver::visible("Front/" + std::string(c.key)), c.opens);
    EXPECT_EQ(Take(), c.trace);
    if (w) {
      EXPECT_EQ(w->TypeName(), c.key);
    }
  }
}

TEST_F(BundleLoadingTest, AnAtlasWithoutBuiltInFileComesFromTheAtlasBundle) {
  AtlasManager* m = AtlasManager::Instance();
  Bundle("atlas.pak", {{"UIICON", "spriteatlas", "spriteatlas",
                        R"({"sprites": [{"name": "star", "rect": [0, 0, 10, 20]}]})"},
                       {"UICOMMON", "spriteatlas", "spriteatlas",
                        R"({"sprites": [{"name": "frame", "rect": [0, 0, 1, 1]}]})"}});
  ASSERT_TRUE(engine::fs::write_all(temp.paths().resources / "Atlas" / "UICOMMON.spriteatlas",
                                    R"({"sprites": [{"name": "frame", "rect": [0, 0, 120, 80]}]})")
                  .ok());
  struct Case {
    AtlasType type;
    const char* sprite;
    bool found;
    float width;
  };
  const Case cases[] = {
      {AtlasType::UIICON, "star", true, 10},      // only in the bundle
      {AtlasType::UICOMMON, "frame", true, 120},  // the built-in file wins
      {AtlasType::UIICON, "moon", false, 0},      // the bundle's atlas lacks the sprite
      {AtlasType::UITOWER, "star", false, 0},     // in neither place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    auto sprite = m->RequestAtlasSprite(c.type, c.sprite, false);
    ASSERT_EQ(sprite != nullptr, c.found);
    if (!sprite) continue;
    EXPECT_EQ(sprite->name, std::string(c.sprite) + "(Clone)");
    EXPECT_EQ(sprite->rect.width, c.width);
  }
  EXPECT_EQ(AtlasManager::m_dicAtlas.count(static_cast<int32_t>(AtlasType::UITOWER)), 0u);
}

}  // namespace
}  // namespace uitest
