/*
 * Draws the hero book tab as scrolling sections of hero cards, and runs the story popup that opens
 * like a book and hands out its reward. A menu change reaches HeroBookPage, which refills
 * HeroBookScrollList; that fills one HeroBookList per grade, and each list builds its HeroBook
 * cards once and later only refreshes them. Ownership and claim state are read from HeroManager at
 * every check, so cards and popup share no copy of their own. A claimed reward goes back to the
 * cards through OpenBookPopup::OnChangeEvent. The builders at the end wire the objects and are
 * found by registered name, so Register has to run before anything is instantiated.
 */
#include "screens/heroes/ui/HeroBookPage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/Utils_Skeleton.h"
#include "content/heroes/HeroManager.h"
#include "core/Localize.h"
#include "core/ResourceManager.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/StoryPages.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/helpers/Helper_Handler.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using Unitbase = TableData::TableData_Unitbase;

// An empty reference is skipped, so callers can pass optional parts without checking them.
void SetShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->set_active(shown);
}

// Entry `index` of a six-faction name list, or "" outside it.
const std::string& FactionEntry(const std::vector<std::string>& names, int32_t index) {
  // Static because the function returns a reference: the fallback has to outlive the call.
  static const std::string none;
  return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)]
                                                                 : none;
}

// Shows a picture of the book textures on the image (nothing when it is absent).
void SetBookPicture(AtlasImage* image, const std::string& name) {
  if (!image || name.empty()) return;
  // The one name picks both the asset to load and the sprite inside it. If either is absent, the
  // image keeps the sprite it had.
  engine::Ref<engine::ui::SpriteAtlas> picture =
      ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(AssetBundleType::Texture_Book,
                                                                      name, {"png"});
  const engine::ui::SpriteAtlas* atlas = picture.get();
  engine::ui::Image* drawn = image->Parent();
  if (!atlas || !drawn) return;
  if (engine::ui::SpritePtr sprite = atlas->get_sprite(name)) drawn->sprite = std::move(sprite);
}

}  // namespace

// ---- HeroBook ----

void HeroBook::on_enable() {
  // Removing first keeps a single subscription however often the card is enabled; two would run
  // the check twice per claim.
  OpenBookPopup::OnChangeEvent.remove(this, &HeroBook::OwnHeroCheck);
  OpenBookPopup::OnChangeEvent.add(this, &HeroBook::OwnHeroCheck);
}

// A disabled card misses claims. It catches up when the tab is shown again, because the refill
// ends in OwnHeroCheck for the cards of sections already built.
void HeroBook::on_disable() { OpenBookPopup::OnChangeEvent.remove(this, &HeroBook::OwnHeroCheck); }

void HeroBook::Init(const Unitbase* row) {
  // Stored even when null: OwnHeroCheck and OpenBook test it and do nothing for a card without a
  // row.
  m_BaseInfo = row;
  if (!row) return;
  // Backgrounds and frames are indexed from faction 1, the property icons by the faction number
  // itself. Faction 3 therefore takes entry 2 of the first two lists and entry 3 of PROPERTYICON.
  if (AtlasImage* bg = m_ImageBackground.get())
    bg->SetAtlas(AtlasType::UIUNIT,
                 FactionEntry(DefineSpriteAtlas::ILLUSTBACKGROUND, row->FactionID - 1));
  if (AtlasImage* frame = m_ImageFrame.get())
    frame->SetAtlas(AtlasType::UIUNIT,
                    FactionEntry(DefineSpriteAtlas::ILLUSTFRAME, row->FactionID - 1));
  if (AtlasImage* icon = m_ImagePropertyIcon.get())
    icon->SetAtlas(AtlasType::UIICON,
                   FactionEntry(DefineSpriteAtlas::PROPERTYICON, row->FactionID));
  if (engine::anim::UiSkeleton* character = m_ImageCharacter.get()) {
    // Skins are named by the decimal unit ID. The name is set before initialize so that the
    // skeleton is set up with it.
    character->initial_skin = std::to_string(row->ID);
    character->initialize(true);
  }
  if (LocalizeString* name = m_UnitName.get()) name->SetLocaleKey(row->Name);
  OwnHeroCheck();
}

void HeroBook::OwnHeroCheck() {
  if (!m_BaseInfo) return;
  const HeroManager& heroes = *HeroManager::Instance();
  const bool owned = heroes.CheckUseHero(m_BaseInfo->ID);
  SetShown(m_Fade, !owned);
  const auto book = heroes.FindSBookUnitID(m_BaseInfo->ID);
  // An owned type without a book record shows neither cover nor dot.
  SetShown(m_RedDot, owned && book && !book->recved);
}

void HeroBook::OpenBook() {
  // The quitting test comes before Instance(), so a tap during shutdown does not reach the
  // manager.
  if (!m_BaseInfo || GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true))
    popup->InitalizeBook(m_BaseInfo->ID, true);
  // The way back names the card's type.
  Helper_GuiAction::lastUnitID = m_BaseInfo->ID;
  Helper_GuiAction::OpenHeroInfo_HeroBook();
}

// ---- HeroBookList ----

std::vector<const Unitbase*> HeroBookList::SectionRows(int32_t grade, int32_t* nameCardGrade) {
  // The result points into the unit table rather than copying rows, so the rows must outlive the
  // lists and cards that keep these pointers.
  std::vector<const Unitbase*> rows;
  if (const auto* all = TableManager::Unit::Base::FindMany(grade)) {
    for (const auto& r : *all) {
      if (r->UnitType == "HERO" && r->Enable) rows.push_back(&*r);
    }
  }
  // Has to happen before the sort, while the front is still the first row in table order;
  // afterwards it would be the row of the highest faction.
  if (nameCardGrade) *nameCardGrade = rows.empty() ? 0 : rows.front()->INITGrade;
  // As (faction, index), the rows (2,5), (3,1), (2,9) come out as (3,1), (2,9), (2,5). Full ties
  // keep their table order.
  std::ranges::stable_sort(rows, [](const Unitbase* a, const Unitbase* b) {
    if (a->FactionID != b->FactionID) return a->FactionID > b->FactionID;
    return a->Index > b->Index;
  });
  return rows;
}

void HeroBookList::InitalizeHeroBook(int32_t grade) {
  // The grade counts only on the first call. A built section stays bound to it, which works
  // because the scroll list keeps one cell per data index.
  if (IsInitalize) {
    RefreshHeroBookList();
    return;
  }
  int32_t nameCardGrade = 0;
  m_liHeroList = SectionRows(grade, &nameCardGrade);
  if (AtlasImage* card = m_gradeNameCardImage.get()) {
    Utils::SetGradeNameCard(card, nameCardGrade);
    card->SetNativeSize();
  }
  engine::ui::RectTransform* parent = m_ListParent.get();
  for (size_t i = 0; i < m_liHeroList.size(); ++i) {
    if (i >= m_liHeroBookList.size()) {
      engine::SceneObject* made =
          parent ? engine::instantiate(m_BookTemplate, &parent->object()) : nullptr;
      // A failed instantiation still adds an empty entry, so card i keeps matching row i.
      m_liHeroBookList.emplace_back(made ? made->get_component<HeroBook>() : nullptr);
    }
    if (HeroBook* card = m_liHeroBookList[i].get()) card->Init(m_liHeroList[i]);
  }
  if (parent) {
    // Falls back to one column, which also keeps the division below from dividing by zero.
    const int32_t columns =
        m_GridLayout && m_GridLayout->constraint_count > 0 ? m_GridLayout->constraint_count : 1;
    const auto cards = static_cast<int32_t>(m_liHeroList.size());
    // Every card is a copy of the template: the first one gives its height.
    HeroBook* first = m_liHeroBookList.empty() ? nullptr : m_liHeroBookList.front().get();
    const float cardHeight = first ? engine::ui::rect_of(first->object()).size_delta.y : 0.0f;
    // Rounds up to whole rows: 9 cards in 4 columns give (9 + 3) / 4 = 3 rows, or 780 high with
    // 260-high cards. No cards give 0 rows and height 0.
    parent->size_delta.y = static_cast<float>((cards + columns - 1) / columns) * cardHeight;
  }
  engine::ui::ContentSizeFitter* fitter = m_SizeFitter.get();
  // The section template carries no fitter, so the first build adds one here; an assigned or
  // already attached one is used instead.
  if (!fitter) {
    fitter = object().get_component<engine::ui::ContentSizeFitter>();
    if (!fitter) fitter = object().add_component<engine::ui::ContentSizeFitter>();
    m_SizeFitter = fitter;
  }
  fitter->vertical_fit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  // Settles the section's own height now, before RefillCells lays out the content that stacks the
  // sections.
  engine::ui::rebuild_now(engine::ui::rect_of(object()));
  IsInitalize = true;
}

void HeroBookList::RefreshHeroBookList() {
  for (const auto& card : m_liHeroBookList) {
    if (HeroBook* c = card.get()) c->OwnHeroCheck();
  }
}

// ---- HeroBookScrollList ----

void HeroBookScrollList::ClearCells() {
  // Cells are hidden, not destroyed, so their built cards survive for the next refill.
  for (const auto& cell : cells) {
    if (HeroBookList* c = cell.get()) c->object().set_active(false);
  }
}

void HeroBookScrollList::RefillCells(int32_t start) {
  engine::ui::ScrollRect* view = scrollRect.get();
  engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
  if (!content) return;
  for (int32_t i = std::max(start, 0); i < totalCount; ++i) {
    const auto at = static_cast<size_t>(i);
    // Cells are made on demand and then kept. The page refills from 0, so cell i comes to stand
    // for data index i.
    if (at >= cells.size()) {
      engine::SceneObject* made = engine::instantiate(cellTemplate, &content->object());
      cells.emplace_back(made ? made->get_component<HeroBookList>() : nullptr);
    }
    HeroBookList* cell = cells[at].get();
    if (!cell) continue;
    // Activated before the fill, so the layout rebuild inside InitalizeHeroBook works on an active
    // section.
    cell->object().set_active(true);
    if (fillCell) fillCell(i, cell);
  }
  // One rebuild after the loop covers all the sections, whose heights are known by then.
  engine::ui::rebuild_now(*content);
}

// ---- HeroBookPage ----

void HeroBookPage::InitalizeEvent() {
  // Dropping old subscriptions first makes a repeated call harmless: the menu handler and the
  // scroll sound stay connected once each.
  DeleteEvent();
  HeroMainWindow::OnChagneCurrentMenu.add(this, &HeroBookPage::HandleHeroWindowEvent);
  if (HeroBookScrollList* list = m_cLoopVerticalHeroList.get()) {
    // The sound handler is a free function with no owner to remove it by, so the connection is
    // kept for DeleteEvent.
    if (engine::ui::ScrollRect* view = list->scrollRect.get())
      m_scrollSound = view->on_value_changed.add(&Helper_Handler::HandleDragScrollSound);
  }
}

// Runs from three places: when the window is left, at the start of InitalizeEvent and on
// destruction. The list and its view may be absent by then, hence the checks.
void HeroBookPage::DeleteEvent() {
  HeroMainWindow::OnChagneCurrentMenu.remove(this, &HeroBookPage::HandleHeroWindowEvent);
  if (HeroBookScrollList* list = m_cLoopVerticalHeroList.get()) {
    if (engine::ui::ScrollRect* view = list->scrollRect.get())
      view->on_value_changed.remove(m_scrollSound);
  }
}

void HeroBookPage::HandleHeroWindowEvent(int32_t menu) {
  // The subscription does not depend on the page being active, so a hidden page still hears the
  // event that shows it.
  object().set_active(menu == static_cast<int32_t>(HeroMainWindow::HeroMenuType::BOOK));
  // Also stops when the book tab is chosen but a parent is hidden; the sections are then not
  // filled.
  if (!object().active_in_hierarchy()) return;
  HeroBookScrollList* list = m_cLoopVerticalHeroList.get();
  if (!list) return;
  // Installed once and kept. It looks the page up through a reference at each call and does
  // nothing once the page is gone. Cell 0 gets the first entry of m_liViewGrade.
  if (!list->fillCell) {
    list->fillCell = [self = engine::Ref<HeroBookPage>(this)](int32_t index, HeroBookList* cell) {
      HeroBookPage* page = self.get();
      if (!page || !cell || index < 0 || static_cast<size_t>(index) >= page->m_liViewGrade.size())
        return;
      cell->InitalizeHeroBook(page->m_liViewGrade[static_cast<size_t>(index)]);
    };
  }
  list->ClearCells();
  // The count is the loop bound in RefillCells, so it is set before that call.
  list->totalCount = static_cast<int32_t>(m_liViewGrade.size());
  list->RefillCells(0);
}

// ---- OpenBookPopup ----

void OpenBookPopup::InitializePopup(int32_t unitIndex, int32_t skinIndex) {
  SetShown(m_OpenButton, true);
  m_UnitbaseInfo = TableManager::Unit::Base::Find(unitIndex);
  m_BookInfo = HeroManager::Instance()->FindSBookUnitID(unitIndex);
  m_nSkinID = skinIndex;
  if (engine::anim::UiSkeleton* illust = m_cIlliust.get()) {
    illust->initial_skin = std::to_string(skinIndex);
    illust->initialize(true);
  }
  if (const Unitbase* unit = m_UnitbaseInfo) {
    const int32_t faction = unit->FactionID - 1;
    SetBookPicture(m_cFrame.get(), FactionEntry(DefineTexture::BOOKFRAME, faction));
    SetBookPicture(m_cBackground.get(), FactionEntry(DefineTexture::BOOKBACKGROUND, faction));
    // Starting grades above 3 take the second sub-frame: grade 4 gives entry 1, grade 3 gives
    // entry 0.
    SetBookPicture(m_cSubFrame.get(),
                   FactionEntry(DefineTexture::HEROBOOKFRAME, unit->INITGrade > 3 ? 1 : 0));
    if (LocalizeString* title = m_cTitle.get()) {
      title->SetLocaleKey(unit->Name);
      // One test covers both colour arrays, since both hold six entries. Faction 6 uses index 5;
      // faction 0 gives -1 and leaves the colours as they were.
      if (faction >= 0 && static_cast<size_t>(faction) < m_TitleTextColor.size()) {
        title->SetColor(m_TitleTextColor[static_cast<size_t>(faction)]);
        if (engine::ui::Outline* outline = m_OutlineTitle.get())
          outline->effect_color = m_TitleOutlineColor[static_cast<size_t>(faction)];
      }
    }
  }
  OnAnimate(kOpenTemp, false, nullptr);
}

void OpenBookPopup::OnClickOpen() {
  // Hidden first, so the book cannot be opened again while it is open; closing it from page 0
  // brings the button back.
  SetShown(m_OpenButton, false);
  OnAnimate(kNextOpen, false, nullptr);
  SetShown(m_OpenParent, true);
  InitializeStory();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

void OpenBookPopup::InitializeStory() {
  // Every opening starts at the first page, also after a close has left the count at -1.
  m_nPageCount = 0;
  const Unitbase* unit = m_UnitbaseInfo;
  if (unit) {
    if (LocalizeString* name = m_CharacterName.get()) name->SetLocaleKey(unit->Name);
    if (LocalizeString* nick = m_CharacterNick.get()) {
      if (unit->Nick.empty())
        nick->SetCustomText("");
      else
        nick->SetLocaleKey(unit->Nick);
    }
    // The skin is looked up as a unit row of its own; without one, an empty skin name is passed
    // on.
    const Unitbase* skin = TableManager::Unit::Base::Find(m_nSkinID);
    Utils::SetSkeletonGraphics(m_Character.get(), m_nSkinID, false, "idle",
                               skin ? skin->SkeletonSkinName : std::string(), true, false, true);
  }
  // The story is cut into pages once per showing. Reopening the book reuses them until OnLeave
  // clears the flag.
  if (!m_bInitializedStory) {
    const std::string story = unit && !unit->Story.empty()
                                  ? Localize::Text(unit->Story).value_or(std::string())
                                  : std::string();
    LocalizeString* label = m_StoryText.get();
    engine::ui::Text* text = label ? label->localizeTarget.get() : nullptr;
    m_liStoryText = text ? StoryPages::Split(*text, story) : std::vector<std::string>{};
    // ShowPage skips stories of at most one page, so their text has to be set here.
    if (label && m_liStoryText.size() <= 1) label->SetCustomText(story);
    m_bInitializedStory = true;
  }
  ShowPage();
  RefreshPageButtons();
  SetRewardButton();
}

void OpenBookPopup::RefreshPageButtons() {
  // With 3 pages, Next shows on pages 0 and 1 and hides on page 2. That hiding is what keeps the
  // count from passing the end, as OnClickNextOrPrevious has no upper check.
  SetShown(m_NextPageButton, m_nPageCount + 1 < static_cast<int32_t>(m_liStoryText.size()));
  // Stays visible on page 0 too, because going back from there closes the book.
  SetShown(m_PreviousPageButton, m_nPageCount >= 0);
}

void OpenBookPopup::ShowPage() {
  if (m_liStoryText.size() <= 1 || m_nPageCount < 0 ||
      m_nPageCount >= static_cast<int32_t>(m_liStoryText.size()))
    return;
  if (LocalizeString* label = m_StoryText.get())
    label->SetCustomText(m_liStoryText[static_cast<size_t>(m_nPageCount)]);
}

void OpenBookPopup::SetRewardButton() {
  // Needs a book record that is unclaimed and has a nonzero tableid.
  SetShown(m_RewardButton, m_BookInfo && !m_BookInfo->recved && m_BookInfo->tableid != 0);
}

void OpenBookPopup::OnClickNextOrPrevious(bool isPrevious) {
  if (m_bPlayAnimate) return;
  if (isPrevious) {
    --m_nPageCount;
    // From page 0 the count drops to -1 and the opening animation runs backwards. The open button
    // returns only in the callback, when the book has closed; page text and buttons are left
    // alone.
    if (m_nPageCount < 0) {
      OnAnimate(kNextOpen, true, [self = engine::Ref<OpenBookPopup>(this)] {
        if (OpenBookPopup* p = self.get()) SetShown(p->m_OpenButton, true);
      });
      return;
    }
    OnAnimate(kPreviousPage, false, nullptr);
  } else {
    ++m_nPageCount;
    OnAnimate(kNextPage, false, nullptr);
  }
  // Buttons and text change without waiting for the page animation to end.
  RefreshPageButtons();
  ShowPage();
}

void OpenBookPopup::OnClick_Reward() {
  if (!m_UnitbaseInfo) return;
  // The reply may arrive after the popup is gone, so the callback looks it up again instead of
  // relying on this.
  HeroManager::Instance()->Send_BookReward(
      [self = engine::Ref<OpenBookPopup>(this)] {
        OpenBookPopup* p = self.get();
        if (!p || !p->m_UnitbaseInfo) return;
        // Fetched again, so that the reward button follows the record as it stands after the
        // claim.
        p->m_BookInfo = HeroManager::Instance()->FindSBookUnitID(p->m_UnitbaseInfo->ID);
        p->SetRewardButton();
        const auto* system = TableManager::SystemBasic();
        if (const auto rewards =
                Helper_Reward::ReturnRewards(system ? system->FirstCharGet : std::string(), 0, 0))
          Helper_Reward::ShowReward(*rewards, nullptr);
        // Makes the enabled cards recheck their red dots; the second signal serves the listeners
        // of RedDotSources.
        OnChangeEvent.raise();
        RedDotSources::OnBookChange.raise();
      },
      m_UnitbaseInfo->ID);
}

void OpenBookPopup::OnAnimate(const char* state, bool reverse, std::function<void()> callback) {
  start(CoAnimate(state, reverse, std::move(callback)), "OpenBookPopup.Animate");
}

// State and callback are taken by value because the sequence suspends: references to the caller's
// arguments could dangle by the time it resumes.
engine::Sequence OpenBookPopup::CoAnimate(std::string state, bool reverse,
                                          std::function<void()> callback) {
  m_bPlayAnimate = true;
  engine::anim::Animator* animator = m_Animator.get();
  // Reverse play starts at time 1 with speed -1 and is done at 0; forward play runs from 0 to 1.
  // Without an animator, or if play fails, the wait is skipped and the callback runs at once.
  if (animator && animator->play(state, reverse ? 1.0f : 0.0f)) {
    animator->set_float(engine::anim::Animator::kSpeed, reverse ? -1.0f : 1.0f);
    engine::Ref<engine::anim::Animator> ref(animator);
    const auto done = [ref, reverse] {
      const engine::anim::Animator* a = ref.get();
      // A vanished animator counts as finished, so the wait cannot hang on it.
      return !a || (reverse ? a->normalized_time() <= 0.0f : a->normalized_time() >= 1.0f);
    };
    co_await engine::until(done);
  }
  // Cleared before the callback, which thus finds paging unlocked.
  m_bPlayAnimate = false;
  if (callback) callback();
}

void OpenBookPopup::OnLeave() {
  // An animation cut short by leaving would otherwise keep the page buttons blocked.
  m_bPlayAnimate = false;
  // InitializePopup does not reset this flag, so without this line the next hero would get the
  // previous hero's pages.
  m_bInitializedStory = false;
}

void OpenBookPopup::OnExit() { GuiBase::OnExit(); }

// ---- Templates ----

namespace {

using engine::SceneObject;
using engine::ui::Vec2;
using PopupTemplates::Child;

// The Image is the part that draws and AtlasImage picks its sprite. Raycasts are off so that taps
// pass through to the button beneath.
AtlasImage* Picture(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

engine::anim::UiSkeleton* Skeleton(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  return Child(parent, name, pos, size)->add_component<engine::anim::UiSkeleton>();
}

// A card 200 x kCardHeight: the tap surface on the background.
void BuildCard(SceneObject& root) {
  // InitalizeHeroBook reads this height to size the grid. Background, Frame and Fade repeat 260 as
  // a literal, so a new kCardHeight has to be carried over to them.
  engine::ui::rect_of(root).size_delta = {200, HeroBookTemplates::kCardHeight};
  auto* card = root.add_component<HeroBook>();
  root.add_component<engine::ui::Image>();
  root.add_component<engine::ui::Button>()->on_click.add(card, &HeroBook::OpenBook);
  card->m_ImageBackground = Picture(root, "Background", {0, 0}, {200, 260});
  card->m_ImageCharacter = Skeleton(root, "Character", {0, 10}, {180, 220});
  card->m_ImageFrame = Picture(root, "Frame", {0, 0}, {200, 260});
  card->m_ImagePropertyIcon = Picture(root, "Property", {-75, 105}, {40, 40});
  card->m_UnitName = PopupTemplates::Label(root, "Name", {0, -110}, {190, 36});
  SceneObject* fade = Child(root, "Fade", {0, 0}, {200, 260});
  fade->add_component<engine::ui::Image>()->raycast_target = false;
  card->m_Fade = fade;
  SceneObject* dot = Child(root, "RedDot", {85, 115}, {24, 24});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  card->m_RedDot = dot;
}

// A section: the name card above the grid of cards, stacked by a vertical layout.
void BuildSection(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 100};
  auto* section = root.add_component<HeroBookList>();
  auto* layout = root.add_component<engine::ui::VerticalLayout>();
  layout->spacing = 10;
  section->m_BookTemplate = HeroBookTemplates::kCard;
  section->m_gradeNameCardImage = Picture(root, "NameCard", {0, 0}, {400, 60});
  // Starts with height 0; InitalizeHeroBook sets the real one from the number of cards.
  SceneObject* grid = Child(root, "Grid", {0, 0}, {900, 0});
  auto* gridLayout = grid->add_component<engine::ui::GridLayout>();
  gridLayout->cell_size = {200, HeroBookTemplates::kCardHeight};
  gridLayout->constraint_count = HeroBookTemplates::kColumns;
  auto* element = grid->add_component<engine::ui::LayoutElement>();
  element->preferred_width = 900;
  section->m_GridLayout = gridLayout;
  section->m_ListParent = &engine::ui::rect_of(*grid);
}

engine::ui::Button* PageButton(SceneObject& parent, const char* name, Vec2 pos) {
  // ButtonWithLabel hands the label back through this pointer; it is not needed here and is
  // dropped.
  LocalizeString* label = nullptr;
  return PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
}

void BuildOpenBookPopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<OpenBookPopup>(root);
  // Cover and pages hang under the animated Book object, while Close sits on the root, outside it.
  SceneObject* book = Child(root, "Book", {0, 0}, {1000, 1400});
  auto* animator = book->add_component<engine::anim::Animator>();
  // These are the states OnAnimate plays by name; a new animation needs its state added here as
  // well.
  for (const char* state : {OpenBookPopup::kOpenTemp, OpenBookPopup::kNextOpen})
    animator->add_state(state, 0.5f);
  for (const char* state : {OpenBookPopup::kNextPage, OpenBookPopup::kPreviousPage})
    animator->add_state(state, 0.35f);
  popup->m_Animator = animator;
  popup->m_cBackground = Picture(*book, "Background", {0, 0}, {1000, 1400});
  popup->m_cFrame = Picture(*book, "Frame", {0, 0}, {1000, 1400});
  popup->m_cSubFrame = Picture(*book, "SubFrame", {0, 0}, {1000, 1400});
  popup->m_cIlliust = Skeleton(*book, "Illust", {0, 0}, {900, 1200});
  LocalizeString* title = PopupTemplates::Label(*book, "Title", {0, 620}, {800, 80});
  popup->m_cTitle = title;
  popup->m_OutlineTitle = title->object().add_component<engine::ui::Outline>();
  engine::ui::Button* open = PageButton(*book, "Open", {0, -500});
  open->on_click.add(popup, &OpenBookPopup::OnClickOpen);
  popup->m_OpenButton = &open->object();

  SceneObject* pages = Child(*book, "Pages", {0, 0}, {1000, 1400});
  // Hidden until OnClickOpen shows the pages.
  pages->set_active(false);
  popup->m_OpenParent = pages;
  popup->m_CharacterName = PopupTemplates::Label(*pages, "Name", {-250, 500}, {400, 60});
  popup->m_CharacterNick = PopupTemplates::Label(*pages, "Nick", {-250, 430}, {400, 50});
  popup->m_Character = Skeleton(*pages, "Character", {-250, 0}, {400, 700});
  LocalizeString* story = PopupTemplates::Label(*pages, "Story", {250, 0}, {420, 900});
  // This is the Text handed to StoryPages::Split, so wrapping and font size are set before any
  // story is cut.
  if (engine::ui::Text* text = story->object().get_component<engine::ui::Text>()) {
    text->wrap = true;
    text->set_font_size(30);
  }
  popup->m_StoryText = story;
  engine::ui::Button* next = PageButton(*pages, "Next", {400, -550});
  // A lambda supplies the direction, which the click signal does not carry.
  next->on_click.add([popup = engine::Ref<OpenBookPopup>(popup)] {
    if (OpenBookPopup* p = popup.get()) p->OnClickNextOrPrevious(false);
  });
  popup->m_NextPageButton = &next->object();
  engine::ui::Button* previous = PageButton(*pages, "Previous", {-400, -550});
  previous->on_click.add([popup = engine::Ref<OpenBookPopup>(popup)] {
    if (OpenBookPopup* p = popup.get()) p->OnClickNextOrPrevious(true);
  });
  popup->m_PreviousPageButton = &previous->object();
  engine::ui::Button* reward = PageButton(*pages, "Reward", {0, -550});
  reward->on_click.add(popup, &OpenBookPopup::OnClick_Reward);
  popup->m_RewardButton = &reward->object();
  PageButton(root, "Close", {420, 640})->on_click.add(popup, &OpenBookPopup::OnExit);
}

}  // namespace

void OpenBookPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/OpenBookPopup", BuildOpenBookPopup);
  GuiManager::RegisterWindow<OpenBookPopup>();
}

HeroBookPage* HeroBookTemplates::BuildPage(engine::SceneObject& parent, const char* name,
                                           engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  SceneObject* o = Child(parent, name, pos, size);
  auto* page = o->add_component<HeroBookPage>();
  // Order here is display order, one section per entry.
  page->m_liViewGrade = {1, 2, 3, 4};
  engine::ui::ScrollRect* view = PopupTemplates::ScrollView(*o, "Scroll", {0, 0}, size);
  auto* list = view->object().add_component<HeroBookScrollList>();
  list->scrollRect = view;
  list->cellTemplate = kSection;
  if (engine::ui::RectTransform* content = view->content.get()) {
    // Layout and fitter together make the content as tall as its stacked sections, which gives the
    // view its scroll range.
    content->object().add_component<engine::ui::VerticalLayout>()->spacing = 20;
    content->object().add_component<engine::ui::ContentSizeFitter>()->vertical_fit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  }
  page->m_cLoopVerticalHeroList = list;
  // Starts hidden. Nothing here subscribes to the menu event, so the owner has to call
  // InitalizeEvent before the page can show itself.
  o->set_active(false);
  return page;
}

void HeroBookTemplates::Register() {
  engine::TemplateRegistry::add(kCard, BuildCard);
  engine::TemplateRegistry::add(kSection, BuildSection);
  OpenBookPopup::Register();
}
