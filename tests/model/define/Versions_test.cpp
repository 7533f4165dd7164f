#include "model/define/Versions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ZKShare::Define {
namespace {

TEST(DefineVersions, ProtocolVersionMatchesOnlyItself) {
  for (int32_t gate : {2005, 2007, 0, -2006}) EXPECT_NE(gate, Ver::PROTOCOL_VERSION) << gate;
  EXPECT_EQ(Ver::PROTOCOL_VERSION, 2006);
}

// The console keeps a downloaded export only when it starts with one of the accepted headers.
TEST(DefineVersions, ExportHeaders) {
  auto accepted = [](const std::vector<int8_t>& bytes) {
    for (const auto& header : {SSSFile::Header, SSSFile::HeaderV2, SSSFile::HeaderV3}) {
      if (bytes.size() >= header.size() && std::equal(header.begin(), header.end(), bytes.begin()))
        return true;
    }
    return false;
  };
  struct Case {
    std::vector<int8_t> bytes;
    bool accepted;
  };
  const Case cases[] = {
      {{20, 21, 10, 20, 99}, true}, {{20, 21, 10, 16}, false}, {{20, 20, 11, 17}, true},
      {{20, 21, 10, 15}, true},     {{20, 21, 10}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(accepted(c.bytes), c.accepted) << testing::PrintToString(c.bytes);
}

// A full bar of HP or MP is 100 percent.
TEST(DefineVersions, FullBarsAreHundredPercent) {
  EXPECT_FLOAT_EQ(GameValue::MAX_HP_RATIO * GameValue::CONVERT_VALUE_HP, 100.0f);
  EXPECT_FLOAT_EQ(GameValue::MAX_MP_RATIO * GameValue::CONVERT_VALUE_MP, 100.0f);
}

}  // namespace
}  // namespace ZKShare::Define
