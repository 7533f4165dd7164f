#pragma once
// One row of the guest book: the visitor's icon (a tap opens the profile), name and visit time,
// the heart of the like they left (hidden when none, active while it can be taken, greyed once
// taken) and the button that visits their house. The guest book popup lists the rows of the
// visitors the housing manager last fetched.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "model/define/PlayerRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

class HousingVisitEntity : public engine::Component {
 public:
  engine::Ref<PlayerProfileSlot> m_profileSlot;
  engine::Ref<LocalizeString> m_name;
  engine::Ref<LocalizeString> m_visitTime;
  engine::Ref<engine::SceneObject> m_heartParent;
  engine::Ref<engine::ui::Button> m_heart;
  Shared<ZKShare::Define::SVisitor> m_data;

  void InitEntity(Shared<ZKShare::Define::SVisitor> visitor);
  // Takes the waiting like (the housing manager refuses one over the day's limit).
  void OnClickRecev();
  // Visits the visitor's house on its first floor.
  void OnClickVisit();

  // "yyyy.MM.dd.tt   hh:mm": the date, AM or PM, three spaces, the 12-hour clock.
  static std::string VisitTimeText(engine::DateTime time);

  // The row's template, made by the guest book's registration.
  static void RegisterTemplate();
};

class ScrollContent_HousingVisitEntity : public ScrollContent<HousingVisitEntity> {};

// The guest book of the own house: the visitors the housing manager last fetched, newest visit
// first, the likes received in all, the player's friendship points, today's likes taken against
// the day's limit, and the button that takes every waiting like at once. The counts follow every
// change of the account; closing shows the house again.
class HousingHistoryPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/HousingVisitEntity";
  static constexpr const char* kDailyTitle = "ui_localize_friend_daily_present limit";

  engine::Ref<ScrollContent_HousingVisitEntity> m_scrollContent;
  engine::Ref<LocalizeString> m_totalLikeCount;
  engine::Ref<LocalizeString> m_currHeart;
  engine::Ref<LocalizeString> m_dailyHeart;
  // Shown exactly when no one visited.
  engine::Ref<engine::SceneObject> m_noHistory;
  // The rows' visitors: the manager's list when the popup was filled, newest visit first.
  std::vector<Shared<ZKShare::Define::SVisitor>> m_historyList;

  void InitPopup();
  // Takes every waiting like (the housing manager refuses at the day's limit and sends nothing);
  // the reply fills the popup again.
  void OnClickTakeAll();
  void HandleRefreshPoint();
  void HandleScrollContent(int32_t index, HousingVisitEntity* row);
  // Hides the guest book and shows the house again, reloaded.
  void OnExit() override;

  // The visitors newest visit first, equal times in their order; empty entries are dropped.
  static std::vector<Shared<ZKShare::Define::SVisitor>> NewestFirst(
      const SharedList<Shared<ZKShare::Define::SVisitor>>& visitors);
  // "<b>{title}</b>  ({today} / {limit})".
  static std::string DailyHeartText(const std::string& title, int32_t today, int32_t limit);

  static void Register();

 protected:
  void OnLeave() override;
};
