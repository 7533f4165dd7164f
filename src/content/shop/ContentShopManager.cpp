/*
 * Turns the server's stock texts into one list per shop and keeps the lists in step with the
 * replies. Entering fills all six lists and the three reset counters; a reset refills one list and
 * raises its counter, if it has one; a purchase lowers one line and hands over the goods. The
 * reply handlers change the state first and run callbacks and signals last, so listeners read the
 * new stock and prices. Until an Enter reply arrives the lists are empty and the counters 0.
 */
#include "content/shop/ContentShopManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentRequests.h"
#include "content/campaign/StageManager.h"
#include "content/items/EquipManager.h"
#include "content/quest/QuestPackage.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "net/protocol/ContentShopRecords.h"
#include "tables/registry/Common.h"
#include "tables/registry/Quest.h"
#include "tables/registry/Shop.h"
#include "tables/rows/SystemTables.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call
using DefineContentShop::ContentShopCategoryType;

namespace {

// InitContentDictionary casts 0 to 5 to categories, so the six shops must keep these consecutive
// enum values.
constexpr int32_t kContentShopCount = 6;  // NORMAL .. PVERANKING

// The first content shop row whose ShopCatogoryId is exactly `name`; its Index, none without one.
std::optional<int32_t> ContentShopIndexNamed(std::string_view name) {
  for (const auto& row : TableManager::ContentShop::FindAll())
    if (row && row->ShopCatogoryId == name) return row->Index;
  return std::nullopt;
}

// Matches by the shop row's Index, not by list position: if "Guild" has Index 2, the entries (1,
// 4) and (2, 3) give 3. An unknown name, a null list or no matching entry gives 0.
int32_t ContentShopResetsOf(const SharedList<Shared<D::SContentShopReset>>& resets,
                            std::string_view shopName) {
  const std::optional<int32_t> index = ContentShopIndexNamed(shopName);
  if (!index || !resets) return 0;
  for (const auto& entry : *resets)
    if (entry && entry->index == *index) return entry->resetcnt;
  return 0;
}

std::vector<std::string> ContentShopTexts(const SharedList<std::string>& goods) {
  return goods ? *goods : std::vector<std::string>{};
}

}  // namespace

// ---- Stock ----

std::optional<ContentShopManager::Line> ContentShopManager::ReadLine(
    std::string_view text, std::optional<Category> forced) {
  const std::optional<Proto::ContentShopGoods> goods = Proto::ReadContentShopGoods(text);
  if (!goods) {
    engine::log::warning("a content shop stock line that is not seven numbers was skipped");
    return std::nullopt;
  }
  // The index and sub-index together pick the row; the remaining numbers of the text go into the
  // line unchanged.
  const TableData::TableData_Contentshoparrangement* row =
      TableManager::ContentShop::Arrangement::Find(goods->index, goods->subidx);
  if (!row) {
    engine::log::warning("content shop stock line " + std::to_string(goods->index) + ";" +
                         std::to_string(goods->subidx) + " has no arrangement row and was skipped");
    return std::nullopt;
  }
  Category category = Category::Null;
  // A forced category wins without the row's own name being read. Otherwise the name is trimmed
  // and upper-cased before the lookup, so " guild " finds GUILD.
  if (forced) {
    category = *forced;
  } else if (const Category* named = engine::enum_table<Category>().find(
                 engine::to_upper_ascii(engine::trim(row->ShopCategoryID)))) {
    category = *named;
  }
  // Catches an unknown name and also a forced Null.
  if (category == Category::Null) {
    engine::log::warning("content shop stock line " + std::to_string(goods->index) +
                         " names no shop and was skipped");
    return std::nullopt;
  }
  // Unlike an unknown category, an unknown PayType does not drop the line: it stays priced in
  // GOLD.
  D::Currency currency = D::Currency::GOLD;
  if (const D::Currency* named = engine::enum_table<D::Currency>().find(
          engine::to_upper_ascii(engine::trim(row->PayType))))
    currency = *named;
  TableData::ContentShopBadge badge;
  if (!row->PackageBadge.empty()) badge = TableData::ParseContentShopBadge(row->PackageBadge);
  // Moving the badge's key leaves its percent intact, so the order in which the arguments are
  // evaluated does not matter.
  return Line(goods->index, goods->subidx, goods->purchaseCount, currency, category,
              std::move(badge.key), badge.percent, goods->wealth, goods->tableId, goods->itemCount,
              goods->price);
}

// Clearing the map destroys the old lists, so a reference taken earlier from
// FindContentShopPackageList must be fetched again after this.
void ContentShopManager::InitContentDictionary(const std::vector<std::string>& goods) {
  m_contentShopDataDictionary.clear();
  // Gives each shop a key even when the reply has no line for it, so later lookups reach its real
  // list.
  for (int32_t c = 0; c < kContentShopCount; ++c)
    m_contentShopDataDictionary[static_cast<Category>(c)] = {};
  for (const std::string& text : goods)
    if (std::optional<Line> line = ReadLine(text))
      m_contentShopDataDictionary[line->contentShopCategoryType].push_back(std::move(*line));
}

void ContentShopManager::RefreshContentDictionary(Category category,
                                                  const std::vector<std::string>& goods) {
  // Without this return, the operator[] below would create a list under Null, which must never be
  // a key.
  if (category == Category::Null) return;
  LineList& list = m_contentShopDataDictionary[category];
  list.clear();
  for (const std::string& text : goods)
    if (std::optional<Line> line = ReadLine(text, category)) list.push_back(std::move(*line));
}

const ContentShopManager::LineList& ContentShopManager::FindContentShopPackageList(
    Category categoryType) const {
  static const LineList kEmpty;
  const auto it = m_contentShopDataDictionary.find(categoryType);
  return it == m_contentShopDataDictionary.end() ? kEmpty : it->second;
}

ContentShopManager::LineList& ContentShopManager::FindContentShopPackageList(
    Category categoryType) {
  // Null is never a key: its list stays an empty scratch list.
  static LineList scratch;
  const auto it = m_contentShopDataDictionary.find(categoryType);
  if (it != m_contentShopDataDictionary.end()) return it->second;
  // The scratch list is shared by all failed lookups; clearing it drops whatever an earlier caller
  // put there.
  scratch.clear();
  return scratch;
}

const TableData::TableData_Contentshop& ContentShopManager::FindContentShop(Category categoryType) {
  static const TableData::TableData_Contentshop kNoShop{};
  const std::string name = engine::enum_name(categoryType);
  // Only the row's side is upper-cased, so "Guild" in the table matches the enum name GUILD.
  for (const auto& row : TableManager::ContentShop::FindAll())
    if (row && engine::to_upper_ascii(row->ShopCatogoryId) == name) return *row;
  return kNoShop;
}

// ---- Resets ----

int32_t* ContentShopManager::ResetCounter(Category categoryType) {
  // Gives the reset reply a counter to raise in place; null stands for the shops whose resets are
  // not counted. GetResetCount must list the same three shops.
  switch (categoryType) {
    case Category::NORMAL:
      return &m_normalShopResetCount;
    case Category::GUILD:
      return &m_guildShopResetCount;
    case Category::PVERANKING:
      return &m_pveShopResetCount;
    default:
      return nullptr;
  }
}

int32_t ContentShopManager::GetResetCount(Category categoryType) const {
  switch (categoryType) {
    case Category::NORMAL:
      return m_normalShopResetCount;
    case Category::GUILD:
      return m_guildShopResetCount;
    case Category::PVERANKING:
      return m_pveShopResetCount;
    default:
      return 0;
  }
}

// The growing prices are worked out from the resets already counted, so the result changes as soon
// as a reset reply raises the counter. Without the basic system row the price reads 0.
int32_t ContentShopManager::GetResetCost(Category categoryType) const {
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  if (!basic) return 0;
  switch (categoryType) {
    case Category::NORMAL:
      return TableData::NormalShopRefreshPrice(*basic, m_normalShopResetCount);
    case Category::GUILD:
      return TableData::GuildShopRefreshPrice(*basic, m_guildShopResetCount);
    case Category::PVERANKING:
      return TableData::PveRankingShopRefreshPrice(*basic, m_pveShopResetCount);
    case Category::MAZE:
      return basic->LabyrinthShopRefresh;
    case Category::ARENA:
      return basic->ArenaShopRefresh;
    case Category::DISMISS:
      return basic->DismissShopRefresh;
    case Category::Null:
      break;
  }
  return 0;
}

bool ContentShopManager::IsUnlockCheckByQuestGroupId(std::string_view questGroupId) {
  const TableData::TableData_Questgroup* group =
      TableManager::Quest::Group::Find(std::string(engine::trim(questGroupId)));
  if (!group) return false;
  // The comparison is strict: an amount of 10 opens at stage index 11, not at 10.
  return QuestPackage(*group).GetConditionAmount() <
         StageManager::Instance()->GetCurrentNormalStageIndex();
}

// ---- Requests ----

void ContentShopManager::Send_ShopEnter(std::function<void()> callBack) {
  Net().Send_ContentShopEnter(
      true, Proto::ReqContentShopEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResContentShopEnter> res) {
        // These names must be spelled as in the shop table, case included, because
        // ContentShopIndexNamed compares exactly; a mismatch would read as 0 resets. The server's
        // counts replace the local ones here.
        m_normalShopResetCount = ContentShopResetsOf(res->resetcnts, "Normal");
        m_guildShopResetCount = ContentShopResetsOf(res->resetcnts, "Guild");
        m_pveShopResetCount = ContentShopResetsOf(res->resetcnts, "PveRanking");
        InitContentDictionary(ContentShopTexts(res->goods));
        Call(callBack);
      });
}

void ContentShopManager::Send_ShopReset(Category resetCategory) {
  // Only the row's Index is sent; a category without a row sends 0.
  Net().Send_ContentShopReset(
      true, Proto::ReqContentShopReset(Account().UserToken(), FindContentShop(resetCategory).Index),
      [this, resetCategory](Shared<Proto::ResContentShopReset> res) {
        // Raised locally, and before OnShopReset, so a listener asking for GetResetCost gets the
        // price of the following reset.
        if (int32_t* counter = ResetCounter(resetCategory)) ++*counter;
        if (res->currency) Account().UpdateSAsset(res->currency);
        RefreshContentDictionary(resetCategory, ContentShopTexts(res->goods));
        OnShopReset.raise();
      });
}

void ContentShopManager::Send_Purchase(Category contentShopCategoryType, int32_t index,
                                       std::function<void(int32_t)> callBack) {
  // The request names the line by index alone; the category serves only to find the local line
  // when the reply comes.
  Net().Send_ContentShopPurchase(
      true, Proto::ReqContentShopPurchase(Account().UserToken(), index),
      [this, contentShopCategoryType, index,
       callBack = std::move(callBack)](Shared<Proto::ResContentShopPurchase> res) {
        // Looked up on reply rather than captured on sending, since an Enter or reset reply in
        // between may have replaced the lines.
        LineList& list = FindContentShopPackageList(contentShopCategoryType);
        const auto line =
            std::ranges::find_if(list, [index](const Line& l) { return l.index == index; });
        if (res->currency) Account().UpdateSAsset(res->currency);
        // A line that has left the list is passed over; the wallet and the bought goods are still
        // applied.
        if (line != list.end()) line->purchaseCount -= 1;
        // A non-zero id means equipment: the piece is built here at level 0 with no experience,
        // its table id taken from the stock line. Other goods arrive as items and go through the
        // import hook.
        if (res->newequipid != 0) {
          auto piece = std::make_shared<D::SEquip>();
          piece->tableid = line != list.end() ? line->tableId : 0;
          piece->lv = 0;
          piece->bonusid = res->newbonusid;
          piece->equipid = res->newequipid;
          piece->exp = 0;
          EquipManager::Instance()->IncreaseEquipment(piece);
        } else {
          AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res->items);
        }
        Call(callBack, res->newequipid);
        OnShopRefresh.raise();
      });
}
