/*
 * Keeps a text label in step with a key, its parameters and the current language. Setting a key or
 * parameters stores them and redraws through RefreshLabel, while a language change renews font,
 * text and size through RefreshLocale. An empty key marks a fixed text, which RefreshLabel leaves
 * alone. Several setters look up the text component first, so they also work before on_create has
 * done so.
 */
#include "ui/widgets/LocalizeString.h"

#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

void LocalizeString::InitLocalizeTarget() {
  if (!localizeTarget) localizeTarget = object().get_component<engine::ui::Text>();
  if (!localizeOutline) localizeOutline = object().get_component<engine::ui::Outline>();
}

void LocalizeString::on_start() {
  // Every label listens, whatever its template says: a language change must redraw it.
  Localize::OnChangeEvent.add(this, &LocalizeString::OnChangedLocale);
  // Remembered so that on_destroy unsubscribes only a label whose on_start has run.
  subscribed_ = true;
  RefreshLocale();
}

void LocalizeString::on_destroy() {
  if (subscribed_) Localize::OnChangeEvent.remove(this, &LocalizeString::OnChangedLocale);
  subscribed_ = false;
}

void LocalizeString::SetLocaleKey(std::string _new_key, std::vector<std::string> _params) {
  InitLocalizeTarget();
  key = std::move(_new_key);
  // The key must be stored by now, since SetParam redraws with it. SetParam does not refit the
  // size, hence the separate call after it.
  SetParam(_params);
  RefreshPreferred();
}

void LocalizeString::SetParam(const std::vector<std::string>& _params) {
  if (_params.empty()) {
    paramList.reset();
  } else if (paramList && paramList->size() == _params.size()) {
    for (size_t i = 0; i < _params.size(); ++i) (*paramList)[i] = _params[i];
  } else {
    paramList.emplace(_params);
  }
  RefreshLabel();
}

void LocalizeString::SetCustomText(std::string _text) {
  InitLocalizeTarget();
  // With the key empty, a later language change still renews font and size, but RefreshLabel
  // returns before it touches the text.
  key.clear();
  paramList.reset();
  if (engine::ui::Text* t = localizeTarget.get()) t->set_text(std::move(_text));
  RefreshPreferred();
}

std::string LocalizeString::GetText() const {
  const engine::ui::Text* t = localizeTarget.get();
  // A const method cannot store the reference, so a label not looked up yet is searched for on
  // each call.
  if (!t) t = object().get_component<engine::ui::Text>();
  return t ? t->text() : std::string();
}

void LocalizeString::SetColor(engine::Color _color) {
  // There is no lookup here: while the target is unset, the color is dropped.
  if (engine::ui::Text* t = localizeTarget.get()) t->set_color(_color);
}

void LocalizeString::SetOpecity(float _opecity) {
  if (engine::ui::Text* t = localizeTarget.get()) {
    engine::Color c = t->color();
    c.a = _opecity;
    t->set_color(c);
  }
}

void LocalizeString::SetAlignment(engine::ui::TextAnchor _anchor) {
  InitLocalizeTarget();
  if (engine::ui::Text* t = localizeTarget.get()) t->alignment = _anchor;
}

void LocalizeString::SetSize(int _size) {
  InitLocalizeTarget();
  if (engine::ui::Text* t = localizeTarget.get()) t->set_font_size(_size);
}

void LocalizeString::SetOutlineColor(engine::Color _color) {
  InitLocalizeTarget();
  if (engine::ui::Outline* o = localizeOutline.get()) o->effect_color = _color;
}

void LocalizeString::RefreshLocale() {
  RefreshFont();
  RefreshLabel();
  // The preferred size depends on both font and text, so the fitting comes last.
  RefreshPreferred();
}

void LocalizeString::RefreshFont() {
  InitLocalizeTarget();
  engine::ui::Text* t = localizeTarget.get();
  if (!t) return;
  engine::ui::Font* font = Localize::GetFont(fontSymbolType);
  if (!font) font = engine::ui::Font::builtin("Arial.ttf");
  t->font = font->name();
  // Any other symbol leaves the style as it stands.
  if (fontSymbolType == Localize::FontSymbol::Font_Bold) {
    // A regular face is made bold by style; a bold face needs none.
    const bool boldFace = engine::to_lower_ascii(font->name()).find("bold") != std::string::npos;
    t->style = boldFace ? engine::ui::FontStyle::Normal : engine::ui::FontStyle::Bold;
  }
}

void LocalizeString::RefreshLabel() {
  engine::ui::Text* t = localizeTarget.get();
  if (!t || key.empty()) return;
  static const std::vector<std::string> kNone;
  const std::vector<std::string>& params = paramList ? *paramList : kNone;
  // Without the localization manager, what the plain lookup gives (the key itself without one).
  if (!Localize::ApplyToTarget(*t, key, params)) t->set_text(Localize::TextOrKey(key, params));
}

void LocalizeString::RefreshPreferred() {
  InitLocalizeTarget();
  engine::ui::Text* t = localizeTarget.get();
  if (!t) return;
  engine::ui::RectTransform& rect = engine::ui::rect_of(object());
  // The size along an axis with the current anchors: what the anchors stretch plus size_delta.
  if (isRefreshPreferredWidth) {
    // Example: the anchors stretch 200 and size_delta is -20, so the rectangle is 180 wide and
    // stretched is 200. A preferred width of 120 then gives size_delta 120 + 1 - 200 = -79, a
    // label 121 wide.
    const float stretched = rect.rect().width - rect.size_delta.x;
    rect.size_delta.x = t->preferred_width() + 1.0f - stretched;
  }
  if (isRefreshPreferredHeight) {
    const float stretched = rect.rect().height - rect.size_delta.y;
    rect.size_delta.y = t->preferred_height() + 5.0f - stretched;
  }
}

namespace {

// A label's copy shows the same key with its parameters, on the copy's own text and outline.
const bool kLocalizeStringCopier = engine::ComponentCopiers::add<LocalizeString>(
    [](const LocalizeString& from, LocalizeString& to, const engine::CopyMap& map) {
      // subscribed_ is not copied: the copy adds its own listener in on_start, and a copied true
      // would make on_destroy remove a listener that was never added.
      to.fontSymbolType = from.fontSymbolType;
      to.key = from.key;
      to.paramList = from.paramList;
      to.isReceiveChangeLocalizeEvent = from.isReceiveChangeLocalizeEvent;
      to.isRefreshPreferredWidth = from.isRefreshPreferredWidth;
      to.isRefreshPreferredHeight = from.isRefreshPreferredHeight;
      to.localizeTarget = map(from.localizeTarget);
      to.localizeOutline = map(from.localizeOutline);
    });

}  // namespace
