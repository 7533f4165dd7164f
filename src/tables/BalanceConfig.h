#pragma once
// Settings of the balance and localization downloads that are not game data: the password of the
// downloaded archives and the names of their cache files.
//
// The archive password must equal the one with which the game server packs its archives. It is
// read from the local settings store under kArchivePasswordKey, so that a build can be pointed at
// another server's configuration without a code change; an absent key gives the built-in default.
// The default comes from the build setting ZK_BALANCE_ARCHIVE_PASSWORD (a string literal supplied
// with the server's configuration) and is empty when the build does not set it. The password is
// held as an engine::Secret and never shown or logged.

#include <string_view>

#include "engine/base/secret.h"

#ifndef ZK_BALANCE_ARCHIVE_PASSWORD
#define ZK_BALANCE_ARCHIVE_PASSWORD ""
#endif

namespace BalanceConfig {

// The local settings key that overrides the archive password.
inline constexpr std::string_view kArchivePasswordKey = "balance_archive_password";

// The cache files of the last archive of each kind, in the persistent data folder.
inline constexpr std::string_view kBalanceZipName = "Balance.zip";
inline constexpr std::string_view kLocalizeZipName = "Localize.zip";

// The archive password: the local settings' value under kArchivePasswordKey, else the built-in
// default.
engine::Secret ArchivePassword();

// The built-in default password.
engine::Secret DefaultArchivePassword();

}  // namespace BalanceConfig
