/*
 * Steps through a list of dialogue lines, showing each on the left speaker, the right speaker or
 * the title card. PlayDialog is the hub: it starts a sequence for the line at m_touchIndex, or
 * closes the popup when the list is used up. BeginLine moves the index on, so m_touchIndex names
 * the following line while m_playDialog holds the current one. Lines of play type NONE wait for a
 * tap; the others advance by themselves after their voice.
 */
#include "screens/quest/dialog/DialogPopup.h"

#include <memory>
#include <utility>

#include "battle/presentation/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "screens/lobby/DialogManager.h"
#include "screens/quest/dialog/DialogSkeleton.h"
#include "screens/quest/dialog/DialogTitle.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;

// A speaker: the whole part in a group, the figure on a moved rectangle, the text box in its own
// group. Nothing of it catches a tap: the touch area behind takes them all.
DialogSkeleton* BuildDialogSpeaker(engine::SceneObject& root, const char* name, float x,
                                   const std::shared_ptr<const engine::anim::SkeletonData>& data) {
  engine::SceneObject* part = Child(root, name, {x, -120}, {700, 800});
  auto* group = part->add_component<engine::ui::CanvasGroup>();
  group->blocks_raycasts = false;
  auto* speaker = part->add_component<DialogSkeleton>();
  speaker->m_parentCanvasGroup = group;
  engine::SceneObject* move = Child(*part, "Move", {0, 0}, {700, 800});
  speaker->m_moveRect = &engine::ui::rect_of(*move);
  engine::SceneObject* figure = Child(*move, "Skeleton", {0, 80}, {600, 640});
  auto* skeleton = figure->add_component<engine::anim::UiSkeleton>();
  skeleton->data = data;
  speaker->m_skeleton = skeleton;
  engine::SceneObject* box = Child(*part, "TextBox", {0, -300}, {700, 180});
  speaker->m_textCanvas = box->add_component<engine::ui::CanvasGroup>();
  speaker->m_dialogText = PopupTemplates::Label(*box, "Text", {0, 0}, {660, 160});
  // Stays hidden until ShowPart activates it for a line.
  part->set_active(false);
  return speaker;
}

// The popup: the tinted touch area over the whole screen, the two speakers and the title card.
void BuildDialogPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<DialogPopup>();
  // Created before the speakers and the card, so it lies behind them and receives the taps they
  // let through.
  engine::SceneObject* touch = PopupTemplates::Stretched(root, "Touch");
  auto* image = touch->add_component<engine::ui::Image>();
  image->color = {0, 0, 0, DialogPopup::kTouchAlpha};
  popup->m_touchImage = image;
  touch->add_component<engine::ui::Button>()->on_click.add(popup, &DialogPopup::OnClick);
  // Loaded once and shared by both speakers; it is null when the asset cannot be loaded.
  const std::shared_ptr<const engine::anim::SkeletonData> data = DialogPopup::LoadSkeletonData();
  popup->m_leftSkel = BuildDialogSpeaker(root, "Left", -420, data);
  popup->m_rightSkel = BuildDialogSpeaker(root, "Right", 420, data);
  engine::SceneObject* card = Child(root, "Title", {0, 160}, {1000, 200});
  auto* group = card->add_component<engine::ui::CanvasGroup>();
  group->blocks_raycasts = false;
  auto* title = card->add_component<DialogTitle>();
  title->m_canvasGroup = group;
  title->m_moveY = 40.0f;
  title->m_dialogText = PopupTemplates::Label(*card, "Text", {0, 0}, {960, 160});
  card->set_active(false);
  popup->m_title = title;
}

}  // namespace

// ---- Opening and closing ----

void DialogPopup::InitPopup(DialogData dialog) {
  std::vector<DialogData> list;
  list.push_back(std::move(dialog));
  InitPopup(std::move(list));
}

// Also restarts a popup that is already showing lines: the parts are cleared and the index returns
// to 0 before the first line plays. An empty list closes the popup at once through PlayDialog.
void DialogPopup::InitPopup(std::vector<DialogData> dialogList) {
  ClearDialog();
  m_touchIndex = 0;
  m_dialogList = std::move(dialogList);
  PlayDialog();
}

void DialogPopup::OnExit() {
  PopupBase::OnExit();
  // Stopped before the parts are cleared, so a line still waiting out its delay cannot appear
  // afterwards.
  m_lineSequence.stop();
  ClearDialog();
  m_touchIndex = 0;
  // With no current line, OnClick ignores taps until a new list starts.
  m_playDialog.reset();
  m_nextDialog.reset();
  // Raised last, so listeners that open another dialogue find this one already reset.
  OnExitDialog.raise();
}

void DialogPopup::ClearDialog() {
  for (DialogBase* part :
       {PartOf(DIALOG_TYPE::LEFT), PartOf(DIALOG_TYPE::RIGHT), PartOf(DIALOG_TYPE::TITLE)}) {
    if (!part) continue;
    part->StopDialog();
    part->object().set_active(false);
  }
}

// Null when the part's reference is empty or the type is none of the three; callers check for it.
DialogBase* DialogPopup::PartOf(DIALOG_TYPE type) const {
  switch (type) {
    case DIALOG_TYPE::LEFT:
      return m_leftSkel.get();
    case DIALOG_TYPE::RIGHT:
      return m_rightSkel.get();
    case DIALOG_TYPE::TITLE:
      return m_title.get();
  }
  return nullptr;
}

void DialogPopup::SetTouchColor(DIALOG_TYPE type) {
  if (engine::ui::Image* touch = m_touchImage.get())
    touch->color = {0, 0, 0, type == DIALOG_TYPE::TITLE ? 0.0f : kTouchAlpha};
}

// ---- Lines ----

void DialogPopup::PlayDialog() {
  // Only one line sequence may run. Without this, a tap during an auto-play line would leave the
  // old sequence to advance the list a second time.
  m_lineSequence.stop();
  // After the last of two lines the index is 2, equal to the size, and the popup closes.
  if (m_touchIndex < 0 || static_cast<size_t>(m_touchIndex) >= m_dialogList.size()) {
    OnExit();
    return;
  }
  if (m_dialogList[static_cast<size_t>(m_touchIndex)].autoPlay == DIALOG_PLAY_TYPE::NONE) {
    m_lineSequence.start(*this, CoDelayPlay(), "DialogPopup.DelayPlay");
  } else {
    m_lineSequence.start(*this, CoDelayPlay_AutoClose(), "DialogPopup.DelayPlay_AutoClose");
  }
}

DialogData DialogPopup::BeginLine() {
  DialogData line = m_dialogList[static_cast<size_t>(m_touchIndex)];
  m_playDialog = line;
  // Happens before the line's delay, so the parts are already gone while it waits.
  if (line.clear) ClearDialog();
  SetTouchColor(line.dialogType);
  ++m_touchIndex;
  if (static_cast<size_t>(m_touchIndex) < m_dialogList.size()) {
    m_nextDialog = m_dialogList[static_cast<size_t>(m_touchIndex)];
  } else {
    m_nextDialog.reset();
  }
  return line;
}

void DialogPopup::ShowPart(const DialogData& line, std::function<void()> enterCallBack) {
  DialogBase* part = PartOf(line.dialogType);
  if (!part) {
    // The callback runs even without a part, because an auto-play line waits for it and would
    // otherwise never move on.
    if (enterCallBack) enterCallBack();
    return;
  }
  part->object().set_active(true);
  part->PlayDialog(line, std::move(enterCallBack));
  // Moved to the end of its siblings, so the current part is drawn over the others.
  part->object().set_last_sibling();
}

engine::Sequence DialogPopup::CoDelayPlay() {
  const DialogData line = BeginLine();
  co_await engine::seconds(line.delay);
  // The callback holds its own copy of the line, since this sequence ends here while the part may
  // still be entering.
  ShowPart(line, [line] { DialogBase::PlayVoice(line); });
}

engine::Sequence DialogPopup::CoDelayPlay_AutoClose() {
  const DialogData line = BeginLine();
  co_await engine::seconds(line.delay);
  // Shared with the callbacks, which may come after this sequence was stopped.
  struct Progress {
    bool entered = false;
    bool left = false;
    float length = 0.0f;
  };
  auto progress = std::make_shared<Progress>();
  const TableData::TableData_Voice* voice = line.voiceData;
  ShowPart(line, [progress, voice] {
    // With nothing to play the length stays 0, so the part leaves as soon as it has entered.
    if (!voice || AudioManager::IsQuitting()) {
      progress->entered = true;
      return;
    }
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::VOICE);
    // The entrance counts as done only when the audio manager reports the clip's length, so the
    // wait below lasts as long as the voice.
    audio->PlayCallBack(DialogBase::VoiceBundle(*voice), TrackPlayType::VOICE, voice->Valuse, false,
                        false, 1.0f, [progress](float length) {
                          progress->length = length;
                          progress->entered = true;
                        });
  });
  const auto entered = [progress] { return progress->entered; };
  co_await engine::until(entered);
  co_await engine::seconds(progress->length);
  // Looked up after the waits, as the part may have gone meanwhile; the next line then follows
  // without an exit.
  if (DialogBase* part = PartOf(line.dialogType)) {
    part->RollBackDialog([progress] { progress->left = true; });
    const auto left = [progress] { return progress->left; };
    co_await engine::until(left);
  }
  // Must stay the last step: PlayDialog stops the slot this sequence runs in before it starts the
  // next line there.
  PlayDialog();
}

// ---- Taps ----

bool DialogPopup::KeepsSpeaker(const DialogData& playing, const std::optional<DialogData>& next) {
  // Two lines in a row by one character on the left keep the speaker in place. A change of side or
  // character, a clearing line or a title card makes the part leave first.
  return next && !next->clear && next->dialogType != DIALOG_TYPE::TITLE &&
         next->dialogType == playing.dialogType && next->characterId == playing.characterId;
}

void DialogPopup::OnClick() {
  if (!m_playDialog) return;
  DialogBase* part = PartOf(m_playDialog->dialogType);
  if (!part) return;
  // A tap while the part is entering or leaving goes to SkipDialog and does not advance the list;
  // it takes a tap in IDLE to move on.
  if (part->GetState() != DialogBase::STATE::IDLE) {
    part->SkipDialog();
    return;
  }
  if (KeepsSpeaker(*m_playDialog, m_nextDialog)) {
    PlayDialog();
    return;
  }
  // The exit may finish after the popup is gone, so the callback holds a reference it can check
  // instead of a bare pointer.
  part->RollBackDialog([self = engine::Ref<DialogPopup>(this)] {
    if (DialogPopup* popup = self.get()) popup->PlayDialog();
  });
}

// ---- Registration ----

std::shared_ptr<const engine::anim::SkeletonData> DialogPopup::LoadSkeletonData() {
  // A source that has been set takes the place of the asset load.
  if (SkeletonSource) return SkeletonSource();
  auto asset = ResourceManager::Instance()->LoadAsset<engine::anim::SkeletonDataAsset>(
      AssetBundleType::SkeletonUI_01, kSkeletonName, {"asset"});
  return asset ? asset->data() : nullptr;
}

void DialogPopup::Register() {
  engine::TemplateRegistry::add(kTemplate, BuildDialogPopup);
  GuiManager::RegisterWindow<DialogPopup>();
  // DialogManager opens dialogues through this function, so Register has to run before it is used.
  DialogManager::OpenDialogPopup = [](std::vector<DialogData> dialogList) {
    Open(std::move(dialogList));
  };
}

// Returns null when the GUI manager is quitting or the window could not be shown; the lines are
// then dropped.
DialogPopup* DialogPopup::Open(std::vector<DialogData> dialogList) {
  if (GuiManager::IsQuitting()) return nullptr;
  auto* popup = GuiManager::Instance()->Show<DialogPopup>(GuiManager::ELayerType::Front, true);
  if (popup) popup->InitPopup(std::move(dialogList));
  return popup;
}
