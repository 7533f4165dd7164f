#pragma once
// The two element popups of the summon shop (elements Fire 1 to Water 4).
//
// GachaSelectPopup belongs to the element summon: one pool card per element shows whether that
// pool is open today (with the time left until the server's midnight) or what opening it costs
// in STAR. Tapping an open pool chooses it; tapping a closed one buys it (refused in the last
// BUY_PROPERTY_LIMIT seconds of the day and without the STAR), and a bought pool flips open and
// becomes the choice. Closing always tells the choice (OnSelectEvent) and keeps it on the device.
//
// GachaPropertyPopup is the element-choice draw: the player picks an element and draws at once
// from the first "Select" summon row, for no price; the heroes open in the draw result popup.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

namespace GachaElementColors {
// The name colours by element (0 none, 1 Fire to 4 Water).
inline constexpr std::array<engine::Color, 5> kDefault = {
    engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
    engine::Color{201 / 255.0f, 70 / 255.0f, 45 / 255.0f, 1.0f},
    engine::Color{125 / 255.0f, 127 / 255.0f, 187 / 255.0f, 1.0f},
    engine::Color{60 / 255.0f, 208 / 255.0f, 74 / 255.0f, 1.0f},
    engine::Color{72 / 255.0f, 191 / 255.0f, 241 / 255.0f, 1.0f}};
}  // namespace GachaElementColors

// One element's pool: open today (the countdown to midnight) or closed (its STAR price).
class GachaLimitCard : public engine::Component {
 public:
  // Degrees the flip turns each frame.
  static constexpr float kFlipStep = 10.0f;

  engine::Ref<AtlasImage> m_CardImage;
  engine::Ref<LocalizeString> m_PropertyName;
  engine::Ref<AtlasImage> m_LimitIcon;
  engine::Ref<LocalizeString> m_LimitAmount;
  engine::Ref<engine::SceneObject> m_SelectEffect;
  int32_t m_nPropertyType = 0;
  int32_t m_nBuyPrice = 0;
  bool m_bIsBuy = false;
  std::array<engine::Color, 5> m_arrPropertyColor = GachaElementColors::kDefault;
  engine::SequenceSlot m_ieAnimation;
  bool m_bIsPlayingAnimation = false;

  // Raised with the element when an open pool is tapped or a bought one has flipped open.
  static inline engine::Signal<int32_t> OnClickEvent;

  void InitializeCard(int32_t element);
  void SetActiveSelectEffect(bool active);
  // The countdown of an open pool; the label is written only when the shown second changes.
  void SetUpdateTime();
  void OnClick();
  // The flip's angle about the vertical axis, in degrees.
  float FlipAngle() const { return m_fAngle; }

 protected:
  void on_enable() override;

 private:
  engine::Sequence CoAnimation();
  void SetFlipAngle(float angle);
  float m_fAngle = 0.0f;
  int64_t m_nShownSecond = -1;
};

class GachaSelectPopup : public PopupBase {
 public:
  std::vector<engine::Ref<GachaLimitCard>> m_liPropertyCard;
  int32_t m_nSelectProperty = 1;
  engine::SequenceSlot m_IECardUpdate;

  // Raised with the chosen element whenever the popup closes.
  static inline engine::Signal<int32_t> OnSelectEvent;

  void InitializePopup(int32_t element);
  void InitializeCard();
  void StartUpdateProcess();
  void HandlerSelectCard(int32_t element);
  void HandlerUpdateFaction();
  void OnExit() override;

  // Registers both popups' window classes and templates.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override { OnSelectEvent.clear(); }

 private:
  engine::Sequence CoUpdateProcess();
};

// One element of the element-choice draw.
class GachaPropertyCard : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_SelectEffect;
  engine::Ref<AtlasImage> m_CardImage;
  engine::Ref<LocalizeString> m_PropertyName;
  int32_t m_nPropertyType = 0;
  std::array<engine::Color, 5> m_arrPropertyColor = GachaElementColors::kDefault;

  // Raised with the element when the card is tapped.
  static inline engine::Signal<int32_t> OnClickEvent;

  void InitializeCard(int32_t element);
  void OnClick() { OnClickEvent.raise(m_nPropertyType); }
  void OnSelectCard(bool selected);
};

class GachaPropertyPopup : public PopupBase {
 public:
  std::vector<engine::Ref<GachaPropertyCard>> m_liPropertyCard;
  int32_t m_nSelectProperty = 1;
  TableData::TableData_Gacha m_GachaInfo;
  int32_t _nCurProperty = 0;
  int32_t _nChangeProperty = 0;

  // Element 1 chosen, then the cards.
  void InitializePopup();
  void InitializePropertyCard();
  void HandlerSelectCard(int32_t element);
  // Draws from the row for the chosen element, unless the heroes would not fit.
  void OnClickConfirm();

 protected:
  void OnCreate() override;
  void OnEnter() override;
  void OnLeave() override;
};
