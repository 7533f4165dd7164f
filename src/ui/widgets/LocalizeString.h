#pragma once
// A label that shows the text of a localization key (a key without text shows the key itself,
// so callers may pass ready texts) or a fixed text, on the text of its object.

#include <string>
#include <vector>

#include "core/Localize.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

class LocalizeString : public engine::Component {
 public:
  void SetLocaleKey(std::string _new_key, std::vector<std::string> _params = {}) {
    m_key = std::move(_new_key);
    m_params = std::move(_params);
    m_isCustom = false;
    Show(Localize::TextOrKey(m_key, m_params));
  }
  void SetCustomText(std::string _text) {
    m_key.clear();
    m_params.clear();
    m_isCustom = true;
    Show(std::move(_text));
  }
  std::string GetText() const {
    const engine::ui::Text* t = object().get_component<engine::ui::Text>();
    return t ? t->text() : std::string();
  }
  const std::string& Key() const { return m_key; }

 private:
  void Show(std::string text) {
    object().get_or_add_component<engine::ui::Text>()->set_text(std::move(text));
  }

  std::string m_key;
  std::vector<std::string> m_params;
  bool m_isCustom = false;
};
