// The guest book of the own house (declared with its rows in HousingVisitEntity.h).

#include <algorithm>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "model/define/ServerEnums.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingVisitEntity.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;
using ZKShare::Define::SVisitor;

HousingManager& BookHousing() { return *HousingManager::Instance(); }

// A label that is not set is skipped, so the counters can be refreshed whichever labels the
// template has.
void SetBookText(const engine::Ref<LocalizeString>& label, const std::string& text) {
  if (LocalizeString* l = label.get()) l->SetCustomText(text);
}

// Creates the popup component first, then fills its fields and binds the buttons to it. The
// counter labels stay without text until HandleRefreshPoint writes them.
void BuildHistoryPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingHistoryPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1300});
  Label(*frame, "Title", {0, 590}, {700, 80})->SetLocaleKey("ui_housing_history");
  // The likes received in all, the friendship points, and today's likes against the limit.
  SceneObject* counts = Child(*frame, "Counts", {0, 500}, {940, 70});
  SceneObject* heart = Child(*counts, "TotalIcon", {-430, 0}, {60, 60});
  heart->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_totalLikeCount = Label(*counts, "TotalLike", {-300, 0}, {200, 60});
  SceneObject* fship = Child(*counts, "HeartIcon", {-150, 0}, {60, 60});
  fship->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_currHeart = Label(*counts, "CurrHeart", {-30, 0}, {180, 60});
  popup->m_dailyHeart = Label(*counts, "DailyHeart", {280, 0}, {380, 60});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HousingVisitEntity>(
      *frame, "Visitors", {0, -40}, {940, 1000}, HousingHistoryPopup::kRow, 1);
  // Lies at the same position as the visitor list and has its text from the start; InitPopup only
  // decides whether it shows.
  LocalizeString* empty = Label(*frame, "NoHistory", {0, -40}, {700, 80});
  empty->SetLocaleKey("ui_localize_notice_empty");
  // The object is kept, not the label, because only its active state changes later.
  popup->m_noHistory = &empty->object();
  PopupTemplates::ButtonWithLabel(*frame, "TakeAll", {0, -590}, popup,
                                  &HousingHistoryPopup::OnClickTakeAll,
                                  "ui_localize_friend_all present");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {430, 590}, popup, &HousingHistoryPopup::OnExit,
                                  "ui_localize_Close");
}

}  // namespace

std::vector<Shared<SVisitor>> HousingHistoryPopup::NewestFirst(
    const SharedList<Shared<SVisitor>>& visitors) {
  // Works on a new list, so the manager's own order is untouched. Null entries are left out, which
  // lets the sort and the rows use each visitor without a check, and a null source gives an empty
  // list.
  std::vector<Shared<SVisitor>> list;
  if (visitors) {
    for (const auto& visitor : *visitors) {
      if (visitor) list.push_back(visitor);
    }
  }
  // Visits at 10:00, 12:00 and 11:00 come out as 12:00, 11:00, 10:00; visits of the same time keep
  // the order they arrived in.
  std::ranges::stable_sort(list, [](const Shared<SVisitor>& a, const Shared<SVisitor>& b) {
    return a->visittime > b->visittime;
  });
  return list;
}

std::string HousingHistoryPopup::DailyHeartText(const std::string& title, int32_t today,
                                                int32_t limit) {
  // With the title Likes, 3 today and a limit of 10 the text is "<b>Likes</b>  (3 / 10)".
  return engine::format("<b>{0}</b>  ({1} / {2})", title, today, limit);
}

// Serves the opening as well as the refresh after OnClickTakeAll, so everything in it has to be
// repeatable.
void HousingHistoryPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  const engine::Ref<HousingHistoryPopup> self(this);
  if (ScrollContent_HousingVisitEntity* list = m_scrollContent.get()) {
    // The list keeps this callback, hence the Ref that is looked up on each call instead of a
    // plain pointer.
    list->eventItemUpdate = [self](int32_t i, HousingVisitEntity* row) {
      if (HousingHistoryPopup* popup = self.get()) popup->HandleScrollContent(i, row);
    };
  }
  // Removing before adding keeps a single subscription when InitPopup runs again without OnLeave
  // in between.
  AccountManager::OnChangeUserInfo.remove(this, &HousingHistoryPopup::HandleRefreshPoint);
  AccountManager::OnChangeUserInfo.add(this, &HousingHistoryPopup::HandleRefreshPoint);
  // Must come before TryListUpdate: the row callback indexes m_historyList, and the count passed
  // is its size.
  m_historyList = NewestFirst(BookHousing().GetHistoryList());
  HandleRefreshPoint();
  if (ScrollContent_HousingVisitEntity* list = m_scrollContent.get()) {
    list->Reset();
    list->TryListUpdate(static_cast<int32_t>(m_historyList.size()));
  }
  // Set in both directions, so the notice goes away again when a later InitPopup finds visitors.
  if (SceneObject* empty = m_noHistory.get()) empty->set_active(m_historyList.empty());
}

// Also runs on every change of the account's user info while the popup is bound. It rewrites the
// three counters from current values and leaves the visitor rows alone.
void HousingHistoryPopup::HandleRefreshPoint() {
  const HousingManager& housing = BookHousing();
  SetBookText(m_totalLikeCount, std::to_string(housing.GetTotalLikeCount()));
  SetBookText(m_currHeart, Helper_Currency::ChangeMeasureToNumber(
                               Helper_Currency::GetCurrency(ZKShare::Define::Currency::FSHIP)));
  SetBookText(m_dailyHeart,
              DailyHeartText(Localize::TextOrKey(kDailyTitle), housing.GetTodayLikeRecvCount(),
                             HousingManager::GetLikeDailyLimit()));
}

void HousingHistoryPopup::HandleScrollContent(int32_t index, HousingVisitEntity* row) {
  // An index outside the current list leaves the row as it was.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_historyList.size()) return;
  row->InitEntity(m_historyList[static_cast<size_t>(index)]);
}

void HousingHistoryPopup::OnClickTakeAll() {
  const engine::Ref<HousingHistoryPopup> self(this);
  BookHousing().Send_TakePointAll([self] {
    // A guest book closed meanwhile stays closed.
    HousingHistoryPopup* popup = self.get();
    // InitPopup reads the history again after the points are taken, so rows and counters both
    // follow the new state. It would also bind the events again, which a closed popup must not do.
    if (popup && popup->object().active_self()) popup->InitPopup();
  });
}

void HousingHistoryPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // While the program is quitting no new window may be opened, so the way back to the house is
  // skipped.
  if (GuiManager::IsQuitting()) return;
  // Leaving the guest book leads back to the house popup, which needs its InitPopup after being
  // shown. Show's result is tested, so nothing follows when it gives no window.
  if (auto* house = GuiManager::Instance()->Show<HousingPopup>(GuiManager::ELayerType::Front, true))
    house->InitPopup();
}

void HousingHistoryPopup::OnLeave() {
  // Undoes what InitPopup bound. It stands here and not in OnExit, so that hiding the popup
  // without its close button unbinds as well.
  AccountManager::OnChangeUserInfo.remove(this, &HousingHistoryPopup::HandleRefreshPoint);
  if (ScrollContent_HousingVisitEntity* list = m_scrollContent.get()) list->eventItemUpdate = {};
}

void HousingHistoryPopup::Register() {
  // The visitor list is built from the row template, so that is registered along with the popup.
  HousingVisitEntity::RegisterTemplate();
  engine::TemplateRegistry::add("UI/Popup/HousingHistoryPopup", BuildHistoryPopup);
  GuiManager::RegisterWindow<HousingHistoryPopup>().method("InitPopup",
                                                           &HousingHistoryPopup::InitPopup);
}
