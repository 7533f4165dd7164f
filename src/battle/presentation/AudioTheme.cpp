/*
 * Turns a configuration text into a theme number and that number into a clip name.
 */
#include "battle/presentation/AudioTheme.h"

#include <optional>

#include "engine/base/strings.h"
#include "tables/registry/Config.h"

namespace DefineAudio {

int32_t GetThemeIndex() {
  std::optional<std::string> value = TableManager::Config::Find("Background.Theme");
  if (!value) return -1;
  // Lowering the case first lets "Summer" and "SUMMER" both match below; a text with extra spaces
  // matches nothing and gives 0.
  const std::string theme = engine::to_lower_ascii(*value);
  if (theme == "spring") return 1;
  if (theme == "summer") return 2;
  if (theme == "fall") return 3;
  if (theme == "winter") return 4;
  if (theme == "1st") return 5;
  return 0;
}

std::string GetBGM() {
  switch (GetThemeIndex()) {
    case 2:
      return "Main_Summer";
    case 3:
      return "Main_Fall";
    case 4:
      return "Main_Winter";
    default:
      return std::string(BGM_LOBBY);
  }
}

}  // namespace DefineAudio
