#pragma once
// The labyrinth party's popups: the party list (MazeHeroListPopup: every hero brought and every
// mate hired, with carried HP and MP) and the perfume (MazePerfumePopup: the members it can heal,
// the owned count and the use, Maze/Item). Both show the manager's live party and raise the
// board's OnResetIcon when hidden.

#include <cstdint>
#include <vector>

#include "model/HeroClientRecords.h"
#include "screens/dungeon/labyrinth/MazePopupBase.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class ScrollContent_HeroSlotMaze : public ScrollContent<HeroSlotMaze> {};

class MazeHeroListPopup : public MazePopupBase {
 public:
  engine::Ref<ScrollContent_HeroSlotMaze> m_scrollContent;

  // The manager's party: one row per member, the list from its start.
  void InitializeMazePopup();
  // Party entry `index` in the slot; a tap or a long press opens its hero window.
  void HandleScrollContent(int32_t index, HeroSlotMaze* slot);

 protected:
  void OnLeave() override;
};

class MazePerfumePopup : public MazePopupBase {
 public:
  engine::Ref<ScrollContent_HeroSlotMaze> m_scrollContent;
  engine::Ref<AtlasImage> m_perfumeIcon;
  engine::Ref<LocalizeString> m_perfumeAmountText;
  engine::Ref<LocalizeString> m_perfumeDesc;
  engine::Ref<LocalizeString> m_emptyText;
  // The members the perfume can heal: at least MazeHealItemLv and not at full HP.
  std::vector<const ConditionHeroData*> m_mazeHeroDataList;

  void InitializeMazePopup();
  void InitializePerfumeTargetList();
  void UpdatePerfume();
  void HandleScrollContent(int32_t index, HeroSlotMaze* slot);
  // Nothing when nobody lacks HP; a toast without a perfume; else Maze/Item, the heal sound and
  // the popup closes.
  void OnClickActive();

 protected:
  void OnLeave() override;
  void OnDelete() override { m_mazeHeroDataList.clear(); }
};

namespace MazePartyPopups {
void Register();
}  // namespace MazePartyPopups
