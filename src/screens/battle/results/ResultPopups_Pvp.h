#pragma once
// The result popups of the battles against other players: arena, world arena and guild war. They
// add both sides' names and icons, points before and after with coloured differences, the own
// rank and its move (arena and guild war), and the rewards an arena win brings. The arena popups
// read the outcome the finish reply stored in the arena manager, each time anew.

#include <string>

#include "content/arena/ArenaManager.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "model/PlayerProfileInfo.h"
#include "net/protocol/GuildWarRecords.h"
#include "screens/battle/results/ResultPopups.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/PlayerProfileSlot.h"

// The score texts of the arena popups: the own and the opponent's points after the battle with
// the difference in a coloured bracket (bold for a win).
struct ArenaScoreTexts {
  std::string ally, enemy;
  static ArenaScoreTexts Of(const ArenaTarget& result, bool win);
};

// The parts both arena popups share: the two icons (the opponent's opens its profile), the names,
// the score labels and the limit notice.
class ArenaResultPopupBase : public ResultPopupBase {
 public:
  engine::Ref<PlayerProfileSlot> m_AllySlot, m_EnemySlot;
  engine::Ref<LocalizeString> m_AllyScore, m_EnemyScore, m_AllyNickname, m_EnemyNickname,
      m_LimitRewardText;

  // A copy of the arena manager's outcome, taken anew at each use; the battle's mode.
  static ArenaTarget result() { return ArenaManager::Instance()->arenaTarget; }
  static Battle::GameModeType curMode() { return BattleMode(); }

  void InitializeWinReplay() override;
  // The common win frame and the quest grid of no mode only.
  void InitializeWinSelectReplay();
  void InitializeLose() override;
  void InitializeLoseReplay() { ShowLoseFrame(); }
  void OnRetry() override { Retry(); }
  void OnNext() override { OnExit(); }
  // Unless a load runs: hides and goes to the main scene, without a sound.
  void OnExit() override;

 protected:
  // The names, the icons and the hidden limit notice.
  void ShowSides(PlayerProfileInfo ally, PlayerProfileInfo enemy);
  void ShowScores(bool win);
  // The common win frame, the quest grid of the battle's mode and the win's score texts.
  void ShowWinScores(bool refresh);
  // The reward list opens in the reward popup (no callback).
  static void ShowRewardList(RewardList rewards);
};

class ResultPopup_Arena : public ArenaResultPopupBase {
 public:
  engine::Ref<AtlasImage> m_RankArrow;
  engine::Ref<LocalizeString> m_MyRank, m_MyRankIncrease;
  // The rank stored before the battle, remembered when the window is shown.
  int32_t m_nPrevRank = 0;

  // The reward list pays while rewarded wins are left ("Arena_ShowRewardLimitCount" below 1 or
  // the reply's reward flag): the arena's reward text raised by the housing's arena effects;
  // otherwise the limit notice.
  void InitializeWin(RewardBag reward) override;
  // The arena's win rewards with the housing's raises: jewels (items of Index 1) and gold.
  static RewardList RaisedRewards();

 protected:
  void OnEnter() override;
};

class ResultPopup_WorldArena : public ArenaResultPopupBase {
 public:
  engine::Ref<AtlasImage> m_TierIcon;

  // Always rewarded: the own tier's win rewards raised by the housing's world-arena effects.
  void InitializeWin(RewardBag reward) override;
  static RewardList RaisedRewards(int32_t tier);

 protected:
  void OnEnter() override;
};

class ResultPopup_GuildWar : public MainSceneResultPopup {
 public:
  engine::Ref<engine::anim::UiSkeleton> m_MVPAnimGraphic_Win, m_MVPAnimGraphic_Lose;
  engine::Ref<engine::ui::Text> m_MVPPlayerNameText_Phase1;
  engine::Ref<engine::SceneObject> m_goMVPFlag;
  engine::Ref<GuildEmblemSlot> m_EmblemSlot_Ally, m_EmblemSlot_Enemy;
  engine::Ref<GuildLevelSlot> m_LevelSlot_Ally, m_LevelSlot_Enemy;
  engine::Ref<LocalizeString> m_GuildName_Ally, m_GuildName_Enemy, m_Rank, m_RankIncrease,
      m_Score_Ally, m_Score_Enemy;
  engine::Ref<AtlasImage> m_RankArrow;
  engine::Ref<engine::SceneObject> m_goRankParent, m_goScoreParet_Ally, m_goScoreParet_Enemy;
  int32_t m_nSkinID = 1;
  // The finish reply last shown; none for a missing one.
  Shared<const ServerProtocol::ResGuildWarFinish> m_Finish;

  void InitializeWin(Shared<const ServerProtocol::ResGuildWarFinish> finish);
  void InitializeLose(Shared<const ServerProtocol::ResGuildWarFinish> finish);
  // The base slots: nothing. Retry, next and close are the main-scene popups'.
  void InitializeWin(RewardBag) override {}
  void InitializeLose() override {}
  void InitializeWinReplay() override { InitializeWin(m_Finish); }
  void InitializeLoseReplay() { InitializeLose(m_Finish); }
  // Rank, rank move and both sides' points; a guild-war test hides them.
  void InitScore(const Shared<const ServerProtocol::ResGuildWarFinish>& finish);
  void InitGuildEmblem();

  // "{after}<b>(<color=#C2F442>+</color>{rise})</b>" when the points rose, else the red "-" and
  // the fall.
  static std::string PointsText(int32_t before, int32_t after);
  // The rank move coloured by its sign; empty at 0.
  static std::string RankMoveText(int32_t move);

 protected:
  // No win celebration.
  void OnStart() override {}

 private:
  void ShowOutcome(bool win, const Shared<const ServerProtocol::ResGuildWarFinish>& finish);
};
