// The shops' texts: a special-seller trigger, a content shop's stock line and goods badge, and the
// four texts of a package's sale window.
// Selector even: the input is a trigger; its parts written back with ";" give the text again, a
// defeat trigger's count and kind come from its parts, and the floor and stage readers take any
// parameter. The same input as a stock line reads as seven numbers or not at all (the seven
// written back read the same line), and as a badge its key is the text before the first ";".
// Selector odd: the input is a window, its texts separated by NUL; whether it reads is the same at
// every time, and the times on sale form one span (on sale at two times, on sale at every time
// between).
#include <string>
#include <vector>

#include "content/shop/ShopTriggers.h"
#include "engine/base/datetime.h"
#include "engine/base/strings.h"
#include "fuzz/FuzzTarget.h"
#include "net/protocol/ContentShopRecords.h"
#include "tables/rows/CashShopTables.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

ZK_FUZZ_TARGET(shop_texts) {
  const fuzz::Picked picked = fuzz::Pick(data, size);
  const std::string text(picked.rest);
  if (picked.selector % 2 == 0) {
    const DefineEvent::TriggerData trigger(text, "", -1, 1, {});
    if (!text.empty()) {
      std::string written = trigger.isGte ? "GTE" : "";
      for (size_t i = 0; i < trigger.TriggerSplits.size(); ++i)
        written += (i > 0 || trigger.isGte ? ";" : "") + trigger.TriggerSplits[i];
      ZK_FUZZ_CHECK(written == text);
    }
    if (const auto defeat = ShopTriggers::ReadDefeat(trigger)) {
      ZK_FUZZ_CHECK(trigger.TriggerEnum == DefineEvent::TRIGGERS::DEFEAT);
      ZK_FUZZ_CHECK(defeat->kind == trigger.TriggerSplits[1]);
      ZK_FUZZ_CHECK(defeat->repeating == (trigger.TriggerSplits[2].find('x') != std::string::npos));
    }
    const std::string param = trigger.TriggerSplits.size() > 1 ? trigger.TriggerSplits[1] : text;
    (void)ShopTriggers::ReadFloor(param);
    (void)ShopTriggers::ReadStage(param);
    if (const auto goods = ServerProtocol::ReadContentShopGoods(text)) {
      const std::string again = std::to_string(goods->index) + ";" + std::to_string(goods->subidx) +
                                ";" + std::to_string(goods->purchaseCount) + ";" +
                                std::to_string(static_cast<int32_t>(goods->wealth)) + ";" +
                                std::to_string(goods->tableId) + ";" +
                                std::to_string(goods->itemCount) + ";" +
                                std::to_string(goods->price);
      const auto reread = ServerProtocol::ReadContentShopGoods(again);
      ZK_FUZZ_CHECK(reread && reread->index == goods->index && reread->price == goods->price &&
                    reread->wealth == goods->wealth);
    }
    const TableData::ContentShopBadge badge = TableData::ParseContentShopBadge(text);
    ZK_FUZZ_CHECK(text.find(';') == std::string::npos || badge.key.size() <= text.find(';'));
    return 0;
  }
  std::vector<std::string> parts = engine::split(text, '\0');
  parts.resize(4);
  const TableData::PackageSaleWindow window{parts[0], parts[1], parts[2], parts[3]};
  const engine::DateTime times[] = {
      engine::DateTime::min_value(), *engine::DateTime::from_fields(2024, 5, 1, 0, 0, 0),
      *engine::DateTime::from_fields(2024, 5, 1, 12, 0, 0),
      *engine::DateTime::from_fields(9999, 12, 1, 0, 0, 0), engine::DateTime::max_value()};
  bool seen = false;
  bool ended = false;
  for (const engine::DateTime now : times) {
    const bool onSale = TableData::IsPackageOnSale(window, now);
    ZK_FUZZ_CHECK(!(onSale && ended));
    if (seen && !onSale) ended = true;
    seen = seen || onSale;
  }
  return 0;
}
