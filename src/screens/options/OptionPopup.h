#pragma once
// The player's own page, on two tabs. The information tab shows the combat power, name, guild, id,
// campaign progress, message, gender and icon with the five representative heroes, and opens the
// profile editors, the customer page and the community links; the id copies to the clipboard.
// The settings tab holds the three volumes, the seven game options and the three push choices,
// and opens the privacy page, the coupon popup, the server regions and the credits. Closing always
// sends the player's current name and profile to the chat server.

#include <cstdint>
#include <vector>

#include "account/UserData.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/troops/TroopChangeNamePopup.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/windows/GuiBase.h"

class UserInfoViewEntity : public engine::Component {
 public:
  // Shown as the guild name of a player without a guild.
  static constexpr const char* kNoGuild = "---------";
  // The opacity of the mark of a player who chose no gender.
  static constexpr float kNoGenderOpacity = 0.7f;

  engine::Ref<LocalizeString> m_curNickName, m_curGuildName, m_curToken, m_curMsg, m_curPower,
      m_curCampaign;
  std::vector<engine::Ref<HeroOptionTroopSlot>> m_SlotTroop;
  engine::Ref<PlayerProfileSlot> m_PlayerSlot;
  engine::Ref<AtlasImage> m_curGender;
  std::vector<Shared<ZKShare::Define::SHero>> mCurRepresentativeHeros;

  void View(const UserData& userData);
  // The first five heroes of the sorted roster in the first slots; the rest empty and marked.
  void LoadRepresentativeTroopSlot();

  void OnClick_NickName();
  void OnClick_Message();
  void OnClick_Icon();
  void OnClick_Gender();
  void OnClick_Account();
  void OnClick_Customer();
  void OnClick_Language();
  void OnClick_Community();
  // Copies the player id to the clipboard with a toast.
  void OnClick_PlayerId();
};

class UserOptionViewEntity : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> m_curBGMSlider, m_curEffectSlider, m_curVoiceSlider;
  engine::Ref<engine::ui::Toggle> SETTING_POWERSAVEING_MODE, SETTING_HP_VIEW, SETTING_PLAY_VIDEO,
      SETTING_COMBAT_TEXT_VIEW, SETTING_TOUCH_EFFECT_VIEW, SETTING_GACHA_NOTICE_VIEW,
      SETTING_WHISPER_NOTICE_VIEW;
  engine::Ref<engine::ui::Toggle> ALRAM_PushAll_Toggles, ALRAM_PushNight_Toggles,
      ALRAM_PushAdvertise_Toggles;
  engine::Ref<engine::SceneObject> COUPON_BUTTON, REGION_BUTTON;

  // Re-reads every stored value and attaches the writers.
  void View();
  // The push toggles set from the stored flags, with their changers.
  void SetPushToggles();
  // A push change stored: the toggles show what was stored.
  void CallbackPushOnOff();
  // A push change that failed: the indicator lifts and the toggles show the stored flags.
  void OnPushFailed();

  void OnClick_Privacy();
  // The coupon popup, without the button sound.
  void OnClick_Coupon();
  void OnClick_Channel();
  void OnClick_Region();
  void OnClick_Credits();
};

class OptionPopup : public GuiBase {
 public:
  engine::Ref<engine::ui::Toggle> toggle_Action_UserInfo, toggle_Action_OptionInfo;
  engine::Ref<UserInfoViewEntity> m_cUserInfoView;
  engine::Ref<UserOptionViewEntity> m_cUserOptionView;
  engine::Ref<LocalizeString> m_curTextTitle;
  bool m_isShowToggleSound = false;

  void OnClick_Exit();
  // Hides the popup and sends the player to the chat server.
  void OnExit() override;

  // Shows the popup on the Front layer.
  static void Open();
  static void Register();

 protected:
  void OnCreate() override;
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override { Unsubscribe(); }
  void OnDelete() override { Unsubscribe(); }

 private:
  // A tab switched: on shows its view only and draws it; off keeps the shown tab on.
  void OnToggleTab(bool information, bool on);
  void OnChangeUserInfo();
  void OnChangeAllHero();
  void Unsubscribe();
};
