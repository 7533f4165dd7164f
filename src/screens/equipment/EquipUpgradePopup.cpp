/*
 * Lets the player pick items and spare equipment to feed to one piece, previews the result and
 * sends the upgrade. m_Feed holds the selection with the level, experience and gold it would lead
 * to; the texts, stars, slider and preview stats are drawn from it, so a selection changes m_Feed
 * first and refreshes the display afterwards. A row's click arrives through the static
 * OnSelectItemEvent, and the list asks for row contents through eventItemUpdate; both are
 * connected in OnEnter and cut in OnLeave. A successful reply runs InitializePopup again with the
 * old level, which is how the upgrade effects are triggered. Each effect has its own sequence
 * slot, stopped before it is restarted so that two runs never drive the same widget.
 */
#include "screens/equipment/EquipUpgradePopup.h"

#include <algorithm>
#include <limits>

#include "battle/presentation/ButtonSound.h"
#include "content/items/EquipManager.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "tables/Helper_Equipment.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/SliderProgress.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

// Used both to register the row template and to name it to the list, so the two cannot drift
// apart.
constexpr const char* kFeedRow = "UI/Slot/UpgradeEquipSlot";
constexpr const char* kMaxToast = "ui_localize_equip_upgrade_max_already";
constexpr int32_t kStarCount = 5;

// A bonusid of 0 means no bonus, and it is tested first so that it cannot match a hero whose
// factionid is also 0. A piece without a hero gets no bonus either.
bool HasFactionBonus(const D::SHero* hero, const D::SEquip& piece) {
  return piece.bonusid != 0 && hero && piece.bonusid == hero->factionid;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->set_active(shown);
}

}  // namespace

// ---- Opening and refreshing ----

void EquipUpgradePopup::InitializePopup(const Shared<D::SHero>& hero,
                                        const TableData::TableData_Equipment* row,
                                        const Shared<D::SEquip>& piece, int32_t nStar) {
  // With either missing, the popup keeps what it showed before. The rest of the class relies on
  // this, as it reads m_TableInfo and m_EquipInfo together.
  if (!row || !piece) return;
  // The feed is rebuilt from the current inventories on each call, so after an upgrade the list
  // reflects what the player still holds.
  m_Feed.SetFeed(EquipUpgradeFeed::EnhanceItems(ItemManager::Instance()->GetItemList()),
                 EquipUpgradeFeed::FeedGroups(EquipManager::Instance()->GetEquipList()));
  m_HeroInfo = hero;
  m_TableInfo = row;
  m_EquipInfo = piece;
  m_EnhanceInfo = TableManager::Equip::Enhance::Find(row->EnhanceEquip);
  m_EquipStat =
      Battle::CharacterStat::GetEquipmentStat(row, piece->lv, HasFactionBonus(hero.get(), *piece));
  if (ItemBoxBase* box = m_ItemBox.get()) {
    box->QuickInitEquipment(row, *piece, 0, hero ? hero->factionid : 0);
    box->SetEnableBackgroundButton(false);
  }
  if (StatusInfomationSubWindow* stats = m_StatusWindow.get()) {
    // nStar is the level before an upgrade, or -1 when there is none to compare. Going from level
    // 2 to 3 passes 2 against a piece at 3 and plays the effects; an upgrade that only added
    // experience passes 2 against 2 and shows the stats plainly.
    if (nStar == -1 || nStar == piece->lv) {
      stats->InitializeStatus(m_EquipStat, true, false);
    } else {
      m_ieIconScale.stop();
      m_ieIconScale.start(*this, CoEquipmentIconScaleEffect(piece->lv),
                          "EquipUpgradePopup.IconScale");
      stats->InitializeStatusByEffect(m_EquipStat);
    }
  }
  // Release reads the piece and row stored above and resets the feed for them. It runs before
  // InitializeScroll so that the rows are filled from the reset selection.
  Release();
  SetStatusView();
  InitializeScroll();
}

// Starts the selection over for the current piece, giving the feed the experience list of its row,
// then redraws the stars and texts that depend on it. Needs m_EquipInfo and m_TableInfo to be set.
void EquipUpgradePopup::Release() {
  m_Feed.Release(*m_EquipInfo, Helper_Equipment::GetEnhanceEquipmentExperienceList(*m_TableInfo));
  SetActiveStar();
  RefreshText(0.5f);
}

void EquipUpgradePopup::SetStatusView() {
  const int32_t grade = m_TableInfo->Grade;
  if (LocalizeString* name = m_EquipName.get()) {
    name->SetLocaleKey(m_TableInfo->Name);
    name->SetColor(Helper_Color::GetColors("EquipGradeColors", grade));
    name->SetOutlineColor(Helper_Color::GetColors("EquipGradeOutlineColors", grade));
  }
  const int64_t power = Battle::CharacterStat::GetEquipmentCP(
      m_TableInfo->Index, m_EquipInfo->lv, HasFactionBonus(m_HeroInfo.get(), *m_EquipInfo));
  // The number counts up only when a different power was on screen before. Zero marks that nothing
  // was shown yet, so a first opening prints the value directly; 1000 followed by 1200 runs both
  // power effects.
  if (m_curPower != 0 && m_curPower != power) {
    m_iePowerText.stop();
    m_iePowerText.start(*this, CoTotalPowerTextEffect(m_curPower, power),
                        "EquipUpgradePopup.Power");
    m_iePowerScale.stop();
    m_iePowerScale.start(*this, CoTotalPowerScaleEffect(), "EquipUpgradePopup.PowerScale");
  } else if (LocalizeString* text = m_PowerText.get()) {
    text->SetCustomText(Helper_Currency::ChangeMeasureToNumber(power));
  }
  m_curPower = power;
}

// Grows the box from 1 to 1.5 at 2 per second, about 0.25 s, then shrinks it at the same speed
// while a white image fades out. The fade needs 0.5 s and the shrinking only 0.25 s, so the second
// loop runs until both are done and the scale rests at 1 meanwhile.
engine::Sequence EquipUpgradePopup::CoEquipmentIconScaleEffect(int32_t level) {
  if (ItemBoxBase* box = m_ItemBox.get()) box->PlayingGradeStarAnimation(level, 0.75f);
  co_await engine::next_frame();
  const engine::Time& clock = object().world().time();
  float scale = 1.0f;
  while (scale < 1.5f) {
    co_await engine::next_frame();
    // Clamped, so a long frame cannot carry the scale past its target.
    scale = std::min(1.5f, scale + clock.delta() * 2.0f);
    if (ItemBoxBase* box = m_ItemBox.get()) box->transform().set_local_scale({scale, scale, 1});
  }
  float alpha = 1.0f;
  if (engine::ui::Image* fade = m_FadeImage.get()) {
    fade->object().set_active(true);
    fade->color = {1, 1, 1, alpha};
  }
  while (scale > 1.0f || alpha > 0.0f) {
    co_await engine::next_frame();
    scale = std::max(1.0f, scale - clock.delta() * 2.0f);
    alpha = std::max(0.0f, alpha - clock.delta() * 2.0f);
    if (ItemBoxBase* box = m_ItemBox.get()) box->transform().set_local_scale({scale, scale, 1});
    if (engine::ui::Image* fade = m_FadeImage.get()) {
      fade->color = {1, 1, 1, alpha};
      // The image is switched off once it is fully transparent, so it does not stay over the box.
      if (alpha <= 0.0f) fade->object().set_active(false);
    }
  }
}

engine::Sequence EquipUpgradePopup::CoTotalPowerTextEffect(int64_t from, int64_t to) {
  const engine::Time& clock = object().world().time();
  float t = 0.0f;
  while (t < 1.0f) {
    co_await engine::next_frame();
    t = std::min(1.0f, t + clock.delta() * 2.0f);
    // Worked out in double, because a float holds whole numbers exactly only up to 16777216 and
    // larger powers would jump while counting.
    const auto shown = static_cast<int64_t>(
        static_cast<double>(from) + static_cast<double>(to - from) * static_cast<double>(t));
    if (LocalizeString* text = m_PowerText.get())
      text->SetCustomText(Helper_Currency::ChangeMeasureToNumber(t >= 1.0f ? to : shown));
  }
}

// Swells the power text to twice its size and back, 0.25 s each way, which keeps it in step with
// the half second of counting.
engine::Sequence EquipUpgradePopup::CoTotalPowerScaleEffect() {
  const engine::Time& clock = object().world().time();
  float scale = 1.0f;
  bool growing = true;
  // The scale starts at 1, so testing the scale alone would end the loop before its first pass;
  // the growing flag carries it through the first half.
  while (growing || scale > 1.0f) {
    co_await engine::next_frame();
    if (growing) {
      scale = std::min(2.0f, scale + clock.delta() * 4.0f);
      growing = scale < 2.0f;
    } else {
      scale = std::max(1.0f, scale - clock.delta() * 4.0f);
    }
    if (LocalizeString* text = m_PowerText.get())
      text->transform().set_local_scale({scale, scale, 1});
  }
}

void EquipUpgradePopup::InitializeScroll() {
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) {
    list->Reset();
    list->TryListUpdate(m_Feed.Count());
  }
  if (LocalizeString* empty = m_EmptyText.get()) empty->object().set_active(m_Feed.Count() == 0);
}

// Fills one row on the list's request. The feed uses a single index range for two kinds of row,
// items and groups of equipment, and IsItemIndex decides which accessor is valid. Indexes outside
// the feed are ignored.
void EquipUpgradePopup::HandlerScrollContent(int32_t index, UpgradeEquipSlot* slot) {
  if (!slot || !m_Feed.IsValidIndex(index)) return;
  if (m_Feed.IsItemIndex(index)) {
    const Shared<D::SItem>& item = m_Feed.ItemAt(index);
    if (!item) return;
    slot->InitializeSlot(index, *item, TableManager::Item::Find(item->tableid),
                         m_Feed.SelectedAmount(index), m_Feed.MaxOf(index));
  } else {
    const EquipSetItem& group = m_Feed.GroupAt(index);
    if (!group.Equip) return;
    slot->InitializeSlot(index, *group.Equip, group.Table, m_Feed.SelectedAmount(index),
                         m_Feed.MaxOf(index));
  }
}

// ---- Selection ----

void EquipUpgradePopup::ShowPreviewStats() {
  if (StatusInfomationSubWindow* stats = m_StatusWindow.get()) {
    stats->InitializeStatus(
        m_EquipStat,
        Battle::CharacterStat::GetEquipmentStat(m_TableInfo, m_Feed.m_curLevel,
                                                HasFactionBonus(m_HeroInfo.get(), *m_EquipInfo)),
        true, false);
  }
}

// Applies one step of a row's selection and redraws what depends on it.
void EquipUpgradePopup::HandlerSelectEquip(int32_t index, int32_t equipExp, int64_t equipGold) {
  if (!m_EquipInfo) return;
  // At the maximum level only a negative experience gets through, so a choice can still be taken
  // back while adding more just shows the notice.
  if (equipExp >= 0 && m_Feed.IsMaxLevel()) {
    GuiManager::Instance()->ShowToastMessage(Localize::TextOrKey(kMaxToast), 1.0f);
    return;
  }
  // Remembered before the feed changes: the sound test and CoRefreshText both need the state the
  // player was looking at.
  const int32_t level = m_Feed.m_curLevel;
  const int32_t exp = m_Feed.m_curExp;
  m_Feed.SetExperience(index, 1, equipExp, static_cast<int32_t>(equipGold));
  // The row on screen, if any, shows its new amount.
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) list->TryItemUpdate(index);
  // Both values are compared because experience counts within a level. Going from level 2 with 90
  // to level 3 with 10 lowers the experience, yet it is a gain.
  if (m_Feed.m_curExp > exp || m_Feed.m_curLevel > level)
    PopupTemplates::PlayUiSound(ButtonSound::Effect_GaugeUp);
  SetActiveStar();
  ShowPreviewStats();
  // A quick second click cancels the refresh still waiting from the first, which would otherwise
  // write its texts in the middle of the new one.
  m_ieRefresh.stop();
  m_ieRefresh.start(*this, CoRefreshText(level), "EquipUpgradePopup.Refresh");
}

// Lets the feed choose the materials by itself. Does nothing at the maximum level, so RefreshText
// below takes its branch that respects the zero duration.
void EquipUpgradePopup::OnFastSelect() {
  if (!m_EquipInfo || m_Feed.IsMaxLevel()) return;
  // Running effects are ended and the display is brought to the present selection before the level
  // is read, so the refresh at the end starts from a settled state.
  StopEffects();
  RefreshText(0);
  const int32_t level = m_Feed.m_curLevel;
  m_Feed.FastSelect();
  SetActiveStar();
  ShowPreviewStats();
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) {
    // The choice can touch many rows at once, so the whole list is refilled, unlike the single row
    // updated after a click.
    list->Reset();
    list->TryListUpdate(m_Feed.Count());
  }
  m_ieRefresh.stop();
  m_ieRefresh.start(*this, CoRefreshText(level), "EquipUpgradePopup.Refresh");
  PopupTemplates::PlayUiSound(ButtonSound::Effect_GaugeUp);
}

// ---- Upgrading ----

void EquipUpgradePopup::OnUpgrade() {
  if (!m_EquipInfo || m_Feed.IsEmpty()) return;
  if (!Helper_Currency::IsVaildCurrency(D::Currency::GOLD, m_Feed.m_curGold)) {
    Helper_Currency::NotEnoughNotice(D::Currency::GOLD);
    return;
  }
  std::vector<int32_t> itemIds, equipIds;
  m_Feed.BuildRequest(EquipManager::Instance()->GetEquipList(), itemIds, equipIds);
  // The level travels with the request, so the reply can tell whether the piece went up from where
  // the player last saw it.
  const int32_t levelBefore = m_EquipInfo->lv;
  EquipManager::Instance()->Send_ReinforceEquip(
      [self = engine::Ref<EquipUpgradePopup>(this), levelBefore](Shared<D::SEquip> piece) {
        if (EquipUpgradePopup* popup = self.get()) popup->CallbackReinforce(piece, levelBefore);
      },
      m_EquipInfo->equipid, itemIds, equipIds);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Equip_Upgrade);
}

// Reloads the popup with the upgraded piece, keeping the table row, since only the level and
// experience change here. The hero is looked up again by the piece's id. Listeners are told last,
// once this screen already shows the new state. A null piece leaves everything unchanged.
void EquipUpgradePopup::CallbackReinforce(const Shared<D::SEquip>& piece, int32_t levelBefore) {
  if (!piece) return;
  Shared<D::SHero> hero = EquipManager::Instance()->FindHeroToEquipID(piece->equipid);
  InitializePopup(hero, m_TableInfo, piece, levelBefore);
  OnUpgradeEquipEvent.raise(hero, piece);
}

// ---- Texts and effects ----

void EquipUpgradePopup::RefreshText(float refreshTime) {
  m_ieSlider.stop();
  const std::string level = Localize::TextOrKey("ui_localize_option_level") + " ";
  if (LocalizeString* before = m_BeforeLevel.get())
    before->SetCustomText(level + std::to_string(m_EquipInfo->lv));
  if (LocalizeString* after = m_AfterLevel.get())
    after->SetCustomText(level + std::to_string(m_Feed.m_curLevel));
  const float from = m_ExpSlider ? m_ExpSlider->value() : 0.0f;
  float to = 1.0f;
  if (!m_Feed.IsMaxLevel()) {
    const int32_t needed = m_Feed.NeededExp();
    if (LocalizeString* exp = m_ExpText.get()) {
      exp->SetCustomText(std::to_string(m_Feed.m_curExp) + "<color=white>/" +
                         std::to_string(needed) + "</color>");
    }
    // A level that needs no experience gives an empty bar instead of a division by zero.
    to = needed > 0 ? static_cast<float>(m_Feed.m_curExp) / static_cast<float>(needed) : 0.0f;
  } else {
    if (LocalizeString* exp = m_ExpText.get()) exp->SetCustomText("MAX");
    refreshTime = 0.5f;
  }
  if (LocalizeString* price = m_PriceText.get())
    price->SetCustomText(Helper_Currency::ChangeMeasureToNumber(m_Feed.m_curGold));
  m_ieSlider.start(*this, CoSliderProgress(from, to, refreshTime), "EquipUpgradePopup.Slider");
}

engine::Sequence EquipUpgradePopup::CoSliderProgress(float from, float to, float time) {
  return SliderProgress::Run(m_ExpSlider, object().world().time(), from, to, time);
}

// Chooses how the bar moves by comparing the level before the change with the feed's level now.
// Same level: it slides to the new fraction. Higher: it fills to the end first, once however many
// levels were gained, and only then are the texts updated. Lower: it restarts from empty.
engine::Sequence EquipUpgradePopup::CoRefreshText(int32_t levelBefore) {
  const int32_t level = m_Feed.m_curLevel;
  if (level == levelBefore) {
    RefreshText(0.5f);
  } else if (level > levelBefore) {
    if (engine::SceneObject* particle = m_LevelUpParticle.get()) {
      particle->set_active(true);
      m_ieLevelUp.stop();
      m_ieLevelUp.start(*this, CoHideAfter(m_LevelUpParticle, kParticleTime),
                        "EquipUpgradePopup.LevelUp");
    }
    m_ieSlider.stop();
    m_ieSlider.start(*this, CoSliderProgress(m_ExpSlider ? m_ExpSlider->value() : 0.0f, 1.0f, 0.5f),
                     "EquipUpgradePopup.Slider");
    // Slightly longer than the 0.5 s fill, because RefreshText stops the slider sequence and would
    // cut the fill short.
    co_await engine::seconds(0.51f);
    RefreshText(0.25f);
  } else {
    if (engine::ui::Slider* slider = m_ExpSlider.get()) slider->set_value(0);
    RefreshText(0.5f);
  }
}

// The reference is taken by value, so the sequence owns its copy across the wait; a reference to
// the caller's variable could dangle by then.
engine::Sequence EquipUpgradePopup::CoHideAfter(engine::Ref<engine::SceneObject> object,
                                                float time) {
  co_await engine::seconds(time);
  SetShown(object, false);
}

// Shows one back star per reachable level and one front star per level of the current selection:
// with a highest level of 5 and a current level of 3, five back and three front stars.
void EquipUpgradePopup::SetActiveStar() {
  const int32_t highest = m_Feed.HighestLevel();
  // One sequence slot per front star, so several particles can run at once and end separately.
  // When the size already fits, resize leaves running ones alone.
  m_ieStars.resize(m_FrontStars.size());
  for (size_t b = 0; b < m_BackStars.size(); ++b)
    SetShown(m_BackStars[b], static_cast<int32_t>(b) < highest);
  for (size_t b = 0; b < m_FrontStars.size(); ++b) {
    engine::SceneObject* star = m_FrontStars[b].get();
    if (!star) continue;
    const bool shown = static_cast<int32_t>(b) < m_Feed.m_curLevel;
    // Has to be read before set_active below. It limits the particle to stars that were dark until
    // now, so lit ones do not flash again at each refresh.
    const bool appears = shown && !star->active_self();
    star->set_active(shown);
    if (appears && b < m_StarParticles.size() && m_StarParticles[b]) {
      m_StarParticles[b]->set_active(true);
      m_ieStars[b].stop();
      m_ieStars[b].start(*this, CoHideAfter(m_StarParticles[b], kParticleTime),
                         "EquipUpgradePopup.Star");
    }
  }
}

// Ends the effects early and sets by hand the state they would have finished in: particles and
// fade hidden, box and power text back at scale 1.
void EquipUpgradePopup::StopEffects() {
  m_ieLevelUp.stop();
  m_ieIconScale.stop();
  m_iePowerText.stop();
  m_iePowerScale.stop();
  if (engine::ui::Image* fade = m_FadeImage.get()) fade->object().set_active(false);
  for (auto& slot : m_ieStars) slot.stop();
  SetShown(m_LevelUpParticle, false);
  for (const auto& p : m_StarParticles) SetShown(p, false);
  if (ItemBoxBase* box = m_ItemBox.get()) box->transform().set_local_scale({1, 1, 1});
  if (LocalizeString* power = m_PowerText.get()) power->transform().set_local_scale({1, 1, 1});
  if (StatusInfomationSubWindow* stats = m_StatusWindow.get()) stats->StopEffect();
  // Makes the next SetStatusView print the power directly instead of counting from a value that
  // may belong to another piece.
  m_curPower = 0;
}

// ---- Lifecycle ----

void EquipUpgradePopup::OnEnter() {
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) {
    // The list keeps this function, so it holds a reference that is tested on each call rather
    // than the popup's bare pointer.
    list->eventItemUpdate = [self = engine::Ref<EquipUpgradePopup>(this)](int32_t index,
                                                                          UpgradeEquipSlot* slot) {
      if (EquipUpgradePopup* popup = self.get()) popup->HandlerScrollContent(index, slot);
    };
  }
  // Removed before it is added, so entering twice does not register the handler twice and apply
  // each click two times.
  UpgradeEquipSlot::OnSelectItemEvent.remove(this, &EquipUpgradePopup::HandlerSelectEquip);
  UpgradeEquipSlot::OnSelectItemEvent.add(this, &EquipUpgradePopup::HandlerSelectEquip);
  if (engine::ui::Slider* slider = m_ExpSlider.get()) slider->set_value(0);
  if (ItemBoxBase* box = m_ItemBox.get()) box->transform().set_local_scale({1, 1, 1});
  if (LocalizeString* power = m_PowerText.get()) power->transform().set_local_scale({1, 1, 1});
  if (engine::ui::Image* fade = m_FadeImage.get()) {
    fade->color = {1, 1, 1, 0};
    fade->object().set_active(false);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Undoes OnEnter. The select event is shared by all rows, so a popup that stayed registered would
// go on changing its feed after leaving.
void EquipUpgradePopup::OnLeave() {
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  UpgradeEquipSlot::OnSelectItemEvent.remove(this, &EquipUpgradePopup::HandlerSelectEquip);
  StopEffects();
}

void EquipUpgradePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// The upgrade event is static, so clearing it drops the subscribers of the whole class.
void EquipUpgradePopup::OnDelete() {
  m_Feed.Clear();
  OnUpgradeEquipEvent.clear();
}

// ---- Templates ----

namespace {

// The popup 1000 x 1500: the piece's box, name, power, stars and stat list on top, the levels,
// experience text and slider in the middle, the feed list with its empty text below, the price
// with the automatic-selection and upgrade buttons, and the close button.
void BuildUpgradePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<EquipUpgradePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemBox");
  engine::ui::rect_of(popup->m_ItemBox->object()).anchored_position = {-350, 600};
  engine::SceneObject* fade = Child(*frame, "Fade", {-350, 600}, {140, 140});
  popup->m_FadeImage = fade->add_component<engine::ui::Image>();
  fade->set_active(false);
  popup->m_EquipName = Label(*frame, "Name", {50, 650}, {600, 50});
  popup->m_PowerText = Label(*frame, "Power", {50, 590}, {600, 50});
  engine::SceneObject* stars = Child(*frame, "Stars", {50, 530}, {400, 50});
  for (int32_t i = 0; i < kStarCount; ++i) {
    // Stars are 80 apart from -160 to 160, so the five are centred. The back and front star share
    // the same place, and the front one covers the back one as it is created later.
    const float x = -160.0f + 80.0f * static_cast<float>(i);
    engine::SceneObject* back =
        Child(*stars, ("Back" + std::to_string(i)).c_str(), {x, 0}, {50, 50});
    back->add_component<engine::ui::Image>();
    popup->m_BackStars.push_back(back);
    engine::SceneObject* front =
        Child(*stars, ("Front" + std::to_string(i)).c_str(), {x, 0}, {50, 50});
    front->add_component<engine::ui::Image>();
    front->set_active(false);
    popup->m_FrontStars.push_back(front);
    // A child of the front star, so it is visible only while that star is; SetActiveStar therefore
    // shows the star first.
    engine::SceneObject* particle = Child(*front, "Particle", {0, 0}, {50, 50});
    particle->set_active(false);
    popup->m_StarParticles.push_back(particle);
  }
  popup->m_StatusWindow = BuildEquipStatusWindow(*frame, "Stats", {0, 300}, {900, 300});
  popup->m_BeforeLevel = Label(*frame, "BeforeLevel", {-250, 100}, {300, 50});
  popup->m_AfterLevel = Label(*frame, "AfterLevel", {250, 100}, {300, 50});
  popup->m_ExpText = Label(*frame, "Exp", {0, 40}, {500, 40});
  engine::SceneObject* sliderObj = Child(*frame, "ExpSlider", {0, -10}, {800, 30});
  sliderObj->add_component<engine::ui::Image>();
  popup->m_ExpSlider = sliderObj->add_component<engine::ui::Slider>();
  engine::SceneObject* levelUp = Child(*frame, "LevelUpParticle", {0, 100}, {200, 100});
  levelUp->set_active(false);
  popup->m_LevelUpParticle = levelUp;
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_UpgradeEquipSlot>(
      *frame, "Feed", {0, -350}, {940, 560}, kFeedRow, 5);
  popup->m_EmptyText = Label(*frame, "Empty", {0, -350}, {800, 80});
  popup->m_EmptyText->SetLocaleKey("ui_localize_equip_upgrade_material_empty");
  popup->m_PriceText = Label(*frame, "Price", {-300, -680}, {300, 50});
  // Required by ButtonWithLabel; the labels of these three buttons are not used afterwards.
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "FastSelect", {50, -680}, &label)
      ->on_click.add(popup, &EquipUpgradePopup::OnFastSelect);
  PopupTemplates::ButtonWithLabel(*frame, "Upgrade", {350, -680}, &label)
      ->on_click.add(popup, &EquipUpgradePopup::OnUpgrade);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {430, 700}, &label)
      ->on_click.add(popup, &EquipUpgradePopup::OnExit);
}

}  // namespace

void EquipUpgradePopup::Register() {
  // Registers the row under the name that the feed list in BuildUpgradePopup asks for.
  engine::TemplateRegistry::add(kFeedRow, UpgradeEquipSlot::BuildRow);
  engine::TemplateRegistry::add("UI/Popup/EquipUpgradePopup", BuildUpgradePopup);
  GuiManager::RegisterWindow<EquipUpgradePopup>();
}
