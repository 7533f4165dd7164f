#pragma once
// The guild war screen: the general contents (the season countdown, the ranking of the guilds in
// the war with the own guild's row, and the buttons to fight, to edit the line-ups, to see the
// own heroes in use, the records, the rewards and the help) and the edit contents of the legion
// editor, which replace each other. Its data is the guild manager's war record, read afresh at
// each use.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/guild/war/GuildWarRecordViews.h"
#include "screens/guild/war/GuildWarSeasonTime.h"
#include "ui/popups/PopupBase.h"

// What the war screen asks of screens that land with other parts; each does nothing until set.
namespace GuildWarScreenHooks {
// TutorialManager::BeginTutorial(JoinGuildWarByWarMemeber).
inline engine::Hook<void()> BeginWarTutorial{"GuildWarScreenHooks::BeginWarTutorial"};
// The legion editor's initialization on a position, its rebuild and whether its captain panel is
// open (closing it then).
inline engine::Hook<void(ZKShare::Define::GuildWarPosition)> InitializeEditWindow{
    "GuildWarScreenHooks::InitializeEditWindow"};
inline engine::Hook<void()> RefreshEditWindow{"GuildWarScreenHooks::RefreshEditWindow"};
inline engine::Hook<bool()> CloseEditCaptainPanel{"GuildWarScreenHooks::CloseEditCaptainPanel"};
// The removal popup of a full legion (GuildUi::OpenWarUnsetHeroPopup), and the close of the
// removal and selection popups once the replacement was placed (GuildUi::OnWarLineupReplaced).
inline engine::Hook<void(ZKShare::Define::GuildWarPosition, Shared<ZKShare::Define::SLegionHero>,
                         SharedList<Shared<ZKShare::Define::SLegionHero>>,
                         std::function<void(std::string uniqueid)>)>
    OpenUnsetHeroPopup{"GuildWarScreenHooks::OpenUnsetHeroPopup"};
inline engine::Hook<void()> LineupReplaced{"GuildWarScreenHooks::LineupReplaced"};
}  // namespace GuildWarScreenHooks

class GuildWarPopup : public PopupBase {
 public:
  enum class GuildWarEditType { NONE = 0, GENERAL = 1, EDIT = 2 };

  engine::Ref<engine::SceneObject> m_generalParent, m_editParent;
  engine::Ref<ScrollContent_GuildWarRankEntity> m_guildRankScroll;
  engine::Ref<GuildWarRankEntity> m_guildMyRankEntity;
  engine::Ref<GuildWarSeasonTime> m_seasonTime;
  engine::Ref<engine::ui::Button> m_battleBtn;
  engine::Ref<engine::SceneObject> m_impBattleBtn;
  engine::Ref<engine::SceneObject> m_formReddt, m_heroReddt;

  void InitializePopup();
  void InitializeContents(GuildWarEditType eType, ZKShare::Define::GuildWarPosition ePosition);
  void InitializeEditContents(bool bRefeshScroll);
  void InitializeEditWindowForGuildWarTest(ZKShare::Define::GuildWarPosition ePosition);
  bool IsContents(GuildWarEditType eType) const;
  void SetActiveContents(GuildWarEditType eType);

  // A battle can start: the battle phase outside its settlement minutes.
  static bool IsPossibleBattle();
  void RefreshBattleButton();

  void OnClick_Battle();
  void OnClick_Settings();
  void OnClick_Troop();
  void OnClick_Record();
  void OnClick_Reward();
  void OnClick_Help();
  // Back: the editor's captain panel, then the editor, then the guild main popup.
  void OnExit() override;
  void HandlerGeneralScrollContent(int32_t index, GuildWarRankEntity* row);

  static void Register();

 protected:
  void OnEnter() override;

 private:
  void ShowGeneral();
  void FillGeneral();
  void RestartSeasonTime();
  void OnEndTimeCallback();
  void OpenEditor(ZKShare::Define::GuildWarPosition ePosition);
};
