#include "support/net/codecs/CodecGroups.h"

namespace gametest {

const CodecTable& AllCodecs() {
  static const CodecTable table = [] {
    CodecTable table;
    using namespace codec;
    AddAccountCodecs(table);
    AddHeroCodecs(table);
    AddCampaignCodecs(table);
    AddArenaCodecs(table);
    AddGuildCodecs(table);
    AddDungeonCodecs(table);
    AddHousingCodecs(table);
    AddSocialCodecs(table);
    AddShopCodecs(table);
    return table;
  }();
  return table;
}

}  // namespace gametest
