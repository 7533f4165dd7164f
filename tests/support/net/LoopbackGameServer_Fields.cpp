// The loopback server's reading of request fields: a query or a form body split into its
// (name, value) pairs and unescaped by the platform layer's form reader. A file of its own, so
// that the request builders' fuzz target reads with it without the server.

#include <string_view>

#include "engine/io/query.h"
#include "support/net/LoopbackGameServer.h"

namespace gametest {

Fields LoopbackGameServer::ParseQuery(std::string_view query) {
  return engine::http::decode_form(query, false);
}
Fields LoopbackGameServer::ParseForm(std::string_view body) {
  return engine::http::decode_form(body, true);
}

}  // namespace gametest
