/*
 * Runs the hero screen's level-up row: the costs, the level-up button with tap and hold, the equip
 * buttons and the timed fast level-up offer. A press raises levels locally, one step at a time,
 * and sends them as a single request on release; a press that raised nothing acts as a tap. Two
 * signals tie the parts together: one is raised for a local step or its undoing, the other when a
 * level-up reply brings a hero. The hero record and the wallet are shared with the account's
 * managers, so local steps change them at once and a refusal has to restore them. The templates at
 * the end build the object tree these components expect.
 */
#include "screens/heroes/ui/HeroLevelUpButton.h"

#include <algorithm>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "model/ContentType.h"
#include "net/NetworkManager.h"
#include "screens/heroes/ui/HeroLevelPopups.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/Hooks.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using HeroScreens::Gui;
using HeroScreens::SetShown;

namespace {

constexpr float kToastSeconds = 1.0f;

// The list may contain null entries and slots without an item, so a non-empty list does not yet
// mean that the hero wears something; a positive tableid does.
bool WearsAny(const D::SHero& hero) {
  if (!hero.equips) return false;
  return std::ranges::any_of(*hero.equips, [](const auto& e) { return e && e->tableid > 0; });
}

// Hides every window and opens the lobby at its camp menu.
void ShowCampMenu() {
  if (MainUserWindow* lobby = Gui().Show<MainUserWindow>(GuiManager::ELayerType::Front, true)) {
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampMainWindow), true);
  }
}

}  // namespace

// Sets a fixed text only if the label does not show it already, so callers can refresh on each
// step without resetting labels. An empty key and no parameters mark a label that holds fixed text
// rather than a localized one; without that check, a localized label that happens to read the same
// would keep its key.
void HeroScreens::ShowText(LocalizeString* label, std::string_view text) {
  if (!label) return;
  const engine::ui::Text* shown = label->localizeTarget.get();
  if (shown && label->key.empty() && !label->paramList && shown->text() == text) return;
  label->SetCustomText(std::string(text));
}

// Skips the call when this key is already set without parameters. A label that has the key but
// still carries a parameter list is set again, which drops the old parameter.
void HeroScreens::ShowKey(LocalizeString* label, std::string_view key) {
  if (!label) return;
  if (label->localizeTarget && label->key == key && !label->paramList) return;
  label->SetLocaleKey(std::string(key));
}

// The same check with one parameter: key and value must both match. A gap that changes from 5 to 4
// under the same key therefore still updates the label.
void HeroScreens::ShowKey(LocalizeString* label, std::string_view key, const std::string& param) {
  if (!label) return;
  const auto& shown = label->paramList;
  if (label->localizeTarget && label->key == key && shown && shown->size() == 1 &&
      shown->front() == param) {
    return;
  }
  label->SetLocaleKey(std::string(key), {param});
}

// ---- HeroNeedItem ----

void HeroNeedItem::InitalizeMaterial(int64_t need, int64_t have) {
  // A need of zero or less hides the entry, which is how a level without a feather cost or a
  // material absent from a fast level-up disappears.
  m_NeedAmount = need;
  m_UseAmount = have;
  object().set_active(need > 0);
  SetText();
}

void HeroNeedItem::SetText() {
  if (!m_Amount) return;
  // Colour 1 means enough and colour 0 too little, and an exact match is enough: need 500 with 500
  // owned picks 1, with 499 owned picks 0.
  m_Amount->SetColor(m_arrTextColor[m_UseAmount >= m_NeedAmount ? 1 : 0]);
  // The need comes first in bold, then the owned amount after the slash in its own colour. The
  // inner colour tag overrides the label colour, so enough or too little shows on the need alone.
  m_text.clear();
  m_text += "<b>";
  m_text += Helper_Currency::ChangeMeasureToNumber(m_NeedAmount);
  m_text += "</b><color=#8C7E4E>/";
  m_text += Helper_Currency::ChangeMeasureToNumber(m_UseAmount);
  m_text += "</color>";
  HeroScreens::ShowText(m_Amount.get(), m_text);
}

// ---- HeroNeedItemWindow ----

int64_t HeroNeedItemWindow::GetGold() { return AccountManager::Instance()->Gold(); }
int64_t HeroNeedItemWindow::GetHeroExp() { return AccountManager::Instance()->HeroExp(); }
int64_t HeroNeedItemWindow::GetFeather() {
  return ItemManager::Instance()->GetItemAmount(HeroScreens::kFeatherItem);
}

// Shows the cost of the hero's next single level. `levelInfo` must be the row of the hero's
// current level, as both the prices and the tier row come from it. With a null hero or row the
// window keeps what it showed.
void HeroNeedItemWindow::InitalizeMaterialGroup(Shared<D::SHero> hero,
                                                const TableData::TableData_Unitlv* levelInfo) {
  m_HeroInfo = std::move(hero);
  m_LevelInfo = levelInfo;
  if (!m_HeroInfo || !m_LevelInfo) return;
  m_RankInfo = TableManager::Unit::TierLevel::Find(m_LevelInfo->TierRequire);
  m_GradelvInfo = TableManager::Unit::GradeLevel::Find(m_HeroInfo->grade);
  InitalizeMaterials();
}

// The index is the entry's place in m_liMaterialEntity: 0 gold, 1 hero experience, 2 feathers.
// BuildNeedItemWindow fills the list in that order, so the two must change together.
void HeroNeedItemWindow::SetMaterial(size_t index, int64_t price, int64_t owned) {
  if (index < m_liMaterialEntity.size() && m_liMaterialEntity[index]) {
    m_liMaterialEntity[index]->InitalizeMaterial(price, owned);
  }
}

void HeroNeedItemWindow::InitalizeMaterials() {
  ResonanceManager& resonance = *ResonanceManager::Instance();
  // In unlimited mode single levels are not bought here, so a notice replaces the costs before any
  // limit is looked at.
  if (resonance.IsUnlimited) {
    SetShown(m_EntityParent.get(), false);
    if (m_NoticeText) {
      m_NoticeText->object().set_active(true);
      HeroScreens::ShowKey(m_NoticeText.get(), kCrystalNotice);
    }
    return;
  }
  const D::SHero& hero = *m_HeroInfo;
  const int32_t limit = resonance.GetSyncLimitLevel();
  // Any one of three conditions replaces the costs with a notice: the grade's maximum level, a
  // synced hero, or the sync limit.
  const bool blocked =
      hero.level >= m_GradelvInfo->MaxLV || hero.levelsync > 0 || hero.level >= limit;
  SetShown(m_EntityParent.get(), !blocked);
  if (m_NoticeText) m_NoticeText->object().set_active(blocked);
  if (!blocked) {
    SetMaterial(0, m_LevelInfo->GoldCost, GetGold());
    SetMaterial(1, m_LevelInfo->UnitExpCost, GetHeroExp());
    SetMaterial(2, m_RankInfo->UpgradeCost3, GetFeather());
    return;
  }
  if (!m_NoticeText) return;
  // Several conditions can hold at once, and the order picks the notice: sync first, then the
  // limit, then the grade's maximum. With MaxLV 100 and a limit of 80, a hero at 80 gets the limit
  // notice with the gap; with a limit of 120, a hero at 100 gets the maximum-level notice.
  if (hero.levelsync >= 1) {
    HeroScreens::ShowKey(m_NoticeText.get(), kSyncNotice);
  } else if (hero.level >= limit) {
    HeroScreens::ShowKey(m_NoticeText.get(), kLimitNotice,
                         std::to_string(resonance.GetSyncLimitLevelGap()));
  } else {
    HeroScreens::ShowKey(m_NoticeText.get(), kMaxLevelNotice);
  }
}

// Shows the summed cost of several levels, and differs in name from the single-level
// InitalizeMaterialGroup by one letter only. All entries start at 0, and so hidden, and those
// found in the list come back. Amounts are not added up: if a kind occurs twice, the last one is
// shown. An ITEM reward goes to the feather entry whatever item it is.
void HeroNeedItemWindow::InitializeMaterialGroup(const RewardList& rewards) {
  for (size_t i = 0; i < 3; ++i) SetMaterial(i, 0, 0);
  for (const Rewards& r : rewards) {
    if (r.wealth == D::Wealth::ITEM) {
      SetMaterial(2, r.Item.Amount, GetFeather());
    } else if (r.wealth == D::Wealth::CURRENCY) {
      if (r.Currency.CurrencyType == D::Currency::HERO_EXP) {
        SetMaterial(1, r.Currency.Amount, GetHeroExp());
      } else if (r.Currency.CurrencyType == D::Currency::GOLD) {
        SetMaterial(0, r.Currency.Amount, GetGold());
      }
    }
  }
}

// ---- HeroLevelUpButton ----

bool HeroLevelUpButton::bIsSyncLimitLv() const {
  return heroInfo && heroInfo->level >= ResonanceManager::Instance()->GetSyncLimitLevel();
}

// Removing the handler before adding it keeps it registered once however often the button is
// enabled; twice would open the result popup twice.
void HeroLevelUpButton::on_enable() {
  nLevelCount = 0;
  OnOutputCallbackEvent.remove(this, &HeroLevelUpButton::HandlerTierUpResult);
  OnOutputCallbackEvent.add(this, &HeroLevelUpButton::HandlerTierUpResult);
}

void HeroLevelUpButton::on_disable() {
  OnOutputCallbackEvent.remove(this, &HeroLevelUpButton::HandlerTierUpResult);
  // The sequence stops before the hold is sent, so no further level can be raised while the
  // request is being put together.
  iePressSequence.stop();
  // Hiding (the popup closing mid-hold) ends a hold as a release does: its levels were raised and
  // paid for on the roster and wallet already, so they are sent, and given back if refused. A
  // press that raised nothing is no tap. At the application's quit nothing is sent any more.
  if (bIsPress && nLevelCount >= 1 && !NetworkManager::IsQuitting()) SendHold();
  bIsPress = false;
  nLevelCount = 0;
}

// The confirm handler is removed here and not in on_disable, so a skill-up popup can still be
// confirmed while the button is hidden.
void HeroLevelUpButton::on_destroy() {
  OnOutputCallbackEvent.remove(this, &HeroLevelUpButton::HandlerTierUpResult);
  HeroSkillupPopup::OnConfirmEvent.remove(this, &HeroLevelUpButton::HandlerLevelUP);
}

// Has to run again after each level change, because unitlvInfo supplies the price of the next step
// and the old tier for HandlerTierUpResult.
void HeroLevelUpButton::InitializeButton(Shared<D::SHero> hero) {
  heroInfo = std::move(hero);
  if (!heroInfo) return;
  unitlvInfo = TableManager::Unit::Level::Find(heroInfo->level);
  SetContiditonButton();
}

// Chooses label and interactability; the hero must be set. A synced hero or one at the sync limit
// cannot be pressed. A hero at its grade's maximum level gets the promote label, and the highest
// grade overrides both label and state, since nothing is left to promote to.
void HeroLevelUpButton::SetContiditonButton() {
  if (ResonanceManager::Instance()->IsUnlimited) {
    HeroScreens::ShowKey(buttonText.get(), kResonatingKey);
    return;
  }
  bIsRequireUpgrade = Helper_Hero::IsMaxLevelHero(*heroInfo, 0);
  interactable = heroInfo->levelsync <= 0 && !bIsSyncLimitLv();
  const char* key = bIsRequireUpgrade ? kPromoteKey : kLevelUpKey;
  if (Helper_Hero::IsMaxGradeHero(*heroInfo)) {
    interactable = false;
    key = kMaxLevelKey;
  }
  HeroScreens::ShowKey(buttonText.get(), key);
}

// The reply handler captures nothing and raises a static signal, so the answer reaches its
// listeners even if this button is gone by then. A null hero raises nothing.
void HeroLevelUpButton::SendOne(int32_t heroID) {
  HeroManager::Instance()->Send_LevelupHero(heroID, 1, false, [](Shared<D::SHero> hero) {
    if (hero) OnOutputCallbackEvent.raise(*hero);
  });
}

void HeroLevelUpButton::SendLevelupHero() {
  if (heroInfo) SendOne(heroInfo->heroid);
}

void HeroLevelUpButton::on_pointer_down(engine::ui::Vec2) {
  if (!heroInfo || !is_interactable()) return;
  // Unlimited mode acts on the press itself. bIsPress stays false, so the following pointer-up
  // does nothing.
  if (ResonanceManager::Instance()->IsUnlimited) {
    MoveResonance();
    return;
  }
  if (bIsPress) return;
  bIsPress = true;
  nLevelCount = 0;
  // The level and the two sums are what SendHold needs to undo the hold, so they must be reset
  // before the first step.
  m_holdLevelBefore = heroInfo->level;
  m_holdGold = 0;
  m_holdHeroExp = 0;
  // A hero that needs a promotion cannot gain levels by holding; the press just waits for the
  // release, which then acts as a tap.
  if (!bIsRequireUpgrade) StartPressSequence();
}

void HeroLevelUpButton::on_pointer_up(engine::ui::Vec2) { Release(true); }

void HeroLevelUpButton::StartPressSequence() {
  iePressSequence.stop();
  iePressSequence.start(*this, CoPress(), "HeroLevelUpButton.Press");
}

// Drives a hold. Until kRepeatAfter has passed it only waits, so a short press raises nothing and
// ends as a tap. After that each pass raises one level and pauses for kRepeatEvery; fPressTime is
// not reset, so the first delay is not repeated. All conditions are tested anew before each step,
// as the previous one changed level and wallet.
engine::Sequence HeroLevelUpButton::CoPress() {
  const engine::Time& time = object().world().time();
  fPressTime = 0;
  for (;;) {
    fPressTime += time.delta();
    if (!is_interactable() || IsStopConditionLevel()) {
      // Calls from inside the sequence pass false: it must not stop itself while running and ends
      // with co_return instead.
      Release(false);
      co_return;
    }
    if (fPressTime < kRepeatAfter) {
      co_await engine::next_frame();
      continue;
    }
    if (!Helper_Hero::IsPossibleLevelUpHero(*heroInfo)) {
      ShowToastMessage();
      Release(false);
      co_return;
    }
    // A tier step needs the player's confirmation, so the hold ends one level short of it. The
    // levels raised so far are sent first, and the popup then opens for the hero as kept in the
    // local copy.
    if (Helper_Hero::IsNextRequireTierHero(*heroInfo)) {
      const Shared<D::SHero> hero = heroInfo;
      Release(false);
      ShowSkillPopup(hero);
      co_return;
    }
    // The level goes up first, but unitlvInfo still is the row of the level just left, which holds
    // the price of this step. Three steps from level 10 pay rows 10, 11 and 12 and leave
    // nLevelCount 3, level 13 and the sums of those rows in m_holdGold and m_holdHeroExp.
    ++nLevelCount;
    ++heroInfo->level;
    if (const Shared<D::SCurrency>& currency = AccountManager::Instance()->GetCurrency()) {
      currency->gold -= unitlvInfo->GoldCost;
      currency->heroexp -= unitlvInfo->UnitExpCost;
      m_holdGold += unitlvInfo->GoldCost;
      m_holdHeroExp += unitlvInfo->UnitExpCost;
      AccountManager::Instance()->UpdateSAsset(currency);
    }
    // The popup re-initializes the row, so the next step reads the next level's row.
    OnPressCallbackEvent.raise(*heroInfo);
    co_await engine::real_seconds(kRepeatEvery);
    co_await engine::next_frame();
  }
}

// Ends a press exactly once. Clearing bIsPress first makes a later call return at once, for
// example the pointer-up after CoPress has already ended the hold. Raised levels are sent;
// otherwise the press counts as a tap, if the button is still interactable.
void HeroLevelUpButton::Release(bool stopSequence) {
  if (!bIsPress) return;
  bIsPress = false;
  if (stopSequence) iePressSequence.stop();
  if (nLevelCount >= 1) {
    SendHold();
  } else if (is_interactable()) {
    Tap();
  }
  nLevelCount = 0;
}

// Sends the levels of a hold as one request. Level and sums are copied into the handlers because
// the members are reset by the next press, which may come before the reply. The handlers hold the
// hero itself and not this button, so a refusal can be undone after the button is gone.
void HeroLevelUpButton::SendHold() {
  const Shared<D::SHero> hero = heroInfo;
  const int32_t before = m_holdLevelBefore;
  const int64_t gold = m_holdGold;
  const int64_t heroExp = m_holdHeroExp;
  HeroManager::Instance()->Send_LevelupHero(
      hero->heroid, nLevelCount, false,
      [](Shared<D::SHero> got) {
        if (got) OnOutputCallbackEvent.raise(*got);
      },
      before,
      // A refused hold gives back what it showed: the level before it and its gold and hero
      // experience, then the row shows the stored hero again.
      [hero, before, gold, heroExp](int32_t) {
        // The level is set back to its absolute value, while the amounts are added to the wallet
        // as it is now, so other changes made to it since the hold remain.
        hero->level = before;
        if (const Shared<D::SCurrency>& currency = AccountManager::Instance()->GetCurrency()) {
          currency->gold += gold;
          currency->heroexp += heroExp;
          AccountManager::Instance()->UpdateSAsset(currency);
        }
        OnPressCallbackEvent.raise(*hero);
      });
}

// The order of the checks matters: a needed promotion comes before the costs, the costs before the
// tier confirmation, and only a plain step that passes all of them is sent directly.
void HeroLevelUpButton::Tap() {
  if (bIsRequireUpgrade) {
    if (Hooks::Value(RedDotSources::IsUnlockContent, false, ContentType::GoddessTemple)) {
      if (Hooks::Value(HeroScreens::InMainScene, false)) {
        Gui().Show<HeroManagePopup>(GuiManager::ELayerType::Front, false);
        ShowCampMenu();
      }
      InfoPopups::Request("HeroPromotePopup", "InitalizePopup", std::to_string(heroInfo->heroid));
    } else {
      Gui().ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, true,
                           LobbySources::LockedContentTexts(ContentType::GoddessTemple));
    }
    return;
  }
  if (!Helper_Hero::IsPossibleLevelUpHero(*heroInfo)) {
    ShowToastMessage();
    return;
  }
  if (Helper_Hero::IsNextRequireTierHero(*heroInfo)) {
    ShowSkillPopup(heroInfo);
    return;
  }
  SendOne(heroInfo->heroid);
}

// Removing before adding leaves a single subscription even if an earlier popup was closed without
// confirming; a second one would send two levels for one confirmation.
void HeroLevelUpButton::ShowSkillPopup(const Shared<D::SHero>& hero) {
  HeroSkillupPopup::OnConfirmEvent.remove(this, &HeroLevelUpButton::HandlerLevelUP);
  HeroSkillupPopup::OnConfirmEvent.add(this, &HeroLevelUpButton::HandlerLevelUP);
  if (auto* popup = Gui().Show<HeroSkillupPopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitalizeHeroSkill(hero);
  }
}

void HeroLevelUpButton::ShowToastMessage() { Gui().ShowToastMessage(kNotEnough, kToastSeconds); }

// Opens the result popup only if the reply moved the hero into another tier. This relies on
// unitlvInfo still being the row from before the reply: once InitializeButton has run with the new
// level, both tiers are equal and no popup opens. The roster record is looked up by id because the
// popup wants a shared hero, and -1 stands for the one level gained.
void HeroLevelUpButton::HandlerTierUpResult(const D::SHero& hero) {
  if (!unitlvInfo || unitlvInfo->Tier == TableManager::Unit::Level::Find(hero.level)->Tier) return;
  if (auto* popup = Gui().Show<HeroLevelResultPopup>(GuiManager::ELayerType::Front, true)) {
    popup->Initalize(HeroManager::Instance()->FindHerobyHeroID(hero.heroid), -1);
  }
}

void HeroLevelUpButton::HandlerLevelUP() {
  // Unsubscribes before sending, so one opened popup leads to at most one level.
  HeroSkillupPopup::OnConfirmEvent.remove(this, &HeroLevelUpButton::HandlerLevelUP);
  SendLevelupHero();
}

// The windows are closed only in the reply's handler, so the current screen stays until then. The
// lobby must be up before the wipe, whose handler requests the resonance popup on top of it.
void HeroLevelUpButton::MoveResonance() {
  ResonanceManager::Instance()->Send_Enter([] {
    Gui().HideGuiBaseAll(false);
    ShowCampMenu();
    LobbyWipe([] { InfoPopups::Request("HeroResonatingPopup", "InitializeWindow", ""); });
  });
}

// ---- HeroButtonWindow ----

int32_t HeroButtonWindow::ResonanceMinLevel() {
  return ResonanceManager::Instance()->GetMostHeroMinLevel(1);
}

// Listens to local steps and to replies alike, so the fast level-up offer is worked out again
// after both. DeleteEvents comes first so that enabling again does not register the handler twice.
void HeroButtonWindow::on_enable() {
  SetShown(m_FastButton.get(), false);
  DeleteEvents();
  HeroLevelUpButton::OnPressCallbackEvent.add(this, &HeroButtonWindow::HandlerActiveFastLevel);
  HeroLevelUpButton::OnOutputCallbackEvent.add(this, &HeroButtonWindow::HandlerActiveFastLevel);
}

void HeroButtonWindow::DeleteEvents() {
  HeroLevelUpButton::OnPressCallbackEvent.remove(this, &HeroButtonWindow::HandlerActiveFastLevel);
  HeroLevelUpButton::OnOutputCallbackEvent.remove(this, &HeroButtonWindow::HandlerActiveFastLevel);
}

// Gives the button and the costs the same hero and level, so the price shown is the price a step
// pays.
void HeroButtonWindow::InitalizeButton(Shared<D::SHero> hero) {
  m_HeroInfo = std::move(hero);
  if (!m_HeroInfo) return;
  m_LevelInfo = TableManager::Unit::Level::Find(m_HeroInfo->level);
  if (m_LevelupButton) m_LevelupButton->InitializeButton(m_HeroInfo);
  if (m_cMaterialGroup) m_cMaterialGroup->InitalizeMaterialGroup(m_HeroInfo, m_LevelInfo);
  SetSmartEquipReddot();
}

void HeroButtonWindow::SetSmartEquipReddot() {
  if (!m_smartEquipReddot || !m_HeroInfo) return;
  m_smartEquipReddot->set_active(
      HeroManager::Instance()->CheckHeroSmartEquipment(m_HeroInfo->equips, *m_HeroInfo));
}

void HeroButtonWindow::OnClickUnEquip() {
  if (!m_HeroInfo) return;
  if (!WearsAny(*m_HeroInfo)) {
    Gui().ShowToastMessage(kDisarmed, kToastSeconds);
    return;
  }
  SetSmartEquipReddot();
  HeroManager::Instance()->Send_UnequipAllHero(
      m_HeroInfo->heroid, [this](Shared<D::SHero> hero) { CallbackUnEquipAll(hero); });
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Hero_Equip_Clear);
}

void HeroButtonWindow::CallbackUnEquipAll(const Shared<D::SHero>& hero) {
  if (hero) OnEquipmentButtonEvent.raise(*hero);
}

void HeroButtonWindow::OnClickAllEquip() {
  if (!m_HeroInfo) return;
  HeroManager::Instance()->Send_AutoEquipHero(
      m_HeroInfo->heroid, [this](Shared<D::SHero> hero) { CallbackAutoEquip(hero); });
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Hero_Equip);
}

// Tells a real change from a request that found nothing better, by comparing the reply with the
// row's hero, which still has the old equipment.
void HeroButtonWindow::CallbackAutoEquip(const Shared<D::SHero>& hero) {
  if (!hero || !WearsAny(*hero) || !m_HeroInfo) return;
  // A hero without a list gets an empty one, so the comparison below can go on and reports a
  // difference as soon as the reply has entries.
  if (!m_HeroInfo->equips) m_HeroInfo->equips = MakeSharedList<Shared<D::SEquip>>({});
  const auto& shown = *m_HeroInfo->equips;
  const auto& got = *hero->equips;
  // Compares by equipid and ignores the order: shown 5, 7 and received 7, 5 are the same, received
  // 5, 9 are not. A null entry in the reply counts as a difference.
  const bool same =
      shown.size() == got.size() && std::ranges::all_of(got, [&](const Shared<D::SEquip>& e) {
        return e && std::ranges::any_of(shown, [&](const Shared<D::SEquip>& s) {
                 return s && s->equipid == e->equipid;
               });
      });
  if (same) {
    Gui().ShowToastMessage(kBestAlready, kToastSeconds);
    return;
  }
  SetSmartEquipReddot();
  OnEquipmentButtonEvent.raise(*hero);
}

void HeroButtonWindow::SetActiveUnequipButton(bool active) {
  if (m_UnequipButton) m_UnequipButton->object().set_active(active);
}
void HeroButtonWindow::SetActiveEquipButton(bool active) {
  if (m_EquipButton) m_EquipButton->object().set_active(active);
}
void HeroButtonWindow::SetActiveLevelupButton(bool active) {
  if (m_LevelupButton) m_LevelupButton->object().set_active(active);
}
void HeroButtonWindow::SetActiveFastButton(bool active) { SetShown(m_FastButton.get(), active); }
// Holds only until the button's next SetContiditonButton, which works out interactable again
// outside unlimited mode.
void HeroButtonWindow::SetInteractableLevelButton(bool interactable) {
  if (m_LevelupButton) m_LevelupButton->interactable = interactable;
}

// Finds the level a fast level-up would reach, or 0 for no offer, and leaves its cost in
// liFastRewards for the popup. It tries tiers downwards from that of the resonance minimum level
// and takes the first that fits. Say that is tier 4, the hero is level 35 in tier 2, and the
// TargetLV values are 80 and 60 for tiers 4 and 3: if 81 is beyond the hero's maximum, tier 3 is
// tried and gives 61.
int32_t HeroButtonWindow::CaculationFastLevel() {
  liFastRewards.clear();
  if (!m_HeroInfo) return 0;
  const D::SHero& hero = *m_HeroInfo;
  const int32_t from = TableManager::Unit::Level::Find(ResonanceMinLevel())->Tier;
  const int32_t cur = TableManager::Unit::Level::Find(hero.level)->Tier;
  if (from < 2) return 0;
  int32_t candidate = 0;
  int32_t last = from;
  for (int32_t t = from; t >= 2; --t) {
    last = t;
    const auto* tier = TableManager::Unit::TierLevel::Find(t);
    // The offset turns the hero's level into TargetLV + 1, the level the offer would end on: 60 -
    // 35 + 1 = 26 levels from 35 give 61.
    if (Helper_Hero::IsMaxLevelHero(hero, tier->TargetLV - hero.level + 1)) continue;
    liFastRewards.clear();
    Helper_Hero::GetHeroUseMaterials(liFastRewards, hero.level, tier->TargetLV);
    // A true result is what accepts the tier here, whatever the name suggests. The list is cleared
    // on each try, so it ends up with the cost of the accepted tier alone.
    if (Helper_Reward::IsNotVaildRewards(liFastRewards)) {
      candidate = tier->TargetLV + 1;
      break;
    }
  }
  // An offer must lead out of the hero's current tier and above its current level. A hero at level
  // 90 gets none from a tier whose TargetLV is 60, since 90 is already past 61.
  if (candidate == 0 || last == cur ||
      hero.level >= TableManager::Unit::TierLevel::Find(last)->TargetLV + 1) {
    return 0;
  }
  return candidate;
}

void HeroButtonWindow::HandlerActiveFastLevel(const D::SHero& hero) {
  // The offer is made for the hero as the step or the reply left it: a reply replaces the
  // roster's record, which the row may not have been given yet.
  if (m_HeroInfo && hero.heroid == m_HeroInfo->heroid) {
    if (Shared<D::SHero> stored = HeroManager::Instance()->FindHerobyHeroID(hero.heroid)) {
      m_HeroInfo = std::move(stored);
    }
  }
  if (!IsPossiableFastLevel()) return;
  const int32_t target = CaculationFastLevel();
  if (target < 1) return;
  if (m_FastLevelString) {
    m_FastLevelString->SetCustomText(
        engine::format(kFastFormat, target, Localize::TextOrKey(kLevelWord)));
  }
  ActiveFastLevelButton();
}

void HeroButtonWindow::ActiveFastLevelButton() {
  // Restarting the sequence gives the button its full time again after each new offer, so it stays
  // visible during a hold that keeps producing offers.
  ieFastButton.stop();
  ieFastButton.start(*this, CoFastButton(), "HeroButtonWindow.Fast");
}

// Shows the offer for m_fFastButtonTime seconds. It ends early if something else hid the button,
// and hides it at once when the level result popup is open.
engine::Sequence HeroButtonWindow::CoFastButton() {
  const engine::Time& time = object().world().time();
  SetShown(m_FastButton.get(), true);
  float left = m_fFastButtonTime;
  while (left > 0) {
    co_await engine::next_frame();
    if (!m_FastButton || !m_FastButton->active_self()) co_return;
    if (Gui().IsShowExistGUI<HeroLevelResultPopup>()) break;
    left -= time.delta();
  }
  SetShown(m_FastButton.get(), false);
}

void HeroButtonWindow::OnClick_FastLevel() {
  if (!IsPossiableFastLevel() || !m_HeroInfo) return;
  // Calculated again on the click, because level and wallet may have changed since the button
  // appeared; this also refills liFastRewards. The popup takes a number of levels, not a target:
  // target 61 at level 35 passes 26.
  const int32_t target = CaculationFastLevel();
  if (target < 1) return;
  if (auto* popup = Gui().Show<HeroFastLevelPopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitializePopup(m_HeroInfo, liFastRewards, target - m_HeroInfo->level);
  }
}

// ---- Templates ----

namespace HeroManageTemplates {

namespace {

HeroNeedItem* Entry(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {220, 50});
  auto* entry = o->add_component<HeroNeedItem>();
  entry->m_Amount = PopupTemplates::Label(*o, "Amount", {30, 0}, {160, 50});
  return entry;
}

}  // namespace

HeroNeedItemWindow* BuildNeedItemWindow(engine::SceneObject& parent, engine::ui::Vec2 pos) {
  engine::SceneObject* root = PopupTemplates::Child(parent, "Materials", pos, {700, 60});
  auto* window = root->add_component<HeroNeedItemWindow>();
  engine::SceneObject* entities = PopupTemplates::Child(*root, "Entities", {0, 0}, {700, 60});
  window->m_EntityParent = entities;
  // The order sets the indices SetMaterial uses: gold, hero experience, feathers.
  window->m_liMaterialEntity = {Entry(*entities, "Gold", {-230, 0}),
                                Entry(*entities, "HeroExp", {0, 0}),
                                Entry(*entities, "Feather", {230, 0})};
  window->m_NoticeText = PopupTemplates::Label(*root, "Notice", {0, 0}, {700, 60});
  window->m_NoticeText->object().set_active(false);
  return window;
}

// Builds the row and wires it up. The click handlers hold a plain pointer to the window, whose
// object is the parent of the buttons.
HeroButtonWindow* BuildButtonWindow(engine::SceneObject& parent) {
  using PopupTemplates::Child;
  engine::SceneObject* root = Child(parent, "ButtonGroup", {0, -560}, {900, 260});
  auto* window = root->add_component<HeroButtonWindow>();

  engine::SceneObject* level = Child(*root, "LevelUp", {250, -60}, {300, 110});
  level->add_component<engine::ui::Image>();
  auto* button = level->add_component<HeroLevelUpButton>();
  button->buttonText = PopupTemplates::Label(*level, "Label", {0, 0}, {280, 90});
  window->m_LevelupButton = button;

  // Each ButtonWithLabel call overwrites this pointer. Only the fast button's label is kept, so it
  // has to be stored before any further call.
  LocalizeString* label = nullptr;
  engine::ui::Button* equip = PopupTemplates::ButtonWithLabel(*root, "Equip", {-330, -60}, &label);
  equip->on_click.add([window] { window->OnClickAllEquip(); });
  window->m_EquipButton = equip;
  engine::SceneObject* dot = Child(equip->object(), "RedDot", {60, 40}, {30, 30});
  dot->add_component<engine::ui::Image>();
  dot->set_active(false);
  window->m_smartEquipReddot = dot;

  engine::ui::Button* unequip =
      PopupTemplates::ButtonWithLabel(*root, "Unequip", {-90, -60}, &label);
  unequip->on_click.add([window] { window->OnClickUnEquip(); });
  window->m_UnequipButton = unequip;

  engine::ui::Button* fast = PopupTemplates::ButtonWithLabel(*root, "Fast", {250, 60}, &label);
  fast->on_click.add([window] { window->OnClick_FastLevel(); });
  window->m_FastButton = &fast->object();
  window->m_FastLevelString = label;
  // Starts hidden; CoFastButton shows it once there is an offer.
  fast->object().set_active(false);

  window->m_cMaterialGroup = BuildNeedItemWindow(*root, {0, 40});
  return window;
}

}  // namespace HeroManageTemplates
