#pragma once
// The owner of everything language-dependent. For now: the selected language, which the option
// store switches, and the lookup of a key in the loaded texts; loading the language tables, the
// fonts and the change event join it with their own work.

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/ordered_map.h"
#include "engine/base/strings.h"
#include "model/LocaleLanguageType.h"

class LocalizeManager : public Singleton::Component::SingletonComponent<LocalizeManager> {
 public:
  // Makes this manager the language service of the layers below it: the text lookup of
  // core/Localize.h and the language switch of the local settings. Start-up calls it once.
  static void InstallServices();

  // Switches the texts to the language.
  void ChangeLocale(LocaleLanguageType type, bool /*_send_event*/, bool /*_force*/,
                    bool /*_resource*/) {
    _selectedLocaleType = type;
    _languageChosen = true;
  }
  LocaleLanguageType currentLocaleType() const { return _selectedLocaleType; }

  // The texts of the chosen language, keyed in lower case.
  void SetTexts(engine::OrderedMap<std::string, std::string> texts) { _texts = std::move(texts); }

  // The text of a key (looked up in lower case) with "{0}", "{1}", ... filled from the
  // arguments; the key itself when it is missing, the empty text before a language is chosen.
  // A placeholder without an argument stays as written. Never fails.
  std::string GetLocalizeStr(std::string_view key, const std::vector<std::string>& params = {}) const {
    if (!_languageChosen) return {};
    const std::string* text = _texts.find(engine::to_lower_ascii(key));
    if (!text) return std::string(key);
    return FillPlaceholders(*text, params);
  }

  static std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& params) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '{') {
        size_t close = text.find('}', i + 1);
        if (close != std::string_view::npos) {
          auto index = engine::parse_int32(text.substr(i + 1, close - i - 1));
          if (index && *index >= 0 && static_cast<size_t>(*index) < params.size() &&
              text[i + 1] >= '0' && text[i + 1] <= '9') {
            out += params[static_cast<size_t>(*index)];
            i = close;
            continue;
          }
        }
      }
      out.push_back(text[i]);
    }
    return out;
  }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  LocaleLanguageType _selectedLocaleType = LocaleLanguageType::English;
  bool _languageChosen = false;
  engine::OrderedMap<std::string, std::string> _texts;
};
