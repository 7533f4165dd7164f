/*
 * Cuts the text at each semicolon in one pass, so "a;;b" gives the key "a" and the single
 * parameter "b".
 */
#include "content/mail/MailText.h"

namespace MailText {

Keys Split(std::string_view text) {
  Keys out;
  size_t start = 0;
  bool first = true;
  while (true) {
    const size_t end = text.find(';', start);
    const std::string_view part =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (first) {
      out.key = std::string(part);
      first = false;
    } else if (!part.empty()) {
      out.paramKeys.emplace_back(part);
    }
    // The last part is stored before leaving, so text without a semicolon becomes the key whole.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace MailText
