/*
 * Answers what a hero's signature item costs, shows and allows, and sends the request that raises
 * its level. The cost lookup goes from hero type to unit row to equipment row to cost text, and
 * the maximum level and the fast level-up both build on it. These rules keep no state. What
 * changes is the roster's hero record, patched when a level-up reply arrives, and the list of
 * heroes whose open effect is still to play.
 */
#include "content/heroes/SignatureItemManager.h"

#include <algorithm>

#include "account/Helper_UserStatus.h"
#include "content/ContentRequests.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroManager.h"
#include "net/protocol/EquipRecords.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets
using StatType = Battle::CharacterStatEnums::StatType;

namespace {

// The skill slot of the signature skill.
constexpr int32_t kSignatureSkillSlot = 5;

// The unit row of a hero type with a signature item; none otherwise.
const TableData::TableData_Unitbase* SignatureUnit(int32_t heroTableId) {
  const auto* unit = TableManager::Unit::Base::Find(heroTableId);
  // SignatureID is read only through this check, so a type without the flag has no item even if
  // its row holds an id.
  return unit && unit->Signiture ? unit : nullptr;
}

bool IsCostEmpty(const std::optional<RewardList>& cost) { return !cost || cost->empty(); }

}  // namespace

void SignatureItemManager::Send_LevelUp(int32_t heroId, std::function<void()> callBack,
                                        int32_t count) {
  Net().Send_EquipSignature(
      true, Proto::ReqEquipSignature(HeroManager::Instance()->UserToken(), heroId, count),
      [heroId, callBack = std::move(callBack)](Shared<Proto::ResEquipSignature> res) {
        // 1, 2.
        ApplyAssets(*res);
        // 3-8; a hero that left the roster meanwhile has nothing to patch.
        if (const Shared<D::SHero> hero = HeroManager::Instance()->FindHerobyHeroID(heroId)) {
          // The two power calls must stand on either side of the assignment: the first sees the
          // record with the old level, the second with the new one, which comes from the reply and
          // not from adding count.
          Helper_UserStatus::SetTotalPower(false, *hero, true);
          hero->signature = res->signaturelv;
          Helper_UserStatus::SetTotalPower(true, *hero, true);
          Helper_UserStatus::SendGuildWarUpdateMyCP(heroId);
          ArenaManager::Instance()->UpdateArenaDeckPower(heroId);
        }
        // 9, 10.
        if (callBack) callBack();
        OnChangeSignature.raise(heroId);
      });
}

const TableData::TableData_Equipment* SignatureItemManager::GetSignatureItemTable(
    int32_t heroTableId) {
  const auto* unit = SignatureUnit(heroTableId);
  return unit ? TableManager::Equip::Find(unit->SignatureID) : nullptr;
}

std::optional<RewardList> SignatureItemManager::GetSignatureRequireCost(
    const TableData::TableData_Equipment* equipment, int32_t level) {
  // The empty list means no item, nullopt below means no row for this level; IsMaxLevel treats
  // both as the end.
  if (!equipment) return RewardList{};
  const auto text = TableManager::Equip::Advance::FindRequireCost(equipment->AdvanceEquip, level);
  if (!text) return std::nullopt;
  return Helper_Reward::ReturnRewards(*text, 0, 0);
}

std::optional<RewardList> SignatureItemManager::GetSignatureRequireCost(int32_t heroTableId,
                                                                        int32_t level) {
  return GetSignatureRequireCost(GetSignatureItemTable(heroTableId), level);
}

bool SignatureItemManager::IsMaxLevel(int32_t heroTableId, int32_t level) {
  return IsCostEmpty(GetSignatureRequireCost(heroTableId, level + 1));
}

bool SignatureItemManager::IsUseSignature(int32_t heroId) {
  return IsUseSignature(HeroManager::Instance()->FindHerobyHeroID(heroId));
}

bool SignatureItemManager::IsUseSignature(const Shared<D::SHero>& hero) {
  if (!hero) return false;
  const auto* unit = TableManager::Unit::Base::Find(hero->tableid);
  return unit && unit->Signiture && hero->grade >= unit->SIGUnlockGrade;
}

bool SignatureItemManager::IsUseSignatureSameGrade(int32_t heroId) {
  const Shared<D::SHero> hero = HeroManager::Instance()->FindHerobyHeroID(heroId);
  if (!hero) return false;
  const auto* unit = TableManager::Unit::Base::Find(hero->tableid);
  return unit && unit->Signiture && hero->grade == unit->SIGUnlockGrade;
}

int32_t SignatureItemManager::GetSignatureSkillLevel(int32_t lv) {
  if (lv == 0) return 0;
  if (lv < 11) return 10;
  if (lv <= 20) return 20;
  return 30;
}

std::string SignatureItemManager::GetDescKey(int32_t heroTableId, int32_t lv) {
  const auto* unit = TableManager::Unit::Base::Find(heroTableId);
  // Level 15 gives "signature_skill20_desc_" plus the skeleton name; without a unit row the key
  // ends after the last underscore.
  return "signature_skill" + std::to_string(GetSignatureSkillLevel(lv)) + "_desc_" +
         (unit ? unit->SkeletonDataName : std::string());
}

const TableData::TableData_Skillfx* SignatureItemManager::GetNextSkillFx(int32_t heroTableId,
                                                                         int32_t lv) {
  const auto* skills = TableManager::Skill::Base::FindMany(heroTableId, kSignatureSkillSlot);
  if (!skills || skills->empty() || !skills->front()) return nullptr;
  const auto* rows = TableManager::Skill::FX::FindMany(skills->front()->ID);
  if (!rows || rows->empty()) return nullptr;
  // The first higher row is the next step only if the rows stand in ascending SkillLV order. With
  // rows at 10, 20 and 30, level 10 gives the row at 20, and level 30 falls through to the last.
  for (const auto& row : *rows) {
    if (row && row->SkillLV > lv) return row.get();
  }
  return rows->back().get();
}

D::SEquip SignatureItemManager::ConvertSEquip(const Shared<D::SHero>& hero) {
  return hero ? ConvertSEquip(hero->tableid, hero->signature) : D::SEquip{};
}

D::SEquip SignatureItemManager::ConvertSEquip(const Shared<D::SConditionHero>& hero) {
  return hero ? ConvertSEquip(hero->tableid, hero->signature) : D::SEquip{};
}

D::SEquip SignatureItemManager::ConvertSEquip(int32_t tableId, int32_t lv) {
  D::SEquip record;
  if (const auto* unit = SignatureUnit(tableId)) {
    record.tableid = unit->SignatureID;
    // The level is copied as it stands, so a hero not yet activated yields -1 here.
    record.lv = lv;
  }
  return record;
}

HEROGRADE SignatureItemManager::ConvertGrade(int32_t lv) {
  if (lv < 5) return HEROGRADE::A;
  if (lv < 10) return HEROGRADE::A_Plus;
  if (lv < 15) return HEROGRADE::S;
  if (lv < 20) return HEROGRADE::S_Plus;
  if (lv < 30) return HEROGRADE::SS;
  if (lv < 40) return HEROGRADE::SS_Plus;
  return HEROGRADE::SSS;
}

bool SignatureItemManager::SortStat(const StatLine& a, const StatLine& b) {
  constexpr StatType kOrder[] = {StatType::HP,   StatType::ATK,   StatType::DEF,
                                 StatType::HP_P, StatType::ATK_P, StatType::DEF_P};
  const auto rank = [&](StatType type) {
    return static_cast<int32_t>(std::find(std::begin(kOrder), std::end(kOrder), type) -
                                std::begin(kOrder));
  };
  // Two types outside the list share the rank past its end and compare equal.
  return rank(a.first) < rank(b.first);
}

std::pair<int32_t, RewardList> SignatureItemManager::GetFastLevelupCost(int32_t heroTableId,
                                                                        int32_t level) {
  if (level >= 30 || level == -1) return {0, {}};
  const int32_t step = level < 10 ? 10 : level < 20 ? 20 : 30;
  // Level 12 aims at 20 and may buy up to 8 levels; level 19 is one short of its step, so it gets
  // no fast level-up.
  if (step - level <= 1) return {0, {}};
  int32_t count = 0;
  // trial includes the level being tested, total only the levels already accepted. If each level
  // costs 100 of one currency and 350 is owned, trial reaches 400 at the fourth level and the loop
  // stops with count 3 and total 300.
  RewardList trial;
  RewardList total;
  for (int32_t k = 1; k <= step - level; ++k) {
    // A level without a cost row does not exist, and neither do the ones past it.
    const std::optional<RewardList> cost = GetSignatureRequireCost(heroTableId, level + k);
    if (IsCostEmpty(cost)) break;
    AccReward(trial, *cost);
    // A true answer lets the loop go on. The running sum is tested, not the single level, since
    // all levels are paid from the same stock.
    if (!Helper_Reward::IsNotVaildRewards(trial)) break;
    AccReward(total, *cost);
    ++count;
  }
  return {count, std::move(total)};
}

void SignatureItemManager::AccReward(RewardList& target, const RewardList& source) {
  // Only currencies and items can merge; a reward of another wealth kind is appended each time. An
  // entry appended here can be matched by a later source reward, so repeats within source merge
  // too. target and source must be different lists, since appending can move the elements being
  // read.
  for (const Rewards& reward : source) {
    bool matched = false;
    for (Rewards& entry : target) {
      if (entry.wealth != reward.wealth) continue;
      const bool same = (reward.wealth == D::Wealth::CURRENCY &&
                         entry.Currency.CurrencyType == reward.Currency.CurrencyType) ||
                        (reward.wealth == D::Wealth::ITEM && entry.Item.tItem &&
                         reward.Item.tItem && entry.Item.tItem->Index == reward.Item.tItem->Index);
      if (!same) continue;
      entry = (entry + reward).first;
      matched = true;
    }
    if (!matched) target.push_back(reward);
  }
}

bool SignatureItemManager::CheckOpenEffectHeroAndRemove(int32_t heroId) {
  const auto it = std::find(m_openEffectList.begin(), m_openEffectList.end(), heroId);
  if (it == m_openEffectList.end()) return false;
  // One entry goes per call, so an id added twice answers true twice.
  m_openEffectList.erase(it);
  return true;
}
