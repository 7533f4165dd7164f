/*
 * Drives the reroll screen as a small state machine on two flags. m_bIsPlayReset means a proposal
 * is on screen: it turns the confirm button from paying into saving and makes closing ask first,
 * while m_bIsPlayingAnimation blocks confirming and closing. A reroll reply goes through
 * CallbackResetFactionBonus, which stores the proposal, and StartAnimation, which sets both flags,
 * to CoAnimation, which shows the result. A proposal found by InitializePopup joins the same path
 * at StartAnimation. EquipFactionReroll keeps the proposal between openings, so the paths that
 * save or drop it also call Forget.
 */
#include "screens/equipment/EquipResetPopup.h"

#include "battle/presentation/ButtonSound.h"
#include "content/items/EquipFactionReroll.h"
#include "content/items/EquipManager.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "tables/registry/Equip.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Tolerates a null button, so callers can pass the raw pointer of a reference that was not filled.
void ShowButton(engine::ui::Button* button, bool shown) {
  if (button) button->object().set_active(shown);
}

}  // namespace

// Puts the screen back to its first step, then moves on to the second if a proposal is stored for
// this piece. It also serves as the reset after a refused proposal, so it has to undo all that
// StartAnimation and CoAnimation changed: flags, button labels, slot colours and the hidden
// material group.
void EquipResetPopup::InitializePopup(const Shared<D::SEquip>& piece) {
  m_bIsPlayReset = false;
  m_bIsPlayingAnimation = false;
  m_ieAnimation.stop();
  // A null piece becomes an empty record, so the code below can read m_EquipInfo without testing
  // it.
  m_EquipInfo = piece ? piece : std::make_shared<D::SEquip>();
  InitializeSlot(0);
  if (ItemBoxBase* box = m_ItemBox.get()) {
    box->QuickInitEquipment(TableManager::Equip::Find(m_EquipInfo->tableid), *m_EquipInfo, 0, 0);
    box->SetEnableBackgroundButton(false);
  }
  ShowButton(m_CancelButton.get(), false);
  ShowButton(m_ConfirmButton.get(), true);
  if (m_CancelLabel) m_CancelLabel->SetLocaleKey("ui_localize_Cancellation");
  if (m_ConfirmLabel) m_ConfirmLabel->SetLocaleKey("ui_localize_reset");
  SetMaterial();
  // The lookup has to come before the Forget below, which drops the stored value. Zero means there
  // is no proposal and leaves the screen at the first step.
  if (const int32_t stored =
          EquipFactionReroll::StoredProposal(m_EquipInfo->equipid, m_EquipInfo->bonusid)) {
    StartAnimation(stored);
  }
  EquipFactionReroll::Forget();
}

// Fills the slots with the factions that ShownFactions gives for the current bonus. A proposal of
// 0 means none: the used slots are white and unselected. Otherwise only the matching slot is white
// and selected. With factions 2, 3 and 4 and a proposal of 3, the middle slot is lit and the other
// two are grey.
void EquipResetPopup::InitializeSlot(int32_t proposal) {
  const std::vector<int32_t> factions =
      EquipFactionReroll::ShownFactions(m_EquipInfo ? m_EquipInfo->bonusid : 0);
  for (size_t i = 0; i < m_liPropertySlot.size(); ++i) {
    HeroPropertySlot* slot = m_liPropertySlot[i].get();
    if (!slot) continue;
    // Slots beyond the end of the list are hidden, so the list may be shorter than the row of
    // slots.
    const bool used = i < factions.size();
    slot->object().set_active(used);
    if (!used) continue;
    slot->InitProperty(factions[i]);
    const bool selected = proposal != 0 && factions[i] == proposal;
    slot->SelectProperty(selected);
    slot->SetColorObject(proposal == 0 || selected ? kWhite : kGrey);
  }
}

// Shows what the player owns of the cost's material, not the price itself, and keeps the cost in
// m_MaterialInfo for IsVaildRequireItem. Only the first reward of the row's FactionBonusChange is
// used as the cost.
void EquipResetPopup::SetMaterial() {
  if (m_MaterialGroup) m_MaterialGroup->set_active(true);
  // Cleared before the early returns, so a piece without a readable cost does not keep the cost of
  // the piece shown before it.
  m_MaterialInfo = Rewards();
  const auto* row = TableManager::Equip::Find(m_EquipInfo->tableid);
  if (!row || row->FactionBonusChange.empty()) return;
  const auto rewards = Helper_Reward::ReturnRewards(row->FactionBonusChange, 0, 0);
  if (!rewards || rewards->empty()) return;
  m_MaterialInfo = rewards->front();
  AtlasImage* icon = m_MaterialIcon.get();
  LocalizeString* amount = m_MaterialAmount.get();
  if (m_MaterialInfo.wealth == D::Wealth::ITEM && m_MaterialInfo.Item.tItem) {
    Utils::SetRewardIcon(icon, m_MaterialInfo, false);
    if (icon) icon->SetNativeSize();
    if (amount) {
      amount->SetCustomText(
          std::to_string(ItemManager::Instance()->GetItemAmount(m_MaterialInfo.Item.tItem->Index)));
    }
  } else if (m_MaterialInfo.wealth == D::Wealth::CURRENCY) {
    const D::Currency kind = m_MaterialInfo.Currency.CurrencyType;
    Utils::SetCurrencySpritem(icon, kind, false);
    if (icon) icon->SetNativeSize();
    const int64_t owned = Helper_Currency::GetCurrency(kind);
    if (amount) {
      // STAR is written out digit by digit; the other currencies go through ChangeMeasureToNumber.
      amount->SetCustomText(kind == D::Currency::STAR
                                ? std::to_string(owned)
                                : Helper_Currency::ChangeMeasureToNumber(owned));
    }
  }
}

// More than a test: when an item or currency falls short it also shows the player the notice, so
// call it only in answer to a click. A cost of another kind returns false silently, and the reroll
// is then not sent.
bool EquipResetPopup::IsVaildRequireItem() const {
  switch (m_MaterialInfo.wealth) {
    case D::Wealth::ITEM: {
      const auto& item = m_MaterialInfo.Item;
      if (item.tItem && ItemManager::Instance()->IsVaildItemAmount(item.tItem->Index, item.Amount))
        return true;
      Helper_Currency::NotEnoughNotice(item.tItem ? Localize::TextOrKey(item.tItem->Name)
                                                  : std::string());
      return false;
    }
    case D::Wealth::CURRENCY: {
      const auto& cost = m_MaterialInfo.Currency;
      if (Helper_Currency::IsVaildCurrency(cost.CurrencyType, cost.Amount)) return true;
      Helper_Currency::NotEnoughNotice(cost.CurrencyType);
      return false;
    }
    default:
      return false;
  }
}

// One button with two jobs. Without a proposal it checks the cost and asks for a reroll; with one
// it closes the screen and sends the confirmation.
void EquipResetPopup::OnClickConfirm() {
  if (!m_EquipInfo || m_bIsPlayingAnimation) return;
  if (m_bIsPlayReset) {
    // Must be cleared before OnExit, which would otherwise open the caution box instead of
    // closing.
    m_bIsPlayReset = false;
    OnExit();
    EquipManager::Instance()->Send_ConfirmFactionBonus(
        [](Shared<D::SHero> hero, Shared<D::SEquip> piece) {
          OnChangeFactionEvent.raise(hero, piece);
        },
        m_EquipInfo->equipid);
    return;
  }
  if (!IsVaildRequireItem()) return;
  EquipManager::Instance()->Send_ResetFactionBonus(
      [self = engine::Ref<EquipResetPopup>(this)](int32_t factionid) {
        if (EquipResetPopup* popup = self.get()) popup->CallbackResetFactionBonus(factionid);
      },
      m_EquipInfo->equipid);
}

void EquipResetPopup::CallbackResetFactionBonus(int32_t factionid) {
  if (!m_EquipInfo) return;
  // Stored before it is shown, so that closing the game from here on does not lose the proposal.
  EquipFactionReroll::Store(m_EquipInfo->equipid, factionid);
  StartAnimation(factionid);
}

// Enters the second step. Both flags are set before the sequence starts because CoAnimation is
// what clears m_bIsPlayingAnimation; setting it afterwards could leave the buttons blocked.
void EquipResetPopup::StartAnimation(int32_t faction) {
  m_bIsPlayReset = true;
  m_bIsPlayingAnimation = true;
  ShowButton(m_CancelButton.get(), false);
  ShowButton(m_ConfirmButton.get(), false);
  if (m_CancelLabel) m_CancelLabel->SetLocaleKey("ui_localize_return");
  if (m_ConfirmLabel) m_ConfirmLabel->SetLocaleKey("ui_localize_save");
  m_ieAnimation.stop();
  m_ieAnimation.start(*this, CoAnimation(faction), "EquipResetPopup.Animation");
}

// Reveals the proposal and gives the buttons back. The cost is hidden because the confirm button
// now saves and no longer pays. All the work is done before the wait at the end.
engine::Sequence EquipResetPopup::CoAnimation(int32_t faction) {
  m_bIsPlayingAnimation = false;
  ShowButton(m_CancelButton.get(), true);
  ShowButton(m_ConfirmButton.get(), true);
  if (m_MaterialGroup) m_MaterialGroup->set_active(false);
  InitializeSlot(faction);
  co_await engine::next_frame();
}

// Shows the caution box and runs onYes only if the player agrees; any other answer leaves the
// screen and the proposal as they were.
void EquipResetPopup::AskCaution(std::function<void()> onYes) {
  GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front,
                                         [onYes = std::move(onYes)](bool yes) {
                                           if (yes && onYes) onYes();
                                         },
                                         true, false,
                                         {"ui_localize_alarm", "ui_localize_equipreset_caution"});
}

void EquipResetPopup::OnClickCancel() {
  if (!m_bIsPlayReset) {
    OnExit();
    return;
  }
  AskCaution([self = engine::Ref<EquipResetPopup>(this)] {
    // Forget has to come first: InitializePopup looks for a stored proposal and would bring the
    // refused one straight back.
    EquipFactionReroll::Forget();
    if (EquipResetPopup* popup = self.get()) popup->InitializePopup(popup->m_EquipInfo);
  });
}

// Ignored while the animation flag is set. Without a proposal it closes at once; with one it asks
// first and closes only on agreement.
void EquipResetPopup::OnExit() {
  if (m_bIsPlayingAnimation) return;
  if (!m_bIsPlayReset) {
    EquipFactionReroll::Forget();
    GuiBase::OnExit();
    return;
  }
  AskCaution([self = engine::Ref<EquipResetPopup>(this)] {
    EquipFactionReroll::Forget();
    if (EquipResetPopup* popup = self.get()) {
      popup->m_bIsPlayReset = false;
      // Calls the base version directly, since the question has been answered and this class's
      // OnExit need not run again.
      popup->GuiBase::OnExit();
    }
  });
}

// The event is static, so this removes the subscribers of the whole class, not just those of this
// instance.
void EquipResetPopup::OnDelete() { OnChangeFactionEvent.clear(); }

// ---- Template ----

namespace {

// The popup 1000 x 1100: the piece's box on top, the five faction buttons, the material group,
// the cancel and confirm buttons and the close button.
void BuildResetPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<EquipResetPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1100});
  frame->add_component<engine::ui::Image>();
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemBox");
  engine::ui::rect_of(popup->m_ItemBox->object()).anchored_position = {0, 380};
  engine::SceneObject* factions = Child(*frame, "Factions", {0, 100}, {900, 140});
  for (int32_t i = 0; i < EquipFactionReroll::kFactionCount - 1; ++i) {
    const std::string name = "Faction" + std::to_string(i);
    // Slots are 170 apart starting at -340, so five of them end at 340 and the row is centred.
    engine::SceneObject* o =
        Child(*factions, name.c_str(), {-340.0f + 170.0f * static_cast<float>(i), 0}, {120, 120});
    auto* slot = o->add_component<HeroPropertySlot>();
    o->add_component<engine::ui::Image>();
    slot->m_Icon = o->add_component<AtlasImage>();
    slot->SetDisablebutton(true);  // the buttons only show the factions here
    popup->m_liPropertySlot.push_back(slot);
  }
  engine::SceneObject* material = Child(*frame, "Material", {0, -150}, {400, 80});
  engine::SceneObject* icon = Child(*material, "Icon", {-120, 0}, {60, 60});
  icon->add_component<engine::ui::Image>();
  popup->m_MaterialIcon = icon->add_component<AtlasImage>();
  popup->m_MaterialAmount = Label(*material, "Amount", {60, 0}, {240, 60});
  popup->m_MaterialGroup = material;
  // One variable receives the label of each new button in turn, so it must be copied to the popup
  // before the next call overwrites it.
  LocalizeString* label = nullptr;
  popup->m_CancelButton = PopupTemplates::ButtonWithLabel(*frame, "Cancel", {-220, -400}, &label);
  popup->m_CancelLabel = label;
  popup->m_CancelButton->on_click.add(popup, &EquipResetPopup::OnClickCancel);
  popup->m_ConfirmButton = PopupTemplates::ButtonWithLabel(*frame, "Confirm", {220, -400}, &label);
  popup->m_ConfirmLabel = label;
  popup->m_ConfirmButton->on_click.add(popup, &EquipResetPopup::OnClickConfirm);
  // Goes through OnExit, so closing this way also asks about an unsaved proposal.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {430, 500}, &label)
      ->on_click.add(popup, &EquipResetPopup::OnClickExit);
}

}  // namespace

void EquipResetPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/EquipResetPopup", BuildResetPopup);
  GuiManager::RegisterWindow<EquipResetPopup>();
}
