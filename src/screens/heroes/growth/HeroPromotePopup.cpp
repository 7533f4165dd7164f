#include "screens/heroes/growth/HeroPromotePopup.h"

#include <algorithm>
#include <utility>

#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "model/HeroSorters.h"
#include "screens/heroes/growth/HeroPromoteRecmdPopup.h"
#include "screens/heroes/ui/HeroLevelPopups.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

constexpr float kToastSeconds = 1.0f;

GuiManager& Gui() { return *GuiManager::Instance(); }
void Toast(const std::string& key, std::vector<std::string> params = {}) {
  Gui().ShowToastMessage(key, kToastSeconds, std::move(params));
}
void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->set_active(shown);
}

}  // namespace

// ---- HeroPromoteMaterialSlot ----

void HeroPromoteMaterialSlot::Init(Shared<SHero> hero, int32_t property,
                                   std::function<void(HeroPromoteMaterialSlot*)> cb) {
  HeroSlot::Init(hero, nullptr);
  m_onClick = std::move(cb);
  // A long press opens the hero's screen.
  SetLongPressEvent([hero, property] {
    if (!hero) return;
    HeroManagePopup::Open("InitalizeHero",
                          {int64_t{hero->heroid}, int64_t{property}, false, false});
  });
  SetShown(m_curSelectEffect.get(), false);
}

void HeroPromoteMaterialSlot::OnClick() {
  if (m_onClick) m_onClick(this);
}

void HeroPromoteMaterialSlot::SetSelectCard(bool isSelect, int32_t type) {
  IsSelect = isSelect;
  if (isSelect && type != 0) {
    SetShown(m_curSubSelect.get(), true);
    SetShown(m_curMainSelect.get(), false);
  } else {
    SetShown(m_curMainSelect.get(), isSelect);
    SetShown(m_curSubSelect.get(), false);
  }
  SetSelectAble(!isSelect);
}

void HeroPromoteMaterialSlot::SetSelectAble(bool able) { SetShown(m_curSelectEffect.get(), able); }

void HeroPromoteMaterialSlot::SetUnAble(bool flag) {
  IsUnable = flag;
  SetActiveShade(flag);
  SetActiveLock(flag);
}

void HeroPromoteMaterialSlot::SetRedDot(bool flag) {
  IsPromoteAble = flag;
  SetShown(m_ableIcon.get(), flag);
}

// ---- HeroPromoteFeedSlot ----

void HeroPromoteFeedSlot::Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick,
                               SLOTTYPE kind) {
  HeroSlot::Init(std::move(hero), std::move(onClick));
  SetOriginalEpicIcon(false);
  UpdateSlotType(kind);
}

void HeroPromoteFeedSlot::InitMaterialSlot(Shared<SHero> hero, int32_t grade,
                                           std::function<void(Shared<SHero>)> onClick,
                                           SLOTTYPE kind) {
  HeroSlot::Init(std::move(hero), std::move(onClick));
  SetOriginalEpicIcon(false);
  SetFrame(grade);
  SetBackground(grade);
  SetStar(grade - 10);
  UpdateSlotType(kind);
}

void HeroPromoteFeedSlot::UpdateSlotType(SLOTTYPE kind) {
  m_slotType = kind;
  m_opacity = 0.5f;
  switch (kind) {
    case SLOTTYPE::CHARACTER_SLOT:
      m_opacity = 1.0f;
      SetFilledLook(true);
      break;
    case SLOTTYPE::CHARACTER_OPECITY:
      SetFilledLook(true);
      break;
    case SLOTTYPE::PLUS_SLOT:
      SetFilledLook(false);
      break;
  }
}

void HeroPromoteFeedSlot::SetFilledLook(bool filled) {
  m_isFeed = filled;
  SetShown(MountedCard.get(), !filled);
  SetActiveCharacter(filled);
  SetActiveLevel(filled);
  SetShown(m_PlusIcon.get(), !filled);
}

void HeroPromoteFeedSlot::Release() {
  HeroSlot::Release();
  SetFilledLook(false);
}

// ---- HeroPromoteInvenlView ----

void HeroPromoteInvenlView::Init() {
  HeroPromoteManager::OnEventResultPromote.remove(this, &HeroPromoteInvenlView::OnResultPromote);
  HeroPromoteManager::OnEventResultPromote.add(this, &HeroPromoteInvenlView::OnResultPromote);
  HeroPromoteManager::OnEventResultMulti.remove(this, &HeroPromoteInvenlView::OnResultMulti);
  HeroPromoteManager::OnEventResultMulti.add(this, &HeroPromoteInvenlView::OnResultMulti);
  HeroHooks::OnChangeAllHeroEvent.remove(this, &HeroPromoteInvenlView::OnChangeAllHero);
  HeroHooks::OnChangeAllHeroEvent.add(this, &HeroPromoteInvenlView::OnChangeAllHero);
  SetPropertyIndex(0);
}

void HeroPromoteInvenlView::Release() {
  ClearSlotInven(false);
  HeroPromoteManager::OnEventResultPromote.remove(this, &HeroPromoteInvenlView::OnResultPromote);
  HeroPromoteManager::OnEventResultMulti.remove(this, &HeroPromoteInvenlView::OnResultMulti);
  HeroHooks::OnChangeAllHeroEvent.remove(this, &HeroPromoteInvenlView::OnChangeAllHero);
}

void HeroPromoteInvenlView::OnResultPromote(const D::SHero&) { ClearSlotInven(true); }
void HeroPromoteInvenlView::OnResultMulti(const std::vector<Shared<D::SHero>>&, bool, bool) {
  ClearSlotInven(true);
}
void HeroPromoteInvenlView::OnChangeAllHero() { SetPropertyIndex(m_nCurProperty); }

void HeroPromoteInvenlView::SetPropertyIndex(int32_t index) {
  m_nCurProperty = index;
  m_curPromoteList.clear();
  HeroManager* heroes = HeroManager::Instance();
  const auto roster = heroes->GetHeroList();
  const auto list = heroes->FindHeroListbyProperty(static_cast<PropertyType>(index));
  if (list) {
    for (const auto& hero : *list) {
      if (!hero) continue;
      m_curPromoteList.emplace_back(roster && Helper_Hero::EnablePromote(roster, *hero), hero);
    }
  }
  std::stable_sort(m_curPromoteList.begin(), m_curPromoteList.end(), HeroPromoteCompare_Sort{});
  UpdateHeroPromote();
}

bool HeroPromoteInvenlView::IsFeedOf(const D::SHero& hero) const {
  if (!m_sTargetMainHero || hero.heroid == m_sTargetMainHero->heroid) return false;
  if (hero.grade != TableGradelv.CostGrade) return false;
  const auto* mainUnit = TableManager::Unit::Base::Find(m_sTargetMainHero->tableid);
  return mainUnit && !HeroPromoteManager::IsValidPromoteType(m_ePromoteType, hero, *mainUnit);
}

bool HeroPromoteInvenlView::IsChosenFeed(const D::SHero& hero) const {
  return std::any_of(m_listTargetSubHero.begin(), m_listTargetSubHero.end(),
                     [&](const Shared<D::SHero>& h) { return h->heroid == hero.heroid; });
}

const std::vector<PromoteSHero>& HeroPromoteInvenlView::ShownList() const {
  return m_sTargetMainHero ? m_curPromotePossiableList : m_curPromoteList;
}

void HeroPromoteInvenlView::UpdateHeroPromote() {
  m_curPromotePossiableList.clear();
  if (m_sTargetMainHero) {
    for (const PromoteSHero& e : m_curPromoteList) {
      if (e.sHero->heroid == m_sTargetMainHero->heroid || IsFeedOf(*e.sHero)) {
        m_curPromotePossiableList.push_back(e);
      }
    }
  }
  const auto& shown = ShownList();
  // One row per shown hero; rows beyond the count are hidden.
  while (m_listContent && m_rows.size() < shown.size()) {
    engine::SceneObject* o =
        PopupTemplates::Child(*m_listContent, ("Row" + std::to_string(m_rows.size())).c_str(),
                              {-340.0f + 170.0f * static_cast<float>(m_rows.size() % 5),
                               -170.0f * static_cast<float>(m_rows.size() / 5)},
                              {150, 150});
    auto* row = HeroSlotTemplates::Build<HeroPromoteMaterialSlot>(*o);
    row->m_curMainSelect = PopupTemplates::Child(*o, "MainSelect", {0, 0}, {150, 150});
    row->m_curSubSelect = PopupTemplates::Child(*o, "SubSelect", {0, 0}, {150, 150});
    row->m_curSelectEffect = PopupTemplates::Child(*o, "SelectEffect", {0, 0}, {150, 150});
    row->m_ableIcon = PopupTemplates::Child(*o, "AbleIcon", {50, 50}, {30, 30});
    m_rows.emplace_back(row);
  }
  for (size_t i = 0; i < m_rows.size(); ++i) {
    HeroPromoteMaterialSlot* row = m_rows[i].get();
    if (!row) continue;
    row->object().set_active(i < shown.size());
    if (i < shown.size()) SetHeroSlot(row, shown[i]);
  }
  if (m_noticeText) {
    m_noticeText->object().set_active(shown.empty());
    m_noticeText->SetLocaleKey(m_sTargetMainHero ? kEmptyWithMain : kEmptyFaction);
  }
}

void HeroPromoteInvenlView::SetHeroSlot(HeroPromoteMaterialSlot* row, const PromoteSHero& entry) {
  const Shared<D::SHero>& hero = entry.sHero;
  const bool other = !m_sTargetMainHero || hero->heroid != m_sTargetMainHero->heroid;
  row->SetSelectCard(false, 0);
  row->Init(hero, m_nCurProperty,
            [this](HeroPromoteMaterialSlot* r) { HandlerHeroPrmoteRegisterCard(r); });
  row->SetRedDot(m_sTargetMainHero ? false : entry.isEnable);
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

void HeroPromoteInvenlView::HandlerHeroPrmoteRegisterCard(HeroPromoteMaterialSlot* row) {
  const Shared<D::SHero>& hero = row->m_shero;
  if (!hero) return;
  const bool isMain = m_sTargetMainHero && hero->heroid == m_sTargetMainHero->heroid;
  if (row->IsUnable) {
    Toast(kNotMaterial);
  } else if (m_sTargetMainHero && !isMain && hero->locking) {
    Toast(kLocked);
  } else if (isMain) {
    ClearSlotInven(true);
  } else if (!InValidMainTarget()) {
    RegisterSubCard(row);
  } else {
    const auto* unit = TableManager::Unit::Base::Find(hero->tableid);
    const auto* grade = HeroPromoteManager::FindUnitGradeLvByGrade(hero->grade);
    if (unit && hero->grade != unit->MaxGrade && grade && grade->Upgradable) {
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
      RegisterMainCard(row);
    } else {
      Toast(kMaxGrade);
    }
  }
}

bool HeroPromoteInvenlView::InValidMainTarget() const {
  return !_mCFeedSlotBaseMainTarget || !_mCFeedSlotBaseMainTarget->m_shero ||
         _mCFeedSlotBaseMainTarget->m_shero->heroid == 0;
}

HeroPromoteFeedSlot::SLOTTYPE HeroPromoteInvenlView::EmptyKind() const {
  return m_ePromoteType == PromoteType::SameUnit ? HeroPromoteFeedSlot::SLOTTYPE::CHARACTER_OPECITY
                                                 : HeroPromoteFeedSlot::SLOTTYPE::PLUS_SLOT;
}

void HeroPromoteInvenlView::RegisterMainCard(HeroPromoteMaterialSlot* row) {
  m_sTargetMainHero = row->m_shero;
  TableGradelv = *HeroPromoteManager::FindUnitGradeLvByGrade(m_sTargetMainHero->grade);
  m_ePromoteType = Utils::ParseEnum(TableGradelv.CostType, PromoteType::NONE);
  // The places the row asks for move behind their siblings, in order.
  for (int32_t i = 0;
       i < TableGradelv.CostQTY && static_cast<size_t>(i) < m_cFeedSlotSubTarget.size(); ++i) {
    HeroPromoteFeedSlot* place = m_cFeedSlotSubTarget[static_cast<size_t>(i)].get();
    if (!place) continue;
    place->object().set_last_sibling();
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
  UpdateHeroPromote();
}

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
  if (static_cast<int32_t>(m_listTargetSubHero.size()) >= TableGradelv.CostQTY) {
    Toast(kAllSelected);
    return;
  }
  RefillFeedPlaces(row->m_shero);
  row->SetSelectCard(true, 1);
  m_listTargetSubHero.push_back(row->m_shero);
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
  std::erase_if(m_listTargetSubHero,
                [&](const Shared<D::SHero>& h) { return h->heroid == hero->heroid; });
  RefillFeedPlaces(hero);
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
    Toast(kNeedSame, {grade, unit ? Localize::TextOrKey(unit->Name) : ""});
  } else {
    Toast(kNeedPlus, {grade, ""});
  }
}

void HeroPromoteInvenlView::ClearSlotInven(bool playSound) {
  m_ePromoteType = PromoteType::NONE;
  TableGradelv = TableData::TableData_Unitgradelv{};
  m_sTargetMainHero = nullptr;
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
  HeroPromoteManager::Instance()->FastPromote();
  HeroPromoteManager::Instance()->RecommendPromote();
  RefreshButtons();
  if (m_cHeroPromoteInvenView) m_cHeroPromoteInvenView->Init();
}

void HeroPromotePopup::OnLeave() {
  HeroPropertySlot::OnChangeCallBackProperty.remove(this, &HeroPromotePopup::OnProperty);
  HeroPromoteManager::OnEventResultPromote.remove(this, &HeroPromotePopup::OnResultPromote);
  HeroPromoteManager::OnEventResultMulti.remove(this, &HeroPromotePopup::OnResultMulti);
  if (m_cHeroPromoteInvenView) m_cHeroPromoteInvenView->Release();
}

void HeroPromotePopup::InitalizePopup(const std::string& heroId) {
  if (!m_cHeroPromoteInvenView || heroId.empty()) return;
  for (const auto& row : m_cHeroPromoteInvenView->m_rows) {
    if (row && row->object().active_self() && row->m_shero &&
        std::to_string(row->m_shero->heroid) == heroId) {
      m_cHeroPromoteInvenView->HandlerHeroPrmoteRegisterCard(row.get());
      return;
    }
  }
}

void HeroPromotePopup::RefreshButtons() {
  const bool fast = isFastPromote();
  SetShown(m_obFastPromoteBtn.get(), fast);
  SetShown(m_obReccPromoteBtn.get(), !fast && isRecommendPromote());
}

void HeroPromotePopup::OnProperty(int32_t property) {
  if (m_cHeroPromoteInvenView) m_cHeroPromoteInvenView->SetPropertyIndex(property);
}

void HeroPromotePopup::OnResultPromote(const D::SHero&) { RefreshButtons(); }

void HeroPromotePopup::OnResultMulti(const std::vector<Shared<D::SHero>>& heroes, bool, bool) {
  RefreshButtons();
  Helper_Reward::ShowActorReward(std::make_shared<std::vector<Shared<D::SHero>>>(heroes), nullptr);
}

void HeroPromotePopup::OnClick_Promote() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  HeroPromoteInvenlView* view = m_cHeroPromoteInvenView.get();
  if (!view) return;
  const Shared<D::SHero>& main = view->GetTargetSHero();
  if (main && !HeroManager::Instance()->IsPromote(main)) {
    Toast(kOverlap);
    return;
  }
  const int32_t need = view->TableGradelv.CostQTY;
  if (need == 0 || static_cast<int32_t>(view->GetFeedsHero().size()) != need) {
    Toast(kNoFeeds);
    return;
  }
  if (auto* info = Gui().Show<HeroPromoteInfoPopup>(GuiManager::ELayerType::Front, true)) {
    info->Init(main, view->GetFeedsHero());
  }
}

void HeroPromotePopup::OnClick_FastPromote() {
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
  if (auto* popup = Gui().Show<HeroPromoteRecmdPopup>(GuiManager::ELayerType::Front, true)) {
    popup->InitSetting(list, isFast, isRec);
  }
}

// ---- HeroPromoteInfoView ----

void HeroPromoteInfoView::View(const Shared<D::SHero>& before, const Shared<D::SHero>& after) {
  const Shared<D::SStatBonus> bonus = BattleStageManager::Instance()->GetCurrentStatBonus(true);
  using Stat = Battle::CharacterStat::StatType;
  auto side = [&](const GradeView& view, HeroPromoteResultSlot* slot,
                  const Shared<D::SHero>& hero) {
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
    const auto* grade = HeroPromoteManager::FindUnitGradeLvByGrade(hero->grade);
    set(view.cMaxLevel, std::to_string(grade ? grade->MaxLV : 0));
    if (slot) slot->Init(hero, nullptr);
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
  m_bUseHighUnit = std::any_of(feeds.begin(), feeds.end(), [&](const Shared<D::SHero>& f) {
    const auto* unit = TableManager::Unit::Base::Find(f->tableid);
    return unit && unit->INITGrade > 3 && f->tableid != main->tableid;
  });
  Shared<D::SHero> after = main->Clone();
  ++after->grade;
  if (m_cHeroPromoteInfoView) m_cHeroPromoteInfoView->View(main, after);
  for (size_t i = 0; i < m_cHeroSlotFeeds.size(); ++i) {
    HeroSlot* slot = m_cHeroSlotFeeds[i].get();
    if (!slot) continue;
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
  Gui().ShowMessageBox(GuiManager::ELayerType::Front,
                       [this](bool yes) {
                         if (yes) Confirm();
                       },
                       true, true, {kWarningTitle, kWarningText});
}

void HeroPromoteInfoPopup::Confirm() {
  HeroPromoteManager::Instance()->Send_RequestPromote(
      m_nMainHeroID, HeroPromoteManager::GetPromoteFeeds(m_nSubHeroFeed));
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  GuiBase::OnExit();
}

void HeroPromoteInfoPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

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
  o->set_active(false);
  return place;
}

void BuildPromotePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroPromotePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {1000, 1600});
  frame->add_component<engine::ui::Image>();
  auto* view = frame->add_component<HeroPromoteInvenlView>();
  popup->m_cHeroPromoteInvenView = view;
  engine::SceneObject* places = PopupTemplates::Child(*frame, "Places", {0, 600}, {900, 200});
  view->_mCFeedSlotBaseMainTarget = BuildFeedPlace(*places, "Main", {-350, 0});
  for (int i = 0; i < 4; ++i) {
    view->m_cFeedSlotSubTarget.emplace_back(
        BuildFeedPlace(*places, ("Feed" + std::to_string(i)).c_str(), {-150.0f + 170.0f * i, 0}));
  }
  view->m_listContent = PopupTemplates::Child(*frame, "List", {0, 300}, {900, 800});
  view->m_noticeText = PopupTemplates::Label(*frame, "Notice", {0, 0}, {600, 60});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Promote", {300, -700}, &label)->on_click.add([popup] {
    popup->OnClick_Promote();
  });
  engine::ui::Button* fast = PopupTemplates::ButtonWithLabel(*frame, "Fast", {0, -700}, &label);
  fast->on_click.add([popup] { popup->OnClick_FastPromote(); });
  popup->m_obFastPromoteBtn = &fast->object();
  engine::ui::Button* rec = PopupTemplates::ButtonWithLabel(*frame, "Recommend", {0, -700}, &label);
  rec->on_click.add([popup] { popup->OnClick_Recommend(); });
  popup->m_obReccPromoteBtn = &rec->object();
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-300, -700}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildGradeView(engine::SceneObject& parent, const char* name, float x,
                    HeroPromoteInfoView::GradeView& view) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, {x, 0}, {300, 400});
  view.cCombatPower = PopupTemplates::Label(*o, "Power", {0, 150}, {280, 50});
  view.cMaxLevel = PopupTemplates::Label(*o, "MaxLevel", {0, 80}, {280, 50});
  view.cAttack = PopupTemplates::Label(*o, "Attack", {0, 10}, {280, 50});
  view.cDefensive = PopupTemplates::Label(*o, "Defense", {0, -60}, {280, 50});
  view.cStrength = PopupTemplates::Label(*o, "Health", {0, -130}, {280, 50});
}

void BuildInfoPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroPromoteInfoPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 1100});
  frame->add_component<engine::ui::Image>();
  popup->m_cHeroPromoteInfoView = HeroPromoteInfoView::Build(*frame);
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

HeroPromoteInfoView* HeroPromoteInfoView::Build(engine::SceneObject& frame) {
  auto* view = frame.add_component<HeroPromoteInfoView>();
  engine::SceneObject* before = PopupTemplates::Child(frame, "BeforeSlot", {-250, 400}, {150, 150});
  view->m_cHeroSlotCache_Bef = HeroSlotTemplates::Build<HeroPromoteResultSlot>(*before);
  engine::SceneObject* after = PopupTemplates::Child(frame, "AfterSlot", {250, 400}, {150, 150});
  view->m_cHeroSlotCache_Aft = HeroSlotTemplates::Build<HeroPromoteResultSlot>(*after);
  BuildGradeView(frame, "Before", -250, view->m_sGradeView_Bef);
  BuildGradeView(frame, "After", 250, view->m_sGradeView_Aft);
  return view;
}

void HeroPromotePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroPromotePopup", BuildPromotePopup);
  GuiManager::RegisterWindow<HeroPromotePopup>();
}

void HeroPromoteInfoPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroPromoteInfoPopup", BuildInfoPopup);
  GuiManager::RegisterWindow<HeroPromoteInfoPopup>();
}
