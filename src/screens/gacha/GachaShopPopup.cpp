/*
 * Runs the hero summon shop and the tab bar that leads from one summon room to another. Opening
 * and tab changes both go through a page wipe into GachaShopShowRoom, which shows the window first
 * and initializes it afterwards. While the shop is entered it listens to the result popup's static
 * exit signal and runs the speech bubble loop; leaving undoes both. A closed draw result comes
 * back through HandlerExitResult, which refreshes what the draw may have changed. Register has to
 * run before the shop is shown, since it supplies the template, the window class and the manager's
 * way in.
 */
#include "screens/gacha/GachaShopPopup.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/presentation/AudioManager.h"
#include "content/gacha/GachaManager.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "engine/tween/tween.h"
#include "model/define/ServerEnums.h"
#include "screens/gacha/GachaBonusSilder.h"
#include "screens/gacha/GachaButtonWindow.h"
#include "screens/gacha/GachaElementPopups.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/gacha/WishListPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/Hooks.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

void GachaShopBeginJoinDraw() {
  Hooks::Call(LobbySources::BeginTutorial, GachaShopPopup::kJoinDrawTutorial);
}

// Shows a room's window on the Front layer and runs its initialization.
void GachaShopShowRoom(GACHA_TAB_TYPE tab) {
  // The hero shop is a type known here and is initialized directly. The other rooms are reached by
  // window key, and their InitPopup is invoked by name, so that method name must stay registered
  // for them.
  GuiManager* gui = GuiManager::Instance();
  if (tab == GACHA_TAB_TYPE::BAR) {
    if (auto* shop = gui->Show<GachaShopPopup>(GuiManager::ELayerType::Front, true))
      shop->InitializePopup();
    return;
  }
  if (GuiBase* room = gui->ShowByKey(GachaTabWindow::RoomKey(tab), GuiManager::ELayerType::Front,
                                     true, std::nullopt))
    engine::TypeRegistry::invoke(*room, "InitPopup", {});
}

// The screens' side of opening the shop: the wipe, the windows hidden and the lobby on the camp
// menu when asked, the shop shown and initialized.
class GachaShopScreenUi final : public GachaShopUi {
 public:
  // The callback holds its own copies of hideAll and opened, so it doesn't depend on the caller's
  // variables. opened runs last, after the shop has been shown and initialized, and also when
  // showing it gave no window.
  void OpenShop(bool hideAll, std::function<void()> opened) override {
    LobbyWipe([hideAll, opened = std::move(opened)] {
      if (hideAll) {
        // Hiding comes before the lobby is shown; the other way round the lobby would be hidden
        // along with the rest.
        GuiManager::Instance()->HideGuiBaseAll(false);
        if (auto* lobby =
                GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true))
          lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampMainWindow), true);
      }
      GachaShopShowRoom(GACHA_TAB_TYPE::BAR);
      if (opened) opened();
    });
  }
};

}  // namespace

// ---- GachaShopPopup ----

void GachaShopPopup::InitializePopup() {
  if (GachaButtonWindow* window = m_cGachaButtonWindow.get()) window->InitalizeWindow();
  if (GachaBonusSilder* gauge = m_cGachaBonusSilder.get()) gauge->InitializeSilder();
  SetBonusCard();
  GachaShopBeginJoinDraw();
}

// The amount label hangs on the root and not on the card, so with 0 cards the icon disappears
// while the label reads "0".
void GachaShopPopup::SetBonusCard() {
  const int64_t cards = Helper_Currency::GetCurrency(D::Currency::HEROCARD);
  if (AtlasImage* card = m_BonusCard.get()) card->object().set_active(cards > 0);
  if (LocalizeString* amount = m_BonusCardAmount.get())
    amount->SetCustomText(std::to_string(cards));
}

void GachaShopPopup::OnEnter() {
  // Removing first keeps a single subscription if the window is entered again without having left;
  // a second one would run the handler twice for one closed result.
  GachaResultPopup::OnExitEvent.remove(this, &GachaShopPopup::HandlerExitResult);
  GachaResultPopup::OnExitEvent.add(this, &GachaShopPopup::HandlerExitResult);
  StartShopInfo();
  if (CurrencyTopWindow* bar = m_cCurrencyTopWindow.get()) bar->InitalizeInfo(CurrencyInfos());
}

std::vector<TopCurrencyInfo> GachaShopPopup::CurrencyInfos() {
  return {TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR),
          TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::FSHIP),
          TopCurrencyInfo(D::Wealth::ITEM, 200), TopCurrencyInfo(D::Wealth::ITEM, 201)};
}

void GachaShopPopup::OnLeave() {
  // The signal is static and outlives this window, so the handler has to be taken off here. The
  // pending tutorial step is stopped too, or it could start over another screen.
  GachaResultPopup::OnExitEvent.remove(this, &GachaShopPopup::HandlerExitResult);
  StopShopInfo();
  m_lateJoinDrav.stop();
}

void GachaShopPopup::OnExit() {
  // The window may be gone by the time the wipe calls back, hence the checked reference. The call
  // names GuiBase explicitly because a plain OnExit would come back to this override and start
  // another wipe instead of hiding.
  engine::Ref<GachaShopPopup> self(this);
  LobbyWipe([self] {
    if (GachaShopPopup* shop = self.get()) shop->GuiBase::OnExit();
  });
}

void GachaShopPopup::OnClickWishList() {
  GuiManager::Instance()->Show<WishListPopup>(GuiManager::ELayerType::Front, true);
}

void GachaShopPopup::OnClickPropertyGacha() {
  if (auto* popup =
          GuiManager::Instance()->Show<GachaPropertyPopup>(GuiManager::ELayerType::Front, true)) {
    // The popup starts with property 1 selected, assigned before the cards are set up.
    popup->m_nSelectProperty = 1;
    popup->InitializePropertyCard();
  }
}

// The gauge gets StartReceiveBonus here, not the InitializeSilder of the first showing, so that it
// counts up to the new value. Stopping the late step before starting it means two results closed
// in quick succession leave one pending tutorial call, the later one.
void GachaShopPopup::HandlerExitResult() {
  if (GachaButtonWindow* window = m_cGachaButtonWindow.get()) window->SetTitleWithButton();
  if (GachaBonusSilder* gauge = m_cGachaBonusSilder.get()) gauge->StartReceiveBonus();
  SetBonusCard();
  m_lateJoinDrav.stop();
  m_lateJoinDrav.start(*this, CoLateJoinDrav(), "GachaShopPopup.LateJoinDrav");
}

engine::Sequence GachaShopPopup::CoLateJoinDrav() {
  // Waiting a frame takes the tutorial out of the exit signal's handler, so the result popup can
  // finish closing first.
  co_await engine::next_frame();
  GachaShopBeginJoinDraw();
}

// Stopping first means that a repeated start replaces the running loop instead of adding a second
// one that would fight over the bubble.
void GachaShopPopup::StartShopInfo() {
  StopShopInfo();
  m_shopInfoUpdateCoroutine.start(*this, CoShopInfoUpdate(), "GachaShopPopup.ShopInfo");
}

// Ending the loop doesn't end a fade already under way, so the tweens are killed as well. They are
// found by their target, this popup; another tween given the same target would be killed too.
void GachaShopPopup::StopShopInfo() {
  m_shopInfoUpdateCoroutine.stop();
  engine::tween::kill(this);
}

// One round hides the bubble, waits 5 to 6 game seconds, shows a new line and holds it for 3 real
// seconds, which include the 0.25 second fade-in. At normal speed a line thus appears every 8 to 9
// seconds. The loop has no end of its own and runs until StopShopInfo. Without a bubble it ends at
// once, and then no voice is played either.
engine::Sequence GachaShopPopup::CoShopInfoUpdate() {
  engine::ui::CanvasGroup* bubble = m_infoCanvas.get();
  if (!bubble) co_return;
  // The raw pointer serves only up to the first wait. Later steps go through the reference,
  // because the bubble can be destroyed while a fade is running; the getter then gives 0 and the
  // setter does nothing.
  const engine::Ref<engine::ui::CanvasGroup> ref(bubble);
  const auto fade = [this, ref](float to) {
    engine::tween::to([ref] { return ref.get() ? ref.get()->alpha : 0.0f; },
                      [ref](float a) {
                        if (engine::ui::CanvasGroup* group = ref.get()) group->alpha = a;
                      },
                      to, kInfoFade)
        .target(this);
  };
  bubble->alpha = 0.0f;
  engine::Random& random = object().world().random();
  for (;;) {
    fade(0.0f);
    m_fInfoWait = random.range(5.0f, 6.0f);
    co_await engine::seconds(m_fInfoWait);
    m_nInfoLine = random.range(1, kInfoLines + 1);
    fade(1.0f);
    const std::string line = std::to_string(m_nInfoLine);
    if (LocalizeString* text = m_ShopInfoText.get()) text->SetLocaleKey(kInfoKey + line);
    // With a draw result open the text still changes, but the voice is left out. Otherwise the
    // voice track is stopped first, so that two lines don't overlap.
    if (!GuiManager::Instance()->IsShowExistGUI<GachaResultPopup>()) {
      AudioManager* audio = AudioManager::Instance();
      audio->Stop(TrackPlayType::VOICE);
      audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, kInfoVoice + line,
                  false, false, 1.0f);
    }
    // The hold counts real time and the wait above game time, so a changed game speed alters the
    // wait but not how long a line can be read.
    co_await engine::real_seconds(3.0f);
  }
}

// ---- GachaTabWindow ----

const char* GachaTabWindow::RoomKey(GACHA_TAB_TYPE tab) {
  switch (tab) {
    case GACHA_TAB_TYPE::BAR:
      return "GachaShopPopup";
    case GACHA_TAB_TYPE::ATTIC:
      return "AtticPopup";
    case GACHA_TAB_TYPE::FURNITURE:
      return "FurnitureGachaPopup";
  }
  // Reached only by a value outside the enum.
  return "";
}

// Runs whenever the bar is enabled, so a room unlocked in the meantime gets its tab then. The
// fallback is false: until the unlock check is installed, the attic and furniture tabs stay
// hidden.
void GachaTabWindow::InitTab() {
  UpdateIcon();
  if (engine::SceneObject* attic = m_atticButton.get())
    attic->set_active(Hooks::Value(RedDotSources::IsUnlockContent, false, ContentType::HighGacha));
  if (engine::SceneObject* furniture = m_furnitureButton.get())
    furniture->set_active(
        Hooks::Value(RedDotSources::IsUnlockContent, false, ContentType::Housing));
}

// The current tab takes the icon with suffix 2 and SlotFrame3, the others suffix 1 and SlotFrame1.
// In the attic room that gives Icon_Bar1, Icon_Attic2 and Icon_FurnitureSummon1.
void GachaTabWindow::UpdateIcon() {
  struct Tab {
    GACHA_TAB_TYPE type;
    AtlasImage* icon;
    AtlasImage* frame;
    const char* name;
  };
  const Tab tabs[] = {
      {GACHA_TAB_TYPE::BAR, m_barTabImage.get(), m_barFrameImage.get(), "Icon_Bar"},
      {GACHA_TAB_TYPE::ATTIC, m_atticTabImage.get(), m_atticFrameImage.get(), "Icon_Attic"},
      {GACHA_TAB_TYPE::FURNITURE, m_funitureTabImage.get(), m_furnitureFrameImage.get(),
       "Icon_FurnitureSummon"}};
  for (const Tab& tab : tabs) {
    const bool current = tab.type == m_currTabType;
    if (tab.icon)
      tab.icon->SetImage(AtlasType::UIICON, std::string(tab.name) + (current ? "2" : "1"));
    if (tab.frame) tab.frame->SetImage(AtlasType::UICOMMON, current ? "SlotFrame3" : "SlotFrame1");
  }
}

// The hero shop leaves through its own OnExit and so behind a wipe, while the other rooms are
// hidden at once.
void GachaTabWindow::ExitPopup() {
  GuiManager* gui = GuiManager::Instance();
  if (m_currTabType == GACHA_TAB_TYPE::BAR) {
    if (GachaShopPopup* shop = gui->Find<GachaShopPopup>()) shop->OnExit();
    return;
  }
  // The attic's and the furniture's windows are known here only by their keys.
  const std::string key = RoomKey(m_currTabType);
  if (gui->IsShowExistGUI(key)) gui->Hide(key);
}

// The wipe's callback captures the target alone and not this bar, whose room is being closed.
// m_currTabType stays as it is, because the target room has a bar of its own.
void GachaTabWindow::MoveTab(GACHA_TAB_TYPE target) {
  if (target == m_currTabType) return;
  ExitPopup();
  LobbyWipe([target] { GachaShopShowRoom(target); });
}

GachaTabWindow* GachaTabWindow::Build(engine::SceneObject& root, GACHA_TAB_TYPE tab) {
  using PopupTemplates::Child;
  auto* bar = root.add_component<GachaTabWindow>();
  bar->m_currTabType = tab;
  // icon and frame point at the bar's own references, so the loop below fills the members
  // directly.
  struct Slot {
    const char* name;
    float x;
    engine::Ref<AtlasImage>* icon;
    engine::Ref<AtlasImage>* frame;
    void (GachaTabWindow::*handler)();
  };
  const Slot slots[] = {
      {"Bar", -200, &bar->m_barTabImage, &bar->m_barFrameImage, &GachaTabWindow::OnClickBar},
      {"Attic", 0, &bar->m_atticTabImage, &bar->m_atticFrameImage, &GachaTabWindow::OnClickAttic},
      {"Furniture", 200, &bar->m_funitureTabImage, &bar->m_furnitureFrameImage,
       &GachaTabWindow::OnClickFurniture}};
  for (const Slot& slot : slots) {
    engine::SceneObject* button = Child(root, slot.name, {slot.x, 0}, {160, 160});
    button->add_component<engine::ui::Image>();
    *slot.frame = button->add_component<AtlasImage>();
    button->add_component<engine::ui::Button>()->on_click.add(bar, slot.handler);
    engine::SceneObject* icon = Child(*button, "Icon", {0, 0}, {120, 120});
    icon->add_component<engine::ui::Image>()->raycast_target = false;
    *slot.icon = icon->add_component<AtlasImage>();
  }
  // These names must match the slot names above, or the references stay empty and InitTab can no
  // longer hide the tabs. The hero tab needs no such reference, as it is never hidden.
  bar->m_atticButton = root.find_child("Attic");
  bar->m_furnitureButton = root.find_child("Furniture");
  return bar;
}

// ---- Layout ----

namespace {

void BuildGachaShopPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  engine::ui::rect_of(root).stretch();
  auto* shop = root.add_component<GachaShopPopup>();
  engine::SceneObject* top = Child(root, "Currency", {0, 900}, {600, 80});
  shop->m_cCurrencyTopWindow = top->add_component<CurrencyTopWindow>();
  shop->m_cCurrencyTopWindow->m_Parent = top;
  shop->m_cGachaButtonWindow =
      GachaButtonWindow::Build(*Child(root, "Kind", {0, 50}, {1000, 1100}));
  shop->m_cGachaBonusSilder = GachaBonusSilder::Build(*Child(root, "Bonus", {0, -600}, {800, 80}));
  engine::SceneObject* card = Child(root, "BonusCard", {-400, -700}, {80, 80});
  // A picture to look at, which must not catch taps.
  card->add_component<engine::ui::Image>()->raycast_target = false;
  shop->m_BonusCard = card->add_component<AtlasImage>();
  shop->m_BonusCardAmount = PopupTemplates::Label(root, "BonusCardAmount", {-300, -700}, {120, 50});
  engine::SceneObject* bubble = Child(root, "ShopInfo", {300, 700}, {500, 160});
  shop->m_infoCanvas = bubble->add_component<engine::ui::CanvasGroup>();
  shop->m_ShopInfoText = PopupTemplates::Label(*bubble, "Text", {0, 0}, {480, 140});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "WishList", {-450, -800}, &label)
      ->on_click.add(shop, &GachaShopPopup::OnClickWishList);
  PopupTemplates::ButtonWithLabel(root, "PropertyGacha", {450, -800}, &label)
      ->on_click.add(shop, &GachaShopPopup::OnClickPropertyGacha);
  PopupTemplates::ButtonWithLabel(root, "Back", {-450, 900}, &label)->on_click.add([shop] {
    shop->OnExit();
  });
  GachaTabWindow::Build(*Child(root, "Tabs", {0, -900}, {600, 160}), GACHA_TAB_TYPE::BAR);
}

}  // namespace

void GachaShopPopup::Register() {
  CurrencyTopEntity::Register();
  GachaBonusSilder::RegisterTemplates();
  GachaButtonWindow::RegisterTemplates();
  // The template's last path part, the window class and the key in RoomKey all carry the same
  // name; rename them together.
  engine::TemplateRegistry::add("UI/Popup/GachaShopPopup", BuildGachaShopPopup);
  GuiManager::RegisterWindow<GachaShopPopup>().method("InitializePopup",
                                                      &GachaShopPopup::InitializePopup);
  GachaManager::SetUi(std::make_shared<GachaShopScreenUi>());
}
