#pragma once
// Fixed names of the localization: the resource folder of the font list and the keys of the two
// reward kinds that have no table row.

#include <string_view>

namespace Helper_Localize {

inline constexpr std::string_view LOCALIZE_PATH = "LOCALIZE";
inline constexpr std::string_view USEREXP_NAME = "ui_localize_userexp";
inline constexpr std::string_view USEREXP_TOOLTIP = "Tooltip_Currency_UserExp";
inline constexpr std::string_view VIPPOINT_NAME = "ui_localize_vippoint";
inline constexpr std::string_view VIPPOINT_TOOLTIP = "Tooltip_Currency_VipPoint";

}  // namespace Helper_Localize
