/*
 * Runs the opening, progress display and closing of the loading covers, and builds their
 * templates. Opening activates the page object, whose on_enable in most page kinds subscribes to
 * the signals of LoadTaskManager; closing hides the object and then sends the end callback. The
 * timed steps run as sequences in the page's one slot, _sequence. Callbacks must be set before
 * OpenLoadPage, because one page kind can send begin from inside that call. References to labels,
 * bars and images are optional, and a missing one skips its part of the display.
 */
#include "boot/loading/LoadPage.h"

#include <utility>

#include "boot/loading/LoadTaskManager.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"

namespace {

void LoadPageProgressLabel(engine::ui::Text* label, float value) {
  if (label) label->set_text(LoadPage::ProgressText(value));
}

}  // namespace

// ---- LoadPage ---------------------------------------------------------------------------------

void LoadPage::SetLoadPageEventFunc(std::function<void()> _begin_func,
                                    std::function<void()> _end_func) {
  eventLoadPageBegin = std::move(_begin_func);
  eventLoadPageEnd = std::move(_end_func);
}

// Both callbacks are emptied first, so a send that still happens before the object is gone reaches
// nobody.
void LoadPage::DestoryLoadPage() {
  eventLoadPageBegin = nullptr;
  eventLoadPageEnd = nullptr;
  engine::destroy(&object());
}

void LoadPage::SendLoadPageBegin() {
  if (eventLoadPageBegin) {
    auto begin = eventLoadPageBegin;  // the callback may replace the page's callbacks
    begin();
  }
}

void LoadPage::SendLoadPageEnd() {
  if (eventLoadPageEnd) {
    // The copy keeps the function alive while it runs: an end callback that calls DestoryLoadPage
    // empties eventLoadPageEnd in the middle of its own call.
    auto end = eventLoadPageEnd;
    end();
  }
}

void LoadPage::SetActive_LoadPage(bool _active) { object().set_active(_active); }

// The fades step past their limits, for example to 1.03 on the last frame, and rely on this clamp
// instead of limiting their own counter.
void LoadPage::SetAlpha(float _value) {
  if (engine::ui::CanvasGroup* group = canvasGroup.get()) {
    group->alpha = _value < 0.0f ? 0.0f : (_value > 1.0f ? 1.0f : _value);
  }
}

std::string LoadPage::LoadRandomLocalToltip(const std::vector<std::string>& _Toltip_local_list) {
  if (_Toltip_local_list.empty()) return {};
  engine::World* world = engine::World::current();
  if (!world) return _Toltip_local_list.front();
  // The drawn number is used directly as an index, so the upper bound has to be exclusive: three
  // keys give 0, 1 or 2.
  const int32_t index = world->random().range(0, static_cast<int32_t>(_Toltip_local_list.size()));
  return _Toltip_local_list[static_cast<size_t>(index)];
}

// The value is not clamped: 1.5 gives "150%". Because of the truncation, "100%" appears only once
// the value really reaches 1.
std::string LoadPage::ProgressText(float value) {
  return std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

// Instance is not asked for during shutdown. Callers must accept null, and then go without
// listeners.
LoadTaskManager* LoadPage::Manager() {
  return LoadTaskManager::IsQuitting() ? nullptr : LoadTaskManager::Instance();
}

engine::Sequence LoadPage::CoFadeIn(float transTime) {
  float alpha = 0.0f;
  SetAlpha(alpha);
  // With transTime 0.5 and frames of 0.125 seconds, alpha grows by 0.25 a step and reaches 1 on
  // the fourth. The wait comes after SetAlpha, so begin is sent a frame after the page became
  // opaque. Unscaled time keeps the fade moving when the game's time scale is 0.
  while (alpha < 1.0f) {
    alpha += object().world().time().unscaled_delta() / transTime;
    SetAlpha(alpha);
    co_await engine::next_frame();
  }
  SendLoadPageBegin();
}

engine::Sequence LoadPage::CoFadeOut(float transTime) {
  float alpha = 1.0f;
  SetAlpha(alpha);
  while (alpha > 0.0f) {
    alpha -= object().world().time().unscaled_delta() / transTime;
    SetAlpha(alpha);
    co_await engine::next_frame();
  }
  SetActive_LoadPage(false);
  // Sent last, because the end callback may destroy this page; no member may be used after it.
  SendLoadPageEnd();
}

void LoadPage::ClearImage(engine::ui::Image* image) {
  // Pages load no picture of their own, so there is no asset to release: the image is emptied.
  if (image) image->sprite = nullptr;
}

engine::ui::SpritePtr LoadPageImageList::LoadRandomSprite() const {
  if (!imageNameList.empty()) {
    if (engine::World* world = engine::World::current()) {
      // The drawn index is not used, but the draw still advances the world's random generator,
      // which other draws share.
      world->random().range(0, static_cast<int32_t>(imageNameList.size()));
    }
  }
  return nullptr;
}

// ---- Intro ------------------------------------------------------------------------------------

void LoadPage_Intro::on_enable() {
  if (auto* d = downloadProgress.get()) d->set_active(false);
  if (auto* p = progress.get()) p->set_active(false);
  // Reset before the manager is looked up, so the bar starts at 0 even when there is no manager.
  ShowProgress(0.0f);
  LoadTaskManager* m = Manager();
  if (!m) return;
  _description = m->notifyDescription.add_for(this, [this](const std::string& text) {
    if (auto* t = descriptionText.get()) t->set_text(text);
  });
  _progress = m->notifyProgress.add_for(this, [this](float v) { ShowProgress(v); });
  _download = m->notifyDownloadProgress.add_for(this, [this](float v) { ShowDownloadProgress(v); });
  // This signal switches the holder of the main bar. The download bar's holder is not tied to it:
  // ShowDownloadProgress shows or hides that one from the value itself.
  _downloadBar = m->notifyDownloadBarActive.add_for(this, [this](bool shown) {
    if (auto* p = progress.get()) p->set_active(shown);
  });
}

void LoadPage_Intro::on_disable() {
  if (auto* d = downloadProgress.get()) d->set_active(false);
  // At shutdown the manager may be gone: nothing to remove then.
  if (LoadTaskManager::IsQuitting()) return;
  // A lookup that may find nothing takes the place of Instance here, since a page being disabled
  // has no need of a manager that does not exist. The four stored connections are then removed one
  // by one, which leaves the listeners of others in place.
  LoadTaskManager* m = engine::find_object_of_type<LoadTaskManager>(true);
  if (!m) return;
  m->notifyDescription.remove(_description);
  m->notifyProgress.remove(_progress);
  m->notifyDownloadProgress.remove(_download);
  m->notifyDownloadBarActive.remove(_downloadBar);
}

void LoadPage_Intro::ShowProgress(float value) {
  LoadPageProgressLabel(progressText.get(), value);
  if (auto* bar = progressBar.get()) bar->fill_amount = value;
}

void LoadPage_Intro::ShowDownloadProgress(float value) {
  // Both ends hide the bar: 0 means not started and 1 means done, while 0.3 shows it. The fill is
  // written even while the bar is hidden, so it is right when the bar appears.
  if (auto* d = downloadProgress.get()) d->set_active(value > 0.0f && value < 1.0f);
  if (auto* bar = downloadProgressBar.get()) bar->fill_amount = value;
}

bool LoadPage_Intro::OpenLoadPage() {
  // Activation comes first because on_enable adds the listeners. The resets after it also cover a
  // page that was already active, for which on_enable does not run again.
  SetActive_LoadPage(true);
  SetAlpha(0.0f);
  ShowProgress(0.0f);
  if (auto* t = descriptionText.get()) t->set_text({});
  const std::string tip = LoadRandomLocalToltip(tooltipLocaleKeyList);
  // With no tip keys the drawn tip is empty, and the label keeps the text it had.
  if (auto* label = tooltipText.get(); label && !tip.empty()) label->SetLocaleKey(tip);
  _sequence.start(*this, CoFadeIn(transTime), "CoFadeIn");
  return true;
}

void LoadPage_Intro::CloseLoadPage() { _sequence.start(*this, CoFadeOut(transTime), "CoFadeOut"); }

void LoadPage_Intro::SetVersionLine() {
  if (auto* t = txtBuildVersion.get()) t->set_text({});
}

// ---- Normal and Scene -------------------------------------------------------------------------

void LoadPage_Normal::on_enable() {
  LoadTaskManager* m = Manager();
  if (!m) return;
  // A description that is no key shows unchanged.
  _description = m->notifyDescription.add_for(this, [this](const std::string& text) {
    if (auto* label = tooltipText.get()) label->SetLocaleKey(text);
  });
  // Both progress signals drive the same bar and label, so the display follows whichever reported
  // last.
  _download = m->notifyDownloadProgress.add_for(this, [this](float v) { ShowProgress(v); });
  _progress = m->notifyProgress.add_for(this, [this](float v) { ShowProgress(v); });
}

// Each activation adds a new set of listeners in on_enable. CoClose therefore has to take the
// current set off before it hides the page, or the next opening would handle every signal twice.
void LoadPage_Normal::RemoveListeners() {
  LoadTaskManager* m = Manager();
  if (!m) return;
  m->notifyDescription.remove(_description);
  m->notifyDownloadProgress.remove(_download);
  m->notifyProgress.remove(_progress);
}

void LoadPage_Normal::ShowProgress(float value) {
  LoadPageProgressLabel(progressText.get(), value);
  if (auto* bar = progressBar.get()) bar->set_value(value);
}

bool LoadPage_Normal::OpenLoadPage() {
  SetActive_LoadPage(true);
  // False tells the caller that this page will not send begin, so the caller has to start the
  // tasks itself.
  return false;
}

void LoadPage_Normal::CloseLoadPage() { _sequence.start(*this, CoClose(), "CoClose"); }

engine::Sequence LoadPage_Normal::CoClose() {
  // This wait keeps the end callback, which may destroy the page, out of the CloseLoadPage call
  // that started the closing.
  co_await engine::next_frame();
  RemoveListeners();
  ClearImage(imageTarget.get());
  SetActive_LoadPage(false);
  SendLoadPageEnd();
}

// ---- Lobby ------------------------------------------------------------------------------------

void LoadPage_Lobby::on_enable() {
  ShowProgress(0.0f);
  LoadTaskManager* m = Manager();
  if (!m) return;
  // Clears the listeners of everyone, not just this page's own. That also keeps repeated
  // activations from adding up, so no connection needs to be stored.
  m->notifyProgress.clear();
  m->notifyProgress.add_for(this, [this](float v) { ShowProgress(v); });
}

void LoadPage_Lobby::on_disable() {
  if (LoadTaskManager::IsQuitting()) return;
  if (auto* m = engine::find_object_of_type<LoadTaskManager>(true)) m->notifyProgress.clear();
}

void LoadPage_Lobby::ShowProgress(float value) {
  LoadPageProgressLabel(progressText.get(), value);
  if (auto* bar = progressBar.get()) bar->fill_amount = value;
}

bool LoadPage_Lobby::OpenLoadPage() {
  engine::ui::Image* image = imageTarget.get();
  // Without an image the page gives up: it hides again and returns false, and begin is not sent.
  if (!image) {
    SetActive_LoadPage(false);
    return false;
  }
  SetActive_LoadPage(true);
  image->sprite = LoadRandomImage();
  image->preserve_aspect = true;
  if (auto* label = tooltipText.get()) label->SetLocaleKey(LoadRandomTooltip());
  _sequence.start(*this, CoOpen(), "CoOpen");
  return true;
}

engine::Sequence LoadPage_Lobby::CoOpen() {
  // One frame passes before begin, so OpenLoadPage has already returned true when the callback
  // runs.
  co_await engine::next_frame();
  SendLoadPageBegin();
}

void LoadPage_Lobby::CloseLoadPage() { _sequence.start(*this, CoClose(), "CoClose"); }

engine::Sequence LoadPage_Lobby::CoClose() {
  co_await engine::next_frame();
  ClearImage(imageTarget.get());
  SetActive_LoadPage(false);
  SendLoadPageEnd();
}

// ---- Fade -------------------------------------------------------------------------------------

bool LoadPage_Fade::OpenLoadPage() {
  SetActive_LoadPage(true);
  _sequence.start(*this, CoFadeIn(transTime), "CoFadeIn");
  return true;
}

void LoadPage_Fade::CloseLoadPage() { _sequence.start(*this, CoFadeOut(transTime), "CoFadeOut"); }

// ---- Effect -----------------------------------------------------------------------------------

bool LoadPage_Effect::OpenLoadPage() {
  SetActive_LoadPage(true);
  engine::ui::Image* image = loadImageTarget.get();
  // The page stays active here although it sends no begin; the caller learns that from the false.
  if (!image) return false;
  image->sprite = LoadRandomImage();
  // LoadRandomImage returns no picture, so opening takes this path: begin runs inside
  // OpenLoadPage, before the caller receives true. Anything the callback needs must be ready
  // before the page is opened.
  if (!image->sprite) {
    SendLoadPageBegin();
    return true;
  }
  _sequence.start(*this, CoFill(true), "CoFill");
  return true;
}

void LoadPage_Effect::CloseLoadPage() {
  engine::ui::Image* image = loadImageTarget.get();
  // Mirrors the opening without a picture: the end callback runs inside this call and may destroy
  // the page, hence the immediate return. ClearImage accepts the null image.
  if (!image || !image->sprite) {
    ClearImage(image);
    SetActive_LoadPage(false);
    SendLoadPageEnd();
    return;
  }
  _sequence.start(*this, CoFill(false), "CoFill");
}

engine::Sequence LoadPage_Effect::CoFill(bool opening) {
  engine::ui::Image* image = loadImageTarget.get();
  if (!image) co_return;
  // A radial wipe: filled from the top, clockwise while opening and back while closing.
  image->type = engine::ui::Image::Type::Filled;
  // Only opening resets the fill. Closing starts from the current value, so a wipe closed at 0.6
  // runs back from 0.6 instead of jumping to full.
  if (opening) image->fill_amount = 0.0f;
  for (;;) {
    const float step = object().world().time().unscaled_delta() / transTime;
    float fill = image->fill_amount + (opening ? step : -step);
    image->fill_amount = fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill);
    // The clamp above makes the limits exact, so these comparisons are certain to succeed at the
    // end. The result is taken before the wait and acted on after it, which leaves the finished
    // wipe in place for one frame before the callback.
    const bool reached = opening ? image->fill_amount >= 1.0f : image->fill_amount <= 0.0f;
    co_await engine::next_frame();
    if (reached) break;
  }
  if (opening) {
    SendLoadPageBegin();
  } else {
    ClearImage(image);
    SetActive_LoadPage(false);
    SendLoadPageEnd();
  }
}

// ---- Templates --------------------------------------------------------------------------------

namespace {

engine::SceneObject* Child(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* obj = parent.world().create_object(name, &parent);
  engine::ui::rect_of(*obj);
  return obj;
}

// The common part of every page: a full-screen root with a fading group and a tip label.
template <class Page>
Page* BuildPage(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* group = root.add_component<engine::ui::CanvasGroup>();
  auto* page = root.add_component<Page>();
  page->canvasGroup = engine::Ref<engine::ui::CanvasGroup>(group);
  engine::SceneObject* tip = Child(root, "Tooltip");
  tip->add_component<engine::ui::Text>();
  page->tooltipText = engine::Ref<LocalizeString>(tip->add_component<LocalizeString>());
  return page;
}

// Takes the base type, so LoadPage_Scene, which derives from LoadPage_Normal, is filled by the
// same code. Each template still builds its own component type through BuildPage.
void BuildNormal(engine::SceneObject& root, LoadPage_Normal* page) {
  page->imageTarget =
      engine::Ref<engine::ui::Image>(Child(root, "Image")->add_component<engine::ui::Image>());
  page->progressText =
      engine::Ref<engine::ui::Text>(Child(root, "ProgressText")->add_component<engine::ui::Text>());
  page->progressBar = engine::Ref<engine::ui::Slider>(
      Child(root, "ProgressBar")->add_component<engine::ui::Slider>());
}

}  // namespace

namespace LoadPageTemplates {

void Register() {
  const std::string prefix = "LoadPage/";
  // This one name stands for the whole set, so a second call adds nothing. Every built-in template
  // has to be added below in the same call.
  if (engine::TemplateRegistry::has(prefix + "LoadPage_Normal")) return;
  engine::TemplateRegistry::add(prefix + "LoadPage_Normal", [](engine::SceneObject& root) {
    BuildNormal(root, BuildPage<LoadPage_Normal>(root));
  });
  engine::TemplateRegistry::add(prefix + "LoadPage_Scene", [](engine::SceneObject& root) {
    BuildNormal(root, BuildPage<LoadPage_Scene>(root));
  });
  engine::TemplateRegistry::add(prefix + "LoadPage_Fade",
                                [](engine::SceneObject& root) { BuildPage<LoadPage_Fade>(root); });
  engine::TemplateRegistry::add(prefix + "LoadPage_Intro", [](engine::SceneObject& root) {
    auto* page = BuildPage<LoadPage_Intro>(root);
    page->descriptionText = engine::Ref<engine::ui::Text>(
        Child(root, "Description")->add_component<engine::ui::Text>());
    page->progressText = engine::Ref<engine::ui::Text>(
        Child(root, "ProgressText")->add_component<engine::ui::Text>());
    // The holder and its bar are separate objects: the page switches the holder on and off and
    // writes the fill to the child "Bar". The download bar is built the same way.
    engine::SceneObject* bar = Child(root, "Progress");
    page->progress = engine::Ref<engine::SceneObject>(bar);
    page->progressBar =
        engine::Ref<engine::ui::Image>(Child(*bar, "Bar")->add_component<engine::ui::Image>());
    engine::SceneObject* download = Child(root, "DownloadProgress");
    page->downloadProgress = engine::Ref<engine::SceneObject>(download);
    page->downloadProgressBar =
        engine::Ref<engine::ui::Image>(Child(*download, "Bar")->add_component<engine::ui::Image>());
    page->txtBuildVersion = engine::Ref<engine::ui::Text>(
        Child(root, "BuildVersion")->add_component<engine::ui::Text>());
  });
}

}  // namespace LoadPageTemplates
