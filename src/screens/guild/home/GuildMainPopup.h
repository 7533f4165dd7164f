#pragma once
// The home screen of the player's guild: a figure of one of the guild's bosses that idles and
// cheers ("win") every 45 seconds, and the buttons to the member list, the guild boss, the guild
// shop, the guild house and the guild war, each with its red dot. Every button passes through the
// black wipe; the shop and the house send their entry request first and wipe on the reply. The
// shop opens over this popup, every other target replaces it. On opening, a change of master
// since the last visit shows its notice once.
//
// Behind the buttons lies the guild's field map (GuildMap, MAIN) with the top window over it; both
// are filled on opening and again when the member data changes.

#include <cstdint>
#include <string>

#include "content/guild/GuildManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/sequence.h"
#include "tables/rows/GuildTables.h"
#include "ui/popups/PopupBase.h"

class GuildMap;
class GuildTopWindow;

class GuildMainPopup : public PopupBase {
 public:
  // Seconds between two cheers of the boss figure, counted from the start of the last one.
  static constexpr float kBossCheerSeconds = 45.0f;

  engine::Ref<engine::anim::UiSkeleton> m_character;
  engine::Ref<engine::SceneObject> m_bossReddot, m_guildManageReddot, m_guildHouseReddt,
      m_guildWarReddt;
  engine::Ref<GuildMap> m_guildMap;
  engine::Ref<GuildTopWindow> m_guildTopWindow;

  // Binds the events (once, however often it runs), starts the boss sequence, shows the boss
  // figure and the red dots, fills the field map and the top window, and opens the master-change
  // notice when one is due.
  void InitPopup();
  // The four red dots again (the guild war popup calls it when it opens).
  void RefreshReddot() { SetReddot(); }
  // Track 0 of the figure plays the animation alone, at that time scale.
  void UpdateCharacterAnim(engine::anim::UiSkeleton* target, const std::string& animName,
                           bool isLoop, float timeScale);
  void OnClickGuildMemberList();
  void OnClickHunting();
  void OnClickGuildShop();
  void OnClickGuildHouse();
  void OnClickGuildWar();
  // Closes, then the guild's lobby red dot: new applicants, a new house or an untried boss day.
  void OnExit() override;

  // Every open boss still has all its daily tries (also with no boss open).
  static bool GetIsBossTryReddot();
  // The boss row the figure shows: walking the boss rows in table order, the first whose index is
  // that of a boss drawn anew for each row tested; else the row of the first boss; none without
  // bosses or without such a row.
  static const TableData::TableData_Guildboss* PickGuildBoss();
  // Whether the boss sequence runs (one at most).
  bool IsBossSequenceRunning() const { return m_bossAnimSequence.running(); }

  static void Register();

 protected:
  void OnLeave() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void SetGuildBoss();
  void SetReddot();
  void CheckChangeMaster();
  void HandleChangeGuild(const Shared<ZKShare::Define::SGuild>& guild);
  void HandleChangeMemberData();
  void InitField();
  void HandleCharacterAnimComplete(engine::anim::TrackEntry* entry);
  engine::Sequence CoUpdateGuildBossAnim();

  engine::SequenceSlot m_bossAnimSequence;
};
