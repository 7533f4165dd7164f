/*
 * Shows the world boss in the lobby: icons, a sliding banner and a switch for a glow and its
 * particle. Each widget reads the shared boss manager when it is enabled; the icons' parent and
 * the switch also register their Init for the daily change and drop it when disabled or destroyed.
 * The parent hides its icons and then turns on those that have a boss, and a tap on an icon goes
 * back to the manager, which opens the popup. BuildLobbyWidgets assembles the widgets while
 * inactive, because enabling them starts this work.
 */
#include "screens/worldboss/WorldBossEntry.h"

#include <algorithm>
#include <utility>

#include "account/TimeEventManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/worldboss/WorldBossManager.h"
#include "engine/tween/tween.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/worldboss/WorldBossPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"

namespace {

WorldBossManager& BossOfEntry() { return *WorldBossManager::Instance(); }

void EntryShow(engine::SceneObject* o, bool shown) {
  if (o) o->set_active(shown);
}

// A move of an object's local position from where it is to `to`.
void EntryMove(engine::SceneObject* o, engine::Vec3 to, float duration, engine::tween::Ease ease,
               float delay) {
  if (!o) return;
  // The start is read at the call, not when the delay ends, so the caller has to place the object
  // first. The tween runs t from 0 to 1: moving x from 265 to -800, t = 0.5 gives -267.5.
  const engine::Vec3 from = o->transform().local_position();
  engine::tween::to([] { return 0.0f; },
                    [o, from, to](float t) {
                      o->transform().set_local_position({from.x + (to.x - from.x) * t,
                                                         from.y + (to.y - from.y) * t,
                                                         from.z + (to.z - from.z) * t});
                    },
                    1.0f, duration)
      .ease(ease)
      .delay(delay)
      .target(o);
}

}  // namespace

// ---- An icon ----

void WorldBossIcon::InitIcon(int32_t index, bool IsMove) {
  m_index = index;
  const WorldBossManager& boss = BossOfEntry();
  // Only the inner object is switched, so the icon's own object stays active and InitIcon can show
  // the part again later.
  EntryShow(m_iconObject.get(), m_closeIcon ? boss.IsShowCloseBoss() : boss.IsEmergence());
  if (IsMove) SetLocalPosition();
  SetCharacter();
  SetGrade();
  if (RedDotWorldBoss* dot = m_reddot.get()) dot->InitReddot(m_index);
}

void WorldBossIcon::SetLocalPosition() { object().transform().set_local_position(kMovedPosition); }

void WorldBossIcon::SetCharacter() {
  WorldBossUICharacter* figure = m_character.get();
  // While no boss is out the figure is left as it was, which also holds for the closed-boss
  // button.
  if (!figure || !BossOfEntry().IsEmergence()) return;
  figure->Init(0, true);
  figure->SetBossShadow(true);
}

void WorldBossIcon::SetGrade() {
  // The label takes the manager's current step for either kind of icon; m_index plays no part in
  // it.
  if (LocalizeString* label = m_grade.get())
    label->SetCustomText(std::to_string(BossOfEntry().GetCurrBossStepID()));
}

void WorldBossIcon::OnClick() {
  if (BossOfEntry().IsEmergence()) BossOfEntry().OpenPopup(m_index);
}

void WorldBossIcon::OnClickMission() { BossOfEntry().OpenPopup(m_index); }

// ---- The icons' parent ----

void WorldBossIconParent::Init() {
  // Init is also the daily-change handler, so it removes its own registration before adding it
  // again. Otherwise each further run would leave one more registration behind.
  Unbind();
  TimeEventManager::OnDailyChange.add(this, &WorldBossIconParent::Init);
  m_bound = true;
  // The code below only switches icons on, so all are hidden first; an icon whose boss has left
  // then stays off.
  HideAll();
  const auto& open = BossOfEntry().GetOpenBossList();
  // With one icon and two open bosses only the first boss gets an icon; with no open boss the loop
  // doesn't run.
  const size_t shown = std::min(m_iconList.size(), open.size());
  for (size_t i = 0; i < shown; ++i) {
    if (WorldBossIcon* icon = m_iconList[i].get()) {
      icon->object().set_active(true);
      icon->InitIcon(open[i], true);
    }
    // The boss button is set inside the loop, so it needs at least one open boss and one place in
    // m_iconList, though that place may be null.
    if (i == 0) {
      if (WorldBossIcon* button = m_worldBossButton.get()) {
        button->object().set_active(true);
        // False keeps the button where the template put it; only the list's icons move to
        // kMovedPosition.
        button->InitIcon(open[0], false);
      }
    }
  }
  const auto& closed = BossOfEntry().GetCloseBossList();
  if (!closed.empty()) {
    if (WorldBossIcon* button = m_worldBossMissionButton.get()) {
      button->object().set_active(true);
      button->InitIcon(closed[0], false);
    }
  }
}

void WorldBossIconParent::HideAll() {
  for (const auto& icon : m_iconList)
    if (icon) icon->object().set_active(false);
  if (WorldBossIcon* button = m_worldBossButton.get()) button->object().set_active(false);
  if (WorldBossIcon* button = m_worldBossMissionButton.get()) button->object().set_active(false);
}

void WorldBossIconParent::Unbind() {
  // Disabling and destroying both end up here, and m_bound makes the second call do nothing.
  if (m_bound) TimeEventManager::OnDailyChange.remove(this, &WorldBossIconParent::Init);
  m_bound = false;
}

// ---- The banner ----

void WorldBossBanner::InitBanner() {
  const bool shown = BossOfEntry().IsShowBanner();
  EntryShow(m_bannerObject.get(), shown);
  if (!shown) return;
  // An earlier run leaves the group at alpha 0 and the parts at their end positions, so all are
  // put back before the tweens start. EntryMove also takes its starting point from these
  // positions.
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) group->alpha = 1.0f;
  if (engine::SceneObject* o = m_bannerCenter.get()) o->transform().set_local_position(kCenterFrom);
  if (engine::SceneObject* o = m_bannerL.get()) o->transform().set_local_position(kLeftFrom);
  if (engine::SceneObject* o = m_bannerR.get()) o->transform().set_local_position(kRightFrom);
  using engine::tween::Ease;
  // The centre drifts for 2 seconds at an even speed, while the sides start at 0.25 s and arrive
  // at 1 s.
  EntryMove(m_bannerCenter.get(), kCenterTo, 2.0f, Ease::Linear, 0.0f);
  EntryMove(m_bannerL.get(), kLeftTo, 0.75f, Ease::OutExpo, 0.25f);
  EntryMove(m_bannerR.get(), kRightTo, 0.75f, Ease::OutExpo, 0.25f);
  // The fade starts at 1.75 s and ends at 2.25 s, so the centre is still moving when it begins and
  // the banner disappears shortly after the centre stops.
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) {
    engine::tween::to([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                      0.0f, 0.5f)
        .ease(Ease::Linear)
        .delay(1.75f)
        .target(group);
  }
}

// ---- The switch ----

void WorldBossEnable::Init() {
  // As with the icons' parent, Init is its own daily handler and must drop the old registration
  // first.
  Unbind();
  TimeEventManager::OnDailyChange.add(this, &WorldBossEnable::Init);
  m_bound = true;
  const bool out = BossOfEntry().IsEmergence();
  // The switch's own object stays active and only the target is hidden; hiding itself would run
  // on_disable and lose the daily registration that turns the target on again.
  EntryShow(m_target.get(), out);
  if (ParticleBase* particle = m_particle.get()) {
    particle->object().set_active(out);
    particle->InitParticleForUI(nullptr, 1.0f);
  }
}

void WorldBossEnable::Unbind() {
  if (m_bound) TimeEventManager::OnDailyChange.remove(this, &WorldBossEnable::Init);
  m_bound = false;
}

// ---- The lobby's widgets ----

namespace {

// An icon "name" at `pos`: the icon's shown part "Shown" is its button, with the figure, the
// step's label and the red dot.
WorldBossIcon* BuildEntryIcon(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                              bool closed) {
  // The component sits on the outer object and the button on the inner one, so when InitIcon hides
  // the inner part the button goes with it.
  engine::SceneObject* root = PopupTemplates::Child(parent, name, pos, {160, 160});
  auto* icon = root->add_component<WorldBossIcon>();
  icon->m_closeIcon = closed;
  engine::SceneObject* shown = PopupTemplates::Stretched(*root, "Shown");
  icon->m_iconObject = shown;
  shown->add_component<engine::ui::Image>();
  // The kind of icon picks the handler: the closed one has to open missions even when no boss is
  // out, which OnClick would refuse.
  shown->add_component<engine::ui::Button>()->on_click.add(
      icon, closed ? &WorldBossIcon::OnClickMission : &WorldBossIcon::OnClick);
  engine::SceneObject* figure = PopupTemplates::Child(*shown, "Character", {0, 10}, {140, 140});
  auto* character = figure->add_component<WorldBossUICharacter>();
  character->m_character = figure->add_component<engine::anim::UiSkeleton>();
  icon->m_character = character;
  icon->m_grade = PopupTemplates::Label(*shown, "Grade", {0, -70}, {120, 30});
  engine::SceneObject* dot = PopupTemplates::Child(*shown, "RedDot", {60, 60}, {30, 30});
  // The dot lies over the button, so it takes no raycasts and leaves the taps to it.
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  dot->add_component<AtlasImage>();
  icon->m_reddot = dot->add_component<RedDotWorldBoss>();
  return icon;
}

}  // namespace

namespace WorldBossEntry {

void BuildLobbyWidgets(engine::SceneObject& parent) {
  // Built inactive and shown at once, so each widget lays itself out from a complete template.
  engine::SceneObject* icons =
      PopupTemplates::Child(parent, "WorldBossIcons", {380, 200}, {400, 400});
  icons->set_active(false);
  auto* iconParent = icons->add_component<WorldBossIconParent>();
  iconParent->m_iconList = {BuildEntryIcon(*icons, "Icon0", {0, 120}, false)};
  iconParent->m_worldBossButton = BuildEntryIcon(*icons, "BossButton", {0, -60}, false);
  iconParent->m_worldBossMissionButton = BuildEntryIcon(*icons, "MissionButton", {0, -240}, true);

  engine::SceneObject* bannerRoot =
      PopupTemplates::Child(parent, "WorldBossBanner", {0, 300}, {1080, 400});
  bannerRoot->set_active(false);
  auto* banner = bannerRoot->add_component<WorldBossBanner>();
  banner->m_canvasGroup = bannerRoot->add_component<engine::ui::CanvasGroup>();
  engine::SceneObject* bannerObject = PopupTemplates::Stretched(*bannerRoot, "Banner");
  banner->m_bannerObject = bannerObject;
  // Each pair names a child and the banner field that receives it. All three are built at the same
  // place, because InitBanner sets their starting positions.
  for (auto [name, part] : {std::pair{"Left", &WorldBossBanner::m_bannerL},
                            std::pair{"Center", &WorldBossBanner::m_bannerCenter},
                            std::pair{"Right", &WorldBossBanner::m_bannerR}}) {
    engine::SceneObject* o = PopupTemplates::Child(*bannerObject, name, {0, 0}, {600, 200});
    o->add_component<engine::ui::Image>()->raycast_target = false;
    banner->*part = o;
  }

  engine::SceneObject* switchRoot =
      PopupTemplates::Child(parent, "WorldBossEnable", {380, 200}, {200, 200});
  switchRoot->set_active(false);
  auto* enable = switchRoot->add_component<WorldBossEnable>();
  engine::SceneObject* glow = PopupTemplates::Stretched(*switchRoot, "Glow");
  glow->add_component<engine::ui::Image>()->raycast_target = false;
  enable->m_target = glow;
  engine::SceneObject* effect = PopupTemplates::Child(*switchRoot, "Effect", {0, 0}, {10, 10});
  enable->m_particle = effect->add_component<ParticleBase>();
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;

  // Activation runs on_enable and with it Init or InitBanner, so these calls must stay after the
  // last reference has been set.
  icons->set_active(true);
  bannerRoot->set_active(true);
  switchRoot->set_active(true);
}

}  // namespace WorldBossEntry
