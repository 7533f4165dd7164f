/*
 * Builds three dungeon tile popups in code and runs them: a paid reward draw, a choice of mate,
 * and a choice of party hero for a wall. Register pairs each builder with a template path, and
 * InstallTileWindows fills the function table through which tiles open the windows. A request
 * shows the window, then Init or InitPopup loads the tile's data into widgets the builder stored
 * in the popup's fields. The reward and wall popups answer through a stored callback, while the
 * mate popup sends a request and ends the tile from its reply. Lambdas that lead back to a popup
 * hold an engine::Ref and test it first.
 */
#include "screens/dungeon/DungeonTilePopups.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/items/RewardPopup.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/ImageConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using Layer = GuiManager::ELayerType;
namespace D = ZKShare::Define;

// Sets how many slot and power label pairs the mate popup gets; InitPopup shows at most this many
// candidates and passes over further ones.
constexpr int kDungeonMateSlots = 3;

void DungeonPopupToast(std::string key, std::vector<std::string> params = {}) {
  // Without an installed DungeonUi the toast is dropped silently, so callers need no check of
  // their own.
  if (DungeonUi* ui = DungeonManager::Ui())
    ui->ShowToast(std::move(key), 1.0f, std::move(params), DefineDungeon::DUNGEON_TOAST_Y);
}

// Unlike the other two builders this one sets no locale keys: title and message arrive with the
// show's parameters, and Init completes the rest through FillTexts.
void BuildDungeonCoinRewardPopup(SceneObject& root) {
  auto* popup = root.add_component<DungeonCoinRewardPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {860, 1200});
  // The child must exist under this name by now, because the result of the lookup is used at once.
  root.find("Background")
      ->add_component<engine::ui::Button>()
      ->on_click.add(popup, &ConfirmPopup::OnExitBackground);
  popup->m_TitleText = PopupTemplates::Label(*frame, "Title", {0, 530}, {760, 90});
  SceneObject* picture = PopupTemplates::Child(*frame, "Picture", {0, 330}, {300, 250});
  picture->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_image = picture->add_component<AtlasImage>();
  // Same size as the picture's box above. SetAtlas gives the image its native size and then scales
  // it to this limit, so the two should change together.
  popup->m_imageLimitSize = {300, 250};
  popup->m_ConfirmMessage = PopupTemplates::Label(*frame, "Message", {0, 140}, {760, 120});
  popup->m_rewardScrollContent = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, -120}, {760, 300}, RewardPopup::kTableRewardRow, 5);
  // Kept separately so that CoSetText can set the scroll position without going through the list.
  popup->m_scrollRect = popup->m_rewardScrollContent->scrollRect;
  popup->m_dungeonCoin = PopupTemplates::Label(*frame, "Price", {0, -330}, {300, 60});
  // Reused as the out parameter of both buttons, so each label has to be stored before the next
  // call overwrites it.
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {170, -480}, &label)
      ->on_click.add(popup, &ConfirmPopup::OnConfirm);
  popup->m_ConfirmBtnText = label;
  engine::ui::Button* cancel =
      PopupTemplates::ButtonWithLabel(*frame, "Cancel", {-170, -480}, &label);
  cancel->on_click.add(popup, &ConfirmPopup::OnCancel);
  popup->m_CancelBtnText = label;
  popup->m_ButtonCancel = cancel;
}

void BuildDungeonMatePopup(SceneObject& root) {
  auto* popup = root.add_component<DungeonMatePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 800});
  PopupTemplates::Label(*frame, "Title", {0, 320}, {760, 90})
      ->SetLocaleKey("ui_localize_dungeon_tile_mate");
  for (int i = 0; i < kDungeonMateSlots; ++i) {
    // Centres the row on the frame: slots 0, 1 and 2 land at x = -260, 0 and 260. The start offset
    // suits three slots only, so another count needs another offset.
    const float x = -260.0f + 260.0f * static_cast<float>(i);
    const std::string slotName = "Mate" + std::to_string(i);
    SceneObject* slot = PopupTemplates::Child(*frame, slotName.c_str(), {x, 80}, {150, 150});
    // Slot and power label are appended in the same pass, so index i in both lists means the same
    // candidate; InitPopup relies on that pairing.
    popup->m_mateSlots.emplace_back(HeroSlotTemplates::Build<HeroSlotInventory>(*slot));
    const std::string cpName = "Cp" + std::to_string(i);
    popup->m_cpTexts.emplace_back(
        PopupTemplates::Label(*frame, cpName.c_str(), {x, -40}, {220, 60}));
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Select", {0, -280}, &label)
      ->on_click.add(popup, &DungeonMatePopup::OnClickSelect);
  label->SetLocaleKey("ui_localize_select");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 320}, &label)
      ->on_click.add(popup, &DungeonMatePopup::OnExit);
}

void BuildDungeonPropertyWallPopup(SceneObject& root) {
  auto* popup = root.add_component<DungeonPropertyWallPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1200});
  SceneObject* icon = PopupTemplates::Child(*frame, "Property", {-300, 500}, {80, 80});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_propertyIcon = icon->add_component<AtlasImage>();
  popup->m_infoText = PopupTemplates::Label(*frame, "Info", {60, 500}, {600, 90});
  popup->m_infoText->SetLocaleKey("ui_localize_dungeon_tile_elementwall_desc");
  SceneObject* slot = PopupTemplates::Child(*frame, "Slot", {0, 330}, {150, 150});
  popup->m_selectSlot = HeroSlotTemplates::Build<HeroSlotSelect>(*slot);
  SceneObject* picker = PopupTemplates::Child(*frame, "Select", {0, -60}, {800, 560});
  // The picker gets its list here but no heroes; HandleOnClickSlot fills it once the wall's
  // faction is known.
  auto* select = picker->add_component<HeroSelectWindow>();
  select->m_scrollContent =
      HeroInventoryTemplates::BuildList(*picker, "Scroll", {0, 0}, {800, 560}, 5);
  popup->m_selectWindow = select;
  LocalizeString* label = nullptr;
  engine::ui::Button* confirm =
      PopupTemplates::ButtonWithLabel(*frame, "Confirm", {170, -480}, &label);
  confirm->on_click.add(popup, &DungeonPropertyWallPopup::OnClickConfirm);
  label->SetLocaleKey("ui_localize_Check");
  // Stored so that UpdateButton can block confirming while the slot is empty.
  popup->m_confirmButton = confirm;
  PopupTemplates::ButtonWithLabel(*frame, "Cancel", {-170, -480}, &label)
      ->on_click.add(popup, &DungeonPropertyWallPopup::OnClickCancel);
  label->SetLocaleKey("ui_localize_Cancellation");
}

}  // namespace

// ---- DungeonCoinRewardPopup ---------------------------------------------------------------------

void DungeonCoinRewardPopup::Init(AtlasType atlasType, std::string imagePath,
                                  const RewardList* rewardList, std::function<void(bool)> _callback,
                                  bool _IsYesNo, bool _IsBackgroundExit) {
  // Handler and data are put in place before SetRewardList asks the list for rows, because
  // HandleScrollContent reads both m_rewardList and m_receivedStartIndex.
  BindEvent();
  UpdateReceivedRewards(rewardList);
  SetAtlas(atlasType, std::move(imagePath));
  SetRewardList();
  SetDungeonCoin();
  FillTexts(std::move(_callback), _IsYesNo, _IsBackgroundExit);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_setText.start(*this, CoSetText(), "CoSetText");
}

void DungeonCoinRewardPopup::BindEvent() {
  // Clearing first means that a repeated Init still leaves just one handler on the list.
  RemoveEvent();
  if (ScrollContent_StageReward* list = m_rewardScrollContent.get()) {
    // The list may outlive the popup or update late, so the handler holds a Ref and does nothing
    // once the popup is gone.
    list->eventItemUpdate = [self = engine::Ref<DungeonCoinRewardPopup>(this)](
                                int32_t index, ItemTableRewardSlot* slot) {
      if (DungeonCoinRewardPopup* popup = self.get()) popup->HandleScrollContent(index, slot);
    };
  }
}

void DungeonCoinRewardPopup::RemoveEvent() {
  if (ScrollContent_StageReward* list = m_rewardScrollContent.get())
    list->eventItemUpdate = nullptr;
}

// Splits the rewards into open and drawn ones and joins them again with the drawn ones last. With
// rewards A, B, C, D of which B and D are drawn, m_rewardList becomes A, C, B, D and
// m_receivedStartIndex goes from 4 down to 2, so rows 2 and 3 count as drawn. A null list leaves
// the earlier rows and index as they were.
void DungeonCoinRewardPopup::UpdateReceivedRewards(const RewardList* rewardList) {
  if (!rewardList) return;
  const DungeonManager* dungeon = DungeonManager::Instance();
  const DefineDungeon::GridPoint at = dungeon->GetPlayerPoint();
  m_rewardList.clear();
  m_receivedStartIndex = static_cast<int32_t>(rewardList->size());
  RewardList drawn;
  for (size_t i = 0; i < rewardList->size(); ++i) {
    // The draw record is asked by the reward's position in the incoming list, so this must be i
    // and not a position in the reordered m_rewardList.
    if (dungeon->IsReceivedCoinReward(at, static_cast<int32_t>(i))) {
      drawn.push_back((*rewardList)[i]);
      --m_receivedStartIndex;
    } else {
      m_rewardList.push_back((*rewardList)[i]);
    }
  }
  m_rewardList.insert(m_rewardList.end(), drawn.begin(), drawn.end());
}

void DungeonCoinRewardPopup::SetAtlas(AtlasType atlasType, std::string imagePath) {
  AtlasImage* image = m_image.get();
  if (!image) return;
  image->SetImage(atlasType, std::move(imagePath));
  image->SetNativeSize();
  // Measured after SetNativeSize, so the scale is worked out from this picture's own size and not
  // from the size a previous picture left behind.
  const float s = ImageConfirmPopup::FitScale(engine::ui::rect_of(image->object()).size_delta,
                                              m_imageLimitSize);
  image->transform().set_local_scale({s, s, 1});
}

void DungeonCoinRewardPopup::SetRewardList() {
  ScrollContent_StageReward* list = m_rewardScrollContent.get();
  if (!list) return;
  list->Reset();
  list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
}

void DungeonCoinRewardPopup::SetDungeonCoin() {
  const DungeonManager* dungeon = DungeonManager::Instance();
  LocalizeString* price = m_dungeonCoin.get();
  // Outside a dungeon run the label keeps its present text and colour.
  if (!dungeon->IsPlayingDungeon() || !price) return;
  const TableData::TableData_Dungeon* row = dungeon->GetCurrDungeonData();
  // Without a table row the price is shown as 0.
  const int64_t cost = row ? row->CoinRewardTileCost : 0;
  price->SetCustomText(std::to_string(cost));
  // The comparison is strict, so holding exactly the price is enough: at a cost of 100, 99 coins
  // give kShortColor and 100 give kEnoughColor.
  price->SetColor(Helper_Currency::GetCurrency(D::Currency::DUNGEONCOIN) < cost ? kShortColor
                                                                                : kEnoughColor);
}

void DungeonCoinRewardPopup::SetActiveCancelButton(bool enable) {
  if (engine::ui::Button* cancel = m_ButtonCancel.get()) cancel->object().set_active(enable);
}

void DungeonCoinRewardPopup::HandleScrollContent(int32_t index, ItemTableRewardSlot* slot) {
  // The index comes from the list widget, so it is checked against the present rewards before use;
  // an unknown row is left alone.
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  slot->InitializeBox(m_rewardList[static_cast<size_t>(index)]);
  // With nothing drawn the start index equals the list size and no row gets the marks; with
  // everything drawn it is 0 and each row does.
  if (index >= m_receivedStartIndex) {
    slot->SetActiveGlow(true);
    slot->SetCheckIcon(true);
  }
}

// Sets the scroll position one frame after Init has given the list its rows. The Ref is read after
// the wait, so a scroll rect that has gone in the meantime is skipped.
engine::Sequence DungeonCoinRewardPopup::CoSetText() {
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* scroll = m_scrollRect.get())
    scroll->set_vertical_normalized_position(1);
}

void DungeonCoinRewardPopup::OnExit() {
  // Closed without an answer the tile would keep the party's move waiting: a close says no.
  OnCancel();
  // Detaches the row handler once the answer is given, so later list updates no longer reach this
  // popup.
  RemoveEvent();
}

// ---- DungeonMatePopup ---------------------------------------------------------------------------

void DungeonMatePopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

// Closing sends no request and does not end the tile. OnClickSelect also finishes here, so a
// successful choice plays Effect_Reward followed by Effect_Back.
void DungeonMatePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void DungeonMatePopup::InitPopup(DungeonTileBase* tile) {
  m_caller = tile;
  // Drops the choice of an earlier opening; -1 is what OnClickSelect takes as nothing chosen.
  m_selectedHeroTableId = -1;
  const auto& candidates = DungeonManager::Instance()->GetMateCandidateList();
  // Fetched once and used for both the power labels and the detail screen, so the two work from
  // the same bonus.
  const Shared<D::SStatBonus> bonus = BattleStageManager::Instance()->GetCurrentStatBonus(true);
  for (size_t j = 0; j < m_mateSlots.size(); ++j) {
    HeroSlotInventory* slot = m_mateSlots[j].get();
    LocalizeString* cp = j < m_cpTexts.size() ? m_cpTexts[j].get() : nullptr;
    // Covers a missing list, a list shorter than the row and a null entry. With two candidates,
    // slot 2 and its power label are hidden.
    const bool offered = candidates && j < candidates->size() && (*candidates)[j];
    if (slot) slot->object().set_active(offered);
    if (cp) cp->object().set_active(offered);
    if (!offered || !slot) continue;
    // The slot, the power calculation and the detail screen all take an SHero, so the candidate
    // record is converted once and shared between them.
    const Shared<D::SHero> hero = MazeManager::ConvertSMateCandidateToSHero(*(*candidates)[j]);
    slot->Init(hero, nullptr);
    slot->SetSelected(false);
    // Once the popup is gone the tap reports false and changes nothing.
    slot->OnClickUnit = [self = engine::Ref<DungeonMatePopup>(this)](
                            Shared<D::SHero> h, bool selected, bool shaded, int64_t player) {
      DungeonMatePopup* popup = self.get();
      return popup && popup->HandleClickMate(h, selected, shaded, player);
    };
    if (cp)
      cp->SetCustomText(
          Helper_Currency::ChangeMeasureToNumber(Helper_Hero::GetTotalPowerHero(hero, bonus, 0)));
    // Earlier handlers are removed before adding, so a slot that is filled again opens the detail
    // screen for its present hero only.
    slot->RemoveLongPress();
    // Captures the hero and bonus themselves and not the popup, so the handler needs nothing from
    // the popup's fields.
    slot->AddLongPressEvent([hero, bonus] {
      if (auto* screen = GuiManager::Instance()->Show<HeroManagePopup>(Layer::Front, true))
        screen->InitalizeHero(hero, bonus, true);
    });
  }
}

bool DungeonMatePopup::HandleClickMate(const Shared<D::SHero>& sHero, bool, bool, int64_t) {
  // Unmarking every slot before the tapped one marks itself keeps the choice exclusive.
  for (const auto& ref : m_mateSlots)
    if (HeroSlotInventory* slot = ref.get()) slot->SetSelected(false);
  // A null hero falls back to -1, which turns the choice back into none.
  m_selectedHeroTableId = sHero ? sHero->tableid : -1;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Select);
  return true;
}

void DungeonMatePopup::OnClickSelect() {
  // Returns before anything is sent, and the popup stays open for a choice.
  if (m_selectedHeroTableId < 0) {
    DungeonPopupToast("toast_dungeon_tile_mate_not_select");
    return;
  }
  // The tile ends on the reply: a refused mate leaves the decision open for another try.
  DungeonManager::Instance()->Send_MateRequest(m_selectedHeroTableId, [caller = m_caller] {
    // The reply can arrive after this popup has closed, so the lambda carries its own Ref to the
    // tile; a tile that no longer exists is skipped.
    if (DungeonTileBase* tile = caller.get()) tile->EndTile();
  });
  // From here on nothing waits for the reply: toast, sound and closing follow the request
  // directly. A hero without a table row gives the toast an empty name.
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(m_selectedHeroTableId);
  DungeonPopupToast("toast_dungeon_tile_mate_select",
                    {unit ? Localize::TextOrKey(unit->Name) : std::string()});
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Reward);
  OnExit();
}

// ---- DungeonPropertyWallPopup -------------------------------------------------------------------

void DungeonPropertyWallPopup::InitPopup(DefineDungeon::GridPoint tilePoint,
                                         PropertyType propertyType, Confirm onConfirm) {
  // Faction and point are stored before anything else runs, since GetCurrSHero looks up by
  // m_tilePoint and EligibleHeroes filters by m_propertyType.
  m_propertyType = propertyType;
  m_confirm = std::move(onConfirm);
  m_tilePoint = tilePoint;
  const ConditionHeroData* holder = GetCurrSHero();
  if (HeroSlotSelect* slot = m_selectSlot.get()) {
    // The slot opens with the hero already holding the wall, or empty if there is none, so
    // confirming without a new pick reports the same holder.
    slot->InitSlot(0, holder ? holder->hero : nullptr,
                   [self = engine::Ref<DungeonPropertyWallPopup>(this)](int32_t index) {
                     if (DungeonPropertyWallPopup* popup = self.get())
                       popup->HandleOnClickSlot(index);
                   });
  }
  // Opens the picker at once, as if the slot had been tapped.
  HandleOnClickSlot(0);
  SetPropertyIcon(propertyType);
  UpdateButton();
}

// Looked up afresh on each call, so closing reports the holder at that moment and not the one
// found on opening.
const ConditionHeroData* DungeonPropertyWallPopup::GetCurrSHero() const {
  return DungeonManager::Instance()->FindPropertyWallHero(m_tilePoint);
}

std::vector<Shared<D::SHero>> DungeonPropertyWallPopup::EligibleHeroes() const {
  const DungeonManager* dungeon = DungeonManager::Instance();
  std::vector<Shared<D::SHero>> heroes;
  for (const ConditionHeroData& entry : dungeon->GetDungeonHeroList()) {
    if (!entry.hero || !dungeon->IsUseUnit(entry)) continue;
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(entry.hero->tableid);
    // The enum is compared with the table's FactionID as a plain number, so the values of
    // PropertyType have to match the table's ids.
    if (unit && unit->FactionID == static_cast<int32_t>(m_propertyType))
      heroes.push_back(entry.hero);
  }
  return heroes;
}

// The index is ignored because the popup has a single slot. The eligible heroes are gathered again
// on each tap, so the picker follows the party's present state.
void DungeonPropertyWallPopup::HandleOnClickSlot(int32_t) {
  HeroSelectWindow* picker = m_selectWindow.get();
  if (!picker) return;
  picker->object().set_active(true);
  picker->InitWindow(0, EligibleHeroes(),
                     [self = engine::Ref<DungeonPropertyWallPopup>(this)](Shared<D::SHero> hero) {
                       if (DungeonPropertyWallPopup* popup = self.get())
                         popup->HandleOnChangeHero(std::move(hero));
                     });
}

void DungeonPropertyWallPopup::HandleOnChangeHero(Shared<D::SHero> hero) {
  if (HeroSlotSelect* slot = m_selectSlot.get()) {
    // InitSlot takes the hero together with the click handler, so the handler is passed again to
    // keep the slot able to reopen the picker.
    slot->InitSlot(0, std::move(hero),
                   [self = engine::Ref<DungeonPropertyWallPopup>(this)](int32_t index) {
                     if (DungeonPropertyWallPopup* popup = self.get())
                       popup->HandleOnClickSlot(index);
                   });
  }
  // Has to follow InitSlot, because the button's state is read from the slot.
  UpdateButton();
}

void DungeonPropertyWallPopup::SetPropertyIcon(PropertyType propertyType) {
  Utils::SetPropertySprite(m_propertyIcon.get(), static_cast<int32_t>(propertyType));
}

void DungeonPropertyWallPopup::UpdateButton() {
  const HeroSlotSelect* slot = m_selectSlot.get();
  if (engine::ui::Button* confirm = m_confirmButton.get())
    confirm->interactable = slot && !slot->IsEmpty();
}

void DungeonPropertyWallPopup::OnClickConfirm() {
  const HeroSlotSelect* slot = m_selectSlot.get();
  // Repeats the button's condition, so a call that comes while the slot is empty neither closes
  // the popup nor uses up the callback.
  if (!slot || slot->IsEmpty() || !slot->GetSHero()) return;
  // The report names the party's entry of the chosen hero.
  const ConditionHeroData* chosen =
      DungeonManager::Instance()->FindConditionHero(slot->GetSHero()->heroid);
  // Calls the base version on purpose: this class's own OnExit would report the present holder and
  // empty m_confirm before the chosen hero could be reported.
  GuiBase::OnExit();
  Report(chosen);
}

// Backing out after picking another hero still reports the wall's existing holder, not the hero in
// the slot.
void DungeonPropertyWallPopup::OnExit_CallBack() {
  GuiBase::OnExit();
  Report(GetCurrSHero());
}

void DungeonPropertyWallPopup::Report(const ConditionHeroData* hero) {
  // m_confirm is emptied before the call, so a second close, even one made from inside the
  // callback, finds nothing left to report.
  if (Confirm confirm = std::exchange(m_confirm, nullptr)) confirm(hero);
}

// ---- DungeonScreensUi ---------------------------------------------------------------------------

void DungeonScreensUi::ShowToast(std::string key, float seconds, std::vector<std::string> params,
                                 float raise) {
  // Leaves early while the application shuts down, before the manager's instance is asked for.
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowToastMessage(std::move(key), seconds, {0.0f, raise, 0.0f},
                                           std::move(params));
}

// ---- Registration -------------------------------------------------------------------------------

namespace DungeonTilePopups {

// Each popup needs both entries, its builder under a template path and its window class, so a new
// popup has to be added to both groups.
void Register() {
  engine::TemplateRegistry::add("UI/Popup/DungeonCoinRewardPopup", BuildDungeonCoinRewardPopup);
  engine::TemplateRegistry::add("UI/Popup/DungeonMatePopup", BuildDungeonMatePopup);
  engine::TemplateRegistry::add("UI/Popup/DungeonPropertyWallPopup", BuildDungeonPropertyWallPopup);
  GuiManager::RegisterWindow<DungeonCoinRewardPopup>();
  GuiManager::RegisterWindow<DungeonMatePopup>();
  GuiManager::RegisterWindow<DungeonPropertyWallPopup>();
}

// Overwrites the entries of the shared table. The lambdas capture nothing, so they can stay there
// without tying any object's lifetime.
void InstallTileWindows() {
  DungeonFunction::TileWindows& windows = DungeonFunction::Windows();
  windows.coinReward = [](DungeonTileBase& tile, int32_t cost, RewardList rewards, bool isYesNo,
                          std::function<void(bool)> answer) {
    // The message uses the cost handed in by the tile, while the price label reads
    // CoinRewardTileCost from the dungeon's table row in SetDungeonCoin.
    const std::string message =
        Localize::TextOrKey("ui_localize_dungeon_tile_coinreward_desc", {std::to_string(cost)});
    auto* popup = GuiManager::Instance()->Show<DungeonCoinRewardPopup>(
        Layer::Front, true,
        std::vector<std::string>{"ui_localize_dungeon_tile_coinreward", message});
    // If the window cannot be shown the answer is no, so a caller waiting for it is not left
    // hanging.
    if (!popup) {
      if (answer) answer(false);
      return;
    }
    // The address of the local rewards is good only until this lambda returns; that suffices
    // because UpdateReceivedRewards copies the entries during Init.
    popup->Init(AtlasType::UITILE, tile.GetTileRepresentImage(), &rewards, std::move(answer),
                isYesNo, true);
  };
  // Opens no window: the values are passed on as an event for its listeners.
  windows.moveDice = [](int32_t n, char letter) {
    DungeonMainPopup::OnPlayMoveDice.raise(n, letter);
  };
  windows.mate = [](DungeonTileBase& tile) {
    if (auto* popup = GuiManager::Instance()->Show<DungeonMatePopup>(Layer::Front, true))
      popup->InitPopup(&tile);
  };
  windows.propertyWall = [](DefineDungeon::GridPoint point, PropertyType faction,
                            std::function<void(const ConditionHeroData*)> chosen) {
    auto* popup = GuiManager::Instance()->Show<DungeonPropertyWallPopup>(Layer::Front, true);
    // A window that fails to show is reported as no hero chosen, so the callback still runs.
    if (!popup) {
      if (chosen) chosen(nullptr);
      return;
    }
    popup->InitPopup(point, faction, std::move(chosen));
  };
}

}  // namespace DungeonTilePopups
