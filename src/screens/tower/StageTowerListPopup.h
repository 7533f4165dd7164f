#pragma once
// The way into the towers once the faction towers are unlocked: one door per row of the tower
// table (the general tower, then the faction towers), each with the tower's name in its faction's
// colour, the faction icon, the door picture, the player's floor there and, on a closed day, a
// lock with the weekdays the tower opens. An open door selects its tower and gives way to the
// tower's floor screen; the doors lock and unlock at the daily reset while the list is shown.

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/tower/StagetowerManager.h"
#include "engine/core/component.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class StageTowerDoorEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_propertyIcon;
  engine::Ref<AtlasImage> m_backGround;
  engine::Ref<LocalizeString> m_title;
  engine::Ref<LocalizeString> m_floor;
  engine::Ref<engine::SceneObject> m_lockObject;
  engine::Ref<LocalizeString> m_openDay;
  bool m_isLock = false;
  DefineStageTower::TOWER_TYPE m_towerType = DefineStageTower::TOWER_TYPE::NULL_;

  void InitEntity(const TableData::TableData_Tower& towerData);
  // A locked door shows the message that the tower is closed; an open one selects its tower and
  // opens its floor screen behind the page wipe.
  void OnClick();
  // The faction of the door's tower kind: 1 to 4 for the faction towers, 0 for any other kind.
  int32_t GetCurFaction() const;

 private:
  // The lock from the open days: an empty text changes nothing; "ALL" or today's name opens the
  // door at once; otherwise it locks, showing the open days collected.
  void UpdateDoor(std::string_view enterDay);
  void SetLockDoor(bool lock, const std::vector<int32_t>& openDays);
};

class StageTowerListPopup : public PopupBase {
 public:
  std::vector<engine::Ref<StageTowerDoorEntity>> m_doorEntitys;

  // Subscribes to the daily change (once) and fills door i with the tower table's row i.
  void InitPopup();
  void HandleDailyChange() { InitPopup(); }
  // Closes the list behind the page wipe.
  void OnClickExit();
  void OnExit() override;

  // Registers the window class and its template, and installs the tower manager's screens.
  static void Register();
};
