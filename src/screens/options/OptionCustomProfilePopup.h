#pragma once
// The icon's three decorations, one tab each: portraits (the hero rows; the ones the player never
// owned greyed), frames (greyed when not usable, a held time-limited frame with its expiry) and
// backgrounds (all usable). A tap chooses for the large preview; a locked choice previews greyed
// (a locked frame shows for a moment how to obtain it) and reverts to the account's own before
// every tab change and before confirming. Confirm sends the account's current profile with the
// preview's decorations through Account/UpdateProfile and closes without waiting for the reply.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/UserData.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "model/ProfileSkinType.h"
#include "model/ProfileSlotDetail.h"
#include "profile/ProfileChoices.h"
#include "tables/registry/Index.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

// One row of the list: an icon and the text under it.
class CustomProfileSlotEntity : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Slot/CustomProfileSlotEntity";

  engine::Ref<PlayerProfileSlot> m_profileSlot;
  engine::Ref<LocalizeString> m_expire;

  // Shows the record in the row's icon (greyed as asked) and hides the text.
  void InitializeSlot(PlayerProfileInfo info, std::function<void(const PlayerProfileInfo&)> onClick,
                      bool disable);
  // An empty text hides the label; a key or a ready text shows.
  void SetText(const ProfileChoices::Label& text);
  PlayerProfileSlot* Slot() { return m_profileSlot.get(); }
};

class ScrollContent_CustomProfileSlotEntity : public ScrollContent<CustomProfileSlotEntity> {};

class OptionCustomProfilePopup : public PopupBase {
 public:
  // The panel telling how to obtain a locked frame: its fades and the time it stays.
  static constexpr float kDescFade = 0.2f;
  static constexpr float kDescStay = 1.0f;

  // Indexed by ProfileSkinType: portraits (ICON), frames (PROFILE), backgrounds.
  std::vector<engine::Ref<engine::ui::Toggle>> m_liToggle;
  engine::Ref<ScrollContent_CustomProfileSlotEntity> m_ScrollContent;
  engine::Ref<PlayerProfileSlot> m_cHeroMainTarget;
  engine::Ref<LocalizeString> m_itemName;
  engine::Ref<engine::ui::CanvasGroup> m_getDescCanvas;
  engine::Ref<LocalizeString> m_getDescText;

  SProfile m_curProfile;
  std::vector<Shared<const TableData::TableData_Unitbase>> m_tUnitBase;
  ProfileChoices::Books m_tCurMyUnit;
  ProfileChoices::Skins m_tCurMySkin;
  TableManager::Rows<TableData::TableData_Profileskin> m_tProfileSkin;
  // The decorations chosen: what the preview shows and confirm sends (after reverting).
  ProfileSlotDetail m_accountDetail;
  ProfileSkinType m_curToggleType = ProfileSkinType::ICON;
  bool m_isPlayToggleSound = false;

  // Called right after the popup is shown.
  void InitializePopup();
  // The confirm button.
  void OnClick_ConfirmUpdate();
  void OnExit() override;
  // The chosen frame and portrait back to the account's when locked; the preview shows the choice.
  void Refresh();

  // Shows the popup on the Front layer and initializes it.
  static void Open();
  static void Register();

 private:
  void OnToggle(ProfileSkinType type, bool on);
  void InitializeScroll();
  void HandlerUnitIcon(int32_t index, CustomProfileSlotEntity* row);
  void HandlerFrame(int32_t index, CustomProfileSlotEntity* row);
  void HandlerBackground(int32_t index, CustomProfileSlotEntity* row);
  void OnChangeProfileSlot_UnitIcon(int32_t id);
  void OnChangeProfileSlot_Frame(int32_t id);
  void OnChangeProfileSlot_Background(int32_t id);
  void ShowFrameDescription(const TableData::TableData_Profileskin& row);
  void SetItemName(const ProfileChoices::Label& name);
  // The name under the preview for a frame: its name, with its expiry when it lasts a while.
  void SetFrameLocalize(int32_t id);
  // The Name key of the offered hero row of that id; empty when none.
  std::string PortraitName(int32_t id) const;
  void SetPreviewDisabled(bool disable);
  void SetDescAlpha(float alpha);
  float DescAlpha() const;
  void StopDescFade();

  engine::tween::Tween m_descFade;
};
