#pragma once
// One rank row of a ranking board, and the recycled list of them. The ranking boards' rank popup,
// the general arena screen, the guild boss and the mini games fill it: a place (medal, number or
// "----"), a player's icon, name and value, and per board kind the faction look, the power, the
// friend mark or the guild widgets. Rows are recycled, so every fill sets every part its board
// shows.

#include <cstdint>
#include <string>

#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "model/content/RankingBoardType.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

class RankBoardRankEntity : public engine::Component {
 public:
  static constexpr const char* kNoGuild = "---";
  // The row template of the lists of these rows.
  static constexpr const char* kRowTemplate = "UI/Slot/RankBoardRankEntity";

  engine::Ref<AtlasImage> m_RankIcon, m_Friend, m_Guild, m_Icon, m_Background, m_FactionIcon,
      m_PowerIcon;
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  engine::Ref<LocalizeString> m_Nickname, m_Floor, m_Rank, m_Power, m_Faction;
  engine::Ref<engine::SceneObject> m_PointParent, m_PowerParent, m_FactionParent;
  engine::Ref<GuildEmblemSlot> m_guildEmblemSlot, m_guildEmblemProfileSlot;
  engine::Ref<engine::SceneObject> m_totalDamageParent;
  engine::Ref<LocalizeString> m_guildName, m_guildTotalDamage;
  engine::Ref<GuildLevelSlot> m_guildLevelSlot;

  RankingBoardType m_eBoardType = RankingBoardType::NONE;
  Shared<ZKShare::Define::SBoardCampaignRanker> m_CampaignInfo;
  Shared<ZKShare::Define::SBoardTowerRanker> m_TowerInfo;
  Shared<ZKShare::Define::SBoardFactionRanker> m_FactionInfo;
  Shared<ZKShare::Define::SArenaRanker> m_ArenaInfo;
  Shared<ZKShare::Define::SRanker> m_rankData;
  Shared<ZKShare::Define::SLongRanker> m_longRankData;
  Shared<ZKShare::Define::SRankerGuild> m_rankerGuildData;
  int32_t m_nRank = 0;      // 1-based place
  int64_t m_lPlayerid = 0;  // a guild id on guild rows
  std::string m_strNickname, m_strFloor, m_strDetail;
  int32_t m_nLevel = 0;       // or the tier
  int32_t m_nGender = -1;     // -1: none given
  std::string m_strIconName;  // the value icon; empty: none
  int32_t m_factionValue = 0;

  // ---- Rows of a list; `_index` is the 1-based place ----
  void InitializeEntity(int32_t _index, Shared<ZKShare::Define::SBoardCampaignRanker> _campaign,
                        std::string _strIcon);
  void InitializeEntity(int32_t _index, Shared<ZKShare::Define::SBoardTowerRanker> _tower,
                        std::string _strIcon);
  void InitializeEntity(int32_t _index, Shared<ZKShare::Define::SBoardFactionRanker> _faction,
                        RankingBoardType boardType, std::string _strIcon);
  // GENERAL is the ARENA board, WORLD the WORLDARENA board; another kind keeps the stored type.
  void InitializeEntity(int32_t _index, ZKShare::Define::ArenaSubType _eType,
                        Shared<ZKShare::Define::SArenaRanker> _arena, std::string _strIcon);
  // Guild-boss and mini-game rows: binding one record kind clears the other two.
  void InitializeEntity(int32_t _index, Shared<ZKShare::Define::SRanker> _guildbossRank,
                        RankingBoardType boardType, std::string _strIcon);
  void InitializeEntity(int32_t _index, Shared<ZKShare::Define::SLongRanker> _guildbossRank,
                        RankingBoardType boardType, std::string _strIcon);
  void InitializeEntity(int32_t _index, Shared<ZKShare::Define::SRankerGuild> _guildbossRank,
                        RankingBoardType boardType, std::string _strIcon);
  // ---- The player's own row: the account's player with the value text and place given ----
  void InitializeEntity(RankingBoardType _eType, int32_t _rank, std::string _floor, int32_t _gender,
                        std::string _strIcon);
  // The same with the power group showing `_power`.
  void InitializeEntity(RankingBoardType _eType, int32_t _rank, std::string _floor, int64_t _power,
                        int32_t _gender, std::string _strIcon);

  // The bound guild-kind player record (the SRanker, else the SLongRanker), its score and guild.
  const ZKShare::Define::SMiniPlayer* rankData() const;
  int64_t Score() const;
  Shared<ZKShare::Define::SGuildMini> Guild() const;
  void ClearData();

  // The guild widgets shown or hidden, with the board's own arrangement of them.
  void SetGuildParent(bool enable);
  // The guild's name, emblems and level and the score ("---" when negative).
  void SetGuildData(const Shared<ZKShare::Define::SGuildMini>& guild, int64_t score);
  // The faction background, icon and points group of a faction board; else the normal look.
  void SetFaction(RankingBoardType type);
  // "-" below 1, else shortened.
  static std::string PowerText(int64_t power);
  // The rank text colour: white on faction boards, else a brown.
  static engine::Color RankColor(RankingBoardType type);
  // The icon kind of a board's rows by gender (negative: none given).
  static PlayerProfileType ProfileKind(RankingBoardType type, int32_t gender);

  static void Build(engine::SceneObject& root);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  // A list row of the board: its type stored, then filled.
  void Bind(RankingBoardType type, int32_t place, std::string icon);
  // A list row: the reset, the board's values, profile, rank and marks.
  void FillRow(RankingBoardType type, int32_t place, std::string icon);
  void SetPlayer(const ZKShare::Define::SMiniPlayer& player);
  void SetProfile();
  void SetRank();
  void SetBackground(bool highlighted);
  void Reset();
  void HandleUserInfo();
  void HandleArenaChange();
};

class ScrollContent_RankBoardRankEntity : public ScrollContent<RankBoardRankEntity> {};

// The ranking screens' template part: an atlas image (over its own image) of `size` at `pos`.
AtlasImage* RankBoardImage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size);
