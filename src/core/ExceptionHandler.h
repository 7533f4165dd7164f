#pragma once
// The sink of asset failures and two hexadecimal text conversions. The handler is a component on
// its own persistent object "ExceptionHandler", made on first use; it is no registered
// singleton, so a restart leaves it in place. Failures sent to it are dropped.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

// How text becomes bytes for the hexadecimal conversions.
enum class TextEncoding { UTF8, Unicode /* UTF-16, little-endian */ };

class ExceptionHandler : public engine::Component {
 public:
  static ExceptionHandler* Instance();

  void SendLog(std::string_view strMsg) { (void)strMsg; }

  // Every byte of the encoded text as two upper-case hexadecimal digits.
  static std::string StrToHex(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
  // The text of the bytes that the pairs of digits give: a pair that is not hexadecimal gives a
  // space (32), a last odd digit is ignored, fewer than two characters give the empty text.
  // Bytes that the encoding cannot read become U+FFFD.
  static std::string HexToStr(std::string_view hex, TextEncoding encoding = TextEncoding::UTF8);

 private:
  static inline engine::Ref<ExceptionHandler> _instance;
};
