/*
 * Shows one VIP level at a time: its rewards, the points it requires and its benefits compared
 * with the level below. InitializeVip selects the player's own level and connects the two lists
 * before the first UpdateUI; the previous and next buttons then change m_selectLv and call
 * UpdateUI again, which rebuilds the content from VIPManager. The lists pull their rows through
 * callbacks that read m_rewardDataList and m_infoList, so those must be renewed before a list is
 * updated. Register supplies the templates and gives VIPManager the object through which it opens
 * this popup.
 */
#include "screens/vip/VipRewardPopup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "battle/skills/fx/ParticleBase.h"
#include "content/vip/VIPManager.h"
#include "core/Localize.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/media/particles.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/GuiServices.h"

namespace {

using Row = VIPManager::Row;

// A benefit column of the Vip table: a number (its whole value the text's parameter) or a switch.
struct BenefitColumn {
  const char* key;
  // Each table entry sets exactly one of the two member pointers. A null `number` marks the column
  // as a switch, so an entry with neither would make TypeOfLine read through a null `flag`.
  int32_t Row::*number = nullptr;
  bool Row::*flag = nullptr;
};

// The order here is the order of the lines within each type, as BenefitLines walks the table from
// top to bottom.
const BenefitColumn kBenefitColumns[] = {
    {"ui_localize_vip_hunting_gold", &Row::StageIdleGold},
    {"ui_localize_vip_hunting_heroexp", &Row::StageIdleHeroexp},
    {"ui_localize_vip_hunting_time", &Row::StageIdleTimeUp},
    {"ui_localize_vip_fast_reawrd", &Row::FastIdleCount},
    {"ui_localize_vip_arena_free_ticket", &Row::ArenaDailyFree},
    {"ui_localize_vip_hero_count", &Row::HeroSlotCount},
    {"ui_localize_vip_bounty_solo_count", &Row::SoloBountyQty},
    {"ui_localize_vip_bounty_team_count", &Row::TeamBountyQty},
    {"ui_localize_vip_guild_boss_try", &Row::HuntingCountUp},
    {"ui_localize_vip_guild_boss_fast", nullptr, &Row::HuntingFast},
    {"ui_localize_vip_arena_battle_skip", nullptr, &Row::UnlockArenaBattleSkip},
    {"ui_localize_vip_bounty_auto", nullptr, &Row::UnlockBountyAutofill},
    {"ui_localize_vip_battle_speed_x3", nullptr, &Row::UnlockBattleAccelx3},
    {"ui_localize_vip_battle_speed_x4", nullptr, &Row::UnlockBattleAccelx4},
    {"ui_localize_vip_maze_gold", &Row::MazeBattleGold},
    {"ui_localize_vip_minigame_race_skip", nullptr, &Row::UnlockRaceSkip},
};

// The line type of a column between the row below and the selected one; none when the column
// shows no line.
std::optional<int32_t> TypeOfLine(const BenefitColumn& c, const Row& below, const Row& now) {
  using L = VipRewardPopup::LineType;
  // From the level below to the selected one, 0 to 5 is New, 5 to 10 is Changed, 10 to 10 is Kept,
  // and 0 to 0 gives no line. Any other difference from a non-zero value counts as Changed too, so
  // a drop from 10 to 5 gets the same mark as a rise.
  if (c.number) {
    const int32_t b = below.*c.number, n = now.*c.number;
    if (b == 0 && n != 0) return L::New;
    if (b != 0 && n != b) return L::Changed;
    if (b == n && n != 0) return L::Kept;
    return std::nullopt;
  }
  const bool b = below.*c.flag, n = now.*c.flag;
  if (!b && n) return L::New;
  if (b && !n) return L::Changed;
  if (b && n) return L::Kept;
  return std::nullopt;
}

// A key without a text gives an empty string, which BenefitLines takes as a sign to leave the line
// out.
std::string Localized(const char* key, std::vector<std::string> params = {}) {
  return Localize::Text(key, params).value_or(std::string());
}

void SetText(const engine::Ref<LocalizeString>& label, const char* key, int32_t value) {
  if (LocalizeString* l = label.get()) l->SetLocaleKey(key, {std::to_string(value)});
}

// A row 900 x 80: the text and the two marks at its left.
void BuildInfoEntity(engine::SceneObject& root) {
  using PopupTemplates::Child;
  engine::ui::rect_of(root).size_delta = {900, 80};
  auto* entity = root.add_component<VipInfoEntity>();
  // Both marks sit at the same place; InitEntity shows at most one of them.
  engine::SceneObject* mark = Child(root, "New", {-410, 0}, {60, 60});
  mark->add_component<engine::ui::Image>();
  entity->m_newImage = mark;
  mark = Child(root, "Up", {-410, 0}, {60, 60});
  mark->add_component<engine::ui::Image>();
  entity->m_upImage = mark;
  entity->m_text = PopupTemplates::Label(root, "Text", {40, 0}, {800, 70});
}

void BuildVipRewardPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<VipRewardPopup>(root);
  engine::SceneObject* main = Child(root, "Main", {0, 0}, {1000, 1400});
  main->add_component<engine::ui::Image>();
  popup->m_parent = main;
  popup->m_vipTitleText = Label(*main, "Title", {0, 620}, {800, 90});
  popup->m_vipDescText = Label(*main, "Requirement", {0, 530}, {800, 70});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
      *main, "Rewards", {0, 380}, {800, 180}, VipRewardPopup::kRewardRow, 5);
  // One pointer serves all the buttons in turn. Each ButtonWithLabel call overwrites it, so a
  // label's text must be set before the next button is built.
  LocalizeString* label = nullptr;
  engine::ui::Button* claim = PopupTemplates::ButtonWithLabel(*main, "Claim", {0, 220}, &label);
  label->SetLocaleKey("ui_localize_Mail Receive");
  claim->on_click.add(popup, &VipRewardPopup::OnClickReward);
  popup->m_rewardButton = claim;
  engine::SceneObject* dot = Child(claim->object(), "Reddot", {120, 40}, {30, 30});
  dot->add_component<engine::ui::Image>();
  popup->m_rewardReddot = dot;
  popup->m_vipLvText = Label(*main, "Benefit", {0, 120}, {800, 70});
  popup->m_vipScrollContent = PopupTemplates::ScrollList<ScrollContent_VipInfoEntity>(
      *main, "Benefits", {0, -300}, {900, 760}, VipRewardPopup::kInfoRow, 1);
  engine::ui::Button* prev = PopupTemplates::ButtonWithLabel(*main, "Prev", {-560, 0}, &label);
  prev->on_click.add(popup, &VipRewardPopup::OnClickPrevVip);
  // The objects of the two arrows are kept, not the buttons, because at either end of the levels
  // an arrow is hidden rather than disabled.
  popup->m_prevBtnObject = &prev->object();
  engine::ui::Button* next = PopupTemplates::ButtonWithLabel(*main, "Next", {560, 0}, &label);
  next->on_click.add(popup, &VipRewardPopup::OnClickNextVip);
  popup->m_nextBtnObject = &next->object();
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*main, "Close", {440, 640}, &label);
  close->on_click.add(popup, &VipRewardPopup::OnExit);

  // A child of the root and not of Main, so that CoUnlock can hide Main while the unlock effect
  // plays.
  engine::SceneObject* unlock = Child(root, "Unlock", {0, 200}, {800, 400});
  popup->m_unlockObject = unlock;
  popup->m_unlockTitle =
      Child(*unlock, "Title", {0, 0}, {800, 300})->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* effect = Child(*unlock, "Effect", {0, 0}, {800, 400});
  popup->m_unlockEffect = effect->add_component<ParticleBase>();
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  unlock->set_active(false);
}

// What the VIP manager asks of the screens.
class GuiVipUi final : public VipUi {
 public:
  // Looks through the whole stack of shown windows, so a purchase or reward popup counts even when
  // another window lies over it.
  bool IsPopupInTheWay() override {
    const GuiManager* gui = GuiManager::Instance();
    if (!gui) return false;
    for (const std::string& shown : gui->ShownStack()) {
      if (shown == "PurchaseNotifyPopup" || shown == GuiRewardUi::kRewardPopup) return true;
    }
    return false;
  }
  void ShowVipRewardPopup(bool showUnlock) override {
    // Checked before the manager is used, so that no window is opened during shutdown.
    if (GuiManager::IsQuitting()) return;
    auto* popup = GuiManager::Instance()->Show<VipRewardPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitializeVip(showUnlock);
  }
};

}  // namespace

// ---- VipInfoEntity ----

void VipInfoEntity::InitEntity(int32_t type, const std::string& str) {
  m_type = type;
  // Rows are reused while scrolling, so both marks are set each time. A Kept line matches neither
  // type and shows no mark.
  if (engine::SceneObject* o = m_newImage.get()) o->set_active(type == VipRewardPopup::New);
  if (engine::SceneObject* o = m_upImage.get()) o->set_active(type == VipRewardPopup::Changed);
  if (LocalizeString* t = m_text.get()) t->SetCustomText(str);
}

// ---- VipRewardPopup ----

void VipRewardPopup::InitializeVip(bool showUnlock) {
  // Restores the normal view first: if the popup was left during the unlock effect, CoUnlock
  // stopped halfway, with Main hidden and the effect still on.
  if (engine::SceneObject* main = m_parent.get()) main->set_active(true);
  if (engine::SceneObject* unlock = m_unlockObject.get()) unlock->set_active(false);
  m_selectLv = VIPManager::GetVipLevel();
  // UpdateUI only ever hides the arrows, so both must be shown before it runs; otherwise one
  // hidden in an earlier use would stay hidden.
  SetButtonShown(m_prevBtnObject.get(), true);
  SetButtonShown(m_nextBtnObject.get(), true);
  // The callbacks hold a Ref instead of a bare pointer and check it on every call, so a list
  // update after the popup is gone does nothing.
  const engine::Ref<VipRewardPopup> self(this);
  if (ScrollContent_ItemInfoSlot* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self](int32_t index, ItemInfoSlot* slot) {
      if (VipRewardPopup* p = self.get()) p->HandleScrollContent(index, slot);
    };
  }
  if (ScrollContent_VipInfoEntity* list = m_vipScrollContent.get()) {
    list->eventItemUpdate = [self](int32_t index, VipInfoEntity* entity) {
      if (VipRewardPopup* p = self.get()) p->HandleInfoScrollContent(index, entity);
    };
  }
  // Comes after the callbacks are set, since updating the lists asks them to fill the rows.
  UpdateUI();
  // Only one opening sound is started here: the unlock sequence plays its own, and the popup sound
  // at its end.
  if (showUnlock) {
    m_unlockSequence.start(*this, CoUnlock(), "CoUnlock");
  } else {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  }
}

std::vector<VipRewardPopup::InfoLine> VipRewardPopup::BenefitLines(int32_t level) {
  const Row& now = VIPManager::GetVipTableData(level);
  // For level 0 this asks for the row of level -1, so GetVipTableData has to accept an index below
  // the table.
  const Row& below = VIPManager::GetVipTableData(level - 1);
  std::vector<InfoLine> lines;
  // One pass per type puts the New lines first, then Changed, then Kept. If the gold column is
  // Kept and the time column New, time comes before gold although the table has them the other way
  // round.
  for (int32_t pass : {New, Changed, Kept}) {
    for (const BenefitColumn& c : kBenefitColumns) {
      // An empty result never equals a pass, so a column without a line is skipped in all three.
      if (TypeOfLine(c, below, now) != pass) continue;
      std::string text =
          c.number ? Localized(c.key, {std::to_string(now.*c.number)}) : Localized(c.key);
      if (!text.empty()) lines.emplace_back(pass, std::move(text));
    }
  }
  return lines;
}

void VipRewardPopup::UpdateUI() {
  m_rewardDataList = VIPManager::GetVipReward(m_selectLv);
  if (ScrollContent_ItemInfoSlot* list = m_scrollContent.get()) {
    list->Reset();
    // Without reward data the list stays as Reset left it, and the claim button below is disabled.
    if (m_rewardDataList) {
      list->TryListUpdate(static_cast<int32_t>(m_rewardDataList->size()));
      list->SelectedItemIndex(0);
    }
  }
  SetText(m_vipTitleText, "ui_localize_vip_title", m_selectLv);
  // The requirement is read one level lower: selecting level 3 shows the value of
  // GetAccVipPoint(2).
  SetText(m_vipDescText, "ui_localize_vip_reawrd", VIPManager::GetAccVipPoint(m_selectLv - 1));
  SetText(m_vipLvText, "ui_localize_vip_benefit", m_selectLv);
  m_infoList = BenefitLines(m_selectLv);
  if (ScrollContent_VipInfoEntity* list = m_vipScrollContent.get()) {
    list->Reset();
    list->TryListUpdate(static_cast<int32_t>(m_infoList.size()));
  }
  engine::ui::Button* claim = m_rewardButton.get();
  engine::SceneObject* dot = m_rewardReddot.get();
  if (claim && dot) {
    // Claiming needs three things: the player has reached the selected level, the level has reward
    // data, and VIPManager still reports its reward as open. Button and dot share the result, so
    // they can't disagree.
    const bool claimable = VIPManager::GetVipLevel() >= m_selectLv && m_rewardDataList &&
                           VIPManager::Instance()->IsReward(m_selectLv);
    claim->interactable = claimable;
    dot->set_active(claimable);
  }
  if (m_prevBtnObject && m_nextBtnObject) {
    // Hides the arrow at the end that has been reached. With 16 levels these are 0 and 15. Showing
    // an arrow again is left to the click handlers and InitializeVip.
    if (m_selectLv <= 0) SetButtonShown(m_prevBtnObject.get(), false);
    if (m_selectLv >= VIPManager::GetVipMaxLevel() - 1)
      SetButtonShown(m_nextBtnObject.get(), false);
  }
}

void VipRewardPopup::HandleScrollContent(int32_t index, ItemInfoSlot* slot) {
  // The list may ask for an index that no longer fits the current data, so null data and both
  // bounds are checked before the access.
  if (!slot || !m_rewardDataList || index < 0 ||
      index >= static_cast<int32_t>(m_rewardDataList->size()))
    return;
  const Rewards& reward = (*m_rewardDataList)[static_cast<size_t>(index)];
  slot->QuickInitReward(reward);
  // A hero reward gets an amount only from 2 upwards; a single hero keeps what QuickInitReward has
  // set.
  if (reward.wealth == ZKShare::Define::Wealth::HERO && reward.Hero.Amount > 1)
    slot->SetAmount(reward.Hero.Amount, engine::ui::TextAnchor::LowerRight, 24, true);
  // Received means that the level is reached and its reward is no longer open. A level not yet
  // reached also has nothing to claim, so the level check keeps it from getting the check icon.
  const bool received =
      VIPManager::GetVipLevel() >= m_selectLv && !VIPManager::Instance()->IsReward(m_selectLv);
  slot->SetActiveGlow(received);
  slot->SetCheckIcon(received);
}

void VipRewardPopup::HandleInfoScrollContent(int32_t index, VipInfoEntity* entity) {
  if (!entity || index < 0 || index >= static_cast<int32_t>(m_infoList.size())) return;
  const InfoLine& line = m_infoList[static_cast<size_t>(index)];
  entity->InitEntity(line.first, line.second);
}

void VipRewardPopup::SetButtonShown(engine::SceneObject* button, bool shown) {
  if (button) button->set_active(shown);
}

void VipRewardPopup::OnClickPrevVip() {
  // Clamped at 0, so a click that arrives at the lowest level selects it again.
  m_selectLv = std::max(0, m_selectLv - 1);
  // One step down makes a higher level available, so the next arrow returns. This must precede
  // UpdateUI, which hides it again if the selected level is still the top one.
  SetButtonShown(m_nextBtnObject.get(), true);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  UpdateUI();
}

void VipRewardPopup::OnClickNextVip() {
  // The same clamp at the other end: with 16 levels, a click at 15 stays at 15.
  m_selectLv = std::min(VIPManager::GetVipMaxLevel() - 1, m_selectLv + 1);
  SetButtonShown(m_prevBtnObject.get(), true);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  UpdateUI();
}

void VipRewardPopup::OnClickReward() {
  // The reply may come after the popup has gone, hence the checked Ref. If the player has moved to
  // another level meanwhile, UpdateUI redraws the level selected at that moment, not the one
  // claimed.
  VIPManager::Instance()->Send_RewardVip(m_selectLv, [self = engine::Ref<VipRewardPopup>(this)] {
    if (VipRewardPopup* p = self.get()) p->UpdateUI();
  });
}

void VipRewardPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void VipRewardPopup::OnLeave() {
  // Disconnects the lists and stops the sequence, so that neither works on the popup after it is
  // left. InitializeVip connects the lists again on the next opening.
  if (ScrollContent_ItemInfoSlot* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  if (ScrollContent_VipInfoEntity* list = m_vipScrollContent.get()) list->eventItemUpdate = nullptr;
  m_unlockSequence.stop();
}

// Swaps Main for the unlock effect, waits kUnlockSeconds, then swaps back. The widgets are fetched
// and checked again after the wait, as they may have gone in the meantime.
engine::Sequence VipRewardPopup::CoUnlock() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_User);
  if (engine::SceneObject* main = m_parent.get()) main->set_active(false);
  if (engine::SceneObject* unlock = m_unlockObject.get()) unlock->set_active(true);
  if (engine::anim::UiSkeleton* title = m_unlockTitle.get()) title->initialize(true);
  if (ParticleBase* fx = m_unlockEffect.get()) fx->InitParticleForUI(nullptr, 1.0f);
  // A stop during this wait means that the lines below don't run, which is why InitializeVip
  // resets both objects itself.
  co_await engine::seconds(kUnlockSeconds);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (engine::SceneObject* unlock = m_unlockObject.get()) unlock->set_active(false);
  if (engine::SceneObject* main = m_parent.get()) main->set_active(true);
}

void VipRewardPopup::Register() {
  engine::TemplateRegistry::add(kRewardRow, [](engine::SceneObject& root) {
    // The slot's parts are built before the ItemInfoSlot component is added to the same root.
    ItemSlotTemplate::Build(root);
    root.add_component<ItemInfoSlot>();
  });
  engine::TemplateRegistry::add(kInfoRow, BuildInfoEntity);
  engine::TemplateRegistry::add("UI/Popup/VipRewardPopup", BuildVipRewardPopup);
  GuiManager::RegisterWindow<VipRewardPopup>();
  // Until this has run, VIPManager doesn't have this object for checking open popups or showing
  // the VIP popup.
  VIPManager::SetUi(std::make_shared<GuiVipUi>());
}
