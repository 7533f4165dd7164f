#pragma once
// The entrance to the arena: a general-arena panel (rank, deck power, season countdown) and a
// world-arena panel (rank, tier and the training button, shown once the world arena is
// unlocked), each leading into its arena unless its settlement break runs, when a box gives the
// rest of the break. Two timers ask for the mailbox at the end of the general season and of the
// world arena's day, once per initialization.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/CategoryEntity.h"

// What the arena list asks of the managers that come later; each is neutral until installed.
namespace ArenaListHooks {
// TutorialManager::IsPlaying: false.
inline engine::Hook<bool()> IsTutorialPlaying{"ArenaListHooks::IsTutorialPlaying"};
}  // namespace ArenaListHooks

class ArenaCategoryEntity : public CategoryEntityBase<ZKShare::Define::ArenaSubType> {
 public:
  engine::Ref<engine::SceneObject> m_JoinLock;
  engine::Ref<AtlasImage> m_CenterTier;
  engine::Ref<LocalizeString> m_TierName;

  // A rank from 1 as its number, "-" below.
  static std::string RankText(int32_t rank);
  // The rest of the kind's settlement break: the time to the next server midnight less the part
  // of the day the arena is open (24 hours less the world arena's DailyBreakTime minutes, or less
  // the general arena's ArenaCalculationTime hours).
  static engine::TimeSpan BreakRest(ZKShare::Define::ArenaSubType type,
                                    engine::TimeSpan toMidnight);
  // The days, hours and minutes of the rest, two digits each.
  static std::array<std::string, 3> BreakParts(engine::TimeSpan rest);

  void InitializeEntity(ZKShare::Define::ArenaSubType eType) override;
  void SetJoinLock();
  void SetActiveTier(bool enable);
  void SetTier();
  // Opens the kind's arena (during a tutorial even in its break); in the break, the box with its
  // rest. The world panel does nothing while the world arena is locked.
  void OnClick() override;

 protected:
  void SetBackground() override;
  void SetSeasonText() override;
  void SetPanel() override;
  void SetTitleText() override;
  void SetTopRightButton() override;
};

class ArenaListPopup : public PopupBase {
 public:
  engine::Ref<ArenaCategoryEntity> m_GeneralArena, m_WorldArena;

  // Hides both panels and asks for the arena's main data.
  void InitializePopup();
  // The main reply and the deck-change handler: the stat bonus, the deck powers, both panels and
  // both timers.
  void Initialize();
  void StartTimer();
  void HandlerUpdateEvent() { Initialize(); }
  // The back sound, then the wipe, which hides the list.
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  engine::Sequence CoMailTimer(engine::TimeSpan wait);
  engine::SequenceSlot ieRefreshTimer, ieWorldArenaRefreshTimer;
};
