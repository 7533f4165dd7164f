#pragma once
// One row of the guest book: the visitor's icon (a tap opens the profile), name and visit time,
// the heart of the like they left (hidden when none, active while it can be taken, greyed once
// taken) and the button that visits their house. The guest book popup lists the rows of the
// visitors the housing manager last fetched.

#include <cstdint>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/object.h"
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
};

class ScrollContent_HousingVisitEntity : public ScrollContent<HousingVisitEntity> {};

// The guest book at its least: the visitors the housing manager keeps, in its order, with the
// likes taken today against the day's limit.
class HousingHistoryPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/HousingVisitEntity";

  engine::Ref<ScrollContent_HousingVisitEntity> m_scrollContent;
  engine::Ref<LocalizeString> m_likeCount;

  void InitPopup();
  void HandleScrollContent(int32_t index, HousingVisitEntity* row);

  static void Register();
};
