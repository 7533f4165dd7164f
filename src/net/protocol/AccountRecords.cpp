/*
 * Defines the constructor of the profile request and the joining of profile ids, both built on
 * text helpers.
 */
#include "net/protocol/AccountRecords.h"

#include "core/Utils_Text.h"
#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

// Only the message passes through SafeHttlString; the ids and language are moved in unchanged.
ReqUpdateProfile::ReqUpdateProfile(engine::Secret _token, std::string _profileids, int32_t _gender,
                                   std::string_view _message, std::string _language)
    : IRequestCommon{std::move(_token)},
      profileids(std::move(_profileids)),
      gender(_gender),
      message(Utils::SafeHttlString(_message)),
      language(std::move(_language)) {}

std::string JoinProfileIDs(std::span<const int32_t> ids) { return JoinIds(ids); }

}  // namespace ServerProtocol
