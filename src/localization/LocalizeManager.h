#pragma once
// The owner of everything language-dependent. For now: the selected language, which the option
// store switches; the text tables, fonts and the change event join it with their own work.

#include "core/Singleton.h"
#include "localization/LocaleLanguageType.h"

class LocalizeManager : public Singleton::Component::SingletonComponent<LocalizeManager> {
 public:
  // Switches the texts to the language.
  void ChangeLocale(LocaleLanguageType type, bool /*_send_event*/, bool /*_force*/,
                    bool /*_resource*/) {
    _selectedLocaleType = type;
  }
  LocaleLanguageType currentLocaleType() const { return _selectedLocaleType; }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  LocaleLanguageType _selectedLocaleType = LocaleLanguageType::English;
};
