/*
 * Runs the resonance screen and its popups for placing a hero, removing one, raising the level and
 * showing a result. ResonanceManager holds the state: a button sends a request through it, and the
 * reply redraws the screen with InitializeWindow or, for slot changes, with
 * HandlerChangeSlotEvent. The popups report through static events that the screen listens to
 * between OnEnter and OnLeave. While a crystal sequence plays, bIsPlayingAnimation blocks most of
 * the buttons and the way out. InitializeWindow has to follow Show, since OnEnter resets effects
 * and subscriptions but fills in no data.
 */
#include "screens/heroes/growth/HeroResonatingPopup.h"

#include <string>
#include <utility>

#include "account/Helper_Resonance.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/ResonanceManager.h"
#include "core/Localize.h"
#include "core/ResourceManager.h"
#include "core/Utils_Text.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "model/ContentType.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/lobby/LobbyBadges.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotKinds.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/TweenComponent.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using HeroResonanceScreens::Resonance;

namespace {

using Crystal = ResonanceCrystalEntity::CrystalAnim;

std::string LvText(int32_t level) { return "Lv " + std::to_string(level); }
float FrameTime() { return engine::World::current()->time().delta(); }

}  // namespace

// The unlimited colour is a yellow of about (1, 0.92, 0.02), and the normal one is a green. The
// two result and removal popups use it for the level a hero has in resonance.
engine::Color HeroResonanceScreens::LevelColor(bool unlimited) {
  return unlimited ? engine::Color{255.0f / 255, 235.0f / 255, 4.0f / 255, 1}
                   : Utils::GetHtmlColor("#85C705");
}

// ---- HeroResonatingPopup ----

int32_t HeroResonatingPopup::nOpenResonanceCount() const { return Resonance().GetResonanceSlot(); }

// This is the number of rows in the slot list, opened or not. Without the table row it is 0 and
// the list is empty.
int32_t HeroResonatingPopup::nHeroTableCount() const {
  const auto* sync = TableManager::HeroLvSync();
  return sync ? sync->SyncSlotMax : 0;
}

void HeroResonatingPopup::OnEnter() {
  // The flag is otherwise cleared at the end of a sequence. One that was cut short could leave the
  // flag, an effect or the flash on, so opening the screen resets them.
  bIsPlayingAnimation = false;
  HeroScreens::SetShown(m_unlimitParticle.get(), false);
  HeroScreens::SetShown(m_levelupParticle.get(), false);
  SetFlash(0, false);
  Subscribe(true);
}

void HeroResonatingPopup::OnLeave() { Subscribe(false); }

// Everything is removed first in both cases. Subscribe(true) called twice thus leaves one
// subscription of each kind, and Subscribe(false) leaves none.
void HeroResonatingPopup::Subscribe(bool on) {
  auto& slot = HeroResonanceSlot::OnChangeEvent;
  auto& select = HeroResonanceSelectPopup::OnConfirmEvent;
  auto& remove = HeroResonanceRemovePopup::OnConfirmEvent;
  for (auto* event : {&slot, &select, &remove})
    event->remove(this, &HeroResonatingPopup::HandlerChangeSlotEvent);
  HeroHooks::OnChangeSingleHeroEvent.remove(this, &HeroResonatingPopup::HandlerChangeHeroEvent);
  // The handler captures this screen by plain pointer, so it goes together with the event
  // subscriptions.
  if (m_ScrollContent) m_ScrollContent->eventItemUpdate = nullptr;
  if (!on) return;
  if (m_ScrollContent) {
    m_ScrollContent->eventItemUpdate = [this](int32_t index, HeroResonanceSlot* row) {
      HandlerScrollContent(index, row);
    };
  }
  for (auto* event : {&slot, &select, &remove})
    event->add(this, &HeroResonatingPopup::HandlerChangeSlotEvent);
  HeroHooks::OnChangeSingleHeroEvent.add(this, &HeroResonatingPopup::HandlerChangeHeroEvent);
}

// This is the full redraw, used on opening and after an unlock, a level-up or a reinforcement. It
// reads the mode anew, so the same call also changes the layout from normal to unlimited.
void HeroResonatingPopup::InitializeWindow() {
  if (m_CurrencyTopWindow) {
    m_CurrencyTopWindow->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::CRYSTAL),
                                        TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR)});
  }
  SetView();
  // A full redraw goes back to the first row, while HandlerChangeSlotEvent passes false and leaves
  // the position alone.
  InitializeScroll(true);
  const bool unlimited = Resonance().IsUnlimited;
  // The level button, level text, power and crystals belong to unlimited mode, and the hero views
  // to normal mode. Each group is set in both cases, because a redraw may follow a change of mode.
  HeroScreens::SetShown(m_levelButton, unlimited);
  HeroScreens::SetShown(m_levelGroup.get(), unlimited);
  HeroScreens::SetShown(m_cpParent.get(), unlimited);
  HeroScreens::SetShown(m_crystalListGroup.get(), unlimited);
  HeroScreens::SetShown(m_characterListGroup.get(), !unlimited);
  if (unlimited) {
    RefreshTotalPower();
    InitializeCrystal();
    InitializeCrystalAnims();
    HeroScreens::SetShown(m_unlimitButton, false);
    if (m_levelBtnText) {
      // The text matches what OnClick_LevelUp will do: a step sends the reinforcement at once, a
      // level-up opens the confirmation first.
      m_levelBtnText->SetLocaleKey(Resonance().IsProportionCrystalLevel() ? kStepUp : kLevelUp);
    }
  } else {
    SetResonanceCharacter();
    // In normal mode the unlock button appears only when the manager allows the unlock at this
    // moment.
    HeroScreens::SetShown(m_unlimitButton, Resonance().IsPossibleUnlimitCrystal());
  }
}

void HeroResonatingPopup::SetView() {
  if (!m_ResonanceCount) return;
  m_ResonanceCount->SetCustomText(
      engine::format(kCountFormat, Resonance().GetResonanceHeroes().size(), nOpenResonanceCount()));
}

void HeroResonatingPopup::InitializeScroll(bool bResetScroll) {
  const int32_t rows = nHeroTableCount();
  const auto& heroes = Resonance().GetResonanceHeroes();
  // The vector maps a row to a position in the hero list, with -1 for a row without a hero. Heroes
  // in slots 2 and 0 with four rows give 1, -1, 0, -1. A negative row count is raised to 0 before
  // the cast, which would otherwise make it huge.
  liResonanceSlotSort.assign(static_cast<size_t>(std::max(rows, 0)), -1);
  for (int32_t index = 0; index < rows; ++index) {
    for (size_t k = 0; k < heroes.size(); ++k) {
      // The first hero found for a slot wins, and null records are passed over.
      if (heroes[k] && heroes[k]->slot == index) {
        liResonanceSlotSort[static_cast<size_t>(index)] = static_cast<int32_t>(k);
        break;
      }
    }
  }
  if (!m_ScrollContent) return;
  // The map has to be complete before this call, since HandlerScrollContent looks up the rows in
  // it.
  m_ScrollContent->TryListUpdate(rows);
  if (bResetScroll) m_ScrollContent->SelectedItemIndex(0);
}

void HeroResonatingPopup::RefreshTotalPower() {
  if (m_cpText)
    m_cpText->SetCustomText(Helper_Currency::ChangeMeasureToNumber(Resonance().GetTotalPower()));
}

void HeroResonatingPopup::RefreshLevelText() {
  if (!m_lvText) return;
  m_lvText->SetCustomText(engine::format(kLevelFormat, Localize::TextOrKey(kLevelWord),
                                         Resonance().GetResonanceLevel(),
                                         Resonance().GetResonanceMaxLevel()));
}

void HeroResonatingPopup::RefreshMaterial() {
  Resonance().GetCurrentCrystalMaterials(liCrystalMaterials);
  if (m_needMaterial) m_needMaterial->InitializeMaterialGroup(liCrystalMaterials);
}

void HeroResonatingPopup::InitializeCrystal() {
  RefreshLevelText();
  RefreshMaterial();
}

void HeroResonatingPopup::InitializeCrystalAnims() {
  // The position in the vector is the crystal's index, which InitializeEntity compares with the
  // manager's crystal count.
  for (size_t i = 0; i < m_liCrystalEntity.size(); ++i) {
    if (ResonanceCrystalEntity* crystal = m_liCrystalEntity[i].get())
      crystal->InitializeEntity(static_cast<int32_t>(i));
  }
}

void HeroResonatingPopup::SetResonanceCharacter() {
  const auto& most = Resonance().GetResonanceMostHero();
  // A missing list counts as empty. With three heroes and five views, the first three are filled
  // and the last two cleared, so no figure of an earlier draw remains.
  const size_t count = most ? most->size() : 0;
  for (size_t i = 0; i < m_liHeroCharacter.size(); ++i) {
    HeroResonanceCharacter* view = m_liHeroCharacter[i].get();
    if (!view) continue;
    if (i < count)
      view->InitializeCharacter((*most)[i]);
    else
      view->Clear();
  }
}

void HeroResonatingPopup::HandlerScrollContent(int32_t nIndex, HeroResonanceSlot* slot) {
  if (!slot) return;
  const auto& heroes = Resonance().GetResonanceHeroes();
  // Two bounds are checked: the row against the map, and the mapped position against the hero
  // list, which may have become shorter since the map was built.
  const int32_t at = nIndex >= 0 && static_cast<size_t>(nIndex) < liResonanceSlotSort.size()
                         ? liResonanceSlotSort[static_cast<size_t>(nIndex)]
                         : -1;
  // A row without a hero gets a fresh record and not null, and InitializeSlot decides by heroid
  // whether it is empty.
  slot->InitializeSlot(nIndex, at >= 0 && static_cast<size_t>(at) < heroes.size()
                                   ? heroes[static_cast<size_t>(at)]
                                   : std::make_shared<D::SResonanceHero>());
}

void HeroResonatingPopup::HandlerChangeSlotEvent() {
  // A slot change can alter the counter, the rows and the total power, so these three are redrawn.
  // The crystals, the materials and the scroll position are left alone.
  SetView();
  InitializeScroll(false);
  RefreshTotalPower();
}

void HeroResonatingPopup::HandlerChangeHeroEvent(const D::SHero& hero) {
  // The manager has to work in the changed hero first, as the label then reads the total from it.
  Resonance().RefreshTotalPower(hero);
  RefreshTotalPower();
}

void HeroResonatingPopup::OnClick_Help() {
  const int32_t row = Resonance().IsUnlimited ? kHelpUnlimited : kHelpNormal;
  const auto* help = TableManager::FindContentHelp(static_cast<ContentType>(row));
  auto* popup = HeroScreens::Gui().Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true);
  // The popup is shown before the help row is tested. Without that row it opens but is not filled.
  if (popup && help) popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

void HeroResonatingPopup::OnClick_Unlimit() {
  // The condition is tested again at the tap because the button's visibility dates from the last
  // full redraw.
  if (bIsPlayingAnimation || !Resonance().IsPossibleUnlimitCrystal()) return;
  // The answer and the server's reply come later, possibly after the screen is gone. The callbacks
  // therefore hold a reference and test it before they use the screen.
  engine::Ref<HeroResonatingPopup> self(this);
  HeroScreens::Gui().ShowMessageBox(GuiManager::ELayerType::Front,
                                    [self](bool yes) {
                                      if (!yes) return;
                                      PopupTemplates::PlayUiSound(ButtonSound::Effect_Dice_Btn);
                                      // The unlock sequence starts in the reply, so the crystal
                                      // effects do not play before the request has been answered.
                                      Resonance().Send_Unlock([self] {
                                        if (HeroResonatingPopup* popup = self.get())
                                          popup->InitializeCrystalUnlimitAnims();
                                      });
                                    },
                                    true, true, {kUnlockTitle, kUnlockText});
}

void HeroResonatingPopup::OnClick_LevelUp() {
  if (bIsPlayingAnimation) return;
  ResonanceManager& r = Resonance();
  // At the highest level a toast is shown and no request is sent, whichever of the two kinds of
  // step would be next.
  if (r.GetResonanceLevel() >= r.GetResonanceMaxLevel()) {
    HeroScreens::Gui().ShowToastMessage(kMaxLevelToast, 3.0f);
    return;
  }
  engine::Ref<HeroResonatingPopup> self(this);
  if (r.IsProportionCrystalLevel()) {
    // This step has no confirmation popup. The request goes out at once, and AfterReinforce runs
    // with the reply.
    r.Send_Reinforce([self] {
      if (HeroResonatingPopup* popup = self.get()) popup->AfterReinforce();
    });
    return;
  }
  auto* confirm =
      HeroScreens::Gui().Show<ResonanceLevelupPopup>(GuiManager::ELayerType::Front, true);
  if (!confirm) return;
  // The callback runs after the confirmation popup has had its reply and closed itself, so the
  // sequence plays on the open screen.
  confirm->InitializePopup([self] {
    HeroResonatingPopup* popup = self.get();
    if (!popup) return;
    // The flag is set before the sequence starts and stays set through its waits, which keeps a
    // second level-up or an exit from cutting in.
    popup->bIsPlayingAnimation = true;
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_Hero);
    popup->StartCrystalSequence(popup->CoCrystalAnim());
  });
}

void HeroResonatingPopup::AfterReinforce() {
  // The manager already counts the new crystal here, so the newest one is the last: with a count
  // of 3 it is crystal 2, and its neighbour is crystal 1. A count of 0 gives -1 and ends below.
  const int32_t c = Resonance().GetCrystalCount() - 1;
  // The redraw comes before the entry animation. In the other order InitializeEntity would replace
  // that animation with the idle loop at once.
  InitializeWindow();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Dice_Btn);
  if (c < 0 || static_cast<size_t>(c) >= m_liCrystalEntity.size()) return;
  engine::Ref<ResonanceCrystalEntity> crystal = m_liCrystalEntity[static_cast<size_t>(c)];
  engine::Ref<ResonanceCrystalEntity> before =
      c > 0 ? m_liCrystalEntity[static_cast<size_t>(c - 1)] : engine::Ref<ResonanceCrystalEntity>();
  if (!crystal) return;
  // When the entry animation ends, the crystal joins the idle loop at its left neighbour's current
  // time, so the two move in step. If the neighbour is at 1.2 seconds, the new one starts there
  // too. The first crystal has no neighbour and starts at 0.
  crystal->SetAnim(Crystal::IN, false, 0, [crystal, before] {
    ResonanceCrystalEntity* entity = crystal.get();
    if (!entity) return;
    const float time = before ? before->GetCurrentAnimTime() : 0.0f;
    entity->SetAnim(Crystal::IDLE_CRYSTAL, true, time, nullptr);
  });
}

void HeroResonatingPopup::OnClick_IncreaseSlot() {
  if (bIsPlayingAnimation) return;
  engine::Ref<HeroResonatingPopup> self(this);
  // Both purchase choices share this callback. It redraws this screen directly and does not go
  // through the slot event as the rows do.
  auto refresh = [self] {
    if (HeroResonatingPopup* popup = self.get()) popup->HandlerChangeSlotEvent();
  };
  Helper_Resonance::OpenBuyResonanceSlotPopup([refresh] { Resonance().Send_Open(refresh, 0); },
                                              [refresh] { Resonance().Send_Open(refresh, 1); });
}

void HeroResonatingPopup::OnClick_Ability() {
  if (bIsPlayingAnimation) return;
  LobbyWipe([] {
    // The selected ability is read when the wipe runs the callback and not at the tap.
    InfoPopups::Request("AbilityPopup", "InitPopup",
                        std::to_string(DataStorage::DATA_ABILITY::GetSelecHeroTableId()));
  });
}

void HeroResonatingPopup::OnExit() {
  // Leaving is refused during a sequence, which still has to redraw the screen and clear the flag.
  if (bIsPlayingAnimation) return;
  engine::Ref<HeroResonatingPopup> self(this);
  LobbyWipe([self] {
    // The base method is named explicitly. A plain OnExit call would come back to this override
    // and start another wipe.
    if (HeroResonatingPopup* popup = self.get()) popup->GuiBase::OnExit();
  });
}

void HeroResonatingPopup::InitializeCrystalUnlimitAnims() {
  bIsPlayingAnimation = true;
  StartCrystalSequence(CoCrystalUnlimitAnim());
}

void HeroResonatingPopup::StartCrystalSequence(engine::Sequence seq) {
  // One slot serves both the level-up and the unlock sequence, so a new one ends whatever is still
  // running.
  ieCrystalAnim.stop();
  ieCrystalAnim.start(*this, std::move(seq), "HeroResonatingPopup.Crystal");
}

void HeroResonatingPopup::SetFlash(float alpha, bool shown) {
  engine::ui::Image* flash = m_whiteEffect.get();
  if (!flash) return;
  // The object's visibility and the image's alpha are set apart, because a flash at alpha 0 can be
  // active, as it is at the start of a fade.
  flash->object().set_active(shown);
  flash->color.a = alpha;
}

// Plays the level-up: crystals at once, the effect after 0.3 seconds, and the flash after another
// 0.6. The flash rises in about a third of a second, holds for 0.1 and falls as fast, which makes
// about 1.7 seconds in all.
engine::Sequence HeroResonatingPopup::CoCrystalAnim() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_Hero);
  for (const auto& crystal : m_liCrystalEntity) {
    if (crystal) crystal->SetAnim(Crystal::LEVEL_UP, false, 0, nullptr);
  }
  co_await engine::seconds(0.3f);
  HeroScreens::SetShown(m_levelupParticle.get(), true);
  co_await engine::seconds(0.6f);
  float t = 0;
  SetFlash(0, true);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_UnitGrade_Success);
  // The alpha grows by 3 per second, so at 60 frames per second it gains 0.05 a frame. The loop
  // ends with t just above 1, and the fade-out goes on from that value.
  while (t <= 1) {
    SetFlash(t, true);
    t += FrameTime() * 3;
    co_await engine::next_frame();
  }
  HeroScreens::SetShown(m_levelupParticle.get(), false);
  // The new level is drawn while the flash covers the screen, which hides the jump from the
  // level-up animation back to the idle loop. Before this point the texts still show the old
  // level.
  InitializeWindow();
  co_await engine::seconds(0.1f);
  // The fade ends at or slightly below 0, so the flash is then set to exactly 0 and hidden.
  while (t > 0) {
    SetFlash(t, true);
    t -= FrameTime() * 3;
    co_await engine::next_frame();
  }
  SetFlash(0, false);
  // The buttons react again only from here on, after the flash is gone.
  bIsPlayingAnimation = false;
}

// Plays the change to unlimited mode: the large effect, then the hero views one after another,
// then a flash that rises for a second, holds for half a second and falls for a second. The views
// must still be those of normal mode, so InitializeWindow waits for the flash.
engine::Sequence HeroResonatingPopup::CoCrystalUnlimitAnim() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_User);
  HeroScreens::SetShown(m_unlimitParticle.get(), true);
  co_await engine::seconds(m_unlimitParticleDuration);
  for (const auto& view : m_liHeroCharacter) {
    // The views start 0.33 seconds apart, about 1.65 seconds for five. An effect of 0.5 seconds
    // thus overlaps the next one. The wait also happens for a missing view, which keeps the
    // rhythm.
    if (view) view->PlayParticle();
    co_await engine::seconds(0.33f);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_User);
  // Together with the last 0.33 seconds this gives 0.83 seconds from the last start, so an effect
  // of 0.5 seconds has hidden its figure before the flash begins.
  co_await engine::seconds(0.5f);
  float t = 0;
  SetFlash(0, true);
  while (t <= 1) {
    SetFlash(t, true);
    // Without the factor 3 of the level-up, this flash takes about one second in each direction.
    t += FrameTime();
    co_await engine::next_frame();
  }
  HeroScreens::SetShown(m_unlimitParticle.get(), false);
  // The hero views give way to the crystals here, under the full flash, because the manager now
  // reports unlimited mode.
  InitializeWindow();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_UnitGrade_Success);
  co_await engine::seconds(0.5f);
  while (t > 0) {
    SetFlash(t, true);
    t -= FrameTime();
    co_await engine::next_frame();
  }
  SetFlash(0, false);
  co_await engine::seconds(0.5f);
  // The tutorial step begins once the flash is gone and after another half second. The flag is
  // still set during this call and is cleared right after it.
  Hooks::Call(LobbySources::BeginTutorial, std::string("EndLimitBreak"));
  bIsPlayingAnimation = false;
}

// ---- HeroResonanceSelectPopup ----

void HeroResonanceSelectPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void HeroResonanceSelectPopup::InitializeWindow(int32_t slotIndex) {
  // The slot is kept for SendPush, since the confirmation comes later and carries only the hero.
  nSlotIndex = slotIndex;
  if (m_ResonancePage) m_ResonancePage->InitInventory();
}

void HeroResonanceSelectPopup::OnClick_Confirm() {
  if (!m_ResonancePage) return;
  const Shared<D::SHero> hero = m_ResonancePage->GetSelectHero();
  // Without a selected hero, or with a heroid of 0 or less, the tap does nothing and the popup
  // stays open.
  if (!hero || hero->heroid <= 0) return;
  const int32_t heroid = hero->heroid;
  // The check goes by tableid, the unit, while the request names the single hero by heroid.
  // Another hero of a unit already in resonance is therefore asked about first and not refused.
  if (Resonance().IsUseResonanceUnitID(hero->tableid)) {
    engine::Ref<HeroResonanceSelectPopup> self(this);
    HeroScreens::Gui().ShowMessageBox(GuiManager::ELayerType::Front,
                                      [self, heroid](bool yes) {
                                        // The popup may have closed while the question was open,
                                        // so both the reference and the answer are tested.
                                        if (HeroResonanceSelectPopup* popup = self.get();
                                            popup && yes)
                                          popup->SendPush(heroid);
                                      },
                                      true, true, {kOverlapTitle, kOverlapText});
    return;
  }
  SendPush(heroid);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void HeroResonanceSelectPopup::SendPush(int32_t heroid) {
  // The popup stays open until the reply. CallbackSendPush then closes it and passes the returned
  // hero on.
  engine::Ref<HeroResonanceSelectPopup> self(this);
  Resonance().Send_Push(
      [self](Shared<D::SHero> hero) {
        if (HeroResonanceSelectPopup* popup = self.get()) popup->CallbackSendPush(std::move(hero));
      },
      nSlotIndex, heroid);
}

void HeroResonanceSelectPopup::CallbackSendPush(Shared<D::SHero> hero) {
  // The order matters: this popup closes, the event lets the screen redraw its slots, and then the
  // result opens over it with the hero from the reply.
  OnExit();
  OnConfirmEvent.raise();
  if (auto* result =
          HeroScreens::Gui().Show<HeroResonanceLevelupPopup>(GuiManager::ELayerType::Front, true))
    result->InitializeWindow(std::move(hero));
}

void HeroResonanceSelectPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- HeroResonanceLevelupPopup ----

void HeroResonanceLevelupPopup::InitializeWindow(Shared<D::SHero> hero) {
  if (m_heroSlot) m_heroSlot->Init(hero, nullptr);
  // Without a hero the level label keeps its text and colour, while the effect and the scaling
  // still run.
  if (m_level && hero) {
    m_level->SetCustomText(LvText(hero->level));
    m_level->SetColor(HeroResonanceScreens::LevelColor(Resonance().IsUnlimited));
  }
  if (m_levelUpSkeleton) m_levelUpSkeleton->initialize(true);
  HeroScreens::SetShown(m_particleEffect.get(), true);
  // A repeated opening ends the scaling still in progress, so two sequences never set the scale
  // against each other.
  m_ieTween.stop();
  m_ieTween.start(*this, CoScaleTween(), "HeroResonanceLevelupPopup.Scale");
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_Hero);
}

engine::Sequence HeroResonanceLevelupPopup::CoScaleTween() {
  engine::SceneObject* slot = m_heroSlot ? &m_heroSlot->object() : nullptr;
  if (!slot) co_return;
  auto scale = [this](float s) {
    // The slot is tested again at each step because the sequence pauses between frames and the
    // slot can go in the meantime.
    if (m_heroSlot) m_heroSlot->object().transform().set_local_scale({s, s, 1});
  };
  // 0 to the peak in one step's time, a pause of one step, back to 1 in one step (linear).
  for (float t = 0; t < kTweenSeconds; t += FrameTime()) {
    // Halfway through the step the scale is half of the peak.
    scale(kTweenPeak * t / kTweenSeconds);
    co_await engine::next_frame();
  }
  scale(kTweenPeak);
  co_await engine::seconds(kTweenSeconds);
  for (float t = 0; t < kTweenSeconds; t += FrameTime()) {
    // At t = 0 this is the peak, and halfway it is the mean of the peak and 1.
    scale(kTweenPeak + (1 - kTweenPeak) * t / kTweenSeconds);
    co_await engine::next_frame();
  }
  // The loop stops before t reaches the full step, so the final scale is set exactly here.
  scale(1);
}

void HeroResonanceLevelupPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- HeroResonanceRemovePopup ----

void HeroResonanceRemovePopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void HeroResonanceRemovePopup::InitializeWindow(const D::SResonanceHero& hero) {
  // The id is kept because the confirmation sends it alone and the record is not stored.
  nHeroid = hero.heroid;
  // The same record is converted twice: false gives the hero as it is in resonance, and true gives
  // it as it will be after the removal. The popup puts the two side by side.
  const Shared<D::SHero> before = ResonanceManager::ConvertResonanceSHero(false, hero);
  const Shared<D::SHero> after = ResonanceManager::ConvertResonanceSHero(true, hero);
  if (m_BeforeSlot) m_BeforeSlot->Init(before, nullptr);
  if (m_AfterSlot) m_AfterSlot->Init(after, nullptr);
  if (m_BeforeLevel) {
    m_BeforeLevel->SetCustomText(LvText(before->level));
    // The mode's colour marks the level held through resonance. The level after the removal keeps
    // the label's own colour.
    m_BeforeLevel->SetColor(HeroResonanceScreens::LevelColor(Resonance().IsUnlimited));
  }
  if (m_AfterLevel) m_AfterLevel->SetCustomText(LvText(after->level));
}

void HeroResonanceRemovePopup::OnClick_Confirm() {
  engine::Ref<HeroResonanceRemovePopup> self(this);
  // Nothing closes at the tap. The popup goes with the reply in CallbackSendPop, so it stays on
  // screen until the request is answered.
  Resonance().Send_Pop(
      [self] {
        if (HeroResonanceRemovePopup* popup = self.get()) popup->CallbackSendPop();
      },
      nHeroid);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
}

void HeroResonanceRemovePopup::CallbackSendPop() {
  GuiBase::OnExit();
  // The event comes after closing and makes the screen rebuild its row map without the removed
  // hero. No back sound is played on this path, unlike in OnClick_Exit.
  OnConfirmEvent.raise();
}

void HeroResonanceRemovePopup::OnClick_Exit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiBase::OnExit();
}

// ---- ResonanceLevelupPopup ----

int32_t ResonanceLevelupPopup::CurrentLevel() const { return Resonance().GetResonanceLevel(); }

void ResonanceLevelupPopup::InitializePopup(std::function<void()> callback) {
  // The callback is only stored here. It runs when the level-up request has been answered, and
  // closing the popup without confirming never calls it.
  onConfirmCalllback = std::move(callback);
  Resonance().GetCurrentCrystalMaterials(liMaterials);
  if (m_materialWindow) m_materialWindow->InitializeMaterialGroup(liMaterials);
  if (m_befLevel) m_befLevel->SetCustomText(LvText(CurrentLevel()));
  // The target is one level above the current one, so level 20 is shown as 20 and 21.
  // OnClick_LevelUp has already turned away the highest level before it opens this popup.
  if (m_aftLevel) m_aftLevel->SetCustomText(LvText(CurrentLevel() + 1));
  if (m_cpText)
    m_cpText->SetCustomText(Helper_Currency::ChangeMeasureToNumber(Resonance().GetTotalPower(1)));
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void ResonanceLevelupPopup::OnClick_Confirm() {
  engine::Ref<ResonanceLevelupPopup> self(this);
  Resonance().Send_LevelUp([self] {
    ResonanceLevelupPopup* popup = self.get();
    if (!popup) return;
    // The callback is copied out before the popup closes, so that running it does not depend on a
    // member of a popup that may be gone by then.
    std::function<void()> then = popup->onConfirmCalllback;
    popup->GuiBase::OnExit();
    if (then) then();
  });
}

void ResonanceLevelupPopup::OnClick_Exit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiBase::OnExit();
}

// ---- The code-built templates ----

namespace {

HeroSlotInventory* ResonanceSlotAt(engine::SceneObject& parent, const char* name,
                                   engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {150, 150});
  return HeroSlotTemplates::Build<HeroSlotInventory>(*o);
}

// Builds the objects of both modes side by side, and InitializeWindow later shows the ones that
// fit. The names and positions here serve the code-built layout, while the member references are
// what the screen's methods work with.
void BuildResonatingScreen(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<HeroResonatingPopup>();
  LocalizeString* label = nullptr;
  engine::SceneObject* top = PopupTemplates::Child(root, "Currency", {0, 900}, {600, 80});
  popup->m_CurrencyTopWindow = top->add_component<CurrencyTopWindow>();
  popup->m_ResonanceCount = PopupTemplates::Label(root, "Count", {0, 800}, {300, 50});
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_HeroResonanceSlot>(
      root, "Slots", {0, -300}, {1000, 700}, HeroResonanceSlot::kTemplate, 5);
  engine::SceneObject* characters =
      PopupTemplates::Child(root, "Characters", {0, 400}, {1000, 400});
  popup->m_characterListGroup = characters;
  // The five views lie 200 apart, at x = -400, -200, 0, 200 and 400. The crystals further down use
  // the same places, since the two groups are never shown together.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Character" + std::to_string(i);
    engine::SceneObject* o =
        PopupTemplates::Child(*characters, name.c_str(), {-400.0f + 200.0f * i, 0}, {180, 300});
    auto* view = o->add_component<HeroResonanceCharacter>();
    engine::SceneObject* figure = PopupTemplates::Child(*o, "Figure", {0, 30}, {180, 240});
    view->m_Character = figure->add_component<engine::anim::UiSkeleton>();
    engine::SceneObject* level = PopupTemplates::Child(*o, "Level", {0, -130}, {180, 40});
    view->m_LevelParent = level;
    view->m_Level = PopupTemplates::Label(*level, "Text", {0, 0}, {180, 40});
    engine::SceneObject* effect = PopupTemplates::Stretched(*o, "Effect");
    // The effect starts hidden, and PlayParticle shows it.
    effect->set_active(false);
    view->m_Particle = effect;
    // CoParticle waits this long before it hides the figure, so the value has to fit the effect
    // and the waits in CoCrystalUnlimitAnim.
    view->m_ParticleDuration = 0.5f;
    popup->m_liHeroCharacter.push_back(view);
  }
  popup->m_unlimitButton = PopupTemplates::ButtonWithLabel(root, "Unlimit", {400, 150}, &label);
  popup->m_unlimitButton->on_click.add([popup] { popup->OnClick_Unlimit(); });
  engine::SceneObject* crystals = PopupTemplates::Child(root, "Crystals", {0, 400}, {1000, 200});
  popup->m_crystalListGroup = crystals;
  // The skeleton data is loaded once and shared by the five crystals, each of which has its own
  // skeleton component and so its own animation time.
  const std::shared_ptr<const engine::anim::SkeletonData> crystalData =
      HeroResonatingPopup::LoadCrystalSkeletonData();
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Crystal" + std::to_string(i);
    engine::SceneObject* o =
        PopupTemplates::Child(*crystals, name.c_str(), {-400.0f + 200.0f * i, 0}, {150, 150});
    auto* crystal = o->add_component<ResonanceCrystalEntity>();
    crystal->m_crystal = o->add_component<engine::anim::UiSkeleton>();
    crystal->m_crystal->data = crystalData;
    popup->m_liCrystalEntity.push_back(crystal);
  }
  engine::SceneObject* level = PopupTemplates::Child(root, "LevelGroup", {0, 250}, {600, 100});
  popup->m_levelGroup = level;
  popup->m_lvText = PopupTemplates::Label(*level, "Text", {0, 0}, {600, 100});
  engine::SceneObject* cp = PopupTemplates::Child(root, "Power", {0, 170}, {400, 50});
  popup->m_cpParent = cp;
  popup->m_cpText = PopupTemplates::Label(*cp, "Text", {0, 0}, {400, 50});
  popup->m_needMaterial = HeroManageTemplates::BuildNeedItemWindow(root, {0, 100});
  popup->m_levelButton = PopupTemplates::ButtonWithLabel(root, "Level", {400, 100}, &label);
  // The label has to be stored right here, because the next ButtonWithLabel call writes another
  // label into the same variable.
  popup->m_levelBtnText = label;
  popup->m_levelButton->on_click.add([popup] { popup->OnClick_LevelUp(); });
  PopupTemplates::ButtonWithLabel(root, "Help", {-450, 800}, &label)->on_click.add([popup] {
    popup->OnClick_Help();
  });
  PopupTemplates::ButtonWithLabel(root, "IncreaseSlot", {450, 800}, &label)->on_click.add([popup] {
    popup->OnClick_IncreaseSlot();
  });
  engine::ui::Button* ability =
      PopupTemplates::ButtonWithLabel(root, "Ability", {450, 700}, &label);
  ability->on_click.add([popup] { popup->OnClick_Ability(); });
  // The ability's badge: a free roll is ready.
  LobbyBadges::AddKind<RedDotAbility>(ability->object());
  PopupTemplates::ButtonWithLabel(root, "Back", {-450, 900}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
  // The name decides which member receives the object, so renaming the unlock effect means
  // changing both the list and the comparison. Both effects stay hidden until their sequence shows
  // them.
  for (auto* effect : {"UnlimitEffect", "LevelupEffect"}) {
    engine::SceneObject* o = PopupTemplates::Stretched(root, effect);
    o->set_active(false);
    (std::string(effect) == "UnlimitEffect" ? popup->m_unlimitParticle : popup->m_levelupParticle) =
        o;
  }
  engine::SceneObject* flash = PopupTemplates::Stretched(root, "WhiteFlash");
  popup->m_whiteEffect = flash->add_component<engine::ui::Image>();
  // The flash covers the whole screen and must not swallow taps. Blocking input during a sequence
  // is the task of bIsPlayingAnimation.
  popup->m_whiteEffect->raycast_target = false;
  flash->set_active(false);
}

void BuildResonanceSelectPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroResonanceSelectPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  // The page does the listing, filtering and selecting. The popup reaches it through
  // m_ResonancePage, to fill the inventory and to read the chosen hero.
  engine::SceneObject* pageObj = PopupTemplates::Child(*frame, "Page", {0, 0}, {900, 1100});
  auto* page = pageObj->add_component<HeroInventoryPage_SelectResonance>();
  page->m_cScrollContentHeroSlot =
      HeroInventoryTemplates::BuildList(*pageObj, "Scroll", {0, -50}, {900, 1000}, 5);
  page->m_cPropertyGroup =
      HeroInventoryTemplates::BuildPropertyRow(*pageObj, "Filter", {0, 520}, 7);
  // The page wants the object and not the label, so that it can be shown or hidden as a whole.
  page->m_EmptyText = &PopupTemplates::Label(*pageObj, "Empty", {0, 0}, {600, 50})->object();
  popup->m_ResonancePage = page;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {200, -630}, &label)->on_click.add([popup] {
    popup->OnClick_Confirm();
  });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-200, -630}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildResonanceResultPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroResonanceLevelupPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {700, 700});
  frame->add_component<engine::ui::Image>();
  popup->m_heroSlot = ResonanceSlotAt(*frame, "Hero", {0, 80});
  popup->m_level = PopupTemplates::Label(*frame, "Level", {0, -80}, {300, 50});
  engine::SceneObject* skeleton = PopupTemplates::Child(*frame, "Skeleton", {0, 80}, {300, 300});
  popup->m_levelUpSkeleton = skeleton->add_component<engine::anim::UiSkeleton>();
  popup->m_particleEffect = PopupTemplates::Stretched(*frame, "Effect");
  LocalizeString* label = nullptr;
  // The label variable is needed for the call, but nothing here changes the button's text
  // afterwards.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -280}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildResonanceRemovePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroResonanceRemovePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 700});
  frame->add_component<engine::ui::Image>();
  // The slots before and after stand at x = -200 and 200, with their level labels 160 below them.
  popup->m_BeforeSlot = ResonanceSlotAt(*frame, "Before", {-200, 80});
  popup->m_AfterSlot = ResonanceSlotAt(*frame, "After", {200, 80});
  popup->m_BeforeLevel = PopupTemplates::Label(*frame, "BeforeLevel", {-200, -80}, {300, 50});
  popup->m_AfterLevel = PopupTemplates::Label(*frame, "AfterLevel", {200, -80}, {300, 50});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {160, -280}, &label)->on_click.add([popup] {
    popup->OnClick_Confirm();
  });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-160, -280}, &label)->on_click.add([popup] {
    popup->OnClick_Exit();
  });
}

void BuildResonanceLevelupPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<ResonanceLevelupPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 700});
  frame->add_component<engine::ui::Image>();
  popup->m_befLevel = PopupTemplates::Label(*frame, "BeforeLevel", {-200, 150}, {300, 50});
  popup->m_aftLevel = PopupTemplates::Label(*frame, "AfterLevel", {200, 150}, {300, 50});
  popup->m_cpText = PopupTemplates::Label(*frame, "Power", {0, 60}, {400, 50});
  // This window shows the cost in the confirmation and is separate from the one on the screen,
  // though both are filled from GetCurrentCrystalMaterials.
  popup->m_materialWindow = HeroManageTemplates::BuildNeedItemWindow(*frame, {0, -60});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {160, -280}, &label)->on_click.add([popup] {
    popup->OnClick_Confirm();
  });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-160, -280}, &label)->on_click.add([popup] {
    popup->OnClick_Exit();
  });
}

// The resonance screen on the Front layer, initialised.
void ShowResonatingScreen() {
  if (auto* screen =
          GuiManager::Instance()->Show<HeroResonatingPopup>(GuiManager::ELayerType::Front, true))
    screen->InitializeWindow();
}

}  // namespace

std::shared_ptr<const engine::anim::SkeletonData> HeroResonatingPopup::LoadCrystalSkeletonData() {
  // A source function, when one is set, takes the place of the resource manager completely, and
  // its result is returned even if it is null.
  if (CrystalSkeletonSource) return CrystalSkeletonSource();
  auto asset = ResourceManager::Instance()->LoadAsset<engine::anim::SkeletonDataAsset>(
      AssetBundleType::SkeletonUI_01, kCrystalSkeletonName, {"asset"});
  // A failed load gives null, and BuildResonatingScreen passes that on to the crystals as their
  // data.
  return asset ? asset->data() : nullptr;
}

void HeroResonatingPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroResonatingPopup", BuildResonatingScreen);
  GuiManager::RegisterWindow<HeroResonatingPopup>();
  // The lobby's and top menu's openers and the hero screens' named requests show the screen.
  LobbySources::OpenHeroResonatingPopup = [] { ShowResonatingScreen(); };
  InfoPopups::Handle("HeroResonatingPopup", [](const std::string& init, const std::string&) {
    // A request with another method name is ignored. The quitting test comes first, so the window
    // manager is not used during shutdown.
    if (init == "InitializeWindow" && !GuiManager::IsQuitting()) ShowResonatingScreen();
  });
}
void HeroResonanceSelectPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroResonanceSelectPopup", BuildResonanceSelectPopup);
  GuiManager::RegisterWindow<HeroResonanceSelectPopup>();
}
void HeroResonanceLevelupPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroResonanceLevelupPopup", BuildResonanceResultPopup);
  GuiManager::RegisterWindow<HeroResonanceLevelupPopup>();
}
void HeroResonanceRemovePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroResonanceRemovePopup", BuildResonanceRemovePopup);
  GuiManager::RegisterWindow<HeroResonanceRemovePopup>();
}
void ResonanceLevelupPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/ResonanceLevelupPopup", BuildResonanceLevelupPopup);
  GuiManager::RegisterWindow<ResonanceLevelupPopup>();
}

void HeroResonanceScreens::RegisterAll() {
  // The lobby's entry point passes its callback on to the manager, so the lobby code needs no
  // direct call to ResonanceManager.
  LobbySources::ResonanceEnter = [](std::function<void()> entered) {
    Resonance().Send_Enter(std::move(entered));
  };
  HeroSlotTemplates::RegisterTemplates();
  // The screen's slot list refers to this row by its template name, so the row has to be
  // registered before the screen is first built. The popups that the screen and its rows open are
  // registered here as well, which makes this one call enough for the whole feature.
  HeroResonanceSlot::RegisterTemplate();
  HeroResonatingPopup::Register();
  HeroResonanceSelectPopup::Register();
  HeroResonanceLevelupPopup::Register();
  HeroResonanceRemovePopup::Register();
  ResonanceLevelupPopup::Register();
}
