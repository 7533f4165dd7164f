#pragma once
// The saved layouts of the house: "MySetMaxCount" numbered slots, each one floor's arrangement
// with a name and a small picture of the room. A slot is saved from the floor shown (the picture
// taken from the screen's centre while the popup is hidden), renamed, deleted, or placed back on
// the floor shown after a preview, with a question first when some of its furniture is lost.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/media/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "screens/housing/HousingSaveRules.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// One slot row: its name (a tap renames), picture or question mark, and the save, load and
// delete buttons.
class HousingSaveEntity : public engine::Component {
 public:
  using SaveRef = HousingSaveRules::SaveRef;
  using Step = std::function<void(HousingSaveEntity*)>;

  engine::Ref<LocalizeString> m_name;
  engine::Ref<engine::ui::Image> m_image;
  engine::Ref<engine::SceneObject> m_questionMark;
  engine::Ref<engine::SceneObject> m_pencil;
  engine::Ref<engine::ui::Button> m_loadButton;
  engine::Ref<engine::ui::Button> m_deleteButton;
  int32_t m_index = 0;
  SaveRef m_data;
  Step m_savefunc;
  Step m_loadfunc;
  // The texture the picture's sprite shows.
  std::shared_ptr<const engine::Texture2D> m_texture;

  void InitEntity(int32_t index, SaveRef data, Step saveFunc, Step loadFunc);
  int32_t GetIndex() const { return m_index; }
  int32_t GetSlotId() const { return m_index + 1; }
  std::string GetName() const;
  void SetName();
  void SetImage(const std::string& thumb);
  void SetButton();
  void OnClickSave();
  void OnClickLoad();
  void OnClickName();
  void OnClickDelete();
};

class ScrollContent_HousingSaveEntity : public ScrollContent<HousingSaveEntity> {};

class HousingSavePopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/HousingSaveEntity";

  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  engine::Ref<ScrollContent_HousingSaveEntity> m_scrollContent;
  HousingSaveRules::SaveList m_saveDataList;
  std::function<void()> m_exitCallBack;
  std::function<void(int32_t)> m_loadFunc;
  // The screen square taken for the save waiting for its question.
  std::unique_ptr<engine::Texture2D> m_capture;
  engine::SequenceSlot m_captureRun;

  void InitPopup(HousingSaveRules::SaveList saves, std::function<void(int32_t)> loadFunc,
                 std::function<void()> exitCallBack);
  void HandleScrollContent(int32_t index, HousingSaveEntity* row);
  // Captures the real floor (a layout's preview ends first) for the slot's save.
  void Save(HousingSaveEntity* row);
  // Previews the slot's layout and asks to lay it; a cancel ends the preview.
  void Load(HousingSaveEntity* row);
  void LostConfirmMessage(std::string sets, std::string unsets);
  void OnExit() override;

  // The number of slots: the housing setting "MySetMaxCount" (0 without it).
  static int32_t SlotCount();
  static void Register();

 private:
  void SetAlpha(float alpha);
  // Back to the real floor when a layout's preview shows.
  void EndPreview();
  void OnCaptured(const engine::Ref<HousingSaveEntity>& row);
  void SendSave(const engine::Ref<HousingSaveEntity>& row);
  void SendUpdate(std::string sets, std::string unsets);
};
