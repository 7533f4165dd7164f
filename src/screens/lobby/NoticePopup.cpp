/*
 * Builds the notice board's widgets in code and runs it as two pages in one frame: a list and a
 * single notice. The list's rows are filled through a callback that OnEnter installs and OnLeave
 * clears, and each fill reads the service manager's current notices. A tap goes from the row to
 * OnClickNotice, which switches pages, records the notice as read and hands it to the view. The
 * view scrolls to its top and downloads its banner in sequences that StartShown begins and
 * StopShown ends.
 */
#include "screens/lobby/NoticePopup.h"

#include <utility>

#include "battle/presentation/AudioManager.h"
#include "core/Utils_Date.h"
#include "engine/assets/templates.h"
#include "engine/media/image_download.h"
#include "engine/ui/controls.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetworkManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/windows/GuiManager.h"

namespace {

using Layer = GuiManager::ELayerType;

// A row 900 x 150: the tap surface, the title and date, the unread mark at the left.
void BuildNoticeRow(engine::SceneObject& root) {
  engine::ui::RectTransform& rt = engine::ui::rect_of(root);
  // Anchors and pivot all sit at the top middle, so a row's position is measured from its parent's
  // top edge to its own.
  rt.anchor_min = rt.anchor_max = rt.pivot = {0.5f, 1.0f};
  rt.size_delta = {900, 150};
  auto* row = root.add_component<NoticeEntity>();
  engine::SceneObject* bg = PopupTemplates::Child(root, "Background", {0, 0}, {900, 150});
  bg->add_component<engine::ui::Image>();
  bg->add_component<engine::ui::Button>()->on_click.add(row, &NoticeEntity::OnClick);
  row->m_Title = PopupTemplates::Label(root, "Title", {0, 30}, {700, 60});
  row->m_Date = PopupTemplates::Label(root, "Date", {0, -35}, {700, 40});
  engine::SceneObject* mark = PopupTemplates::Child(root, "NewMark", {-420, 50}, {30, 30});
  // The mark lies over the background button; taking no raycasts, it lets a tap on it reach that
  // button.
  mark->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_NewMark = mark;
}

void BuildNoticePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<NoticePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_NoticeEntity>(
      *frame, "Notices", {0, 60}, {940, 1100}, NoticePopup::kRowTemplate, 1);
  // The view has the list's position and size, so the two must not be active together; ShowList
  // sees to that.
  engine::SceneObject* viewObj = Child(*frame, "Description", {0, 60}, {940, 1100});
  auto* view = viewObj->add_component<NoticeDescriptionView>();
  view->m_Title = PopupTemplates::Label(*viewObj, "Title", {0, 480}, {900, 80});
  view->m_Date = PopupTemplates::Label(*viewObj, "Date", {0, 400}, {900, 50});
  engine::ui::ScrollRect* scroll =
      PopupTemplates::ScrollView(*viewObj, "Scroll", {0, -60}, {900, 860});
  view->m_NoticeScroll = scroll;
  // The banner above the body, both scrolled together.
  scroll->content->size_delta = {900, 1150};
  engine::SceneObject* content = &scroll->content->object();
  // The banner's 300 and the body's 800 leave 50 of the content's height of 1150. Making either
  // taller means changing that height and the two positions as well. The content is 290 taller
  // than the 860 of the scroll view.
  engine::SceneObject* banner = Child(*content, "Banner", {0, 410}, {900, 300});
  auto* picture = banner->add_component<engine::ui::Image>();
  picture->raycast_target = false;
  view->m_Banner = picture;
  banner->set_active(false);
  view->m_Body = PopupTemplates::Label(*content, "Body", {0, -150}, {900, 800});
  LocalizeString* linkLabel = nullptr;
  engine::ui::Button* link =
      PopupTemplates::ButtonWithLabel(*viewObj, "Link", {0, -500}, &linkLabel);
  link->object().set_active(false);
  view->m_LinkButton = &link->object();
  popup->m_DescriptionView = view;
  LocalizeString* label = nullptr;
  engine::ui::Button* all =
      PopupTemplates::ButtonWithLabel(*frame, "AllRead", {-220, -600}, &label);
  label->SetLocaleKey("ui_localize_AllRead");
  all->on_click.add(popup, &NoticePopup::OnClick_AllRead);
  popup->m_allReadButton = &all->object();
  // The label pointer is used for both buttons, so the text of "AllRead" has to be set before this
  // call overwrites it.
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {220, -600}, &label);
  label->SetLocaleKey("ui_localize_Close");
  close->on_click.add(popup, &NoticePopup::OnExit);
}

}  // namespace

// ---- Rows and the view ----

bool NoticeEntity::IsRead(int32_t id) {
  // A notice with no record on the device counts as unread, and its read flag is not asked for.
  return DataStorage::DATA_PLAYRECORD::HasNotice(id) &&
         DataStorage::DATA_PLAYRECORD::GetReadNotice(id);
}

// The mark is worked out afresh on each fill, which is how RefreshList brings the rows up to date
// after notices have been read.
void NoticeEntity::InitializeEntity(Shared<ZKShare::Define::SNotice> data, ClickCallback onClick) {
  m_Notice = std::move(data);
  m_onClick = std::move(onClick);
  if (!m_Notice) return;
  if (LocalizeString* t = m_Title.get()) t->SetLocaleKey(m_Notice->title);
  if (LocalizeString* d = m_Date.get()) d->SetCustomText(Utils::GetConvertString(m_Notice->begin));
  if (engine::SceneObject* mark = m_NewMark.get()) mark->set_active(!IsRead(m_Notice->id));
}

void NoticeEntity::OnClick() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The callback comes before the refresh: it leads to OnClickNotice, which records the notice as
  // read, so the red dots are checked against the new record.
  if (m_onClick) m_onClick(m_Notice);
  if (engine::SceneObject* mark = m_NewMark.get()) mark->set_active(false);
  RedDotManager::Refresh(RedDotType::NOTICE);
}

void NoticeDescriptionView::Initialize(const Shared<ZKShare::Define::SNotice>& data) {
  if (!data) return;
  noticeData = data;
  if (LocalizeString* t = m_Title.get()) t->SetCustomText(data->title);
  if (LocalizeString* b = m_Body.get()) b->SetCustomText(data->body);
  if (LocalizeString* d = m_Date.get()) d->SetCustomText(Utils::GetConvertString(data->begin));
  if (engine::SceneObject* link = m_LinkButton.get()) link->set_active(false);
  // Takes the previous notice's banner off the screen until the download for this one has ended.
  if (engine::ui::Image* banner = m_Banner.get()) banner->object().set_active(false);
  // Filled in while shown (the board shows the view before filling it): the work of the view
  // being shown is for this notice.
  if (object().active_in_hierarchy()) StartShown();
}

// Also serves a view that is shown again: noticeData survives hiding, so the scroll and the
// download start over without a new Initialize.
void NoticeDescriptionView::on_enable() { StartShown(); }

void NoticeDescriptionView::on_disable() { StopShown(); }

void NoticeDescriptionView::on_destroy() { StopShown(); }

void NoticeDescriptionView::StartShown() {
  // Stopping first means that being enabled and then filled in the same frame leaves one scroll
  // and one download running, not two.
  StopShown();
  m_ieScroll.start(*this, CoScrollTop(), "NoticeDescriptionView.ScrollTop");
  if (noticeData && !noticeData->imageurl.empty())
    m_ieBanner.start(*this, CoDownloadBanner(noticeData->imageurl), "NoticeDescriptionView.Banner");
}

void NoticeDescriptionView::StopShown() {
  m_ieScroll.stop();
  m_ieBanner.stop();
  // Still set only when the sequence was stopped while waiting; a sequence that resumed has
  // already cleared it and releases the exchange itself. So one exchange is not released from both
  // places.
  if (m_download) {
    m_download->release();
    m_download.reset();
  }
  ReleaseBanner();
}

engine::Sequence NoticeDescriptionView::CoScrollTop() {
  co_await engine::end_of_frame();
  if (engine::ui::ScrollRect* scroll = m_NoticeScroll.get()) {
    // Leftover momentum would otherwise carry the body away from the top just set; 1 is the top, 0
    // the bottom.
    scroll->stop_movement();
    scroll->set_vertical_normalized_position(1.0f);
  }
}

// The address is taken by value because the sequence outlives the call that starts it, and
// noticeData may be replaced while it waits.
engine::Sequence NoticeDescriptionView::CoDownloadBanner(std::string url) {
  m_download = engine::request_image(NetworkManager::Instance()->HttpClient(), std::move(url));
  std::shared_ptr<engine::http::Exchange> ex = co_await engine::http::Exchange::Awaiter(m_download);
  m_download.reset();
  if (!ex) co_return;
  const engine::http::Outcome outcome = ex->outcome();
  // The picture has to be made before the exchange is released, since it is read from the
  // response.
  std::unique_ptr<engine::Texture2D> tex = outcome.ok() ? engine::texture_of(*ex) : nullptr;
  ex->release();
  // No status at all (no connection, no address to ask): nothing to show.
  if (outcome.status == 0 && !outcome.ok()) co_return;
  engine::ui::Image* banner = m_Banner.get();
  if (!banner) co_return;
  if (tex) {
    ReleaseBanner();
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = "NoticeBanner";
    sprite->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    sprite->pivot = {0.5f, 0.5f};
    banner->sprite = std::move(sprite);
    m_bannerTexture = std::move(tex);
  }
  banner->object().set_active(true);
}

void NoticeDescriptionView::ReleaseBanner() {
  // Without a downloaded picture nothing is touched, so a sprite the banner got elsewhere stays in
  // place.
  if (!m_bannerTexture) return;
  if (engine::ui::Image* banner = m_Banner.get()) banner->sprite = nullptr;
  m_bannerTexture.reset();
}

// ---- The board ----

void NoticePopup::InitializePopup(std::function<void()> exitCallback) {
  onExitEvent = std::move(exitCallback);
  // The board opens on the list even if it was last left in a notice's view.
  ShowList(true);
  RefreshList();
}

void NoticePopup::OnEnter() {
  if (ScrollContent_NoticeEntity* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<NoticePopup>(this)](int32_t index,
                                                                    NoticeEntity* row) {
      NoticePopup* p = self.get();
      // The list is read again for each row, and the bounds check covers one that shrank after the
      // row count was given: with 5 rows announced and 3 notices left, indexes 3 and 4 are
      // skipped.
      const ServiceManager::Notices& notices = ServiceManager::Instance()->GetNoticeList();
      if (!p || !row || !notices || index < 0 || static_cast<size_t>(index) >= notices->size())
        return;
      row->InitializeEntity((*notices)[static_cast<size_t>(index)],
                            [self](Shared<ZKShare::Define::SNotice> n) {
                              if (NoticePopup* q = self.get()) q->OnClickNotice(std::move(n));
                            });
    };
  }
}

void NoticePopup::OnLeave() {
  if (ScrollContent_NoticeEntity* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
}

void NoticePopup::RefreshList() {
  const ServiceManager::Notices& notices = ServiceManager::Instance()->GetNoticeList();
  if (ScrollContent_NoticeEntity* list = m_ScrollContent.get())
    list->TryListUpdate(notices ? static_cast<int32_t>(notices->size()) : 0);
}

// The view's active flag is the board's record of which page is open; IsDescriptionShown reads it
// back. Hiding the view also ends its download through on_disable.
void NoticePopup::ShowList(bool list) {
  if (ScrollContent_NoticeEntity* l = m_ScrollContent.get()) l->object().set_active(list);
  if (engine::SceneObject* all = m_allReadButton.get()) all->set_active(list);
  if (NoticeDescriptionView* view = m_DescriptionView.get()) view->object().set_active(!list);
}

bool NoticePopup::IsDescriptionShown() const {
  const NoticeDescriptionView* view = m_DescriptionView.get();
  return view && view->object().active_self();
}

void NoticePopup::OnClickNotice(Shared<ZKShare::Define::SNotice> notice) {
  if (!notice) return;
  ShowList(false);
  DataStorage::DATA_PLAYRECORD::SetReadNotice(notice->id, true);
  if (NoticeDescriptionView* view = m_DescriptionView.get()) view->Initialize(notice);
}

void NoticePopup::OnClick_AllRead() {
  ServiceManager::Instance()->AllRead();
  RefreshList();
}

void NoticePopup::OnExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  if (IsDescriptionShown()) {
    ShowList(true);
    RefreshList();
    return;
  }
  // The callback is moved out and the member cleared before the call, so it runs once and a new
  // onExitEvent set from inside it is kept. The explicit null is needed because a moved-from
  // std::function has an unspecified value.
  if (std::function<void()> callback = std::move(onExitEvent)) {
    onExitEvent = nullptr;
    callback();
  }
  PopupBase::OnExit();
}

void NoticePopup::Register() {
  engine::TemplateRegistry::add(kRowTemplate, BuildNoticeRow);
  engine::TemplateRegistry::add("UI/Popup/NoticePopup", BuildNoticePopup);
  GuiManager::RegisterWindow<NoticePopup>();
  // If Show gives no window, onExit is dropped without being called.
  ServiceManager::OpenNoticePopup = [](std::function<void()> onExit) {
    if (auto* popup = GuiManager::Instance()->Show<NoticePopup>(Layer::Front, true))
      popup->InitializePopup(std::move(onExit));
  };
}
