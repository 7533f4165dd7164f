#pragma once
// The hero book: the hero main window's collection tab, one section per grade, each a grid of
// cards, one card per enabled hero type of that grade, greyed until the player has owned the type
// (the roster's hero book holds it). A card opens the hero screen in book mode. The story book
// popup (OpenBookPopup) shows a hero type's illustration as a book that opens with an animation
// and pages through the hero's story; its reward button claims the one-time reward for owning the
// type.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/outline.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class HeroBookList;

namespace HeroBookColors {
constexpr engine::Color Rgb(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
}  // namespace HeroBookColors

// One hero type's card.
class HeroBook : public engine::Component {
 public:
  using Unitbase = TableData::TableData_Unitbase;

  engine::Ref<AtlasImage> m_ImageBackground;
  engine::Ref<engine::anim::UiSkeleton> m_ImageCharacter;
  engine::Ref<AtlasImage> m_ImageFrame;
  engine::Ref<AtlasImage> m_ImagePropertyIcon;
  engine::Ref<engine::SceneObject> m_Fade;  // the grey cover of a never-owned type
  engine::Ref<engine::SceneObject> m_RedDot;
  engine::Ref<LocalizeString> m_UnitName;
  const Unitbase* m_BaseInfo = nullptr;

  void Init(const Unitbase* row);
  // The cover while the type was never owned; the red dot while owned and the reward unclaimed.
  void OwnHeroCheck();
  int32_t GetProperty() const { return m_BaseInfo ? m_BaseInfo->FactionID : 0; }
  // The hero screen in book mode on the type, with the way back to the book queued.
  void OpenBook();

 protected:
  void on_enable() override;
  void on_disable() override;
};

// One grade's section: its name card and the grid of its cards, built once and then refreshed.
class HeroBookList : public engine::Component {
 public:
  using Unitbase = TableData::TableData_Unitbase;

  std::string m_BookTemplate;  // the card template's registered name
  engine::Ref<AtlasImage> m_gradeNameCardImage;
  engine::Ref<engine::ui::RectTransform> m_ListParent;
  engine::Ref<engine::ui::GridLayout> m_GridLayout;
  engine::Ref<engine::ui::ContentSizeFitter> m_SizeFitter;
  std::vector<engine::Ref<HeroBook>> m_liHeroBookList;  // the cards made so far, reused
  std::vector<const Unitbase*> m_liHeroList;
  bool IsInitalize = false;

  bool Initalized() const { return IsInitalize; }
  // Builds the section for the grade the first time; afterwards only refreshes its cards.
  void InitalizeHeroBook(int32_t grade);
  void RefreshHeroBookList();
  // The enabled hero rows of the grade, by faction and then index, both descending; with the
  // starting grade of the first of them in table order (0 without any).
  static std::vector<const Unitbase*> SectionRows(int32_t grade, int32_t* nameCardGrade);
};

// The book page's list of sections: cells made from the section template and kept, one per data
// index, stacked from the top of the scroll view's content; filled by the callback.
class HeroBookScrollList : public engine::Component {
 public:
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  std::string cellTemplate;
  int32_t totalCount = 0;
  std::function<void(int32_t, HeroBookList*)> fillCell;
  std::vector<engine::Ref<HeroBookList>> cells;

  // Hides every cell.
  void ClearCells();
  // Shows and fills the cells from the index to the count.
  void RefillCells(int32_t start = 0);
};

class HeroBookPage : public engine::Component {
 public:
  engine::Ref<HeroBookScrollList> m_cLoopVerticalHeroList;
  std::vector<int32_t> m_liViewGrade;

  // Called when the hero main window is shown and left.
  void InitalizeEvent();
  void DeleteEvent();
  // Shown exactly for the book tab; then the sections are refilled.
  void HandleHeroWindowEvent(int32_t menu);

 protected:
  void on_destroy() override { DeleteEvent(); }

 private:
  engine::Connection m_scrollSound;
};

class OpenBookPopup : public PopupBase {
 public:
  using Unitbase = TableData::TableData_Unitbase;

  static constexpr const char* kOpenTemp = "Book_OpenTemp";
  static constexpr const char* kNextOpen = "Book_NextOpen";
  static constexpr const char* kNextPage = "Book_NextPage";
  static constexpr const char* kPreviousPage = "Book_PreviousPage";

  // Raised after a book reward was claimed.
  static inline engine::Signal<> OnChangeEvent;

  engine::Ref<LocalizeString> m_cTitle;
  engine::Ref<engine::ui::Outline> m_OutlineTitle;
  engine::Ref<AtlasImage> m_cBackground, m_cFrame, m_cSubFrame;
  engine::Ref<engine::anim::UiSkeleton> m_cIlliust;
  engine::Ref<engine::anim::Animator> m_Animator;
  engine::Ref<engine::SceneObject> m_OpenButton, m_OpenParent;
  engine::Ref<LocalizeString> m_CharacterName, m_CharacterNick;
  engine::Ref<engine::anim::UiSkeleton> m_Character;
  engine::Ref<engine::SceneObject> m_RewardButton;
  engine::Ref<LocalizeString> m_StoryText;
  engine::Ref<engine::SceneObject> m_NextPageButton, m_PreviousPageButton;
  // One per faction, 1 to 6.
  std::array<engine::Color, 6> m_TitleTextColor{
      HeroBookColors::Rgb(214, 145, 147), HeroBookColors::Rgb(161, 169, 233),
      HeroBookColors::Rgb(185, 193, 119), HeroBookColors::Rgb(193, 161, 119),
      HeroBookColors::Rgb(219, 206, 188), HeroBookColors::Rgb(183, 142, 211)};
  std::array<engine::Color, 6> m_TitleOutlineColor{
      HeroBookColors::Rgb(73, 18, 26),   HeroBookColors::Rgb(17, 46, 72),
      HeroBookColors::Rgb(24, 72, 17),   HeroBookColors::Rgb(17, 56, 72),
      HeroBookColors::Rgb(113, 106, 52), HeroBookColors::Rgb(77, 21, 74)};
  bool m_bPlayAnimate = false;
  bool m_bInitializedStory = false;
  int32_t m_nPageCount = 0;  // the page shown; -1 after the book closed
  const Unitbase* m_UnitbaseInfo = nullptr;
  int32_t m_nSkinID = 0;
  Shared<ZKShare::Define::SBook> m_BookInfo;
  std::vector<std::string> m_liStoryText;

  void InitializePopup(int32_t unitIndex, int32_t skinIndex);
  void OnClickOpen();
  // Ignored while a book animation runs; below the first page the book closes.
  void OnClickNextOrPrevious(bool isPrevious);
  void OnClick_Reward();
  void OnExit() override;

  static void Register();

 protected:
  void OnLeave() override;
  void OnDelete() override { OnChangeEvent.clear(); }

 private:
  void InitializeStory();
  void RefreshPageButtons();
  void ShowPage();
  void SetRewardButton();
  void OnAnimate(const char* state, bool reverse, std::function<void()> callback);
  engine::Sequence CoAnimate(std::string state, bool reverse, std::function<void()> callback);
};

namespace HeroBookTemplates {

inline constexpr const char* kCard = "UI/Slot/HeroBook";
inline constexpr const char* kSection = "UI/Slot/HeroBookList";
inline constexpr float kCardHeight = 260.0f;
inline constexpr int32_t kColumns = 4;

// The book page under `parent`: the scroll view of sections and the grades shown (1 to 4).
HeroBookPage* BuildPage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                        engine::ui::Vec2 size);
// The card and section templates and the story book popup with its animator states.
void Register();

}  // namespace HeroBookTemplates
