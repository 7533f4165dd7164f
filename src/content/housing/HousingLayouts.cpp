// The housing manager's saved layouts: the slot list and its save, rename and delete requests,
// the preview of a slot on the shown floor, and the placement update texts that apply a slot.

#include <algorithm>

#include "content/ContentRequests.h"
#include "content/housing/HousingManager.h"
#include "net/protocol/HousingObjRecords.h"
#include "net/protocol/HousingRecords.h"
#include "tables/registry/Housing.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;

namespace {

// Gives null both when no list has been loaded and when the slot is empty. The result is the
// stored record, so a change to it, such as the rename below, shows up in the list.
Shared<D::SHousingSave> HousingLayoutsFindSlot(const Shared<Proto::ResHousingSaveList>& list,
                                               int32_t slot) {
  if (!list || !list->housingsaves) return nullptr;
  for (const auto& save : *list->housingsaves) {
    if (save && save->slot == slot) return save;
  }
  return nullptr;
}

// "{id},{layer},{x},{y},{rot}" of a saved entry placed as the owned piece `id`.
std::string HousingLayoutsEntry(int32_t id, const D::SHousingSaveObj& saved) {
  const Proto::HousingObjPlacement placement{id, saved.layer, saved.x, saved.y, saved.rot};
  return Proto::BuildHousingSetObjs(std::span(&placement, 1));
}

}  // namespace

void HousingManager::Send_SaveList(SaveListCallback callBack) {
  // With a list already stored the callback runs at once with it and again when the reply arrives,
  // so it must cope with being called twice. This call has to come before the callback is moved
  // into the lambda.
  if (callBack && m_saveData) callBack(m_saveData);
  Net().Send_HousingSaveList(
      true, Proto::ReqHousingSaveList(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingSaveList> res) {
        m_saveData = res;
        m_loadSaveData = true;
        Call(callBack, res);
      });
}

void HousingManager::Send_Save(int32_t slot, std::string thumb,
                               std::function<void(Shared<Proto::ResHousingSave>)> callBack,
                               std::function<void(int32_t)> failCallBack) {
  Net().Send_HousingSave(
      true, Proto::ReqHousingSave(Account().UserToken(), slot, m_floor, std::move(thumb)),
      [this, slot, callBack = std::move(callBack)](Shared<Proto::ResHousingSave> res) {
        // A reply without saves leaves the stored list alone, though the callback still runs.
        if (res->housingsaves && !res->housingsaves->empty()) {
          if (!m_saveData) {
            // Nothing stored to patch: the reply's saves are the list.
            m_saveData = std::make_shared<Proto::ResHousingSaveList>();
            m_saveData->housingsaves = MakeSharedList<Shared<D::SHousingSave>>();
          }
          if (!m_saveData->housingsaves) {
            m_saveData->housingsaves = MakeSharedList<Shared<D::SHousingSave>>();
          }
          auto& saves = *m_saveData->housingsaves;
          auto it =
              std::ranges::find_if(saves, [&](const auto& s) { return s && s->slot == slot; });
          // A slot already in the list is overwritten by the first returned save, which keeps its
          // position; a new slot is appended. This avoids two entries for one slot.
          if (it != saves.end()) {
            *it = res->housingsaves->front();
          } else {
            saves.insert(saves.end(), res->housingsaves->begin(), res->housingsaves->end());
          }
        }
        Call(callBack, res);
      },
      FailThenFilter(std::move(failCallBack)));
}

void HousingManager::Send_SaveName(int32_t slot, std::string name, std::function<void()> callBack) {
  // The name is copied into both the request and the handler, because the stored slot is renamed
  // only once the reply has come.
  Net().Send_HousingSaveName(
      true, Proto::ReqHousingSaveName(Account().UserToken(), slot, name),
      [this, slot, name, callBack = std::move(callBack)](Shared<Proto::ResHousingSaveName>) {
        if (auto save = HousingLayoutsFindSlot(m_saveData, slot)) save->name = name;
        Call(callBack);
      });
}

void HousingManager::Send_Delete(int32_t slot, std::function<void()> callBack) {
  Net().Send_HousingDelete(
      true, Proto::ReqHousingDelete(Account().UserToken(), slot),
      [this, slot, callBack = std::move(callBack)](Shared<Proto::ResHousingDelete>) {
        // The slot leaves the local list only after the reply, so until then it can still be
        // found.
        if (m_saveData && m_saveData->housingsaves) {
          std::erase_if(*m_saveData->housingsaves,
                        [&](const auto& s) { return s && s->slot == slot; });
        }
        Call(callBack);
      });
}

void HousingManager::JoinLoadMode(int32_t slot) {
  // The mode is switched and the failure marks are reset before the slot is looked up. An unknown
  // slot therefore ends in load mode with an empty preview and no floor event.
  m_housingType = DefineHousing::HOUSING_TYPE::LOAD;
  m_loadFailed = false;
  m_loadFailedList.clear();
  m_loadData = MakeSharedList<HousingObjRef>();
  const Shared<D::SHousingSave> save = HousingLayoutsFindSlot(m_saveData, slot);
  if (!save) return;
  // GetHousingObjectList returns the preview list in this mode, so the floor's waste has to be
  // copied into it to stay visible.
  AppendFloorWaste(*m_loadData);
  if (save->housingobjs) {
    for (const auto& entry : *save->housingobjs) {
      if (!entry) continue;
      const HousingObjRef own = FindHousingObj(entry->housingobjid);
      // Pieces no longer owned and pieces with a running state are left out of the preview. So are
      // those standing on another floor; stored pieces and those on this floor go on.
      if (!own || own->state) continue;
      if (own->loc && own->loc->floor != m_floor) continue;
      // The preview uses a fresh piece with its own location, so the player's real record keeps
      // its place until the layout is applied.
      auto piece = std::make_shared<D::SHousingObj>();
      piece->housingobjid = entry->housingobjid;
      piece->tableid = own->tableid;
      piece->loc = std::make_shared<D::SHousingObjLocation>();
      piece->loc->floor = m_floor;
      piece->loc->layer = entry->layer;
      piece->loc->x = entry->x;
      piece->loc->y = entry->y;
      piece->loc->rot = entry->rot;
      m_loadData->push_back(piece);
    }
  }
  // The floor number is unchanged, so ChangeFloor would return early. The unchecked call clears
  // the view data and raises the event that makes the preview appear.
  ChangeFloorNotChecked(m_floor);
}

void HousingManager::DeploymentFailedLoad(int32_t id) {
  // The id makes GetLoadUpdateData skip that entry, and the flag makes it report failure. Both
  // last until the next JoinLoadMode.
  m_loadFailed = true;
  m_loadFailedList.push_back(id);
}

HousingManager::LoadUpdateData HousingManager::GetLoadUpdateData(int32_t slot) const {
  LoadUpdateData out;
  const Shared<D::SHousingSave> save = HousingLayoutsFindSlot(m_saveData, slot);
  if (!save) return out;
  // The pieces that leave the floor unless the slot places them again, and the effect pieces
  // that stay placed.
  std::vector<int32_t> removals;
  // Starts from the effect pieces on all floors, because the limit is shared between them. The
  // loop takes out one entry for each piece leaving this floor: with 7, 7 and 9 placed and one 7
  // here, 7 and 9 remain.
  std::vector<int32_t> effects = GetPlaceEffectFurnitureList();
  for (const HousingObjRef& obj : *m_housingObjs) {
    // Waste and pieces being upgraded cannot leave the floor, so they are never offered for
    // removal and upgrading effect pieces keep their share of the limit.
    if (!obj || DefineHousing::IsWaste(*obj) || DefineHousing::IsLevelupState(*obj) ||
        !DefineHousing::EqualFloor(*obj, m_floor)) {
      continue;
    }
    removals.push_back(obj->housingobjid);
    if (DefineHousing::IsEffectFurniture(*obj)) {
      auto it = std::ranges::find(effects, obj->tableid);
      if (it != effects.end()) effects.erase(it);
    }
  }
  const int32_t effectLimit = GetLimitEffectFurnitureMaxCount();
  bool failed = false;
  if (save->housingobjs) {
    for (const auto& entry : *save->housingobjs) {
      if (!entry) continue;
      // A skipped piece that stands on this floor stays in the removals, so it goes to storage.
      if (std::ranges::find(m_loadFailedList, entry->housingobjid) != m_loadFailedList.end()) {
        continue;
      }
      const HousingObjRef own = FindHousingObj(entry->housingobjid);
      if (!own) {
        failed = true;
        continue;
      }
      const bool onThisFloor = DefineHousing::EqualFloor(*own, m_floor);
      // An upgrading piece stays where it is, which is not counted as a failure.
      if (DefineHousing::IsLevelupState(*own) && onThisFloor) continue;
      // A piece standing on another floor stays there (and among the effect pieces placed,
      // where it already counts).
      if (own->loc && !onThisFloor) {
        failed = true;
        continue;
      }
      const auto* row = TableManager::Housing::Furniture::Find(own->tableid);
      if (row && DefineHousing::IsEffectfurniture(*row)) {
        // Accepted entries are added to the list below, so the slot's order decides who gets the
        // last places: with a limit of 5 and 4 remaining, the first effect piece fits and the next
        // is refused.
        if (static_cast<int32_t>(effects.size()) >= effectLimit) {
          failed = true;
          continue;
        }
        const auto same = std::ranges::count(effects, row->FurnitureID);
        // A place limit below 1 means no limit per kind. With a limit of 2, a third copy is
        // refused once two are counted, wherever they stand.
        if (row->Furniture_PlaceLimit >= 1 && same > 0 && same >= row->Furniture_PlaceLimit) {
          failed = true;
          continue;
        }
        effects.push_back(row->FurnitureID);
      }
      out.sets += HousingLayoutsEntry(own->housingobjid, *entry) + ";";
      // A piece placed again must not also be in the removal text. Refused pieces never get here,
      // so those standing on this floor are taken off it.
      if (onThisFloor) std::erase(removals, own->housingobjid);
    }
  }
  out.unsets = Proto::BuildHousingObjIds(removals);
  out.failed = failed || m_loadFailed;
  return out;
}
