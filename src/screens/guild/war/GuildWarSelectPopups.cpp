/*
 * Lets the player place, replace or take out hero copies in a guild war legion, and view their own
 * two war heroes. A tap on a selection row becomes a set or unset request to GuildManager; the
 * answer returns through the popup's change or fail callback, or opens a confirmation when another
 * copy of the kind is already placed. The removal popup is opened through a GuildWarScreenHooks
 * function and hands back the unique id of the copy that leaves. Rows, popups and requests reach
 * each other through engine::Ref, looked up at each call. Register supplies the templates, window
 * keys and hooks all of this needs.
 */
#include "screens/guild/war/GuildWarSelectPopups.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/core/type_registry.h"
#include "screens/guild/war/GuildWarEditWindow.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;

GuildManager& SelectGuild() { return *GuildManager::Instance(); }

// A captain and a member of the same legion count as one side here, for badges, shades and texts
// alike.
bool IsAttackSide(D::GuildWarPosition position) {
  return position == D::GuildWarPosition::AttackCaptain ||
         position == D::GuildWarPosition::Attacker;
}
bool IsDefenceSide(D::GuildWarPosition position) {
  return position == D::GuildWarPosition::DefendCaptain ||
         position == D::GuildWarPosition::Defender;
}

// The side's request type: 0 for the attack legion, 1 otherwise.
int32_t SideType(D::GuildWarPosition position) {
  return position == D::GuildWarPosition::Attacker ? 0 : 1;
}

// "ui_localize_attack_team" or "ui_localize_defence_team" as the side's text; none for another
// position.
const char* SideTeamKey(D::GuildWarPosition position) {
  // Callers must test the result: with null they leave the description label as it was.
  if (IsAttackSide(position)) return "ui_localize_attack_team";
  if (IsDefenceSide(position)) return "ui_localize_defence_team";
  return nullptr;
}

D::LegionStatus StatusOf(const D::SLegionHero& hero) {
  return static_cast<D::LegionStatus>(hero.status);
}

// The entry of `list` with the hero's id, or none.
LegionHeroRecord FindByHeroId(const LegionHeroList& list, const Shared<D::SHero>& hero) {
  // A missing list or hero gives none, and null entries are passed over. The match is on heroid,
  // so the hero handed in may be a plain SHero while the result carries the legion fields such as
  // playerid, bonus and status.
  if (!list || !hero) return nullptr;
  const auto found = std::ranges::find_if(
      *list, [&hero](const LegionHeroRecord& h) { return h && h->heroid == hero->heroid; });
  return found == list->end() ? nullptr : *found;
}

// The owner's copy, view-only, in the hero screen.
void OpenOwnersCopy(const LegionHeroRecord& entry) {
  // The record has to be the legion one, because the screen needs the owner's playerid and stat
  // bonus as well as the hero. During shutdown no window is opened.
  if (!entry || GuiManager::IsQuitting()) return;
  if (auto* popup = GuiManager::Instance()->Show<HeroManagePopup>(ELayerType::Front, true))
    popup->InitializeMercenary(entry->playerid, entry, {}, entry->bonus, true);
}

void ShowSlot(HeroSlotInventory* slot, const Shared<D::SHero>& hero) {
  if (!slot) return;
  // A null hero hides the whole slot, so the same call both fills and clears it. The slot gets no
  // tap action.
  slot->object().set_active(hero != nullptr);
  if (hero) slot->Init(hero, nullptr);
}

}  // namespace

// ---- A copy of the selection list ----

void HeroGuildWarSelectHeroSlot::InitializeEntity(
    D::GuildWarPosition ePosition, LegionHeroRecord data, std::function<void()> onChange,
    std::function<void(int32_t, std::string)> onFail) {
  eEditPosition = ePosition;
  heroInfo = std::move(data);
  onChangeCallback = std::move(onChange);
  onFailCallback = std::move(onFail);
  // The position, record and callbacks are stored even for a null record. CallbackSelectSlot and
  // SetFormGuildWar test heroInfo again, so a tap on such a row sends nothing.
  if (!heroInfo) return;
  if (LocalizeString* name = m_Nickname.get())
    name->SetCustomText(RichText::Escape(heroInfo->nickname));
  SetActiveBadge();
  if (engine::SceneObject* effect = m_selectEffect.get()) {
    // The effect needs both conditions: the manager reports the kind (tableid) in use on this
    // side, and this very copy (heroid) is among the placed ones. With two copies of one kind in
    // the list and only the first placed, only the first is lit.
    const auto placed = SelectGuild().GetCurrentMostHeroList(eEditPosition);
    const bool mine = placed && std::ranges::any_of(*placed, [this](const auto& h) {
                        return h && h->heroid == heroInfo->heroid;
                      });
    effect->set_active(SelectGuild().IsCurrentUsingHero(eEditPosition, heroInfo->tableid) && mine);
  }
  if (HeroSlotInventory* slot = m_Slot.get()) {
    // The row is captured as a Ref and looked up when the tap or long press arrives, so an event
    // that finds no row any more does nothing instead of using a dangling this.
    const engine::Ref<HeroGuildWarSelectHeroSlot> self(this);
    slot->Init(heroInfo, [self](Shared<D::SHero> hero) {
      if (HeroGuildWarSelectHeroSlot* row = self.get()) row->CallbackSelectSlot(hero);
    });
    slot->SetLongPressEvent([self] {
      if (HeroGuildWarSelectHeroSlot* row = self.get()) row->CustomLongPressEvent();
    });
  }
  const D::LegionStatus status = StatusOf(*heroInfo);
  // Shades a copy that serves the other side or is in use. While the attack side is edited, ATTACK
  // and NORMAL copies stay clear, and DEFENSE and USING copies are shaded; for the defence side
  // ATTACK and DEFENSE change places.
  SetActiveShade((status == D::LegionStatus::ATTACK && IsDefenceSide(eEditPosition)) ||
                 (status == D::LegionStatus::DEFENSE && IsAttackSide(eEditPosition)) ||
                 status == D::LegionStatus::USING);
}

void HeroGuildWarSelectHeroSlot::SetActiveBadge() {
  // A row without a record is treated as NORMAL, which hides all three marks. The marks exclude
  // each other, since each one stands for a different status value.
  const D::LegionStatus status = heroInfo ? StatusOf(*heroInfo) : D::LegionStatus::NORMAL;
  if (engine::SceneObject* badge = m_arrPositionIcon[0].get())
    badge->set_active(status == D::LegionStatus::ATTACK);
  if (engine::SceneObject* badge = m_arrPositionIcon[1].get())
    badge->set_active(status == D::LegionStatus::DEFENSE);
  if (engine::SceneObject* warning = m_warningIcon.get())
    warning->set_active(status == D::LegionStatus::USING);
}

void HeroGuildWarSelectHeroSlot::SetActiveShade(bool enable) {
  if (HeroSlotInventory* slot = m_Slot.get()) slot->SetShade(enable);
}

void HeroGuildWarSelectHeroSlot::CallbackSelectSlot(const Shared<D::SHero>&) {
  // The hero passed by the slot is ignored: the decision needs the status, which is on the legion
  // record the row keeps.
  if (!heroInfo) return;
  switch (StatusOf(*heroInfo)) {
    case D::LegionStatus::NORMAL:
    // A copy in use takes the same path as a free one, although its row is shaded, so the tap
    // still sends a request.
    case D::LegionStatus::USING:
      SetFormGuildWar();
      break;
    case D::LegionStatus::ATTACK:
    case D::LegionStatus::DEFENSE: {
      // The copy is already placed, so a tap means taking it out. That is allowed only from its
      // own side: an ATTACK copy tapped while the defence side is edited gives the toast and sends
      // nothing.
      const bool attack = StatusOf(*heroInfo) == D::LegionStatus::ATTACK;
      if (attack ? IsDefenceSide(eEditPosition) : IsAttackSide(eEditPosition)) {
        GuiManager::Instance()->ShowToastMessage("ui_localize_guild_not_participation", 1.0f);
        return;
      }
      // The request type follows the copy's status, 0 for ATTACK and 1 for DEFENSE. The row's own
      // callbacks are handed on, so the popup hears of success or failure directly.
      SelectGuild().Send_UnsetFormGuildWar(attack ? 0 : 1, heroInfo, onChangeCallback,
                                           onFailCallback);
      break;
    }
  }
}

void HeroGuildWarSelectHeroSlot::SetFormGuildWar() {
  if (!heroInfo) return;
  const int32_t type = SideType(eEditPosition);
  // The record and both callbacks are copied into locals for the lambdas. The answer may arrive
  // after the scroll list has given this row another record, and reading the row's fields then
  // would act on the wrong hero.
  const LegionHeroRecord copy = heroInfo;
  std::function<void()> changed = onChangeCallback;
  std::function<void(int32_t, std::string)> failed = onFailCallback;
  SelectGuild().Send_SetFormGuildWar(
      type, copy, std::string(),
      [type, copy, changed, failed](Shared<D::SHero> already, int64_t alreadyPlayer) {
        // No hero in the answer means the copy was placed without conflict, and the change is
        // reported at once.
        if (!already) {
          if (changed) changed();
          return;
        }
        // Another copy of the kind is placed: the player confirms the replacement first.
        if (GuiManager::IsQuitting()) return;
        auto* confirm = GuiManager::Instance()->Show<GuildWarEditSelectPlayerConfirmPopup>(
            ELayerType::Front, true);
        if (!confirm) return;
        // The confirmation shows the placed copy as the one before and the tapped copy as the one
        // after. If the player cancels, nothing more is sent and neither callback runs.
        confirm->InitializePopup(already, copy,
                                 [type, copy, already, alreadyPlayer, changed, failed] {
                                   // The answer holds a plain SHero, but the request takes a
                                   // legion record. Only the SHero part is copied, so the legion
                                   // fields keep their defaults, and the owner travels separately
                                   // as alreadyPlayer.
                                   auto replaced = std::make_shared<D::SLegionHero>();
                                   static_cast<D::SHero&>(*replaced) = *already;
                                   SelectGuild().Send_SetFormGuildWar(
                                       type, copy, replaced, alreadyPlayer,
                                       [changed] {
                                         // After the replacement the formation is requested once
                                         // more, and the change is reported only when that second
                                         // answer is in, so the refresh it triggers runs after
                                         // both requests.
                                         SelectGuild().Send_FormGuildWar([changed] {
                                           if (changed) changed();
                                         });
                                       },
                                       failed);
                                 });
      },
      failed);
}

// ---- The selection popup ----

void GuildWarEditSelectPlayerPopup::OnEnter() {
  // The long press event is static, so it is not bound to a single row or popup. The subscription
  // is kept in m_longPress, and the handler looks the hero up in this popup's own list; a hero
  // that is not in it opens nothing.
  m_longPress = HeroGuildWarSelectHeroSlot::onLongPressEvent.add_scoped(
      [self = engine::Ref<GuildWarEditSelectPlayerPopup>(this)](const Shared<D::SHero>& hero) {
        if (GuildWarEditSelectPlayerPopup* popup = self.get())
          popup->HeroGuildWarSelectHeroSlot_onLongPressEvent(hero);
      });
}

void GuildWarEditSelectPlayerPopup::OnExit() {
  // The closing sound belongs to this override. Code that closes the popup by calling
  // GuiBase::OnExit directly leaves it silent.
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
}

void GuildWarEditSelectPlayerPopup::InitializePopup(D::GuildWarPosition ePosition,
                                                    Shared<D::SHero> data, LegionHeroList list) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  eEditPosition = ePosition;
  heroInfo = std::move(data);
  // A null list is replaced by an empty one, because the sort, the row handler and
  // OnChangeCallback all dereference liLegionHero without a test.
  liLegionHero = list ? std::move(list) : MakeSharedList<LegionHeroRecord>();
  // Strongest copies come first, each measured with its owner's bonus; a null entry counts as 0.
  // Powers 300, null, 500 become 500, 300, null, and copies of equal power keep their order. The
  // sort works in place on the shared list, so other holders of the same list see the new order
  // too.
  std::ranges::stable_sort(*liLegionHero, [](const LegionHeroRecord& a, const LegionHeroRecord& b) {
    const int64_t pa = a ? Helper_Hero::GetTotalPowerHero(a, a->bonus, 0) : 0;
    const int64_t pb = b ? Helper_Hero::GetTotalPowerHero(b, b->bonus, 0) : 0;
    return pa > pb;
  });
  if (const char* team = SideTeamKey(ePosition); team && m_Desc)
    m_Desc->SetLocaleKey("ui_localize_guild_user_pick", {Localize::TextOrKey(team)});
  if (ScrollContent_HeroGuildWarSelectHeroSlot* list = m_ScrollContent.get()) {
    const engine::Ref<GuildWarEditSelectPlayerPopup> self(this);
    // The row handler is set before TryListUpdate, so that rows filled by the update already have
    // it.
    list->eventItemUpdate = [self](int32_t index, HeroGuildWarSelectHeroSlot* row) {
      if (GuildWarEditSelectPlayerPopup* popup = self.get())
        popup->HandlerScrollContent(index, row);
    };
    list->TryListUpdate(static_cast<int32_t>(liLegionHero->size()));
    list->SelectedItemIndex(0);
  }
}

// The entry point for callers that know only the kind of hero. It wraps the tableid in an
// otherwise default SHero and takes the copies from the manager's current list, which must
// therefore be filled before the popup is opened.
void GuildWarEditSelectPlayerPopup::InitializeFromCell(D::GuildWarPosition ePosition,
                                                       int32_t tableid) {
  auto hero = std::make_shared<D::SHero>();
  hero->tableid = tableid;
  InitializePopup(ePosition, std::move(hero), SelectGuild().currentLegionHeroList);
}

void GuildWarEditSelectPlayerPopup::HandlerScrollContent(int32_t nIndex,
                                                         HeroGuildWarSelectHeroSlot* slot) {
  // The scroll list's index is checked against the list's present size: with 3 copies, only 0 to 2
  // reach the element access below.
  if (!slot || nIndex < 0 || static_cast<size_t>(nIndex) >= liLegionHero->size()) return;
  const engine::Ref<GuildWarEditSelectPlayerPopup> self(this);
  slot->InitializeEntity(
      eEditPosition, (*liLegionHero)[static_cast<size_t>(nIndex)],
      [self] {
        if (GuildWarEditSelectPlayerPopup* popup = self.get()) popup->OnChangeCallback();
      },
      [self](int32_t code, std::string text) {
        if (GuildWarEditSelectPlayerPopup* popup = self.get()) popup->OnFailCallback(code, text);
      });
}

void GuildWarEditSelectPlayerPopup::OnChangeCallback() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The rows are filled again from the same list, without a new sort, so a copy does not jump to
  // another place under the player's finger.
  if (ScrollContent_HeroGuildWarSelectHeroSlot* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(liLegionHero->size()));
  // The editor is refreshed only while the war popup is found and active, and only if the hook has
  // been set.
  GuildWarPopup* war = GuiManager::Instance()->Find<GuildWarPopup>();
  if (war && war->object().active_self() && GuildWarScreenHooks::RefreshEditWindow)
    GuildWarScreenHooks::RefreshEditWindow();
}

void GuildWarEditSelectPlayerPopup::OnFailCallback(int32_t code, const std::string&) {
  // The toast's key is the code's name; a code outside the enumeration shows its number.
  const std::string_view name =
      engine::enum_table<D::ErrorCode>().name_of(static_cast<D::ErrorCode>(code));
  if (name.empty())
    engine::log::warning("data fault: guild war error code " + std::to_string(code));
  GuiManager::Instance()->ShowToastMessage(name.empty() ? std::to_string(code) : std::string(name),
                                           1.0f);
  const engine::Ref<GuildWarEditSelectPlayerPopup> self(this);
  // After a failure the formation is requested again before the popup closes, so the editor is
  // refreshed once that answer has arrived. The base OnExit is named explicitly to skip this
  // class's closing sound. The refresh does not depend on the popup still being there.
  SelectGuild().Send_FormGuildWar([self] {
    if (GuildWarEditSelectPlayerPopup* popup = self.get()) popup->GuiBase::OnExit();
    if (GuildWarScreenHooks::RefreshEditWindow) GuildWarScreenHooks::RefreshEditWindow();
  });
}

void GuildWarEditSelectPlayerPopup::HeroGuildWarSelectHeroSlot_onLongPressEvent(
    const Shared<D::SHero>& _hero) {
  OpenOwnersCopy(FindByHeroId(liLegionHero, _hero));
}

// ---- The replacement confirmation ----

void GuildWarEditSelectPlayerConfirmPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GuildWarEditSelectPlayerConfirmPopup::InitializePopup(Shared<D::SHero> beforeData,
                                                           LegionHeroRecord afterData,
                                                           std::function<void()> onConfirm) {
  // Replaces the action of an earlier opening, so Confirm acts on the pair shown now.
  onConfirmCallback = std::move(onConfirm);
  // The name shown is that of the new copy's owner, escaped so that markup typed into a nickname
  // is displayed as text. Without a record the label is emptied.
  if (LocalizeString* name = m_Nickname.get())
    name->SetCustomText(RichText::Escape(afterData ? afterData->nickname : std::string()));
  ShowSlot(m_BeforeSlot.get(), beforeData);
  ShowSlot(m_AfterSlot.get(), afterData);
}

void GuildWarEditSelectPlayerConfirmPopup::OnClick_Confirm() {
  // The action is moved out and the field cleared before closing, so a second tap finds nothing to
  // run, and the action does not depend on the popup's fields after OnExit. The explicit null is
  // needed because a moved-from std::function has no specified content.
  std::function<void()> confirmed = std::move(onConfirmCallback);
  onConfirmCallback = nullptr;
  GuiBase::OnExit();
  if (confirmed) confirmed();
}

// ---- The removal popup ----

void HeroGuildWarUnSelectHeroSlot::InitializeEntity(
    D::GuildWarPosition ePosition, LegionHeroRecord data, bool bIsSelected,
    std::function<void(const Shared<D::SHero>&)> onChange) {
  eEditPosition = ePosition;
  heroInfo = std::move(data);
  onChangeCallback = std::move(onChange);
  if (LocalizeString* name = m_Nickname.get())
    name->SetCustomText(RichText::Escape(heroInfo ? heroInfo->nickname : std::string()));
  // The badges follow the side being edited and not the record's status, unlike the selection row,
  // so every row of one opening carries the same badge.
  if (engine::SceneObject* badge = m_arrPositionIcon[0].get())
    badge->set_active(IsAttackSide(ePosition));
  if (engine::SceneObject* badge = m_arrPositionIcon[1].get())
    badge->set_active(IsDefenceSide(ePosition));
  if (engine::SceneObject* effect = m_selectEffect.get()) effect->set_active(bIsSelected);
  if (HeroSlotInventory* slot = m_Slot.get(); slot && heroInfo) {
    const engine::Ref<HeroGuildWarUnSelectHeroSlot> self(this);
    // The callback is read from the row at the time of the tap, so a row that was filled again
    // reports through its latest one.
    slot->Init(heroInfo, [self](Shared<D::SHero> hero) {
      HeroGuildWarUnSelectHeroSlot* row = self.get();
      if (row && row->onChangeCallback) row->onChangeCallback(hero);
    });
    slot->SetLongPressEvent([self] {
      if (HeroGuildWarUnSelectHeroSlot* row = self.get()) row->CustomLongPressEvent();
    });
  }
}

void GuildWarUnsetHeroPopup::OnEnter() {
  m_longPress = HeroGuildWarUnSelectHeroSlot::onLongPressEvent.add_scoped(
      [self = engine::Ref<GuildWarUnsetHeroPopup>(this)](const Shared<D::SHero>& hero) {
        if (GuildWarUnsetHeroPopup* popup = self.get()) popup->OnLongPress(hero);
      });
}

void GuildWarUnsetHeroPopup::OnLongPress(const Shared<D::SHero>& hero) {
  // The pressed hero is matched against the placed copies to regain the owner's data; the incoming
  // hero shown in the after slot is not part of that list.
  OpenOwnersCopy(FindByHeroId(listHero, hero));
}

void GuildWarUnsetHeroPopup::InitializePopup(
    D::GuildWarPosition ePosition, LegionHeroRecord hero, LegionHeroList list,
    std::function<void(const LegionHeroRecord&)> onResult) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  eEditPosition = ePosition;
  onConfirmCallback = std::move(onResult);
  // From here on listHero is never null, which the row handler and OnSelectCallback rely on.
  listHero = list ? std::move(list) : MakeSharedList<LegionHeroRecord>();
  // Each opening starts without a pick: the before slot is hidden and Confirm is locked until
  // OnSelectCallback finds a copy. The incoming hero is known already and fills the after slot.
  selectHero = nullptr;
  if (const char* team = SideTeamKey(ePosition); team && m_desc)
    m_desc->SetLocaleKey("ui_localize_guild_change_alter_hero", {Localize::TextOrKey(team)});
  if (engine::ui::Button* confirm = m_confirmBtn.get()) confirm->interactable = false;
  ShowSlot(m_beforeSlot.get(), nullptr);
  ShowSlot(m_afterSlot.get(), hero);
  if (ScrollContent_HeroGuildWarUnSelectHeroSlot* rows = m_scrollContent.get()) {
    const engine::Ref<GuildWarUnsetHeroPopup> self(this);
    rows->eventItemUpdate = [self](int32_t index, HeroGuildWarUnSelectHeroSlot* row) {
      // The handler reads the list and the pick from the popup at the time of the call. That is
      // why OnSelectCallback only has to set selectHero and update the list to move the highlight.
      GuildWarUnsetHeroPopup* popup = self.get();
      if (!popup || !row || index < 0 || static_cast<size_t>(index) >= popup->listHero->size())
        return;
      const LegionHeroRecord& entry = (*popup->listHero)[static_cast<size_t>(index)];
      // Compared by heroid and not by pointer, so the highlight does not depend on both being the
      // same object. With no pick, no row is highlighted.
      const bool selected =
          entry && popup->selectHero && entry->heroid == popup->selectHero->heroid;
      row->InitializeEntity(popup->eEditPosition, entry, selected,
                            [self](const Shared<D::SHero>& picked) {
                              if (GuildWarUnsetHeroPopup* p = self.get())
                                p->OnSelectCallback(picked);
                            });
    };
    rows->TryListUpdate(static_cast<int32_t>(listHero->size()));
    rows->SelectedItemIndex(0);
  }
}

void GuildWarUnsetHeroPopup::OnSelectCallback(const Shared<D::SHero>& _hero) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The slot hands over a plain hero, so its legion record is looked up first; the confirm step
  // needs the uniqueid from it.
  selectHero = FindByHeroId(listHero, _hero);
  if (engine::ui::Button* confirm = m_confirmBtn.get(); confirm && selectHero)
    confirm->interactable = true;
  ShowSlot(m_beforeSlot.get(), selectHero);
  // Updating the list fills the rows again, which clears the effect on the former pick and sets it
  // on the new one.
  if (ScrollContent_HeroGuildWarUnSelectHeroSlot* rows = m_scrollContent.get())
    rows->TryListUpdate(static_cast<int32_t>(listHero->size()));
}

void GuildWarUnsetHeroPopup::OnClick_Confirm() {
  // The pick is tested here too, so the action is not called without a copy to take out, whatever
  // the button's state.
  if (!selectHero) return;
  // The popup stays open after the action. It is closed by the LineupReplaced hook set in
  // Register, so the player can still pick another copy until then.
  if (onConfirmCallback) onConfirmCallback(FindByHeroId(listHero, selectHero));
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
}

// ---- The own heroes ----

void GuildWarMyHeroPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void GuildWarMyHeroPopup::InitializePopup(int32_t atkHeroid, int32_t defHeroid) {
  const HeroManager& heroes = *HeroManager::Instance();
  const Shared<D::SHero> attack = heroes.FindHerobyHeroID(atkHeroid);
  const Shared<D::SHero> defence = heroes.FindHerobyHeroID(defHeroid);
  // Both sides go through one loop. The hero members are references, which is fine because attack
  // and defence outlive the array.
  const struct {
    HeroGuildWarEditSlot* cell;
    const Shared<D::SHero>& hero;
    D::GuildWarPosition side;
  } cells[] = {{m_attackSlot.get(), attack, D::GuildWarPosition::Attacker},
               {m_defenseSlot.get(), defence, D::GuildWarPosition::Defender}};
  for (const auto& c : cells) {
    if (!c.cell) continue;
    // A side without a hero hides its cell and skips the rest, so tableid is read only from a hero
    // that was found.
    c.cell->object().set_active(c.hero != nullptr);
    if (!c.hero) continue;
    c.cell->InitializeEntity(c.side, TableManager::Unit::Base::Find(c.hero->tableid), c.hero, true);
    // The slot is set up once more after InitializeEntity, this time with no tap action, since
    // this popup only displays the heroes.
    if (HeroSlotInventory* slot = c.cell->m_Slot.get()) slot->Init(c.hero, nullptr);
    if (engine::SceneObject* badge = c.cell->m_arrPositionIcon[0].get())
      badge->set_active(c.side == D::GuildWarPosition::Attacker);
    if (engine::SceneObject* badge = c.cell->m_arrPositionIcon[1].get())
      badge->set_active(c.side == D::GuildWarPosition::Defender);
    // The cell comes from the editor's template, so the highlight used there is switched off here.
    c.cell->SetActiveEffect(false);
  }
  const AccountManager& account = *AccountManager::Instance();
  if (LocalizeString* name = m_nickName.get())
    name->SetCustomText(RichText::Escape(account.NickName()));
  // Both heroes are the player's own, so one copy of the account's bonus serves for both. Heroes
  // of 12000 and 8000 would give 20000, which is then shortened for display.
  const auto bonus = std::make_shared<D::SStatBonus>(account.StatBonus());
  const int64_t power = Helper_Hero::GetTotalPowerHero(attack, bonus, 0) +
                        Helper_Hero::GetTotalPowerHero(defence, bonus, 0);
  if (LocalizeString* label = m_power.get())
    label->SetCustomText(Helper_Currency::ChangeMeasureToNumber(power));
  if (PlayerProfileSlot* profile = m_profileSlot.get()) {
    // The id is copied into the tap action, so it does not hold a reference to this function's
    // local account.
    const int64_t self = account.PlayerID();
    profile->InitializeSlot(
        BattleStageManager::OwnProfile(PlayerProfileType::GENERIC),
        [self](const PlayerProfileInfo&) { Helper_Account::HandlerOpenProfile(self); }, false);
  }
  // The hint appears only when both sides are empty; with one hero placed, the other cell is
  // simply hidden.
  if (LocalizeString* none = m_NoHeroDesc.get()) none->object().set_active(!attack && !defence);
}

// ---- The templates ----

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

// The badges "AttackBadge" and "DefenceBadge" and the effect "Effect" of a row, all hidden.
template <class Row>
void SelectRowMarks(engine::SceneObject& root, Row* row) {
  // Index 0 is the attack badge and index 1 the defence badge, an order the InitializeEntity
  // methods depend on. Both share one position, as a row shows at most one of them. Everything
  // starts hidden until a record is set.
  row->m_arrPositionIcon[0] = Child(root, "AttackBadge", {-60, 80}, {30, 30});
  row->m_arrPositionIcon[1] = Child(root, "DefenceBadge", {-60, 80}, {30, 30});
  row->m_selectEffect = Child(root, "Effect", {0, 20}, {160, 160});
  for (auto& badge : row->m_arrPositionIcon) badge->set_active(false);
  row->m_selectEffect->set_active(false);
}

template <class Row>
void BuildSelectRow(engine::SceneObject& root) {
  // One builder serves both row types, so they need the same names for the slot, nickname, badges
  // and effect.
  engine::ui::rect_of(root).size_delta = {170, 220};
  auto* row = root.add_component<Row>();
  row->m_Slot =
      HeroSlotTemplates::Build<HeroSlotInventory>(*Child(root, "Slot", {0, 20}, {150, 150}));
  row->m_Nickname = Label(root, "Name", {0, -90}, {160, 30});
  SelectRowMarks(root, row);
  // The warning mark is built only for a row type that has the field. The check happens at compile
  // time, so a type without it still builds, and no base class is needed.
  if constexpr (requires { row->m_warningIcon; }) {
    row->m_warningIcon = Child(root, "Warning", {60, 80}, {30, 30});
    row->m_warningIcon->set_active(false);
  }
}

HeroSlotInventory* SelectSlot(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  return HeroSlotTemplates::Build<HeroSlotInventory>(*Child(parent, name, pos, {150, 150}));
}

void BuildSelectPlayerPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarEditSelectPlayerPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1200});
  popup->m_Desc = Label(*frame, "Desc", {0, 520}, {860, 80});
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_HeroGuildWarSelectHeroSlot>(
      *frame, "Copies", {0, -40}, {880, 960}, GuildWarEditSelectPlayerPopup::kRowTemplate, 5);
  // The popup is passed as GuiBase to match the member pointer. OnExit is virtual, so the button
  // still reaches this popup's own version with its sound.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 560}, static_cast<GuiBase*>(popup),
                                  &GuiBase::OnExit);
}

void BuildConfirmPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarEditSelectPlayerConfirmPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {860, 700});
  popup->m_Nickname = Label(*frame, "Name", {0, 240}, {700, 60});
  // The copy that leaves stands on the left and the one that comes in on the right, the same
  // arrangement as in the removal popup.
  popup->m_BeforeSlot = SelectSlot(*frame, "Before", {-200, 40});
  popup->m_AfterSlot = SelectSlot(*frame, "After", {200, 40});
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {170, -260}, popup,
                                  &GuildWarEditSelectPlayerConfirmPopup::OnClick_Confirm,
                                  "ui_localize_Check");
  PopupTemplates::ButtonWithLabel(*frame, "Cancel", {-170, -260}, static_cast<GuiBase*>(popup),
                                  &GuiBase::OnExit, "ui_localize_Cancellation");
}

void BuildUnsetPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarUnsetHeroPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1400});
  popup->m_desc = Label(*frame, "Desc", {0, 620}, {860, 80});
  popup->m_beforeSlot = SelectSlot(*frame, "Before", {-200, 420});
  popup->m_afterSlot = SelectSlot(*frame, "After", {200, 420});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HeroGuildWarUnSelectHeroSlot>(
      *frame, "Placed", {0, -100}, {880, 760}, GuildWarUnsetHeroPopup::kRowTemplate, 5);
  // The button is kept because InitializePopup locks it and OnSelectCallback unlocks it; Cancel
  // needs no such handle.
  popup->m_confirmBtn = PopupTemplates::ButtonWithLabel(*frame, "Confirm", {170, -600}, popup,
                                                        &GuildWarUnsetHeroPopup::OnClick_Confirm,
                                                        "ui_localize_Check");
  PopupTemplates::ButtonWithLabel(*frame, "Cancel", {-170, -600}, static_cast<GuiBase*>(popup),
                                  &GuiBase::OnExit, "ui_localize_Cancellation");
}

void BuildMyHeroPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarMyHeroPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {860, 800});
  popup->m_profileSlot = PlayerProfileSlot::Build(*frame, "Profile", {-300, 260}, 120);
  popup->m_nickName = Label(*frame, "Name", {0, 280}, {400, 60});
  popup->m_power = Label(*frame, "Power", {0, 200}, {400, 60});
  // Each entry pairs a name and an x position with a pointer to the popup's field, so the loop can
  // fill either field with the same code.
  for (auto [name, x, cell] :
       {std::tuple{"Attack", -160.0f, &GuildWarMyHeroPopup::m_attackSlot},
        std::tuple{"Defence", 160.0f, &GuildWarMyHeroPopup::m_defenseSlot}}) {
    engine::SceneObject* o = engine::instantiate("UI/Slot/HeroGuildWarEditSlot", frame);
    // If the template gives no object, the field stays empty and InitializePopup passes over that
    // cell.
    if (!o) continue;
    o->set_name(name);
    engine::ui::rect_of(*o).anchored_position = {x, -40};
    popup->*cell = o->get_component<HeroGuildWarEditSlot>();
  }
  popup->m_NoHeroDesc = Label(*frame, "NoHero", {0, -40}, {700, 80});
  popup->m_NoHeroDesc->SetLocaleKey("ui_localize_guild_war_no_hero");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 360}, static_cast<GuiBase*>(popup),
                                  &GuiBase::OnExit);
}

}  // namespace

namespace GuildWarSelectPopups {

// Has to run before any of these popups is opened. The row templates use the same kRowTemplate
// constants as the scroll lists, so a changed key stays in step on both sides.
void Register() {
  engine::TemplateRegistry::add(GuildWarEditSelectPlayerPopup::kRowTemplate,
                                BuildSelectRow<HeroGuildWarSelectHeroSlot>);
  engine::TemplateRegistry::add(GuildWarUnsetHeroPopup::kRowTemplate,
                                BuildSelectRow<HeroGuildWarUnSelectHeroSlot>);
  engine::TemplateRegistry::add("UI/Popup/GuildWarEditSelectPlayerPopup", BuildSelectPlayerPopup);
  engine::TemplateRegistry::add("UI/Popup/GuildWarEditSelectPlayerConfirmPopup", BuildConfirmPopup);
  engine::TemplateRegistry::add("UI/Popup/GuildWarUnsetHeroPopup", BuildUnsetPopup);
  engine::TemplateRegistry::add("UI/Popup/GuildWarMyHeroPopup", BuildMyHeroPopup);
  // The editor's cell and the war screen's troop button open these by their window keys.
  GuiManager::RegisterWindow<GuildWarEditSelectPlayerPopup>().method(
      "InitializePopup", &GuildWarEditSelectPlayerPopup::InitializeFromCell);
  GuiManager::RegisterWindow<GuildWarEditSelectPlayerConfirmPopup>();
  GuiManager::RegisterWindow<GuildWarUnsetHeroPopup>();
  GuiManager::RegisterWindow<GuildWarMyHeroPopup>().method("InitializePopup",
                                                           &GuildWarMyHeroPopup::InitializePopup);
  // The manager's removal popup of a full legion, and the close after its replacement.
  GuildWarScreenHooks::OpenUnsetHeroPopup = [](D::GuildWarPosition position, LegionHeroRecord hero,
                                               LegionHeroList placed,
                                               std::function<void(std::string)> replace) {
    if (GuiManager::IsQuitting()) return;
    auto* popup = GuiManager::Instance()->Show<GuildWarUnsetHeroPopup>(ELayerType::Front, true);
    if (!popup) return;
    // Only the uniqueid of the chosen copy goes back to the manager; a missing record or an empty
    // action ends the matter without a request.
    popup->InitializePopup(position, std::move(hero), std::move(placed),
                           [replace](const LegionHeroRecord& leaving) {
                             if (replace && leaving) replace(leaving->uniqueid);
                           });
  };
  GuildWarScreenHooks::LineupReplaced = [] {
    GuiManager& gui = *GuiManager::Instance();
    // Each window is looked up separately, since the removal popup may be open without the
    // selection popup or the other way round. They are closed before the war screen's editor is
    // set up again, and the base OnExit keeps the selection popup's closing sound from playing.
    if (auto* unset = gui.Find<GuildWarUnsetHeroPopup>()) unset->GuiBase::OnExit();
    if (auto* select = gui.Find<GuildWarEditSelectPlayerPopup>()) select->GuiBase::OnExit();
    if (auto* war = gui.Find<GuildWarPopup>()) war->InitializeEditContents(false);
  };
}

}  // namespace GuildWarSelectPopups
