#pragma once
// The lobby's dressing: the idle-reward chest, whose picture follows how long the idle reward
// has been accumulating since the last claim and moves on by itself at the next stage; and the
// season theme's decorations on the Back layer, shown only during the main menus each theme
// names, each decoration taking the theme's picture or skin.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/windows/GuiBase.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Canvas;
class Image;
struct Sprite;
}  // namespace engine::ui
namespace engine::anim {
class UiSkeleton;
}

class TreasureboxGroup : public engine::Component {
 public:
  static constexpr size_t kStages = 5;
  std::vector<engine::Ref<engine::SceneObject>> m_obTreasureBox;  // one picture per stage
  // The start of each stage in minutes since the last idle claim.
  std::array<int32_t, kStages> RewardTime{0, 10, 60, 360, 600};
  int32_t remainTime = 0;  // whole seconds since the last claim, as last computed
  engine::SequenceSlot m_IERegisterTime;

  struct Stage {
    size_t index = 0;
    std::optional<int32_t> waitSeconds;  // until the next stage; none at the last or before any
  };
  // The stage of that many seconds since the claim: the last stage whose start is reached; the
  // first, with no wait, when the claim lies in the future.
  static Stage StageOf(int32_t remainSeconds, const std::array<int32_t, kStages>& rewardTime);

  void LoadTreaureBox();
  void ReleaseRigsterTime() { m_IERegisterTime.stop(); }
  void HandlerChangeUserInfo() { LoadTreaureBox(); }

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Sequence IE_RegisterTresureBoxTime(int32_t remainSeconds);
};

// Ties its canvas to the main camera when created.
class AutoBattleCanvas : public engine::Component {
 public:
  engine::Ref<engine::ui::Canvas> m_Canvas;

 protected:
  void on_create() override;
};

// A decoration that follows the season theme each time it is shown: its picture takes the
// theme's sprite at its native size, its skeletal graphic starts again in the theme's skin.
class Theme : public engine::Component {
 public:
  // The themes by index, as the configuration's theme index numbers them.
  enum class Kind : int32_t {
    normal = 0,
    spring = 1,
    summer = 2,
    fall = 3,
    winter = 4,
    year_01 = 5
  };
  static constexpr size_t kKinds = 6;

  engine::Ref<engine::ui::Image> m_image;                            // optional
  engine::Ref<engine::anim::UiSkeleton> m_skeleton;                  // optional
  std::vector<std::shared_ptr<const engine::ui::Sprite>> m_sprites;  // by theme index

  // The skeletal graphic's skin of a theme: the new year's and the winter's own, "normal" for
  // the others.
  static std::string SkinOf(int32_t themeIndex);
  // The configured theme's index, the normal theme's when none is configured.
  static int32_t CurrentIndex();

 protected:
  void on_enable() override;
};

// One theme's decorations and the main menus during which they show.
struct ThemeData {
  engine::Ref<engine::SceneObject> parent;
  std::vector<MainMenuType> activeMenuType;
};

class ThemePopup : public GuiBase {
 public:
  // Indexed by theme index: normal, spring, summer, fall, winter, year_01.
  std::vector<ThemeData> m_themeDatas;

  void InitPopup();
  static void ActiveTheme(const ThemeData& themeData, MainMenuType currMenu);
  void HandleChangeMenu(MainMenuType menuType);
  void BindEvent();
  void RemoveEvent();

  static void Register();

 protected:
  void OnCreate() override {}
  void OnEnter() override {}
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override { RemoveEvent(); }
  void OnDelete() override {}

 private:
  const ThemeData* Current() const;
};
