/*
 * Fills, runs and closes five small popups and builds their object trees in code. The builders
 * near the end create the widgets and bind them to the popup's references; the initializers later
 * write texts, pages or links through those references and skip the empty ones. Four of the popups
 * close through OnExit, while the review request, whose OnExit does nothing, ends in Finish. The
 * community addresses are read from the game server's map twice, once to fill the buttons and
 * again at the click.
 */
#include "ui/popups/ServicePopups.h"

#include <utility>

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/http.h"
#include "engine/services/services.h"
#include "engine/ui/layout.h"
#include "model/DataStorage/DataAreas.h"
#include "net/GameServer.h"
#include "tables/registry/Common.h"
#include "ui/helpers/Helper_Link.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// ---- Review request ----

void ReviewRequestPopup::InitializePopup(std::function<void()> cb) {
  onExitCallback = std::move(cb);
  DataStorage::DATA_PLAYRECORD::ClearReviewCount();
}

// The common end of "later" and "review". The callback is moved to a local and the member emptied
// before anything is called, so the callback may initialize this popup again without its new
// callback being lost, and a second Finish would call nothing.
void ReviewRequestPopup::Finish() {
  std::function<void()> callback = std::move(onExitCallback);
  onExitCallback = nullptr;
  // Names the base class explicitly: this class overrides OnExit with an empty body to ignore the
  // back key, so a plain OnExit() here would leave the popup open.
  PopupBase::OnExit();
  if (callback) callback();
}

void ReviewRequestPopup::OnClick_Later() {
  // While the review sequence runs, its own end calls Finish; answering "later" as well would
  // close the popup and call back in the middle of the flow.
  if (m_review.running()) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  DataStorage::DATA_PLAYRECORD::SetReadFirstReview(true);
  Finish();
}

void ReviewRequestPopup::OnClick_Review() {
  // A second tap during a running review is dropped, so the flow is not started over.
  if (m_review.running()) return;
  m_review.start(*this, CoReview(), "CoReview");
}

namespace {
void OpenStorePage() { Helper_Link::OpenLink(GameServer::URL[GameServer::URL_MARKET]); }
}  // namespace

// Runs in two awaited steps, the request for a review flow and then its launch with the value the
// request returned. Every branch, including those that fall back to the store page, comes out at
// the same three closing lines, so the player is never left with a popup that no longer answers.
engine::Sequence ReviewRequestPopup::CoReview() {
  engine::services::Services* services = engine::services::current();
  engine::services::Review* manager = services ? services->review : nullptr;
  // Covers both a missing service set and a set without a review service, since either leaves the
  // pointer null.
  if (!manager) {
    OpenStorePage();
  } else {
    engine::services::Op<engine::services::ReviewFlow> request = manager->request_review_flow();
    co_await engine::wait_for(request);
    if (!request->ok()) {
      OpenStorePage();
    } else {
      engine::services::Op<engine::services::Done> launch =
          manager->launch_review_flow(request->value());
      co_await engine::wait_for(launch);
      if (!launch->ok()) OpenStorePage();
    }
  }
  // Both flags are stored whatever the outcome, also after a failed request or launch. "Later"
  // stores only the first-review flag, which keeps the two answers distinguishable.
  DataStorage::DATA_PLAYRECORD::SetReadReview(true);
  DataStorage::DATA_PLAYRECORD::SetReadFirstReview(true);
  Finish();
}

// ---- Help pages ----

void CommonStoryPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void CommonStoryPopup::OnExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  PopupBase::OnExit();
}

void CommonStoryPopup::OpenContentHelp(ContentType content) {
  const TableData::TableData_Contenthelp* help = TableManager::FindContentHelp(content);
  if (!help) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, {}, {}, {});
}

void CommonStoryPopup::Bind(engine::ui::Toggle* toggle, StoryType type) {
  if (!toggle) return;
  // Init binds again on each use of the popup. Without clearing first, a second Init would leave
  // two listeners on the toggle, and one tap would show the page and play the sound twice.
  toggle->on_value_changed.clear();
  // The listener holds a Ref rather than a bare pointer and checks it at each call. Only a change
  // to on opens a page; a toggle going off is ignored.
  toggle->on_value_changed.add([self = engine::Ref<CommonStoryPopup>(this), type](bool on) {
    if (CommonStoryPopup* p = self.get(); p && on) p->ShowPage(type);
  });
}

void CommonStoryPopup::Init(const TableData::TableData_Contenthelp& contentHelp, Args helpargs,
                            Args storyargs, Args roleargs) {
  // Arguments are kept by page number and dropped here, so those of a previously shown content
  // cannot end up in this one's texts. A page passed without arguments gets no entry, and ShowPage
  // then uses the key alone.
  liArgs.clear();
  if (storyargs) liArgs[static_cast<int32_t>(StoryType::STORY)] = std::move(*storyargs);
  if (helpargs) liArgs[static_cast<int32_t>(StoryType::HELP)] = std::move(*helpargs);
  if (roleargs) liArgs[static_cast<int32_t>(StoryType::ROLE)] = std::move(*roleargs);
  // Mutes the tap sound while the first page is opened by code; it is switched on again at the end
  // of Init, so later page changes are heard.
  m_isPlayingSound = false;
  m_strHelpKey = contentHelp.HelpId;
  m_strStoryKey = contentHelp.StoryId;
  m_strRoleKey = contentHelp.RoleId;
  Bind(m_HelpToggle.get(), StoryType::HELP);
  Bind(m_StoryToggle.get(), StoryType::STORY);
  Bind(m_RoleToggle.get(), StoryType::ROLE);
  if (engine::ui::Toggle* t = m_HelpToggle.get()) t->object().set_active(contentHelp.helponoff);
  if (engine::ui::Toggle* t = m_StoryToggle.get()) t->object().set_active(contentHelp.Storyonoff);
  if (engine::ui::Toggle* t = m_RoleToggle.get()) t->object().set_active(contentHelp.Roleonoff);
  // Priority is matched without regard to case and as a part of the text, in the fixed order help,
  // story, role. "Story,Help" becomes "STORY,HELP" and opens the help page, because HELP is tested
  // first. A text naming none of the three opens no page and leaves title and text as they were.
  const std::string priority = engine::to_upper_ascii(contentHelp.Priority);
  auto open = [this](engine::ui::Toggle* toggle, StoryType type) {
    // Set without notifying because ShowPage is called directly below; a notification would run it
    // a second time through the listener. The direct call also shows the page when the toggle
    // reference is empty.
    if (toggle) toggle->set_is_on_without_notify(true);
    ShowPage(type);
  };
  if (priority.find("HELP") != std::string::npos) {
    open(m_HelpToggle.get(), StoryType::HELP);
  } else if (priority.find("STORY") != std::string::npos) {
    open(m_StoryToggle.get(), StoryType::STORY);
  } else if (priority.find("ROLE") != std::string::npos) {
    open(m_RoleToggle.get(), StoryType::ROLE);
  }
  m_isPlayingSound = true;
}

// The titles are indexed by the value of StoryType, so ROLE = 2 picks "ui_localize_Role". The
// array has to keep the order of the enum, and a new page needs an entry here and a case in the
// key choice below.
void CommonStoryPopup::ShowPage(StoryType type) {
  static constexpr const char* kTitles[] = {"ui_localize_Help", "ui_localize_Story",
                                            "ui_localize_Role"};
  const int32_t page = static_cast<int32_t>(type);
  const std::string& key = type == StoryType::HELP    ? m_strHelpKey
                           : type == StoryType::STORY ? m_strStoryKey
                                                      : m_strRoleKey;
  if (LocalizeString* title = m_cTitle.get()) title->SetLocaleKey(kTitles[page]);
  if (LocalizeString* text = m_cLocalizeString.get()) {
    // A page without a key is shown blank, which also removes the text of the page shown before.
    if (key.empty()) {
      text->SetCustomText("");
    } else if (auto args = liArgs.find(page); args != liArgs.end()) {
      text->SetLocaleKey(key, args->second);
    } else {
      text->SetLocaleKey(key);
    }
  }
  if (m_isPlayingSound) PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

// ---- Title and description ----

void StoryDescPopup::InitPopup(std::string desc, std::string title) {
  if (LocalizeString* t = m_title.get()) t->SetLocaleKey(std::move(title));
  if (LocalizeString* d = m_desc.get()) d->SetLocaleKey(std::move(desc));
}

// ---- Community ----

void CommunityButtonEntity::InitializeEntity(std::string strType) {
  // The name is kept in its original case, because OnClick looks the address up by it; only the
  // icon name is lowered. "Cafe" would use the icon "cafe_64x" and the title key
  // "ui_localize_community_Cafe".
  m_strType = std::move(strType);
  if (AtlasImage* icon = m_Icon.get())
    icon->SetImage(AtlasType::UIRESDEFAULT, engine::to_lower_ascii(m_strType) + "_64x");
  if (LocalizeString* title = m_Title.get())
    title->SetLocaleKey("ui_localize_community_" + m_strType);
}

void CommunityButtonEntity::OnClick() {
  const auto& map = GameServer::CommunityURL;
  if (!map) return;
  const std::string* address = map->find(m_strType);
  if (!address) return;
  // The server's community addresses open only as they stand, absolute http or https ones.
  if (!engine::http::is_absolute_http_url(*address)) {
    engine::log::warning("community: the address of " + m_strType +
                         " is no absolute http or https address; it was not opened");
    return;
  }
  if (Helper_Link::OpenLink(*address) && ReportVisitSite) ReportVisitSite(kVisitSiteName);
}

void CommunityPopup::InitializePopup() {
  // All buttons go off first, so those filled by an earlier showing do not stay visible when the
  // map now has fewer addresses or is absent.
  for (const engine::Ref<CommunityButtonEntity>& b : m_liCommunityEntity) {
    if (CommunityButtonEntity* button = b.get()) button->object().set_active(false);
  }
  // Counts buttons used, not map entries, so an entry without an address leaves no gap. With A
  // empty and B and C filled, B takes button 0 and C button 1. Entries beyond the last button are
  // not shown.
  size_t next = 0;
  if (const auto& map = GameServer::CommunityURL) {
    for (const auto& [name, address] : *map) {
      if (address.empty()) continue;
      if (next >= m_liCommunityEntity.size()) break;
      if (CommunityButtonEntity* button = m_liCommunityEntity[next++].get()) {
        button->InitializeEntity(name);
        button->object().set_active(true);
      }
    }
  }
  engine::ui::RectTransform* area = m_CommunityParentRect.get();
  if (!area) return;
  // The layout is rebuilt at once because the frame's height is read from it just below, after
  // buttons were switched on and off.
  engine::ui::rebuild_now(*area);
  if (engine::ui::RectTransform* frame = m_ParentRect.get()) {
    // Keeps the width and fits the height to the buttons. Three visible buttons of 100, in a
    // layout adding no spacing or padding, prefer 300, and with the default offset of 140 the
    // frame becomes 440 high.
    frame->size_delta = {frame->size_delta.x,
                         m_fHeightOffest + engine::ui::preferred_size(area->object(), 1)};
  }
}

void CommunityPopup::OnExit() {
  PopupBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void CreditPopup::OnExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  PopupBase::OnExit();
}

// ---- Templates ----

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

// Takes the popup as GuiBase and calls the virtual OnExit, so each popup closes with its own sound
// and order. The listener checks its Ref before the call.
engine::ui::Button* CloseButton(engine::SceneObject& frame, GuiBase& popup, engine::ui::Vec2 pos) {
  LocalizeString* label = nullptr;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(frame, "Close", pos, &label);
  label->SetLocaleKey("ui_localize_Close");
  close->on_click.add([p = engine::Ref<GuiBase>(&popup)] {
    if (GuiBase* w = p.get()) w->OnExit();
  });
  return close;
}

// Has no close button, since OnExit does nothing for this popup; "later" and "review" are the ways
// out.
void BuildReview(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<ReviewRequestPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 600});
  frame->add_component<engine::ui::Image>();
  Label(*frame, "Message", {0, 100}, {800, 300})->SetLocaleKey("ui_localize_Review Request");
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Later", {-200, -200}, &label)
      ->on_click.add(popup, &ReviewRequestPopup::OnClick_Later);
  label->SetLocaleKey("ui_localize_Later");
  // Refills the same label pointer, so the text of "Later" has to be set before this call.
  PopupTemplates::ButtonWithLabel(*frame, "Review", {200, -200}, &label)
      ->on_click.add(popup, &ReviewRequestPopup::OnClick_Review);
  label->SetLocaleKey("ui_localize_Review");
}

void BuildStory(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<CommonStoryPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1200});
  frame->add_component<engine::ui::Image>();
  popup->m_cTitle = Label(*frame, "Title", {0, 540}, {900, 80});
  popup->m_cLocalizeString = Label(*frame, "Text", {0, 0}, {900, 900});
  const char* names[] = {"Help", "Story", "Role"};
  // Runs parallel to the names above: the same index picks a toggle's object name and the
  // reference it is bound to. The buttons stand at x = -300, 0 and 300.
  engine::Ref<engine::ui::Toggle>* toggles[] = {&popup->m_HelpToggle, &popup->m_StoryToggle,
                                                &popup->m_RoleToggle};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* t = Child(*frame, names[i], {-300.0f + 300 * i, -520}, {250, 80});
    t->add_component<engine::ui::Image>();
    *toggles[i] = t->add_component<engine::ui::Toggle>();
  }
  CloseButton(*frame, *popup, {420, 540});
}

void BuildDesc(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<StoryDescPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 700});
  frame->add_component<engine::ui::Image>();
  popup->m_title = Label(*frame, "Title", {0, 280}, {800, 80});
  popup->m_desc = Label(*frame, "Desc", {0, 0}, {800, 400});
  CloseButton(*frame, *popup, {0, -280});
}

void BuildCommunity(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<CommunityPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {800, 600});
  frame->add_component<engine::ui::Image>();
  popup->m_ParentRect = &engine::ui::rect_of(*frame);
  // Starts with height 0; the fitter then takes the height the vertical layout prefers, which
  // follows from the buttons' preferred height of 100.
  engine::SceneObject* area = Child(*frame, "Buttons", {0, 0}, {700, 0});
  area->add_component<engine::ui::VerticalLayout>();
  auto* fitter = area->add_component<engine::ui::ContentSizeFitter>();
  fitter->vertical_fit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  popup->m_CommunityParentRect = &engine::ui::rect_of(*area);
  // This count is the most links the popup can show, as InitializePopup only reuses the buttons
  // made here.
  for (int i = 0; i < 6; ++i) {
    engine::SceneObject* b =
        Child(*area, ("Community" + std::to_string(i)).c_str(), {0, 0}, {700, 100});
    b->add_component<engine::ui::LayoutElement>()->preferred_height = 100;
    b->add_component<engine::ui::Image>();
    auto* entity = b->add_component<CommunityButtonEntity>();
    b->add_component<engine::ui::Button>()->on_click.add(entity, &CommunityButtonEntity::OnClick);
    engine::SceneObject* icon = Child(*b, "Icon", {-300, 0}, {64, 64});
    // The icon lies in front of the button's picture and must not catch the tap meant for the
    // button.
    icon->add_component<engine::ui::Image>()->raycast_target = false;
    entity->m_Icon = icon->add_component<AtlasImage>();
    entity->m_Title = Label(*b, "Title", {50, 0}, {500, 80});
    popup->m_liCommunityEntity.emplace_back(entity);
  }
  CloseButton(*frame, *popup, {330, 250});
}

void BuildCredit(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<CreditPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 1400});
  frame->add_component<engine::ui::Image>();
  Label(*frame, "Text", {0, 0}, {800, 1200})->SetLocaleKey("ui_localize_Credit");
  CloseButton(*frame, *popup, {380, 640});
}

}  // namespace

// Each popup is registered twice, its builder under "UI/Popup/" plus the class name and its class
// with the window manager. A popup added here follows the same pair.
void ServicePopups::Register() {
  engine::TemplateRegistry::add("UI/Popup/ReviewRequestPopup", BuildReview);
  engine::TemplateRegistry::add("UI/Popup/CommonStoryPopup", BuildStory);
  engine::TemplateRegistry::add("UI/Popup/StoryDescPopup", BuildDesc);
  engine::TemplateRegistry::add("UI/Popup/CommunityPopup", BuildCommunity);
  engine::TemplateRegistry::add("UI/Popup/CreditPopup", BuildCredit);
  GuiManager::RegisterWindow<ReviewRequestPopup>();
  GuiManager::RegisterWindow<CommonStoryPopup>();
  GuiManager::RegisterWindow<StoryDescPopup>();
  GuiManager::RegisterWindow<CommunityPopup>();
  GuiManager::RegisterWindow<CreditPopup>();
}
