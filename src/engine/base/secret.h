#pragma once
// Text that must not end up in logs: passwords, tokens. A Secret has no stream operator and no
// formatter, so writing one to a log line does not compile; the text is reached only through
// reveal(), which makes every use visible in the code. Test frameworks that print values find
// PrintTo, which shows a placeholder instead of the text.

#include <ostream>
#include <string>
#include <utility>

namespace engine {

class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string text) : text_(std::move(text)) {}

  const std::string& reveal() const { return text_; }
  bool empty() const { return text_.empty(); }

  friend std::ostream& operator<<(std::ostream&, const Secret&) = delete;
  friend void PrintTo(const Secret&, std::ostream* os) { *os << "<secret>"; }

 private:
  std::string text_;
};

}  // namespace engine
