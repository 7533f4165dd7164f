#include "screens/lobby/NoticePopup.h"

#include <utility>

#include "battle/presentation/AudioManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/ui/controls.h"
#include "model/DataStorage/DataAreas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/windows/GuiManager.h"

namespace {

using Layer = GuiManager::ELayerType;

// A row 900 x 150: the tap surface, the title and date, the unread mark at the left.
void BuildNoticeRow(engine::SceneObject& root) {
  engine::ui::RectTransform& rt = engine::ui::rect_of(root);
  rt.anchor_min = rt.anchor_max = rt.pivot = {0.5f, 1.0f};
  rt.size_delta = {900, 150};
  auto* row = root.add_component<NoticeEntity>();
  engine::SceneObject* bg = PopupTemplates::Child(root, "Background", {0, 0}, {900, 150});
  bg->add_component<engine::ui::Image>();
  bg->add_component<engine::ui::Button>()->on_click.add(row, &NoticeEntity::OnClick);
  row->m_Title = PopupTemplates::Label(root, "Title", {0, 30}, {700, 60});
  row->m_Date = PopupTemplates::Label(root, "Date", {0, -35}, {700, 40});
  engine::SceneObject* mark = PopupTemplates::Child(root, "NewMark", {-420, 50}, {30, 30});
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
  engine::SceneObject* viewObj = Child(*frame, "Description", {0, 60}, {940, 1100});
  auto* view = viewObj->add_component<NoticeDescriptionView>();
  view->m_Title = PopupTemplates::Label(*viewObj, "Title", {0, 480}, {900, 80});
  view->m_Date = PopupTemplates::Label(*viewObj, "Date", {0, 400}, {900, 50});
  view->m_Body = PopupTemplates::Label(*viewObj, "Body", {0, 0}, {900, 700});
  popup->m_DescriptionView = view;
  LocalizeString* label = nullptr;
  engine::ui::Button* all =
      PopupTemplates::ButtonWithLabel(*frame, "AllRead", {-220, -600}, &label);
  label->SetLocaleKey("ui_localize_AllRead");
  all->on_click.add(popup, &NoticePopup::OnClick_AllRead);
  popup->m_allReadButton = &all->object();
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {220, -600}, &label);
  label->SetLocaleKey("ui_localize_Close");
  close->on_click.add(popup, &NoticePopup::OnExit);
}

}  // namespace

// ---- Rows and the view ----

std::string NoticeEntity::DateText(engine::DateTime date) {
  return engine::format("{0:D4}.{1:D2}.{2:D2}", date.year(), date.month(), date.day());
}

bool NoticeEntity::IsRead(int32_t id) {
  return DataStorage::DATA_PLAYRECORD::HasNotice(id) &&
         DataStorage::DATA_PLAYRECORD::GetReadNotice(id);
}

void NoticeEntity::InitializeEntity(Shared<ZKShare::Define::SNotice> data, ClickCallback onClick) {
  m_Notice = std::move(data);
  m_onClick = std::move(onClick);
  if (!m_Notice) return;
  if (LocalizeString* t = m_Title.get()) t->SetCustomText(m_Notice->title);
  if (LocalizeString* d = m_Date.get()) d->SetCustomText(DateText(m_Notice->begin));
  if (engine::SceneObject* mark = m_NewMark.get()) mark->set_active(!IsRead(m_Notice->id));
}

void NoticeEntity::OnClick() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (m_onClick) m_onClick(m_Notice);
  if (engine::SceneObject* mark = m_NewMark.get()) mark->set_active(false);
  RedDotManager::Refresh(RedDotType::NOTICE);
}

void NoticeDescriptionView::Initialize(const Shared<ZKShare::Define::SNotice>& data) {
  if (!data) return;
  if (LocalizeString* t = m_Title.get()) t->SetCustomText(data->title);
  if (LocalizeString* b = m_Body.get()) b->SetCustomText(data->body);
  if (LocalizeString* d = m_Date.get()) d->SetCustomText(NoticeEntity::DateText(data->begin));
}

// ---- The board ----

void NoticePopup::InitializePopup(std::function<void()> exitCallback) {
  onExitEvent = std::move(exitCallback);
  ShowList(true);
  RefreshList();
}

void NoticePopup::OnEnter() {
  if (ScrollContent_NoticeEntity* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<NoticePopup>(this)](int32_t index,
                                                                    NoticeEntity* row) {
      NoticePopup* p = self.get();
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
  ServiceManager::OpenNoticePopup = [](std::function<void()> onExit) {
    if (auto* popup = GuiManager::Instance()->Show<NoticePopup>(Layer::Front, true))
      popup->InitializePopup(std::move(onExit));
  };
}
