/*
 * Fills a tab button and switches its look. SetButton runs the whole set-up, while ActionButton
 * alone changes the look and leaves label key, callback and red dot untouched. Parts without a
 * reference are skipped, so a template may omit them.
 */
#include "ui/widgets/ButtonTapBase.h"

#include "battle/presentation/ButtonSound.h"
#include "engine/core/type_registry.h"
#include "model/DefineSpriteAtlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotBase.h"

void ButtonTapBase::SetButton(const std::string& textKey, std::function<void()> callback,
                              bool active, const std::string& redDotKey) {
  if (LocalizeString* label = m_Text.get()) label->SetLocaleKey(textKey);
  OnPressAction = std::move(callback);
  ActionButton(active);
  AddRedDot(redDotKey);
}

void ButtonTapBase::ActionButton(bool active) {
  // One index picks the colours and size of a look, so the two elements of those arrays must stay
  // in the order inactive, active.
  const size_t a = active ? 1 : 0;
  // Elements 1 and 4 of the button sprites: "Button2" active, "Button5" inactive.
  if (AtlasImage* image = m_ImageButton.get())
    image->SetAtlas(AtlasType::UIRESDEFAULT, DefineSpriteAtlas::BUTTON[active ? 1 : 4]);
  if (LocalizeString* label = m_Text.get()) label->SetColor(m_ColorText[a]);
  if (engine::ui::Outline* outline = m_TextOutline.get()) outline->effect_color = m_ColorOutline[a];
  if (engine::ui::Outline* shadow = m_TextShadow.get()) shadow->effect_color = m_ColorShadow[a];
  if (engine::ui::RectTransform* rect = m_RectButton.get()) rect->size_delta = m_ButtonSize[a];
}

void ButtonTapBase::SelectButton() {
  if (OnPressAction) OnPressAction();
  // The sound plays even when no callback is set.
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

void ButtonTapBase::SetRedDot(bool show) {
  if (engine::SceneObject* dot = GetReddot()) dot->set_active(show);
}

engine::SceneObject* ButtonTapBase::GetReddot() {
  AtlasImage* dot = m_RedDot.get();
  return dot ? &dot->object() : nullptr;
}

void ButtonTapBase::AddRedDot(const std::string& key) {
  engine::SceneObject* dot = GetReddot();
  // A dot that already carries a red-dot component is left as it is, visibility included, whatever
  // key is passed.
  if (dot == nullptr || dot->get_component<RedDotBase>() != nullptr) return;
  if (key.empty()) {
    // Without a key no component is added, and the dot stays hidden until SetRedDot shows it.
    dot->set_active(false);
    return;
  }
  // An unknown class name adds nothing (the registry logs it); the image is shown either way.
  engine::TypeRegistry::add_component_by_name(*dot, key);
  dot->set_active(true);
}
