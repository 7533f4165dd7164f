#pragma once
// Zip archives made in memory, for the tests, fuzz targets and benchmarks that feed the client's
// archive and bundle readers.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/secret.h"

namespace gametest {

// The zip of the named texts, every entry encrypted with the password (the traditional scheme),
// or plain for an empty password.
engine::Result<std::string> ZipTexts(const std::vector<std::pair<std::string, std::string>>& files,
                                     const engine::Secret& password);

}  // namespace gametest
