#pragma once
// The records of the developer console calls: a console command line, the export of the
// account's data (answered with raw bytes) and the import of a saved export.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Admin/Console: one console command line as typed, its words separated by spaces.
#define ZK_FIELDS_ServerProtocol_ReqAdminConsole(F, W) F(std::string, input, "")
struct ReqAdminConsole : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAdminConsole, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAdminConsole)
  ReqAdminConsole() = default;
  ReqAdminConsole(engine::Secret _token, std::string _input)
      : IRequestCommon{std::move(_token)}, input(std::move(_input)) {}
};

// Admin/Export: asks for the account's data as one file; the reply is its bytes.
#define ZK_FIELDS_ServerProtocol_ReqAdminExport(F, W)
struct ReqAdminExport : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAdminExport, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAdminExport)
  ReqAdminExport() = default;
  explicit ReqAdminExport(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Admin/Import: a whole exported file as Base64 text (see AdminImportFileText), sent as a form.
#define ZK_FIELDS_ServerProtocol_ReqAdminImport(F, W) F(std::string, file, "")
struct ReqAdminImport : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAdminImport, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAdminImport)
  ReqAdminImport() = default;
  ReqAdminImport(engine::Secret _token, std::string _file)
      : IRequestCommon{std::move(_token)}, file(std::move(_file)) {}
};

// The `file` text of ReqAdminImport: the file's bytes as padded standard Base64; an empty file
// gives "".
std::string AdminImportFileText(std::span<const uint8_t> bytes);

// Admin/Console: whether the command was applied, the console's answer for the developer, and a
// key with three arguments whose meaning the console command gives.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAdminConsole(F, W)                     \
  F(bool, apply, false) F(std::string, output, "") F(std::string, key, "") \
  F(engine::DateTime, arg0, {}) F(std::string, arg1, "") F(int32_t, arg2, 0)
// clang-format on
struct ResAdminConsole : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAdminConsole, IResponseCommon, ZK_FIELDS_ServerProtocol_ResAdminConsole)
};

// Admin/Import: the server's report on the import.
#define ZK_FIELDS_ServerProtocol_ResAdminImport(F, W) F(std::string, output, "")
struct ResAdminImport : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAdminImport, IResponseCommon, ZK_FIELDS_ServerProtocol_ResAdminImport)
};

}  // namespace ServerProtocol
