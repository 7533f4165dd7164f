/*
 * Builds the labyrinth popups in code, fills them from the labyrinth manager and carries the
 * player's answers back to it. A builder creates the objects and stores references and click
 * handlers in the popup component; an Initialize method, called once the window is shown, then
 * sets texts, slots and prices. Answers go to the manager as requests or through a stored
 * callback, and purchases first pass a yes/no box whose callback holds an engine::Ref, since the
 * popup may be gone when the answer comes. The manager enters through MazeScreensUi, which runs
 * some Initialize methods by name, so those names must be registered.
 */
#include "screens/dungeon/labyrinth/MazePopups.h"

#include <memory>
#include <optional>
#include <utility>

#include "battle/Helper_Hero.h"
#include "battle/presentation/AudioManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "screens/dungeon/labyrinth/MazeViews.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using ZKShare::Define::Currency;

constexpr engine::Color kMazeShortColor{1, 0, 0, 1};

// The left button's object is kept so that InitializeMazePopup can hide it; the right button then
// stays at x 170 and is not centred.
void BuildMazePopup(SceneObject& root) {
  auto* popup = root.add_component<MazePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {860, 700});
  popup->m_titleText = PopupTemplates::Label(*frame, "Title", {0, 270}, {760, 90});
  popup->m_infoText = PopupTemplates::Label(*frame, "Info", {0, 40}, {760, 300});
  LocalizeString* label = nullptr;
  engine::ui::Button* left = PopupTemplates::ButtonWithLabel(*frame, "Left", {-170, -250}, &label);
  // Has to come before the next ButtonWithLabel call, which overwrites label with the right
  // button's text.
  label->SetLocaleKey("ui_localize_cancel");
  left->on_click.add(popup, &MazePopup::OnClickLeftButton);
  popup->m_leftBtnObject = &left->object();
  PopupTemplates::ButtonWithLabel(*frame, "Right", {170, -250}, &label)
      ->on_click.add(popup, &MazePopup::OnClickRightButton);
  label->SetLocaleKey("ui_localize_confirm");
}

// The picture is no raycast target, so an icon placed on a button, such as the price on Buy, does
// not take the tap itself.
AtlasImage* MazePopupIcon(SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {60, 60});
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

void BuildMazeSelectDicePopup(SceneObject& root) {
  auto* popup = root.add_component<MazeSelectDicePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 800});
  PopupTemplates::Label(*frame, "Title", {0, 320}, {760, 90})
      ->SetLocaleKey("ui_localize_maze_move_decide");
  for (int32_t face = 1; face <= MazeSelectDicePopup::kFaces; ++face) {
    const std::string name = "Dice" + std::to_string(face);
    // Faces stand 120 apart: face 1 at x -300, face 6 at -300 + 120 * 5 = 300, with a gap of 10
    // between the 110 wide buttons.
    SceneObject* button = Child(*frame, name.c_str(),
                                {-300.0f + 120.0f * static_cast<float>(face - 1), 120}, {110, 110});
    button->add_component<engine::ui::Image>();
    button->add_component<AtlasImage>()->SetAtlas(AtlasType::UIMAZE, MazeDiceSpriteName(face));
    // Each handler holds its own copy of face, and a Ref instead of the raw pointer, so a click
    // after the popup is destroyed does nothing.
    button->add_component<engine::ui::Button>()->on_click.add(
        [popup = engine::Ref<MazeSelectDicePopup>(popup), face] {
          if (MazeSelectDicePopup* p = popup.get()) p->OnClickSelectDice(face);
        });
    // Faces count from 1 and the array from 0: face 6 goes to index 5, the last of kFaces entries.
    popup->m_selectDiceArray[static_cast<size_t>(face - 1)] = button;
  }
  // Created under the frame only for a start; SelectDice moves it onto the chosen face. At 120 it
  // shows 5 beyond each edge of a 110 button.
  popup->m_selectDiceEffectObject = Child(*frame, "Selected", {0, 0}, {120, 120});
  SceneObject* balance = Child(*frame, "Balance", {0, -40}, {400, 70});
  popup->m_playerPriceIconImage = MazePopupIcon(*balance, "Icon", {-150, 0});
  popup->m_playerAmountText = PopupTemplates::Label(*balance, "Amount", {40, 0}, {300, 70});
  LocalizeString* label = nullptr;
  engine::ui::Button* buy = PopupTemplates::ButtonWithLabel(*frame, "Buy", {0, -260}, &label);
  buy->on_click.add(popup, &MazeSelectDicePopup::OnClickBuy);
  label->SetLocaleKey("ui_localize_buy");
  // Kept so that UpdatePriceCurrency can tint the caption together with the price. It must be
  // stored before the Close button below reuses label.
  popup->m_selectText = label;
  popup->m_priceIconImage = MazePopupIcon(buy->object(), "PriceIcon", {-90, 60});
  popup->m_pirceAmountText = PopupTemplates::Label(buy->object(), "Price", {30, 60}, {180, 50});
  // Close runs the virtual OnExit and so plays Effect_Back, unlike a confirmed purchase.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 320}, &label)
      ->on_click.add(popup, &MazeSelectDicePopup::OnExit);
}

// Fixes how many candidates can be shown: InitializeMatePopup walks the slots, not the list, so a
// fourth candidate would stay unseen.
constexpr int kMazeMateSlots = 3;

void BuildMazeMatePopup(SceneObject& root) {
  auto* popup = root.add_component<MazeMatePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 800});
  PopupTemplates::Label(*frame, "Title", {0, 320}, {760, 90})
      ->SetLocaleKey("ui_Popup_Maze_Tile_Mate_Title");
  for (int i = 0; i < kMazeMateSlots; ++i) {
    const std::string name = "Mate" + std::to_string(i);
    const float x = -260.0f + 260.0f * static_cast<float>(i);
    SceneObject* slot = Child(*frame, name.c_str(), {x, 80}, {150, 150});
    // Slots and power texts are appended in the same pass, so index i in m_mateSlots and m_cpTexts
    // means the same candidate; InitializeMatePopup relies on it.
    popup->m_mateSlots.emplace_back(HeroSlotTemplates::Build<HeroSlotInventory>(*slot));
    const std::string cp = "Cp" + std::to_string(i);
    popup->m_cpTexts.emplace_back(PopupTemplates::Label(*frame, cp.c_str(), {x, -40}, {220, 60}));
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Select", {170, -280}, &label)
      ->on_click.add(popup, &MazeMatePopup::OnClickSelect);
  label->SetLocaleKey("ui_localize_select");
  PopupTemplates::ButtonWithLabel(*frame, "Reset", {-170, -280}, &label)
      ->on_click.add(popup, &MazeMatePopup::OnClickReset);
  label->SetLocaleKey("ui_localize_reset");
}

}  // namespace

// ---- MazeMatePopup ----

void MazeMatePopup::InitializeMatePopup() {
  // -1 means nothing chosen. A refill after a reset must drop the earlier pick, which belonged to
  // the old list.
  m_selectedHeroTableId = -1;
  const auto candidates = MazeManager::Instance()->GetMateCandidateList();
  // Fetched once and used for both the power text and the hero view, so the two work from the same
  // bonus.
  const Shared<ZKShare::Define::SStatBonus> bonus =
      BattleStageManager::Instance()->GetCurrentStatBonus(true);
  for (size_t j = 0; j < m_mateSlots.size(); ++j) {
    HeroSlotInventory* slot = m_mateSlots[j].get();
    LocalizeString* cp = j < m_cpTexts.size() ? m_cpTexts[j].get() : nullptr;
    // Offered needs a list, an entry at j and a non-null candidate. With two candidates, slots 0
    // and 1 are filled while slot 2 and its text are hidden.
    const bool offered = candidates && j < candidates->size() && (*candidates)[j];
    if (slot) slot->object().set_active(offered);
    if (cp) cp->object().set_active(offered);
    // Visibility is set before this skip, so a slot filled by an earlier, longer list disappears
    // on a refill.
    if (!offered || !slot) continue;
    // The slot, the hero view and the power calculation all take an SHero, so the candidate is
    // converted once and shared by them.
    const Shared<ZKShare::Define::SHero> hero =
        MazeManager::ConvertSMateCandidateToSHero(*(*candidates)[j]);
    slot->Init(hero, nullptr);
    // Slots are reused on a refill, so a mark from the previous list is taken off here.
    slot->SetSelected(false);
    slot->OnClickUnit = [self = engine::Ref<MazeMatePopup>(this)](Shared<ZKShare::Define::SHero> h,
                                                                  bool selected, bool shaded,
                                                                  int64_t player) {
      MazeMatePopup* popup = self.get();
      return popup && popup->HandleClickMate(h, selected, shaded, player);
    };
    // A long press shows the candidate in the labyrinth's hero view.
    slot->SetLongPressEvent([hero, bonus] {
      // The callback owns hero and bonus through its captures and needs no popup; only the window
      // manager has to be still running.
      if (GuiManager::IsQuitting()) return;
      if (auto* view =
              GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true))
        view->InitalizeMaze(hero, bonus, false);
    });
    if (cp)
      cp->SetCustomText(
          Helper_Currency::ChangeMeasureToNumber(Helper_Hero::GetTotalPowerHero(hero, bonus, 0)));
  }
}

bool MazeMatePopup::HandleClickMate(const Shared<ZKShare::Define::SHero>& sHero, bool, bool,
                                    int64_t) {
  for (const auto& ref : m_mateSlots)
    if (HeroSlotInventory* slot = ref.get()) slot->SetSelected(false);
  // A slot without a hero puts the choice back to -1, so OnClickSelect answers with its toast and
  // sends nothing.
  m_selectedHeroTableId = sHero ? sHero->tableid : -1;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Select);
  return true;
}

void MazeMatePopup::OnClickSelect() {
  GuiManager* gui = GuiManager::Instance();
  // Only negative ids count as no choice. The popup stays open after the toast, so the player can
  // still pick.
  if (m_selectedHeroTableId < 0) {
    gui->ShowToastMessage("Toast_Maze_Tile_Mate_Not_Select", 1.0f);
    return;
  }
  MazeManager::Instance()->Send_MazeMateRequest(m_selectedHeroTableId);
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(m_selectedHeroTableId);
  // The unit row only supplies the name for the toast. If it is not found the name is left empty,
  // and the request has already gone out.
  gui->ShowToastMessage("Toast_Maze_Tile_Mate_Select", 1.0f,
                        {unit ? Localize::TextOrKey(unit->Name) : std::string()});
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Reward);
  OnExit();
}

// Replaces a choice made by tapping. If the first slot holds no hero the earlier choice stands,
// and without one OnClickSelect shows its toast and the popup stays open.
void MazeMatePopup::OnClickSelectAuto() {
  HeroSlotInventory* first = m_mateSlots.empty() ? nullptr : m_mateSlots.front().get();
  if (first && first->GetSHero()) m_selectedHeroTableId = first->GetSHero()->tableid;
  OnClickSelect();
}

// The price is read once and captured, so the number shown in the box is the one checked on yes.
// Without the system table it is 0.
void MazeMatePopup::OnClickReset() {
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  const int64_t price = basic ? basic->MazeMateListReset : 0;
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self = engine::Ref<MazeMatePopup>(this), price](bool yes) {
        if (!yes) return;
        // Checked when the player answers and not when the box opens, so stars spent in between
        // count.
        if (!Helper_Currency::IsVaildCurrency(Currency::STAR, price)) {
          Helper_Currency::NotEnoughNotice(Currency::STAR);
          return;
        }
        // The refill waits for the reply because InitializeMatePopup reads the manager's candidate
        // list; if the popup is gone by then, nothing is refilled.
        MazeManager::Instance()->Send_MateReset([self] {
          if (MazeMatePopup* popup = self.get()) popup->InitializeMatePopup();
        });
      },
      true, true,
      {Localize::TextOrKey("ui_localize_alarm"),
       Localize::TextOrKey("ui_loicalize_maze_partner_list_reset", {std::to_string(price)})});
}

// ---- MazePopup ----

void MazePopup::InitializeMazePopup(const std::string& titleKey, const std::string& infoKey,
                                    std::function<void(bool)> rightButtonEvent,
                                    bool isShowCancelBtn, const std::string& infoParam) {
  // Title and text are locale keys, and infoParam is the text's single argument. A second call
  // replaces the texts and the callback of the first.
  if (LocalizeString* title = m_titleText.get()) title->SetLocaleKey(titleKey);
  if (LocalizeString* info = m_infoText.get()) info->SetLocaleKey(infoKey, {infoParam});
  if (engine::SceneObject* left = m_leftBtnObject.get()) left->set_active(isShowCancelBtn);
  m_rightButtonEvent = std::move(rightButtonEvent);
}

void MazePopup::OnClickLeftButton() {
  // The callback is copied before the call, so it stays alive while it runs even if it causes
  // m_rightButtonEvent to be replaced. An empty one is skipped, as calling it would throw.
  std::function<void(bool)> answer = m_rightButtonEvent;
  if (answer) answer(false);
  OnExit();
}

// Passes true and closes. Notices opened through OpenMazePopup hide the left button, so this is
// the one they offer.
void MazePopup::OnClickRightButton() {
  std::function<void(bool)> answer = m_rightButtonEvent;
  if (answer) answer(true);
  OnExit();
}

// ---- MazeSelectDicePopup ----

void MazeSelectDicePopup::OnLeave() { MazeWindow::OnResetIcon.raise(); }

void MazeSelectDicePopup::InitializeDicePopup() {
  // SelectDice also plays Btn_Normal, so filling the popup is heard as well as its opening sound.
  SelectDice(1);
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  // MazeDecideMove is used only for the kind of currency; the amount comes from GetSelectDiceCost
  // below.
  const std::optional<RewardList> price =
      Helper_Reward::ReturnRewards(basic ? basic->MazeDecideMove : std::string(), 0, 0);
  if (price && !price->empty()) {
    m_priceCurrency = price->front().Currency.CurrencyType;
  } else {
    // After the fault is reported the popup carries on with the currency it already had, which is
    // STAR on a fresh one.
    MazeViews::DataFault("MazeDecideMove names no price");
  }
  m_priceAmount = MazeManager::Instance()->GetSelectDiceCost();
  // Must precede UpdatePriceCurrency, which takes its tint from m_isEnough.
  UpdateEnough(m_priceCurrency, m_priceAmount);
  UpdatePlayerAmount(m_priceCurrency);
  UpdatePriceCurrency(m_priceCurrency, m_priceAmount);
}

void MazeSelectDicePopup::SelectDice(int32_t diceNumber) {
  // 0 or 7 is ignored and the earlier choice stays; without this check they would index the array
  // at -1 and 6.
  if (diceNumber < 1 || diceNumber > kFaces) return;
  m_selectDiceNumber = diceNumber;
  engine::SceneObject* marker = m_selectDiceEffectObject.get();
  engine::SceneObject* face = m_selectDiceArray[static_cast<size_t>(diceNumber - 1)].get();
  if (marker && face) {
    // The marker becomes a child of the chosen face, and zeroing its local position then puts it
    // at that face's origin.
    marker->set_parent(face, false);
    MazeViews::SetLocalPosition(*marker, {});
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void MazeSelectDicePopup::UpdateEnough(Currency currencyType, int64_t buyAmount) {
  m_isEnough = Helper_Currency::IsVaildCurrency(currencyType, buyAmount);
}

void MazeSelectDicePopup::UpdatePlayerAmount(Currency currencyType) {
  Utils::SetCurrencySpritem(m_playerPriceIconImage.get(), currencyType, false);
  if (LocalizeString* text = m_playerAmountText.get())
    text->SetCustomText(std::to_string(Helper_Currency::GetCurrency(currencyType)));
}

void MazeSelectDicePopup::UpdatePriceCurrency(Currency currencyType, int64_t buyAmount) {
  Utils::SetCurrencySpritem(m_priceIconImage.get(), currencyType, false);
  // With a balance of 30 and a price of 50, m_isEnough is false and both price and caption turn
  // red. Otherwise the default colour takes an earlier red away.
  const engine::Color tint = m_isEnough ? engine::Color{} : kMazeShortColor;
  if (LocalizeString* text = m_pirceAmountText.get()) {
    text->SetColor(tint);
    text->SetCustomText(std::to_string(buyAmount));
  }
  if (LocalizeString* label = m_selectText.get()) label->SetColor(tint);
}

void MazeSelectDicePopup::OnClickBuy() {
  if (GuiManager::IsQuitting()) return;
  GuiManager* gui = GuiManager::Instance();
  // Uses the result stored by UpdateEnough when the popup was filled.
  if (!m_isEnough) {
    gui->ShowToastMessage(Localize::TextOrKey("ui_localize_not_enought_currency"), 1.0f);
    return;
  }
  // Copied before the box opens, so the face bought is the one the box names even if the selection
  // changes meanwhile.
  const int32_t face = m_selectDiceNumber;
  // The text takes the price first and the face second: a price of 50 and face 3 give the
  // arguments 50 and 3.
  gui->ShowMessageBox(GuiManager::ELayerType::Front,
                      [self = engine::Ref<MazeSelectDicePopup>(this), face](bool yes) {
                        if (!yes) return;
                        MazeManager::Instance()->Send_DiceRequest(face, true);
                        // Naming GuiBase::OnExit bypasses MazePopupBase::OnExit, so the popup
                        // closes without Effect_Back. The request above is sent even if the popup
                        // is already gone.
                        if (MazeSelectDicePopup* popup = self.get()) popup->GuiBase::OnExit();
                      },
                      true, true,
                      {Localize::TextOrKey("ui_localize_alarm"),
                       Localize::TextOrKey("ui_localize_maze_move_decide_popup_desc",
                                           {std::to_string(m_priceAmount), std::to_string(face)})});
}

// ---- MazeScreensUi ----

void MazeScreensUi::OpenMazePopup(TilePopup popup) {
  if (GuiManager::IsQuitting()) return;
  // The cancel button is passed as false, so these notices can only be confirmed, and
  // popup.confirm receives true from the button.
  if (auto* shown = GuiManager::Instance()->Show<MazePopup>(GuiManager::ELayerType::Front, true))
    shown->InitializeMazePopup(popup.title, popup.text, std::move(popup.confirm), false,
                               popup.param);
}

void MazeScreensUi::OpenMazeMatePopup() {
  if (GuiManager::IsQuitting()) return;
  GuiBase* popup = GuiManager::Instance()->ShowByKey(
      MazeWindow::kMatePopup, GuiManager::ELayerType::Front, true, std::nullopt);
  // Called by name on a plain GuiBase, so the string has to match the one given to method in
  // Register.
  if (popup) engine::TypeRegistry::invoke(*popup, "InitializeMatePopup", {});
}

void MazeScreensUi::ShowToast(std::string key, float seconds, std::string param) {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowToastMessage(std::move(key), seconds, {std::move(param)});
}

void MazeScreensUi::PlayUnitSound(std::string name) {
  // Sounds depend on the AudioManager, so its own shutdown flag is tested here and not the
  // GuiManager's.
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, name, false, false,
                                 1.0f);
}

void MazeScreensUi::RefreshHeroListPopup() {
  if (GuiManager::IsQuitting()) return;
  GuiManager* gui = GuiManager::Instance();
  // ShowByKey would open the list if it were closed; this check limits the call to refreshing a
  // list already on screen.
  if (!gui->IsShowExistGUI(MazeWindow::kHeroListPopup)) return;
  GuiBase* popup =
      gui->ShowByKey(MazeWindow::kHeroListPopup, GuiManager::ELayerType::Front, true, std::nullopt);
  if (popup) engine::TypeRegistry::invoke(*popup, "InitializeMazePopup", {});
}

namespace MazePopups {

void Register() {
  engine::TemplateRegistry::add("UI/Popup/MazePopup", BuildMazePopup);
  engine::TemplateRegistry::add("UI/Popup/MazeSelectDicePopup", BuildMazeSelectDicePopup);
  engine::TemplateRegistry::add("UI/Popup/MazeMatePopup", BuildMazeMatePopup);
  // These methods are published for calls by name, so renaming one means changing its string here
  // and at each caller.
  GuiManager::RegisterWindow<MazeMatePopup>()
      .method("InitializeMatePopup", &MazeMatePopup::InitializeMatePopup)
      .method("OnClickSelectAuto", &MazeMatePopup::OnClickSelectAuto);
  // Needs no published method, because OpenMazePopup gets a typed MazePopup from Show and calls it
  // directly.
  GuiManager::RegisterWindow<MazePopup>();
  GuiManager::RegisterWindow<MazeSelectDicePopup>().method(
      "InitializeDicePopup", &MazeSelectDicePopup::InitializeDicePopup);
}

}  // namespace MazePopups
