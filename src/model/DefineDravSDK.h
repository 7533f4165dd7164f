#pragma once
// Definitions of the publisher SDK layer: the login providers (which the option store keeps by
// name), the failure codes every SDK operation reports, the provider ids under which the sign-in
// service lists a linked account, and the milestone kinds of the analytics event log.

#include <cstdint>
#include <string>

#include "engine/base/enum.h"

namespace DRAVSDK::DefineDravSDK {

// clang-format off
#define ZK_ENUM_DRAVSDK_DefineDravSDK_DravLoginType(X) \
  X(None, 0) X(Guest, 1) X(Google, 2) X(Facebook, 3) X(Apple, 4) X(End, 5)
// clang-format on
ENGINE_ENUM(DravLoginType, int32_t, ZK_ENUM_DRAVSDK_DefineDravSDK_DravLoginType)

// A failure shown to the player is the toast "DRAV_" + the code's name.
// clang-format off
#define ZK_ENUM_DRAVSDK_DefineDravSDK_DravProcessError(X)                                   \
  X(NONE, 0) X(ERROR_SDKINITIALIZE, 1) X(ERROR_PLATFORMINITIALIZE, 2) X(ERROR_FIREBASEAPP, 3) \
  X(ERROR_AUTH, 4) X(ERROR_LOGIN, 5) X(ERROR_NOTLOGIN, 6) X(ERROR_LOGOUT, 7)                  \
  X(ERROR_ALREADYLOGIN, 8) X(ERROR_GETTOKEN, 9) X(ERROR_ALREADYLINKPLATFORM, 10)              \
  X(ERROR_ALREADYUNLINKPLATFORM, 11) X(ERROR_LINKPLATFORM, 12) X(ERROR_UNLINKPLATFORM, 13)    \
  X(ERORR_PUSHTOKEN, 14) X(ERROR_INAPPPURCHASE, 15)
// clang-format on
ENGINE_ENUM(DravProcessError, int32_t, ZK_ENUM_DRAVSDK_DefineDravSDK_DravProcessError)

// The provider ids of the sign-in service's provider records.
inline const std::string Google = "google.com";
inline const std::string Facebook = "facebook.com";
inline const std::string Apple = "apple.com";

}  // namespace DRAVSDK::DefineDravSDK

namespace DRAVSDK {

// The milestones of the player's journey that the analytics event log may report.
// clang-format off
#define ZK_ENUM_DRAVSDK_DravEventLogType(X)                                                   \
  X(TITLE, 0) X(CHECK, 1) X(CHECKCOMPLETE, 2) X(FIRSTLOBBY, 3) X(LOGIN, 4) X(LOGINCOMPLETE, 5) \
  X(TERMS, 6) X(CREATENICKNAME, 7) X(LOADDATACOMPLETE, 8) X(INTRO, 9) X(INTROEND, 10)          \
  X(STAGESTART, 11) X(STAGEEND, 12) X(CROMYANONSTART, 13) X(CROMYANONEND, 14)                  \
  X(LABYRINTHSTART, 15) X(LABYRINTHEND, 16) X(ARENA_START, 17) X(ARENA_VICTORY, 18)            \
  X(ARENA_DEFEAT, 19) X(PLAYERLEVEL, 20) X(CHARACTER_GACHA, 21) X(FRIEND_GACHA, 22)            \
  X(PROPERTIES_GACHA, 23) X(EVOLUTION, 24) X(FIRSTPRODUCT, 25) X(SECONDPRODUCT, 26)            \
  X(THIRDPRODUCT, 27) X(BUYPRODUCT, 28) X(ATTENDANCE_GUILD, 29) X(BUYITEM, 30)                 \
  X(DAY7EVENTCOMPLETE, 31) X(QUESTALLCLEAR, 32) X(ASSETBUNDLE, 33)
// clang-format on
ENGINE_ENUM(DravEventLogType, int32_t, ZK_ENUM_DRAVSDK_DravEventLogType)

}  // namespace DRAVSDK
