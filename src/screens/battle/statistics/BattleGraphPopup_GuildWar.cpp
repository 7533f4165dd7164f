/*
 * Fills and drives the guild-war statistics popup from the figures BattleStageManager holds for
 * the current battle. The popup's Init stores the result and works out which battle side is the
 * player's guild; ViewButton then hands the matching list, power text and result to the chosen
 * tab's window. That window filters the list and refreshes its scroll list, which calls back to
 * have a row filled for an index. Each row copies its value, because its tap handlers read it
 * later. The popup's Init has to run before the tabs are used, since ViewButton depends on the
 * flags it stores.
 */
#include "screens/battle/statistics/BattleGraphPopup_GuildWar.h"

#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/InGameController.h"
#include "battle/presentation/AudioManager.h"
#include "content/guild/GuildManager.h"
#include "net/NetworkManager.h"
#include "screens/battle/hud/PausePopup.h"
#include "ui/popups/ClickMessagePopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

using Battle::BattleGraphValue;
namespace Proto = ServerProtocol;

namespace {

void SetShown(engine::SceneObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
void SetShown(const engine::Ref<engine::SceneObject>& o, bool on) { SetShown(o.get(), on); }

// The bubble of the kind at the position with the text (shown first, so that an empty text
// leaves it as it is).
template <class Bubble>
void ShowBubble(const std::string& text, engine::Vec3 position) {
  if (GuiManager::IsQuitting()) return;
  if (auto* bubble = GuiManager::Instance()->Show<Bubble>(GuiManager::ELayerType::Front, true)) {
    bubble->Initialize(text, position);
  }
}

}  // namespace

// ---- BattleGraphEntity_GuildWar ---------------------------------------------------------------

float BattleGraphEntity_GuildWar::BarWidth(float fullWidth, double value, double max) {
  // The negated test also catches a NaN maximum. With a full width of 560, a value of 50 and a
  // maximum of 200, the bar is 140 wide.
  if (!(max > 0.0)) return 0.0f;
  return static_cast<float>(static_cast<double>(fullWidth) * value / max);
}

std::string BattleGraphEntity_GuildWar::ScoreText(const BattleGraphValue& value) {
  return "<color=#EC2707>" + BattleGraphs::MeasureText(value.TotalDamage) +
         "</color>\n<color=#08BFC4>" + BattleGraphs::MeasureText(value.TotalHit) +
         "</color>\n<color=#87F009>" + BattleGraphs::MeasureText(value.TotalHeal) + "</color>";
}

// Rows are recycled, so this runs again on the same entity for other units. The arrow, mark and
// bars are therefore set both on and off.
void BattleGraphEntity_GuildWar::Init(bool bMVP, bool bAlly, double dMaxDamage, double dMaxHit,
                                      double dMaxHeal, const BattleGraphValue& value) {
  m_bAlly = bAlly;
  m_GraphValue = value;
  // The width has to be read before the loop below first resizes the damage bar. Measured again on
  // a later fill, a 560 bar shown at half would count as 280. A stored 0 means not measured yet,
  // and the one width serves all three bars.
  if (m_fOriginWidth == 0.0f) {
    if (engine::ui::Image* bar = m_BarDamage.get())
      m_fOriginWidth = engine::ui::rect_of(bar->object()).size_delta.x;
  }
  SetShown(m_goArrow,
           bAlly && value.unitID == BattleStageManager::Instance()->CurrentGuildWarMyUnitID);
  BattleGraphs::ShowUnit(m_HeroSlot.get(), value);
  SetShown(m_goMVP, bMVP);
  if (LocalizeString* kills = m_TextKills.get())
    kills->SetCustomText(std::to_string(value.Kills) + " Kill");
  const std::pair<engine::ui::Image*, std::pair<double, double>> bars[] = {
      {m_BarDamage.get(), {value.TotalDamage, dMaxDamage}},
      {m_BarHit.get(), {value.TotalHit, dMaxHit}},
      {m_BarHeal.get(), {value.TotalHeal, dMaxHeal}}};
  const bool none = value.TotalDamage <= 0.0 && value.TotalHit <= 0.0 && value.TotalHeal <= 0.0;
  for (const auto& [bar, amounts] : bars) {
    if (bar == nullptr) continue;
    if (none) {
      bar->object().set_active(false);
      continue;
    }
    const float width = BarWidth(m_fOriginWidth, amounts.first, amounts.second);
    engine::ui::RectTransform& rect = engine::ui::rect_of(bar->object());
    rect.size_delta = {width, rect.size_delta.y};
    // This also brings back a bar that the row's former unit had left hidden.
    bar->object().set_active(width > 0.0f);
  }
}

void BattleGraphEntity_GuildWar::OnClickScore() {
  engine::ui::Image* bar = m_BarDamage.get();
  if (bar == nullptr) return;
  // The three bars share this parent, so the bubble's place does not depend on the damage bar's
  // current width. A bar without a parent gives its own position.
  const engine::SceneObject* parent = bar->object().parent();
  const engine::SceneObject& at = parent != nullptr ? *parent : bar->object();
  ShowBubble<ClickMessagePopup_GuildWarScore>(ScoreText(m_GraphValue), at.transform().position());
}

void BattleGraphEntity_GuildWar::OnClickHeroSlot() {
  HeroSlotCache* slot = m_HeroSlot.get();
  if (slot == nullptr) return;
  ShowBubble<ClickMessagePopup>(
      BattleStageManager::Instance()->FindGuildWarNicknameWithUnitID(m_GraphValue.unitID, m_bAlly),
      slot->object().transform().position());
}

// ---- BattleGraphWindow_GuildWar ---------------------------------------------------------------

void BattleGraphWindow_GuildWar::Init(bool bWin, const std::string& sTotalPower,
                                      const BattleGraphs::GraphList& lisGraphValue) {
  ScrollContent_BattleGraphEntity* list = m_Scrollcontent.get();
  if (list != nullptr) {
    // Assigning replaces an earlier handler, so a second Init does not fill rows twice. It is in
    // place before the list is refreshed below.
    list->eventItemUpdate = [this](int32_t index, BattleGraphEntity_GuildWar* entity) {
      HandleBattleGraphEntityUpdate(index, entity);
    };
  }
  m_lisBattleGraphValue.clear();
  // Dropping null entries here lets the row handler dereference without a test. Ids 7, 0, 9 give
  // two rows, 7 and 9, with no gap.
  for (const auto& v : lisGraphValue) {
    if (v && v->unitID > 0) m_lisBattleGraphValue.push_back(v);
  }
  const BattleStageManager* stage = BattleStageManager::Instance();
  // The row handler reads these maxima and m_bWin, so they are stored before TryListUpdate;
  // otherwise rows could be scaled and marked with the former values.
  m_dMaxValueDamage = stage->GW_CurrentMaxValueDamage();
  m_dMaxValueHit = stage->GW_CurrentMaxValueHit();
  m_dMaxValueHeal = stage->GW_CurrentMaxValueHeal();
  m_bWin = bWin;
  if (list != nullptr) {
    list->itemCount(static_cast<int32_t>(m_lisBattleGraphValue.size()));
    list->TryListUpdate();
  }
  BattleGraphs::SetWinFlag(m_WinImage.get(), m_WinText.get(), bWin);
  if (LocalizeString* cp = m_TotalCPText.get()) cp->SetCustomText(sTotalPower);
}

void BattleGraphWindow_GuildWar::InitGuildEmblem(int32_t nEmblemID, int32_t nGuildLevel,
                                                 const std::string& sGuildName) {
  if (GuildEmblemSlot* emblem = m_GuildEmblemSlot.get())
    emblem->InitEmblem(nEmblemID, 0, nGuildLevel);
  if (GuildLevelSlot* level = m_GuildLevelSlot.get()) level->InitSlot(nGuildLevel);
  if (LocalizeString* name = m_UserNameText.get()) name->SetCustomText(sGuildName);
}

void BattleGraphWindow_GuildWar::HandleBattleGraphEntityUpdate(int32_t nIndex,
                                                               BattleGraphEntity_GuildWar* entity) {
  if (entity == nullptr || nIndex < 0 ||
      static_cast<size_t>(nIndex) >= m_lisBattleGraphValue.size())
    return;
  ++m_nScrollContentUpdateCount;
  const BattleGraphValue& value = *m_lisBattleGraphValue[static_cast<size_t>(nIndex)];
  if (value.unitID < 1) {
    entity->object().set_active(false);
    return;
  }
  entity->object().set_active(true);
  entity->Init(nIndex == 0 && m_bWin, m_IsAlly, m_dMaxValueDamage, m_dMaxValueHit, m_dMaxValueHeal,
               value);
}

// ---- BattleGraphPopup_GuildWar ----------------------------------------------------------------

void BattleGraphPopup_GuildWar::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void BattleGraphPopup_GuildWar::Init(bool bWin, bool bReplay) {
  m_bWin = bWin;
  m_bReplay = bReplay;
  // Pretending that the other tab is shown keeps ViewButton(true) from returning early. Without
  // it, a popup initialised again on the own-guild tab would keep its old figures.
  m_bCurrentViewAlly = false;
  const std::string& allyName =
      BattleStageManager::Instance()->CurrentGuildWarGuildInfo_Ally.guildName;
  m_bAllyIsAttacker = allyName.empty() || allyName == GuildManager::Instance()->GetGuildName();
  ViewButton(true);
}

void BattleGraphPopup_GuildWar::InitGuildEmblem(int32_t nEmblemID, int32_t nGuildLevel,
                                                const std::string& sGuildName, bool bAlly) {
  // The choice goes by tab, not by battle side: m_GraphWindowAlly is the own-guild tab even when
  // that guild fought on the enemy side.
  if (BattleGraphWindow_GuildWar* w = (bAlly ? m_GraphWindowAlly : m_GraphWindowEnemy).get()) {
    w->InitGuildEmblem(nEmblemID, nGuildLevel, sGuildName);
  }
}

// Each real switch refills the shown window from the stage manager, so nothing is kept from an
// earlier visit to the tab.
void BattleGraphPopup_GuildWar::ViewButton(bool bAlly) {
  if (m_bCurrentViewAlly == bAlly) return;
  m_bCurrentViewAlly = bAlly;
  SetShown(m_goViewAllyActiveButton, bAlly);
  SetShown(m_goViewAllyDisactiveButton, !bAlly);
  SetShown(m_goViewEnemyActiveButton, !bAlly);
  SetShown(m_goViewEnemyDisactiveButton, bAlly);
  BattleGraphWindow_GuildWar* shown = (bAlly ? m_GraphWindowAlly : m_GraphWindowEnemy).get();
  BattleGraphWindow_GuildWar* hidden = (bAlly ? m_GraphWindowEnemy : m_GraphWindowAlly).get();
  if (hidden != nullptr) hidden->object().set_active(false);
  if (shown == nullptr) return;
  shown->object().set_active(true);
  // The own-guild tab shows the battle side of the local player's guild, the other tab the other.
  const bool allySide = bAlly == m_bAllyIsAttacker;
  // Example: the own-guild tab with the player's guild on the enemy side has bAlly true and
  // m_bAllyIsAttacker false. allySide is then false, and the tab gets the enemy list and power and
  // !m_bWin. So m_bWin is the result of the battle's ally side, not of the player.
  const BattleStageManager* stage = BattleStageManager::Instance();
  shown->Init(allySide ? m_bWin : !m_bWin, stage->GetTotalPower_String(allySide),
              allySide ? stage->GW_CurrentGraphList_Ally : stage->GW_CurrentGraphList_Enemy);
}

void BattleGraphPopup_GuildWar::StartReplay() {
  BattleStageManager* stage = BattleStageManager::Instance();
  if (InGameController::IsBattleScene()) {
    // Naming the base method bypasses this class's OnExit, which could leave for the main scene
    // and would play the back sound just as the stage starts again.
    GuiBase::OnExit();
    stage->StartReplayCurrentStage();
  } else {
    const Shared<ZKShare::Define::SGuildWarHistory>& history = stage->CurrentGuildWarHistory;
    NetworkManager::Instance()->Send_GuildWarReplay(
        true,
        Proto::ReqGuildWarReplay(AccountManager::Instance()->UserToken(),
                                 history ? history->replayid : ""),
        [](Shared<Proto::ResGuildWarReplay> res) {
          // The handler captures nothing of the popup, which may be gone when the reply comes. The
          // replay data is stored before the replay starts.
          BattleStageManager* s = BattleStageManager::Instance();
          s->SetGuildWarReplayDatas(res);
          if (!GuiManager::IsQuitting()) GuiManager::Instance()->Hide<BattleGraphPopup_GuildWar>();
          s->StartReplayGuildWar();
        });
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Game_Entry);
}

void BattleGraphPopup_GuildWar::OnExit() {
  if (BattleGraphs::IsLoading()) return;
  GuiBase::OnExit();
  // The hook itself is tested too, so with none set the popup just closes.
  if (m_bReplay && BattleSceneExits::GotoMainScene) BattleSceneExits::GotoMainScene();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}
