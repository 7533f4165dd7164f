#pragma once
// The player icon: a player's (or a unit's) picture in its frame and background, with the level,
// gender and tier marks the icon's profile type shows, a tap callback and a greyed look. The
// battle statistics, the result popups and the player lists show players through it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "model/battle/PlayerProfileInfo.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class PlayerProfileSlot : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_Icon, m_Frame, m_Background, m_Gender;
  engine::Ref<LocalizeString> m_Level, m_Tier;
  engine::Ref<engine::SceneObject> m_Disable;
  engine::Ref<engine::ui::Button> m_Button;
  PlayerProfileInfo m_Info;
  std::function<void(const PlayerProfileInfo&)> m_OnClick;

  // The profile ids "icon;frame;background" of a profile's detail, a missing or non-number part
  // as 0.
  struct ProfileIds {
    int32_t icon = 0, frame = 0, background = 0;
  };
  static ProfileIds ReadProfileIds(const std::string& detail);
  // Which marks a profile type shows: the level (GENERIC, HIDESEX), the tier in place of the
  // level (the SHOWTIER kinds), the gender (GENERIC, HIDELEVEL, HIDELEVELSHOWTIER). Monster icons
  // show none.
  static bool ShowsLevel(PlayerProfileType type);
  static bool ShowsTier(PlayerProfileType type);
  static bool ShowsGender(PlayerProfileType type);
  // A unit's icon: the unit's picture alone; touchable icons take the tap.
  static PlayerProfileInfo UnitIcon(int32_t unitID, bool touchable);

  // Fills the icon: picture of the icon id's unit, frame and background of the frame and
  // background decorations (none for monsters), the marks of the type, the greyed look; a tap
  // calls onClick with the profile (no callback: taps do nothing).
  void InitializeSlot(PlayerProfileInfo info, std::function<void(const PlayerProfileInfo&)> onClick,
                      bool disable);
  void OnClick();

  // Builds an icon of `size` under `parent`.
  static PlayerProfileSlot* Build(engine::SceneObject& parent, const char* name,
                                  engine::ui::Vec2 pos, float size);
};
