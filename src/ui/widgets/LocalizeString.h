#pragma once
// The component on a text label that binds it to a text key with parameters (or to a fixed text),
// gives it the current language's font for its font symbol, fits its size to the text when asked
// and redraws itself whenever the language changes. A key that has no text shows the key itself,
// so callers may pass ready texts.
//
// The texts, fonts and change event come from the localization service of core/Localize.h;
// without one the label keeps what it shows.

#include <optional>
#include <string>
#include <vector>

#include "core/Localize.h"
#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"

class LocalizeString : public engine::Component {
 public:
  // Which language font the label uses.
  Localize::FontSymbol fontSymbolType = Localize::FontSymbol::Font_Default;
  // The key shown; empty while the label shows a fixed text.
  std::string key;
  // The key's parameters (parameter n is element n - 1); none when there are none.
  std::optional<std::vector<std::string>> paramList;
  bool isReceiveChangeLocalizeEvent = false;
  // Whether the label's width (height) follows its text.
  bool isRefreshPreferredWidth = false;
  bool isRefreshPreferredHeight = false;
  engine::Ref<engine::ui::Text> localizeTarget;
  engine::Ref<engine::ui::Outline> localizeOutline;

  // Shows the text of a key with its parameters.
  void SetLocaleKey(std::string _new_key, std::vector<std::string> _params = {});
  // Keeps the parameters (overwritten in place when the count is unchanged), or drops them for
  // none, and redraws the text.
  void SetParam(const std::vector<std::string>& _params);
  // Shows a fixed text; a language change leaves it as it is.
  void SetCustomText(std::string _text);
  std::string GetText() const;
  const std::string& Key() const { return key; }
  void SetColor(engine::Color _color);
  // The label's alpha, keeping its red, green and blue.
  void SetOpecity(float _opecity);
  void SetAlignment(engine::ui::TextAnchor _anchor);
  void SetSize(int _size);
  void SetOutlineColor(engine::Color _color);

  // Font, text and size again, in this order: the handler of a language change.
  void RefreshLocale();
  void RefreshFont();
  void RefreshLabel();
  // Fits the label's width to the text's preferred width + 1 and its height to the preferred
  // height + 5, as asked.
  void RefreshPreferred();
  // Takes the label and outline of the same object when they are not set.
  void InitLocalizeTarget();

 protected:
  void on_create() override { InitLocalizeTarget(); }
  void on_start() override;
  void on_destroy() override;

 private:
  void OnChangedLocale() { RefreshLocale(); }
  bool subscribed_ = false;
};
