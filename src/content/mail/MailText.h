#pragma once
// How the server writes a mail's title and body: localization keys joined by ";". The first part
// is the text's key; every later part is a key whose text is a parameter of the first, in order.
// Empty later parts are no parameters. Any text splits, none throws.

#include <string>
#include <string_view>
#include <vector>

namespace MailText {

struct Keys {
  std::string key;
  std::vector<std::string> paramKeys;

  friend bool operator==(const Keys&, const Keys&) = default;
};

Keys Split(std::string_view text);

}  // namespace MailText
