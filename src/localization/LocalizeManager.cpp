#include "localization/LocalizeManager.h"

#include "core/Localize.h"
#include "model/DataStorage/Environment.h"

void LocalizeManager::InstallServices() {
  Localize::SetLookup([](std::string_view key, const std::vector<std::string>& params)
                          -> std::optional<std::string> {
    // While the client shuts down the manager is gone; callers keep their own fallback.
    if (IsQuitting()) return std::nullopt;
    return Instance()->GetLocalizeStr(key, params);
  });
  Localize::SetEnglishCheck([] {
    return IsQuitting() || Instance()->currentLocaleType() == LocaleLanguageType::English;
  });
  DataStorage::Environment::ChangeLocale = [](LocaleLanguageType type, bool force,
                                              bool resource) {
    // Not worth failing the option for: the stored language applies at the next start.
    if (IsQuitting()) return;
    Instance()->ChangeLocale(type, true, force, resource);
  };
}
