/*
 * Installs an opener in the service manager and runs the popup it opens, from the banner list to a
 * strip of pages that can be swiped. InitializePopup turns the list into liIBTexture entries and
 * starts CoUpdate, which loads each picture, builds its page and then stays alive as a per-frame
 * loop. That loop derives the dots and arrows from the scroll position alone, so SetPage and a
 * finger drag both need only move the view. Release has to stop CoUpdate before it clears the
 * pages and banners the coroutine works on.
 */
#include "screens/lobby/ImageBannerPopup.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "engine/media/image_download.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetworkManager.h"
#include "ui/helpers/Helper_Link.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using Layer = GuiManager::ELayerType;

// A page: the picture as a button over the whole page.
void BuildPage(engine::SceneObject& root) {
  engine::ui::RectTransform& rt = engine::ui::rect_of(root);
  // Anchored to the content's left edge, because CoUpdate gives each page an x measured from
  // there.
  rt.anchor_min = rt.anchor_max = {0.0f, 0.5f};
  rt.size_delta = {ImageBannerPopup::kPageWidth, 600};
  engine::SceneObject* picture = PopupTemplates::Child(root, "Picture", {0, 0}, {900, 600});
  picture->add_component<engine::ui::Image>();
  picture->add_component<engine::ui::Button>();
}

void BuildPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<ImageBannerPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 900});
  frame->add_component<engine::ui::Image>();
  engine::ui::ScrollRect* view = PopupTemplates::ScrollView(*frame, "Pages", {0, 50}, {900, 600});
  view->horizontal = true;
  view->vertical = false;
  view->inertia = false;
  engine::ui::RectTransform* content = view->content.get();
  // Pinned to the left, so that the content grows to the right when CoUpdate widens it and page 0
  // stays at the view's start.
  content->anchor_min = content->anchor_max = content->pivot = {0.0f, 0.5f};
  content->anchored_position = {0, 0};
  popup->m_Scroll = view;
  // The dots sit 50 apart around the frame's middle: dot 0 at x = -225, dot 9 at -225 + 450 = 225.
  // CoUpdate shows as many of them as there are pages.
  for (int i = 0; i < 10; ++i) {
    engine::SceneObject* dot =
        Child(*frame, ("Dot" + std::to_string(i)).c_str(), {-225.0f + 50 * i, -300}, {30, 30});
    dot->add_component<engine::ui::Image>()->raycast_target = false;
    popup->m_liBottomRing.emplace_back(dot->add_component<AtlasImage>());
  }
  engine::SceneObject* toggle = Child(*frame, "DailyToggle", {-300, -400}, {300, 60});
  toggle->add_component<engine::ui::Image>();
  popup->m_DailyToggle = toggle->add_component<engine::ui::Toggle>();
  PopupTemplates::Label(*toggle, "Text", {0, 0}, {300, 60})
      ->SetLocaleKey("ui_localize_Today Close");
  LocalizeString* label = nullptr;
  engine::ui::Button* left = PopupTemplates::ButtonWithLabel(*frame, "Left", {-480, 50}, &label);
  // The listener holds a Ref rather than the raw pointer and tests it on every click, so it does
  // nothing once the popup no longer exists.
  left->on_click.add([popup = engine::Ref<ImageBannerPopup>(popup)] {
    if (ImageBannerPopup* p = popup.get()) p->OnClick_Arrow(false);
  });
  popup->m_leftArrow = left;
  engine::ui::Button* right = PopupTemplates::ButtonWithLabel(*frame, "Right", {480, 50}, &label);
  right->on_click.add([popup = engine::Ref<ImageBannerPopup>(popup)] {
    if (ImageBannerPopup* p = popup.get()) p->OnClick_Arrow(true);
  });
  popup->m_rightArrow = right;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {300, -400}, &label);
  // The three button calls share one label variable, so here it means the close button's label;
  // setting the key any earlier would name an arrow.
  label->SetLocaleKey("ui_localize_Close");
  close->on_click.add(popup, &ImageBannerPopup::OnExit);
}

template <class T>
T* FirstIn(engine::SceneObject& root) {
  std::vector<T*> found = root.components_in_children<T>(true);
  return found.empty() ? nullptr : found.front();
}

void SetActive(engine::Component* c, bool on) {
  if (c) c->object().set_active(on);
}

}  // namespace

// ---- One banner ----

ImageBannerPopup::IBTexture::IBTexture(std::string imageurl, std::string linkurl)
    : texuri(std::move(imageurl)), linkuri(std::move(linkurl)) {}

std::filesystem::path ImageBannerPopup::IBTexture::CachePath() {
  return engine::paths().data / "ImageBanner";
}

std::filesystem::path ImageBannerPopup::IBTexture::CacheFile() const {
  const std::optional<std::string> name = Helper_Link::CacheFileName(texuri);
  return name ? CachePath() / *name : std::filesystem::path();
}

// The size is read from tex before the move at the end, which leaves tex null. The banner keeps
// the sprite and the texture together until Dispose.
void ImageBannerPopup::IBTexture::MakeSprite(std::unique_ptr<engine::Texture2D> tex) {
  auto s = std::make_shared<engine::ui::Sprite>();
  s->name = CacheFile().filename().string();
  s->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
  s->pivot = {0.5f, 0.5f};
  sprite = std::move(s);
  texture = std::move(tex);
}

engine::Sequence ImageBannerPopup::IBTexture::LoadTexture() {
  // A banner that already has its sprite touches neither the disk nor the network.
  if (sprite) co_return;
  const std::filesystem::path file = CacheFile();
  // An empty path means the address gives no file name; the picture is then downloaded on each
  // load and never written.
  if (!file.empty() && engine::fs::exists(file)) {
    if (engine::Result<std::string> bytes = engine::fs::read_all(file); bytes) {
      auto tex = std::make_unique<engine::Texture2D>(0, 0, false);
      if (tex->load_image(*bytes)) {
        tex->apply();
        MakeSprite(std::move(tex));
        co_return;
      }
    }
    // A file that does not decode is never used again: it goes, and the picture is downloaded.
    engine::log::warning("image banner: a cached picture did not decode and is downloaded again");
    (void)engine::fs::remove(file);
  }
  std::shared_ptr<engine::http::Exchange> ex =
      co_await engine::request_image(NetworkManager::Instance()->HttpClient(), texuri);
  std::unique_ptr<engine::Texture2D> tex = ex ? engine::texture_of(*ex) : nullptr;
  // The picture is taken out of the exchange first; after the release the exchange is not used
  // again.
  if (ex) ex->release();
  // The sprite stays null, which CoUpdate accepts: the page is still built, without a picture.
  if (!tex) co_return;
  if (!file.empty()) {
    // The decoded picture is encoded again, so the file is PNG whatever format the server sent.
    const std::string png = tex->encode_png();
    if (!png.empty()) {
      // A failed write is only logged. The picture is in memory by now and is shown all the same.
      if (engine::Result<void> r = engine::fs::write_new(file, png); !r)
        engine::log::warning("image banner: " + r.error().message);
    }
  }
  MakeSprite(std::move(tex));
}

void ImageBannerPopup::IBTexture::Dispose() {
  sprite.reset();
  texture.reset();
}

// ---- The popup ----

void ImageBannerPopup::PruneCache(const ServiceManager::Banners& bannerlist) {
  // With no names to keep, the loop below would delete the whole folder.
  if (!bannerlist || bannerlist->empty()) return;
  std::set<std::string> keep;
  for (const auto& banner : *bannerlist) {
    if (!banner) continue;
    if (std::optional<std::string> name = Helper_Link::CacheFileName(banner->imageurl))
      keep.insert(*name);
  }
  engine::Result<std::vector<engine::fs::Path>> files =
      engine::fs::list(IBTexture::CachePath(), "*", false);
  if (!files) return;
  for (const engine::fs::Path& f : *files) {
    // The result is dropped on purpose: a file that could not be removed is met again at the next
    // pruning.
    if (!keep.contains(f.filename().string())) (void)engine::fs::remove(f);
  }
}

// Appends to liIBTexture, which Release empties when the popup leaves. The list must be complete
// before CoUpdate starts, since the coroutine reads the page count once.
void ImageBannerPopup::InitializePopup(const ServiceManager::Banners& bannerlist, bool activeToggle,
                                       std::function<void()> onExit) {
  onExitCallback = std::move(onExit);
  bIsInitialized = false;
  if (engine::ui::Toggle* toggle = m_DailyToggle.get()) {
    // A tick from an earlier opening must not carry over: OnExit reads the toggle even when it is
    // hidden. Listeners are not told of this reset.
    toggle->set_is_on_without_notify(false);
    toggle->object().set_active(activeToggle);
  }
  SetPage(0);
  (void)engine::fs::ensure_dir(IBTexture::CachePath());
  if (bannerlist) {
    PruneCache(bannerlist);
    for (const auto& banner : *bannerlist) {
      if (banner)
        liIBTexture.push_back(std::make_shared<IBTexture>(banner->imageurl, banner->linkurl));
    }
  }
  // First guess for page 0, before anything is built; the loop in CoUpdate takes over both arrows
  // later.
  SetActive(m_leftArrow.get(), false);
  SetActive(m_rightArrow.get(), !liIBTexture.empty());
  ieUpdater.stop();
  ieUpdater.start(*this, CoUpdate(), "CoUpdate");
}

// Rounds the scroll position to the nearest page: with 4 pages, position 0.4 gives 0.4 * 3 = 1.2,
// so page 1. The clamp covers a view dragged past either end.
int32_t ImageBannerPopup::CurrentPage() const {
  const engine::ui::ScrollRect* view = m_Scroll.get();
  const int32_t n = PageCount();
  if (!view || n <= 1) return 0;
  const float pos = std::clamp(view->horizontal_normalized_position(), 0.0f, 1.0f);
  return static_cast<int32_t>(std::lround(pos * static_cast<float>(n - 1)));
}

void ImageBannerPopup::SetPage(int32_t page) {
  engine::ui::ScrollRect* view = m_Scroll.get();
  if (!view) return;
  const int32_t n = PageCount();
  // Leftover movement would otherwise carry the view away from the position set next.
  view->stop_movement();
  // The inverse of CurrentPage: page 2 of 5 lies at 2 / 4 = 0.5. Out-of-range pages are clamped,
  // so the arrows can pass -1 or n, and a single page avoids dividing by zero.
  view->set_horizontal_normalized_position(
      n <= 1 ? 0.0f : static_cast<float>(std::clamp(page, 0, n - 1)) / static_cast<float>(n - 1));
}

void ImageBannerPopup::OnClick_Arrow(bool bIsRight) {
  if (!bIsInitialized) return;
  SetPage(CurrentPage() + (bIsRight ? 1 : -1));
}

void ImageBannerPopup::OnExit() {
  PopupBase::OnExit();
  if (const engine::ui::Toggle* toggle = m_DailyToggle.get(); toggle && toggle->is_on())
    DataStorage::DATA_PLAYRECORD::SetIgnoreImageBanner();
  // The callback is moved out and the member cleared before the call, so a second OnExit does not
  // run it again, and a callback that reopens the popup can store a new one without losing it.
  if (std::function<void()> callback = std::move(onExitCallback)) {
    onExitCallback = nullptr;
    callback();
  }
}

engine::Sequence ImageBannerPopup::CoUpdate() {
  const int32_t n = PageCount();
  for (size_t k = 0; k < m_liBottomRing.size(); ++k)
    SetActive(m_liBottomRing[k].get(), static_cast<int32_t>(k) < n);
  engine::ui::ScrollRect* view = m_Scroll.get();
  // Hidden while the pages are built, so the strip appears complete.
  if (view) view->object().set_active(false);
  engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
  // Three banners make the content 2700 wide; the height stays as it was.
  if (content) content->size_delta = {kPageWidth * static_cast<float>(n), content->size_delta.y};
  for (int32_t k = 0; k < n; ++k) {
    std::shared_ptr<IBTexture> banner = liIBTexture[static_cast<size_t>(k)];
    // Without a view or a template there is no page, yet the picture is still loaded below and so
    // still reaches the cache.
    engine::SceneObject* page =
        content ? engine::instantiate(m_ChildObject, &content->object()) : nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Image* image = nullptr;
    if (page) {
      m_pages.emplace_back(page);
      page->set_name("Page" + std::to_string(k));
      page->set_active(true);
      // The page's middle: 450 for page 0, 1350 for page 1.
      engine::ui::rect_of(*page).anchored_position = {kPageWidth * (static_cast<float>(k) + 0.5f),
                                                      0};
      button = FirstIn<engine::ui::Button>(*page);
      image = FirstIn<engine::ui::Image>(*page);
      if (button) {
        button->on_click.clear();
        // The link is copied into the listener, which therefore does not depend on the banner
        // staying alive.
        button->on_click.add([link = banner->linkuri] { Helper_Link::OpenLink(link); });
      }
    }
    // One picture at a time: the next page waits until this one has loaded or failed, and a slow
    // download holds back the whole strip.
    co_await banner->LoadTexture();
    if (image) {
      image->sprite = banner->GetSprite();
      if (image->sprite) image->set_native_size();
    }
    // A banner without a link is a plain picture that cannot be tapped.
    if (button) button->interactable = !banner->linkuri.empty();
  }
  if (view) view->object().set_active(true);
  SetPage(0);
  bIsInitialized = true;
  // Runs until Release stops the slot. It polls because a drag changes the page without passing
  // through SetPage.
  for (;;) {
    const int32_t p = CurrentPage();
    for (size_t k = 0; k < m_liBottomRing.size(); ++k) {
      if (AtlasImage* dot = m_liBottomRing[k].get())
        dot->SetOpecity(static_cast<int32_t>(k) == p ? 1.0f : 0.5f);
    }
    SetActive(m_leftArrow.get(), p != 0);
    // With no pages p is 0 and 1 < 0 fails, so both arrows are hidden.
    SetActive(m_rightArrow.get(), p + 1 < n);
    co_await engine::next_frame();
  }
}

void ImageBannerPopup::Release() {
  // Stopped first: CoUpdate adds to m_pages and indexes liIBTexture, both cleared below.
  ieUpdater.stop();
  for (const engine::Ref<engine::SceneObject>& page : m_pages) {
    if (engine::SceneObject* o = page.get()) engine::destroy(o);
  }
  m_pages.clear();
  for (const std::shared_ptr<IBTexture>& banner : liIBTexture) banner->Dispose();
  liIBTexture.clear();
}

void ImageBannerPopup::Register() {
  // The page has its own template because CoUpdate instantiates it by name, through m_ChildObject.
  engine::TemplateRegistry::add(kPageTemplate, BuildPage);
  engine::TemplateRegistry::add("UI/Popup/ImageBannerPopup", BuildPopup);
  GuiManager::RegisterWindow<ImageBannerPopup>();
  ServiceManager::OpenImageBannerPopup = [](const ServiceManager::Banners& list, bool toggle,
                                            std::function<void()> onExit) {
    if (auto* popup = GuiManager::Instance()->Show<ImageBannerPopup>(Layer::Front, true))
      popup->InitializePopup(list, toggle, std::move(onExit));
  };
}
