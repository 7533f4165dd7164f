/*
 * Translates between the client's language enum and the server's language codes, with English as
 * the answer for whatever has no partner. One direction is a switch over the client's languages,
 * the other an array indexed by the code's number. The two must be changed together when a
 * language is added.
 */
#pragma once
// Conversions between the client's languages and the language codes of the game server.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/LocaleLanguageType.h"
#include "model/define/ServerEnums.h"

// Holds no state; both conversions are static. They are not exact inverses: Global becomes EN, and
// EN comes back as English.
class CLanguageType {
 public:
  // Korean to Portuguese map to their codes; every other language (English, Global, Unknown,
  // numbers without a member) gives EN.
  static ZKShare::Define::LanguageCode LanguageTypeToCountryCode(LocaleLanguageType type) {
    using ZKShare::Define::LanguageCode;
    switch (type) {
      case LocaleLanguageType::Korean:
        return LanguageCode::KR;
      case LocaleLanguageType::Japanese:
        return LanguageCode::JP;
      case LocaleLanguageType::ChineseSimplified:
        return LanguageCode::CNS;
      case LocaleLanguageType::ChineseTraditional:
        return LanguageCode::CNT;
      case LocaleLanguageType::French:
        return LanguageCode::FR;
      case LocaleLanguageType::German:
        return LanguageCode::DE;
      case LocaleLanguageType::Russian:
        return LanguageCode::RU;
      case LocaleLanguageType::Thai:
        return LanguageCode::TH;
      case LocaleLanguageType::Vietnamese:
        return LanguageCode::VI;
      case LocaleLanguageType::Arabic:
        return LanguageCode::AR;
      case LocaleLanguageType::Spanish:
        return LanguageCode::ES;
      case LocaleLanguageType::Indonesian:
        return LanguageCode::IN;
      case LocaleLanguageType::Italian:
        return LanguageCode::IT;
      case LocaleLanguageType::Portuguese:
        return LanguageCode::BR;
      // English has no case of its own and relies on this default like the unmapped values.
      default:
        return LanguageCode::EN;
    }
  }

  // KR to BR map to their languages, in code order; any other number gives English.
  static LocaleLanguageType CountryCodeToLanguageType(ZKShare::Define::LanguageCode code) {
    // The position is the code's number: 0 gives Korean, 14 gives Portuguese. An entry put in the
    // middle would shift all later languages, so the order has to follow the server enum.
    static constexpr std::array<LocaleLanguageType, 15> kByCode = {
        LocaleLanguageType::Korean,
        LocaleLanguageType::English,
        LocaleLanguageType::Japanese,
        LocaleLanguageType::ChineseSimplified,
        LocaleLanguageType::ChineseTraditional,
        LocaleLanguageType::French,
        LocaleLanguageType::German,
        LocaleLanguageType::Russian,
        LocaleLanguageType::Thai,
        LocaleLanguageType::Vietnamese,
        LocaleLanguageType::Arabic,
        LocaleLanguageType::Spanish,
        LocaleLanguageType::Indonesian,
        LocaleLanguageType::Italian,
        LocaleLanguageType::Portuguese,
    };
    const auto index = static_cast<int32_t>(code);
    // Codes can arrive as numbers without a member, so both ends are checked before indexing: -1
    // and 15 both give English.
    if (index < 0 || static_cast<size_t>(index) >= kByCode.size()) {
      return LocaleLanguageType::English;
    }
    return kByCode[static_cast<size_t>(index)];
  }
};
