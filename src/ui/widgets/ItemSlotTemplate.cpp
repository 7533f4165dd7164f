/*
 * Creates the object tree of one item slot in code and hands out its parts through an ItemBoxCache
 * on the root. Build first gives the root its size, click surface, cache, canvas group and button,
 * then adds pictures, groups and labels through the small helpers and stores each in the cache. No
 * item data is read here. Components are added without looking for existing ones, so Build is
 * meant to run once per root.
 */
#include "ui/widgets/ItemSlotTemplate.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/popups/PopupTemplates.h"

namespace ItemSlotTemplate {

namespace {

using engine::SceneObject;
using engine::ui::Vec2;

// The Image has raycast_target off so that the picture does not take pointer hits meant for the
// click surface on the root. Callers get the AtlasImage, the part the cache keeps.
AtlasImage* Picture(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
  SceneObject* o = PopupTemplates::Child(parent, name.c_str(), pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

AtlasImage* Filling(SceneObject& parent, const char* name) {
  SceneObject* o = PopupTemplates::Stretched(parent, name);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

SceneObject* Group(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  return PopupTemplates::Child(parent, name, pos, size);
}

void StarRow(SceneObject& parent, int32_t count, std::vector<engine::Ref<AtlasImage>>& row) {
  for (int32_t i = 0; i < count; ++i) {
    // Centres the row on the parent with a step of 20, the width of a star: five stars stand at
    // -40, -20, 0, 20 and 40, four at -30, -10, 10 and 30.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 20.0f;
    row.emplace_back(Picture(parent, "Star" + std::to_string(i + 1), {x, 0}, {20, 20}));
  }
}

}  // namespace

ItemBoxCache* Build(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {kSize, kSize};
  root.add_component<engine::ui::Image>();  // the click surface
  auto* cache = root.add_component<ItemBoxCache>();
  cache->m_CanvasGroup = root.add_component<engine::ui::CanvasGroup>();
  auto* button = root.add_component<CustomButton>();
  button->m_ButtonObjectList = {&root};
  cache->m_BackgroundButton = button;

  cache->m_Background = Filling(root, "Background");
  cache->m_DecoEffect = PopupTemplates::Stretched(root, "DecoEffect");
  cache->m_Character = Filling(root, "Character");
  cache->m_Icon = Picture(root, "Icon", {0, 0}, {100, 100});
  cache->m_Frame = Filling(root, "Frame");
  cache->m_Glow = Filling(root, "Glow");
  // This icon, the faction group and the faction effect share the position (-40, 40), as the epic
  // icon and the advance group share (40, 40). Two of them active at once would overlap.
  cache->m_ItemTypeIcon = Picture(root, "ItemTypeIcon", {-40, 40}, {32, 32});
  cache->m_OriginalEpicIcon = Picture(root, "OriginalEpicIcon", {40, 40}, {32, 32});
  SceneObject* faction = Group(root, "FactionParent", {-40, 40}, {36, 36});
  cache->m_FactionParent = faction;
  cache->m_FactionIcon = Picture(*faction, "FactionIcon", {0, 0}, {36, 36});
  cache->m_FactionEffect = Picture(root, "FactionEffect", {-40, 40}, {44, 44});
  SceneObject* heroStars = Group(root, "HeroGradeParent", {0, -44}, {100, 20});
  cache->m_HeroGradeParent = heroStars;
  StarRow(*heroStars, kHeroStars, cache->m_arrHeroStar);
  SceneObject* gradeStars = Group(root, "EquipGradeParent", {0, 44}, {100, 20});
  cache->m_EquipGradeParent = gradeStars;
  StarRow(*gradeStars, kGradeStars, cache->m_arrGradeStar);
  SceneObject* advance = Group(root, "AdvanceGradeParent", {40, 40}, {40, 30});
  cache->m_AdvanceGradeParent = advance;
  cache->m_Advance = PopupTemplates::Label(*advance, "Advance", {0, 0}, {40, 30});
  SceneObject* timer = Group(root, "TimerParent", {0, 40}, {100, 30});
  cache->m_TimerParent = timer;
  cache->m_TimerText = PopupTemplates::Label(*timer, "TimerText", {0, 0}, {100, 30});
  cache->m_checkIcon = Picture(root, "CheckIcon", {0, 0}, {60, 60});
  cache->m_Amount = PopupTemplates::Label(root, "Amount", {0, -40}, {110, 30});
  return cache;
}

}  // namespace ItemSlotTemplate
