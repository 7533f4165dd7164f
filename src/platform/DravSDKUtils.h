#pragma once
// Coloured lines of the SDK layer in the application log.

#include <string_view>

namespace DRAVSDK::DravSDKUtils {

// "<color=#4FFF59>DravLOG :" + text + "</color>" at the information level.
void DravLog(std::string_view text);
// The same in yellow at the warning level.
void DravWLog(std::string_view text);
// The same in "#FF9D75" at the error level.
void DravELog(std::string_view text);

}  // namespace DRAVSDK::DravSDKUtils
