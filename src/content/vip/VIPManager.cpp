#include "content/vip/VIPManager.h"

#include "account/AccountManager.h"
#include "tables/registry/Shop.h"

namespace VIPManager {

namespace {

const TableData::TableData_Vip* CurrentRow() {
  return TableData::VipRowOfPoints(TableManager::VIP::FindAll(),
                                   AccountManager::Instance()->GetUserData().vipPoint);
}

}  // namespace

bool IsUnlockBattleAccelx3() {
  const TableData::TableData_Vip* row = CurrentRow();
  return row != nullptr && row->UnlockBattleAccelx3;
}

bool IsUnlockBattleAccelx4() {
  const TableData::TableData_Vip* row = CurrentRow();
  return row != nullptr && row->UnlockBattleAccelx4;
}

bool IsUnlockArenaBattleSkip() {
  const TableData::TableData_Vip* row = CurrentRow();
  return row != nullptr && row->UnlockArenaBattleSkip;
}

}  // namespace VIPManager
