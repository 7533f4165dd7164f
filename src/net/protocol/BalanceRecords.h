#pragma once
// The records of the two downloads of the balance area: the balance tables and the texts of one
// language. Both are sent before a login token exists and are answered with raw bytes, so there
// is no reply record.

#include <string>
#include <utility>

#include "engine/io/json.h"

namespace ServerProtocol {

// Balance/Data: the checksum of the balance tables already stored (empty before the first
// download), so that the server can answer "unchanged".
#define ZK_FIELDS_ServerProtocol_ReqBalanceData(F, W) F(std::string, md5, "")
struct ReqBalanceData {
  ENGINE_FIELDS(ReqBalanceData, ZK_FIELDS_ServerProtocol_ReqBalanceData)
  ReqBalanceData() = default;
  explicit ReqBalanceData(std::string _md5) : md5(std::move(_md5)) {}
};

// Balance/Localize: the name of the LanguageCode value whose texts are wanted.
#define ZK_FIELDS_ServerProtocol_ReqBalanceLocalize(F, W) F(std::string, code, "")
struct ReqBalanceLocalize {
  ENGINE_FIELDS(ReqBalanceLocalize, ZK_FIELDS_ServerProtocol_ReqBalanceLocalize)
  ReqBalanceLocalize() = default;
  explicit ReqBalanceLocalize(std::string _code) : code(std::move(_code)) {}
};

}  // namespace ServerProtocol
