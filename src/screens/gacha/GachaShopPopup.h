#pragma once
// The hero summon shop, the tavern of the camp: the gacha kind window with its price buttons, the
// cumulative bonus gauge, the count of bonus hero cards, a currency bar (STAR, FSHIP, items 200
// and 201), the wish list and element-choice entries, and a shopkeeper whose speech bubble shows a
// random line every few seconds (with its voice unless a draw result is open).
//
// After a draw result closes: the kind window's prices, the gauge's count-up, the card count and,
// one frame later, the summon tutorials.
//
// GachaTabWindow is the tab bar of the three summon rooms (hero, attic and furniture); each
// room's layout holds one set to its own tab. The attic tab shows only with the attic unlocked,
// the furniture tab only with housing. A tap on another tab closes the current room and opens the
// target behind the page wipe; the hero room opened from a tab does not enter the gacha again.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"

class GachaButtonWindow;
class GachaBonusSilder;

#define ZK_ENUM_GACHA_TAB_TYPE(X) X(BAR, 0) X(ATTIC, 1) X(FURNITURE, 2)
ENGINE_ENUM(GACHA_TAB_TYPE, int32_t, ZK_ENUM_GACHA_TAB_TYPE)

class GachaShopPopup : public PopupBase {
 public:
  // Game seconds of a fade of the speech bubble.
  static constexpr float kInfoFade = 0.25f;
  // The shopkeeper's lines are numbered 1 to kInfoLines.
  static constexpr int32_t kInfoLines = 5;
  static constexpr const char* kInfoKey = "ui_localize_gachashop_dialog_";
  static constexpr const char* kInfoVoice = "GACHASHOP_TALK";
  static constexpr const char* kJoinDrawTutorial = "JoinDrav";

  engine::Ref<GachaButtonWindow> m_cGachaButtonWindow;
  engine::Ref<CurrencyTopWindow> m_cCurrencyTopWindow;
  engine::Ref<GachaBonusSilder> m_cGachaBonusSilder;
  engine::Ref<AtlasImage> m_BonusCard;
  engine::Ref<LocalizeString> m_BonusCardAmount;
  engine::Ref<engine::ui::CanvasGroup> m_infoCanvas;
  engine::Ref<LocalizeString> m_ShopInfoText;
  engine::SequenceSlot m_shopInfoUpdateCoroutine;
  // The shopkeeper's last line and the wait before it (game seconds).
  int32_t m_nInfoLine = 0;
  float m_fInfoWait = 0.0f;

  // After the window is shown: the kind window, the gauge, the card count, the tutorials.
  void InitializePopup();
  void SetBonusCard();
  // The currency bar's entries, in order: STAR, FSHIP, items 200 and 201, each the holding.
  static std::vector<TopCurrencyInfo> CurrencyInfos();
  void OnClickWishList();
  void OnClickPropertyGacha();
  void HandlerExitResult();
  // Back: the window hides behind the page wipe.
  void OnExit() override;

  // Registers the shop's and the tab bar's templates and installs the manager's shop hook.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  engine::Sequence CoShopInfoUpdate();
  engine::Sequence CoLateJoinDrav();
  void StartShopInfo();
  void StopShopInfo();
  engine::SequenceSlot m_lateJoinDrav;
};

class GachaTabWindow : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_barTabImage;
  engine::Ref<AtlasImage> m_atticTabImage;
  engine::Ref<AtlasImage> m_funitureTabImage;
  engine::Ref<AtlasImage> m_barFrameImage;
  engine::Ref<AtlasImage> m_atticFrameImage;
  engine::Ref<AtlasImage> m_furnitureFrameImage;
  engine::Ref<engine::SceneObject> m_atticButton;
  engine::Ref<engine::SceneObject> m_furnitureButton;
  GACHA_TAB_TYPE m_currTabType = GACHA_TAB_TYPE::BAR;

  // The window key of each tab's room.
  static const char* RoomKey(GACHA_TAB_TYPE tab);

  void InitTab();
  void UpdateIcon();
  void OnClickBar() { MoveTab(GACHA_TAB_TYPE::BAR); }
  void OnClickAttic() { MoveTab(GACHA_TAB_TYPE::ATTIC); }
  void OnClickFurniture() { MoveTab(GACHA_TAB_TYPE::FURNITURE); }
  // Closes the current tab's room when it is shown.
  void ExitPopup();

  // Builds the bar on root, set to the given tab.
  static GachaTabWindow* Build(engine::SceneObject& root, GACHA_TAB_TYPE tab);

 protected:
  void on_enable() override { InitTab(); }

 private:
  void MoveTab(GACHA_TAB_TYPE target);
};
