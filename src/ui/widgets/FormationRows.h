#pragma once
// Row widgets several screens share: the formation character (a hero or an enemy on its
// foothold, with faction, level and stars, and the animations of a defeated enemy), the ranking
// row (rank badge or number, player icon, name, combat power, up to two point columns) and the
// content building title.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/skills/fx/ShaderChanger.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"

class FormationCharacterEntity : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  engine::Ref<engine::anim::UiSkeleton> m_Character;
  engine::Ref<engine::SceneObject> m_StatusParent;
  engine::Ref<AtlasImage> m_FactionIcon;
  engine::Ref<AtlasImage> m_Foothold;
  engine::Ref<LocalizeString> m_LevelText;
  engine::Ref<ShaderChanger> m_shaderChanger;  // the dissolve, on the character's object
  std::vector<engine::Ref<AtlasImage>> m_arrStar;
  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;
  int64_t m_lPlayerID = 0;

  void InitializeEntity(int64_t _playerid, Shared<ZKShare::Define::SHero> _hero);
  void InitializeEntity(int32_t _slotIndex, const TableData::TableData_Stagebattle& _battle);
  void SetStatusView(int32_t _factionID, int32_t _grade, int32_t _level);
  void SetActiveViewStatus(bool _enable);
  void Clear();
  void SetDead();
  void DoFade();
  // The stars a grade shows: one per grade above 10.
  static int32_t StarCount(int32_t grade) { return grade > 10 ? grade - 10 : 0; }

 private:
  engine::Sequence CoFade();
  engine::SequenceSlot m_fade;
};

class GenericRankEntity : public engine::Component {
 public:
  // The badges of the first three ranks are DefineSpriteAtlas::RANK of the icon atlas.
  static constexpr const char* kNoRank = "----";
  // Whether the player is a friend (the friends' manager installs it); none: nobody is.
  static inline engine::Hook<bool(int64_t)> IsMyFriendPlayer{"GenericRankEntity::IsMyFriendPlayer"};

  engine::Ref<engine::SceneObject> m_guildIcon;
  engine::Ref<engine::SceneObject> m_friendIcon;
  engine::Ref<PlayerProfileSlot> m_playerProfileSlot;  // the player's icon, without a tap
  engine::Ref<AtlasImage> m_rankIcon;
  engine::Ref<LocalizeString> m_rankText;
  engine::Ref<LocalizeString> m_nameText;
  engine::Ref<LocalizeString> m_totalCP;
  engine::Ref<engine::SceneObject> m_rankPointParent;
  engine::Ref<engine::SceneObject> m_subRankPointParent;
  engine::Ref<LocalizeString> m_rankPoint;
  engine::Ref<LocalizeString> m_subRankPoint;
  Shared<ZKShare::Define::SMiniPlayer> m_player;

  void InitEntity(int32_t rank, Shared<ZKShare::Define::SMiniPlayer> sMiniPlayer, int64_t cp);
  void InitEntity(int32_t rank, Shared<ZKShare::Define::SMiniPlayer> sMiniPlayer, int64_t cp,
                  std::string rankPoint);
  void InitEntity(int32_t rank, Shared<ZKShare::Define::SMiniPlayer> sMiniPlayer, int64_t cp,
                  std::string rankPoint, std::string subRankPoint);
  void SetRank(int32_t _rank);
  // A place on a ranking row: the medal for 1..3, else the number ("----" below 1); a missing
  // part is left alone.
  static void ShowPlace(LocalizeString* text, AtlasImage* medal, int32_t rank);
};

// A label that shows its fixed text key each time it becomes active.
class ContentsBuildingTitle : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Title;
  std::string m_LocalKey;

 protected:
  void on_enable() override {
    if (LocalizeString* t = m_Title.get()) t->SetLocaleKey(m_LocalKey);
  }
};
