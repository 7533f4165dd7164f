#pragma once
// The lobby's button panel: the bottom row of main-menu buttons, the top part with the two top
// menu bars, and the menu switch. A menu button plays the page wipe and switches the menu window
// while the screen is covered; SelectMenu switches at once. The switch shows the menu's window on
// the Back layer, applies the menu's interface view, and runs the idle battle only in the
// campaign: any other menu pauses it, and its window's back key returns to the campaign.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TopMenuBase.h"

class AtlasImage;
class GuiBase;
class LocalizeString;
namespace engine {
class SceneObject;
}

// What the button panel shows of its top part (the top menu bars) and its bottom part.
#define ZK_ENUM_MainParentType(X) \
  X(NONE, 0) X(ONLYTOP, 1) X(ONLYTOPHIDEMENU, 2) X(ONLYBOTTOM, 3) X(ALL, 4) X(ALLHIDEMENU, 5)
ENGINE_ENUM(MainParentType, int32_t, ZK_ENUM_MainParentType)

// One bottom-row button: the class name of the menu window it stands for, and its looks.
class BottomMenuBase : public engine::Component {
 public:
  static constexpr const char* kSelectedFrame = "SlotFrame3";
  static constexpr const char* kFrame = "SlotFrame1";

  std::string m_strMenuName;
  engine::Ref<AtlasImage> ButtonFrame;
  engine::Ref<AtlasImage> ButtonIcon;
  // The icon unselected, then selected.
  std::array<std::string, 2> ButtonIconSprite;

  const std::string& _MenuName() const { return m_strMenuName; }
  // The selected look when the name is this button's menu, the plain look otherwise.
  void ActiveButton(const std::string& menuName);
};

// The interface view each main menu shows.
MainParentType InterfaceViewOf(MainMenuType type);
// The fast-idle row index of the next use with n uses left today and the VIP's extra uses:
// MAX_FASTIDLE + bonus - n + 1.
int32_t FastIdleUseNumber(int32_t usesLeft, int32_t vipBonus);

class MainButtonWindow : public engine::Component {
 public:
  // The hidden support sequence of main-menu button values.
  static constexpr std::array<int32_t, 16> m_DetachCode{3, 1, 4, 0, 2, 2, 4, 1,
                                                        0, 3, 1, 2, 4, 0, 3, 1};

  std::vector<engine::Ref<BottomMenuBase>> m_liBottomMenuList;
  engine::Ref<engine::SceneObject> m_TopParent;
  engine::Ref<engine::SceneObject> m_BottomParent;
  engine::Ref<engine::SceneObject> m_BottomCampainParent;
  engine::Ref<engine::SceneObject> m_BottomMainParent;
  engine::Ref<TopMenuController> m_TopMenuContorller;
  // The leaflet (image banner) button, shown while banners are offered.
  engine::Ref<engine::SceneObject> m_Leaflet;
  // The side buttons shown while their contents run; each is skipped when missing.
  engine::Ref<engine::SceneObject> m_GuildWar;
  engine::Ref<engine::SceneObject> m_EventBoss;
  engine::Ref<AtlasImage> m_EventBossIcon;
  engine::Ref<LocalizeString> m_EventBossTitle;
  engine::Ref<engine::SceneObject> m_EventRoulette;
  engine::Ref<GuiBase> m_CurMenu;
  // The campaign's battle buttons of normal and hard mode, each with its caption.
  engine::Ref<engine::SceneObject> m_BattleBtn;
  engine::Ref<engine::SceneObject> m_BattleHardBtn;
  engine::Ref<LocalizeString> m_BattleBtnText;
  engine::Ref<LocalizeString> m_BattleHardBtnText;
  MainMenuType m_eMenuType = MainMenuType::None;
  std::deque<int32_t> m_QueueCode;

  // Raised when the main menu changes; the panel switches its windows on it.
  static inline engine::Signal<MainMenuType> OnChangeMainMenu;

  // A bottom-row button press (a MainMenuType value).
  void OnClickSelectMenu(int32_t type);
  // Switches to the menu at once, without a wipe.
  void SelectMenu(MainMenuType type);
  MainMenuType CurrentMenuType() const { return m_eMenuType; }
  void SetInterfaceView(MainParentType viewType);
  void SetTopBottomActiveController(bool isTop, bool isBottom);
  void SetActiveBottomButton(const std::string& name);
  // Not fast: previews the idle reward so far and opens its popup. Fast: with uses left, offers
  // the next use in the idle buy box; a negative count fetches the account again.
  void OnClick_IdleReward(bool isFast);
  void OnClick_Leaflet();
  // The side buttons: the options, the world map and the cash shop; the guild war through the
  // guild's entry and the camp hub; the house (or why it is locked), the event boss (or that it
  // is over), the roulette and the ads.
  void OnClick_Profile();
  void OnClick_WorldMap();
  void OnClick_CashShop();
  void OnClick_GuildWar();
  void OnClick_House();
  void OnClick_EventBoss();
  void OnClick_EventRoulette();
  void OnClick_Ads();
  // Hidden without a boss event; otherwise shown while the boss plays, with its icon and title.
  void SetEventBossView();
  // In another chapter: the world map toward the next chapter (a message when the campaign has
  // no next chapter); else the current stage's information popup when it shows one; else its
  // battle.
  void OnClick_Battle();
  // The button of the difficulty played, captioned for the next chapter or the battle.
  void RefreshBattleButton();
  // The next chapter was chosen: the button is refreshed and the map starts at its first stage.
  void HandlerChangeChapter();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void HandlerChangeMenu(MainMenuType type);
  // A menu window other than the campaign was closed with the back key.
  void HandlerExit();
  void EasterEgg(int32_t type);
  // A new day re-sets the guild war, event boss and roulette buttons.
  void HandlerDailyChange();
  void HandlerCheckGuildWarIcon() { SetGuildWarView(); }
  void SetGuildWarView();
  void SetRouletteView();
};
