#pragma once
// The other players standing on one campaign stage, in one campaign chapter or on one tower
// floor: a row per player with the icon, gender, nickname and relation marks; tapping the icon
// opens that player's profile. The campaign map's player markers and the tower's floor rows open
// it.

#include <cstdint>
#include <vector>

#include "engine/base/enum.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

#define ZK_ENUM_StageCurrentUserType(X) X(NONE, 0) X(STAGE, 1) X(CHAPTER, 2) X(TOWER, 3)
ENGINE_ENUM(StageCurrentUserType, int32_t, ZK_ENUM_StageCurrentUserType)

// One player of the list.
class ChapterUserEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_FriendIcon, m_GuildIcon, m_SexIcon;
  engine::Ref<LocalizeString> m_Nickname;
  engine::Ref<PlayerProfileSlot> m_PlayerSlot;
  Shared<ZKShare::Define::SPlayer> m_PlayerInfo;
  Shared<ZKShare::Define::STowerUser> m_TowerUserInfo;

  // A campaign player: always marked as a friend (the campaign lists only friends).
  void InitializeUser(Shared<ZKShare::Define::SPlayer> player);
  // A tower user: marked by its relation.
  void InitializeUser(Shared<ZKShare::Define::STowerUser> user);
  // The friend mark shows for exactly FRIEND, the guild mark for exactly GUILD; FRIEND_GUILD
  // shows neither.
  void SetRelation(ZKShare::Define::Relation relation);

 private:
  void InitCommon(const ZKShare::Define::SMiniPlayer& player, ZKShare::Define::Relation relation);
};

class ScrollContent_ChapterUserEntity : public ScrollContent<ChapterUserEntity> {};

class StageCurrentUserPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/ChapterUserEntity";

  engine::Ref<ScrollContent_ChapterUserEntity> m_ScrollContent;
  engine::Ref<LocalizeString> m_TitleText;
  std::vector<Shared<ZKShare::Define::SPlayer>> m_liPlayerList;
  std::vector<Shared<ZKShare::Define::STowerUser>> m_liTowerUserList;
  StageCurrentUserType m_eUserType = StageCurrentUserType::NONE;

  // A stage's or a chapter's players; plays the popup-open sound.
  void InitializePopup(StageCurrentUserType type,
                       const SharedList<Shared<ZKShare::Define::SPlayer>>& players);
  // A tower floor's users; no sound.
  void InitializePopup(StageCurrentUserType type,
                       const std::vector<Shared<ZKShare::Define::STowerUser>>& users);
  // Row i: player i of the campaign list, or user i of the tower list for TOWER.
  void HandlerUpdateEntity(int32_t index, ChapterUserEntity* row);
  void OnClickExit();
  void OnExit() override { OnClickExit(); }

  // The title key of a list type; empty for a type without title.
  static const char* TitleKey(StageCurrentUserType type);

  // The templates, the window class, and the openings from the campaign map's markers and the
  // tower's floor rows.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void SetTitle();
};
