/*
 * Draws the parts of the resonance screen from the state of ResonanceManager and turns taps into
 * requests or popups. A slot row stores its record and the end of its cool-down, then derives its
 * look, its timer and the effect of a tap from the same few facts through ResonanceRules. The hero
 * views and the crystals switch between a filled and an empty state, and a crystal can also report
 * the end of an animation. The drop-down listens to its own event, so that a choice closes it.
 * Rows can be filled again, so timers and listeners are replaced and not added up.
 */
#include "screens/heroes/growth/HeroResonanceWidgets.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "account/AccountManager.h"
#include "account/Helper_Resonance.h"
#include "battle/Utils_Skeleton.h"
#include "content/heroes/ResonanceManager.h"
#include "content/heroes/ResonanceRules.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "screens/heroes/growth/HeroResonatingPopup.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using HeroResonanceScreens::Resonance;

namespace {

// The callback of a slot request: the slot event's handlers as they are when it is sent.
std::function<void()> SlotEventNow() {
  // Without handlers the request gets an empty function in place of one that would raise nothing.
  if (HeroResonanceSlot::OnChangeEvent.empty()) return nullptr;
  return [handlers = HeroResonanceSlot::OnChangeEvent] { handlers.raise(); };
}

}  // namespace

// ---- HeroResonanceSlot ----

int32_t HeroResonanceSlot::nOpenResonanceCount() const { return Resonance().GetResonanceSlot(); }

void HeroResonanceSlot::InitializeSlot(int32_t nIndex, Shared<D::SResonanceHero> hero) {
  // The index, the record and slotopen are set before SetView and StartTimer, because HoldsHero
  // and IsCleaning read them.
  nSlotIndex = nIndex;
  resonanceInfo = std::move(hero);
  const Shared<D::SResonanceSlot> cooling = Resonance().GetResonanceSlotTime(nIndex);
  // A slot without a cool-down record gets the smallest date, which lies before the server time,
  // so IsCleaning is false.
  slotopen = cooling ? cooling->open : engine::DateTime::min_value();
  auto onTap = [this](Shared<D::SHero> h) { CallbackSelectHero(std::move(h)); };
  if (!HoldsHero()) {
    heroInfo = std::make_shared<D::SHero>();
    if (m_HeroSlot) {
      // Init is called for an empty slot too, since it is the call that passes on the tap handler.
      // Clear then follows it.
      m_HeroSlot->Init(heroInfo, onTap);
      m_HeroSlot->Clear();
    }
  } else {
    // The false flag asks for the hero as it stands in resonance. HeroResonanceRemovePopup passes
    // true for its view after the removal.
    heroInfo = ResonanceManager::ConvertResonanceSHero(false, *resonanceInfo);
    if (m_HeroSlot) m_HeroSlot->Init(heroInfo, onTap);
  }
  SetView();
  StartTimer();
  SetReddot();
}

void HeroResonanceSlot::SetView() {
  // CallbackSelectHero gives TapOf the same kind of facts, so a change to them has to be made in
  // both places to keep look and tap in agreement.
  const ResonanceRules::SlotLook look =
      ResonanceRules::LookOf({nSlotIndex, nOpenResonanceCount(), HoldsHero(), IsCleaning()});
  SetActiveObject(look.lock, look.plus, look.shade);
}

void HeroResonanceSlot::SetActiveObject(bool bLock, bool bPlus, bool bFade) {
  if (m_HeroSlot) {
    m_HeroSlot->SetActiveLock(bLock);
    m_HeroSlot->SetActiveShade(bFade);
  }
  HeroScreens::SetShown(m_PlusIcon.get(), bPlus);
}

void HeroResonanceSlot::SetReddot() { HeroScreens::SetShown(m_reddot.get(), false); }

bool HeroResonanceSlot::IsCleaning() const {
  // The comparison is strict: at the very moment of slotopen the slot no longer counts as cooling
  // down. It uses the server's time and not the device clock.
  return TimeManager::Instance()->GetServerNow() < slotopen;
}

void HeroResonanceSlot::StartTimer() {
  // The old timer may belong to the slot this row showed before. On an inactive object no sequence
  // is started, and the remaining time is written once.
  ieTimer.stop();
  if (!object().active_in_hierarchy()) {
    HeroScreens::SetShown(m_TimerPatent.get(), IsCleaning());
    if (IsCleaning()) RefreshTimerText();
    return;
  }
  ieTimer.start(*this, CoTimer(), "HeroResonanceSlot.Timer");
}

void HeroResonanceSlot::RefreshTimerText() {
  char text[ResonanceRules::kCoolTimeChars];
  ResonanceRules::CoolTimeText(slotopen - TimeManager::Instance()->GetServerNow(), text);
  // CoTimer comes here in each frame of the cool-down, so an unchanged text returns before the
  // label is touched.
  if (std::string_view(text) == m_timerText) return;
  // The copy reads as many characters as m_timerText holds, 24, so kCoolTimeChars must not be
  // smaller than that.
  std::memcpy(m_timerText, text, sizeof m_timerText);
  if (m_Timer) m_Timer->SetCustomText(m_timerText);
}

engine::Sequence HeroResonanceSlot::CoTimer() {
  HeroScreens::SetShown(m_TimerPatent.get(), IsCleaning());
  // The condition is read anew in each frame. A slot that is not cooling down skips the loop, and
  // its look is set again one frame later.
  while (IsCleaning()) {
    RefreshTimerText();
    co_await engine::next_frame();
  }
  co_await engine::next_frame();
  SetView();
}

void HeroResonanceSlot::CallbackSelectHero(Shared<D::SHero> hero) {
  GuiManager* gui = GuiManager::Instance();
  // The index is copied because the answer to the message box comes later, when this row may
  // already show another slot.
  const int32_t index = nSlotIndex;
  // Whether the slot holds a hero is judged here by the tapped hero, with a heroid above 0, and
  // not by resonanceInfo.
  switch (ResonanceRules::TapOf(
      {nSlotIndex, nOpenResonanceCount(), hero && hero->heroid > 0, IsCleaning()})) {
    case ResonanceRules::SlotTap::Remove:
      if (auto* popup = gui->Show<HeroResonanceRemovePopup>(GuiManager::ELayerType::Front, true);
          popup && resonanceInfo) {
        popup->InitializeWindow(*resonanceInfo);
      }
      return;
    case ResonanceRules::SlotTap::PreStepToast:
      gui->ShowToastMessage(kPreStepToast, 1.0f);
      return;
    case ResonanceRules::SlotTap::BuySlot:
      // The two choices differ in the last argument, 0 or 1. SlotEventNow runs when a choice is
      // made and not when the popup opens.
      Helper_Resonance::OpenBuyResonanceSlotPopup([] { Resonance().Send_Open(SlotEventNow(), 0); },
                                                  [] { Resonance().Send_Open(SlotEventNow(), 1); });
      return;
    case ResonanceRules::SlotTap::Select:
      if (auto* popup = gui->Show<HeroResonanceSelectPopup>(GuiManager::ELayerType::Front, true))
        popup->InitializeWindow(index);
      return;
    case ResonanceRules::SlotTap::QuickClean: {
      const Rewards cost = Helper_Resonance::GetCleaningReward();
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
      AccountUi* ui = AccountManager::Ui();
      if (!ui) return;
      ui->ShowBuyMessageBox(cost.Currency.CurrencyType, cost.Currency.Amount, kCleanTitle,
                            Localize::TextOrKey(kCleanText, {std::to_string(cost.Currency.Amount)}),
                            [index](bool yes) {
                              // The clearing request goes out on a yes alone, and without an
                              // account UI the question is not asked at all.
                              if (yes) Resonance().Send_Clean(SlotEventNow(), index);
                            });
      return;
    }
  }
}

void HeroResonanceSlot::RegisterTemplate() {
  engine::TemplateRegistry::add(kTemplate, [](engine::SceneObject& root) {
    // The hero slot is built first because the row borrows its red dot.
    auto* hero = HeroSlotTemplates::Build<HeroSlotInventory>(root);
    auto* row = root.add_component<HeroResonanceSlot>();
    row->m_HeroSlot = hero;
    row->m_reddot = hero->m_redDot.get();
    engine::SceneObject* plus = PopupTemplates::Child(root, "Plus", {0, 0}, {60, 60});
    // The plus lies over the hero slot and must not catch the tap meant for it.
    plus->add_component<engine::ui::Image>()->raycast_target = false;
    row->m_PlusIcon = plus;
    engine::SceneObject* timer = PopupTemplates::Child(root, "Timer", {0, -40}, {150, 40});
    row->m_TimerPatent = timer;
    row->m_Timer = PopupTemplates::Label(*timer, "Text", {0, 0}, {150, 40});
    timer->set_active(false);
  });
}

// ---- HeroResonanceCharacter ----

void HeroResonanceCharacter::InitializeCharacter(Shared<D::SHero> hero) {
  heroInfo = std::move(hero);
  baseInfo = heroInfo ? TableManager::Unit::Base::Find(heroInfo->tableid) : nullptr;
  SetView();
}

void HeroResonanceCharacter::SetView() {
  // Showing the figure and level again undoes an earlier Clear or the hiding at the end of
  // CoParticle.
  HeroScreens::SetShown(m_Particle.get(), false);
  if (m_Character) m_Character->object().set_active(true);
  HeroScreens::SetShown(m_LevelParent.get(), true);
  if (m_Level && heroInfo) m_Level->SetCustomText("Lv " + std::to_string(heroInfo->level));
  if (m_Character && baseInfo) {
    Utils::SetSkeletonGraphics(m_Character.get(), baseInfo, heroInfo.get(), false, kIdle, "", true,
                               false, false);
  }
}

void HeroResonanceCharacter::Clear() {
  HeroScreens::SetShown(m_Particle.get(), false);
  if (m_Character) m_Character->object().set_active(false);
  HeroScreens::SetShown(m_LevelParent.get(), false);
}

void HeroResonanceCharacter::PlayParticle() {
  // Without an effect object nothing is started, so the figure and the level stay visible as well.
  if (!m_Particle) return;
  m_ieParticle.start(*this, CoParticle(), "HeroResonanceCharacter.Particle");
}

engine::Sequence HeroResonanceCharacter::CoParticle() {
  HeroScreens::SetShown(m_Particle.get(), true);
  // The effect object itself stays shown after the wait, until SetView or Clear hides it.
  co_await engine::seconds(m_ParticleDuration);
  if (m_Character) m_Character->object().set_active(false);
  HeroScreens::SetShown(m_LevelParent.get(), false);
}

// ---- ResonanceCrystalEntity ----

const char* ResonanceCrystalEntity::AnimName(CrystalAnim anim) {
  switch (anim) {
    case CrystalAnim::IDLE_CRYSTAL:
      return "idle_crystal";
    case CrystalAnim::IDLE_NO:
      return "idle_no";
    case CrystalAnim::IN:
      return "in";
    case CrystalAnim::LEVEL_UP:
      return "level_up";
  }
  return "";
}

void ResonanceCrystalEntity::on_create() {
  if (m_crystal && !m_crystal->initialized()) m_crystal->initialize(false);
}

void ResonanceCrystalEntity::InitializeEntity(int32_t index) {
  nIndex = index;
  // With a count of 3, the crystals 0, 1 and 2 are filled and 3 and 4 are empty.
  const bool filled = index < Resonance().GetCrystalCount();
  SetAnim(filled ? CrystalAnim::IDLE_CRYSTAL : CrystalAnim::IDLE_NO, true, 0, nullptr);
}

void ResonanceCrystalEntity::SetAnim(CrystalAnim anim, bool loop, float time,
                                     std::function<void()> callback) {
  engine::anim::UiSkeleton* view = m_crystal.get();
  if (!view) return;
  const char* name = AnimName(anim);
  if (const auto* current = view->current(); current && current->name == name) return;
  if (!view->initialized()) view->initialize(false);
  view->set_animation(name, loop);
  // The new animation starts at `time`: moved there at once.
  if (time > 0) view->advance(time);
  onCompleteSkeletonCallback = std::move(callback);
  // The previous listener is removed first. Otherwise one finished animation would call the
  // callback once for each earlier SetAnim.
  view->on_complete.remove(m_completeListener);
  m_completeListener = view->on_complete.add([this] { HandleComplete(); });
}

float ResonanceCrystalEntity::GetCurrentAnimTime() const {
  return m_crystal ? m_crystal->animation_time() : 0.0f;
}

void ResonanceCrystalEntity::HandleComplete() {
  if (onCompleteSkeletonCallback) onCompleteSkeletonCallback();
}

// ---- HeroResonanceDropdown ----

void HeroResonanceDropdown::InitializeDropdown(ResonanceSortType) {
  ViewDropdown(false);
  SetDropdown();
}

void HeroResonanceDropdown::ViewDropdown(bool isShow) {
  m_bIsShow = isShow;
  HeroScreens::SetShown(m_ToggleBackground.get(), isShow);
  for (const ResonanceToggle& t : m_liToggle) {
    if (t.toggle) t.toggle->object().set_active(isShow);
  }
  // An open list holds exactly one subscription and a closed list none, however often this is
  // called. A choice reaches HandlerDropDown, which closes the list again.
  OnChangeDropdownEvent.remove(this, &HeroResonanceDropdown::HandlerDropDown);
  if (isShow) OnChangeDropdownEvent.add(this, &HeroResonanceDropdown::HandlerDropDown);
}

void HeroResonanceDropdown::SetDropdown() {
  for (const ResonanceToggle& t : m_liToggle) {
    engine::ui::Toggle* toggle = t.toggle.get();
    if (!toggle) continue;
    // Clearing first keeps a second initialisation from raising the event twice for one choice. It
    // also drops listeners added elsewhere.
    toggle->on_value_changed.clear();
    const ResonanceSortType type = t.type;
    toggle->on_value_changed.add([this, type](bool on) {
      // Going off raises nothing, so a change from one toggle to another gives one event, with the
      // type of the new one.
      if (on) OnChangeDropdownEvent.raise(type);
    });
  }
}
