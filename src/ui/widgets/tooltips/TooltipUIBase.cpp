/*
 * Drives a tooltip view from pool to screen and back. A caller takes a view with LoadTooltipUI,
 * fills it with InitData, calls Show, and ends with UnloadTooltipUI, which hides it before
 * returning it. InitData belongs before Show, since Show runs Align, which sizes the panel to the
 * content SetData wrote.
 */
#include "ui/widgets/tooltips/TooltipUIBase.h"

#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"

bool TooltipUIBase::InitData(TooltipDataBase* _input) {
  // The flag is never reset, so a pooled view keeps its one-time setup through later uses.
  if (!initialized_) {
    initialized_ = true;
    Initialize();
  }
  isValidData = IsValidData(_input);
  // Data that is absent or of another kind never reaches SetData, so overrides may cast to their
  // own data class.
  if (isValidData) SetData(*_input);
  return isValidData;
}

void TooltipUIBase::Show(bool) {
  // Activated first, so Align and OnShow work on an active object.
  object().set_active(true);
  Align();
  OnShow();
}

void TooltipUIBase::Hide() {
  // Makes a second Hide do nothing: Clear and OnHide run once per showing.
  if (!object().active_self()) return;
  Clear();
  object().set_active(false);
  OnHide();
}

void TooltipUIBase::SetAlpha(float _alpha) {
  if (canvasGroup) canvasGroup->alpha = _alpha;
}

void TooltipUIBase::SetFont(LocalizeString* _textTarget) {
  if (_textTarget) _textTarget->RefreshFont();
}

engine::ui::Vec2 TooltipUIBase::Size() const {
  if (!tooltipTransform) return {};
  const engine::ui::Rect r = tooltipTransform->rect();
  return {r.width, r.height};
}

void TooltipUIBase::SetSize(engine::ui::Vec2 size) {
  if (tooltipTransform) tooltipTransform->size_delta = size;
}

void TooltipUIBase::on_create() {
  transition = engine::ui::Transition::None;
  tooltipTransform = &engine::ui::rect_of(object());
  canvasGroup = object().get_or_add_component<engine::ui::CanvasGroup>();
  defaultSize = tooltipTransform->size_delta;
}

namespace TooltipPool {

// Some names differ from the kind: Actor gives TooltipUI_Unit and Equip gives TooltipUI_Rune.
std::string_view TemplateName(TooltipType type) {
  switch (type) {
    case TooltipType::Description:
      return "TooltipUI_Desc";
    case TooltipType::TitleDescription:
      return "TooltipUI_TitleDesc";
    case TooltipType::Actor:
      return "TooltipUI_Unit";
    case TooltipType::Equip:
      return "TooltipUI_Rune";
    case TooltipType::Item:
      return "TooltipUI_Item";
    case TooltipType::Skill:
      return "TooltipUI_Skill";
    case TooltipType::SkillClose:
      return "TooltipUI_SkillClose";
    case TooltipType::Faction:
      return "TooltipUI_Faction";
    case TooltipType::FactionHelp:
      return "TooltipUI_FactionHelp";
    case TooltipType::IconDescription:
      return "TooltipUI_IconDesc";
    case TooltipType::Guild:
      return "TooltipUI_Guild";
    case TooltipType::UnitList:
      return "TooltipUI_UnitList";
    case TooltipType::Percent:
      return "TooltipUI_Percent";
    default:
      return {};
  }
}

TooltipUIBase* LoadTooltipUI(TooltipType type) {
  const std::string_view name = TemplateName(type);
  if (name.empty() || ObjectPoolManager::IsQuitting()) return nullptr;
  return ObjectPoolManager::Instance()->GetItem<TooltipUIBase>(name,
                                                               AssetBundleType::Prefab_UI_Tooltip);
}

void UnloadTooltipUI(TooltipUIBase* view) {
  if (!view) return;
  view->Hide();
  // While quitting the view is still hidden, but the pool is not touched.
  if (ObjectPoolManager::IsQuitting()) return;
  ObjectPoolManager::Instance()->ReturnItem(&view->object(), AssetBundleType::Prefab_UI_Tooltip,
                                            false);
}

}  // namespace TooltipPool
