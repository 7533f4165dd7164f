#pragma once
// Hero grades from lowest to highest. Hero records carry the grade as this integer. The grades
// above SSS are the star grades: S1 shows one star, S15 fifteen.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_HEROGRADE(X)                                                                \
  X(NONE, 0) X(C, 1) X(B, 2) X(B_Plus, 3) X(A, 4) X(A_Plus, 5) X(S, 6) X(S_Plus, 7) X(SS, 8) \
  X(SS_Plus, 9) X(SSS, 10) X(S1, 11) X(S2, 12) X(S3, 13) X(S4, 14) X(S5, 15) X(S6, 16)       \
  X(S7, 17) X(S8, 18) X(S9, 19) X(S10, 20) X(S11, 21) X(S12, 22) X(S13, 23) X(S14, 24)        \
  X(S15, 25)
// clang-format on
ENGINE_ENUM(HEROGRADE, int32_t, ZK_ENUM_HEROGRADE)

// The number of stars a hero of this grade shows: the grade minus SSS for the star grades, none
// for the ordinary grades (and for no grade or a negative number from data).
constexpr int32_t HeroGradeStarCount(int32_t grade) {
  constexpr int32_t kLastPlainGrade = static_cast<int32_t>(HEROGRADE::SSS);
  return grade > kLastPlainGrade ? grade - kLastPlainGrade : 0;
}
constexpr int32_t HeroGradeStarCount(HEROGRADE grade) {
  return HeroGradeStarCount(static_cast<int32_t>(grade));
}
