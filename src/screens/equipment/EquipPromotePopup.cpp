/*
 * Shows what promoting one equipment piece would change and cost, sends the promotion, and
 * presents the outcome in a second window. InitializePopup stores the hero, row and piece, and
 * derives the next-grade row, the stat comparison and the material slots from them; OnConfirm
 * checks that cost and sends the request. The reply starts CoAnimate, which raises OnPromoteEvent,
 * runs InitializePopup again on the promoted piece and then opens EquipUpgradeResultPopup with the
 * old and new records. m_bIsPlayingUpgrade blocks confirming and closing while that sequence runs.
 * The builders at the end create the objects these methods fill, and both Register methods make
 * them available by name.
 */
#include "screens/equipment/EquipPromotePopup.h"

#include "battle/CharacterStat.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/items/EquipManager.h"
#include "core/ObjectPoolManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "model/DefineObjectPool.h"
#include "tables/registry/Equip.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using Battle::CharacterStat;

namespace {

// A bonusid of 0 means the piece has no bonus. Testing it first matters because callers pass
// faction 0 when there is no hero: bonusid 0 with faction 0 would otherwise count as a match,
// while bonusid 3 with faction 3 is a real one.
bool HasFactionBonus(const D::SEquip& piece, int32_t factionid) {
  return piece.bonusid != 0 && piece.bonusid == factionid;
}

void SetPower(LocalizeString* label, int64_t power) {
  if (label) label->SetCustomText(Helper_Currency::ChangeMeasureToNumber(power));
}

// The background button is switched off after the box is filled, so the box here only displays the
// piece. A null box or row leaves the box as it was.
void ShowPiece(ItemBoxBase* box, const TableData::TableData_Equipment* row, const D::SEquip& piece,
               int32_t factionid) {
  if (!box || !row) return;
  box->QuickInitEquipment(row, piece, 0, factionid);
  box->SetEnableBackgroundButton(false);
}

}  // namespace

// ---- EquipPromotePopup ----

void EquipPromotePopup::InitializePopup(const Shared<D::SHero>& hero,
                                        const TableData::TableData_Equipment* row,
                                        const Shared<D::SEquip>& piece) {
  // A null row or piece returns before anything is stored, so the popup keeps its previous
  // contents. A null hero is accepted and counts as faction 0, which gives no bonus.
  if (!row || !piece) return;
  m_HeroInfo = hero;
  m_EquipTableInfo = row;
  m_EquipUserInfo = piece;
  const int32_t faction = hero ? hero->factionid : 0;
  const bool bonus = HasFactionBonus(*piece, faction);
  const bool isMax = IsMaxAdvanceEquipment();
  // At the highest grade the current row stands in for the next one, so the code below has a
  // usable row and the before and after values come out equal.
  m_EquipAdvanceInfo = isMax ? *row : EquipManager::FindNextAdvanceEquipmentTableData(*row);
  if (m_PromoteButton) m_PromoteButton->interactable = !isMax;
  if (m_StatGrid) m_StatGrid->set_active(!isMax);
  if (m_MaxNotice) m_MaxNotice->set_active(isMax);
  // The cost is looked up by the row's AdvanceEquip. When no cost is found the string is empty.
  m_RequireCost =
      TableManager::Equip::Advance::FindRequireCost(row->AdvanceEquip, 1).value_or(std::string());
  ShowPiece(m_ItemBox.get(), row, *piece, faction);
  SetPower(m_BeforePower.get(), CharacterStat::GetEquipmentCP(row->Index, piece->lv, bonus));
  SetPower(m_AfterPower.get(),
           CharacterStat::GetEquipmentCP(m_EquipAdvanceInfo.Index, piece->lv, bonus));
  // Both sides use the piece's present level and the same bonus, so the preview differs only
  // through the table row.
  EquipPromoteStatusEntity::InitializeStatusList(
      m_liStatusEntity, CharacterStat::GetEquipmentStat(row, piece->lv, bonus),
      CharacterStat::GetEquipmentStat(&m_EquipAdvanceInfo, piece->lv, bonus));
  if (LocalizeString* name = m_EquipName.get()) {
    name->SetLocaleKey(row->Name);
    name->SetColor(Helper_Color::GetColors("EquipGradeColors", row->Grade));
    name->SetOutlineColor(Helper_Color::GetColors("EquipGradeOutlineColors", row->Grade));
  }
  // This method runs again after each promotion, so the slots of the previous grade go back first;
  // otherwise the new ones would be added beside them. The cost list is cleared too, and at the
  // highest grade it stays empty.
  ReturnMaterials();
  m_liMaterialInfo.clear();
  if (!isMax) SetMaterials();
}

void EquipPromotePopup::SetMaterials() {
  // The list is filled before the parent is checked because OnConfirm tests it as well; the cost
  // is therefore known even when no slots can be drawn.
  m_liMaterialInfo = Helper_Reward::ReturnRewards(m_RequireCost, 0, 0).value_or(RewardList{});
  engine::SceneObject* parent = m_MaterialParent.get();
  if (!parent) return;
  for (const Rewards& reward : m_liMaterialInfo) {
    auto* slot = ObjectPoolManager::Instance()->GetItem<ItemTableRewardSlot>(
        DefineObjectPool::ITEM_BOUNTY_BOX, AssetBundleType::Prefab_UI_Common, &parent->transform());
    if (!slot) continue;
    // A pooled slot may still carry the transform of its last use, so it is reset under its new
    // parent.
    Utils::ResetLocalTransform(slot->transform());
    slot->InitializeBox(reward);
    slot->SetLocalizeMaterialAmount(reward, engine::ui::TextAnchor::MiddleCenter, 20);
    m_liMaterialSlots.push_back(slot);
  }
}

// Hands the borrowed slots back to the pool under the same bundle type they were taken with, then
// forgets them, so a second call returns nothing twice.
void EquipPromotePopup::ReturnMaterials() {
  for (const auto& slot : m_liMaterialSlots) {
    if (slot) {
      ObjectPoolManager::Instance()->ReturnItem(&slot->object(), AssetBundleType::Prefab_UI_Common,
                                                false);
    }
  }
  m_liMaterialSlots.clear();
}

void EquipPromotePopup::OnConfirm() {
  if (!m_EquipUserInfo || m_bIsPlayingUpgrade) return;
  // Despite the function's name, a true result lets the request go ahead and a false one stops it
  // here.
  if (!Helper_Reward::IsNotVaildRewardsNotice(m_liMaterialInfo)) return;
  EquipManager::Instance()->Send_PromoteEquip(
      [self = engine::Ref<EquipPromotePopup>(this)](Shared<D::SHero> hero,
                                                    Shared<D::SEquip> piece) {
        if (EquipPromotePopup* popup = self.get()) popup->CallbackPromoteEquip(hero, piece);
      },
      m_EquipUserInfo->equipid);
}

// A reply without a piece changes nothing and starts no animation. Otherwise the flag is set
// before the sequence starts, so confirm and close are already blocked during its first step.
void EquipPromotePopup::CallbackPromoteEquip(const Shared<D::SHero>& hero,
                                             const Shared<D::SEquip>& piece) {
  if (!piece) return;
  m_ieAnimate.stop();
  m_bIsPlayingUpgrade = true;
  m_ieAnimate.start(*this, CoAnimate(hero, piece), "EquipPromotePopup.Animate");
}

// Hero and piece are taken by value because the sequence continues after the callback that passed
// them has returned.
engine::Sequence EquipPromotePopup::CoAnimate(Shared<D::SHero> hero, Shared<D::SEquip> piece) {
  PopupTemplates::PlayUiSound(ButtonSound::ArtifactUpgrade);
  if (engine::SceneObject* effect = m_MagicEffect.get()) {
    effect->set_active(true);
    if (auto* particle = effect->get_component<ParticleBase>())
      particle->InitParticleForUI(nullptr, false, 1.0f);
  }
  co_await engine::real_seconds(kEffectTime);
  // The old record is copied here because InitializePopup below points m_EquipUserInfo at the
  // promoted piece, and the result window needs both states.
  const D::SEquip before = m_EquipUserInfo ? *m_EquipUserInfo : D::SEquip();
  OnPromoteEvent.raise(hero, piece);
  InitializePopup(hero, TableManager::Equip::Find(piece->tableid), piece);
  // The refreshed popup stays visible for this wait before the result window covers it.
  co_await engine::real_seconds(kResultWait);
  if (auto* result = GuiManager::Instance()->Show<EquipUpgradeResultPopup>(
          GuiManager::ELayerType::Front, true)) {
    result->InitializePopup(hero ? hero->factionid : 0, before, *piece);
  }
  // Confirm and close work again from here, once the result window has been requested.
  m_bIsPlayingUpgrade = false;
  if (m_MagicEffect) m_MagicEffect->set_active(false);
}

void EquipPromotePopup::OnEnter() {
  // A sequence cut off before its end would leave the flag set, and the popup could then neither
  // confirm nor close, so each entry resets it and hides the effect.
  m_bIsPlayingUpgrade = false;
  if (m_MagicEffect) m_MagicEffect->set_active(false);
}

void EquipPromotePopup::OnExit() {
  // Closing is ignored during the promotion sequence, which still has to refresh this popup and
  // open the result.
  if (m_bIsPlayingUpgrade) return;
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void EquipPromotePopup::OnDelete() {
  ReturnMaterials();
  OnPromoteEvent.clear();
}

// ---- EquipUpgradeResultPopup ----

void EquipUpgradeResultPopup::InitializePopup(int32_t factionid, const D::SEquip& before,
                                              const D::SEquip& after) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  nFactionIndex = factionid;
  m_BeforeInfo = before;
  m_AfterInfo = after;
  m_BeforeTableInfo = TableManager::Equip::Find(before.tableid);
  m_AfterTableInfo = TableManager::Equip::Find(after.tableid);
  ShowPiece(m_ItemBox.get(), m_AfterTableInfo, after, factionid);
  // The bonus is judged once, on the piece before promotion, and used for both sides, so the
  // compared figures differ only through table row and level.
  const bool bonus = HasFactionBonus(before, factionid);
  SetPower(m_BeforePower.get(), CharacterStat::GetEquipmentCP(before.tableid, before.lv, bonus));
  SetPower(m_AfterPower.get(), CharacterStat::GetEquipmentCP(after.tableid, after.lv, bonus));
  EquipPromoteStatusEntity::InitializeStatusList(
      m_liStatusEntity, CharacterStat::GetEquipmentStat(m_BeforeTableInfo, before.lv, bonus),
      CharacterStat::GetEquipmentStat(m_AfterTableInfo, after.lv, bonus));
}

void EquipUpgradeResultPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- Templates ----

namespace {

// Number of stat lines built for each of the two windows.
constexpr int kLines = 8;

// Lines are 46 high and 50 apart, leaving a gap of 4: index 0 sits at y 180 and index 7 at 180 -
// 350 = -170, both inside the 450-high grid. Each line starts hidden.
EquipPromoteStatusEntity* BuildLine(engine::SceneObject& parent, int index) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  const std::string name = "Line" + std::to_string(index);
  engine::SceneObject* o =
      Child(parent, name.c_str(), {0, 180.0f - 50.0f * static_cast<float>(index)}, {800, 46});
  auto* line = o->add_component<EquipPromoteStatusEntity>();
  line->m_StatName = Label(*o, "Name", {-300, 0}, {200, 46});
  line->m_BeforeValue = Label(*o, "Before", {-50, 0}, {200, 46});
  engine::SceneObject* arrow = Child(*o, "Arrow", {100, 0}, {40, 40});
  arrow->add_component<engine::ui::Image>();
  line->m_Arrow = arrow->add_component<AtlasImage>();
  line->m_AfterValue = Label(*o, "After", {250, 0}, {200, 46});
  o->set_active(false);
  return line;
}

// The popup 1000 x 1400: the piece's box, name and both powers on top, the stat grid of lines,
// the materials, the highest-grade notice, the promote and close buttons, the magic effect.
void BuildPromotePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<EquipPromotePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemBox");
  engine::ui::rect_of(popup->m_ItemBox->object()).anchored_position = {-350, 550};
  popup->m_EquipName = Label(*frame, "Name", {50, 600}, {600, 50});
  popup->m_BeforePower = Label(*frame, "BeforePower", {-100, 520}, {300, 50});
  popup->m_AfterPower = Label(*frame, "AfterPower", {250, 520}, {300, 50});
  engine::SceneObject* grid = Child(*frame, "Stats", {0, 150}, {900, 450});
  for (int i = 0; i < kLines; ++i) popup->m_liStatusEntity.push_back(BuildLine(*grid, i));
  popup->m_StatGrid = grid;
  popup->m_MaterialParent = Child(*frame, "Materials", {0, -300}, {900, 160});
  // The notice shares the materials' position. The two do not collide, because InitializePopup
  // shows the notice only at the highest grade, where no material slots are made.
  engine::SceneObject* notice = Child(*frame, "MaxNotice", {0, -300}, {800, 80});
  LocalizeString* text = Label(*notice, "Text", {0, 0}, {800, 80});
  text->SetLocaleKey("ui_localize_equip_promote_max");
  notice->set_active(false);
  popup->m_MaxNotice = notice;
  LocalizeString* label = nullptr;
  popup->m_PromoteButton = PopupTemplates::ButtonWithLabel(*frame, "Promote", {0, -600}, &label);
  popup->m_PromoteButton->on_click.add(popup, &EquipPromotePopup::OnConfirm);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {430, 650}, &label)
      ->on_click.add(popup, &EquipPromotePopup::OnExit);
  // Placed at the same point as the item box, so the effect plays over the piece. It stays hidden
  // until CoAnimate turns it on.
  engine::SceneObject* effect = Child(*frame, "MagicEffect", {-350, 550}, {300, 300});
  effect->set_active(false);
  popup->m_MagicEffect = effect;
}

void BuildResultPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<EquipUpgradeResultPopup>(root);
  // The dimmed background acts as a second close button, with the same handler as the Close button
  // below.
  popup->m_background->add_component<engine::ui::Button>()->on_click.add(
      popup, &EquipUpgradeResultPopup::OnExit);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1000});
  frame->add_component<engine::ui::Image>();
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemBox");
  engine::ui::rect_of(popup->m_ItemBox->object()).anchored_position = {0, 380};
  popup->m_BeforePower = Label(*frame, "BeforePower", {-200, 260}, {300, 50});
  popup->m_AfterPower = Label(*frame, "AfterPower", {200, 260}, {300, 50});
  engine::SceneObject* grid = Child(*frame, "Stats", {0, -100}, {900, 450});
  for (int i = 0; i < kLines; ++i) popup->m_liStatusEntity.push_back(BuildLine(*grid, i));
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -450}, &label)
      ->on_click.add(popup, &EquipUpgradeResultPopup::OnExit);
}

}  // namespace

void EquipPromotePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/EquipPromotePopup", BuildPromotePopup);
  // The material slots come from the common UI pool under this name.
  engine::TemplateRegistry::add(std::string(DefineObjectPool::ITEM_BOUNTY_BOX),
                                ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  GuiManager::RegisterWindow<EquipPromotePopup>();
}

// CoAnimate opens this window through GuiManager, so it has to be registered before a promotion
// finishes.
void EquipUpgradeResultPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/EquipUpgradeResultPopup", BuildResultPopup);
  GuiManager::RegisterWindow<EquipUpgradeResultPopup>();
}
