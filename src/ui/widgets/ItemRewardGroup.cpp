/*
 * Turns a bag of rewards into an ordered, filtered and optionally capped list of boxes, and draws
 * each box in a scroll list. The group stores its inputs, builds the list and tells the scroll
 * list the new count; the scroll list then asks for rows by index through the callback set in
 * on_enable. Each row draws itself by reward type and keeps the data and table rows it looked up,
 * because a later click opens the matching popup from those saved values. A box type therefore has
 * to be handled alike in building, drawing and clicking.
 */
#include "ui/widgets/ItemRewardGroup.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "model/ProfileSkinType.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Config.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Item.h"
#include "tables/registry/Unit.h"
#include "ui/widgets/InfoPopups.h"

using ZKShare::Define::Currency;
using ZKShare::Define::ResetPointType;
using ZKShare::Define::SCurrency;
using ZKShare::Define::SProperty;
using Box = ItemRewardBoxType;

namespace {

// The currency boxes in display order, with the currency each shows.
struct CurrencyBox {
  Box type;
  // Pointer to the wallet's member, so one loop can read every currency as wallet->*field.
  int64_t SCurrency::*field;
  Currency currency;
};
// Used twice: BuildRewardBoxes walks it to add boxes, and InitItemBox searches it to find the
// currency to draw. A new row here covers both, and its position decides where the box appears.
constexpr CurrencyBox kCurrencyBoxes[] = {
    {Box::Gold, &SCurrency::gold, Currency::GOLD},
    {Box::Cash, &SCurrency::star, Currency::STAR},
    {Box::HeroExp, &SCurrency::heroexp, Currency::HERO_EXP},
    {Box::Fship, &SCurrency::fship, Currency::FSHIP},
    {Box::Crystal, &SCurrency::crystal, Currency::CRYSTAL},
    {Box::Dismiss, &SCurrency::dismiss, Currency::DISMISS},
    {Box::HeroCard, &SCurrency::herocard, Currency::HEROCARD},
    {Box::MazeCoin, &SCurrency::mazecoin, Currency::MAZECOIN},
    {Box::GuildCoin, &SCurrency::guildcoin, Currency::GUILDCOIN},
    {Box::ArenaCoin, &SCurrency::arenacoin, Currency::ARENACOIN},
    {Box::WorldCoin, &SCurrency::worldcoin, Currency::WORLDCOIN},
    {Box::DungeonCoin, &SCurrency::dungeoncoin, Currency::DUNGEONCOIN},
    {Box::PveCoin1, &SCurrency::pvecoin1, Currency::PVECOIN1},
    {Box::PveCoin2, &SCurrency::pvecoin2, Currency::PVECOIN2},
};

// Adds boxes under the view limit and the ignore list.
class BoxList {
 public:
  // Keeps references to the output and the ignore list, so both must outlive this object. The
  // output may already hold boxes, and those count toward the limit.
  BoxList(std::vector<ItemReward>& out, int32_t limit, const std::vector<Box>& ignore)
      : out_(out), limit_(limit), ignore_(ignore) {}

  // A limit of 0 or less means no limit.
  bool Full() const { return limit_ > 0 && static_cast<int64_t>(out_.size()) >= limit_; }
  bool Refused(Box type) const {
    return Full() || std::find(ignore_.begin(), ignore_.end(), type) != ignore_.end();
  }
  void Add(ItemReward box) {
    if (!Refused(box.RewardType)) out_.push_back(std::move(box));
  }
  // Zero and negative amounts produce no box, so callers pass wallet fields unchecked.
  void AddAmount(Box type, int64_t amount) {
    if (amount > 0) Add({type, amount});
  }
  // A hero like one already shown (table id, level, grade) adds 1 to that box.
  void AddHero(const ZKShare::Define::SLittleHero& hero) {
    // Checked before the lookup, so once the list is full a repeated hero no longer changes its
    // box either.
    if (Refused(Box::Hero)) return;
    const auto key = std::make_tuple(hero.tableid, hero.level, hero.grade);
    if (auto it = heroes_.find(key); it != heroes_.end()) {
      out_[it->second].Amount += 1;
      return;
    }
    // The size before the append is the index the new box will get, so this line must come before
    // emplace_back. An index is kept because growing the vector may move the boxes and would
    // invalidate a pointer.
    heroes_.emplace(key, out_.size());
    out_.emplace_back(Box::Hero, hero);
  }

 private:
  std::vector<ItemReward>& out_;
  int32_t limit_;
  const std::vector<Box>& ignore_;
  std::map<std::tuple<int32_t, int32_t, int32_t>, size_t> heroes_;
};

// Copies the non-null entries of a list in their order; a null list gives an empty result. Callers
// can then dereference each entry without a check.
template <class T>
std::vector<Shared<T>> Present(const SharedList<Shared<T>>& list) {
  std::vector<Shared<T>> out;
  if (!list) return out;
  out.reserve(list->size());
  for (const Shared<T>& e : *list) {
    if (e) out.push_back(e);
  }
  return out;
}

}  // namespace

// Decides only whether VIP points get a box; any config value other than 1 leaves them out.
bool ItemRewardGroup::ShowVip() { return TableManager::Config::FindInt("VipShow") == 1; }

std::vector<ItemReward> ItemRewardGroup::BuildRewardBoxes(const SProperty& _property,
                                                          int32_t _viewLimit,
                                                          const std::vector<Box>& _ignoreType) {
  // The order of the blocks below is also the priority under a limit, since boxes are refused once
  // the list is full. With a limit of 3, a bag with gold, cash and user experience leaves no place
  // for its heroes.
  std::vector<ItemReward> out;
  BoxList boxes(out, _viewLimit, _ignoreType);
  for (const auto& pass : Present(_property.passpoints)) {
    // The value passed beside the name, DAILYQUESTPOINT, matches neither test below, so it gives
    // no box.
    const ResetPointType type = Utils::ParseEnum(pass->name, ResetPointType::DAILYQUESTPOINT);
    if (type == ResetPointType::BATTLEEXP) boxes.AddAmount(Box::BattleExp, pass->point);
    if (type == ResetPointType::ROYALEXP) boxes.AddAmount(Box::RoyalExp, pass->point);
  }
  if (const SCurrency* wallet = _property.currency.get()) {
    for (const CurrencyBox& c : kCurrencyBoxes) boxes.AddAmount(c.type, wallet->*c.field);
  }
  boxes.AddAmount(Box::UserExp, _property.userexp);
  if (ShowVip()) boxes.AddAmount(Box::VipPoint, _property.vippoint);
  for (const auto& skin : Present(_property.skins)) boxes.Add({Box::Skin, *skin});

  // Stable sorts: equal grades and qualities keep the bag's order.
  std::vector<Shared<ZKShare::Define::SLittleHero>> heroes = Present(_property.heroes);
  // Highest grade first, so a limit cuts the lowest grades. Sorting before AddHero also means that
  // a merged hero stands where its first copy falls: two with equal table id, level and grade give
  // one box whose amount went up by 1.
  std::stable_sort(heroes.begin(), heroes.end(),
                   [](const auto& a, const auto& b) { return a->grade > b->grade; });
  for (const auto& hero : heroes) boxes.AddHero(*hero);

  std::vector<EquipSetItem> sets = Helper_Equipment::GetEquipSetItemList(_property.equips);
  // A set without a table row counts as grade 0 and so sorts behind the higher grades.
  auto grade = [](const EquipSetItem& s) { return s.Table ? s.Table->Grade : 0; };
  std::stable_sort(sets.begin(), sets.end(),
                   [&grade](const auto& a, const auto& b) { return grade(a) > grade(b); });
  for (const EquipSetItem& set : sets) boxes.Add({Box::Equip, set});

  struct QualityItem {
    int32_t quality;
    const ZKShare::Define::SItem* item;
  };
  // Quality is looked up once per item before sorting, so the comparison needs no table access.
  // The raw item pointers stay valid because the bag still holds the items.
  std::vector<QualityItem> items;
  for (const auto& item : Present(_property.items)) {
    const TableData::TableData_Item* row = TableManager::Item::Find(item->tableid);
    items.push_back({row ? row->Quality : 0, item.get()});
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.quality > b.quality; });
  for (const QualityItem& item : items) boxes.Add({Box::Item, *item.item});

  // These last kinds are not sorted; they keep the bag's order and are the first to fall away
  // under a limit.
  for (const auto& artifact : Present(_property.artifacts)) boxes.Add({Box::Artifact, *artifact});
  for (const auto& frame : Present(_property.frames)) boxes.Add({Box::Frame, *frame});
  for (const auto& obj : Present(_property.housingobjs)) boxes.Add({Box::HousingObj, *obj});
  return out;
}

void ItemRewardGroup::InitRewardGroup(Shared<const SProperty> _property, bool _onFade,
                                      int32_t _viewLimit, std::vector<Box> _ignoreType) {
  Fill(std::move(_property), _onFade, _viewLimit, std::move(_ignoreType));
  Refresh();
}

void ItemRewardGroup::InitRewardGroup_DungeonKey(Shared<const SProperty> _property, bool _onFade,
                                                 int32_t _viewLimit, std::vector<Box> _ignoreType) {
  Fill(std::move(_property), _onFade, _viewLimit, std::move(_ignoreType));
  // The key is added after the bag's boxes and obeys the same limit and ignore list: with a limit
  // of 5 and five boxes already there, it is not added. This has to happen before Refresh, which
  // reports the count to the scroll list.
  BoxList(m_liRewardBoxList, m_nViewLimit, m_arrIgnoreType).Add({Box::DungeonKey, 1});
  Refresh();
}

// Stores the inputs and rebuilds the boxes but leaves the scroll list alone, so a caller can
// append boxes before refreshing once.
void ItemRewardGroup::Fill(Shared<const SProperty> property, bool onFade, int32_t viewLimit,
                           std::vector<Box> ignoreType) {
  m_PropertyInfo = std::move(property);
  m_bFadeActive = onFade;
  m_nViewLimit = viewLimit;
  m_arrIgnoreType = std::move(ignoreType);
  // Needed for a null property: without it the boxes of the previous reward would stay.
  m_liRewardBoxList.clear();
  if (m_PropertyInfo)
    m_liRewardBoxList = BuildRewardBoxes(*m_PropertyInfo, m_nViewLimit, m_arrIgnoreType);
}

bool ItemRewardGroup::IsIgnoreType(Box _type) const {
  return std::find(m_arrIgnoreType.begin(), m_arrIgnoreType.end(), _type) != m_arrIgnoreType.end();
}

void ItemRewardGroup::Refresh() {
  ScrollContent_ItemReward* list = m_cScrollContentItemReward.get();
  if (!list) return;
  // The new count goes in before the selection returns to the first row. An empty reward passes
  // through here too, with a count of 0.
  list->TryListUpdate(Count());
  list->SelectedItemIndex(0);
}

void ItemRewardGroup::SetScrollLimit() {
  if (ScrollContent_ItemReward* list = m_cScrollContentItemReward.get())
    SetRewardScrollLimit(*list, Count());
}

void ItemRewardGroup::on_enable() {
  if (ScrollContent_ItemReward* list = m_cScrollContentItemReward.get()) {
    // The callback holds a Ref instead of a bare this pointer, so a row update arriving after the
    // group is gone does nothing.
    list->eventItemUpdate = [group = engine::Ref<ItemRewardGroup>(this)](int32_t index,
                                                                         ItemRewardBox* row) {
      if (ItemRewardGroup* g = group.get()) g->HandlerItemReward(index, row);
    };
  }
}

void ItemRewardGroup::HandlerItemReward(int32_t _index, ItemRewardBox* _instance) {
  // Indices come from the scroll list, so one outside the current boxes is ignored and that row
  // keeps its look.
  if (!_instance || _index < 0 || _index >= Count()) return;
  _instance->InitItemBox(m_liRewardBoxList[static_cast<size_t>(_index)]);
  // Click and glow settings belong to the group, so they are applied after the box has drawn
  // itself.
  _instance->SetEnableBackgroundButton(!m_bDeactiveClick);
  _instance->SetActiveGlow(m_bFadeActive);
}

// ---- ItemRewardBox ----

void ItemRewardBox::InitItemBox(const ItemReward& _reward) {
  // Remembered for OnClick, which uses it to pick the popup and the saved fields to read.
  m_eRewardType = _reward.RewardType;
  // Currency types are finished here and return, which is why the switch below has no cases for
  // them.
  for (const CurrencyBox& c : kCurrencyBoxes) {
    if (c.type == _reward.RewardType) {
      QuickInitCurrency(c.currency, _reward.Amount);
      return;
    }
  }
  switch (_reward.RewardType) {
    case Box::Item:
      m_ItemInfo = TableManager::Item::Find(_reward.ItemInfo.tableid);
      QuickInitItem(m_ItemInfo, _reward.ItemInfo.count);
      break;
    case Box::Equip:
      // Copied, so a click does not depend on the reward entry. A set without an equip falls back
      // to a default SEquip, whose table id is then looked up like any other.
      m_EquipInfo =
          _reward.EquipSetInfo.Equip ? *_reward.EquipSetInfo.Equip : ZKShare::Define::SEquip{};
      m_EquipTableInfo = TableManager::Equip::Find(m_EquipInfo.tableid);
      QuickInitEquipment(m_EquipTableInfo, m_EquipInfo, _reward.Amount, 0);
      break;
    case Box::Hero:
      m_BaseInfo = TableManager::Unit::Base::Find(_reward.HeroInfo.tableid);
      m_unitGrade = _reward.HeroInfo.grade;
      QuickInitHero(m_BaseInfo, m_unitGrade);
      // A hero shows a number only from two merged copies on; a single one has none set here.
      if (_reward.Amount >= 2) SetAmount(_reward.Amount);
      break;
    case Box::Skin:
      m_SkinInfo = TableManager::Skin::FindSkin(_reward.SkinInfo.index);
      QuickInitSkin(m_SkinInfo, _reward.SkinInfo);
      break;
    case Box::Artifact:
      m_ArtifactInfo = _reward.Artifact;
      // The artifact id is looked up in the equipment table for drawing, while OnClick finds the
      // artifact table's row from this saved copy.
      m_ArtifactTableInfo = TableManager::Equip::Find(_reward.Artifact.artifactid);
      QuickInitArtifact(m_ArtifactTableInfo, _reward.Artifact);
      break;
    case Box::Frame: {
      m_FrameInfo = _reward.Frame;
      // Every decoration kind by name, in any letter case; an unknown text leaves the box reset.
      const ProfileSkinType* type = nullptr;
      for (const auto& m : engine::enum_table<ProfileSkinType>().members()) {
        if (m.value != ProfileSkinType::End && engine::iequals_ascii(m.name, _reward.Frame.type))
          type = &m.value;
      }
      if (!type) {
        engine::log::error("ProfileSkinType Error " + _reward.Frame.type);
        SetActiveClear();
        break;
      }
      const TableData::TableData_Profileskin* row =
          TableManager::Profile::Find(*type, _reward.Frame.index);
      // Without a table row the box is still initialised, with a null row and a date of 0.
      QuickInitFrameDecorate(row, row ? row->FrameDate : 0);
      break;
    }
    case Box::HousingObj:
      m_HousingInfo = TableManager::Housing::Furniture::Find(_reward.Housing.tableid);
      QuickInitFurniture(m_HousingInfo, 1, 0);
      break;
    case Box::UserExp:
      QuickInitUserExp(_reward.Amount);
      break;
    case Box::VipPoint:
      QuickInitVipPoint(_reward.Amount);
      break;
    case Box::RoyalExp:
      QuickInitResetPoint(ResetPointType::ROYALEXP, _reward.Amount);
      break;
    case Box::BattleExp:
      QuickInitResetPoint(ResetPointType::BATTLEEXP, _reward.Amount);
      break;
    case Box::DungeonKey:
      QuickInitDungeonItem(2, _reward.Amount);
      break;
    default:
      break;  // None, End
  }
}

void ItemRewardBox::OnClick() {
  const auto num = [](int32_t v) { return std::to_string(v); };
  // Relies on InitItemBox having run for the type now shown: each case reads only the fields that
  // its counterpart there has filled.
  switch (m_eRewardType) {
    case Box::Item:
      InfoPopups::OpenItemDescription(ParseItemType(m_ItemInfo), m_ItemInfo);
      break;
    case Box::Equip:
      // The popup's arguments travel as one text: table index 12 at level 3 becomes "12,lv
      // 3,faction 0". A missing row is written as "null" and the request is still made.
      InfoPopups::Request("EquipInfomationPopup", "InitializePopup",
                          (m_EquipTableInfo ? num(m_EquipTableInfo->Index) : "null") + ",lv " +
                              num(m_EquipInfo.lv) + ",faction 0");
      break;
    case Box::Hero:
      // Table id and grade joined by a comma, so hero 105 of grade 6 gives "105,6".
      InfoPopups::Request("HeroManagePopup", "InitalizeInfo",
                          (m_BaseInfo ? num(m_BaseInfo->ID) : "null") + "," + num(m_unitGrade));
      break;
    case Box::Skin:
      InfoPopups::Request("HeroManagePopup", "InitalizeInfo",
                          "skin " + (m_SkinInfo ? num(m_SkinInfo->Index) : "null"));
      break;
    case Box::Artifact: {
      // The row is fetched at the click, not when the box is drawn. The text carries the row's
      // EquipID and the level from the saved artifact, for example "7,lv 2".
      const TableData::TableData_Artifact* row = TableManager::Artifact::Find(m_ArtifactInfo, true);
      InfoPopups::Request("ArtifactInfomationPopup", "InitializePopup",
                          (row ? num(row->EquipID) : "null") + ",lv " + num(m_ArtifactInfo.level));
      break;
    }
    case Box::HousingObj:
      // Furniture without a table row opens nothing, unlike the cases above that send "null".
      if (m_HousingInfo)
        InfoPopups::Request("HousingInfoPopup", "InitPopup",
                            num(m_HousingInfo->FurnitureID) + ",0,NONE");
      break;
    default:
      break;  // amounts and frames: their look added the tooltip listener
  }
}
