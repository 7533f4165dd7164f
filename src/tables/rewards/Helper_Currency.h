#pragma once
// The player's currencies for the screens that show or spend them: the amount held, whether a
// price can be paid, a currency's tooltip key and slot quality, the not-enough toast, and the
// one display rule for large amounts (12K for twelve thousand). A value outside the fourteen
// currencies gives 0, false, the empty text or quality 1.

#include <cstdint>
#include <string>

#include "engine/base/enum.h"
#include "model/define/ServerEnums.h"

// The suffix of a shortened number is the name of its step.
#define ZK_ENUM_MeasureType(X) X(None, 0) X(K, 1) X(M, 2) X(B, 3) X(T, 4) X(Q, 5) X(Max, 6)
ENGINE_ENUM(MeasureType, int32_t, ZK_ENUM_MeasureType)

namespace Helper_Currency {

int64_t GetCurrency(ZKShare::Define::Currency _type);
bool IsVaildCurrency(ZKShare::Define::Currency _type, int64_t _amount);
std::string GetCurrencyTooltipDesc(ZKShare::Define::Currency _type);
// The item-frame grade a slot draws the currency with; the flag changes nothing.
int32_t GetCurrencyQuality(ZKShare::Define::Currency _type, bool _bIsFrame = false);
inline int32_t GetUserExpQuality(bool = false) { return 3; }
inline int32_t GetVipPointQuality(bool = false) { return 4; }
inline int32_t GetResetPointQuality(bool = false) { return 3; }
inline int32_t GetGuildPoint(bool = false) { return 3; }
inline int32_t GetDungeonItemQuality(bool = false) { return 3; }
inline int32_t GetFrameDecoQuality(bool = false) { return 6; }
// The toast "ui_localize_not_enought_any" with the currency's name, for 1 second.
void NotEnoughNotice(ZKShare::Define::Currency _type);
// The same toast with the name of what is missing (a currency's or an item's); nothing without
// the window manager.
void NotEnoughNotice(const std::string& _name);
// Divides by 1000 while the quotient stays above 9, at most five times, and appends K, M, B, T
// or Q; the rest is cut off, and negative numbers are never shortened.
std::string ChangeMeasureToNumber(int64_t _Number);

}  // namespace Helper_Currency
