/*
 * Shows one campaign chapter and lets the player move on to the next one. InitializePopup looks up
 * the normal and the hard table row once; the status and reward steps then read their fields
 * through Row, which picks between the two by the current difficulty. The drop list is filled
 * lazily: a callback maps each list index to an equipment grade or an item when a box needs its
 * content. The next-chapter click sends a request, and its reply closes the popup and notifies the
 * listeners. Register has to run before the window can be shown, as it adds the templates and the
 * window class.
 */
#include "screens/campaign/ChapterStoryPopup.h"

#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/campaign/ChapterState.h"
#include "content/campaign/StageManager.h"
#include "core/Localize.h"
#include "core/ResourceManager.h"
#include "engine/assets/templates.h"
#include "screens/campaign/CampaignScreens.h"
#include "tables/registry/Common.h"
#include "tables/registry/Item.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

using CampaignScreens::SetActive;
using CampaignScreens::Stages;

// Both branches have to return the same type, because the return type is deduced. A field read
// through Row must therefore have the same name and type in the normal and the hard row. The
// result is a copy, and the difficulty is asked anew at each call.
template <class F>
auto ChapterStoryPopup::Row(F field) const {
  // Default rows stand in for a chapter the table does not know, so callers get default fields and
  // need no null check of their own.
  static const TableData::TableData_Chapter kNoChapter{};
  static const TableData::TableData_Hardchapter kNoHardChapter{};
  if (Stages().IsDifficultHard())
    return field(m_HardChapterInfo ? *m_HardChapterInfo : kNoHardChapter);
  return field(m_ChapterInfo ? *m_ChapterInfo : kNoChapter);
}

// The two rows must be stored before the views are set, since SetStatusView and SetRewardView read
// them through Row. Calling it again for another chapter replaces the rows, the marks and the drop
// lists.
void ChapterStoryPopup::InitializePopup(int32_t chapter) {
  m_nChapterID = chapter;
  m_ChapterInfo = TableManager::FindChapterTable(chapter);
  m_HardChapterInfo = TableManager::FindHardChapterTable(chapter);
  SetStatusView();
  SetRewardView();
  const bool hard = Stages().IsDifficultHard();
  SetActive(m_hardmode, hard);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  SetActive(m_autoAddReward, !hard);
}

// Derives the chapter's state from its number, the current chapter and the viewed chapter, and
// shows at most one of three objects: the button for Ready, one mark for Locked, the other for
// Passed. A chapter being played matches none of them, so all three are hidden.
void ChapterStoryPopup::SetStatusView() {
  const StageManager& stages = Stages();
  const ChapterState state = ChapterStateOf(m_nChapterID, stages.GetCurrentChapterNumber(),
                                            stages.GetCurrentViewChapter());
  SetActive(m_NextChapterButton, state == ChapterState::Ready);
  SetActive(m_UnableParent, state == ChapterState::Locked);
  SetActive(m_EnableParent, state == ChapterState::Passed);
  if (engine::ui::Image* picture = m_ChapterImage.get()) {
    // The tint is written for every state, so opening an unlocked chapter after a locked one
    // brings back the full colours.
    picture->color = state == ChapterState::Locked ? kLockedTint : engine::Color{1, 1, 1, 1};
    // The same name finds the atlas in the chapter texture bundle and then the sprite inside that
    // atlas.
    const std::string name = Row([](const auto& r) { return r.ChapterImage; });
    engine::Ref<engine::ui::SpriteAtlas> texture =
        ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
            AssetBundleType::Texture_Chapter, name, {"png"});
    // If the atlas or its sprite is not found, the picture keeps the sprite it had.
    if (const engine::ui::SpriteAtlas* atlas = texture.get()) {
      if (engine::ui::SpritePtr sprite = atlas->get_sprite(name))
        picture->sprite = std::move(sprite);
    }
  }
  // The title is composed text, for example "3. " followed by the chapter's name, so it is set as
  // custom text. The description is a plain key and goes through SetLocaleKey.
  if (LocalizeString* title = m_ChapterName.get()) {
    title->SetCustomText(std::to_string(m_nChapterID) + ". " +
                         Localize::TextOrKey(Row([](const auto& r) { return r.ChapterName; })));
  }
  if (LocalizeString* desc = m_ChapterDescription.get())
    desc->SetLocaleKey(Row([](const auto& r) { return r.ChapterDesc; }));
}

// A null item gives a box with item id 0 instead of failing.
ItemReward ChapterStoryPopup::ConvertRewards(const TableData::TableData_Item* item) {
  ItemReward reward(ItemRewardBoxType::Item, ZKShare::Define::SItem(item ? item->Index : 0, 0));
  reward.Amount = 0;
  return reward;
}

// The list shows two vectors as one sequence, grades first. With 2 grades and 3 items the count is
// 5: indexes 0 and 1 are grades, and index 3 is item 3 - 2 = 1. The callback and the count must
// keep to the same order and total.
void ChapterStoryPopup::SetRewardView() {
  ScrollContent_ItemReward* list = m_scrollContent.get();
  if (list) {
    // The callback holds a Ref and resolves it on each call, so a call that comes after the popup
    // is gone does nothing.
    list->eventItemUpdate = [self = engine::Ref<ChapterStoryPopup>(this)](int32_t index,
                                                                          ItemRewardBox* box) {
      ChapterStoryPopup* popup = self.get();
      if (!popup || !box || index < 0) return;
      // The cast comes after the negative check, because -1 would turn into a huge unsigned index.
      // The subtraction below cannot wrap either, as indexes smaller than the number of grades
      // have already returned.
      const size_t i = static_cast<size_t>(index);
      const size_t grades = popup->m_equipGradeList.size();
      if (i < grades) {
        box->QuickInitEquipmentGradeIcon(popup->m_equipGradeList[i]);
        return;
      }
      if (i - grades >= popup->m_itemRewardList.size()) return;
      const TableData::TableData_Item* item = popup->m_itemRewardList[i - grades];
      if (!item) return;
      box->InitItemBox(ConvertRewards(item));
      if (ItemBoxCache* cache = box->m_ItemRewardCache.get()) {
        if (CustomButton* button = cache->m_BackgroundButton.get()) button->SetEnabled(true);
      }
    };
  }
  // The callback reads these vectors when it is called, so they are refilled before TryListUpdate
  // asks for the boxes.
  m_itemRewardList.clear();
  m_equipGradeList.clear();
  // An id without an item row is still pushed, as null, so it keeps its place and counts as a
  // drop: three ids of which one is unknown still give three boxes.
  for (int32_t id : TableData::ChapterIdList(Row([](const auto& r) { return r.GetEnableItem; })))
    m_itemRewardList.push_back(TableManager::Item::Find(id));
  m_equipGradeList = TableData::ChapterIdList(Row([](const auto& r) { return r.GetEnableEquip; }));
  const int32_t count = static_cast<int32_t>(m_equipGradeList.size() + m_itemRewardList.size());
  if (list) list->TryListUpdate(count);
  SetActive(m_emptyRewardText, count < 1);
}

// Hard and normal mode have separate requests but share one completion. The popup stays open until
// the reply arrives.
void ChapterStoryPopup::OnClickNextChapter() {
  // The popup may be gone when the reply comes, so it is closed only if it still exists; the event
  // and the attendance hook do not depend on that. The hook is tested first because it is empty
  // until it is installed.
  auto entered = [self = engine::Ref<ChapterStoryPopup>(this)] {
    if (ChapterStoryPopup* popup = self.get()) popup->OnClickExit();
    OnNextChapterEvent.raise();
    if (ShowUnlockAttend) ShowUnlockAttend();
  };
  if (Stages().IsDifficultHard()) {
    Stages().Send_NextHardChapter(entered);
  } else {
    Stages().Send_NextChapter(entered);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// GuiBase::OnExit is called by its qualified name because this class's own OnExit forwards here; a
// virtual call would recurse without end.
void ChapterStoryPopup::OnClickExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiBase::OnExit();
}

// Takes the callback off the list when the popup leaves; SetRewardView installs a new one at the
// next InitializePopup.
void ChapterStoryPopup::OnLeave() {
  if (ScrollContent_ItemReward* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

// ---- The template -------------------------------------------------------------------------------

namespace {

void BuildChapterStoryPopup(engine::SceneObject& root) {
  using PopupTemplates::ButtonWithLabel;
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<ChapterStoryPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1200});
  frame->add_component<engine::ui::Image>();
  popup->m_ChapterImage =
      Child(*frame, "Picture", {0, 320}, {900, 420})->add_component<engine::ui::Image>();
  popup->m_ChapterName = Label(*frame, "Name", {0, 540}, {800, 80});
  popup->m_ChapterDescription = Label(*frame, "Description", {0, 40}, {880, 160});
  // Each mark starts inactive and stays so until InitializePopup decides which ones apply.
  auto mark = [&](const char* name, engine::ui::Vec2 pos) {
    engine::SceneObject* o = Child(*frame, name, pos, {200, 80});
    o->add_component<engine::ui::Image>();
    o->set_active(false);
    return o;
  };
  // The locked and passed marks can share one position because SetStatusView never shows both.
  popup->m_UnableParent = mark("Locked", {0, 320});
  popup->m_EnableParent = mark("Passed", {0, 320});
  popup->m_hardmode = mark("HardMode", {-380, 540});
  popup->m_autoAddReward = mark("AutoAddReward", {0, -120});
  popup->m_emptyRewardText = mark("EmptyReward", {0, -260});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_ItemReward>(
      *frame, "Drops", {0, -260}, {900, 160}, ChapterStoryPopup::kRewardBox, 1);
  popup->m_scrollContent.get()->scrollType = ScrollContent<>::ScrollType::Horizontal;
  // ButtonWithLabel hands the label back through this pointer, and the later call overwrites it,
  // so the key of the next-chapter button is set before the close button is built.
  LocalizeString* label = nullptr;
  engine::ui::Button* next = ButtonWithLabel(*frame, "NextChapter", {0, -470}, &label);
  next->on_click.add(popup, &ChapterStoryPopup::OnClickNextChapter);
  label->SetLocaleKey("ui_localize_nextchapter");
  // Hidden until SetStatusView finds the chapter Ready.
  next->object().set_active(false);
  popup->m_NextChapterButton = &next->object();
  ButtonWithLabel(*frame, "Close", {440, 540}, &label)
      ->on_click.add(popup, &ChapterStoryPopup::OnClickExit);
}

}  // namespace

void ChapterStoryPopup::Register() {
  engine::TemplateRegistry::add(kRewardBox, [](engine::SceneObject& root) {
    ItemSlotTemplate::Build(root);
    root.add_component<ItemRewardBox>();
  });
  // The name InitializePopup is registered along with the window class, so renaming the method
  // means changing the string here as well.
  engine::TemplateRegistry::add("UI/Popup/ChapterStoryPopup", BuildChapterStoryPopup);
  GuiManager::RegisterWindow<ChapterStoryPopup>().method("InitializePopup",
                                                         &ChapterStoryPopup::InitializePopup);
}
