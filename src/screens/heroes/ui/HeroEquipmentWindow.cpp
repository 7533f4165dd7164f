/*
 * Shows what a hero wears in six slots, opens the matching popup when a slot is tapped, and fills
 * the rows from which a piece is equipped. The window sorts the hero's pieces, signature and
 * artifact into slots by part. Each slot first resets itself, then draws its item or leaves an
 * empty or lock mark. When the hero changed through equipping, slots with a different item run a
 * timed swap instead of redrawing at once; slots, fade images and recorded scales share one index
 * for that. A row sends the equip request and announces the changed hero through a static event.
 */
#include "screens/heroes/ui/HeroEquipmentWindow.h"

#include <memory>
#include <string>

#include "battle/CharacterStat.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/SignatureItemManager.h"
#include "core/Localize.h"
#include "engine/base/enum.h"
#include "engine/ui/graphic.h"
#include "model/DefineSpriteAtlas.h"
#include "model/HEROGRADE.h"
#include "screens/equipment/EquipInfomationPopup.h"
#include "screens/heroes/growth/SignatureItemScreens.h"
#include "screens/heroes/ui/ArtifactInfomationPopup.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/quest/UnlockComponent.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

using ZKShare::Define::EquipParts;
using ZKShare::Define::SArtifact;
using ZKShare::Define::SEquip;
using ZKShare::Define::SHero;

namespace {

// Mark of a slot that can be filled; a signature slot shows a lock icon instead until the hero's
// grade allows it.
constexpr const char* kPlus = "Plus1";
constexpr float kLockToastSeconds = 1.0f;

using HeroScreens::SetShown;

int32_t HeroId(const Shared<SHero>& hero) { return hero ? hero->heroid : 0; }

}  // namespace

// ---- HeroEquipmentSlot ----

void HeroEquipmentSlot::SetEmptyOrLock(const std::string& sprite) {
  if (!m_EmptyOrLock) return;
  SetShown(&m_EmptyOrLock->object(), true);
  m_EmptyOrLock->SetImage(AtlasType::UIICON, sprite);
  // Comes after SetImage because the native size is taken from the sprite just set.
  m_EmptyOrLock->SetNativeSize();
}

void HeroEquipmentSlot::Release() {
  // Returns the slot to its empty look, whatever it showed before. The plus mark is switched on
  // here, so an Init that draws an item has to hide it again, and the red dot stays off until
  // UpdateReddot runs.
  SetActiveClear();
  m_TableInfo = nullptr;
  m_EquipInfo = SEquip{};
  m_ArtifactInfo = SArtifact{};
  SetEmptyOrLock(kPlus);
  if (m_particle) SetShown(&m_particle->object(), false);
  SetDefaultBackground(false);
  SetDefaultFrame();
  SetShown(m_reddot.get(), false);
}

void HeroEquipmentSlot::BindEvent() {
  // Every Init binds again through Begin, so the old subscription is removed first; otherwise one
  // signature change would be handled several times.
  RemoveEvent();
  SignatureItemManager::OnChangeSignature.add(this, &HeroEquipmentSlot::HandleChangeSignature);
  m_bBound = true;
}

void HeroEquipmentSlot::RemoveEvent() {
  // The flag makes a repeated removal do nothing.
  if (!m_bBound) return;
  SignatureItemManager::OnChangeSignature.remove(this, &HeroEquipmentSlot::HandleChangeSignature);
  m_bBound = false;
}

void HeroEquipmentSlot::Begin(const Shared<SHero>& hero) {
  // Common start of the Init methods. The hero is stored last, so the reset cannot affect it.
  Release();
  BindEvent();
  m_HeroInfo = hero;
}

void HeroEquipmentSlot::InitEquipment(const Shared<SHero>& hero) { Begin(hero); }

void HeroEquipmentSlot::InitEquipment(const Shared<SHero>& hero, const SEquip& equip) {
  Begin(hero);
  m_EquipInfo = equip;
  m_TableInfo = TableManager::Equip::Find(equip.tableid);
  // The hero's faction goes along with the piece; 0 stands for no hero.
  QuickInitEquipment(m_TableInfo, equip, 0, hero ? hero->factionid : 0);
  if (m_EmptyOrLock) SetShown(&m_EmptyOrLock->object(), false);
}

void HeroEquipmentSlot::InitSignature(const Shared<SHero>& hero) {
  Begin(hero);
  m_EquipInfo = SignatureItemManager::ConvertSEquip(hero);
  // The lock is the starting state, and it remains if one of the checks below returns early or the
  // grade is too low. From here a slot ends in one of three ways: the item for a level of 0 or
  // more, the plus mark for a hero above S_Plus whose item is not active yet, or the lock.
  SetEmptyOrLock(DefineSpriteAtlas::LOCKICON[0]);
  // For a signature slot this also catches a null hero, which the lines below dereference without
  // a check.
  if (IsLockContent()) return;
  if (!SignatureItemManager::GetSignatureItemTable(hero->tableid)) return;
  if (m_EquipInfo.lv >= 0) {
    m_TableInfo = TableManager::Equip::Find(m_EquipInfo.tableid);
    QuickInitEquipment(m_TableInfo, m_EquipInfo, 0, hero->factionid);
    if (m_EmptyOrLock) SetShown(&m_EmptyOrLock->object(), false);
  } else if (hero->grade > static_cast<int32_t>(HEROGRADE::S_Plus)) {
    SetEmptyOrLock(kPlus);
    // The manager call stands first in the condition, so it runs even when the slot has no
    // particle; swapping the two operands would skip it there.
    if (SignatureItemManager::Instance()->CheckOpenEffectHeroAndRemove(hero->heroid) &&
        m_particle) {
      SetShown(&m_particle->object(), true);
      m_particle->InitParticleForUI(nullptr, false, 1.0f);
    }
  }
}

void HeroEquipmentSlot::InitArtifact(const Shared<SHero>& hero, const SArtifact& artifact) {
  Begin(hero);
  m_ArtifactInfo = artifact;
  // Without an artifact the slot keeps the plus mark set by the reset.
  if (artifact.artifactid <= 0) return;
  m_TableInfo = TableManager::Equip::Find(artifact.artifactid);
  QuickInitArtifact(m_TableInfo, artifact);
  if (m_EmptyOrLock) SetShown(&m_EmptyOrLock->object(), false);
}

bool HeroEquipmentSlot::IsLockContent() const {
  if (m_eEquipType != EquipParts::SIGNATURE) return false;
  // Silent test used while drawing; IsLockContentNotice is the one for taps and may tell the
  // player the reason.
  return !m_HeroInfo || !SignatureItemManager::IsUseSignature(m_HeroInfo);
}

bool HeroEquipmentSlot::IsLockContentNotice() const {
  // True means the tap is refused. Slots for other parts are never refused here, and a missing
  // hero or unit row is refused without a message.
  if (m_eEquipType != EquipParts::SIGNATURE) return false;
  if (!m_HeroInfo) return true;
  const auto* unit = TableManager::Unit::Base::Find(m_HeroInfo->tableid);
  // Hero types that start at another grade never open the signature screens.
  if (!unit || unit->INITGrade != 4) return true;
  if (!SignatureItemManager::GetSignatureItemTable(m_HeroInfo->tableid)) {
    GuiManager::Instance()->ShowToastMessage("Tooltip_Update_Later", kLockToastSeconds);
    return true;
  }
  // The unlock grade itself is enough: with SIGUnlockGrade 7, a hero of grade 7 may open the
  // screens, while one of grade 6 gets the toast naming grade 7 and the unit.
  if (m_HeroInfo->grade >= unit->SIGUnlockGrade) return false;
  GuiManager::Instance()->ShowToastMessage(
      "ui_localize_need_material_for_promote", kLockToastSeconds,
      {engine::enum_name(static_cast<HEROGRADE>(unit->SIGUnlockGrade)),
       Localize::TextOrKey(unit->Name)});
  return true;
}

void HeroEquipmentSlot::OnClick() {
  // Has to come first, as the signature popups below are opened without testing the grade again.
  if (IsLockContentNotice()) return;
  switch (m_eEquipType) {
    case EquipParts::HELMET:
    case EquipParts::ARMOR:
    case EquipParts::WEAPON:
    case EquipParts::BOOTS:
      // An empty slot leads straight to the choice of a piece, a filled one to the details of the
      // piece worn. The details popup gets its own copy of the record, so the slot's copy is not
      // shared with it.
      if (m_EquipInfo.tableid < 1) {
        if (auto* popup = GuiManager::Instance()->Show<EquipChangePopup>(
                GuiManager::ELayerType::Front, true)) {
          popup->InitializePopup(m_HeroInfo, m_EquipInfo, m_eEquipType);
        }
      } else if (auto* popup = GuiManager::Instance()->Show<EquipInfomationPopup>(
                     GuiManager::ELayerType::Front, true)) {
        popup->InitializePopup(m_HeroInfo, TableManager::Equip::Find(m_EquipInfo.tableid),
                               std::make_shared<SEquip>(m_EquipInfo), true);
      }
      break;
    case EquipParts::SIGNATURE:
      // A level below 0 means not activated yet, matching the test in InitSignature; level 0
      // already opens the item's own screen.
      if (m_EquipInfo.lv < 0) {
        if (auto* popup = GuiManager::Instance()->Show<SignatureActivePopup>(
                GuiManager::ELayerType::Front, true)) {
          // After the activation the slot shows the item at the roster hero's level.
          popup->InitPopup(m_HeroInfo, [slot = engine::Ref<HeroEquipmentSlot>(this)] {
            if (!slot) return;
            if (auto current = HeroManager::Instance()->FindHerobyHeroID(HeroId(slot->Hero()))) {
              slot->InitSignature(current);
            }
          });
        }
      } else if (auto* popup = GuiManager::Instance()->Show<SignatureItemPopup>(
                     GuiManager::ELayerType::Front, true)) {
        popup->InitPopup(m_HeroInfo, false);
      }
      break;
    case EquipParts::ARTIFACT: {
      // Decided by the hero's record, not by the artifact the slot last drew, so a change to that
      // record counts even before the slot is redrawn.
      const bool worn = m_HeroInfo && m_HeroInfo->artifact && m_HeroInfo->artifact->artifactid > 0;
      if (worn) {
        if (auto* popup = GuiManager::Instance()->Show<ArtifactInfomationPopup>(
                GuiManager::ELayerType::Front, true)) {
          popup->InitializePopup(m_HeroInfo);
        }
      } else if (auto* popup = GuiManager::Instance()->Show<ArtifactChangePopup>(
                     GuiManager::ELayerType::Front, true)) {
        popup->InitializePopup(m_HeroInfo);
      }
      break;
    }
    default:
      break;
  }
}

void HeroEquipmentSlot::UpdateReddot() {
  bool on = false;
  if (m_eEquipType == EquipParts::SIGNATURE && m_HeroInfo &&
      SignatureItemManager::GetSignatureItemTable(m_HeroInfo->tableid)) {
    // The limit is below 1, not below 0 as in InitSignature. For a hero above S_Plus, level -1 and
    // level 0 both light the dot, although level 0 already draws the item; level 1 turns it off.
    on = m_EquipInfo.lv < 1 && m_HeroInfo->grade > static_cast<int32_t>(HEROGRADE::S_Plus);
  }
  SetShown(m_reddot.get(), on);
}

void HeroEquipmentSlot::HandleChangeSignature(int32_t heroId) {
  if (m_eEquipType != EquipParts::SIGNATURE || heroId != HeroId(m_HeroInfo)) return;
  // Takes the hero from the roster again instead of redrawing the stored record, which may not
  // hold the new signature level.
  InitSignature(HeroManager::Instance()->FindHerobyHeroID(heroId));
  // Needed after InitSignature, because its reset switched the dot off.
  UpdateReddot();
}

// ---- HeroEquipmentWindow ----

HeroEquipmentWindow* HeroEquipmentWindow::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* window = root.add_component<HeroEquipmentWindow>();
  struct Place {
    EquipParts part;
    engine::ui::Vec2 pos;
  };
  // Two columns at x -350 and 350, with three rows 140 apart at y 120, -20 and -160.
  const Place places[] = {
      {EquipParts::HELMET, {-350, 120}},     {EquipParts::ARMOR, {-350, -20}},
      {EquipParts::WEAPON, {350, 120}},      {EquipParts::BOOTS, {350, -20}},
      {EquipParts::SIGNATURE, {-350, -160}}, {EquipParts::ARTIFACT, {350, -160}},
  };
  for (const Place& place : places) {
    const std::string name = engine::enum_name(place.part);
    engine::SceneObject* at =
        Child(root, name.c_str(), place.pos, {ItemSlotTemplate::kSize, ItemSlotTemplate::kSize});
    auto* slot = ItemSlotTemplate::Create<HeroEquipmentSlot>(*at, "Slot");
    slot->m_eEquipType = place.part;
    engine::SceneObject* mark = Child(slot->object(), "EmptyOrLock", {0, 0}, {60, 60});
    mark->add_component<engine::ui::Image>();
    slot->m_EmptyOrLock = mark->add_component<AtlasImage>();
    engine::SceneObject* dot = Child(slot->object(), "RedDot", {45, 45}, {30, 30});
    dot->add_component<engine::ui::Image>();
    dot->set_active(false);
    slot->m_reddot = dot;
    // The effect object starts hidden; InitSignature shows it when the manager reports an opening
    // effect for the hero.
    if (place.part == EquipParts::SIGNATURE) {
      engine::SceneObject* effect = Child(slot->object(), "OpenEffect", {0, 0}, {120, 120});
      slot->m_particle = effect->add_component<ParticleBase>();
      effect->set_active(false);
    }
    if (place.part == EquipParts::ARTIFACT) {
      auto* lock = slot->object().add_component<UnlockComponent>();
      lock->m_eContentUnlockType = ContentType::ArtifactEnhance;
      engine::SceneObject* icon = Child(slot->object(), "Lock", {0, 0}, {60, 60});
      icon->add_component<engine::ui::Image>();
      icon->set_active(false);
      lock->m_lockIconObject = icon;
      lock->m_UnlockObject.emplace();
      window->m_artifactLock = lock;
    }
    // Placed under the slot's holder and not under the slot, so scaling the slot during a swap
    // leaves the fade image at its size.
    engine::SceneObject* fade =
        Child(*at, "FadeOut", {0, 0}, {ItemSlotTemplate::kSize, ItemSlotTemplate::kSize});
    window->m_liFadeOut.emplace_back(fade->add_component<engine::ui::Image>());
    fade->set_active(false);
    // One fade and one slot are added per turn of the loop. Both lists must keep the same length
    // and order, since the swap uses one index for both.
    window->m_liEquipmentSlot.emplace_back(slot);
  }
  return window;
}

void HeroEquipmentWindow::SetArtifactLock() {
  UnlockComponent* lock = m_artifactLock.get();
  if (!lock) return;
  // A worn artifact hides the lock icon whatever the content's unlock state is; without one the
  // unlock component decides. m_ArtifactInfo must be up to date before this call.
  if (m_ArtifactInfo.artifactid != 0) {
    lock->SetLockIcon(false);
  } else {
    lock->Refresh();
  }
}

void HeroEquipmentWindow::RecordOrRestoreScales() {
  // Tweens are stopped first, because one still running would write over the scales restored
  // below.
  for (engine::tween::Tween& t : m_tweens) t.kill();
  m_tweens.clear();
  // The first call records the scales and later ones restore them. That first call must happen
  // before any swap has resized a slot, or the grown size would be kept as the original.
  const bool record = m_liEquipOriginalScale.empty();
  for (size_t i = 0; i < m_liEquipmentSlot.size(); ++i) {
    HeroEquipmentSlot* slot = m_liEquipmentSlot[i].get();
    if (record) {
      // A missing slot still gets an entry, so that the indexes of the two lists stay aligned.
      m_liEquipOriginalScale.push_back(slot ? slot->transform().local_scale()
                                            : engine::Vec3{1, 1, 1});
    } else if (slot && i < m_liEquipOriginalScale.size()) {
      slot->transform().set_local_scale(m_liEquipOriginalScale[i]);
    }
  }
}

void HeroEquipmentWindow::StopSwap() {
  // Every swap still running stops with the remembered one, so no slot stays grown.
  stop_all_sequences();
  m_equipCoroutine = {};
  // Follows the stopping of the sequences: a swap that went on running could start a new tween
  // after the old ones were killed.
  RecordOrRestoreScales();
  for (auto& fade : m_liFadeOut) SetShown(fade ? &fade->object() : nullptr, false);
}

void HeroEquipmentWindow::InitalizeEquipSlot(const Shared<SHero>& hero, bool isEquipEffect) {
  if (!hero) return;
  m_HeroInfo = hero;
  // The list is created on the shared hero record itself, so other holders of the record see it
  // too. The code below uses equips without a null check.
  if (!hero->equips) hero->equips = std::make_shared<std::vector<Shared<SEquip>>>();
  m_ArtifactInfo = hero->artifact ? *hero->artifact : SArtifact{};
  // Runs before the slots are compared. A swap cut off in its first half leaves its slot emptied,
  // and the loop below fills that slot again, directly or with a new swap.
  StopSwap();
  for (size_t i = 0; i < m_liEquipmentSlot.size(); ++i) {
    HeroEquipmentSlot* slot = m_liEquipmentSlot[i].get();
    if (!slot) continue;
    const EquipParts part = slot->EquipType();
    if (part == EquipParts::SIGNATURE) {
      // An equipment change never changes the signature; its own event keeps it current.
      if (!isEquipEffect) slot->InitSignature(hero);
      continue;
    }
    if (part == EquipParts::ARTIFACT) {
      // Comparing ids lets the same artifact with changed values redraw in place. Putting one on,
      // changing it or taking it off runs the swap.
      if (!isEquipEffect || slot->Artifact().artifactid == m_ArtifactInfo.artifactid) {
        slot->InitArtifact(hero, m_ArtifactInfo);
        SetArtifactLock();
      } else {
        // No list index is needed for an artifact, as FillSlot draws it from m_ArtifactInfo.
        m_equipCoroutine = start(CoNewEquip(i, -1), "EquipSwap");
      }
      continue;
    }
    // The pieces are not stored by slot, so the equip table tells which slot a piece belongs to.
    // The first match wins, and null entries are skipped.
    int32_t worn = -1;
    for (size_t e = 0; e < hero->equips->size(); ++e) {
      const Shared<SEquip>& piece = (*hero->equips)[e];
      if (piece &&
          TableManager::Equip::FindEquipSlot(piece->tableid) == static_cast<int32_t>(part)) {
        worn = static_cast<int32_t>(e);
        break;
      }
    }
    if (worn < 0) {
      // A piece that was taken off clears the slot at once, without a swap.
      slot->InitEquipment(hero);
    } else if (!isEquipEffect || slot->Equip().equipid == (*hero->equips)[worn]->equipid) {
      slot->InitEquipment(hero, *(*hero->equips)[worn]);
    } else {
      m_equipCoroutine = start(CoNewEquip(i, worn), "EquipSwap");
    }
  }
  // Last, because the Init calls above switched the dots off.
  UpdateReddot();
}

void HeroEquipmentWindow::FillSlot(size_t index, int32_t equipIndex) {
  HeroEquipmentSlot* slot = m_liEquipmentSlot[index].get();
  if (!slot || !m_HeroInfo) return;
  switch (slot->EquipType()) {
    case EquipParts::SIGNATURE:
      slot->InitSignature(m_HeroInfo);
      break;
    case EquipParts::ARTIFACT:
      slot->InitArtifact(m_HeroInfo, m_ArtifactInfo);
      SetArtifactLock();
      break;
    default:
      // The index was found when the swap began, and the list is shared with others, so its range
      // is tested again before use. A slot whose index no longer fits stays empty.
      if (m_HeroInfo->equips && equipIndex >= 0 &&
          equipIndex < static_cast<int32_t>(m_HeroInfo->equips->size())) {
        slot->InitEquipment(m_HeroInfo, *(*m_HeroInfo->equips)[equipIndex]);
      }
      break;
  }
}

// Runs in two halves of kSwapSeconds each. In the first, the slot is emptied and grows while the
// fade image becomes opaque; the new item is then drawn, and in the second half both go back. If
// the swap is stopped early the closing lines do not run, and StopSwap does that work instead.
engine::Sequence HeroEquipmentWindow::CoNewEquip(size_t index, int32_t equipIndex) {
  HeroEquipmentSlot* slot = m_liEquipmentSlot[index].get();
  engine::ui::Image* fade = index < m_liFadeOut.size() ? m_liFadeOut[index].get() : nullptr;
  const engine::Vec3 original =
      index < m_liEquipOriginalScale.size() ? m_liEquipOriginalScale[index] : engine::Vec3{1, 1, 1};
  engine::Ref<HeroEquipmentSlot> slotRef(slot);
  engine::Ref<engine::ui::Image> fadeRef(fade);
  auto alphaGet = [fadeRef] { return fadeRef ? fadeRef->color.a : 0.0f; };
  auto alphaSet = [fadeRef](float a) {
    if (fadeRef) fadeRef->color.a = a;
  };
  // The slot's scale as a factor of its recorded one.
  auto factor = std::make_shared<float>(1.0f);
  auto scaleGet = [factor] { return *factor; };
  auto scaleSet = [slotRef, original, factor](float f) {
    *factor = f;
    if (slotRef)
      slotRef->transform().set_local_scale({original.x * f, original.y * f, original.z * f});
  };
  if (fade) {
    SetShown(&fade->object(), true);
    fade->color.a = 0.0f;
    m_tweens.push_back(engine::tween::to(alphaGet, alphaSet, 1.0f, kSwapSeconds).target(fade));
  }
  if (slot) {
    // Held in a local pointer of its own, since the next call resets and refills the slot the hero
    // was read from.
    const Shared<SHero> hero = slot->Hero() ? slot->Hero() : m_HeroInfo;
    slot->InitEquipment(hero);  // emptied: cleared, subscribed, the hero kept
    m_tweens.push_back(
        engine::tween::to(scaleGet, scaleSet, kSwapScale, kSwapSeconds).target(slot));
  }
  co_await engine::seconds(kSwapSeconds);
  // Called between the two halves, when the fade has had its full time to cover the change.
  FillSlot(index, equipIndex);
  if (fade) {
    m_tweens.push_back(engine::tween::to(alphaGet, alphaSet, 0.0f, kSwapSeconds).target(fade));
  }
  if (slot) {
    m_tweens.push_back(engine::tween::to(scaleGet, scaleSet, 1.0f, kSwapSeconds).target(slot));
  }
  co_await engine::seconds(kSwapSeconds);
  if (fade) SetShown(&fade->object(), false);
  // Writes the recorded scale itself, so the slot ends exactly there wherever the last tween step
  // left it.
  if (slot) slot->transform().set_local_scale(original);
  m_equipCoroutine = {};
}

void HeroEquipmentWindow::UpdateReddot() {
  for (auto& slot : m_liEquipmentSlot) {
    if (slot) slot->UpdateReddot();
  }
}

void HeroEquipmentWindow::SetActiveEquipmentButton(bool active) {
  for (auto& slot : m_liEquipmentSlot) {
    if (slot) slot->SetEnableBackgroundButton(active);
  }
}

// ---- EquipChangeEntity ----

std::string EquipChangeEntity::PowerText(const SEquip& equip, int32_t heroFaction) {
  // The test for 0 matters: a piece without a bonus has bonusid 0, and SetInformation passes
  // faction 0 when there is no hero, so comparing the two alone would grant the bonus. A bonusid
  // of 3 counts for faction 3 only.
  const bool bonus = equip.bonusid != 0 && equip.bonusid == heroFaction;
  return Helper_Currency::ChangeMeasureToNumber(
      Battle::CharacterStat::GetEquipmentCP(equip.tableid, equip.lv, bonus));
}

void EquipChangeEntity::SetInformation(const SEquip& equip) {
  const auto* row = TableManager::Equip::Find(equip.tableid);
  const int32_t faction = m_ParentInfo ? m_ParentInfo->factionid : 0;
  if (m_EquipName) {
    // A piece without a table row gets an empty name and the colours of grade 0.
    m_EquipName->SetLocaleKey(row ? row->Name : std::string());
    const int32_t grade = row ? row->Grade : 0;
    m_EquipName->SetColor(Helper_Color::GetColors("EquipGradeColors", grade));
    m_EquipName->SetOutlineColor(Helper_Color::GetColors("EquipGradeOutlineColors", grade));
  }
  if (m_TotalPower) m_TotalPower->SetCustomText(PowerText(equip, faction));
}

void EquipChangeEntity::InitializeEntity(const Shared<SHero>& hero, const SEquip& equip) {
  m_ParentInfo = hero;
  m_EquipInfo = equip;
  // What the other two overloads store is cleared here, so a row used again does not keep an old
  // set or an old wearer.
  m_EquipSetInfo.reset();
  m_ChildInfo = {};
  SetShown(m_EquipBtn ? &m_EquipBtn->object() : nullptr, true);
  SetShown(m_ChangeBtn ? &m_ChangeBtn->object() : nullptr, false);
  SetInformation(equip);
  if (m_ItemBox) m_ItemBox->InitItemBox(equip, hero ? hero->factionid : 0);
  SetShown(m_HeroSlot ? &m_HeroSlot->object() : nullptr, false);
}

void EquipChangeEntity::InitializeEntity(const Shared<SHero>& hero, const EquipSetItem& equip) {
  InitializeEntity(hero, equip.Equip ? *equip.Equip : SEquip{});
  // Set after the call above, which resets it. The item box is then drawn a second time, now from
  // the set entry.
  m_EquipSetInfo = equip;
  if (m_ItemBox) m_ItemBox->InitItemBox(equip, hero ? hero->factionid : 0);
}

void EquipChangeEntity::InitializeEntity(const Shared<SHero>& hero, const HeroEquipSet& equipset) {
  m_ParentInfo = hero;
  // This form is for a piece that already has a wearer: the change button replaces the equip
  // button, and the wearer is shown in a hero slot that has no click callback.
  m_ChildInfo = equipset;
  m_EquipSetInfo.reset();
  m_EquipInfo = equipset.Equip ? *equipset.Equip : SEquip{};
  SetShown(m_EquipBtn ? &m_EquipBtn->object() : nullptr, false);
  SetShown(m_ChangeBtn ? &m_ChangeBtn->object() : nullptr, true);
  SetInformation(m_EquipInfo);
  if (m_ItemBox) m_ItemBox->InitItemBox(m_EquipInfo, hero ? hero->factionid : 0);
  if (m_HeroSlot) {
    SetShown(&m_HeroSlot->object(), true);
    m_HeroSlot->Init(equipset.Hero, nullptr);
  }
}

void EquipChangeEntity::Send(int32_t equipId) {
  GuiManager::Instance()->Hide("EquipInfomationPopup");
  GuiManager::Instance()->Hide("EquipChangePopup");
  // Without a hero no request is sent, yet the popups still close and the sound still plays.
  if (m_ParentInfo) {
    // The reply callback captures nothing and raises a static event, so it does not depend on this
    // row, whose popup was hidden above. A null reply raises no event.
    HeroManager::Instance()->Send_EquipHero(m_ParentInfo->heroid, equipId,
                                            [](Shared<SHero> changed) {
                                              if (changed) OnEquipEvent.raise(*changed);
                                            });
  }
  // Played as soon as the request has been handed over, without waiting for the reply.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Hero_Equip);
}

void EquipChangeEntity::OnClickEquip() { Send(m_EquipInfo.equipid); }

void EquipChangeEntity::OnClickChange() {
  // The wearer's record supplies the id; m_EquipInfo steps in when that record holds no piece.
  Send(m_ChildInfo.Equip ? m_ChildInfo.Equip->equipid : m_EquipInfo.equipid);
}
