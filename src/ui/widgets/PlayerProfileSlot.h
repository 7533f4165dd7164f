#pragma once
// The player icon: a player's (or a unit's) portrait in its frame on its background, with the
// level, gender and tier marks the icon's profile type shows, a shine over frames that have one,
// a tap callback and a greyed look. Every screen that shows a player shows it through this
// widget. While shown, an icon that shows the local player's current profile follows the account:
// after a change of the player's info it redraws from the account and is no longer greyed. An
// icon showing anything else of the local player (a decoration choice, another area's character,
// an older level) keeps what it shows.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "model/PlayerProfileInfo.h"
#include "model/ProfileSlotDetail.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class PlayerProfileSlot : public engine::Component {
 public:
  // Any part may be missing from a template; every step skips a missing one.
  engine::Ref<AtlasImage> m_Icon, m_Frame, m_Background, m_Gender, m_Tier;
  engine::Ref<LocalizeString> m_Level;
  engine::Ref<engine::SceneObject> m_LevelParent;  // holds the level text
  engine::Ref<engine::SceneObject> m_UIShiny;      // the frame's shine, active while it runs
  engine::Ref<engine::ui::Button> m_Button;
  PlayerProfileInfo m_Info;
  std::function<void(const PlayerProfileInfo&)> m_OnClick;

  // The decorations of a profile id text; kept for the callers that read ids without an icon.
  struct ProfileIds {
    int32_t icon = 0, frame = 0, background = 0;
  };
  static ProfileIds ReadProfileIds(const std::string& detail);
  // Which marks a profile type shows: the level (NONE, GENERIC, HIDESEX), the tier (the two
  // SHOWTIER kinds), the gender (NONE, GENERIC, HIDELEVEL, HIDELEVELSHOWTIER). Monster icons show
  // none; a type past the last monster kind shows level and gender.
  static bool ShowsLevel(PlayerProfileType type);
  static bool ShowsTier(PlayerProfileType type);
  static bool ShowsGender(PlayerProfileType type);
  // A unit's icon: the unit's portrait alone; touchable icons take the tap.
  static PlayerProfileInfo UnitIcon(int32_t unitID, bool touchable);

  // Shows a record: the marks of its type, the level text, the portrait (looked up only when its
  // id differs from the one shown, and shown only when its sprite exists), the frame and
  // background (the "_0" pictures without a row), the gender and tier marks, then the greyed look.
  // A tap calls onClick with the record, except on a MONSTER icon; onClick may be empty.
  void InitializeSlot(PlayerProfileInfo info, std::function<void(const PlayerProfileInfo&)> onClick,
                      bool disable);
  // The blank icon: portrait, level, gender and tier hidden, the portrait forgotten (the next one
  // is looked up again), not greyed; frame and background stay.
  void DefaultUser();
  // Greys every shown picture of the icon (0.5 grey) or gives it back its colour; the shine runs
  // only while not greyed.
  void SetDisable(bool disable);
  // Replaces the decorations of the record shown: frame, background, then portrait. The icon
  // then shows a choice, and no longer follows the account.
  void SetDetail(const ProfileSlotDetail& detail);
  const ProfileSlotDetail& GetDetail() const { return m_Info.detail; }
  engine::ui::RectTransform* GetRectTransform();
  bool IsEnabled() const { return m_Enabled; }
  bool IsShinyFrame() const { return m_EnableUIShiny; }
  void OnClick();

  // Builds an icon of `size` under `parent`.
  static PlayerProfileSlot* Build(engine::SceneObject& parent, const char* name,
                                  engine::ui::Vec2 pos, float size);

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  void SetPortrait(int32_t tableid);
  void SetFrame(int32_t frameid);
  void SetBackground(int32_t backgroundid);
  void RefreshShine();
  void OnChangeUserInfo();

  int32_t m_UnitbaseID = 0;  // the hero row whose portrait is shown; 0: none looked up
  // Whether the record shown was the local player's current profile (decorations and level)
  // when it was set: only then does the icon follow the account's changes.
  bool m_FollowsAccount = false;
  engine::ui::RectTransform* m_RectTransform = nullptr;
  bool m_EnableUIShiny = false;
  bool m_Enabled = true;
};
