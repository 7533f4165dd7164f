#pragma once
// The text of a localization key, for the code below the localization manager: core's text
// helpers, the local settings and the network client. The localization manager installs its
// lookup when the client starts; without one (before start-up, while the manager is being
// released, in a test of a lower layer) there is no text, and each caller keeps its own fallback.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Localize {

// The text of a key with its parameters filled in; nothing while no language service answers.
using Lookup = std::function<std::optional<std::string>(std::string_view key,
                                                        const std::vector<std::string>& params)>;

// Installs the lookup; an empty one removes it.
void SetLookup(Lookup lookup);

// The text of the key, or nothing without a lookup.
std::optional<std::string> Text(std::string_view key, const std::vector<std::string>& params = {});

// The text of the key, or the key itself without a lookup (what a missing key shows).
std::string TextOrKey(std::string_view key, const std::vector<std::string>& params = {});

// Whether the selected language is English, for texts whose layout depends on it (dates).
// Installed with the lookup; English without one, the language the client starts in.
void SetEnglishCheck(std::function<bool()> check);
bool IsEnglish();

}  // namespace Localize
