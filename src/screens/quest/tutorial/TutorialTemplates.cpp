/*
 * Turns template names into live tutorial objects. Register puts builder functions into the
 * engine's template registry; a builder adds components to the root it is given and stores the
 * parts in fields that TutorialWindow or TutorialDialog drive later. Resolve looks a name up,
 * through the bundle first and the registry second, so Register has to run before a template is
 * asked for. The copiers registered with the builders let engine::copy_object reproduce status
 * slots and chapter points for the highlight. The QuestScreensTutorialUi methods are the tutorial
 * manager's way in: they create and begin the window, create dialogs and the fade-out, and pass
 * battle and unlock requests on.
 */
#include "screens/quest/tutorial/TutorialTemplates.h"

#include <deque>
#include <memory>
#include <utility>

#include "core/ResourceManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/battle/world/UnitStatusBar.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/quest/ContentUnlockMessagePopup.h"
#include "screens/quest/tutorial/TutorialDialog.h"
#include "screens/quest/tutorial/TutorialHeroGradePopup.h"
#include "screens/quest/tutorial/TutorialWindow.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;
using PopupTemplates::Stretched;

// Above the layer canvases it is drawn over, below none of them.
constexpr int kWindowSortingOrder = 10;
constexpr engine::ui::Vec2 kFingerSize{120, 120};
// Distance of the chat portrait from the centre. BuildDialog negates it for the left dialog and
// derives the other offsets from it: a side of -380 puts the chat text at +95 and the illustration
// at -190.
constexpr float kPortraitX = 380.0f;

// The builder a bundle entry names, else the builder registered under the name itself.
const engine::TemplateBuilder* Resolve(AssetBundleType bundle, const std::string& name) {
  // A text that is not a key name is refused before a bundle load is tried.
  if (!engine::is_key_name(name)) return nullptr;
  engine::Ref<engine::TemplateAsset> entry =
      ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(bundle, name, {"template"});
  // An entry whose builder is not registered does not end the search: the name itself is still
  // looked up below. Past the name check, null therefore means that both lookups failed.
  if (const engine::TemplateAsset* asset = entry.get()) {
    if (const engine::TemplateBuilder* b = engine::TemplateRegistry::find(asset->builder()))
      return b;
  }
  return engine::TemplateRegistry::find(name);
}

engine::ui::Image* StretchedImage(engine::SceneObject& parent, const char* name,
                                  engine::Color color) {
  engine::SceneObject* o = Stretched(parent, name);
  auto* image = o->add_component<engine::ui::Image>();
  image->color = color;
  return image;
}

// Creates the children from back to front, with the touch background lowest and the two blockers
// last. Every part that TutorialWindow switches, moves or fills later is handed over through its
// fields, so a part left unassigned here is silently skipped there by the null checks.
void BuildTutorialWindow(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* canvas = root.add_component<engine::ui::Canvas>();
  canvas->sorting_order = kWindowSortingOrder;
  auto* window = root.add_component<TutorialWindow>();
  window->m_targetCanvas = canvas;

  engine::SceneObject* background = Stretched(root, "TouchBlockBackGround");
  background->add_component<engine::ui::Image>()->color = {0, 0, 0,
                                                           TutorialWindow::kTouchBlockAlpha};
  // SetTouchBlockAlpha reaches the image added above through this component, so both have to sit
  // on the same object.
  auto* dim = background->add_component<AtlasImage>();
  background->add_component<engine::ui::Button>()->on_click.add(
      window, &TutorialWindow::HandleClickBackGround);
  window->m_touchBlockBackGround = dim;

  // Holds step templates and nothing else: TutorialWindow::ClearCopyData destroys all children of
  // this object at each step.
  window->m_templateParentObject = Stretched(root, "TemplateParent");

  // Starts with no size. CoSpotZoom grows it to the target, and HideUI and ClearFlag bring it back
  // to zero. It takes no raycasts, so it does not catch touches meant for what it lights.
  engine::SceneObject* spot = Child(root, "SpotLight", {0, 0}, {0, 0});
  spot->add_component<engine::ui::Image>()->raycast_target = false;
  window->m_spotLight = &engine::ui::rect_of(*spot);

  engine::SceneObject* finger = Child(root, "FingerPivot", {0, 0}, kFingerSize);
  // Both fingers hang on one pivot, so placing or rotating the pivot serves whichever is shown.
  // The field is chosen by the character after "Finger", at index 6: 'T' in "FingerTouch", 'S' in
  // "FingerSlider". A renamed object must keep that character distinct.
  for (const char* name : {"FingerTouch", "FingerSlider"}) {
    engine::SceneObject* o = Child(*finger, name, {0, 0}, kFingerSize);
    auto* skeleton = o->add_component<engine::anim::UiSkeleton>();
    skeleton->raycast_target = false;
    (name[6] == 'T' ? window->m_fingerSkeletonTouch : window->m_fingerSkeletonSlider) = skeleton;
  }
  window->m_fingerPivotObject = finger;

  engine::SceneObject* skip = Child(root, "SkipButton", {420, 880}, {200, 100});
  skip->add_component<engine::ui::Image>();
  // The listener looks the window up through a Ref and does nothing once it is gone. It passes
  // false, so a skip reaches the manager as a tutorial that was not cleared.
  skip->add_component<engine::ui::Button>()->on_click.add(
      [w = engine::Ref<TutorialWindow>(window)] {
        if (TutorialWindow* self = w.get()) self->SkipTutorial(false);
      });
  window->m_skipButton = skip;

  // The flash's tween colours the image of its own object, the one drawn over the screen.
  engine::ui::Image* white = StretchedImage(root, "FlashBack", {1, 1, 1, 0});
  white->raycast_target = false;
  window->m_flashBackEffect = white->object().add_component<TweenImageColor>();

  // Opaque black from the start, until BeginTutorial switches it off. BeginOpeningBattle raises it
  // again as the cover over the scene load.
  engine::SceneObject* super = Stretched(root, "SuperBlock");
  super->add_component<engine::ui::Image>()->color = {0, 0, 0, 1};
  window->m_superBlock = super;

  // Fully transparent, since it is there to hold back touches and not to be seen. SetBlocker
  // raises it while a step is being prepared.
  engine::SceneObject* blocker = Stretched(root, "TransparentBlock");
  blocker->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  window->m_transparentBlockBackGround = blocker;
}

// A text under its own canvas group, which the illustration and character moves fade.
LocalizeString* FadingText(engine::SceneObject& parent, engine::ui::Vec2 pos) {
  engine::SceneObject* group = Child(parent, "TextGroup", pos, {800, 200});
  group->add_component<engine::ui::CanvasGroup>();
  return PopupTemplates::Label(*group, "Text", {0, 0}, {800, 200});
}

// Builds the chat, image and skeleton variants into one dialog, each under its own type object.
// The left and right dialogs differ only in the sign of `side`.
void BuildDialog(engine::SceneObject& root, bool isLeft) {
  engine::ui::rect_of(root).stretch();
  auto* dialog = root.add_component<TutorialDialog>();
  const float side = isLeft ? -kPortraitX : kPortraitX;

  engine::SceneObject* chat = Child(root, "Chat", {0, 0}, {1000, 260});
  chat->add_component<engine::ui::Image>()->raycast_target = false;
  engine::SceneObject* portrait = Child(*chat, "Portrait", {side, 0}, {200, 200});
  portrait->add_component<engine::ui::Image>()->raycast_target = false;
  dialog->m_chatAtlasImage = portrait->add_component<AtlasImage>();
  // The text moves away from the portrait by a quarter of its offset. With positions taken as
  // centres, a left portrait covers -480 to -280 and the text -255 to 445, so the two do not
  // overlap inside the 1000 wide chat box.
  dialog->m_chatLocalizeString = PopupTemplates::Label(*chat, "Text", {-side / 4, 0}, {700, 220});
  dialog->m_chatTypeObject = chat;

  engine::SceneObject* image = Child(root, "Image", {0, 0}, {1080, 1200});
  engine::SceneObject* illust = Child(*image, "Illust", {side / 2, 200}, {800, 1000});
  auto* picture = illust->add_component<engine::ui::Image>();
  picture->raycast_target = false;
  dialog->m_imageTexture = picture;
  dialog->m_imageLocalizeString = FadingText(*image, {0, -450});
  dialog->m_imageTypeObject = image;

  engine::SceneObject* character = Child(root, "Skeleton", {0, 0}, {1080, 1200});
  engine::SceneObject* body = Child(*character, "Character", {side / 2, 200}, {800, 1000});
  auto* skeleton = body->add_component<engine::anim::UiSkeleton>();
  skeleton->raycast_target = false;
  dialog->m_skeleton = skeleton;
  dialog->m_skeletonLocalizeString = FadingText(*character, {0, -450});
  dialog->m_skeletonTypeObject = character;
  dialog->HideUI();
}

void BuildFadeOut(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  root.add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  // Added without Init: the colours and the duration come from CreateFadeOut. Until then the image
  // stays transparent.
  root.add_component<TweenImageColor>();
}

// The highlight's copy of a status slot keeps the shown state and draws on its own copied parts;
// the unit stays linked to the slot copied from (the copy only forwards its tap to it). The
// controls, pictures and labels of a copy come through the copiers registered beside their
// classes.
void CopyStatusSlotBar(const UnitStatusSlotBar& from, UnitStatusSlotBar& to,
                       const engine::CopyMap& map) {
  // References go through `map`, which gives the counterpart inside the copied tree. Assigned
  // directly, they would point into the source slot and the copy would redraw the original's bars.
  // Numbers and flags below are taken over as they stand at the moment of copying.
  to.m_HealthImage = map(from.m_HealthImage);
  to.m_HealthFrame = map(from.m_HealthFrame);
  to.m_SteminaImage = map(from.m_SteminaImage);
  to.m_SteminaFrame = map(from.m_SteminaFrame);
  to.m_ShieldImage = map(from.m_ShieldImage);
  to.m_Parent = map(from.m_Parent);
  to.m_UnitStatusSlot = map(from.m_UnitStatusSlot);
  to.m_Enemy = from.m_Enemy;
  to.m_fHealth = from.m_fHealth;
  to.m_fMaxHealth = from.m_fMaxHealth;
  to.m_fPrevHealth = from.m_fPrevHealth;
  to.HealthRatio = from.HealthRatio;
  to.HealthDecreaseRatio = from.HealthDecreaseRatio;
  to.SteminaRatio = from.SteminaRatio;
  to.ShieldRatio = from.ShieldRatio;
  to.IsHPSliderEnabled = from.IsHPSliderEnabled;
  to.IsMPSliderEnabled = from.IsMPSliderEnabled;
  to.IsShieldShown = from.IsShieldShown;
  to.IsGray = from.IsGray;
}
void CopyStatusSlot(const UnitBattleStatusSlot& from, UnitBattleStatusSlot& to,
                    const engine::CopyMap& map) {
  to.m_StatusBar = map(from.m_StatusBar);
  to.m_Frame = map(from.m_Frame);
  to.m_Background = map(from.m_Background);
  to.m_Character = map(from.m_Character);
  to.m_PropertyIcon = map(from.m_PropertyIcon);
  to.m_BackgroundHPMP = map(from.m_BackgroundHPMP);
  to.m_originalEpicIcon = map(from.m_originalEpicIcon);
  to.m_CharacterName = map(from.m_CharacterName);
  to.m_arrStar = map(from.m_arrStar);
  to.IsStatusSlotBarActive = from.IsStatusSlotBarActive;
  to.IsGray = from.IsGray;
  to.m_bSkillEnable = from.m_bSkillEnable;
  // Assigned without `map`, so the copy holds the same value as the source slot and not a
  // counterpart of its own.
  to.m_BaseInfo = from.m_BaseInfo;
}

// The two slot classes refer to other objects of the copied tree and so take the form with a
// CopyMap. For ChapterPoint only the chapter number is carried over, and ShowHighlightObject then
// sets it to the current chapter.
void RegisterHighlightCopiers() {
  engine::ComponentCopiers::add<UnitStatusSlotBar>(CopyStatusSlotBar);
  engine::ComponentCopiers::add<UnitBattleStatusSlot>(CopyStatusSlot);
  engine::ComponentCopiers::add<ChapterPoint>(
      [](const ChapterPoint& from, ChapterPoint& to) { to.m_nChapterID = from.m_nChapterID; });
}

}  // namespace

namespace TutorialTemplates {

void Register() {
  engine::TemplateRegistry::add(TutorialManager::WINDOW_NAME, BuildTutorialWindow);
  // A builder receives only the root, so each side binds its flag in a lambda around the shared
  // BuildDialog.
  engine::TemplateRegistry::add(TutorialManager::LEFT_DIALOG_NAME,
                                [](engine::SceneObject& root) { BuildDialog(root, true); });
  engine::TemplateRegistry::add(TutorialManager::RIGHT_DIALOG_NAME,
                                [](engine::SceneObject& root) { BuildDialog(root, false); });
  engine::TemplateRegistry::add(TutorialManager::FADE_OUT_NAME, BuildFadeOut);
  TutorialHeroGradePopup::Register();
  RegisterHighlightCopiers();
}

engine::SceneObject* InstantiateTutorialTemplate(const std::string& name,
                                                 engine::SceneObject* parent) {
  const engine::TemplateBuilder* builder = Resolve(AssetBundleType::Tutorial, name);
  if (!builder) return nullptr;
  engine::SceneObject* made =
      engine::instantiate_named(*builder, name, parent, engine::Placement::Local);
  if (!made) return nullptr;
  Utils::ResetLocalTransform(made->transform());
  return made;
}

engine::SceneObject* InstantiateStepTemplate(const std::string& name, engine::SceneObject& parent) {
  const engine::TemplateBuilder* builder = Resolve(AssetBundleType::Prefab_Popup, name);
  // A missing step template is tolerated: TutorialWindow::ShowTemplate then returns early and
  // leaves the background dimmed as it was.
  if (!builder) {
    engine::log::warning("tutorial: no step template \"" + name + "\"; the step goes on without");
    return nullptr;
  }
  return engine::instantiate(*builder, name, &parent);
}

}  // namespace TutorialTemplates

// ---- What the tutorial manager asks of the screens ----

engine::SceneObject* QuestScreensTutorialUi::CreateWindow(engine::SceneObject& parent,
                                                          const std::string& windowName) {
  engine::SceneObject* window = TutorialTemplates::InstantiateTutorialTemplate(windowName, &parent);
  // A name can resolve to a template without a TutorialWindow. Such an object is destroyed, so
  // that the caller gets null and not a window BeginWindow would ignore.
  if (window && !window->get_component<TutorialWindow>()) {
    engine::destroy(window);
    return nullptr;
  }
  return window;
}

void QuestScreensTutorialUi::BeginWindow(engine::SceneObject& window,
                                         const std::shared_ptr<TutorialData>& tutorial) {
  TutorialWindow* w = window.get_component<TutorialWindow>();
  if (!w) return;
  // InitWindow has to come first: BeginTutorial returns early while the window has no tutorial
  // data.
  w->InitWindow(tutorial);
  w->BeginTutorial();
}

// Made without a parent; TutorialWindow::ShowDialog puts it under the window and resets its rect.
engine::SceneObject* QuestScreensTutorialUi::CreateDialog(bool isLeft) {
  return TutorialTemplates::InstantiateTutorialTemplate(
      isLeft ? TutorialManager::LEFT_DIALOG_NAME : TutorialManager::RIGHT_DIALOG_NAME, nullptr);
}

engine::SceneObject* QuestScreensTutorialUi::CreateFadeOut(float fadeOutTime) {
  GuiManager* gui = GuiManager::Instance();
  engine::ui::Canvas* front = gui ? gui->FrontCanvas() : nullptr;
  engine::SceneObject* fade = TutorialTemplates::InstantiateTutorialTemplate(
      TutorialManager::FADE_OUT_NAME, front ? &front->object() : nullptr);
  if (!fade) return nullptr;
  // The builder's own stretch ran before the local transform was reset, so the rect is stretched
  // anew under its canvas. Moving it to the end of the siblings lays it over the rest of that
  // canvas.
  engine::ui::rect_of(*fade).stretch();
  fade->set_last_sibling();
  // Runs from transparent to opaque black in fadeOutTime. Nothing here removes the object
  // afterwards, so that is left to the caller who receives it.
  if (auto* tween = fade->get_component<TweenImageColor>())
    tween->Init(engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 1}, fadeOutTime, false);
  return fade;
}

void QuestScreensTutorialUi::ToggleAutoBattle() {
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->SetToggleAuto();
}

void QuestScreensTutorialUi::ShowUnlockMessage(std::deque<std::string> keys,
                                               const std::string& formatKey, float delay) {
  ContentUnlockMessagePopup::Open(std::move(keys), formatKey, delay);
}
