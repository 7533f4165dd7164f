/*
 * Builds the hero wagon window in code and runs its tabs: hero reset, revert, hero dismissal and
 * furniture dismissal. Register stores the builders under template names and installs the lobby's
 * open hook, which shows the window and calls InitializePopup. That binds the toggles and raises
 * the starting one, so opening and tapping both go through OnClickTab, which switches group,
 * currency bar and sub-window. The toggles and groups are vectors indexed by HeroWagonType and
 * must stay in step. Leaving, for a shop or for good, happens inside a page wipe's callback, so
 * the change is hidden.
 */
#include "screens/heroes/ui/HeroWagonPopup.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/assets/templates.h"
#include "model/content/shop/DefineContentShop.h"
#include "screens/heroes/ui/FurnitureDismissWindow.h"
#include "screens/heroes/ui/HeroDismissSubWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroResetSubWindow.h"
#include "screens/housing/FurnitureDismissConfirmPopup.h"
#include "screens/lobby/LobbySources.h"
#include "tables/Hooks.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

using PopupTemplates::Child;

constexpr const char* kDismissSlotRow = "UI/Slot/HeroDismissSlot";
constexpr const char* kFurnitureSlotRow = "UI/Slot/FurnitureDismissSlot";

// A furniture row: the item slot, the placeholder, the picked mark and a tap surface over them.
void BuildFurnitureDismissSlot(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {ItemSlotTemplate::kSize, ItemSlotTemplate::kSize};
  // The row component is added first so the parts built below can be stored in it and the tap
  // bound to it.
  auto* row = root.add_component<FurnitureDismissSlot>();
  const engine::ui::Vec2 size{ItemSlotTemplate::kSize, ItemSlotTemplate::kSize};
  engine::SceneObject* item = Child(root, "Item", {0, 0}, size);
  ItemSlotTemplate::Build(*item);
  row->m_slot = item->add_component<ItemInfoSlot>();
  engine::SceneObject* placeholder = Child(root, "Default", {0, 0}, size);
  placeholder->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_default = placeholder;
  engine::SceneObject* mark = Child(root, "Select", {0, 0}, size);
  mark->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_select = mark;
  engine::SceneObject* tap = Child(root, "Tap", {0, 0}, size);
  // Alpha 0 makes the image invisible, yet it still gives the button an area to hit. The
  // placeholder and mark have raycasts off, so they don't take the tap, and this child is added
  // last to lie over the others.
  tap->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  tap->add_component<engine::ui::Button>()->on_click.add(row, &FurnitureDismissSlot::OnClick);
}

// The furniture tab: the grade tabs over the listed pieces at the left, the strip and the buttons
// at the right.
FurnitureDismissWindow* BuildFurnitureGroup(engine::SceneObject& group) {
  auto* window = group.add_component<FurnitureDismissWindow>();
  engine::SceneObject* tabsObj = Child(group, "Tabs", {-250, 600}, {800, 80});
  auto* tabs = tabsObj->add_component<TabGroup>();
  // The loop includes SSS, and the enum value serves as the tab index, so the tabs follow the
  // order of TAB_TYPE. A 160 step with 150 wide tabs leaves gaps of 10: tab 0 sits at x -320, tab
  // 1 at -160, tab 2 at 0.
  for (int32_t i = 0; i <= static_cast<int32_t>(FurnitureDismissWindow::TAB_TYPE::SSS); ++i) {
    const auto name =
        FurnitureDismissWindow::TabName(static_cast<FurnitureDismissWindow::TAB_TYPE>(i));
    engine::SceneObject* o =
        Child(*tabsObj, name.c_str(), {-320.0f + 160.0f * static_cast<float>(i), 0}, {150, 80});
    o->add_component<engine::ui::Image>();
    auto* button = o->add_component<TabButton>();
    button->m_tabIndex = i;
    engine::SceneObject* on = Child(*o, "On", {0, 0}, {150, 80});
    on->add_component<engine::ui::Image>()->raycast_target = false;
    button->m_enableObjects.emplace_back(on);
    tabs->m_tabButtons.emplace_back(button);
  }
  window->m_tabGroup = tabs;
  // The owned list here and the chosen strip below use the same row template, so a change to
  // BuildFurnitureDismissSlot shows in both.
  window->m_ownScrollContent = PopupTemplates::ScrollList<ScrollContent_FurnitureDismissSlot>(
      group, "Own", {-250, -80}, {800, 1100}, kFurnitureSlotRow, 5);
  window->m_furnitureCountText = PopupTemplates::Label(group, "Count", {50, 650}, {200, 40});
  // The notices are kept as scene objects rather than texts, since the window needs to switch them
  // as a whole.
  window->m_notice2 = &PopupTemplates::Label(group, "Empty", {-250, 0}, {400, 40})->object();
  window->m_notice = &PopupTemplates::Label(group, "Notice", {450, 300}, {300, 40})->object();
  engine::SceneObject* strip = Child(group, "Strip", {450, 200}, {300, 700});
  window->m_scrollParent = strip;
  window->m_selectScrollContent = PopupTemplates::ScrollList<ScrollContent_FurnitureDismissSlot>(
      *strip, "Scroll", {0, 0}, {300, 700}, kFurnitureSlotRow, 2);
  // One variable receives the label of each button in turn. A label that is needed must be stored
  // or given its key before the next ButtonWithLabel call overwrites it.
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(group, "SelectAll", {350, -400}, &label)
      ->on_click.add(window, &FurnitureDismissWindow::OnClickAll);
  window->m_selectBtnText = label;
  engine::ui::Button* dismiss =
      PopupTemplates::ButtonWithLabel(group, "Dismiss", {550, -400}, &label);
  dismiss->on_click.add(window, &FurnitureDismissWindow::OnClick_Dismiss);
  // Label now points at the dismiss button's text; after the Help call below it would point at
  // that one instead.
  label->SetLocaleKey("ui_localize_dismantle_btn");
  window->m_dismissBtn = dismiss;
  PopupTemplates::ButtonWithLabel(group, "Help", {550, 600}, &label)
      ->on_click.add(window, &FurnitureDismissWindow::OnClick_Help);
  return window;
}

// A strip row: the placeholder look and the hero look over one slot.
void BuildHeroDismissSlot(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {150, 150};
  auto* slot = HeroSlotTemplates::Build<HeroDismissSlot>(root);
  engine::SceneObject* placeholder = Child(root, "Default", {0, 0}, {150, 150});
  placeholder->add_component<engine::ui::Image>()->raycast_target = false;
  // Starts hidden, so a new row shows the hero look until the slot code switches it.
  placeholder->set_active(false);
  slot->m_defaultSlot = placeholder;
  // The hero look is switched through the object that holds the slot cache. Build above has to run
  // first, as it supplies that cache.
  slot->m_cacheSlot = &slot->m_cHeroSlotCache->object();
}

// A tab's hero page "Page" at the left of the group: four slots a line under the faction filter,
// the count label and the empty notice.
template <class P>
P* BuildHeroPage(engine::SceneObject& group) {
  // P can be any page component with the four members filled below; the dismissal and reset tabs
  // both use this layout, so moving a part here moves it in both.
  engine::SceneObject* pageObj = Child(group, "Page", {-250, 0}, {800, 1300});
  auto* page = pageObj->add_component<P>();
  page->m_cScrollContentHeroSlot =
      HeroInventoryTemplates::BuildList(*pageObj, "Scroll", {0, -80}, {800, 1100}, 4);
  page->m_cPropertyGroup =
      HeroInventoryTemplates::BuildPropertyRow(*pageObj, "Filter", {0, 560}, 7);
  page->m_HeroCountText = PopupTemplates::Label(*pageObj, "Count", {300, 620}, {200, 40});
  page->m_EmptyText = &PopupTemplates::Label(*pageObj, "Empty", {0, 0}, {400, 40})->object();
  return page;
}

// The dismissal tab: the hero list with its filter at the left, the chosen strip and the buttons
// at the right.
HeroDismissSubWindow* BuildDismissGroup(engine::SceneObject& group) {
  auto* window = group.add_component<HeroDismissSubWindow>();
  window->m_dismissPage = BuildHeroPage<HeroInventoryPage_Dismiss>(group);

  window->m_notice = &PopupTemplates::Label(group, "Notice", {450, 300}, {300, 40})->object();
  engine::SceneObject* strip = Child(group, "Strip", {450, 200}, {300, 700});
  window->m_scrollParent = strip;
  // The rows are found by template name, so kDismissSlotRow has to be registered before this list
  // creates any.
  window->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HeroDismissSlot>(
      *strip, "Scroll", {0, 0}, {300, 700}, kDismissSlotRow, 2);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(group, "SelectAll", {350, -400}, &label)
      ->on_click.add(window, &HeroDismissSubWindow::OnClick_SelectAll);
  // Stored so that the window can change the select-all caption later; no key is set for it here.
  window->m_selectBtnText = label;
  engine::ui::Button* dismiss =
      PopupTemplates::ButtonWithLabel(group, "Dismiss", {550, -400}, &label);
  dismiss->on_click.add(window, &HeroDismissSubWindow::OnClick_Dismiss);
  label->SetLocaleKey("ui_localize_dismantle_btn");
  window->m_dismissBtn = dismiss;
  PopupTemplates::ButtonWithLabel(group, "AutoDismiss", {450, -520}, &label)
      ->on_click.add(window, &HeroDismissSubWindow::OnClick_AutoDismiss);
  // The labels of this button and of AutoDismiss are received but not kept.
  PopupTemplates::ButtonWithLabel(group, "Help", {550, 600}, &label)
      ->on_click.add(window, &HeroDismissSubWindow::OnClick_Help);
  return window;
}

// The reset and revert tabs' window: the list with its filter at the left, the chosen hero, its
// materials, the price and the button at the right.
HeroResetSubWindow* BuildResetGroup(engine::SceneObject& group) {
  auto* window = group.add_component<HeroResetSubWindow>();
  // The same page layout as the dismissal tab, with the reset page's own component on it.
  window->m_HeroInvenPage = BuildHeroPage<HeroInventoryPage_Reset>(group);
  window->m_Title = PopupTemplates::Label(group, "Title", {450, 600}, {300, 40});
  engine::SceneObject* slot = Child(group, "Material", {450, 400}, {150, 150});
  window->m_HeroMaterialSlot = HeroSlotTemplates::Build<HeroSlotInventory>(*slot);
  window->m_ResetNotice = PopupTemplates::Label(group, "Notice", {450, 200}, {300, 40});
  engine::SceneObject* parent = Child(group, "Preview", {450, 0}, {400, 300});
  auto* boxes = PopupTemplates::ScrollList<ScrollContent_ItemReward>(
      *parent, "Rewards", {0, 0}, {400, 300}, "UI/Slot/ItemRewardBox", 3);
  // The reward group sits on the list's own object and is handed that list to fill. The window
  // keeps both the group and the outer "Preview" object, so hiding the latter hides the rewards
  // too.
  auto* rewards = boxes->object().add_component<ItemRewardGroup>();
  rewards->m_cScrollContentItemReward = boxes;
  window->m_RewardGroup = rewards;
  window->m_Parent = parent;
  window->m_Price = PopupTemplates::Label(group, "Price", {450, -300}, {200, 40});
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(group, "Reset", {450, -400}, &label);
  button->on_click.add(window, &HeroResetSubWindow::OnClick_Reset);
  window->m_ResetButton = button;
  // Kept without a key because this window serves both reset and revert; the type reaches it
  // through InitializeWindow.
  window->m_ResetBtnText = label;
  PopupTemplates::ButtonWithLabel(group, "Help", {550, 600}, &label)
      ->on_click.add(window, &HeroResetSubWindow::OnClick_Help);
  return window;
}

void BuildHeroWagonPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroWagonPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1500, 1500});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* top = Child(root, "Currency", {0, 900}, {900, 80});
  popup->m_CurrencyTopWindow = top->add_component<CurrencyTopWindow>();
  popup->m_CurrencyTopWindow->m_Parent = top;
  // The loop index is the HeroWagonType value, and each pass adds one toggle and one group, which
  // is what lets later code look both up by type. Tab 0 sits at x -450 and tab 1 at -150.
  for (int32_t i = 0; i < HeroWagonPopup::kTabCount; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    engine::SceneObject* tabObj =
        Child(*frame, name.c_str(), {-450.0f + 300.0f * static_cast<float>(i), 700}, {260, 90});
    tabObj->add_component<engine::ui::Image>();
    popup->m_liTapToggle.emplace_back(tabObj->add_component<engine::ui::Toggle>());
    const auto type = static_cast<HeroWagonType>(i);
    // Reset and revert share one group and window.
    if (type == HeroWagonType::Revert) {
      // Pushing the first group again keeps m_groups at one entry per tab; skipping the entry
      // would shift the groups after it. This relies on Reset being the first tab, so reordering
      // HeroWagonType needs a change here.
      popup->m_groups.push_back(popup->m_groups.front());
      continue;
    }
    engine::SceneObject* group =
        Child(*frame, ("Group" + std::to_string(i)).c_str(), {0, -50}, {1400, 1300});
    // Groups start hidden, and OnClickTab shows the one chosen.
    group->set_active(false);
    popup->m_groups.emplace_back(group);
  }
  // Three windows cover the tabs: the Revert entry points to the group filled here, so it needs no
  // build of its own.
  popup->m_resetWindow =
      BuildResetGroup(*popup->m_groups[static_cast<size_t>(HeroWagonType::Reset)]);
  popup->m_dismissWindow =
      BuildDismissGroup(*popup->m_groups[static_cast<size_t>(HeroWagonType::Dismiss)]);
  popup->m_furnitureWindow =
      BuildFurnitureGroup(*popup->m_groups[static_cast<size_t>(HeroWagonType::FurnitrueDismiss)]);
  LocalizeString* label = nullptr;
  // Calls the popup's own OnExit, so the close button leaves through the wipe.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {700, 700}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
  PopupTemplates::ButtonWithLabel(*frame, "SlimeStore", {-600, -700}, &label)
      ->on_click.add(popup, &HeroWagonPopup::OnClick_SlimeStore);
  popup->m_housingButton =
      PopupTemplates::ButtonWithLabel(*frame, "HousingShop", {-350, -700}, &label);
  popup->m_housingButton->on_click.add(popup, &HeroWagonPopup::OnClick_HousingShop);
}

// The black page wipe, calling back when it covers the screen.
void WagonWipe(std::function<void()> then) {
  // The callback is moved into the effect and runs at its event, not before this function returns.
  // Callers must therefore capture what will still be valid then.
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

}  // namespace

void HeroWagonPopup::InitializePopup(HeroWagonType type) {
  m_curType = type;
  // Silences the tap sound for the first tab, which is opened by code and not by a tap. It is
  // switched back on only after that tab has been shown.
  m_isPlayToggleSound = false;
  for (size_t i = 0; i < m_liTapToggle.size(); ++i) {
    engine::ui::Toggle* toggle = m_liTapToggle[i].get();
    if (!toggle) continue;
    // Old listeners go first; otherwise opening the window a second time would run OnClickTab
    // twice for one tap.
    toggle->on_value_changed.clear();
    const auto tab = static_cast<HeroWagonType>(i);
    toggle->on_value_changed.add([this, tab](bool on) {
      // The toggle being switched off reports false, which is ignored, so one change of tab leads
      // to one OnClickTab.
      if (on) OnClickTab(tab);
    });
  }
  const size_t index = static_cast<size_t>(type);
  if (engine::ui::Toggle* toggle =
          index < m_liTapToggle.size() ? m_liTapToggle[index].get() : nullptr) {
    // Raised even when it already was on, so the tab is always built.
    toggle->set_is_on_without_notify(true);
    toggle->on_value_changed.raise(true);
  } else {
    // With no toggle for the type, the tab is opened directly.
    OnClickTab(type);
  }
  m_isPlayToggleSound = true;
  // Called last, when the starting tab has already been built.
  Hooks::Call(LobbySources::BeginTutorial, std::string("JoinResetHero"));
}

std::vector<TopCurrencyInfo> HeroWagonPopup::TopBarOf(HeroWagonType type) {
  using ZKShare::Define::Currency;
  using ZKShare::Define::Wealth;
  // Three entries are common to all tabs and the switch adds a fourth. Dismiss gives gold, hero
  // experience, item 1 and the dismiss currency; Reset and Revert fall to the default and end with
  // STAR.
  std::vector<TopCurrencyInfo> bar{{Wealth::CURRENCY, Currency::GOLD},
                                   {Wealth::CURRENCY, Currency::HERO_EXP},
                                   {Wealth::ITEM, int32_t{1}}};
  switch (type) {
    case HeroWagonType::FurnitrueDismiss:
      bar.emplace_back(Wealth::ITEM, int32_t{11});
      break;
    case HeroWagonType::Dismiss:
      bar.emplace_back(Wealth::CURRENCY, Currency::DISMISS);
      break;
    default:
      bar.emplace_back(Wealth::CURRENCY, Currency::STAR);
      break;
  }
  return bar;
}

void HeroWagonPopup::OnClickTab(HeroWagonType type) {
  if (m_isPlayToggleSound) PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  m_curType = type;
  const size_t index = static_cast<size_t>(type);
  for (size_t i = 0; i < m_liTapToggle.size(); ++i) {
    if (engine::ui::Toggle* toggle = m_liTapToggle[i].get()) {
      // Set without notifying, since a raised change would come back into this method. At most one
      // toggle ends up on, also when the method was called directly.
      toggle->set_is_on_without_notify(i == index);
    }
  }
  engine::SceneObject* shown = index < m_groups.size() ? m_groups[index].get() : nullptr;
  for (const auto& group : m_groups) {
    // Groups are compared by pointer, not by index, because Reset and Revert share one. Going
    // between them leaves that group active instead of switching it off and on.
    if (group && group.get() != shown) group->set_active(false);
  }
  // The group is made active before its window is initialised below.
  if (shown) shown->set_active(true);
  if (CurrencyTopWindow* bar = m_CurrencyTopWindow.get()) bar->InitalizeInfo(TopBarOf(type));
  switch (type) {
    case HeroWagonType::Reset:
    case HeroWagonType::Revert:
      // The shared window is told which of the two tabs it is showing, so it must be initialised
      // on every switch between them.
      if (HeroResetSubWindow* w = m_resetWindow.get()) w->InitializeWindow(type);
      break;
    case HeroWagonType::Dismiss:
      if (HeroDismissSubWindow* w = m_dismissWindow.get()) w->InitializeWindow();
      break;
    case HeroWagonType::FurnitrueDismiss:
      if (FurnitureDismissWindow* w = m_furnitureWindow.get()) w->InitializeWindow();
      break;
    default:
      break;
  }
}

void HeroWagonPopup::OnClick_SlimeStore() {
  // The callbacks run later, when the popup may be gone, so they hold a Ref and test it rather
  // than using this.
  engine::Ref<HeroWagonPopup> self(this);
  // The wipe is handed to the hook as a continuation: it starts when the hook calls it, not at the
  // tap itself.
  Hooks::Call(LobbySources::ContentShopEnter, std::function<void()>([self] {
                WagonWipe([self] {
                  // The qualified call closes the window at once. A plain OnExit would reach the
                  // override below and start a second wipe.
                  if (HeroWagonPopup* wagon = self.get()) wagon->GuiBase::OnExit();
                  // Opened after the wagon has closed and while the wipe covers the screen. This
                  // runs even if the wagon is already gone.
                  HeroScreens::OpenWindow(
                      "ContentShopPopup", "InitializePopup",
                      {engine::Value(static_cast<int64_t>(
                          DefineContentShop::ContentShopCategoryType::DISMISS))});
                });
              }));
}

void HeroWagonPopup::OnClick_HousingShop() {
  engine::Ref<HeroWagonPopup> self(this);
  // Unlike the slime store, this shop has no entry hook to pass, so the wipe starts directly.
  WagonWipe([self] {
    if (HeroWagonPopup* wagon = self.get()) wagon->GuiBase::OnExit();
    HeroScreens::OpenWindow("HousingShopPopup", "InitPopup", {});
  });
}

void HeroWagonPopup::OnExit() {
  engine::Ref<HeroWagonPopup> self(this);
  // Only the wipe starts here; the window stays open until the callback closes it, so code after
  // OnExit can't assume it has closed.
  WagonWipe([self] {
    if (HeroWagonPopup* wagon = self.get()) wagon->GuiBase::OnExit();
  });
}

void HeroWagonPopup::Register() {
  // The row templates are registered beside the window because its lists refer to them by name.
  // The constants are shared with the builders above, so a renamed path stays the same in both
  // places.
  engine::TemplateRegistry::add(kDismissSlotRow, BuildHeroDismissSlot);
  engine::TemplateRegistry::add(kFurnitureSlotRow, BuildFurnitureDismissSlot);
  engine::TemplateRegistry::add("UI/Popup/HeroWagonPopup", BuildHeroWagonPopup);
  GuiManager::RegisterWindow<HeroWagonPopup>();
  // Opening from the lobby starts on the Reset tab. If Show returns null, nothing is initialised.
  LobbySources::OpenHeroWagonPopup = [] {
    if (auto* wagon =
            GuiManager::Instance()->Show<HeroWagonPopup>(GuiManager::ELayerType::Front, true))
      wagon->InitializePopup(HeroWagonType::Reset);
  };
  // The follow-up popups of the dismissal tabs are registered here too, so one Register call
  // prepares the wagon together with them.
  HeroDismissAllSelectPopup::Register();
  HeroDismissConfirmPopup::Register();
  FurnitureDismissConfirmPopup::Register();
}
