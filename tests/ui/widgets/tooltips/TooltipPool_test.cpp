// The pooled tooltip views by kind: each kind takes its template's view from the tooltip pool,
// an unload hides it and gives it back so that the next take reuses the object, and a kind
// without template gives none without touching the pool; an unload never throws out.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/base/log.h"
#include "ui/widgets/tooltips/TooltipUIBase.h"
#include "ui/widgets/tooltips/TooltipWorld.h"

namespace {

class TooltipPoolTest : public uitest::TooltipWorld {
 protected:
  static ObjectPool* TooltipObjectPool() {
    return ObjectPoolManager::Instance()->m_dicObjectPool[AssetBundleType::Prefab_UI_Tooltip].get();
  }
  // Every object the tooltip pool has made, over all its templates.
  static size_t AllMadeViews() {
    size_t n = 0;
    for (TooltipType kind : uitest::kTooltipKinds) n += uitest::MadeTooltipViews(kind);
    return n;
  }
};

TEST_F(TooltipPoolTest, EachKindTakesItsTemplatesViewAndAnUnloadGivesTheSameObjectBackHidden) {
  struct Case {
    TooltipType kind;
    const char* name;
  };
  const Case cases[] = {
      {TooltipType::Description, "TooltipUI_Desc"},
      {TooltipType::TitleDescription, "TooltipUI_TitleDesc"},
      {TooltipType::Actor, "TooltipUI_Unit"},
      {TooltipType::Equip, "TooltipUI_Rune"},
      {TooltipType::Item, "TooltipUI_Item"},
      {TooltipType::Skill, "TooltipUI_Skill"},
      {TooltipType::SkillClose, "TooltipUI_SkillClose"},
      {TooltipType::Faction, "TooltipUI_Faction"},
      {TooltipType::FactionHelp, "TooltipUI_FactionHelp"},
      {TooltipType::IconDescription, "TooltipUI_IconDesc"},
      {TooltipType::Guild, "TooltipUI_Guild"},
      {TooltipType::UnitList, "TooltipUI_UnitList"},
      {TooltipType::Percent, "TooltipUI_Percent"},
  };
  ASSERT_EQ(std::size(cases), std::size(uitest::kTooltipKinds));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TooltipPool::TemplateName(c.kind), c.name);
    TooltipUIBase* view = TooltipPool::LoadTooltipUI(c.kind);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTooltipType(), c.kind);
    EXPECT_TRUE(view->object().active_in_hierarchy());
    EXPECT_EQ(view->object().parent()->name(), ObjectPool::UsedParentName);

    TooltipPool::UnloadTooltipUI(view);
    EXPECT_FALSE(view->object().active_self());
    EXPECT_EQ(view->object().parent()->name(), ObjectPool::UnusedParentName);

    TooltipUIBase* again = TooltipPool::LoadTooltipUI(c.kind);
    EXPECT_EQ(again, view);
    EXPECT_EQ(uitest::MadeTooltipViews(c.kind), 1u);
    TooltipPool::UnloadTooltipUI(again);
  }
}

TEST_F(TooltipPoolTest, AKindWithoutTemplateGivesNoneAndTouchesNoPool) {
  ASSERT_NE(TooltipObjectPool(), nullptr);
  const size_t templates = TooltipObjectPool()->objectList.size();
  const TooltipType kinds[] = {TooltipType::Unknown, static_cast<TooltipType>(14),
                               static_cast<TooltipType>(-1), static_cast<TooltipType>(1000)};
  for (TooltipType kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_TRUE(TooltipPool::TemplateName(kind).empty());
    EXPECT_EQ(TooltipPool::LoadTooltipUI(kind), nullptr);
  }
  EXPECT_EQ(TooltipObjectPool()->objectList.size(), templates);
  EXPECT_EQ(AllMadeViews(), 0u);
  TooltipPool::UnloadTooltipUI(nullptr);  // nothing to unload: nothing happens
  EXPECT_EQ(AllMadeViews(), 0u);
}

// A view whose hide step fails, standing for any failure on the unload's way.
class FailingTooltipUI : public TooltipUIBase {
 public:
  TooltipType GetTooltipType() const override { return TooltipType::Description; }
  void SetData(TooltipDataBase&) override {}
  void Align() override {}
  void Clear() override { throw std::runtime_error("the view's labels are gone"); }
};

TEST_F(TooltipPoolTest, AFailingUnloadIsLoggedAndNeverThrownOut) {
  std::vector<std::string> errors;
  const uint64_t listener =
      engine::log::add_listener([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) errors.emplace_back(text);
      });
  auto* view = world().create_object("Failing")->add_component<FailingTooltipUI>();
  EXPECT_NO_THROW(TooltipPool::UnloadTooltipUI(view));
  engine::log::remove_listener(listener);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("the view's labels are gone"), std::string::npos);
  EXPECT_EQ(AllMadeViews(), 0u);
}

}  // namespace
