/*
 * Keeps the owned and worn skin lists in step with the server. Login replaces both lists, while
 * the three requests edit them only inside their reply handlers. Each handler updates the state
 * first, then runs the caller's callback and then raises OnRefreshSkinEvent, so both see the new
 * lists. The worn list knows skin ids only; what the heroes themselves wear is changed through
 * HeroManager.
 */
#include "content/heroes/HeroSkinManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "net/protocol/SkinRecords.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

// A null list or null entry counts as not holding the id.
bool Holds(const HeroSkinManager::SkinList& list, int32_t id) {
  return list && std::any_of(list->begin(), list->end(),
                             [id](const Shared<D::SSkin>& s) { return s && s->index == id; });
}

Shared<D::SSkin> NewSkin(int32_t id) {
  auto skin = std::make_shared<D::SSkin>();
  skin->index = id;
  return skin;
}

}  // namespace

void HeroSkinManager::Send_BuySkin(int32_t skinid, std::function<void()> callback) {
  Net().Send_SkinBuy(true, Proto::ReqSkinBuy(Account().UserToken(), skinid),
                     [this, skinid, callback = std::move(callback)](Shared<Proto::ResSkinBuy> res) {
                       // The reply's assets are applied before the callback, which can therefore
                       // already show the wallet after the purchase.
                       ApplyAssets(*res);
                       liUseSkin->push_back(NewSkin(skinid));
                       Call(callback);
                       OnRefreshSkinEvent.raise();
                     });
}

void HeroSkinManager::Send_EquipSkin(int32_t unitid, int32_t beforeid, int32_t skinid,
                                     std::function<void()> callback) {
  if (IsEquipSkin(skinid)) return;
  Net().Send_SkinEquip(true, Proto::ReqSkinEquip(Account().UserToken(), skinid),
                       [this, unitid, beforeid, skinid,
                        callback = std::move(callback)](Shared<Proto::ResSkinEquip>) {
                         HeroManager::Instance()->ChangeAllSkinHero(unitid, skinid);
                         // A beforeid that matches no entry removes nothing. With 101 and 205
                         // worn, beforeid 101 and skinid 102 leave 205 and 102.
                         std::erase_if(*liEquipSkin, [beforeid](const Shared<D::SSkin>& s) {
                           return s && s->index == beforeid;
                         });
                         liEquipSkin->push_back(NewSkin(skinid));
                         Call(callback);
                         OnRefreshSkinEvent.raise();
                       });
}

void HeroSkinManager::Send_UnEquipSkin(int32_t unitid, int32_t skinid,
                                       std::function<void()> callback) {
  Net().Send_SkinUnEquip(
      true, Proto::ReqSkinUnequip(Account().UserToken(), skinid),
      [this, unitid, skinid, callback = std::move(callback)](Shared<Proto::ResSkinUnequip>) {
        // Skin 0 means the type's own look, the same convention as wornSkin in ButtonOf.
        HeroManager::Instance()->ChangeAllSkinHero(unitid, 0);
        std::erase_if(*liEquipSkin,
                      [skinid](const Shared<D::SSkin>& s) { return s && s->index == skinid; });
        Call(callback);
        OnRefreshSkinEvent.raise();
      });
}

// Takes over the reply's list objects without copying them. Replacing a null list matters because
// the handlers and IncreaseSkin dereference the members without a test.
void HeroSkinManager::SetEquipSkinUnit(const SkinList& use, const SkinList& equip) {
  liUseSkin = use ? use : MakeSharedList<Shared<D::SSkin>>();
  liEquipSkin = equip ? equip : MakeSharedList<Shared<D::SSkin>>();
}

void HeroSkinManager::IncreaseSkin(const SkinList& list) {
  if (!list) return;
  for (const auto& skin : *list) {
    // The test sees entries added earlier in this loop, so a list naming skin 7 twice adds it
    // once. A new record is stored, not the reward's own object.
    if (skin && !IsUseSkin(skin->index)) liUseSkin->push_back(NewSkin(skin->index));
  }
}

bool HeroSkinManager::IsExistUnitSkin(int32_t unitID) {
  const auto* rows = TableManager::Unit::Base::FindOriginalList(unitID);
  // The type's own row is in the list too, so a single row means no skin.
  return rows && rows->size() > 1;
}

bool HeroSkinManager::IsUseSkin(int32_t id) const { return Holds(liUseSkin, id); }
bool HeroSkinManager::IsEquipSkin(int32_t id) const { return Holds(liEquipSkin, id); }

HeroSkinManager::SkinButton HeroSkinManager::ButtonOf(const TableData::TableData_Unitbase& row,
                                                      int32_t wornSkin) const {
  using Kind = SkinButton::Kind;
  // The own row needs no ownership test. With wornSkin 0 the button is disabled and reads
  // applying; with wornSkin 102 it is enabled and takes the skin off in favour of this look.
  if (row.ID == row.OriginUnitID)
    return {Kind::Wear, wornSkin > 0, wornSkin < 1 ? kApplying : kWear};
  if (IsUseSkin(row.ID)) {
    const bool worn = wornSkin == row.ID;
    return {Kind::Wear, !worn, worn ? kApplying : kWear};
  }
  const auto* skin = TableManager::Skin::FindSkin(row.ID);
  // Without a skin row the look stays a disabled buy button.
  const bool buyable = skin && (!skin->MoveShopPackage.empty() || !skin->RequireItem.empty());
  return {Kind::Buy, buyable, buyable ? kPurchase : kBuyImpossible};
}

// Negative indexes do not wrap by modulo: with 4 rows, -1 and -3 both give 3, while 4 gives 0 and
// 5 gives 1. The count test also prevents a division by zero.
int32_t HeroSkinManager::WrapIndex(int32_t index, int32_t count) {
  if (count <= 0) return 0;
  if (index < 0) return count - 1;
  return index % count;
}
