#pragma once
// The chat hub's method ids: every call and event is named on the stream by the FNV-1a 32-bit
// hash of its name in UTF-8, taken as a signed 32-bit integer. Calls carry their "Async" suffix,
// events do not.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/hash.h"

namespace ChatApp::Shared::Hubs {

constexpr int32_t MethodId(std::string_view name) {
  return static_cast<int32_t>(engine::fnv1a_32(name));
}

// The gRPC method of the hub's stream, and the response header of its message version.
inline constexpr std::string_view kConnectMethod = "/IChatHub/Connect";
inline constexpr std::string_view kVersionHeader = "hub-message-version";
inline constexpr std::string_view kVersion = "2";

struct HubMethod {
  std::string_view name;
  int32_t id;
};

namespace Method {
// IChatHub, in slot order.
inline constexpr int32_t LoginAsync = MethodId("LoginAsync");
inline constexpr int32_t UpdatePlayerAsync = MethodId("UpdatePlayerAsync");
inline constexpr int32_t LuckyAsync = MethodId("LuckyAsync");
inline constexpr int32_t MoveLangChannelAsync = MethodId("MoveLangChannelAsync");
inline constexpr int32_t GroupChatAsync = MethodId("GroupChatAsync");
inline constexpr int32_t PrivateChatAsync = MethodId("PrivateChatAsync");
inline constexpr int32_t AdminNoticeAsync = MethodId("AdminNoticeAsync");
inline constexpr int32_t UpdateGuildWarDefenseDeckAsync =
    MethodId("UpdateGuildWarDefenseDeckAsync");
inline constexpr int32_t UpdateAllCpAsync = MethodId("UpdateAllCpAsync");
inline constexpr int32_t UpdateArenaCpAsync = MethodId("UpdateArenaCpAsync");
inline constexpr int32_t UpdateWorldArenaCpAsync = MethodId("UpdateWorldArenaCpAsync");
inline constexpr int32_t UpdateGuildWarCpAsync = MethodId("UpdateGuildWarCpAsync");
inline constexpr int32_t ExitPrivateAsync = MethodId("ExitPrivateAsync");
inline constexpr int32_t LogoutAsync = MethodId("LogoutAsync");
// IChatHubReceiver, in slot order.
inline constexpr int32_t OnLogin = MethodId("OnLogin");
inline constexpr int32_t OnGroupChat = MethodId("OnGroupChat");
inline constexpr int32_t OnPrivateChat = MethodId("OnPrivateChat");
inline constexpr int32_t OnMoveLangChannel = MethodId("OnMoveLangChannel");
inline constexpr int32_t OnLucky = MethodId("OnLucky");
inline constexpr int32_t OnAdminNotice = MethodId("OnAdminNotice");
inline constexpr int32_t OnUpdatedGuildWarHero = MethodId("OnUpdatedGuildWarHero");
}  // namespace Method

inline constexpr std::array<HubMethod, 14> kCalls{{
    {"LoginAsync", Method::LoginAsync},
    {"UpdatePlayerAsync", Method::UpdatePlayerAsync},
    {"LuckyAsync", Method::LuckyAsync},
    {"MoveLangChannelAsync", Method::MoveLangChannelAsync},
    {"GroupChatAsync", Method::GroupChatAsync},
    {"PrivateChatAsync", Method::PrivateChatAsync},
    {"AdminNoticeAsync", Method::AdminNoticeAsync},
    {"UpdateGuildWarDefenseDeckAsync", Method::UpdateGuildWarDefenseDeckAsync},
    {"UpdateAllCpAsync", Method::UpdateAllCpAsync},
    {"UpdateArenaCpAsync", Method::UpdateArenaCpAsync},
    {"UpdateWorldArenaCpAsync", Method::UpdateWorldArenaCpAsync},
    {"UpdateGuildWarCpAsync", Method::UpdateGuildWarCpAsync},
    {"ExitPrivateAsync", Method::ExitPrivateAsync},
    {"LogoutAsync", Method::LogoutAsync},
}};

inline constexpr std::array<HubMethod, 7> kEvents{{
    {"OnLogin", Method::OnLogin},
    {"OnGroupChat", Method::OnGroupChat},
    {"OnPrivateChat", Method::OnPrivateChat},
    {"OnMoveLangChannel", Method::OnMoveLangChannel},
    {"OnLucky", Method::OnLucky},
    {"OnAdminNotice", Method::OnAdminNotice},
    {"OnUpdatedGuildWarHero", Method::OnUpdatedGuildWarHero},
}};

// True for the id of one of the hub's calls: the answers that complete a waiting call.
constexpr bool IsCallId(int32_t id) {
  for (const HubMethod& m : kCalls) {
    if (m.id == id) return true;
  }
  return false;
}

}  // namespace ChatApp::Shared::Hubs
