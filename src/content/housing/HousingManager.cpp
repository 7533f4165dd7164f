#include "content/housing/HousingManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentRequests.h"
#include "net/protocol/HousingObjRecords.h"
#include "tables/registry/Housing.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;

const std::vector<Shared<ZKShare::Define::SHousingObj>>& HousingManager::GetHousingObjectList()
    const {
  static const std::vector<Shared<ZKShare::Define::SHousingObj>> kNone;
  return m_liHousingObj ? *m_liHousingObj : kNone;
}

bool HousingManager::IsDismissTarget(std::string_view furnitureGrade) {
  return std::ranges::any_of(TableManager::Housing::Dismiss::FindAll(), [&](const auto& row) {
    return row && row->FurnitureGrade == furnitureGrade;
  });
}

void HousingManager::Send_HousingDismiss(const std::vector<int32_t>& housingObjIds,
                                         std::function<void()> callback) {
  Net().Send_HousingDismiss(
      true,
      Proto::ReqHousingObjDismiss(Account().UserToken(), Proto::BuildHousingObjIds(housingObjIds)),
      [this, housingObjIds,
       callback = std::move(callback)](Shared<Proto::ResHousingObjDismiss> res) {
        ApplyAssets(*res);
        if (m_liHousingObj) {
          std::erase_if(*m_liHousingObj, [&](const auto& obj) {
            return obj &&
                   std::ranges::find(housingObjIds, obj->housingobjid) != housingObjIds.end();
          });
        }
        Call(callback);
      });
}
