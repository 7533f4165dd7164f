// The code-built templates of the friend popup, the management popup and their rows, and the
// registration of the friend screens.

#include <string>

#include "engine/assets/templates.h"
#include "screens/friends/FriendManagePopup.h"
#include "screens/friends/FriendPopup.h"
#include "screens/friends/FriendScreenParts.h"
#include "screens/friends/OtherProfileInfomationPopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/lobby/LobbySources.h"
#include "screens/mercenary/FriendMercenaryWindow.h"
#include "tables/Hooks.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::ui::Vec2;
using PopupTemplates::Child;

// The scroll lists take these names as their row template and FriendPopup::Register files the row
// builders under them. Both sides use the same constant, so a renamed row can't lose its builder.
constexpr const char* kFriendRow = "UI/Slot/FriendEntity";
constexpr const char* kManageRow = "UI/Slot/FriendManageEntity";
// The friend row and the management row share this size. It is 20 units narrower than the 940-wide
// lists that hold the rows.
constexpr Vec2 kRowSize{920, 200};
// The borrowed-hero slots of the lending tab: as many as a player may borrow at once.
constexpr int32_t kSoldierSlots = 3;

using FriendScreenParts::PlainText;
using FriendScreenParts::TabSwitch;

// Puts the close button at the same spot of either popup frame. The handler is bound through a
// member pointer, so a popup that overrides OnExit, as FriendPopup does for its page wipe, gets
// its own version called. W needs an OnExit that can be reached from here.
template <class W>
void CloseButton(engine::SceneObject& frame, W* window) {
  engine::SceneObject* close = Child(frame, "Close", {440, 640}, {90, 90});
  close->add_component<engine::ui::Image>();
  close->add_component<engine::ui::Button>()->on_click.add(window, &W::OnExit);
}

// Sets the text while the label is built, so that showing it later takes no more than switching
// its object on. Returns the label it was given, which lets a caller wrap the creation and keep
// the result in one expression. The label must not be null.
LocalizeString* Hidden(LocalizeString* label, const char* key) {
  label->SetLocaleKey(key);
  label->object().set_active(false);
  return label;
}

// ---- Rows ----

void BuildFriendRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = kRowSize;
  root.add_component<engine::ui::Image>();
  // The row component is added before the children because the buttons further down bind their
  // handlers to it and the parts are stored in its references.
  auto* row = root.add_component<FriendEntity>();
  row->m_ProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-370, 0}, 150);
  // The name is a plain text because a player wrote it; the labels after it show texts of the
  // game. All of them stay empty here and are filled when the row gets its friend.
  row->m_PlayerName = PlainText(root, "Name", {-120, 60}, {300, 50});
  row->m_TotalPower = PopupTemplates::Label(root, "Power", {-120, 10}, {300, 40});
  row->m_Chapter = PopupTemplates::Label(root, "Chapter", {-120, -40}, {300, 40});
  row->m_Server = PopupTemplates::Label(root, "Server", {100, 60}, {200, 40});
  row->m_OnlineStatus = PopupTemplates::Label(root, "Online", {100, 10}, {200, 40});
  engine::SceneObject* dot = Child(root, "OnlineIcon", {-10, 10}, {24, 24});
  dot->add_component<engine::ui::Image>();
  row->m_OnlineIcon = dot;
  // The gift icon is its own button: picture and click handler sit on one 90 by 90 object. The row
  // keeps the AtlasImage so it can change the picture with the gift's state. The send button below
  // is made the same way.
  engine::SceneObject* take = Child(root, "Take", {250, 40}, {90, 90});
  take->add_component<engine::ui::Image>();
  row->m_ReceiveIcon = take->add_component<AtlasImage>();
  take->add_component<engine::ui::Button>()->on_click.add(row,
                                                          &FriendEntity::OnClickReceiveFriendShip);
  engine::SceneObject* give = Child(root, "Give", {360, 40}, {90, 90});
  give->add_component<engine::ui::Image>();
  row->m_SendIcon = give->add_component<AtlasImage>();
  give->add_component<engine::ui::Button>()->on_click.add(row,
                                                          &FriendEntity::OnClickSendFriendShip);
  PopupTemplates::ButtonWithLabel(root, "Fight", {300, -55}, row, &FriendEntity::OnClickFight,
                                  "ui_localize_friend_fight");
}

void BuildManageRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = kRowSize;
  root.add_component<engine::ui::Image>();
  // One row type serves the invite, search and block lists. It carries both a single button and an
  // accept/ignore pair, and the row's code picks between them through the objects stored below.
  auto* row = root.add_component<FriendManageEntity>();
  row->m_ProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-370, 0}, 150);
  row->m_PlayerName = PlainText(root, "Name", {-120, 30}, {300, 50});
  row->m_TotalPower = PopupTemplates::Label(root, "Power", {-120, -30}, {300, 40});
  // ButtonWithLabel hands the button's label back through this pointer. No text key is given here,
  // since the row sets the wording itself to suit the list it is shown in.
  LocalizeString* label = nullptr;
  row->m_RequestBtn = PopupTemplates::ButtonWithLabel(root, "Request", {300, 0}, &label);
  row->m_RequestBtn->on_click.add(row, &FriendManageEntity::OnClickRequestButton);
  row->m_RequestBtnText = label;
  row->m_RequestBtnObject = &row->m_RequestBtn->object();
  // Accept and ignore hang under one object, so they are shown or hidden together. This 400-wide
  // object at x 250 covers the place of the request button at x 300, so the two are alternatives
  // and not meant to show side by side.
  engine::SceneObject* pair = Child(root, "Select", {250, 0}, {400, 180});
  row->m_SelectBtnObject = pair;
  PopupTemplates::ButtonWithLabel(*pair, "Accept", {90, 0}, row,
                                  &FriendManageEntity::OnClickAcceptButton, "ui_localize_accept");
  PopupTemplates::ButtonWithLabel(*pair, "Ignore", {-110, 0}, row,
                                  &FriendManageEntity::OnClickIgnoreButton, "ui_localize_ignore");
}

// ---- The friend popup ----

FriendWindowDropdown* BuildDropdown(engine::SceneObject& parent) {
  engine::SceneObject* root = Child(parent, "Dropdown", {-330, 480}, {260, 80});
  auto* dropdown = root->add_component<FriendWindowDropdown>();
  root->add_component<engine::ui::Image>();
  // The whole dropdown head is the button; a tap on it opens or closes the list.
  root->add_component<engine::ui::Button>()->on_click.add(dropdown,
                                                          &FriendWindowDropdown::ToggleDropdown);
  dropdown->m_MainText = PopupTemplates::Label(*root, "Text", {-20, 0}, {200, 70});
  engine::SceneObject* arrow = Child(*root, "Arrow", {100, 0}, {40, 40});
  arrow->add_component<engine::ui::Image>();
  dropdown->m_ToggleArrow = arrow;
  // Background and list have the same place and size but are separate objects, and the dropdown
  // holds a reference to each. The background is created first so that it is drawn behind the
  // toggles.
  engine::SceneObject* background = Child(*root, "Background", {0, -110}, {260, 150});
  background->add_component<engine::ui::Image>();
  dropdown->m_ToggleBackground = background;
  engine::SceneObject* list = Child(*root, "List", {0, -110}, {260, 150});
  dropdown->m_ToggleTemplete = list;
  // One entry per sort order offered. The toggles are 65 high with centres at 35 and -35, so 5
  // units lie between them and together they take 135 of the list's 150. A third order needs a
  // taller list and background as well as another entry.
  const struct {
    FriendSortType type;
    const char* name;
    const char* key;
    float y;
  } orders[] = {{FriendSortType::STATUS, "Status", "ui_localize_sort_connect", 35},
                {FriendSortType::NICKNAME, "Nickname", "ui_localize_sort_nickname", -35}};
  for (const auto& order : orders) {
    engine::SceneObject* o = Child(*list, order.name, {0, order.y}, {250, 65});
    o->add_component<engine::ui::Image>();
    auto* toggle = o->add_component<engine::ui::Toggle>();
    PopupTemplates::Label(*o, "Text", {0, 0}, {240, 60})->SetLocaleKey(order.key);
    // Keeps the order, its label key and its toggle together, so the dropdown can go from a chosen
    // order to the text for its head and to the toggle to mark. No change handler is added here;
    // InitializeDropdown wires the toggles.
    dropdown->m_liToggle.push_back({order.type, order.key, toggle});
  }
  return dropdown;
}

FriendGenericWindow* BuildFriendList(engine::SceneObject& frame) {
  engine::SceneObject* root = PopupTemplates::Stretched(frame, "Friends");
  auto* window = root->add_component<FriendGenericWindow>();
  // The list creates its rows from the friend row template by name, so that template has to be
  // registered before the list needs a row.
  window->m_ScrollContent_FriendList = PopupTemplates::ScrollList<ScrollContent_FriendList>(
      *root, "List", {0, -40}, {940, 1000}, kFriendRow, 1);
  // The window holds the label's object and not the label, because the text is fixed here and just
  // its visibility changes with the number of friends.
  window->m_NotFriend = &Hidden(PopupTemplates::Label(*root, "NotFriend", {0, 0}, {600, 60}),
                                "ui_localize_notice_no friend")
                             ->object();
  // These three labels get no key: their numbers come from FriendGenericWindow::SetViewStatus.
  window->m_FriendAmountText = PopupTemplates::Label(*root, "FriendAmount", {-40, 480}, {240, 60});
  window->m_FShipAmountText = PopupTemplates::Label(*root, "FShipAmount", {260, 480}, {240, 60});
  window->m_DailyLimitText = PopupTemplates::Label(*root, "DailyLimit", {-280, -590}, {380, 90});
  PopupTemplates::ButtonWithLabel(*root, "Manage", {80, -590}, window,
                                  &FriendGenericWindow::OpenManage, "ui_localize_friend_manage");
  PopupTemplates::ButtonWithLabel(*root, "AllGift", {330, -590}, window,
                                  &FriendGenericWindow::AllRecvSendFriendPoint,
                                  "ui_localize_friend_all present");
  // The dropdown comes last so its open list lies over the rows.
  window->m_FriendWindowDropdown = BuildDropdown(*root);
  return window;
}

void BuildFriendPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  // The popup component comes first, since the dimmed frame, the close button and the help button
  // all take it as their target.
  auto* popup = root.add_component<FriendPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1400});
  CloseButton(*frame, popup);
  engine::SceneObject* help = Child(*frame, "Help", {-440, 640}, {80, 80});
  help->add_component<engine::ui::Image>();
  help->add_component<engine::ui::Button>()->on_click.add(popup, &FriendPopup::OnClick_Help);
  popup->m_TitleText = PopupTemplates::Label(*frame, "Title", {0, 650}, {500, 70});
  popup->m_FriendToggle = TabSwitch(*frame, "FriendTab", {-150, 560}, "ui_localize_friend");
  popup->m_SoldierToggle = TabSwitch(*frame, "SoldierTab", {150, 560}, "ui_localize_soldier");
  // Both tab windows are built into this one body and fill the same area, so switching tabs means
  // activating one and deactivating the other.
  engine::SceneObject* body = Child(*frame, "Body", {0, -60}, {1000, 1240});
  popup->m_FriendWindow = BuildFriendList(*body);
  FriendMercenaryWindow* lending =
      MercenaryTemplates::BuildFriendMercenaryWindow(*body, kSoldierSlots);
  // The friend window stays active and the lending window starts hidden, which matches the popup
  // opening on the friend tab.
  lending->object().set_active(false);
  popup->m_SoldierWindow = lending;
}

// ---- The management popup ----

void BuildManagePopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<FriendManagePopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1400});
  CloseButton(*frame, popup);
  popup->m_TitleText = PopupTemplates::Label(*frame, "Title", {0, 650}, {500, 70});
  // The tab switches are 280 wide and 300 apart, which leaves 20 between neighbours. Each is
  // stored with its type, so the popup can tell from the entry which content a switch stands for.
  const struct {
    FriendManageType type;
    const char* name;
    const char* key;
    float x;
  } tabs[] = {{FriendManageType::INVITE, "InviteTab", "ui_localize_request_friend", -300},
              {FriendManageType::SEARCH, "SearchTab", "ui_localize_add_friend", 0},
              {FriendManageType::BLACKLIST, "BlacklistTab", "ui_localize_blacklist", 300}};
  for (const auto& tab : tabs)
    popup->m_liFriendToggle.push_back(
        {tab.type, TabSwitch(*frame, tab.name, {tab.x, 560}, tab.key)});
  popup->m_AmountTitleText = PopupTemplates::Label(*frame, "AmountTitle", {-200, 470}, {300, 60});
  popup->m_AmountText = PopupTemplates::Label(*frame, "Amount", {100, 470}, {240, 60});

  // Invites and blocked players share this one list and its empty text; the popup fills it for
  // whichever of the two tabs is on.
  engine::SceneObject* shared = Child(*frame, "BlackOrRequest", {0, -80}, {960, 1100});
  popup->m_BlackOrRequestParent = shared;
  popup->m_ScrollContent_FriendBlackOrRequest =
      PopupTemplates::ScrollList<ScrollContent_FriendManageEntity>(*shared, "List", {0, 0},
                                                                   {940, 1100}, kManageRow, 1);
  popup->m_EmptyBlackOrRequestListText = Hidden(
      PopupTemplates::Label(*shared, "Empty", {0, 0}, {600, 60}), "ui_localize_notice_empty");

  // The search tab has its own input box and list. They take the area of the shared list: that one
  // reaches down to -80 - 550 = -630, and the search list to -160 - 470 = -630, with the input
  // above it.
  engine::SceneObject* input = Child(*frame, "SearchInput", {0, 380}, {960, 100});
  popup->m_SearchInputParent = input;
  popup->m_SearchField = PopupTemplates::InputBox(*input, "Input", {-120, 0}, {640, 90});
  PopupTemplates::ButtonWithLabel(*input, "Search", {340, 0}, popup,
                                  &FriendManagePopup::OnSearchPlayer, "ui_localize_search");
  // The search parts start hidden while the shared list stays visible, so before any tab code runs
  // the frame shows one set of contents and not two on top of each other.
  input->set_active(false);
  engine::SceneObject* found = Child(*frame, "SearchList", {0, -160}, {960, 940});
  popup->m_SearchListParent = found;
  popup->m_ScrollContent_SearchList = PopupTemplates::ScrollList<ScrollContent_FriendManageEntity>(
      *found, "List", {0, 0}, {940, 940}, kManageRow, 1);
  popup->m_EmptySearchListText =
      Hidden(PopupTemplates::Label(*found, "Empty", {0, 0}, {600, 60}), "ui_localize_notice_empty");
  found->set_active(false);
}

}  // namespace

// Creates the text without a locale key and leaves it empty. Markup is not switched off here; that
// happens in SetPlainText, so a text written by a player should be set through that function.
engine::ui::Text* FriendScreenParts::PlainText(engine::SceneObject& parent, const char* name,
                                               Vec2 pos, Vec2 size) {
  return Child(parent, name, pos, size)->add_component<engine::ui::Text>();
}

AtlasImage* FriendScreenParts::Picture(engine::SceneObject& parent, const char* name, Vec2 pos,
                                       Vec2 size) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  // The picture takes no touches, so one laid over a button or slot doesn't swallow the tap meant
  // for what lies beneath. The AtlasImage goes on the same object as the Image.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

engine::ui::Toggle* FriendScreenParts::TabSwitch(engine::SceneObject& parent, const char* name,
                                                 Vec2 pos, const char* key) {
  // The size is the same for every tab, so callers choose just the place. The switch comes back
  // without a change handler; the window that owns it adds one and applies the group rule through
  // SwitchInGroup.
  engine::SceneObject* o = Child(parent, name, pos, {280, 100});
  o->add_component<engine::ui::Image>();
  auto* toggle = o->add_component<engine::ui::Toggle>();
  PopupTemplates::Label(*o, "Text", {0, 0}, {260, 90})->SetLocaleKey(key);
  return toggle;
}

void FriendPopup::Register() {
  // The profile popup registered below builds its hero slots through HeroSlotTemplates, so the
  // slot templates are registered together with these screens.
  HeroSlotTemplates::RegisterTemplates();
  engine::TemplateRegistry::add(kFriendRow, BuildFriendRow);
  engine::TemplateRegistry::add(kManageRow, BuildManageRow);
  engine::TemplateRegistry::add("UI/Popup/FriendPopup", BuildFriendPopup);
  engine::TemplateRegistry::add("UI/Popup/FriendManagePopup", BuildManagePopup);
  // Besides the window itself, InitializePopup is registered under its name, so it can be called
  // by that string. Renaming the method means changing the string too.
  GuiManager::RegisterWindow<FriendPopup>().method("InitializePopup",
                                                   &FriendPopup::InitializePopup);
  GuiManager::RegisterWindow<FriendManagePopup>();
  OtherProfileInfomationPopup::Register();
  // The top menu's friend button fetched the friend list and plays the wipe; the popup opens on
  // the list and the friend tutorial may start.
  TopMenuSources::OpenFriends = [] {
    // The tutorial hook runs only when the popup did open. Open answers false without its window,
    // and a friend tutorial would then have nothing to point at. The argument is built as a
    // std::string, not passed as a bare literal.
    if (FriendPopup::Open()) Hooks::Call(LobbySources::BeginTutorial, std::string("JoinFriend"));
  };
}
