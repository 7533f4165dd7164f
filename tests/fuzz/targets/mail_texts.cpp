// The titles and bodies of mails as the server writes them: any text splits into a key and its
// parameter keys, none of them empty or holding the separator, and joining them again gives a
// text that splits the same way.
#include <string>

#include "content/mail/MailText.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(mail_texts) {
  const std::string text(fuzz::Text(data, size));
  const MailText::Keys keys = MailText::Split(text);
  ZK_FUZZ_CHECK(keys.key.find(';') == std::string::npos);
  std::string again = keys.key;
  for (const std::string& param : keys.paramKeys) {
    ZK_FUZZ_CHECK(!param.empty() && param.find(';') == std::string::npos);
    again += ";" + param;
  }
  ZK_FUZZ_CHECK(MailText::Split(again) == keys);
  return 0;
}
