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

#include "engine/base/enum.h"
#include "engine/core/signal.h"

namespace engine::ui {
class Font;
class Text;
}  // namespace engine::ui

namespace Localize {

// The five fonts of a language, by what a label uses them for.
#define ZK_ENUM_Localize_FontSymbol(X) \
  X(Font_Default, 0)                   \
  X(Font_Number, 1) X(Font_Influence, 2) X(Font_Chat, 3) X(Font_Bold, 4) X(End, 5)
ENGINE_ENUM(FontSymbol, int32_t, ZK_ENUM_Localize_FontSymbol)

// Raised after the texts and/or the fonts of the shown language changed; localized labels redraw
// on it. The localization manager raises it and clears it when it is released.
inline engine::Signal<> OnChangeEvent;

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

// Formats the text of a key onto a label, letting the text's label commands (an outline colour)
// act on it. Installed with the lookup; without one the label is left as it is and false comes
// back.
using ApplyTarget = std::function<void(engine::ui::Text& target, std::string_view key,
                                       const std::vector<std::string>& params)>;
void SetApplyToTarget(ApplyTarget apply);
bool ApplyToTarget(engine::ui::Text& target, std::string_view key,
                   const std::vector<std::string>& params);

// The loaded font of the shown language for a symbol; none without a service or a font.
using FontLookup = std::function<engine::ui::Font*(FontSymbol symbol)>;
void SetFontLookup(FontLookup lookup);
engine::ui::Font* GetFont(FontSymbol symbol);

}  // namespace Localize
