#pragma once
// The chapter story popup: one chapter of the difficulty played with its picture, name,
// description, what it can drop (equipment grades first, then items) and its state for the
// player (locked, being played, passed, or ready to be entered). It is the only place where the
// next chapter is entered: the ready chapter's button sends the next-chapter request, and its
// reply closes the popup and announces the change to the world map and the lobby.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/StageTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/LocalizeString.h"

class ChapterStoryPopup : public PopupBase {
 public:
  // The row template of the drop list: a reward box.
  static constexpr const char* kRewardBox = "UI/Slot/ChapterRewardBox";
  // The picture's tint of a locked chapter.
  static constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1.0f};

  // Raised after the next chapter was entered; emptied when the popup object is destroyed.
  static inline engine::Signal<> OnNextChapterEvent;
  // The event manager's attendance check after the next chapter was entered
  // (EventManager::OnShowUnlockAttendEvent); nothing until it is installed.
  static inline engine::Hook<void()> ShowUnlockAttend{"ChapterStoryPopup::ShowUnlockAttend"};

  engine::Ref<LocalizeString> m_ChapterName;
  engine::Ref<LocalizeString> m_ChapterDescription;
  engine::Ref<engine::ui::Image> m_ChapterImage;
  engine::Ref<engine::SceneObject> m_UnableParent;
  engine::Ref<engine::SceneObject> m_EnableParent;
  engine::Ref<engine::SceneObject> m_NextChapterButton;
  engine::Ref<engine::SceneObject> m_emptyRewardText;
  engine::Ref<engine::SceneObject> m_hardmode;
  engine::Ref<engine::SceneObject> m_autoAddReward;
  engine::Ref<ScrollContent_ItemReward> m_scrollContent;
  int32_t m_nChapterID = 0;
  // Both rows of the chapter; none when the table has no row of it.
  const TableData::TableData_Chapter* m_ChapterInfo = nullptr;
  const TableData::TableData_Hardchapter* m_HardChapterInfo = nullptr;
  // An item id without item row stays in the list as none and shows an empty box.
  std::vector<const TableData::TableData_Item*> m_itemRewardList;
  std::vector<int32_t> m_equipGradeList;

  // Fills the popup for chapter `chapter` of the difficulty played.
  void InitializePopup(int32_t chapter);
  void OnClickNextChapter();
  void OnClickExit();
  void OnExit() override { OnClickExit(); }

  // The drop reward of an item: an item box of that table id with count and amount 0.
  static ItemReward ConvertRewards(const TableData::TableData_Item* item);

  // The template "UI/Popup/ChapterStoryPopup" and the window class with InitializePopup.
  static void Register();

 protected:
  void OnLeave() override;
  void OnDelete() override { OnNextChapterEvent.clear(); }

 private:
  void SetStatusView();
  void SetRewardView();
  // A field of the row of the difficulty played: the hard row in hard mode, else the normal one;
  // an empty row's without it.
  template <class F>
  auto Row(F field) const;
};
