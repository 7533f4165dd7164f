/*
 * Runs the hero promotion screen and the comparison popup that asks for confirmation before a
 * promotion. A tap on a list row goes to HandlerHeroPrmoteRegisterCard, which makes the first hero
 * the main one and later heroes its feeds. Choosing the main hero copies its grade row into
 * TableGradelv, and that copy decides which heroes fit, how many are needed and how empty places
 * look until ClearSlotInven resets it. The popup's Promote button checks the choice and hands it
 * to HeroPromoteInfoPopup, which sends the request. The result comes back through the manager's
 * events, on which the view clears itself and the popup refreshes its buttons.
 */
#include "screens/heroes/growth/HeroPromotePopup.h"

#include <algorithm>
#include <utility>

#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/media/particles.h"
#include "model/ContentType.h"
#include "model/HeroSorters.h"
#include "screens/heroes/growth/HeroPromoteRecmdPopup.h"
#include "screens/heroes/ui/HeroCharcterWindow.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroLevelPopups.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/lobby/LobbySources.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace D = ZKShare::Define;

namespace {

constexpr float kPromoteToastSeconds = 1.0f;

// The instance must exist when this is called. The wipe callback, the help button and the opener
// by name test IsQuitting before they get here.
GuiManager& PromoteGui() { return *GuiManager::Instance(); }
void PromoteToast(const std::string& key, std::vector<std::string> params = {}) {
  PromoteGui().ShowToastMessage(key, kPromoteToastSeconds, std::move(params));
}
// Accepts null, so optional parts of a template can be passed without a test at the call.
void PromoteShown(engine::SceneObject* o, bool shown) {
  if (o) o->set_active(shown);
}

}  // namespace

// ---- HeroPromoteMaterialSlot ----

void HeroPromoteMaterialSlot::Init(Shared<SHero> hero, int32_t property,
                                   std::function<void(HeroPromoteMaterialSlot*)> cb) {
  // The base gets no click handler because a tap here must hand over the row itself, not just its
  // hero. OnClick passes the row to m_onClick, so the handler can change its marks and read
  // IsUnable.
  HeroSlot::Init(hero, nullptr);
  m_onClick = std::move(cb);
  // The effect's colour: the grade's frame colour, fully opaque at the tween's end.
  m_cColor_Begin =
      TweenColor32::From(Helper_Color::GetColors(kFrameColors, hero ? hero->grade : 0));
  // Begin and target share one colour and differ only in alpha, which is forced to 255 on the
  // target. SetSelectAble reads the target, so a row needs Init before its effect shows the right
  // colour.
  m_cColor_Target = m_cColor_Begin;
  m_cColor_Target.a = 255;
  // A long press opens the hero's screen.
  SetLongPressEvent([hero, property] {
    // The lambda holds its own reference to the hero, so the press still opens the hero this Init
    // was given. A row without a hero ignores it.
    if (!hero) return;
    HeroManagePopup::Open("InitalizeHero",
                          {int64_t{hero->heroid}, int64_t{property}, false, false});
  });
  // Rows are bound again to other heroes, so the effect left from the previous one is hidden here.
  // SetHeroSlot sets the marks and the shade anew after this call.
  if (m_curSelectEffect) m_curSelectEffect->object().set_active(false);
}

void HeroPromoteMaterialSlot::OnClick() {
  if (m_onClick) m_onClick(this);
}

// Type 0 marks the main hero and any other type marks a feed. The two marks exclude each other,
// and with isSelect false both go dark whatever the type.
void HeroPromoteMaterialSlot::SetSelectCard(bool isSelect, int32_t type) {
  IsSelect = isSelect;
  if (isSelect && type != 0) {
    PromoteShown(m_curSubSelect.get(), true);
    PromoteShown(m_curMainSelect.get(), false);
  } else {
    PromoteShown(m_curMainSelect.get(), isSelect);
    PromoteShown(m_curSubSelect.get(), false);
  }
  // Selecting stops the colour effect, while deselecting starts it. A caller that wants a plain
  // row with neither mark nor effect must therefore call SetSelectAble(false) afterwards, as
  // SetHeroSlot does.
  SetSelectAble(!isSelect);
}

// Stops the tween before hiding its object, and shows the object before starting the tween. The
// tween runs from white to the grade colour kept by Init.
void HeroPromoteMaterialSlot::SetSelectAble(bool able) {
  TweenImageColor* effect = m_curSelectEffect.get();
  if (!effect) return;
  if (!able) {
    effect->Stop();
    effect->object().set_active(false);
    return;
  }
  effect->object().set_active(true);
  effect->Init(engine::Color{1, 1, 1, 1}, m_cColor_Target.ToColor(), m_durationTime, true);
}

// Besides drawing the shade and the lock, this stores IsUnable, which the tap handler tests first.
// The row stays tappable, so that a tap can explain why the hero cannot be used.
void HeroPromoteMaterialSlot::SetUnAble(bool flag) {
  IsUnable = flag;
  SetActiveShade(flag);
  SetActiveLock(flag);
}

void HeroPromoteMaterialSlot::SetRedDot(bool flag) {
  IsPromoteAble = flag;
  PromoteShown(m_ableIcon.get(), flag);
}

// ---- HeroPromoteFeedSlot ----

void HeroPromoteFeedSlot::Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick,
                               SLOTTYPE kind) {
  // Both ways of filling a place run the base Init first and UpdateSlotType last, since the look
  // chosen for the kind has to override what the base has shown.
  HeroSlot::Init(std::move(hero), std::move(onClick));
  SetOriginalEpicIcon(false);
  UpdateSlotType(kind);
}

void HeroPromoteFeedSlot::InitMaterialSlot(Shared<SHero> hero, int32_t grade,
                                           std::function<void(Shared<SHero>)> onClick,
                                           SLOTTYPE kind) {
  HeroSlot::Init(std::move(hero), std::move(onClick));
  SetOriginalEpicIcon(false);
  // The frame, background and stars come from the grade passed in, not from the hero's own, so a
  // place can show the main hero's face at the grade the feed must have. The star value is the
  // grade less 10: grade 12 passes 2.
  SetFrame(grade);
  SetBackground(grade);
  SetStar(grade - 10);
  UpdateSlotType(kind);
}

void HeroPromoteFeedSlot::UpdateSlotType(SLOTTYPE kind) {
  m_slotType = kind;
  // Half opacity holds for each kind except CHARACTER_SLOT, which raises it to full. It is set
  // before the look is applied.
  m_opacity = 0.5f;
  switch (kind) {
    case SLOTTYPE::CHARACTER_SLOT:
      m_opacity = 1.0f;
      SetFilledLook(true);
      break;
    // Shows a character as a hint of what belongs here. It counts as filled for the look, though
    // no feed has been chosen for it.
    case SLOTTYPE::CHARACTER_OPECITY:
      SetFilledLook(true);
      break;
    case SLOTTYPE::PLUS_SLOT:
      SetFilledLook(false);
      break;
  }
}

// Switches between the character with its level and the empty card with its plus icon. It also
// sets m_isFeed, so HandlerChangeEvent ignores places that show the plus.
void HeroPromoteFeedSlot::SetFilledLook(bool filled) {
  m_isFeed = filled;
  PromoteShown(MountedCard.get(), !filled);
  SetActiveCharacter(filled);
  SetActiveLevel(filled);
  PromoteShown(m_PlusIcon.get(), !filled);
}

// Reacts to two cases: the very hero held here, whose data and level are replaced by a fresh copy,
// and another hero of the same table id, for which just the character is redrawn with that hero's
// skin. Other heroes are ignored.
void HeroPromoteFeedSlot::HandlerChangeEvent(const SHero& hero) {
  if (!m_isFeed || !m_shero) return;
  const bool same = m_shero->heroid == hero.heroid;
  if (!same && m_shero->tableid != hero.tableid) return;
  if (same) {
    SetHero(std::make_shared<SHero>(hero));
    SetLevel(m_shero->level);
  }
  const auto* shown = TableManager::Unit::Base::Find(hero.GetSkinID());
  // A skin with no unit row gives an empty skeleton name instead of stopping the update.
  InitalizeCharacter(shown ? shown->SkeletonDataName : std::string());
}

// The base lets its hero go first, then the place falls back to the plus look, which also turns
// m_isFeed off.
void HeroPromoteFeedSlot::Release() {
  HeroSlot::Release();
  SetFilledLook(false);
}

// ---- HeroPromoteInvenlView ----

void HeroPromoteInvenlView::PlayParticle(ParticleBase* effect, bool loop, float speed) {
  if (!effect) return;
  effect->object().set_active(true);
  effect->InitParticleForUI(nullptr, loop, speed);
}

// Can run each time the popup is entered. Each subscription is removed before it is added, so a
// second Init without a Release between them does not make one event run the handler twice.
void HeroPromoteInvenlView::Init() {
  PromoteShown(m_PromoteEffectIdle ? &m_PromoteEffectIdle->object() : nullptr, false);
  PromoteShown(m_PromoteEffectLight ? &m_PromoteEffectLight->object() : nullptr, false);
  HeroPromoteManager::OnEventResultPromote.remove(this, &HeroPromoteInvenlView::OnResultPromote);
  HeroPromoteManager::OnEventResultPromote.add(this, &HeroPromoteInvenlView::OnResultPromote);
  HeroPromoteManager::OnEventResultMulti.remove(this, &HeroPromoteInvenlView::OnResultMulti);
  HeroPromoteManager::OnEventResultMulti.add(this, &HeroPromoteInvenlView::OnResultMulti);
  HeroHooks::OnChangeAllHeroEvent.remove(this, &HeroPromoteInvenlView::OnChangeAllHero);
  HeroHooks::OnChangeAllHeroEvent.add(this, &HeroPromoteInvenlView::OnChangeAllHero);
  if (ScrollContent_HeroPromote* list = ScrollContent_HeroPromoteMaterial.get()) {
    // The list calls this to bind a row to an index. It has to be in place before SetPropertyIndex
    // below, which updates the list for the first time.
    list->eventItemUpdate = [this](int32_t index, HeroPromoteMaterialSlot* row) {
      SetHeroSlot(index, row);
    };
  }
  SetPropertyIndex(0);
  if (ScrollContent_HeroPromote* list = ScrollContent_HeroPromoteMaterial.get()) {
    if (engine::ui::RectTransform* content = list->contentTransform()) {
      // SetPropertyIndex resets the list just when the property changes. Reopening on property 0
      // would otherwise keep the old scroll position, so the content is moved back to the start
      // here.
      content->anchored_position = {0, 0};
    }
  }
  PromoteShown(m_cHeroCharacterWindow ? &m_cHeroCharacterWindow->object() : nullptr, false);
}

void HeroPromoteInvenlView::Release() {
  // Drops the choice without the sound, since this runs when the popup is left and not on a tap.
  ClearSlotInven(false);
  HeroPromoteManager::OnEventResultPromote.remove(this, &HeroPromoteInvenlView::OnResultPromote);
  HeroPromoteManager::OnEventResultMulti.remove(this, &HeroPromoteInvenlView::OnResultMulti);
  HeroHooks::OnChangeAllHeroEvent.remove(this, &HeroPromoteInvenlView::OnChangeAllHero);
}

// The heroes just used may be gone or changed after a result, so the whole choice is dropped and
// the list is read again.
void HeroPromoteInvenlView::OnResultPromote(const D::SHero&) { ClearSlotInven(true); }
void HeroPromoteInvenlView::OnResultMulti(const std::vector<Shared<D::SHero>>&, bool, bool) {
  ClearSlotInven(true);
}
// Rebuilds the list under the current property. The main hero and the feeds already chosen stay
// chosen.
void HeroPromoteInvenlView::OnChangeAllHero() { SetPropertyIndex(m_nCurProperty); }

// Reads the heroes of one property afresh and redraws. The main hero is not touched, so with one
// chosen the player can change the property and look for feeds there.
void HeroPromoteInvenlView::SetPropertyIndex(int32_t index) {
  if (index != m_nCurProperty && ScrollContent_HeroPromoteMaterial) {
    ScrollContent_HeroPromoteMaterial->Reset();
  }
  m_nCurProperty = index;
  m_curPromoteList.clear();
  HeroManager* heroes = HeroManager::Instance();
  // The whole roster is needed besides the property's heroes, because whether a hero can be
  // promoted is judged against all the heroes owned. Without a roster no entry is marked as
  // promotable.
  const auto roster = heroes->GetHeroList();
  const auto list = heroes->FindHeroListbyProperty(static_cast<PropertyType>(index));
  if (list) {
    for (const auto& hero : *list) {
      if (!hero) continue;
      m_curPromoteList.emplace_back(roster && Helper_Hero::EnablePromote(roster, *hero), hero);
    }
  }
  // A stable sort keeps entries that compare equal in the order the manager gave them, so they do
  // not change places between two refreshes.
  std::stable_sort(m_curPromoteList.begin(), m_curPromoteList.end(), HeroPromoteCompare_Sort{});
  UpdateHeroPromote();
}

// Decides whether a hero may feed the chosen main hero: not the main hero itself, exactly at the
// row's CostGrade, and accepted for the promotion type. Without a main hero nothing is a feed.
bool HeroPromoteInvenlView::IsFeedOf(const D::SHero& hero) const {
  if (!m_sTargetMainHero || hero.heroid == m_sTargetMainHero->heroid) return false;
  if (hero.grade != TableGradelv.CostGrade) return false;
  const auto* mainUnit = TableManager::Unit::Base::Find(m_sTargetMainHero->tableid);
  // Mind the negation: a hero counts as a feed when IsValidPromoteType returns false. A main hero
  // without a unit row accepts no feeds.
  return mainUnit && !HeroPromoteManager::IsValidPromoteType(m_ePromoteType, hero, *mainUnit);
}

// Compares hero ids and not pointers, because a list refresh may bring new objects for the same
// heroes.
bool HeroPromoteInvenlView::IsChosenFeed(const D::SHero& hero) const {
  return std::any_of(m_listTargetSubHero.begin(), m_listTargetSubHero.end(),
                     [&](const Shared<D::SHero>& h) { return h->heroid == hero.heroid; });
}

// The one place that decides which list the rows index into. Row binding, the row count and the
// search by id all go through it, so an index means the same hero in each of them.
const std::vector<PromoteSHero>& HeroPromoteInvenlView::ShownList() const {
  return m_sTargetMainHero ? m_curPromotePossiableList : m_curPromoteList;
}

// Builds the narrowed list when a main hero is chosen, then tells the scroll list its size. It
// must run after each change to the main hero, since ShownList switches lists at that moment.
void HeroPromoteInvenlView::UpdateHeroPromote() {
  m_curPromotePossiableList.clear();
  if (m_sTargetMainHero) {
    for (const PromoteSHero& e : m_curPromoteList) {
      // The main hero stays in the narrowed list so that its row can be tapped again to undo the
      // choice.
      if (e.sHero->heroid == m_sTargetMainHero->heroid || IsFeedOf(*e.sHero)) {
        m_curPromotePossiableList.push_back(e);
      }
    }
  }
  const auto& shown = ShownList();
  if (ScrollContent_HeroPromote* list = ScrollContent_HeroPromoteMaterial.get()) {
    list->TryListUpdate(static_cast<int32_t>(shown.size()));
  }
  if (m_noticeText) {
    m_noticeText->object().set_active(shown.empty());
    m_noticeText->SetLocaleKey(m_sTargetMainHero ? kEmptyWithMain : kEmptyFaction);
  }
}

// Binds one row to one entry of the shown list. An index outside it is ignored, which covers a
// list that has shrunk since the row was asked for.
void HeroPromoteInvenlView::SetHeroSlot(int32_t index, HeroPromoteMaterialSlot* row) {
  const auto& shown = ShownList();
  if (!row || index < 0 || static_cast<size_t>(index) >= shown.size()) return;
  const PromoteSHero& entry = shown[static_cast<size_t>(index)];
  const Shared<D::SHero>& hero = entry.sHero;
  // Also true while no main hero is chosen, so the lines below may use the main hero's marks only
  // when this is false.
  const bool other = !m_sTargetMainHero || hero->heroid != m_sTargetMainHero->heroid;
  row->SetSelectCard(false, 0);
  row->Init(hero, m_nCurProperty,
            [this](HeroPromoteMaterialSlot* r) { HandlerHeroPrmoteRegisterCard(r); });
  // The promotable mark helps in choosing a main hero, so it is hidden once there is one.
  row->SetRedDot(m_sTargetMainHero ? false : entry.isEnable);
  // With no feed grade loaded, as before a main hero is chosen, rows stay plain and usable.
  // Without this early return IsFeedOf would be false for each hero and the whole list would be
  // shaded.
  if (TableGradelv.CostGrade == 0) {
    row->SetSelectCard(false, 0);
    row->SetSelectAble(false);
    row->SetUnAble(false);
    return;
  }
  if (other) {
    row->SetUnAble(!IsFeedOf(*hero));
    if (IsChosenFeed(*hero)) {
      row->SetSelectCard(true, 1);
    } else {
      row->SetSelectAble(false);
    }
    return;
  }
  row->SetUnAble(false);
  row->SetSelectCard(true, 0);
}

// The order of the tests matters. An unusable row is refused first, and a tap on the main hero
// clears everything before the feed branch could take it. A locked hero is refused as a feed but
// may still be chosen as the main hero.
void HeroPromoteInvenlView::HandlerHeroPrmoteRegisterCard(HeroPromoteMaterialSlot* row) {
  const Shared<D::SHero>& hero = row->m_shero;
  if (!hero) return;
  const bool isMain = m_sTargetMainHero && hero->heroid == m_sTargetMainHero->heroid;
  if (row->IsUnable) {
    PromoteToast(kNotMaterial);
  } else if (m_sTargetMainHero && !isMain && hero->locking) {
    PromoteToast(kLocked);
  } else if (isMain) {
    ClearSlotInven(true);
  } else if (!InValidMainTarget()) {
    RegisterSubCard(row);
  } else {
    const auto* unit = TableManager::Unit::Base::Find(hero->tableid);
    const auto* grade = HeroPromoteManager::FindUnitGradeLvByGrade(hero->grade);
    // A main hero must be below its unit's MaxGrade and have an upgradable grade row.
    // RegisterMainCard relies on this test, as it uses the grade row without looking for null.
    if (unit && hero->grade != unit->MaxGrade && grade && grade->Upgradable) {
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
      RegisterMainCard(row);
    } else {
      PromoteToast(kMaxGrade);
    }
  }
}

// Judges by the hero held in the main place, not by m_sTargetMainHero. A missing place, an empty
// one or a hero id of 0 all mean that the next tap chooses a main hero.
bool HeroPromoteInvenlView::InValidMainTarget() const {
  return !_mCFeedSlotBaseMainTarget || !_mCFeedSlotBaseMainTarget->m_shero ||
         _mCFeedSlotBaseMainTarget->m_shero->heroid == 0;
}

// If the feeds must be the same unit, an empty place can show that unit faintly; for other types
// it shows the plus.
HeroPromoteFeedSlot::SLOTTYPE HeroPromoteInvenlView::EmptyKind() const {
  return m_ePromoteType == PromoteType::SameUnit ? HeroPromoteFeedSlot::SLOTTYPE::CHARACTER_OPECITY
                                                 : HeroPromoteFeedSlot::SLOTTYPE::PLUS_SLOT;
}

void HeroPromoteInvenlView::RegisterMainCard(HeroPromoteMaterialSlot* row) {
  m_sTargetMainHero = row->m_shero;
  // The row is copied, so the requirements stay fixed while feeds are chosen. The caller has
  // already found this grade's row.
  TableGradelv = *HeroPromoteManager::FindUnitGradeLvByGrade(m_sTargetMainHero->grade);
  m_ePromoteType = Utils::ParseEnum(TableGradelv.CostType, PromoteType::NONE);
  // The places the row asks for move behind their siblings, in order.
  for (int32_t i = 0;
       i < TableGradelv.CostQTY && static_cast<size_t>(i) < m_cFeedSlotSubTarget.size(); ++i) {
    HeroPromoteFeedSlot* place = m_cFeedSlotSubTarget[static_cast<size_t>(i)].get();
    if (!place) continue;
    // With the built order and a CostQTY of 2, the children end as Main, Feed2, Feed3, Feed0,
    // Feed1. The hidden places then come before those in use.
    place->object().set_last_sibling();
    // Only a hidden place is set up here; ClearSlotInven hides the places again, which makes them
    // ready for the next main hero.
    if (!place->object().active_self()) {
      place->object().set_active(true);
      place->InitMaterialSlot(
          m_sTargetMainHero, TableGradelv.CostGrade,
          [this](Shared<D::SHero> h) { HandlerFeedSubUnRegister(h); }, EmptyKind());
    }
  }
  if (_mCFeedSlotBaseMainTarget) {
    _mCFeedSlotBaseMainTarget->object().set_active(true);
    _mCFeedSlotBaseMainTarget->Init(
        m_sTargetMainHero, [this](Shared<D::SHero>) { ClearSlotInven(true); },
        HeroPromoteFeedSlot::SLOTTYPE::CHARACTER_SLOT);
  }
  row->SetSelectCard(true, 0);
  ShowPortrait(m_sTargetMainHero);
  PlayParticle(m_PromoteEffectIdle.get(), true, 1.0f);
  PlayParticle(m_PromoteEffectLight.get(), false, 1.0f);
  // Comes last because it switches the list to the narrowed one. The tapped row may then be bound
  // to another hero, so nothing after this should rely on it.
  UpdateHeroPromote();
}

// A hero without a unit row still gets a portrait window, with an empty skeleton asset.
void HeroPromoteInvenlView::ShowPortrait(const Shared<D::SHero>& hero) {
  HeroCharcterWindow* portrait = m_cHeroCharacterWindow.get();
  if (!portrait || !hero) return;
  portrait->object().set_active(true);
  const auto* unit = TableManager::Unit::Base::Find(hero->tableid);
  portrait->Init(hero,
                 unit ? GameDataManager::Instance()->GetSkeletalAnimAsset(unit->SkeletonDataName)
                      : SkeletonDataAsset(),
                 false);
}

// A second tap on a chosen feed takes it back. The test goes by hero id, so it works from
// whichever row the hero is bound to.
void HeroPromoteInvenlView::RegisterSubCard(HeroPromoteMaterialSlot* row) {
  if (IsChosenFeed(*row->m_shero)) {
    row->SetSelectCard(false, 1);
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
    ProcessUnRegisterSubCard(row->m_shero);
  } else {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
    ProcessViewbySubCard(row);
  }
}

// Redraws each visible place as empty, with the given hero lending its face. Callers then draw the
// chosen feeds over the first places, so this has to come before that loop. Hidden places are
// skipped because the current grade row does not use them.
void HeroPromoteInvenlView::RefillFeedPlaces(const Shared<D::SHero>& shown) {
  for (size_t i = 0; i < m_cFeedSlotSubTarget.size(); ++i) {
    HeroPromoteFeedSlot* place = m_cFeedSlotSubTarget[i].get();
    if (!place || !place->object().active_self()) continue;
    place->InitMaterialSlot(
        shown, TableGradelv.CostGrade, [this](Shared<D::SHero> h) { HandlerFeedSubUnRegister(h); },
        EmptyKind());
  }
}

void HeroPromoteInvenlView::ProcessViewbySubCard(HeroPromoteMaterialSlot* row) {
  // The number of feeds never goes beyond the row's CostQTY. With a CostQTY of 2 and two heroes
  // chosen, a third tap gives just the message and changes nothing.
  if (static_cast<int32_t>(m_listTargetSubHero.size()) >= TableGradelv.CostQTY) {
    PromoteToast(kAllSelected);
    return;
  }
  RefillFeedPlaces(row->m_shero);
  row->SetSelectCard(true, 1);
  m_listTargetSubHero.push_back(row->m_shero);
  // Feeds fill the places in the order they were chosen: the first goes to place 0, the second to
  // place 1.
  for (size_t i = 0; i < m_listTargetSubHero.size() && i < m_cFeedSlotSubTarget.size(); ++i) {
    HeroPromoteFeedSlot* place = m_cFeedSlotSubTarget[i].get();
    if (!place) continue;
    place->object().set_active(true);
    place->Init(
        m_listTargetSubHero[i], [this](Shared<D::SHero> h) { HandlerFeedSubUnRegister(h); },
        HeroPromoteFeedSlot::SLOTTYPE::CHARACTER_SLOT);
  }
  UpdateHeroPromote();
}

void HeroPromoteInvenlView::ProcessUnRegisterSubCard(const Shared<D::SHero>& hero) {
  if (m_listTargetSubHero.empty()) return;
  // The hero passed in must not be a reference to an element of this same list, since erasing
  // moves the elements while the id is still being compared.
  std::erase_if(m_listTargetSubHero,
                [&](const Shared<D::SHero>& h) { return h->heroid == hero->heroid; });
  RefillFeedPlaces(hero);
  // The remaining feeds close up. If A, B and C were chosen and A is taken back, B and C are drawn
  // in places 0 and 1 and place 2 stays empty. CostGrade suits them all, as IsFeedOf accepts no
  // other grade.
  for (size_t i = 0; i < m_listTargetSubHero.size() && i < m_cFeedSlotSubTarget.size(); ++i) {
    if (HeroPromoteFeedSlot* place = m_cFeedSlotSubTarget[i].get()) {
      place->InitMaterialSlot(
          m_listTargetSubHero[i], TableGradelv.CostGrade,
          [this](Shared<D::SHero> h) { HandlerFeedSubUnRegister(h); },
          HeroPromoteFeedSlot::SLOTTYPE::CHARACTER_SLOT);
    }
  }
  UpdateHeroPromote();
}

// A tap on a place removes its hero when that hero is a chosen feed. Otherwise the place is still
// open and a message names what it needs: the grade, and for the same-unit type the unit's name
// too.
void HeroPromoteInvenlView::HandlerFeedSubUnRegister(Shared<D::SHero> hero) {
  if (hero && IsChosenFeed(*hero)) {
    ProcessUnRegisterSubCard(hero);
    return;
  }
  if (!m_sTargetMainHero) return;
  const std::string grade =
      Localize::TextOrKey("unit_grade_" + std::to_string(TableGradelv.CostGrade));
  if (m_ePromoteType == PromoteType::SameUnit) {
    const auto* unit = TableManager::Unit::Base::Find(m_sTargetMainHero->tableid);
    PromoteToast(kNeedSame, {grade, unit ? Localize::TextOrKey(unit->Name) : ""});
  } else {
    PromoteToast(kNeedPlus, {grade, ""});
  }
}

// Returns the view to having no main hero. The type, the grade row, the main hero and the feeds
// are all reset before SetPropertyIndex, because that call rebuilds the rows from exactly this
// state.
void HeroPromoteInvenlView::ClearSlotInven(bool playSound) {
  m_ePromoteType = PromoteType::NONE;
  TableGradelv = TableData::TableData_Unitgradelv{};
  m_sTargetMainHero = nullptr;
  PromoteShown(m_cHeroCharacterWindow ? &m_cHeroCharacterWindow->object() : nullptr, false);
  if (_mCFeedSlotBaseMainTarget) {
    _mCFeedSlotBaseMainTarget->Release();
    _mCFeedSlotBaseMainTarget->object().set_active(false);
  }
  for (const auto& place : m_cFeedSlotSubTarget) {
    if (!place) continue;
    place->Release();
    place->object().set_active(false);
  }
  m_listTargetSubHero.clear();
  m_curPromotePossiableList.clear();
  // A negative index means no property has been set yet, and 0 is taken. Otherwise the property
  // stays the same, so the list is read again without being scrolled back.
  SetPropertyIndex(m_nCurProperty < 0 ? 0 : m_nCurProperty);
  if (playSound) PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
}

std::vector<int32_t> HeroPromoteInvenlView::GetPromoteFeeds() const {
  return HeroPromoteManager::GetPromoteFeeds(m_listTargetSubHero);
}

// ---- HeroPromotePopup ----

void HeroPromotePopup::OnEnter() {
  HeroPropertySlot::OnChangeCallBackProperty.remove(this, &HeroPromotePopup::OnProperty);
  HeroPropertySlot::OnChangeCallBackProperty.add(this, &HeroPromotePopup::OnProperty);
  HeroPromoteManager::OnEventResultPromote.remove(this, &HeroPromotePopup::OnResultPromote);
  HeroPromoteManager::OnEventResultPromote.add(this, &HeroPromotePopup::OnResultPromote);
  HeroPromoteManager::OnEventResultMulti.remove(this, &HeroPromotePopup::OnResultMulti);
  HeroPromoteManager::OnEventResultMulti.add(this, &HeroPromotePopup::OnResultMulti);
  // Both calls come before RefreshButtons, so that the buttons are decided on the manager's
  // current results.
  HeroPromoteManager::Instance()->FastPromote();
  HeroPromoteManager::Instance()->RecommendPromote();
  RefreshButtons();
  // The popup subscribed before the view does, and the two handle the same result events
  // separately: the popup its buttons, the view its choice.
  if (m_cHeroPromoteInvenView) m_cHeroPromoteInvenView->Init();
  if (m_cHeroPropertySlotWindow) m_cHeroPropertySlotWindow->InitalizeProperty();
}

void HeroPromotePopup::OnLeave() {
  HeroPropertySlot::OnChangeCallBackProperty.remove(this, &HeroPromotePopup::OnProperty);
  HeroPromoteManager::OnEventResultPromote.remove(this, &HeroPromotePopup::OnResultPromote);
  HeroPromoteManager::OnEventResultMulti.remove(this, &HeroPromotePopup::OnResultMulti);
  if (m_cHeroPropertySlotWindow) m_cHeroPropertySlotWindow->Release();
  // Hidden by any way, the view lets its choice and its subscriptions go.
  if (m_cHeroPromoteInvenView) m_cHeroPromoteInvenView->Release();
}

void HeroPromotePopup::OnExit() {
  // The wipe calls back later, when the popup may already be gone. The lambda therefore keeps a
  // Ref and tests it instead of capturing this.
  engine::Ref<HeroPromotePopup> self(this);
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self] {
        HeroPromotePopup* popup = self.get();
        if (!popup || GuiManager::IsQuitting()) return;
        // Names the base class on purpose: calling this class's own OnExit would start the wipe
        // again.
        popup->GuiBase::OnExit();
        PromoteGui().Hide<HeroManagePopup>();
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// Chooses a hero as main when the popup is opened for it. The id is looked for in the list now
// shown, so the popup must have been entered first. An empty id or a hero not in that list changes
// nothing.
void HeroPromotePopup::InitalizePopup(const std::string& heroId) {
  HeroPromoteInvenlView* view = m_cHeroPromoteInvenView.get();
  if (!view || heroId.empty()) return;
  const auto& shown = view->ShownList();
  for (size_t i = 0; i < shown.size(); ++i) {
    if (std::to_string(shown[i].sHero->heroid) != heroId) continue;
    ScrollContent_HeroPromote* list = view->ScrollContent_HeroPromoteMaterial.get();
    if (!list) return;
    // The hero's row is scrolled into view so that it is bound, then taken as if tapped.
    const auto index = static_cast<int32_t>(i);
    // Only bound rows have an instance. If the list still has none after the jump, the choice is
    // silently left to the player.
    if (!list->GetInstance(index)) list->SelectedItemIndex(index);
    if (HeroPromoteMaterialSlot* row = list->GetInstance(index)) {
      view->HandlerHeroPrmoteRegisterCard(row);
    }
    // The loop must end here, since the tap handler can rebuild the very list that is being
    // walked.
    return;
  }
}

void HeroPromotePopup::OnClick_HelpWindow() {
  const auto* help = TableManager::FindContentHelp(ContentType::GoddessTemple);
  if (!help || GuiManager::IsQuitting()) return;
  if (auto* popup = PromoteGui().Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true)) {
    popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
  }
}

// The fast button wins when both apply. The template puts the two at the same position, so they
// must not be visible together.
void HeroPromotePopup::RefreshButtons() {
  const bool fast = isFastPromote();
  PromoteShown(m_obFastPromoteBtn.get(), fast);
  PromoteShown(m_obReccPromoteBtn.get(), !fast && isRecommendPromote());
}

void HeroPromotePopup::OnProperty(int32_t property) {
  if (m_cHeroPromoteInvenView) m_cHeroPromoteInvenView->SetPropertyIndex(property);
}

void HeroPromotePopup::OnResultPromote(const D::SHero&) { RefreshButtons(); }

void HeroPromotePopup::OnResultMulti(const std::vector<Shared<D::SHero>>& heroes, bool, bool) {
  RefreshButtons();
  // The heroes are copied into a list of their own, so the reward window does not depend on the
  // event's argument.
  Helper_Reward::ShowActorReward(std::make_shared<std::vector<Shared<D::SHero>>>(heroes), nullptr);
}

void HeroPromotePopup::OnClick_Promote() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  HeroPromoteInvenlView* view = m_cHeroPromoteInvenView.get();
  if (!view) return;
  const Shared<D::SHero>& main = view->GetTargetSHero();
  // A missing main hero passes this test and is caught by the next one, because the cleared grade
  // row asks for 0 feeds.
  if (main && !HeroManager::Instance()->IsPromote(main)) {
    PromoteToast(kOverlap);
    return;
  }
  const int32_t need = view->TableGradelv.CostQTY;
  // The number must match exactly; a row that asks for 0 feeds is refused as well. With a CostQTY
  // of 3, two chosen feeds give the message.
  if (need == 0 || static_cast<int32_t>(view->GetFeedsHero().size()) != need) {
    PromoteToast(kNoFeeds);
    return;
  }
  if (auto* info = PromoteGui().Show<HeroPromoteInfoPopup>(GuiManager::ELayerType::Front, true)) {
    info->Init(main, view->GetFeedsHero());
  }
}

void HeroPromotePopup::OnClick_FastPromote() {
  // Tested again on the tap, as the button may have been drawn before the last change.
  if (isFastPromote()) {
    PromoteRecommendWindow(HeroPromoteManager::Instance()->FastPromotes, true, false);
  }
}

void HeroPromotePopup::OnClick_Recommend() {
  if (isRecommendPromote()) {
    PromoteRecommendWindow(HeroPromoteManager::Instance()->RecommendPromotes, false, true);
  }
}

void HeroPromotePopup::PromoteRecommendWindow(const HeroPromoteManager::Entries& list, bool isFast,
                                              bool isRec) {
  if (auto* popup = PromoteGui().Show<HeroPromoteRecmdPopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitSetting(list, isFast, isRec);
  }
}

// ---- HeroPromoteInfoView ----

void HeroPromoteInfoView::View(const Shared<D::SHero>& before, const Shared<D::SHero>& after) {
  // One stat bonus is fetched for both sides, so the difference shown comes from the heroes alone.
  const Shared<D::SStatBonus> bonus = BattleStageManager::Instance()->GetCurrentStatBonus(true);
  using Stat = Battle::CharacterStat::StatType;
  auto side = [&](const GradeView& view, HeroPromoteResultSlot* slot,
                  const Shared<D::SHero>& hero) {
    // A missing hero leaves its side as it was.
    if (!hero) return;
    const Battle::CharacterStat stat = Helper_Hero::GetTotalCharacterStat(*hero, bonus, 0);
    auto set = [](const engine::Ref<LocalizeString>& label, const std::string& text) {
      if (label) label->SetCustomText(text);
    };
    set(view.cCombatPower,
        Helper_Currency::ChangeMeasureToNumber(Helper_Hero::GetTotalPowerHero(hero, bonus, 0)));
    set(view.cAttack, HeroLevelResultPopup::GetStat(stat, Stat::ATK));
    set(view.cDefensive, HeroLevelResultPopup::GetStat(stat, Stat::DEF));
    set(view.cStrength, HeroLevelResultPopup::GetStat(stat, Stat::HP));
    // A grade without a row shows a maximum level of 0.
    const auto* grade = HeroPromoteManager::FindUnitGradeLvByGrade(hero->grade);
    set(view.cMaxLevel, std::to_string(grade ? grade->MaxLV : 0));
    // The labels are already filled at this point, so a view without a result slot still shows its
    // numbers.
    if (!slot) return;
    slot->Init(hero, nullptr);
    Utils::SetGradeTitleBackgroundSprite(slot->m_gradeColor.get(), hero->grade);
    Utils::SetGradeTextImageSprite(slot->m_gradeIcon.get(), hero->grade);
  };
  side(m_sGradeView_Bef, m_cHeroSlotCache_Bef.get(), before);
  side(m_sGradeView_Aft, m_cHeroSlotCache_Aft.get(), after);
}

// ---- HeroPromoteInfoPopup ----

void HeroPromoteInfoPopup::Init(const Shared<D::SHero>& main,
                                const std::vector<Shared<D::SHero>>& feeds) {
  if (!main) return;
  m_nMainHeroID = main->heroid;
  m_nSubHeroFeed = feeds;
  // Warns when a feed's unit starts above grade 3 and is not the main hero's own unit. A unit with
  // INITGrade 4 sets the flag and one with 3 does not; a copy of the main hero's unit never does,
  // whatever its grade.
  m_bUseHighUnit = std::any_of(feeds.begin(), feeds.end(), [&](const Shared<D::SHero>& f) {
    const auto* unit = TableManager::Unit::Base::Find(f->tableid);
    return unit && unit->INITGrade > 3 && f->tableid != main->tableid;
  });
  // Works on a clone, so the preview does not change the owned hero. Only the grade goes up by
  // one; the level stays, and the comparison shows what the grade alone brings.
  Shared<D::SHero> after = main->Clone();
  ++after->grade;
  if (m_cHeroPromoteInfoView) m_cHeroPromoteInfoView->View(main, after);
  for (size_t i = 0; i < m_cHeroSlotFeeds.size(); ++i) {
    HeroSlot* slot = m_cHeroSlotFeeds[i].get();
    if (!slot) continue;
    // Each slot is released before it is filled, so nothing remains from an earlier choice. With
    // two feeds, slots 0 and 1 are shown and the others hidden.
    slot->Release();
    slot->object().set_active(i < feeds.size());
    if (i < feeds.size()) slot->Init(feeds[i], nullptr);
  }
}

void HeroPromoteInfoPopup::OnClick_Promote() {
  if (!m_bUseHighUnit) {
    Confirm();
    return;
  }
  // Nothing is sent unless the player agrees; a refusal leaves this popup open with the same
  // choice.
  PromoteGui().ShowMessageBox(GuiManager::ELayerType::Front,
                              [this](bool yes) {
                                if (yes) Confirm();
                              },
                              true, true, {kWarningTitle, kWarningText});
}

void HeroPromoteInfoPopup::Confirm() {
  // Uses the ids and feeds stored by Init, not the view's current choice. The popup closes without
  // waiting for the answer, which reaches the screen through the manager's result events.
  HeroPromoteManager::Instance()->Send_RequestPromote(
      m_nMainHeroID, HeroPromoteManager::GetPromoteFeeds(m_nSubHeroFeed));
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The base exit is called directly, so the back sound in this class's OnExit is not played on a
  // confirmation.
  GuiBase::OnExit();
}

void HeroPromoteInfoPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Releases the feed slots however the popup was closed, as both the confirmation and the back key
// leave through the base.
void HeroPromoteInfoPopup::OnLeave() {
  for (const auto& slot : m_cHeroSlotFeeds) {
    if (slot) slot->Release();
  }
}

void HeroPromoteInfoPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- Templates ----

namespace {

HeroPromoteFeedSlot* BuildFeedPlace(engine::SceneObject& parent, const char* name,
                                    engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {150, 150});
  auto* place = HeroSlotTemplates::Build<HeroPromoteFeedSlot>(*o);
  place->MountedCard = PopupTemplates::Child(*o, "MountedCard", {0, 0}, {150, 150});
  place->m_PlusIcon = PopupTemplates::Child(*o, "Plus", {0, 0}, {60, 60});
  // Built hidden, which RegisterMainCard depends on: it sets up only the feed places that are not
  // active.
  o->set_active(false);
  return place;
}

// A list row: a hero slot with its main and feed marks, its effect and its promotable mark.
void BuildMaterialRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {150, 150};
  auto* row = HeroSlotTemplates::Build<HeroPromoteMaterialSlot>(root);
  row->m_curMainSelect = PopupTemplates::Child(root, "MainSelect", {0, 0}, {150, 150});
  row->m_curSubSelect = PopupTemplates::Child(root, "SubSelect", {0, 0}, {150, 150});
  engine::SceneObject* effect = PopupTemplates::Child(root, "SelectEffect", {0, 0}, {150, 150});
  // The effect covers the whole row and must not catch the taps meant for the slot below it.
  effect->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_curSelectEffect = effect->add_component<TweenImageColor>();
  row->m_ableIcon = PopupTemplates::Child(root, "AbleIcon", {50, 50}, {30, 30});
  for (engine::SceneObject* mark :
       {row->m_curMainSelect.get(), row->m_curSubSelect.get(), effect, row->m_ableIcon.get()}) {
    mark->set_active(false);
  }
}

void BuildPromotePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroPromotePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {1000, 1600});
  frame->add_component<engine::ui::Image>();
  auto* view = frame->add_component<HeroPromoteInvenlView>();
  popup->m_cHeroPromoteInvenView = view;
  view->m_cHeroCharacterWindow =
      HeroPromoteTemplates::Portrait(*frame, "Portrait", {-250, 450}, {400, 500});
  view->m_PromoteEffectIdle = HeroPromoteTemplates::Effect(*frame, "EffectIdle", {-250, 450});
  view->m_PromoteEffectLight = HeroPromoteTemplates::Effect(*frame, "EffectLight", {-250, 450});
  popup->m_cHeroPropertySlotWindow =
      HeroInventoryTemplates::BuildPropertyRow(*frame, "Property", {0, 340}, 6);
  engine::SceneObject* places = PopupTemplates::Child(*frame, "Places", {0, 600}, {900, 200});
  view->_mCFeedSlotBaseMainTarget = BuildFeedPlace(*places, "Main", {-350, 0});
  // Four places stand at x -150, 20, 190 and 360. The loops over the feeds also stop at the number
  // of places, so a row asking for more would need more places here.
  for (int i = 0; i < 4; ++i) {
    view->m_cFeedSlotSubTarget.emplace_back(
        BuildFeedPlace(*places, ("Feed" + std::to_string(i)).c_str(), {-150.0f + 170.0f * i, 0}));
  }
  view->ScrollContent_HeroPromoteMaterial = PopupTemplates::ScrollList<ScrollContent_HeroPromote>(
      *frame, "List", {0, -150}, {900, 800}, HeroPromoteMaterialSlot::kTemplate, 5);
  view->m_noticeText = PopupTemplates::Label(*frame, "Notice", {0, 0}, {600, 60});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Promote", {300, -700}, &label)->on_click.add([popup] {
    popup->OnClick_Promote();
  });
  engine::ui::Button* fast = PopupTemplates::ButtonWithLabel(*frame, "Fast", {0, -700}, &label);
  fast->on_click.add([popup] { popup->OnClick_FastPromote(); });
  // The button's object is kept, not the button, since RefreshButtons only shows or hides it.
  popup->m_obFastPromoteBtn = &fast->object();
  engine::ui::Button* rec = PopupTemplates::ButtonWithLabel(*frame, "Recommend", {0, -700}, &label);
  rec->on_click.add([popup] { popup->OnClick_Recommend(); });
  popup->m_obReccPromoteBtn = &rec->object();
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-300, -700}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
  PopupTemplates::ButtonWithLabel(*frame, "Help", {420, 750}, &label)->on_click.add([popup] {
    popup->OnClick_HelpWindow();
  });
}

// A result slot's grade title: its background and its grade text below the slot.
void BuildGradeTitle(HeroPromoteResultSlot& slot) {
  engine::SceneObject* title =
      PopupTemplates::Child(slot.object(), "GradeTitle", {0, -100}, {200, 50});
  title->add_component<engine::ui::Image>();
  slot.m_gradeColor = title->add_component<AtlasImage>();
  engine::SceneObject* text = PopupTemplates::Child(*title, "Grade", {0, 0}, {120, 40});
  text->add_component<engine::ui::Image>();
  slot.m_gradeIcon = text->add_component<AtlasImage>();
}

void BuildGradeView(engine::SceneObject& parent, const char* name, float x,
                    HeroPromoteInfoView::GradeView& view) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, {x, 0}, {300, 400});
  view.cCombatPower = PopupTemplates::Label(*o, "Power", {0, 150}, {280, 50});
  view.cMaxLevel = PopupTemplates::Label(*o, "MaxLevel", {0, 80}, {280, 50});
  view.cAttack = PopupTemplates::Label(*o, "Attack", {0, 10}, {280, 50});
  view.cDefensive = PopupTemplates::Label(*o, "Defense", {0, -60}, {280, 50});
  // Despite its name, cStrength shows the HP stat.
  view.cStrength = PopupTemplates::Label(*o, "Health", {0, -130}, {280, 50});
}

void BuildInfoPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroPromoteInfoPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 1100});
  frame->add_component<engine::ui::Image>();
  popup->m_cHeroPromoteInfoView = HeroPromoteInfoView::Build(*frame);
  // Four slots stand at x -255, -85, 85 and 255, centred under the comparison.
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* o = PopupTemplates::Child(*frame, ("Feed" + std::to_string(i)).c_str(),
                                                   {-255.0f + 170.0f * i, -300}, {150, 150});
    popup->m_cHeroSlotFeeds.emplace_back(HeroSlotTemplates::Build<HeroSlot>(*o));
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Promote", {160, -480}, &label)->on_click.add([popup] {
    popup->OnClick_Promote();
  });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-160, -480}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

}  // namespace

// Builds both sides with the same parts, mirrored at x -250 and 250, so that View can fill them
// with one routine.
HeroPromoteInfoView* HeroPromoteInfoView::Build(engine::SceneObject& frame) {
  auto* view = frame.add_component<HeroPromoteInfoView>();
  engine::SceneObject* before = PopupTemplates::Child(frame, "BeforeSlot", {-250, 400}, {150, 150});
  view->m_cHeroSlotCache_Bef = HeroSlotTemplates::Build<HeroPromoteResultSlot>(*before);
  BuildGradeTitle(*view->m_cHeroSlotCache_Bef);
  engine::SceneObject* after = PopupTemplates::Child(frame, "AfterSlot", {250, 400}, {150, 150});
  view->m_cHeroSlotCache_Aft = HeroSlotTemplates::Build<HeroPromoteResultSlot>(*after);
  BuildGradeTitle(*view->m_cHeroSlotCache_Aft);
  BuildGradeView(frame, "Before", -250, view->m_sGradeView_Bef);
  BuildGradeView(frame, "After", 250, view->m_sGradeView_Aft);
  return view;
}

HeroCharcterWindow* HeroPromoteTemplates::Portrait(engine::SceneObject& parent, const char* name,
                                                   engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  // The name plate takes the top 80 units and the body the rest. At a height of 500 the plate is
  // centred at 210 and reaches down to 170, just where the body, 420 high and centred at -40,
  // ends.
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  auto* window = o->add_component<HeroCharcterWindow>();
  engine::SceneObject* plate =
      PopupTemplates::Child(*o, "Plate", {0, size.y * 0.5f - 40}, {size.x, 80});
  window->m_cHeroNameWindow = plate->add_component<HeroNameWindow>();
  window->m_cHeroNameWindow->m_UnitName =
      PopupTemplates::Label(*plate, "Name", {0, 0}, {size.x, 80});
  engine::SceneObject* body = PopupTemplates::Child(*o, "Body", {0, -40}, {size.x, size.y - 80});
  window->m_Character = body->add_component<engine::anim::UiSkeleton>();
  // Stays hidden until ShowPortrait has a hero to put in it.
  o->set_active(false);
  return window;
}

ParticleBase* HeroPromoteTemplates::Effect(engine::SceneObject& parent, const char* name,
                                           engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {300, 300});
  auto* effect = o->add_component<ParticleBase>();
  engine::create_object("Main", o)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  // Hidden at first; PlayParticle shows the object and starts the effect.
  o->set_active(false);
  return effect;
}

void HeroPromotePopup::Register() {
  engine::TemplateRegistry::add(HeroPromoteMaterialSlot::kTemplate, BuildMaterialRow);
  engine::TemplateRegistry::add("UI/Popup/HeroPromotePopup", BuildPromotePopup);
  GuiManager::RegisterWindow<HeroPromotePopup>();
  // The lobby's ascension building shows it on the roster's promotions; it fills itself when shown.
  LobbySources::OpenHeroPromotePopup = [] {
    PromoteGui().Show<HeroPromotePopup>(GuiManager::ELayerType::Front, true);
  };
  // The hero screen asks for the popup by name with the hero's id.
  InfoPopups::Handle("HeroPromotePopup", [](const std::string& init, const std::string& args) {
    // Only this one opening call is handled. The arguments are the hero's id as text, which
    // InitalizePopup compares as text too.
    if (init != "InitalizePopup") return;
    if (GuiManager::IsQuitting()) return;
    if (auto* shown = PromoteGui().Show<HeroPromotePopup>(GuiManager::ELayerType::Front, true)) {
      // Follows Show because it searches the list that the view fills on entering.
      shown->InitalizePopup(args);
    }
  });
}

void HeroPromoteInfoPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroPromoteInfoPopup", BuildInfoPopup);
  GuiManager::RegisterWindow<HeroPromoteInfoPopup>();
}
