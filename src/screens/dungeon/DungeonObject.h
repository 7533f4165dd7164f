#pragma once
// The object standing on a dungeon tile (a chest, a wall, a cage): a skeleton whose skin comes
// from the tile row and which comes in, idles, leaves or opens as the fog and the tile's use
// change. Only tiles whose row's Attribute is "Sort" show one.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "tables/rows/DungeonTables.h"

class DungeonMap;
class DungeonTileBase;

class DungeonObject : public DungeonTileObjectBase {
 public:
  // The tile rows whose object is shown.
  static constexpr std::string_view kSortAttribute = "Sort";
  // The skin of a condition reward whose first reward is an artifact.
  static constexpr std::string_view kArtifactBoxSkin = DungeonTileBase::kArtifactBoxImage;

  engine::Ref<engine::anim::SkeletonView> m_objectSkel;  // may be absent
  DungeonMap* m_dungeonMap = nullptr;
  DungeonTileBase* m_linkTile = nullptr;
  std::function<void()> m_outCallBack;
  DefineDungeon::TILEVIEWTYPE m_viewType = DefineDungeon::TILEVIEWTYPE::NONE;
  // The skeleton's drawing order: one above the tile's own.
  int32_t m_sortingOrder = 0;

  // Drops every completion handler of an earlier use, then shows the object by the fog with the
  // tile row's skin.
  void InitObject(DungeonMap* map, DungeonTileBase* baseTile, DefineDungeon::SHOWTYPE showType,
                  DefineDungeon::TILEVIEWTYPE viewType) override;
  void SetShowType(DefineDungeon::SHOWTYPE showType, bool isFastShade);
  // Hidden, shown, or animated in by the fog, the party's place and the tile's use.
  void UpdateDungeonObjects(bool isFastShade) override;
  // The row's skin: "DG_Fixed2" for an artifact condition reward, "<image>_Open" for a held
  // element wall; idling.
  void SetObjectSkin() override;
  void ChangePropertyWall() { SetObjectSkin(); }
  // A USEVIEW object of a "Sort" row animates in while the tile is used.
  void ShowUseView() override;
  // "in" once, then "idle".
  void PlayObjectSkelAnim();
  // "out" once, then "idle" and the callback.
  void OutAnim(std::function<void()> callBack) override;
  // Only on a CONDITIONREWARD tile: "open_box", "out_box", then as OutAnim; elsewhere the
  // callback is never run.
  void OpenBox(std::function<void()> callBack) override;

  // The object's rules over the facts they read.
  struct ShowFacts {
    DefineDungeon::SHOWTYPE showType = DefineDungeon::SHOWTYPE::NULL_;
    DefineDungeon::TILEVIEWTYPE viewType = DefineDungeon::TILEVIEWTYPE::NONE;
    bool hasRow = false;
    bool sort = false;          // the row's Attribute is "Sort"
    bool tileKeep = false;      // the row keeps the tile after use
    bool usedViewType = false;  // the row shows its object after use
    bool partyHere = false;     // the party stands on the tile
    bool seen = false;
    bool used = false;
  };
  enum class Look { Hidden, Shown, AnimateIn };
  static Look GetLook(const ShowFacts& facts);

 private:
  void HandleAnimComplete();
  void HandleAnimCompleteOut();
  void HandleAnimCompleteOpenBox();
  void RemoveHandlers();
  // Plays the animation once on track 0 with the handler attached for its completion.
  void PlayOnce(std::string_view anim, void (DungeonObject::*handler)());
  void PlayIdle();
  const TableData::TableData_Dungeontile* Row() const;
};
