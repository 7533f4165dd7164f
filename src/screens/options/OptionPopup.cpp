/*
 * Builds and runs the options window, which has two tabs: the player's information and the
 * settings. Entering wires the tabs, subscribes to account and hero changes and opens the
 * information page; OnToggleTab then swaps the pages and refills the one it shows. The information
 * page is filled from AccountManager and refilled when the account reports a change, so the popups
 * opened from its buttons need not call back. The settings page loads each control from storage
 * and attaches a listener that writes a change at once, so there is no save button. Push settings
 * differ: they go through DravManager and are read again after each answer.
 */
#include "screens/options/OptionPopup.h"

#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/AccountProfile.h"
#include "account/Helper_UserStatus.h"
#include "battle/Helper_Hero.h"
#include "battle/presentation/AudioManager.h"
#include "content/chat/ChatServerManager.h"
#include "content/heroes/HeroHooks.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/io/http.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/Option_Sound.h"
#include "net/GameServer.h"
#include "platform/DravManager.h"
#include "profile/OptionManager.h"
#include "screens/options/ChannelSelectPopup.h"
#include "screens/options/OptionAccountSettingsPopup.h"
#include "screens/options/OptionChangeGenderPopup.h"
#include "screens/options/OptionChangeNickNamePopup.h"
#include "screens/options/OptionChangeProfilePopup.h"
#include "screens/options/OptionCustomProfilePopup.h"
#include "screens/options/OptionInputCouponPopup.h"
#include "screens/options/OptionLanguagePopup.h"
#include "screens/options/RegionSelectPopup.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/AtlasType.h"
#include "ui/windows/GuiManager.h"

namespace {

using Gender = ZKShare::Define::Gender;
using engine::SceneObject;
using PopupTemplates::Child;

// The number of troop slots built; LoadRepresentativeTroopSlot goes by the size of the slot list,
// not by this constant.
constexpr int32_t kRepresentativeSlots = 5;

// Gives null while the application quits, so callers test the result before they show a popup, a
// toast or the loading cover.
GuiManager* OptionGui() { return GuiManager::IsQuitting() ? nullptr : GuiManager::Instance(); }

// Opens a gate address only as an absolute http or https address.
void OpenGateAddress(size_t which) {
  const std::string& address = GameServer::URL[which];
  // An empty or relative address, or one with another scheme, is dropped without a message, so the
  // button then does nothing beyond its click sound.
  if (!engine::http::is_absolute_http_url(address)) return;
  if (engine::World* w = engine::World::current()) w->application().open_url(address);
}

// Returns the toggle without a listener. The settings view attaches one each time it is shown,
// after the stored value has been set.
engine::ui::Toggle* ViewToggle(SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                               const char* key) {
  SceneObject* o = Child(parent, name, pos, {400, 80});
  o->add_component<engine::ui::Image>();
  PopupTemplates::Label(*o, "Text", {0, 0}, {380, 70})->SetLocaleKey(key);
  return o->add_component<engine::ui::Toggle>();
}

engine::ui::Slider* ViewSlider(SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {600, 60});
  o->add_component<engine::ui::Image>();
  return o->add_component<engine::ui::Slider>();
}

void BuildUserInfoView(SceneObject& parent, OptionPopup* popup) {
  SceneObject* o = Child(parent, "UserInfo", {0, -80}, {1000, 1300});
  auto* view = o->add_component<UserInfoViewEntity>();
  // The popup and the view keep references to what is built here. View tests each reference before
  // use, so an element left out of the layout is skipped.
  popup->m_cUserInfoView = view;
  view->m_PlayerSlot = PlayerProfileSlot::Build(*o, "Icon", {-330, 500}, 200);
  view->m_curNickName = PopupTemplates::Label(*o, "NickName", {100, 560}, {500, 70});
  view->m_curPower = PopupTemplates::Label(*o, "Power", {100, 480}, {500, 60});
  view->m_curGuildName = PopupTemplates::Label(*o, "Guild", {100, 400}, {500, 60});
  view->m_curCampaign = PopupTemplates::Label(*o, "Campaign", {100, 320}, {500, 60});
  view->m_curMsg = PopupTemplates::Label(*o, "Message", {0, 180}, {900, 120});
  SceneObject* id = Child(*o, "PlayerId", {100, 240}, {500, 60});
  id->add_component<engine::ui::Image>();
  view->m_curToken = PopupTemplates::Label(*id, "Text", {0, 0}, {480, 60});
  // The id is an image with a button on it, so a tap on the number itself copies it to the
  // clipboard.
  id->add_component<engine::ui::Button>()->on_click.add(view,
                                                        &UserInfoViewEntity::OnClick_PlayerId);
  SceneObject* gender = Child(*o, "Gender", {-330, 360}, {80, 80});
  gender->add_component<engine::ui::Image>();
  view->m_curGender = gender->add_component<AtlasImage>();
  view->m_curGender->SetType(AtlasType::UIICON);
  gender->add_component<engine::ui::Button>()->on_click.add(view,
                                                            &UserInfoViewEntity::OnClick_Gender);
  SceneObject* troops = Child(*o, "Troops", {0, 0}, {1000, 180});
  // The slots are 200 apart and centred: slot 0 is at x = -400, slot 2 at 0 and slot 4 at 400.
  // Their order in m_SlotTroop is the order in which the heroes are dealt out.
  for (int32_t i = 0; i < kRepresentativeSlots; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    SceneObject* s =
        Child(*troops, name.c_str(), {-400.0f + 200.0f * static_cast<float>(i), 0}, {150, 150});
    view->m_SlotTroop.emplace_back(HeroOptionTroopSlot::Build(*s));
  }
  SceneObject* buttons = Child(*o, "Buttons", {0, -350}, {1000, 400});
  PopupTemplates::ButtonWithLabel(*buttons, "NickName", {-300, 120}, view,
                                  &UserInfoViewEntity::OnClick_NickName,
                                  "ui_localize_change_nickname");
  PopupTemplates::ButtonWithLabel(*buttons, "Message", {0, 120}, view,
                                  &UserInfoViewEntity::OnClick_Message,
                                  "ui_localize_change_profile_text");
  PopupTemplates::ButtonWithLabel(*buttons, "Customer", {300, 120}, view,
                                  &UserInfoViewEntity::OnClick_Customer, "ui_localize_customer");
  PopupTemplates::ButtonWithLabel(*buttons, "Community", {-300, -20}, view,
                                  &UserInfoViewEntity::OnClick_Community, "ui_localize_community");
  PopupTemplates::ButtonWithLabel(*buttons, "Account", {0, -20}, view,
                                  &UserInfoViewEntity::OnClick_Account, "ui_localize_account");
  PopupTemplates::ButtonWithLabel(*buttons, "Language", {300, -20}, view,
                                  &UserInfoViewEntity::OnClick_Language, "ui_localize_language");
}

void BuildUserOptionView(SceneObject& parent, OptionPopup* popup) {
  SceneObject* o = Child(parent, "Option", {0, -80}, {1000, 1300});
  auto* view = o->add_component<UserOptionViewEntity>();
  popup->m_cUserOptionView = view;
  view->m_curBGMSlider = ViewSlider(*o, "BGM", {0, 580});
  view->m_curEffectSlider = ViewSlider(*o, "Effect", {0, 500});
  view->m_curVoiceSlider = ViewSlider(*o, "Voice", {0, 420});
  // Each row names the member that receives the toggle, so a new toggle needs one row here. It
  // also needs loading and a listener, in the options table of View or in SetPushToggles, or
  // tapping it changes nothing.
  const struct {
    engine::Ref<engine::ui::Toggle> UserOptionViewEntity::*field;
    const char* name;
    const char* key;
  } toggles[] = {
      {&UserOptionViewEntity::SETTING_POWERSAVEING_MODE, "PowerSaving", "ui_localize_power_saving"},
      {&UserOptionViewEntity::SETTING_HP_VIEW, "HpView", "ui_localize_hp_view"},
      {&UserOptionViewEntity::SETTING_PLAY_VIDEO, "PlayVideo", "ui_localize_play_video"},
      {&UserOptionViewEntity::SETTING_COMBAT_TEXT_VIEW, "CombatText", "ui_localize_combat_text"},
      {&UserOptionViewEntity::SETTING_TOUCH_EFFECT_VIEW, "TouchEffect", "ui_localize_touch_effect"},
      {&UserOptionViewEntity::SETTING_GACHA_NOTICE_VIEW, "GachaNotice", "ui_localize_gacha_notice"},
      {&UserOptionViewEntity::SETTING_WHISPER_NOTICE_VIEW, "WhisperNotice",
       "ui_localize_whisper_notice"},
      {&UserOptionViewEntity::ALRAM_PushAll_Toggles, "PushAll", "ui_localize_push_all"},
      {&UserOptionViewEntity::ALRAM_PushNight_Toggles, "PushNight", "ui_localize_push_night"},
      {&UserOptionViewEntity::ALRAM_PushAdvertise_Toggles, "PushAdvertise",
       "ui_localize_push_advertise"},
  };
  // Row order is screen order: the first toggle is at y = 320 and each next one 90 lower, so the
  // tenth is at 320 - 9 * 90 = -490.
  float y = 320;
  for (const auto& t : toggles) {
    view->*t.field = ViewToggle(*o, t.name, {0, y}, t.key);
    y -= 90;
  }
  SceneObject* buttons = Child(*o, "Buttons", {0, -500}, {1000, 260});
  PopupTemplates::ButtonWithLabel(*buttons, "Privacy", {-300, 60}, view,
                                  &UserOptionViewEntity::OnClick_Privacy, "ui_localize_privacy");
  // The scene object is kept rather than the button, because View switches the whole object on or
  // off by GameServer::UseMoveRegion. The coupon button below is kept in the same way.
  view->REGION_BUTTON =
      &PopupTemplates::ButtonWithLabel(*buttons, "Region", {0, 60}, view,
                                       &UserOptionViewEntity::OnClick_Region, "ui_localize_region")
           ->object();
  PopupTemplates::ButtonWithLabel(*buttons, "Credits", {300, 60}, view,
                                  &UserOptionViewEntity::OnClick_Credits, "ui_localize_credit");
  PopupTemplates::ButtonWithLabel(*buttons, "Channel", {0, -60}, view,
                                  &UserOptionViewEntity::OnClick_Channel,
                                  "ui_localize_server_channel");
  SceneObject* coupon = Child(*buttons, "Coupon", {-300, -60}, {260, 90});
  coupon->add_component<engine::ui::Image>();
  PopupTemplates::Label(*coupon, "Text", {0, 0}, {240, 80})->SetLocaleKey("ui_localize_coupon");
  coupon->add_component<engine::ui::Button>()->on_click.add(view,
                                                            &UserOptionViewEntity::OnClick_Coupon);
  view->COUPON_BUTTON = coupon;
}

void BuildOptionPopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<OptionPopup>(root);
  SceneObject* frame = Child(root, "Frame", {0, 0}, {1040, 1600});
  frame->add_component<engine::ui::Image>();
  popup->m_curTextTitle = PopupTemplates::Label(*frame, "Title", {0, 740}, {600, 80});
  PopupTemplates::ButtonWithLabel(*frame, "Close", {460, 740}, popup, &OptionPopup::OnClick_Exit);
  SceneObject* tabs = Child(*frame, "Tabs", {0, 640}, {1000, 100});
  const struct {
    engine::Ref<engine::ui::Toggle> OptionPopup::*field;
    const char* name;
    const char* key;
    float x;
  } tabList[] = {
      {&OptionPopup::toggle_Action_UserInfo, "UserInfo", "ui_localize_UserInformation", -250},
      {&OptionPopup::toggle_Action_OptionInfo, "OptionInfo", "ui_localize_setting", 250}};
  // The tabs get their listeners in OnEnter, not here, so nothing reacts to them while the window
  // is being built.
  for (const auto& tab : tabList) {
    SceneObject* o = Child(*tabs, tab.name, {tab.x, 0}, {460, 100});
    o->add_component<engine::ui::Image>();
    PopupTemplates::Label(*o, "Text", {0, 0}, {440, 90})->SetLocaleKey(tab.key);
    popup->*tab.field = o->add_component<engine::ui::Toggle>();
  }
  BuildUserInfoView(*frame, popup);
  BuildUserOptionView(*frame, popup);
}

void PlaySound(ButtonSound sound) { PopupTemplates::PlayUiSound(sound); }

}  // namespace

// ---- UserInfoViewEntity ----

void UserInfoViewEntity::View(const UserData& userData) {
  // Fills the page from the record passed in and from the account manager. It runs each time the
  // tab is shown and again on every account change, so it must set values over old ones and must
  // not add up state.
  AccountManager& account = *AccountManager::Instance();
  if (LocalizeString* l = m_curPower.get())
    l->SetCustomText(Helper_Currency::ChangeMeasureToNumber(Helper_UserStatus::GetTotalPower()));
  // Nicknames and guild names are free text, so they are escaped to keep markup characters in them
  // from being read as formatting.
  if (LocalizeString* l = m_curNickName.get())
    l->SetCustomText(RichText::Escape(userData.nickname));
  if (LocalizeString* l = m_curGuildName.get())
    l->SetCustomText(userData.guildname.empty() ? kNoGuild : RichText::Escape(userData.guildname));
  if (LocalizeString* l = m_curToken.get()) l->SetCustomText(std::to_string(account.PlayerID()));
  if (LocalizeString* l = m_curCampaign.get()) l->SetCustomText(userData.campaign);
  if (LocalizeString* l = m_curMsg.get()) {
    const std::string message = account.Message();
    // An empty message falls back to the key of the default text.
    l->SetLocaleKey(message.empty() ? "ui_localize_default_profile_text" : message);
  }
  if (AtlasImage* mark = m_curGender.get()) {
    // MALE and FEMALE set the opacity back to 1 because the same image is used again on each
    // refresh: after NONE had dimmed it, a newly chosen gender would otherwise stay dimmed.
    switch (account.GetPlayer().gender) {
      case Gender::FEMALE:
        mark->SetImageName("Female1");
        mark->SetOpecity(1.0f);
        break;
      case Gender::MALE:
        mark->SetImageName("Male1");
        mark->SetOpecity(1.0f);
        break;
      case Gender::NONE:
        mark->SetImageName("No_Gender1");
        mark->SetOpecity(kNoGenderOpacity);
        break;
      default:
        mark->SetImageName("");
        break;
    }
  }
  // Initializing the slot again on each refresh is what brings a changed icon, frame or background
  // onto the page. The callback holds a checked reference, as the slot may outlast the view.
  if (PlayerProfileSlot* icon = m_PlayerSlot.get()) {
    icon->InitializeSlot(
        AccountProfile::LocalPlayer(PlayerProfileType::GENERIC),
        [self = engine::Ref<UserInfoViewEntity>(this)](const PlayerProfileInfo&) {
          if (UserInfoViewEntity* v = self.get()) v->OnClick_Icon();
        },
        false);
  }
}

// Asks Helper_Hero to fill a fresh list, keeps a copy and deals it out to the slots by position.
// With three heroes, slots 0 to 2 are initialized and enabled and slots 3 and 4 disabled; a null
// entry also disables its slot. A slot that was disabled earlier is enabled again after Init, so
// the method can be run repeatedly.
void UserInfoViewEntity::LoadRepresentativeTroopSlot() {
  auto five = MakeSharedList<Shared<ZKShare::Define::SHero>>();
  Helper_Hero::SetMostFiveHeroes(five);
  mCurRepresentativeHeros.assign(five->begin(), five->end());
  for (size_t i = 0; i < m_SlotTroop.size(); ++i) {
    HeroOptionTroopSlot* slot = m_SlotTroop[i].get();
    if (!slot) continue;
    if (i < mCurRepresentativeHeros.size() && mCurRepresentativeHeros[i]) {
      slot->Init(mCurRepresentativeHeros[i], nullptr);
      slot->EnableTroopSlot();
    } else {
      slot->DisableTroopSlot();
    }
  }
}

void UserInfoViewEntity::OnClick_NickName() { OptionChangeNickNamePopup::Open(false); }
void UserInfoViewEntity::OnClick_Message() { OptionChangeProfilePopup::Open(); }
void UserInfoViewEntity::OnClick_Icon() { OptionCustomProfilePopup::Open(); }
void UserInfoViewEntity::OnClick_Gender() { OptionChangeGenderPopup::Open(); }

void UserInfoViewEntity::OnClick_Account() {
  PlaySound(ButtonSound::Btn_Normal);
  OptionAccountSettingsPopup::Open();
}

// No click sound here: the language popup plays its own opening sound when it is entered.
void UserInfoViewEntity::OnClick_Language() { OptionLanguagePopup::Open(); }

void UserInfoViewEntity::OnClick_Customer() {
  PlaySound(ButtonSound::Btn_Normal);
  OpenGateAddress(GameServer::URL_CUSTOMER);
}

void UserInfoViewEntity::OnClick_Community() {
  PlaySound(ButtonSound::Btn_Normal);
  if (GuiManager* gui = OptionGui()) {
    if (auto* popup = gui->Show<CommunityPopup>(GuiManager::ELayerType::Front, true))
      popup->InitializePopup();
  }
}

void UserInfoViewEntity::OnClick_PlayerId() {
  if (engine::World* w = engine::World::current())
    w->application().clipboard().set_text(std::to_string(AccountManager::Instance()->PlayerID()));
  if (GuiManager* gui = OptionGui()) gui->ShowToastMessage("ui_toast_clipboard", 1.0f);
}

// ---- UserOptionViewEntity ----

void UserOptionViewEntity::View() {
  namespace Sound = DataStorage::Option_Sound;
  namespace Game = DataStorage::Option_Game;
  // One row per volume: the slider, the audio track it drives and the functions that store and
  // load its value. The slider is held by reference to the view's member, so the table is only
  // good within this call.
  const struct {
    engine::Ref<engine::ui::Slider>& slider;
    TrackPlayType track;
    void (*save)(float);
    float (*load)();
  } sliders[] = {
      {m_curBGMSlider, TrackPlayType::BGM, &Sound::SaveBGMVolume, &Sound::LoadBGMVolume},
      {m_curEffectSlider, TrackPlayType::SFX, &Sound::SaveEffectVolume, &Sound::LoadEffectVolume},
      {m_curVoiceSlider, TrackPlayType::VOICE, &Sound::SaveVoiceVolume, &Sound::LoadVoiceVolume}};
  for (const auto& s : sliders) {
    engine::ui::Slider* slider = s.slider.get();
    if (!slider) continue;
    // View runs on each showing of the tab, so the old listener is removed first; otherwise
    // listeners would pile up and one drag would store the volume several times.
    slider->on_value_changed.clear();
    slider->on_value_changed.add([track = s.track, save = s.save](float value) {
      AudioManager::Instance()->SetSoundVolume(track, value);
      save(value);
    });
    // The value is set after the listener is attached, unlike the toggles below. If setting it
    // notifies, the listener applies the loaded volume to the track and stores the same value
    // again.
    slider->set_value(s.load());
  }
  // Both buttons follow switches held by GameServer and are evaluated on each showing, so a button
  // hidden earlier comes back once its switch is on.
  if (engine::SceneObject* o = COUPON_BUTTON.get()) o->set_active(GameServer::UseCouponSystem);
  if (engine::SceneObject* o = REGION_BUTTON.get()) o->set_active(GameServer::UseMoveRegion);

  using Writer = void (OptionManager::*)(bool);
  // One row per plain switch: where it is shown, how it is read and which OptionManager method
  // writes it. The reader and writer of a row must belong to the same option, or the toggle would
  // show one setting and change another.
  const struct {
    engine::Ref<engine::ui::Toggle>& toggle;
    bool (*load)();
    Writer write;
  } options[] = {
      {SETTING_POWERSAVEING_MODE, &Game::LoadPowerSaving, &OptionManager::Update_PowerSaving},
      {SETTING_HP_VIEW, &Game::LoadHpView, &OptionManager::Update_HpView},
      {SETTING_PLAY_VIDEO, &Game::LoadPlayVideo, &OptionManager::Update_PlayVideo},
      {SETTING_COMBAT_TEXT_VIEW, &Game::LoadCombatTextView, &OptionManager::Update_CombatTextView},
      {SETTING_TOUCH_EFFECT_VIEW, &Game::LoadTouchEffect, &OptionManager::Update_TouchEffect},
      {SETTING_GACHA_NOTICE_VIEW, &Game::LoadGachaNotice, &OptionManager::Update_GachaNotice},
      {SETTING_WHISPER_NOTICE_VIEW, &Game::LoadWhisperNotice, &OptionManager::Update_WhisperNotice},
  };
  for (const auto& o : options) {
    engine::ui::Toggle* toggle = o.toggle.get();
    if (!toggle) continue;
    // Set from storage before the writer attaches, so showing the view writes nothing.
    toggle->on_value_changed.clear();
    toggle->set_is_on_without_notify(o.load());
    toggle->on_value_changed.add(
        [write = o.write](bool on) { (OptionManager::Instance()->*write)(on); });
  }
  SetPushToggles();
}

// Sets the three push toggles to what DravManager reports and wires them again. It runs when the
// settings are shown and after each answer, so a refused change falls back by itself: if night
// push is tapped on and the request fails, the toggle returns to the reported state.
void UserOptionViewEntity::SetPushToggles() {
  DravManager* drav = DravManager::Instance();
  engine::ui::Toggle* all = ALRAM_PushAll_Toggles.get();
  engine::ui::Toggle* night = ALRAM_PushNight_Toggles.get();
  engine::ui::Toggle* ad = ALRAM_PushAdvertise_Toggles.get();
  // The listeners go before the states are set and before new ones are added; without this each
  // answer would add another listener and a tap would send several requests.
  for (engine::ui::Toggle* t : {all, night, ad}) {
    if (t) t->on_value_changed.clear();
  }
  if (all) all->set_is_on_without_notify(drav->GetPushString().first);
  if (night) night->set_is_on_without_notify(drav->GetNightPushString().first);
  if (ad) ad->set_is_on_without_notify(drav->GetAdPushString().first);
  const engine::Ref<UserOptionViewEntity> self(this);
  auto done = [self] {
    if (UserOptionViewEntity* v = self.get()) v->CallbackPushOnOff();
  };
  auto failed = [self] {
    if (UserOptionViewEntity* v = self.get()) v->OnPushFailed();
  };
  // A toggle's current state, for the other push of the pair.
  auto state = [](const engine::Ref<engine::ui::Toggle>& t) {
    const engine::ui::Toggle* toggle = t.get();
    return toggle && toggle->is_on();
  };
  if (all) {
    // The all and night pushes are sent together in one request. The tapped toggle supplies its
    // new value and the other is read at the moment of the tap: with all on and night just tapped
    // on, SetGenericPush receives true, true. In the night listener below the same two arguments
    // keep their places.
    all->on_value_changed.add([self, done, failed, state](bool on) {
      UserOptionViewEntity* v = self.get();
      if (!v) return;
      // The loading cover goes up before the request and is taken down by both done and failed, so
      // the request must end in one of the two or the cover stays.
      if (GuiManager* gui = OptionGui()) gui->ShowLoading(true, true);
      DravManager::Instance()->SetGenericPush(on, state(v->ALRAM_PushNight_Toggles), done, failed);
    });
  }
  if (night) {
    night->on_value_changed.add([self, done, failed, state](bool on) {
      UserOptionViewEntity* v = self.get();
      if (!v) return;
      if (GuiManager* gui = OptionGui()) gui->ShowLoading(true, true);
      DravManager::Instance()->SetGenericPush(state(v->ALRAM_PushAll_Toggles), on, done, failed);
    });
  }
  if (ad) {
    // The advertising push is sent alone and reads no other toggle, so this listener does not need
    // the view itself; done and failed carry their own checked reference.
    ad->on_value_changed.add([done, failed](bool on) {
      if (GuiManager* gui = OptionGui()) gui->ShowLoading(true, true);
      DravManager::Instance()->SetAdvertisePush(on, done, failed);
    });
  }
}

// The answer to a successful push change. The click sound is played here rather than at the tap,
// so a failed change ends without it.
void UserOptionViewEntity::CallbackPushOnOff() {
  PlaySound(ButtonSound::Btn_Normal);
  if (GuiManager* gui = OptionGui()) gui->ShowLoading(false, false);
  SetPushToggles();
}

void UserOptionViewEntity::OnPushFailed() {
  if (GuiManager* gui = OptionGui()) gui->ShowLoading(false, false);
  SetPushToggles();
}

void UserOptionViewEntity::OnClick_Privacy() {
  PlaySound(ButtonSound::Btn_Normal);
  OpenGateAddress(GameServer::URL_PRIVACY);
}

// The coupon popup plays an opening sound when entered, so no click sound is added.
void UserOptionViewEntity::OnClick_Coupon() { OptionInputCouponPopup::Open(); }

void UserOptionViewEntity::OnClick_Channel() {
  PlaySound(ButtonSound::Btn_Normal);
  ChannelSelectPopup::Open();
}

void UserOptionViewEntity::OnClick_Region() {
  PlaySound(ButtonSound::Btn_Normal);
  if (GuiManager* gui = OptionGui()) {
    // The popup is filled only when Show returned one; it can be null.
    if (auto* popup = gui->Show<RegionSelectPopup>(GuiManager::ELayerType::Front, true))
      popup->InitializePopup();
  }
}

void UserOptionViewEntity::OnClick_Credits() {
  PlaySound(ButtonSound::Btn_Normal);
  if (GuiManager* gui = OptionGui()) gui->Show<CreditPopup>(GuiManager::ELayerType::Front, true);
}

// ---- OptionPopup ----

void OptionPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/OptionPopup", BuildOptionPopup);
  GuiManager::RegisterWindow<OptionPopup>();
}

void OptionPopup::Open() {
  if (GuiManager* gui = OptionGui()) gui->Show<OptionPopup>(GuiManager::ELayerType::Front, true);
}

void OptionPopup::OnCreate() {}

void OptionPopup::OnEnter() {
  // Kept false while the tabs are set up below, so that opening the window plays its opening sound
  // alone and not a tab tap as well.
  m_isShowToggleSound = false;
  // The tabs lose every listener and get their own, so entering again wires them once.
  for (bool information : {true, false}) {
    if (engine::ui::Toggle* t =
            (information ? toggle_Action_UserInfo : toggle_Action_OptionInfo).get()) {
      t->on_value_changed.clear();
      t->on_value_changed.add([self = engine::Ref<OptionPopup>(this), information](bool on) {
        if (OptionPopup* p = self.get()) p->OnToggleTab(information, on);
      });
    }
  }
  // Removing before adding keeps one subscription per event when the popup is entered again; a
  // second one would refresh the page twice per change.
  Unsubscribe();
  AccountManager::OnChangeUserInfo.add(this, &OptionPopup::OnChangeUserInfo);
  HeroHooks::OnChangeAllHeroEvent.add(this, &OptionPopup::OnChangeAllHero);
  // The information tab must go on first. If settings was the open tab, its listener switches a
  // tab back on when it goes off while the other is off too; with information already on, that
  // rule does not apply.
  if (engine::ui::Toggle* t = toggle_Action_UserInfo.get()) t->set_is_on(true);
  if (engine::ui::Toggle* t = toggle_Action_OptionInfo.get()) t->set_is_on(false);
  // Called directly so that the information page is shown and filled whether or not the two lines
  // above raised a change.
  OnToggleTab(true, true);
  // The heroes are loaded apart from View, on entering and on hero changes, so switching tabs does
  // not work them out again.
  if (UserInfoViewEntity* view = m_cUserInfoView.get()) view->LoadRepresentativeTroopSlot();
  m_isShowToggleSound = true;
  PlaySound(ButtonSound::Effect_Popup_Open);
}

void OptionPopup::Unsubscribe() {
  AccountManager::OnChangeUserInfo.remove(this, &OptionPopup::OnChangeUserInfo);
  HeroHooks::OnChangeAllHeroEvent.remove(this, &OptionPopup::OnChangeAllHero);
}

// Handles a change of either tab; information tells which one. Tapping settings while information
// is shown arrives as (false, true): the information tab goes off silently, the pages swap and the
// settings are loaded. Tapping settings once more arrives as (false, false) and, as the other tab
// is off, settings is switched on again with its page left alone.
void OptionPopup::OnToggleTab(bool information, bool on) {
  engine::ui::Toggle* tab = (information ? toggle_Action_UserInfo : toggle_Action_OptionInfo).get();
  engine::ui::Toggle* other =
      (information ? toggle_Action_OptionInfo : toggle_Action_UserInfo).get();
  if (!on) {
    // One tab is always on: tapping the shown tab keeps it.
    if (tab && !(other && other->is_on())) tab->set_is_on_without_notify(true);
    return;
  }
  // Switched off without notifying, so the other tab's listener does not run for a change made
  // here.
  if (other) other->set_is_on_without_notify(false);
  UserInfoViewEntity* info = m_cUserInfoView.get();
  UserOptionViewEntity* settings = m_cUserOptionView.get();
  if (info) info->object().set_active(information);
  if (settings) settings->object().set_active(!information);
  // The page is refilled on each showing, so settings changed elsewhere while it was hidden are
  // picked up.
  if (information && info) info->View(AccountManager::Instance()->GetUserData());
  if (!information && settings) settings->View();
  if (LocalizeString* title = m_curTextTitle.get())
    title->SetLocaleKey(information ? "ui_localize_UserInformation" : "ui_localize_setting");
  if (m_isShowToggleSound) PlaySound(ButtonSound::Btn_Tap);
}

// Also runs while the settings tab is open. View only sets contents and never activates the page,
// so the hidden page is refreshed without coming forward.
void OptionPopup::OnChangeUserInfo() {
  if (UserInfoViewEntity* v = m_cUserInfoView.get())
    v->View(AccountManager::Instance()->GetUserData());
}

void OptionPopup::OnChangeAllHero() {
  if (UserInfoViewEntity* v = m_cUserInfoView.get()) v->LoadRepresentativeTroopSlot();
}

void OptionPopup::OnExit() {
  // The window is closed first; the chat connection is then told to update the player, since name,
  // icon or other details may have changed while the options were open.
  GuiBase::OnExit();
  // An account without a chat address has no connection to tell.
  if (Assets::Scripts::ChatComponent* chat = ChatServerManager::Connection()) chat->UpdatePlayer();
}

// The close button's way out: the back sound belongs to the button, so leaving through OnExit
// directly does not play it.
void OptionPopup::OnClick_Exit() {
  OnExit();
  PlaySound(ButtonSound::Effect_Back);
}
