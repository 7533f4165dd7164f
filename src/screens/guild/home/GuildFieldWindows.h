#pragma once
// The small pieces of the guild field: the window over a member's camp (profile, the member's
// house, the camp's move, close), the bar at the top of the main and house popups (level,
// emblem, name, crown points) and a heap of trash on a house road that is swept for a reward.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "model/ContentType.h"
#include "model/define/SProperty.h"
#include "ui/tilemap/TileGrid.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TweenComponent.h"

class GuildEmblemSlot;
class GuildLevelSlot;
class GuildTile;

class GuildBuildingWindow : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_moveButton;
  engine::Ref<engine::SceneObject> m_houseButton;
  engine::Ref<GuildTile> m_selectTile;

  // Whether a campaign progress ("chapter-stage") unlocks a content; locked until installed.
  static inline engine::Hook<bool(ContentType, const std::string& stage)> IsUnlockContentAt{
      "GuildBuildingWindow::IsUnlockContentAt"};

  // Opens over the touched camp: the move button by the viewer's and the owner's ranks, the house
  // button on another member's camp whose campaign unlocks the housing.
  void InitWindow(GuildTile* tile);
  void OnClickHide();
  void OnClickProfile();
  // Visits the owner's house (Housing/Visit, floor 1); the granted visit opens the housing popup
  // by its window key, a refused one nothing. The window stays.
  void OnClickHouse();
  // The map waits for the target site, with the free sites highlighted.
  void OnClickMove();

  // Whether a viewer of the rank may move the camp: the master any, an elder all but the
  // master's, anyone his own.
  static bool CanMoveCamp(int32_t viewerPosition, bool ownCamp, int32_t ownerPosition);

  static GuildBuildingWindow* Build(engine::SceneObject& parent);
};

class GuildTopWindow : public engine::Component {
 public:
  engine::Ref<GuildLevelSlot> m_guildLevelSlot;
  engine::Ref<GuildEmblemSlot> m_guildEmblemSlot;
  engine::Ref<LocalizeString> m_guildNameText;
  engine::Ref<LocalizeString> m_guildCorwnText;

  // Fills the bar from the player's guild.
  void InitGuild();
  void SetGuildLevelSlot(int32_t level);
  void SetGuildName(const std::string& name);
  void SetGuildCrown(int32_t crown);
  void SetGuildEmblem(int32_t emblemIndex, int32_t frameIndex);

  static GuildTopWindow* Build(engine::SceneObject& parent, engine::ui::Vec2 pos);
};

class GuildTrash : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_trashImage;
  // The dust while sweeping.
  engine::Ref<engine::SceneObject> m_cleanParticle;
  // The reward notice, its move, icon and amount.
  engine::Ref<engine::SceneObject> m_itemParent;
  engine::Ref<TweenPosition> m_itemTween;
  engine::Ref<AtlasImage> m_itemIcon;
  engine::Ref<LocalizeString> m_itemAmountText;
  engine::Ref<engine::anim::UiSkeleton> m_cleanEffect;
  float m_sweepTime = 1.0f;
  TileGrid::Point m_position;
  bool m_isClean = false;
  bool m_free = false;

  // A fresh heap on the cell, one of three pictures.
  void InitTrash(int32_t x, int32_t y);
  TileGrid::Point GetPosition() const { return m_position; }
  // One clean request however often tapped; the reward floats up, the heap goes 2 s later.
  void OnClickTrash();
  // The notice's icon and amount: the first item, else the first non-zero of star, gold, hero
  // experience and guild coin; nothing changes with none of them.
  void SetItemReward(const ZKShare::Define::SProperty& gain);

  bool IsShowingReward() const { return m_free; }

  static GuildTrash* Build(engine::SceneObject& parent);

 protected:
  void on_disable() override;

 private:
  engine::Sequence CoClean();
  void ShowReward();

  engine::SequenceSlot m_cleanSequence;
  Shared<ZKShare::Define::SProperty> m_gain;
  bool m_gainArrived = false;
};
