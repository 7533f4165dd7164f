#pragma once
// The hero abilities: each hero type the player has ever owned carries one ability group (a grade
// A to SSS and up to three option lines, each the index of an option value row), shared by every
// hero of that type and counted in their power. The game server draws every result; the manager
// holds the groups and the free rolls used today, sends the four rolls (free, gold or star with
// locked lines, a cube, the confirmation of a cube result) and stores what their replies carry.
//
// Cubes 14 and 15 give a pending result: the reply's lines wait in the local settings (they
// survive a restart) until the player confirms them on the game server or discards them, while
// the stored group takes the reply's grade at once and keeps its lines. Every roll first ends a
// pending result.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "tables/registry/Index.h"
#include "tables/rows/AbilityTables.h"

namespace AbilityHooks {

// Raised by the day's reset and after a confirmation; the open ability screen refreshes on it
// (AbilityPopup::OnRefreshUI is this event).
inline engine::Signal<> OnRefreshUI;
// Opens the confirmation of a pending cube result with the hero type, its lines before and the
// drawn ones after; the ability screens install it. Until then nothing opens.
inline engine::Hook<void(int32_t heroTableId, std::vector<int32_t> before,
                         std::vector<int32_t> after)>
    ShowConfirmPopup{"AbilityHooks::ShowConfirmPopup"};

}  // namespace AbilityHooks

class AbilityManager : public Singleton::Data::SingletonData<AbilityManager> {
 public:
  using Group = ZKShare::Define::SAbilityGroup;

  // Free rolls used today.
  int32_t m_freeRollCount = 0;
  // One group per hero type with abilities, in the order of their last change.
  std::vector<Shared<Group>> m_abilityList;

  // The first data after login: the free rolls used and the groups (none: no group).
  void SetFirst(int32_t freeRollCount, const SharedList<Shared<Group>>& groups);

  int32_t GetFreeRollCount() const { return m_freeRollCount; }
  // The free rolls a day allows ("Ability_Cost_Free_Count"; -1 when missing).
  static int32_t GetFreeRollLimit();
  // Whether a free roll is left today: used < the day's allowance (none when it is missing).
  bool EnableFreeRoll() const { return m_freeRollCount < GetFreeRollLimit(); }
  // The first group of the hero type; none without one.
  Shared<Group> FindAbilityGroup(int32_t heroTableId) const;
  // The grade of the hero type's group; 0 without one.
  int32_t FindGrade(int32_t heroTableId) const;
  // For an option row index above 0 whose row exists, every value row of the same option (all
  // grades and values); none otherwise.
  static const TableManager::Rows<TableData::TableData_Abilityoptionvalue>*
  FindTableAbilityOptionValueList(int32_t abilityIndex);

  // ---- The requests ----
  // None passes a failure handler: a failure goes to the network client's error filter, changes
  // nothing and calls nothing (a pending result ended before sending stays ended).
  void Send_FreeRoll(int32_t heroTableId, std::function<void()> callBack);
  // `lockAbility`: one flag per line; the locked lines go as the mask of DefineAbility::LockMask.
  void Send_CurrencyRoll(int32_t heroTableId, ZKShare::Define::Currency currency,
                         const std::vector<bool>& lockAbility, std::function<void()> callBack);
  void Send_ItemRoll(int32_t heroTableId, int32_t itemTableId, std::function<void()> callBack);
  // The caller ends the local pending record after the reply.
  void Send_Confirm(int32_t heroTableId, std::function<void()> callBack);

  // Stores a group from a reply: the first stored group of its type goes, the new one is
  // appended, and every owned hero of the type takes its lines (with the power updated).
  void RefreshData(const Shared<Group>& group);
  // The day's reset: no free roll used, then an open ability screen refreshes.
  void DailyChange();

  // Whether the cube's result waits for confirmation (cubes 14 and 15).
  static bool IsPendingCube(int32_t itemTableId);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  // A cube 14 or 15 result: stored as pending; the group takes the reply's grade and keeps its
  // lines (a type without a group gets one with no lines), and the confirmation opens.
  void SetPendingResult(const Group& drawn);
};
