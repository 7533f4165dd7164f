#pragma once
// The world boss outside its screen: the icons of the open bosses and the two buttons (today's
// boss, yesterday's missions), the one-time sliding banner of a new boss, and a switch that shows
// a scene object only while a boss is out. Each takes its state from the manager when shown and
// again at every daily reset while shown.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/LocalizeString.h"

class ParticleBase;
class RedDotWorldBoss;
class WorldBossUICharacter;

class WorldBossIcon : public engine::Component {
 public:
  // Where a moved icon sits in its parent.
  static constexpr engine::Vec3 kMovedPosition{1678.0f, -565.0f, 0.0f};

  engine::Ref<engine::SceneObject> m_iconObject;
  engine::Ref<WorldBossUICharacter> m_character;
  engine::Ref<LocalizeString> m_grade;
  // The closed-boss button: shown while yesterday's boss is listed as closed.
  bool m_closeIcon = false;
  engine::Ref<RedDotWorldBoss> m_reddot;
  int32_t m_index = 0;

  void InitIcon(int32_t index, bool IsMove);
  void SetLocalPosition();
  void SetCharacter();
  void SetGrade();
  // Opens the boss while one is out; a tap after it left does nothing.
  void OnClick();
  // Always asks the manager, which opens a closed boss's missions.
  void OnClickMission();
};

class WorldBossIconParent : public engine::Component {
 public:
  engine::Ref<WorldBossIcon> m_worldBossButton, m_worldBossMissionButton;
  std::vector<engine::Ref<WorldBossIcon>> m_iconList;

  // Icon i for open boss i (as many as both hold), the boss button for the first, the missions
  // button for the first closed boss.
  void Init();
  void HideAll();

 protected:
  void on_enable() override { Init(); }
  void on_disable() override { Unbind(); }
  void on_destroy() override { Unbind(); }

 private:
  void Unbind();
  bool m_bound = false;
};

class WorldBossBanner : public engine::Component {
 public:
  static constexpr engine::Vec3 kCenterFrom{265, 0, 0}, kCenterTo{-800, 0, 0};
  static constexpr engine::Vec3 kLeftFrom{-840, 373, 0}, kLeftTo{65, 43, 0};
  static constexpr engine::Vec3 kRightFrom{849, 209, 0}, kRightTo{0, -18, 0};

  engine::Ref<engine::SceneObject> m_bannerObject, m_bannerL, m_bannerCenter, m_bannerR;
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;

  // Shown once per boss and device (the manager marks it), never while its switch is off.
  void InitBanner();

 protected:
  void on_enable() override { InitBanner(); }
};

class WorldBossEnable : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_target;
  engine::Ref<ParticleBase> m_particle;

  void Init();

 protected:
  void on_enable() override { Init(); }
  void on_disable() override { Unbind(); }
  void on_destroy() override { Unbind(); }

 private:
  void Unbind();
  bool m_bound = false;
};

namespace WorldBossEntry {

// The lobby's world-boss widgets under `parent`: the icons' parent "WorldBossIcons" with one icon
// for the first open boss, the boss button and the missions button (each a button with the boss
// figure, the step and the red dot), the new-boss banner "WorldBossBanner" and the switch
// "WorldBossEnable" with its glow and particle.
void BuildLobbyWidgets(engine::SceneObject& parent);

}  // namespace WorldBossEntry
