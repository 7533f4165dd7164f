#pragma once
// The centre of the summon shop: one gacha kind (a Category of the Gacha rows, numbered from 1;
// a kind's first row is its single draw and decides its look, its second row its multi-draw) with
// its title, picture and two price buttons, and for the element kind ("Rotation") the element
// change button and the countdown to the server's midnight, at which the window enters the gacha
// again by itself. Under it the carousel of kind banners ("Select" kinds are left out: they have
// their own popup). The kind changes by a banner tap or a horizontal swipe across the window,
// behind a fade of the centre.
//
// The carousel centres banner position category - 1, so it counts on the shown kinds being
// numbered 1 to n before any "Select" kind; a kind without a banner centres nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "screens/gacha/GachaPriceButton.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/widgets/LocalizeString.h"

// One kind's banner in the carousel.
class GachaSelectItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_BannerImage;
  TableData::TableData_Gacha m_GachaInfo;
  // The kind's category.
  int32_t ItemIndex = 0;
  // The picture shown (a name of the shop's texture bundle).
  std::string m_BannerName;

  // Raised with the category when a banner is tapped.
  static inline engine::Signal<int32_t> OnClickEvent;

  void InitializeItem(const TableData::TableData_Gacha& row);
  void OnClick() { OnClickEvent.raise(ItemIndex); }
  // An element banner shows the element chosen; other kinds ignore both.
  void HandlerUpdateFaction();
  void HandlerChangeProperty(int32_t element);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  bool IsPropertyBanner() const;
  void SetBanner(const std::string& name);
};

// The row of kind banners: the shown kind at the centre, the following ones to its left and the
// earlier ones to its right.
class GachaSelectScroll : public engine::Component {
 public:
  static constexpr const char* kItemTemplate = "GachaSelectItem";
  static constexpr int32_t _defArrIndex = 0;

  engine::Ref<engine::SceneObject> m_ItemParent;
  std::vector<engine::Ref<GachaSelectItem>> m_liSelectItem;
  float m_fWidth = 0.0f;
  int32_t m_nCurrentItem = 0;
  std::vector<TableData::TableData_Gacha> m_liGachaBase;

  // Lists the kinds' first rows (registry order, "Select" kinds left out) and gives each a
  // banner, creating the missing ones from the template.
  void InitializeSelectScroll();
  void InitializeGachaList();
  // Centres the banners on category c (nothing for c below 1).
  void SelectItem(int32_t category);
  int32_t GetCurrentIndexNumber(int32_t position, int32_t offset) const {
    return WrapIndex(position, offset, static_cast<int32_t>(m_liSelectItem.size()));
  }
  // position + offset wrapped one step only: below 0 (for a negative offset) to n - 1, past
  // n - 1 (for an offset of 0 or more) to 0.
  static int32_t WrapIndex(int32_t position, int32_t offset, int32_t n);
  // The x of slot i of n banners of the given width: width x (n / 2 - i).
  static float SlotOffset(int32_t slot, int32_t n, float width);
};

class GachaButtonWindow : public engine::Component,
                          public engine::ui::PointerDownHandler,
                          public engine::ui::PointerUpHandler {
 public:
  using Row = TableData::TableData_Gacha;

  static constexpr int32_t _nStartKeyIndex = 1;
  static constexpr int32_t _nDefArrIndex = 0;
  static constexpr int32_t _nNextArrIndex = 1;
  static constexpr float _fLimitDistance = 200.0f;
  static constexpr float _fLimitNormalize = 0.8f;
  // The centre's alpha change per frame of the fade.
  static constexpr float kFadeStep = 0.1f;
  static constexpr const char* kPropertyTitle = "ui_localize_gacha_propertytitle";

  engine::Ref<GachaSelectScroll> m_cGachaSelectScroll;
  engine::Ref<LocalizeString> m_TitleText;
  engine::Ref<engine::SceneObject> m_ChangeButton;
  engine::Ref<engine::SceneObject> m_TimerParent;
  engine::Ref<LocalizeString> m_TimerText;
  std::vector<engine::Ref<GachaPriceButton>> m_liPriceButton;
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  engine::Ref<engine::ui::Image> m_CanterImage;

  int32_t m_nCurrentType = 1;
  int32_t m_nCurPropertyType = 1;
  bool m_bIsPlayingAnimation = false;
  engine::SequenceSlot m_iePropertyTimer;
  engine::SequenceSlot m_ieAnimationTimer;
  engine::SequenceSlot m_ieRefreshTimer;
  engine::ui::Vec2 m_vecInputTouch{};
  int32_t _CurPropertyType = 0;
  Row _MainGachaInfo;
  Row _SubGachaInfo;
  // The centre picture shown (a name of the shop's texture bundle).
  std::string m_CenterImageName;

  void InitalizeWindow();
  void SetTitleWithButton();
  bool IsPropertyGacha() const;
  void OnClickChangeButton();
  void OnClickHelp();
  // Left: category - 1 wrapping 1 to n; right: + 1 wrapping n to 1; "Select" kinds are passed.
  void OnClickMoveGachaType(bool left);
  void HandlerChangeProperty(int32_t element);
  void HandlerSelectScrollItem(int32_t category);
  void HandlerDailyUpdate();
  void StartCenterAnimation();

  void on_pointer_down(engine::ui::Vec2 at) override;
  void on_pointer_up(engine::ui::Vec2 at) override;

  // The kind a move from `current` lands on among n kinds; `current` itself when every other
  // kind is a "Select" one (the walk stops after n steps).
  static int32_t NextGachaType(int32_t current, bool left);
  // The swipe a pointer travel d makes: -1 left, +1 right, 0 none (shorter than the limit, or
  // more vertical than the limit's share).
  static int32_t SwipeDirection(engine::ui::Vec2 d);
  // The kind's first row; none for a kind without rows.
  static const Row* FirstRow(int32_t category);

  // Builds the window's layout on root, with the carousel and its banner template.
  static GachaButtonWindow* Build(engine::SceneObject& root);
  static void RegisterTemplates();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void SetLocalizeTitle();
  void SetCenterImage();
  void SetCenterAlpha(float alpha);
  float CenterAlpha() const;
  engine::Sequence CoPropertyTimer();
  engine::Sequence CoRefreshTimer();
  engine::Sequence CoAnimation();
  bool m_bTouchBegan = false;
};
