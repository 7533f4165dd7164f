// The request query and form builders: a record holding texts, numbers and a token cut from the
// input is built into a query and a form body, the server's reading parses each back, and every
// field the builder writes comes back as it was.
#include <cstring>
#include <string>
#include <vector>

#include "engine/io/http.h"
#include "fuzz/FuzzTarget.h"
#include "net/protocol/ProtocolCommon.h"
#include "net/protocol/RequestFields.h"
#include "support/net/LoopbackGameServer.h"

namespace {

// clang-format off
#define ZK_FIELDS_fuzz_ReqFuzz(F, W)                                                \
  F(std::string, name, "") F(int32_t, level, 0) F(bool, hidden, false)              \
  F(std::string, message, "") F(int64_t, playerid, 0) W(std::string, other, "other_", "")
// clang-format on
struct ReqFuzz : ServerProtocol::IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFuzz, ServerProtocol::IRequestCommon, ZK_FIELDS_fuzz_ReqFuzz)
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// The (name, text) pairs of the fields in the builders' order; the query leaves empty texts out.
Fields Expected(const ReqFuzz& r, bool keep_empty) {
  Fields out;
  ServerProtocol::ForEachRequestField(r, [&](std::string_view name, const auto& value) {
    auto text = ServerProtocol::RequestFieldText(value);
    if (text && (keep_empty || !text->empty())) out.emplace_back(name, *text);
  });
  return out;
}

}  // namespace

ZK_FUZZ_TARGET(request_fields) {
  // Four texts separated by NUL bytes, then the numbers.
  std::string texts[4];
  size_t at = 0, part = 0;
  for (; at < size && part < 4; ++at) {
    if (data[at] == 0) {
      ++part;
      continue;
    }
    texts[part].push_back(static_cast<char>(data[at]));
  }
  ReqFuzz r;
  r.name = texts[0];
  r.message = texts[1];
  r.other = texts[2];
  r.token = engine::Secret(texts[3]);
  if (size - at >= 13) {
    std::memcpy(&r.level, data + at, 4);
    std::memcpy(&r.playerid, data + at + 4, 8);
    r.hidden = data[at + 12] & 1;
  }
  const std::string query = ServerProtocol::BuildQuery(r);
  ZK_FUZZ_CHECK(gametest::LoopbackGameServer::ParseQuery(query) == Expected(r, false));
  const engine::http::Form form = ServerProtocol::BuildForm(r);
  const Fields all = Expected(r, true);
  ZK_FUZZ_CHECK(form == all);
  ZK_FUZZ_CHECK(gametest::LoopbackGameServer::ParseForm(engine::http::encode_form(form)) == all);
  return 0;
}
