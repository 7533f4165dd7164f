#pragma once
// The build switches: which game server the build talks to, where its asset bundles and balance
// tables come from, whether the developer console is in, and which login the SDK layer uses.
// Each is fixed by the build; tests set them and put them back.

#include <cstdint>

#include "engine/base/enum.h"

namespace DefineManager {

// clang-format off
#define ZK_ENUM_DefineManager_SERVER_MODE(X)                                                 \
  X(OPEN_SELECT_POPUP, 0) X(USE_URL_TEST_ONE, 1) X(USE_URL_TEST_TWO, 2)                      \
  X(USE_URL_TEST_THREE, 3) X(USE_URL_TEST_FOUR, 4) X(USE_URL_TEST_FIVE, 5)                   \
  X(USE_URL_TEST_SIX, 6) X(USE_URL_TEST_SEVEN, 7) X(USE_URL_TEST_EIGHT, 8)                   \
  X(USE_URL_TEST_NINE, 9) X(USE_URL_LIVE, 10) X(USE_URL_INSPECTION, 11)
// clang-format on
ENGINE_ENUM(SERVER_MODE, int32_t, ZK_ENUM_DefineManager_SERVER_MODE)

// clang-format off
#define ZK_ENUM_DefineManager_ASSET_MODE(X) \
  X(ASSET_DIRECT, 0) X(ASSET_CDN, 1) X(ASSET_BUILTIN, 2) X(ASSET_BUILTIN_CDN, 3)
// clang-format on
ENGINE_ENUM(ASSET_MODE, int32_t, ZK_ENUM_DefineManager_ASSET_MODE)

#define ZK_ENUM_DefineManager_CSV_MODE(X) X(CSV_SERVER, 0) X(CSV_BUILTIN, 1)
ENGINE_ENUM(CSV_MODE, int32_t, ZK_ENUM_DefineManager_CSV_MODE)

#define ZK_ENUM_DefineManager_DEBUGGING_MODE(X) X(INCLUDE_DEBUGGING, 0) X(EXCLUDE_DEBUGGING, 1)
ENGINE_ENUM(DEBUGGING_MODE, int32_t, ZK_ENUM_DefineManager_DEBUGGING_MODE)

#define ZK_ENUM_DefineManager_SDK_MODE(X) X(LOGIN_DEV, 0) X(LOGIN_FIREBASE, 1)
ENGINE_ENUM(SDK_MODE, int32_t, ZK_ENUM_DefineManager_SDK_MODE)

// The server mode chooses the base address of every call (GameServer::curBaseAddress).
inline SERVER_MODE ServerMode = SERVER_MODE::USE_URL_LIVE;
inline ASSET_MODE AssetMode = ASSET_MODE::ASSET_CDN;
// With built-in tables the balance-table check of the replies never asks for a restart.
inline CSV_MODE CsvMode = CSV_MODE::CSV_SERVER;
// Whether the developer console's calls to the game server are sent: only by a development
// build (the ZK_DEVELOPMENT_BUILD option), whose console an administrator account opens.
extern DEBUGGING_MODE DebuggingMode;
inline SDK_MODE SdkMode = SDK_MODE::LOGIN_FIREBASE;

}  // namespace DefineManager
