/*
 * Shows a list of automatic promotions whose marked entries go out as one request, and the result
 * of a single promoted hero. InitSetting clones the given entries and updates the scroll list,
 * whose item handler, set in OnEnter, fills a row by its index. A tap flips the row's own mark and
 * raises a static signal with that index, and the popup flips the same entry in its copies. Both
 * sides therefore have to start from the same isSelect value, which the row's Init takes care of.
 * The builders near the end make the objects and connect the buttons, and the Register methods
 * enter them by name.
 */
#include "screens/heroes/growth/HeroPromoteRecmdPopup.h"

#include <string>
#include <utility>

#include "battle/data/AnimationTool.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/SignatureItemManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "screens/heroes/growth/HeroPromotePopup.h"
#include "screens/heroes/ui/HeroCharcterWindow.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- HeroRecommendSlot ----

void HeroRecommendSlot::Init(const RecommendPromote& entry, int32_t index) {
  m_nCurIndex = index;
  if (m_cMainTarget) m_cMainTarget->Init(entry.MainHero, nullptr);
  // Init can run again on a row that showed another entry, so the feed slots are hidden first.
  // Otherwise a row going from three feeds to one would keep two feeds of the old entry.
  for (const auto& slot : m_cFeeds) {
    if (slot) slot->object().set_active(false);
  }
  if (entry.FeedHeros) {
    // Both sizes limit the loop. With two feeds the third slot stays hidden, and with four feeds
    // the fourth is not shown.
    for (size_t i = 0; i < entry.FeedHeros->size() && i < m_cFeeds.size(); ++i) {
      if (!m_cFeeds[i]) continue;
      m_cFeeds[i]->object().set_active(true);
      m_cFeeds[i]->Init((*entry.FeedHeros)[i], nullptr);
    }
  }
  if (m_cMainResult && entry.MainHero) {
    // The preview raises the grade on a clone, so the entry's main hero keeps its own. A main of
    // grade 4 appears as grade 5 in the result slot.
    Shared<D::SHero> after = entry.MainHero->Clone();
    ++after->grade;
    m_cMainResult->Init(after, nullptr);
  }
  // The mark comes from the entry and not from the row's last state, so a row that is filled again
  // shows the choice made for its new entry.
  SetViewSelect(entry.isSelect);
}

void HeroRecommendSlot::SetViewSelect(bool flag) {
  IsSelect = flag;
  if (m_obSelect) m_obSelect->set_active(flag);
}

void HeroRecommendSlot::OnClick_Select() {
  // The row flips its own mark here and OnSelected flips the entry. As both start equal from Init,
  // one flip on either side keeps them equal without sending the value along.
  SetViewSelect(!IsSelect);
  OnSelectedRecomend.raise(m_nCurIndex);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// ---- HeroPromoteRecmdPopup ----

void HeroPromoteRecmdPopup::OnEnter() {
  if (ScrollContent_RecPromote* list = scrollContentRecPromote.get()) {
    list->eventItemUpdate = [this](int32_t index, HeroRecommendSlot* row) {
      // A row index outside the copied entries leaves the row as it was.
      if (row && index >= 0 && static_cast<size_t>(index) < m_recPromotes.size()) {
        row->Init(*m_recPromotes[static_cast<size_t>(index)], index);
      }
    };
  }
  // Removing before adding keeps a single subscription when OnEnter runs again. With two, one tap
  // would flip isSelect twice and leave it unchanged.
  HeroRecommendSlot::OnSelectedRecomend.remove(this, &HeroPromoteRecmdPopup::OnSelected);
  HeroRecommendSlot::OnSelectedRecomend.add(this, &HeroPromoteRecmdPopup::OnSelected);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void HeroPromoteRecmdPopup::OnLeave() {
  // The handler captures this popup by a plain pointer, so it is taken off the list when the popup
  // leaves.
  if (ScrollContent_RecPromote* list = scrollContentRecPromote.get())
    list->eventItemUpdate = nullptr;
  HeroRecommendSlot::OnSelectedRecomend.remove(this, &HeroPromoteRecmdPopup::OnSelected);
}

void HeroPromoteRecmdPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HeroPromoteRecmdPopup::InitSetting(const HeroPromoteManager::Entries& entries, bool isFast,
                                        bool isRec) {
  m_recPromotes.clear();
  for (const auto& entry : entries) {
    if (!entry) continue;
    // Null entries and entries whose clone fails are left out, and row indexes count what was
    // kept. If the second of three entries is dropped, index 1 stands for the third.
    if (auto copy = entry->Clone(); copy.ok()) m_recPromotes.push_back(copy.value());
  }
  m_isFastPromote = isFast;
  m_isRecPromote = isRec;
  if (ScrollContent_RecPromote* list = scrollContentRecPromote.get()) {
    // The update follows the filling of m_recPromotes because the item handler reads that vector
    // by row index.
    list->TryListUpdate(static_cast<int32_t>(m_recPromotes.size()));
  }
  // The fast text wins when both flags are set, and the general text is used when neither is.
  if (m_info) m_info->SetLocaleKey(isFast ? kFastInfo : isRec ? kRecommendInfo : kInfo);
}

void HeroPromoteRecmdPopup::OnSelected(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= m_recPromotes.size()) return;
  m_recPromotes[static_cast<size_t>(index)]->isSelect =
      !m_recPromotes[static_cast<size_t>(index)]->isSelect;
}

void HeroPromoteRecmdPopup::OnClick_SendRequest() {
  // The request takes the marked entries in list order. With none marked, nothing is sent and the
  // popup stays open.
  HeroPromoteManager::Entries selected;
  for (const auto& entry : m_recPromotes) {
    if (entry->isSelect) selected.push_back(entry);
  }
  if (selected.empty()) return;
  HeroPromoteManager::Instance()->Send_RequestPromoteMulti(selected, m_isFastPromote,
                                                           m_isRecPromote);
  // Leaving through the base class skips this popup's own OnExit, and with it the back sound.
  GuiBase::OnExit();
}

// ---- HeroPromoteResultPopup ----

void HeroPromoteResultPopup::SetInit(const Shared<D::SHero>& hero) {
  if (!hero) return;
  m_sHeroResult = hero;
  // The values before the promotion are rebuilt from the promoted hero: a clone with its grade
  // lowered by one, so grade 5 is compared with grade 4. The other fields of the clone stay as
  // they are in the promoted hero.
  m_sHeroPrivous = hero->Clone();
  --m_sHeroPrivous->grade;
  const auto* unit = TableManager::Unit::Base::Find(hero->tableid);
  if (HeroCharcterWindow* portrait = m_cHeroNameWindow.get()) {
    portrait->object().set_active(true);
    // When the unit table has no row for the hero, the portrait still opens, with an empty
    // skeleton asset.
    portrait->Init(hero,
                   unit ? GameDataManager::Instance()->GetSkeletalAnimAsset(unit->SkeletonDataName)
                        : SkeletonDataAsset(),
                   true);
  }
  if (m_cHeroPromoteInfoView) m_cHeroPromoteInfoView->View(m_sHeroPrivous, m_sHeroResult);
  HeroPromoteInvenlView::PlayParticle(m_LvupEffect.get(), false, 1.0f);
  // The sequence is kept in a slot so that OnLeave can stop it. A popup left within the delay then
  // does not set the win animation.
  m_ieWin.start(*this, CoWinAnimation(), "HeroPromoteResultPopup.Win");
  if (SignatureItemManager::IsUseSignatureSameGrade(hero->heroid)) {
    SignatureItemManager::Instance()->AddOpenEffectHero(hero->heroid);
    GuiManager::Instance()->ShowToastMessage(kSignatureActivated, kSignatureToastSeconds,
                                             engine::Vec3{0, kSignatureToastRise, 0}, {});
  }
}

engine::Sequence HeroPromoteResultPopup::CoWinAnimation() {
  co_await engine::seconds(kWinDelay);
  AnimationTool::SetAnimation(AnimationTool::AnimationShowType::WIN, true, kWinLoops);
}

void HeroPromoteResultPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_UnitGrade_Success);
}

void HeroPromoteResultPopup::OnLeave() { m_ieWin.stop(); }

void HeroPromoteResultPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- Templates ----

namespace {

// A row: the main, three feeds, the main after the promotion and the selected mark over its
// toggle.
void BuildRecommendRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 170};
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<HeroRecommendSlot>();
  engine::SceneObject* main = PopupTemplates::Child(root, "Main", {-370, 0}, {150, 150});
  row->m_cMainTarget = HeroSlotTemplates::Build<HeroSlotInventory>(*main);
  // The feeds lie at x = -200, -80 and 40, between the main at -370 and the result at 300.
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* feed = PopupTemplates::Child(root, ("Feed" + std::to_string(i)).c_str(),
                                                      {-200.0f + 120.0f * i, 0}, {110, 110});
    row->m_cFeeds.emplace_back(HeroSlotTemplates::Build<HeroSlotInventory>(*feed, 110));
  }
  engine::SceneObject* result = PopupTemplates::Child(root, "Result", {300, 0}, {150, 150});
  row->m_cMainResult = HeroSlotTemplates::Build<HeroSlotInventory>(*result);
  row->m_obSelect = PopupTemplates::Child(root, "Select", {420, 0}, {50, 50});
  LocalizeString* label = nullptr;
  // The toggle sits at the same place as the selected mark. Its handler holds the row by plain
  // pointer, and both belong to the same root object.
  PopupTemplates::ButtonWithLabel(root, "Toggle", {420, 0}, &label)->on_click.add([row] {
    row->OnClick_Select();
  });
}

void BuildRecmdPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroPromoteRecmdPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_info = PopupTemplates::Label(*frame, "Info", {0, 620}, {900, 60});
  popup->scrollContentRecPromote = PopupTemplates::ScrollList<ScrollContent_RecPromote>(
      *frame, "List", {0, 0}, {950, 900}, HeroRecommendSlot::kTemplate, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Send", {200, -620}, &label)->on_click.add([popup] {
    popup->OnClick_SendRequest();
  });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-200, -620}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildResultPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroPromoteResultPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 1100});
  frame->add_component<engine::ui::Image>();
  popup->m_cHeroPromoteInfoView = HeroPromoteInfoView::Build(*frame);
  popup->m_cHeroNameWindow =
      HeroPromoteTemplates::Portrait(*frame, "Portrait", {0, 250}, {400, 400});
  popup->m_LvupEffect = HeroPromoteTemplates::Effect(*frame, "LevelUpEffect", {0, 250});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -480}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

}  // namespace

void HeroPromoteRecmdPopup::Register() {
  // The row is entered under the constant that BuildRecmdPopup gives to its scroll list, so the
  // two names cannot drift apart.
  engine::TemplateRegistry::add(HeroRecommendSlot::kTemplate, BuildRecommendRow);
  engine::TemplateRegistry::add("UI/Popup/HeroPromoteRecmdPopup", BuildRecmdPopup);
  GuiManager::RegisterWindow<HeroPromoteRecmdPopup>();
}

void HeroPromoteResultPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroPromoteResultPopup", BuildResultPopup);
  GuiManager::RegisterWindow<HeroPromoteResultPopup>();
  // The promotion manager's result window (after a promotion, and for a received hero) is this
  // popup with a copy of the hero.
  HeroHooks::OpenHeroRewardWindow = [](const D::SHero& hero) {
    // This test comes before Instance(), so the manager is not asked for a window while the
    // program is quitting.
    if (GuiManager::IsQuitting()) return;
    if (auto* result = GuiManager::Instance()->Show<HeroPromoteResultPopup>(
            GuiManager::ELayerType::Front, true)) {
      // The hook receives the hero by reference, while SetInit keeps a shared pointer. The new
      // object lets the popup hold the hero after the caller's one is gone.
      result->SetInit(std::make_shared<D::SHero>(hero));
    }
  };
}
