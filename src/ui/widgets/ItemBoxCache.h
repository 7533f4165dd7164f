#pragma once
// The visual parts of an item slot: every child element the slot's template may hold, and the
// operations that show, hide and fill them. Any element may be absent; an operation on an absent
// one does nothing. ItemBoxBase finds this component on its object when created and forwards to
// it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "model/define/ServerEnums.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/LocalizeString.h"

// What a slot's title-and-description tooltip shows: a title and a description, each a text key
// (a text that is no key shows unchanged), and the description's parameters.
struct TooltipTitleDesc {
  std::string title;
  std::string desc;
  std::vector<std::string> params;
  engine::ui::Vec2 position{};  // the pointer position the tooltip opened at
  friend bool operator==(const TooltipTitleDesc&, const TooltipTitleDesc&) = default;
};

class ItemBoxCache : public engine::Component {
 public:
  // Opens the tooltip of a slot; the tooltip widgets install it. Until then every opening is
  // appended to OpenedTooltips.
  static inline engine::Hook<void(ItemBoxCache& slot, const TooltipTitleDesc& data)> OpenTooltip{
      "ItemBoxCache::OpenTooltip"};
  // The latest kKeptTooltips only, so a long session does not grow it.
  static constexpr size_t kKeptTooltips = 64;
  static inline std::vector<TooltipTitleDesc> OpenedTooltips;

  engine::Ref<AtlasImage> m_Background;
  engine::Ref<AtlasImage> m_Frame;
  engine::Ref<AtlasImage> m_FactionIcon;
  engine::Ref<AtlasImage> m_FactionEffect;
  engine::Ref<AtlasImage> m_Glow;
  engine::Ref<AtlasImage> m_Character;
  engine::Ref<AtlasImage> m_OriginalEpicIcon;
  std::vector<engine::Ref<AtlasImage>> m_arrHeroStar;
  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<AtlasImage> m_ItemTypeIcon;
  engine::Ref<AtlasImage> m_checkIcon;
  std::vector<engine::Ref<AtlasImage>> m_arrGradeStar;
  engine::Ref<engine::SceneObject> m_FactionParent;
  engine::Ref<engine::SceneObject> m_EquipGradeParent;
  engine::Ref<engine::SceneObject> m_AdvanceGradeParent;
  engine::Ref<engine::SceneObject> m_DecoEffect;
  engine::Ref<engine::SceneObject> m_TimerParent;
  engine::Ref<engine::SceneObject> m_HeroGradeParent;
  engine::Ref<LocalizeString> m_Amount;
  engine::Ref<LocalizeString> m_Advance;
  engine::Ref<LocalizeString> m_TimerText;
  engine::Ref<CustomButton> m_BackgroundButton;
  TooltipTitleDesc m_TooltipTitleDesc;
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  // Set on the template: an amount of 0 is written as 0 instead of an empty text.
  bool m_ShowTextAmountZero = false;

  // ---- Visibility ----
  void SetActiveCharacter(bool on) { Show(m_Character.get(), on); }
  void SetActiveIcon(bool on) { Show(m_Icon.get(), on); }
  void SetActiveGlow(bool on) { Show(m_Glow.get(), on); }
  void SetActiveFrame(bool on) { Show(m_Frame.get(), on); }
  void SetActiveProperty(bool on) { Show(m_FactionParent.get(), on); }
  void SetActivePropertyEffect(bool on) { Show(m_FactionEffect.get(), on); }
  void SetActiveGrade(bool on) { Show(m_EquipGradeParent.get(), on); }
  void SetActiveHeroGrade(bool on) { Show(m_HeroGradeParent.get(), on); }
  void SetActiveAdvance(bool on) { Show(m_AdvanceGradeParent.get(), on); }
  void SetActiveDeco(bool on) { Show(m_DecoEffect.get(), on); }
  void SetActiveTimer(bool on) { Show(m_TimerParent.get(), on); }
  void SetActiveItemTypeIcon(bool on) { Show(m_ItemTypeIcon.get(), on); }
  void SetOriginalEpicIcon(bool on) { Show(m_OriginalEpicIcon.get(), on); }
  void SetCheckIcon(bool on) { Show(m_checkIcon.get(), on); }
  void SetAlpha(float alpha) {
    if (m_CanvasGroup) m_CanvasGroup->alpha = alpha;
  }

  // ---- Texts ----
  // Font size and alignment first; 0 is empty unless m_ShowTextAmountZero; useMeasure shortens
  // by Helper_Currency::ChangeMeasureToNumber.
  void SetLocalizeAmount(int64_t amount, engine::ui::TextAnchor anchor, int size, bool useMeasure);
  void SetGradeAmount(int32_t n) { LightRow(m_arrGradeStar, n); }
  void SetHeroGradeAmount(int32_t n) { LightRow(m_arrHeroStar, n); }
  // "+" and the number.
  void SetAdvanceAmount(int32_t n);
  // "ui_localize_time_hours" with the hours.
  void SetTimer(int32_t hours);

  // ---- Pictures ----
  // The icon from that atlas; hidden when the atlas lacks the sprite.
  void SetAtlasIcon(AtlasType atlas, const std::string& name);
  void SetItemTypeIcon(AtlasType atlas, const std::string& name);
  void SetCharacter(const std::string& name);
  void SetProperty(int32_t faction);
  void SetCurrencyIcon(ZKShare::Define::Currency currency);
  void SetUserExpIcon();
  void SetVipPointIcon();
  void SetResetPointIcon(ZKShare::Define::ResetPointType type);
  void SetDungeonIcon(int32_t id);
  void SetAtlasFrameItem(int32_t grade);
  void SetAtlasBackgroundItem(int32_t grade);
  void SetAtlasFrameEquip(int32_t grade);
  void SetAtlasBackgroundEquip(int32_t grade);
  void SetAtlasFrameHero(int32_t grade);
  void SetAtlasBackgroundHero(int32_t grade);
  void SetAtlasFrameSignature(int32_t level);
  void SetAtlasBackgroundSignature(int32_t level);
  void SetAtlasFrameArtifact();
  void SetAtlasBackgroundArtifact();
  void SetAtlasFrameSkin(bool _isSkin);
  void SetAtlasBackgroundSkin();
  void SetAtlasDefaultFrame();
  void SetAtlasDefaultBackground(bool _another);

  // ---- Click listeners of the background button ----
  template <class F>
  void SetButtonEvent(F&& action) {
    ClearButtonEvent();
    AddButtonEvent(std::forward<F>(action));
  }
  template <class F>
  void AddButtonEvent(F&& action) {
    if (m_BackgroundButton) m_BackgroundButton->AddEvent(std::forward<F>(action));
  }
  void ClearButtonEvent() {
    if (m_BackgroundButton) m_BackgroundButton->ResetEvent();
  }
  void SetEnableBackgroundButton(bool on) {
    if (m_BackgroundButton) m_BackgroundButton->SetEnabled(on);
  }

  // Sets the tooltip data to the two keys without parameters and opens it at the pointer.
  void ShowTooltip(const std::string& titleKey, const std::string& descKey,
                   std::vector<std::string> params = {});

  // Hides every level star, waits `delay` seconds of game time, then pops the first n stars
  // from scale 2 back to their own scale.
  void PlayingGradeStarAnimation(int32_t n, float delay);

 private:
  static void Show(engine::SceneObject* o, bool on) {
    if (o) o->set_active(on);
  }
  static void Show(AtlasImage* image, bool on) {
    if (image) image->object().set_active(on);
  }
  static void LightRow(const std::vector<engine::Ref<AtlasImage>>& row, int32_t n);
  // Frames and backgrounds follow the slot's size after every change.
  void Stretch(AtlasImage* image);
  engine::Sequence CoGradeStar(int32_t n, float delay);
  engine::SequenceHandle m_StarSequence;
};
