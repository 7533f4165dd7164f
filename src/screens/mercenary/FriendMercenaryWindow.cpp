/*
 * Runs the borrowed-heroes tab as a cycle around Load: it requests the rentals, and the reply
 * fills the slots, initializes the offer page and restarts both timers. One timer rewrites the
 * time left each frame; the other sleeps until the weekly reset, empties the slots and calls Load
 * again, so the reply starts the next round. While the component is enabled, two static change
 * events lead into the same Load. The slots hold no request logic of their own and show whatever
 * record they are given. The builder at the end creates the widgets and fills the slot list that
 * the window walks.
 */
#include "screens/mercenary/FriendMercenaryWindow.h"

#include <memory>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Utils_Skeleton.h"
#include "content/guild/GuildManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "core/Utils_Text.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroInventoryPage_Pickers.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/mercenary/MercenaryLendWindows.h"
#include "screens/mercenary/MercenaryPopups.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- MercenarySlotEntity ----

void MercenarySlotEntity::InitializeSlot(Shared<D::SMercenaryRent> mercenary) {
  // A null rental is replaced by a fresh record, so the code below can dereference it without
  // further checks.
  m_MercenaryInfo = mercenary ? std::move(mercenary) : std::make_shared<D::SMercenaryRent>();
  const D::SMercenaryRent& rent = *m_MercenaryInfo;
  m_BaseInfo = TableManager::Unit::Base::Find(rent.GetSkinID());
  // The rental record is shared with the manager's list, so the level sync is cleared on a copy of
  // its hero part and the list keeps its own value. The owner's id is not in that copy; OnClick
  // reads it from m_MercenaryInfo.
  m_HeroInfo = std::make_shared<D::SHero>(static_cast<const D::SHero&>(rent));
  m_HeroInfo->levelsync = 0;

  const bool filled = !IsEmpty();
  engine::anim::UiSkeleton* character = m_Character.get();
  if (character) character->object().set_active(filled);
  if (AtlasImage* image = m_Background.get()) image->SetActive(filled);
  if (AtlasImage* image = m_Foothold.get()) image->SetActive(filled);
  // The frame is the one picture that stays visible in an empty slot, only fainter.
  if (AtlasImage* image = m_Frame.get()) image->SetOpecity(filled ? 1.0f : kEmptyFrameOpacity);
  if (LocalizeString* name = m_Nickname.get()) {
    if (filled) {
      // A player's name is shown as written, never read as markup.
      if (engine::ui::Text* text = name->localizeTarget.get()) text->rich_text = false;
      name->SetCustomText(rent.nickname);
      name->SetColor(Utils::GetHtmlColor(kOwnerColour));
    } else {
      name->SetLocaleKey(kWaiting);
      name->SetColor({1, 1, 1, 1});
    }
  }
  // An empty slot ends here. Its character and foothold were hidden above, so what an earlier hero
  // left in them does not show.
  if (!filled) return;
  if (character)
    Utils::SetSkeletonGraphics(character, m_BaseInfo, m_HeroInfo.get(), false, "idle", "", true,
                               false, true);
  Utils::SetHeroFootHoldSprite(m_Foothold.get(), m_HeroInfo->grade);
}

void MercenarySlotEntity::OnClick() {
  // This also covers a slot that was never initialized, where both records read below are still
  // null.
  if (IsEmpty()) return;
  HeroManagePopup::Open("InitializeMercenary",
                        {m_MercenaryInfo->playerid, int64_t{m_HeroInfo->heroid}, true, false});
}

// ---- FriendMercenaryWindow ----

void FriendMercenaryWindow::on_enable() {
  // Removing first keeps each event registered once, even if enabling runs again without a disable
  // between; a double entry would send the rental request twice per change.
  Unsubscribe();
  HeroMercenaryWindow::OnChangeEvent.add(this, &FriendMercenaryWindow::Load);
  MercenaryRentEntity::OnChangeEvent.add(this, &FriendMercenaryWindow::Load);
}

// A reply that arrives after this still updates the slots, but StartTimers sees the inactive
// object and starts nothing.
void FriendMercenaryWindow::on_disable() {
  Unsubscribe();
  m_ieTimer.stop();
  m_ieRefreshTimer.stop();
}

void FriendMercenaryWindow::Unsubscribe() {
  HeroMercenaryWindow::OnChangeEvent.remove(this, &FriendMercenaryWindow::Load);
  MercenaryRentEntity::OnChangeEvent.remove(this, &FriendMercenaryWindow::Load);
}

void FriendMercenaryWindow::InitializeWindow() {
  // Emptied before the request goes out, so rentals from an earlier opening are not shown while
  // the reply is awaited.
  EmptySlots();
  Load();
}

void FriendMercenaryWindow::EmptySlots() {
  for (const auto& slot : m_liSoldierSlot) {
    if (MercenarySlotEntity* s = slot.get())
      s->InitializeSlot(std::make_shared<D::SMercenaryRent>());
  }
}

void FriendMercenaryWindow::Load() {
  // The reply can come after the window is gone, so the callback holds a Ref and tests it instead
  // of using a plain pointer.
  MercenaryManager::Instance()->Send_RentList([self = engine::Ref<FriendMercenaryWindow>(this)] {
    FriendMercenaryWindow* window = self.get();
    if (!window) return;
    window->SetSlots();
    if (HeroInventoryPage_Rent* page = window->m_RentInventoryPage.get()) page->InitializePage();
    window->StartTimers();
    RedDotManager::Refresh(RedDotType::FRIEND);
  });
}

void FriendMercenaryWindow::SetSlots() {
  const MercenaryManager::RentList& rented = MercenaryManager::Instance()->GetRentList();
  // A null list counts as no rentals. With three slots and one rental, slot 0 gets the rental and
  // slots 1 and 2 get empty records, which also clears heroes that were given back. Rentals beyond
  // the number of slots are not shown.
  const size_t count = rented ? rented->size() : 0;
  for (size_t i = 0; i < m_liSoldierSlot.size(); ++i) {
    MercenarySlotEntity* slot = m_liSoldierSlot[i].get();
    if (!slot) continue;
    slot->InitializeSlot(i < count ? (*rented)[i] : std::make_shared<D::SMercenaryRent>());
  }
}

void FriendMercenaryWindow::StartTimers() {
  // Both are stopped before the visibility test, so repeated loads never leave two countdowns
  // running and a hidden tab ends up with none.
  m_ieTimer.stop();
  m_ieRefreshTimer.stop();
  if (!object().active_in_hierarchy()) return;
  m_ieTimer.start(*this, CoCountdown(), "CoCountdown");
  const int32_t wait = TimeManager::Instance()->GetLeftSecByNextWeek(1);
  m_ieRefreshTimer.start(*this, CoRefresh(static_cast<float>(wait)), "CoRefresh");
}

// Smaller units are cut off, not rounded: 2 days 3 h 50 min gives the day text with 2 and the hour
// text with 3, 5 h 59 min gives 5 hours, and 40 s gives 40 seconds. Exactly one day still shows
// both parts, with 0 hours.
std::optional<std::string> FriendMercenaryWindow::WeekTimeParam(engine::TimeSpan left) {
  auto part = [](const char* key, int32_t value) {
    return Localize::TextOrKey(key, {std::to_string(value)});
  };
  if (left.days() >= 1)
    return part("ui_localize_time_day", left.days()) + " " +
           part("ui_localize_time_hours", left.hours());
  if (left.hours() >= 1) return part("ui_localize_time_hours", left.hours());
  if (left.minutes() > 0) return part("ui_localize_time_min", left.minutes());
  if (left.seconds() > 0) return part("ui_localize_time_sec", left.seconds());
  return std::nullopt;
}

void FriendMercenaryWindow::ShowWeekTime() {
  LocalizeString* label = m_WeekTime.get();
  if (!label) return;
  if (auto param = WeekTimeParam(TimeManager::Instance()->GetLeftTimeSpanByNextWeek()))
    label->SetLocaleKey(kReturnTime, {std::move(*param)});
}

// The loop has no exit of its own; it runs until m_ieTimer is stopped.
engine::Sequence FriendMercenaryWindow::CoCountdown() {
  for (;;) {
    ShowWeekTime();
    co_await engine::next_frame();
  }
}

engine::Sequence FriendMercenaryWindow::CoRefresh(float seconds) {
  co_await engine::real_seconds(seconds);
  // The reload's reply starts both timers again; this sequence ends here.
  EmptySlots();
  Load();
}

void FriendMercenaryWindow::OnClickMercenaryManage() {
  MercenaryManager::Instance()->SetHideLendReddot();
  RedDotManager::Refresh(RedDotType::FRIEND);
  // The popup opens from the last reply that is needed. A player without a guild (id below 1), or
  // one whose guild was already fetched, skips the second request. The callbacks capture nothing,
  // so they work even if this tab is gone by then.
  MercenaryManager::Instance()->Send_LendList([] {
    if (MercenaryManager::FirstGuildInitialize ||
        AccountManager::Instance()->GetUserData().guildid < 1) {
      OpenLendPopup();
      return;
    }
    // Marked fetched on its reply only: a failed fetch is tried again at the next press.
    GuildManager::Instance()->Send_GuildEnter([] {
      MercenaryManager::FirstGuildInitialize = true;
      OpenLendPopup();
    });
  });
}

void FriendMercenaryWindow::OpenLendPopup() {
  // A late reply may land while the game shuts down; the window manager is then left alone.
  if (GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<MercenaryLendPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup();
}

// ---- The code-built tab ----

FriendMercenaryWindow* MercenaryTemplates::BuildFriendMercenaryWindow(engine::SceneObject& parent,
                                                                      int32_t slots) {
  using engine::ui::Vec2;
  using PopupTemplates::Child;
  engine::SceneObject* root = PopupTemplates::Stretched(parent, "Mercenary");
  auto* window = root->add_component<FriendMercenaryWindow>();

  // An atlas picture that takes no touches: the slot's button takes them.
  auto picture = [](engine::SceneObject& o) {
    o.add_component<engine::ui::Image>()->raycast_target = false;
    return o.add_component<AtlasImage>();
  };
  engine::SceneObject* row = Child(*root, "Slots", {0, 430}, {960, 380});
  // Three slots give a pitch of 320 and centres at -320, 0 and 320; each slot is 300 wide, which
  // leaves gaps of 20. With no slots the divisor becomes 1 to avoid dividing by zero, and the loop
  // below does not run.
  const float pitch = 960.0f / static_cast<float>(slots > 0 ? slots : 1);
  for (int32_t i = 0; i < slots; ++i) {
    const float x = -480.0f + pitch * (static_cast<float>(i) + 0.5f);
    engine::SceneObject* o =
        Child(*row, ("Slot" + std::to_string(i)).c_str(), {x, 0}, {pitch - 20, 360});
    o->add_component<engine::ui::Image>();
    auto* slot = o->add_component<MercenarySlotEntity>();
    slot->m_Frame = picture(*PopupTemplates::Stretched(*o, "Frame"));
    slot->m_Background = picture(*Child(*o, "Background", {0, 20}, {pitch - 40, 300}));
    slot->m_Foothold = picture(*Child(*o, "Foothold", {0, -100}, {200, 60}));
    slot->m_Character =
        Child(*o, "Character", {0, 0}, {200, 260})->add_component<engine::anim::UiSkeleton>();
    slot->m_Nickname = PopupTemplates::Label(*o, "Nickname", {0, -150}, {pitch - 40, 50});
    o->add_component<engine::ui::Button>()->on_click.add(slot, &MercenarySlotEntity::OnClick);
    // Pushed from left to right, the order in which SetSlots hands out rentals, so the first
    // rental stands leftmost.
    window->m_liSoldierSlot.push_back(slot);
  }
  window->m_WeekTime = PopupTemplates::Label(*root, "WeekTime", {-200, 200}, {560, 60});
  PopupTemplates::ButtonWithLabel(*root, "Manage", {330, 200}, window,
                                  &FriendMercenaryWindow::OnClickMercenaryManage,
                                  "ui_localize_mercenary manage");

  engine::SceneObject* rent = Child(*root, "Rent", {0, -280}, {960, 900});
  auto* page = rent->add_component<HeroInventoryPage_Rent>();
  page->m_cPropertyGroup = HeroInventoryTemplates::BuildPropertyRow(*rent, "Filter", {0, 400}, 7);
  page->m_cScrollContentHeroSlot =
      HeroInventoryTemplates::BuildList(*rent, "Scroll", {0, -60}, {960, 760}, 5);
  LocalizeString* empty = PopupTemplates::Label(*rent, "Empty", {0, -60}, {600, 60});
  empty->SetLocaleKey("ui_localize_mercenary no offer");
  empty->object().set_active(false);
  page->m_EmptyText = &empty->object();
  window->m_RentInventoryPage = page;
  return window;
}
