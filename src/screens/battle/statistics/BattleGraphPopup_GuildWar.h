#pragma once
// The guild-war statistics popup: one guild at a time in two tabs (own guild, other guild), each
// a recycled list of the guild's units in the order of the guild-war score, with bars scaled
// against the best value of both guilds, the kills, the MVP mark on the first unit of the winning
// guild and an arrow on the local player's own unit. Tapping a unit's bars shows its three
// numbers, tapping its portrait the nickname of the player who owns it. The popup replays the
// battle.

#include <cstdint>
#include <string>

#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "ui/widgets/ScrollContent.h"

// One unit's row of the recycled list.
class BattleGraphEntity_GuildWar : public engine::Component {
 public:
  engine::Ref<HeroSlotCache> m_HeroSlot;
  engine::Ref<engine::SceneObject> m_goArrow, m_goMVP;
  engine::Ref<engine::ui::Image> m_BarDamage, m_BarHit, m_BarHeal;
  engine::Ref<LocalizeString> m_TextKills;
  Battle::BattleGraphValue m_GraphValue;
  // The full bar width, taken from the damage bar the first time a row is filled.
  float m_fOriginWidth = 0.0f;
  bool m_bAlly = false;

  // full x value / max; 0 for a maximum of 0 or less.
  static float BarWidth(float fullWidth, double value, double max);
  // The three numbers of the score bubble, each abbreviated, in the damage, taken and heal colours.
  static std::string ScoreText(const Battle::BattleGraphValue& value);

  // Arrow (own-guild tab, the player's own unit only), unit, MVP mark, "{0} Kill" and the bars;
  // all bars hidden when damage, taken and heal are all 0 or less, else a bar of width 0 or less.
  void Init(bool bMVP, bool bAlly, double dMaxDamage, double dMaxHit, double dMaxHeal,
            const Battle::BattleGraphValue& currentValue);
  // The score bubble at the bars' parent.
  void OnClickScore();
  // The owner's nickname bubble at the hero slot (nothing for an unknown owner).
  void OnClickHeroSlot();
};

class ScrollContent_BattleGraphEntity : public ScrollContent<BattleGraphEntity_GuildWar> {};

// One guild's tab.
class BattleGraphWindow_GuildWar : public engine::Component {
 public:
  // The tab of the own guild (set in the layout).
  bool m_IsAlly = false;
  engine::Ref<ScrollContent_BattleGraphEntity> m_Scrollcontent;
  BattleGraphs::GraphList m_lisBattleGraphValue;
  engine::Ref<LocalizeString> m_WinText;
  engine::Ref<AtlasImage> m_WinImage;
  engine::Ref<LocalizeString> m_TotalCPText, m_UserNameText;
  engine::Ref<GuildEmblemSlot> m_GuildEmblemSlot;
  engine::Ref<GuildLevelSlot> m_GuildLevelSlot;
  double m_dMaxValueDamage = 0, m_dMaxValueHit = 0, m_dMaxValueHeal = 0;
  int32_t m_nScrollContentUpdateCount = 0;
  bool m_bWin = false;

  // The values with a unit id above 0 in list order, the maxima of both guilds, the rows, the
  // flag and the combat power.
  void Init(bool bWin, const std::string& sTotalPower,
            const BattleGraphs::GraphList& lisGraphValue);
  // Emblem (frame 0), level and the guild's name.
  void InitGuildEmblem(int32_t nEmblemID, int32_t nGuildLevel, const std::string& sGuildName);
  void HandleBattleGraphEntityUpdate(int32_t nIndex, BattleGraphEntity_GuildWar* entity);
};

class BattleGraphPopup_GuildWar : public GuiBase {
 public:
  engine::Ref<BattleGraphWindow_GuildWar> m_GraphWindowAlly, m_GraphWindowEnemy;
  engine::Ref<engine::SceneObject> m_goViewAllyActiveButton, m_goViewEnemyActiveButton,
      m_goViewAllyDisactiveButton, m_goViewEnemyDisactiveButton;
  bool m_bCurrentViewAlly = false;
  bool m_bWin = false;
  bool m_bReplay = false;
  // The battle's ally side is the local player's guild (it has no name or the player's).
  bool m_bAllyIsAttacker = false;

  // Stores the flags, decides which battle side is the own guild and shows the own-guild tab.
  void Init(bool bWin, bool bReplay);
  // The own-guild tab (bAlly) or the other tab's emblem, level and name.
  void InitGuildEmblem(int32_t nEmblemID, int32_t nGuildLevel, const std::string& sGuildName,
                       bool bAlly);
  // The tab buttons: nothing for the tab already shown.
  void ViewButton(bool bAlly);
  void ViewAlly() { ViewButton(true); }
  void ViewEnemy() { ViewButton(false); }
  // Inside the battle scene the current stage again; else GuildWar/Replay of the current history
  // and its replay from the reply. Then the battle-start sound.
  void StartReplay();
  // Ignored while a load runs; after a replay back to the main scene.
  void OnExit() override;

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};
