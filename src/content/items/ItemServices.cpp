/*
 * Connects the account, reward and equipment helpers to the inventory managers by filling their
 * function hooks, so those helpers can call the managers through the hooks alone. Install must run
 * before a hook is first needed. The lambdas capture nothing and look up the manager instance on
 * each call.
 */
#include "content/items/ItemServices.h"

#include "account/AccountRequestHooks.h"
#include "content/items/ArtifactManager.h"
#include "content/items/EquipManager.h"
#include "content/items/ItemManager.h"
#include "tables/Helper_Equipment.h"
#include "tables/rewards/RewardEnvironment.h"

namespace D = ZKShare::Define;

namespace ItemServices {

void Install() {
  AccountRequestHooks::Inventory = [](const ServerProtocol::ResAccountFirst& reply) {
    ItemManager::Instance()->SetItemList(reply.items);
    EquipManager::Instance()->SetEquipList(reply.equiplist);
    ArtifactManager::Instance()->SetArtifactList(reply.artifacts);
  };
  // Counts here are absolute, while the reward hook below adds: with 5 held, a record of 3 leaves
  // 3 here and 8 there.
  AccountRequestHooks::ImportItems = [](const SharedList<Shared<D::SItem>>& items) {
    ItemManager::Instance()->ImportItem(items);
  };
  namespace reward = RewardEnvironment;
  reward::ItemAmount = [](int32_t itemId) -> int64_t {
    return ItemManager::Instance()->GetItemAmount(itemId);
  };
  reward::IsVaildItemAmount = [](int32_t itemId, int64_t amount) {
    return ItemManager::Instance()->IsVaildItemAmount(itemId, amount);
  };
  reward::IncreaseItem = [](const SharedList<Shared<D::SItem>>& items) {
    ItemManager::Instance()->IncreaseItem(items);
  };
  reward::IncreaseEquipment = [](const SharedList<Shared<D::SEquip>>& pieces) {
    EquipManager::Instance()->IncreaseEquipment(pieces);
  };
  reward::IncreaseArtifact = [](const SharedList<Shared<D::SArtifact>>& artifacts) {
    ArtifactManager::Instance()->IncreaseArtifact(artifacts);
  };
  // Asks the manager on each call, so no list is kept here that a later SetEquipList could
  // outdate.
  Helper_Equipment::OwnedEquipList = [] { return EquipManager::Instance()->GetEquipList(); };
}

}  // namespace ItemServices
