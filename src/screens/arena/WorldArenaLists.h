#pragma once
// The world arena screen's Fight and Ranking tabs. The Fight tab lists the opponents (each with
// its defence heroes, those their owner hides covered, and the beaten mark), the list refresh
// button that counts down to the free refresh, and the break panel that replaces the list during
// the daily and season settlement breaks. The Ranking tab lists the rankers and the player's own
// row. A touch on an opponent starts the world-arena fight, paid with a ticket.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/outline.h"
#include "model/define/PlayerRecords.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

namespace WorldArenaLists {

// The cover flags of a row's heroes: the record's own flags when `hidingAllowed`, else the
// manager's flags of an opponent that cannot hide (none hidden).
std::vector<int32_t> BlindsOf(const SharedList<int32_t>& blinds, bool hidingAllowed);
// "-" below 0, else the number; and whether the rank has a medal (1 to 3).
std::string RankText(int32_t rank);
bool HasRankMedal(int32_t rank);
// The minutes and seconds components of a span as texts.
std::vector<std::string> MinutesAndSeconds(engine::TimeSpan left);

}  // namespace WorldArenaLists

// A defence hero's portrait: a hero slot without its level, with the cover of a hidden hero.
class HeroWorldArenaSlot : public HeroSlot {
 public:
  engine::Ref<AtlasImage> m_blind;

  using HeroSlot::Init;
  void Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) override;
  void Clear() override;
  void SetActiveBlind(bool active);
};

// What an opponent row and a ranker row share: the icon, name, points, power and the five
// defence heroes.
class WorldArenaPlayerRow : public engine::Component {
 public:
  engine::Ref<PlayerProfileSlot> m_profileSlot;
  engine::Ref<LocalizeString> m_playerName, m_playerScore, m_totalAttack;
  std::vector<engine::Ref<HeroWorldArenaSlot>> m_liDefenseHeroes;

 protected:
  // Fills the texts and the icon (its tier in place of the level) and puts each hero at its
  // slot, covered where its flag is 1. A hero whose slot is beyond the row's slots or the flags
  // is left out.
  void FillPlayer(const ZKShare::Define::SWorldArenaRanker& player,
                  const std::vector<int32_t>& blinds);
  void ClearHeroes();
};

class WorldArenaFightEntity : public WorldArenaPlayerRow {
 public:
  engine::Ref<engine::SceneObject> m_ResultWin;
  Shared<ZKShare::Define::SWorldArenaTarget> m_targetData;

  // Fills the row; with nothing only its heroes are cleared.
  void Initialize(Shared<ZKShare::Define::SWorldArenaTarget> target);
  // Refused during either break (a toast) and for a beaten opponent; a ticket or a free ticket
  // sends the choice and the fight starts, else the ticket purchase opens.
  void OnClick();
};

class ScrollContent_WorldArenaFightEntity : public ScrollContent<WorldArenaFightEntity> {};

class WorldArenaRefreshButton : public engine::Component {
 public:
  static constexpr const char* kWaitSprite = "Button5_Off";
  static constexpr const char* kFreeSprite = "Button7";
  static constexpr const char* kWaitKey = "ui_localize_new_worldarena_btn_time_refrash";
  static constexpr const char* kFreeKey = "ui_localize_new_worldarena_btn_free_refrash";

  engine::Ref<AtlasImage> m_buttonImage;
  engine::Ref<LocalizeString> m_buttonString;
  engine::Ref<engine::ui::Outline> m_buttonOutline;

  // (Re)starts the countdown to the free refresh.
  void Initialize();
  // The waiting look with a text of one space.
  void Release();
  void OnClick_ResetButton();
  // One frame of the countdown: false once the free refresh is ready (and shown).
  bool UpdateFrame();

 protected:
  void on_disable() override { m_ieUpdate.stop(); }

 private:
  engine::Sequence CoUpdate();
  void SetLook(const char* sprite, const char* outline);
  void ResetList();
  engine::SequenceSlot m_ieUpdate;
  // The last minutes and seconds written, so an unchanged second writes nothing.
  int64_t m_shownMinutes = -1, m_shownSeconds = -1;
};

class WorldArenaFightParent : public engine::Component {
 public:
  engine::Ref<ScrollContent_WorldArenaFightEntity> m_scrollContent;
  engine::Ref<engine::SceneObject> m_daliyParent;
  engine::Ref<LocalizeString> m_daliyTimeText;
  engine::Ref<WorldArenaRefreshButton> m_refreshButton;

  void Initialize();
  void Initialize(bool onEnabled);
  void Release();
  // The per-frame break check of each clock, run by the screen's season watch.
  void SyncListDaily_Coroutine();
  void SyncListSeason_Coroutine();
  void HandleScrollContent(int32_t index, WorldArenaFightEntity* row);

 protected:
  void on_enable() override;

 private:
  void SyncList(bool isDaily);
  // The break texts are written only when the shown second changes.
  int64_t m_shownMinutes = -1, m_shownSeconds = -1;
};

class WorldArenaRankEntity : public WorldArenaPlayerRow {
 public:
  engine::Ref<LocalizeString> m_rankText;
  engine::Ref<AtlasImage> m_RankIcon;
  Shared<ZKShare::Define::SWorldArenaRanker> m_targetData;

  // Fills the row; with nothing, Release().
  void Initialize(Shared<ZKShare::Define::SWorldArenaRanker> ranker);
  // Completes the player's own row from the arena manager and the owned heroes of the deck.
  void Initialize_Self();
  // The player's own placeholder: the player's id, nothing else, and the own cover flags when
  // the own tier allows hiding.
  void Release();

 private:
  void Fill();
};

class ScrollContent_WorldArenaRankEntity : public ScrollContent<WorldArenaRankEntity> {};

class WorldArenaRankParent : public engine::Component {
 public:
  engine::Ref<ScrollContent_WorldArenaRankEntity> m_scrollContent;
  engine::Ref<WorldArenaRankEntity> m_myRank;
  engine::Ref<LocalizeString> m_noMemberText;

  void Initialize();
  void Initialize(bool onEnabled);
  void HandleScrollContent(int32_t index, WorldArenaRankEntity* row);

 protected:
  void on_enable() override;
};
