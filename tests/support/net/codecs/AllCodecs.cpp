/*
 * Builds the codec table on the first call, by handing one table to each group's function in turn,
 * and returns that same table by reference from then on.
 */
#include "support/net/codecs/CodecGroups.h"

namespace gametest {

const CodecTable& AllCodecs() {
  static const CodecTable table = [] {
    CodecTable table;
    using namespace codec;
    AddAccountCodecs(table);
    AddHeroCodecs(table);
    AddTroopCodecs(table);
    AddCampaignCodecs(table);
    AddBountyCodecs(table);
    AddArenaCodecs(table);
    AddGuildCodecs(table);
    AddGuildWarCodecs(table);
    AddDungeonCodecs(table);
    AddHousingCodecs(table);
    AddFriendCodecs(table);
    AddQuestCodecs(table);
    AddShopCodecs(table);
    return table;
  }();
  return table;
}

}  // namespace gametest
