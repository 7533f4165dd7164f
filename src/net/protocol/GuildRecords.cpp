/*
 * Builds the two guild requests whose free texts pass through Utils::SafeHttlString on their way
 * into the record; a text assigned to the field later skips that step.
 */
#include "net/protocol/GuildRecords.h"

#include "core/Utils_Text.h"

namespace ServerProtocol {

// Only the guide is converted; name and lang are stored exactly as given.
ReqGuildCreate::ReqGuildCreate(engine::Secret _token, std::string _name, int32_t _emblemid,
                               int32_t _accepttype, std::string_view _guide, std::string _lang,
                               int32_t _reqlevel)
    : IRequestCommon{std::move(_token)},
      name(std::move(_name)),
      emblemid(_emblemid),
      accepttype(_accepttype),
      guide(Utils::SafeHttlString(_guide)),
      lang(std::move(_lang)),
      reqlevel(_reqlevel) {}

// Callers must pass -1 explicitly for each number to keep, since a default-made record holds 0
// there.
ReqGuildUpdateInfo::ReqGuildUpdateInfo(engine::Secret _token, int32_t _emblemid, int32_t _frameid,
                                       int32_t _accepttype, std::string_view _guide,
                                       std::string _lang, int32_t _reqlevel,
                                       std::string_view _notice)
    : IRequestCommon{std::move(_token)},
      emblemid(_emblemid),
      frameid(_frameid),
      accepttype(_accepttype),
      guide(Utils::SafeHttlString(_guide)),
      lang(std::move(_lang)),
      reqlevel(_reqlevel),
      notice(Utils::SafeHttlString(_notice)) {}

}  // namespace ServerProtocol
