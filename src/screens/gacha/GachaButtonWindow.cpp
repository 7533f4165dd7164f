/*
 * Runs the centre of the summon shop: a banner carousel picks the category, and the title, picture
 * and two price buttons follow it. A swipe, a banner tap or a new element first stores the choice
 * and then starts a fade; SetTitleWithButton refills the centre from the stored choice while it is
 * invisible. Rotation categories also carry an element, a countdown and a daily refresh, which
 * SetTitleWithButton starts and stops. Banners and window listen to static events while enabled.
 * RegisterTemplates has to run before Build, which creates the banners from a template, and
 * InitalizeWindow then fills the centre.
 */
#include "screens/gacha/GachaButtonWindow.h"

#include <cmath>
#include <string>

#include "content/gacha/GachaManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "core/Utils_Text.h"
#include "engine/assets/templates.h"
#include "engine/ui/input.h"
#include "engine/ui/outline.h"
#include "localization/LocalizeManager.h"
#include "model/DefineSpriteAtlas.h"
#include "model/GachaFactionType.h"
#include "screens/gacha/GachaElementPopups.h"
#include "screens/gacha/GachaPercentPopup.h"
#include "tables/registry/Gacha.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

// Text that does not parse counts as None, so such a category is treated as an ordinary one.
bool GachaKindIsSelect(const TableData::TableData_Gacha& row) {
  return Utils::ParseEnum<GachaFactionType>(row.FactionType, GachaFactionType::None) ==
         GachaFactionType::Select;
}

bool GachaKindIsRotation(const TableData::TableData_Gacha& row) {
  return Utils::ParseEnum<GachaFactionType>(row.FactionType, GachaFactionType::None) ==
         GachaFactionType::Rotation;
}

// The texture name of an element (1..4), empty outside.
std::string GachaKindTexture(const DefineTexture::Names& names, int32_t element) {
  if (element < 0 || element >= static_cast<int32_t>(names.size())) return {};
  return names[static_cast<size_t>(element)];
}

// Shows a picture of the shop's texture bundle on the image; the image keeps its sprite when the
// picture does not load.
void GachaKindShowPicture(engine::ui::Image* image, const std::string& name) {
  // An empty name leaves the present picture alone; GachaKindTexture returns one for an element
  // outside its list.
  if (!image || name.empty()) return;
  engine::Ref<engine::ui::SpriteAtlas> picture =
      ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(AssetBundleType::Texture_Shop,
                                                                      name, {"png"});
  if (const engine::ui::SpriteAtlas* atlas = picture.get()) {
    // The sprite is looked up under the asset's own name, so the two must match.
    if (engine::ui::SpritePtr sprite = atlas->get_sprite(name)) image->sprite = std::move(sprite);
  }
}

// An HTML colour text; transparent black when it does not read.
engine::Color GachaKindHtmlColor(const std::string& text) {
  return engine::parse_html_color(text).value_or(engine::Color{0, 0, 0, 0});
}

}  // namespace

// ---- GachaSelectItem ----

bool GachaSelectItem::IsPropertyBanner() const { return GachaKindIsRotation(m_GachaInfo); }

void GachaSelectItem::SetBanner(const std::string& name) {
  // The name is kept even if the picture does not load, so it tells what was asked for, not what
  // is on screen.
  m_BannerName = name;
  GachaKindShowPicture(m_BannerImage.get(), name);
}

// Copies the row, so the banner does not depend on the scroll's list, which is cleared and
// refilled. A rotation banner ignores the row's own picture and takes the one of the manager's
// present element.
void GachaSelectItem::InitializeItem(const TableData::TableData_Gacha& row) {
  m_GachaInfo = row;
  ItemIndex = row.Category;
  if (IsPropertyBanner()) {
    SetBanner(GachaKindTexture(DefineTexture::GACHAFACTIONBANNER,
                               GachaManager::Instance()->GetFirstIndexIsBuyFaction()));
  } else {
    SetBanner(row.Background_Small);
  }
}

void GachaSelectItem::HandlerUpdateFaction() {
  if (!IsPropertyBanner()) return;
  SetBanner(GachaKindTexture(DefineTexture::GACHAFACTIONBANNER,
                             GachaManager::Instance()->GetFirstIndexIsBuyFaction()));
}

// Takes the element from the event, whereas HandlerUpdateFaction asks the manager. The window
// listens to the same event, so banner and centre both follow one pick.
void GachaSelectItem::HandlerChangeProperty(int32_t element) {
  if (!IsPropertyBanner()) return;
  SetBanner(GachaKindTexture(DefineTexture::GACHAFACTIONBANNER, element));
}

void GachaSelectItem::on_enable() {
  // Removing first keeps a single subscription even if the item is enabled twice in a row; a
  // second one would run the handler twice per event.
  GachaManager::OnUpdateFactionEvent.remove(this, &GachaSelectItem::HandlerUpdateFaction);
  GachaManager::OnUpdateFactionEvent.add(this, &GachaSelectItem::HandlerUpdateFaction);
  GachaSelectPopup::OnSelectEvent.remove(this, &GachaSelectItem::HandlerChangeProperty);
  GachaSelectPopup::OnSelectEvent.add(this, &GachaSelectItem::HandlerChangeProperty);
}

void GachaSelectItem::on_disable() {
  GachaManager::OnUpdateFactionEvent.remove(this, &GachaSelectItem::HandlerUpdateFaction);
  GachaSelectPopup::OnSelectEvent.remove(this, &GachaSelectItem::HandlerChangeProperty);
}

// ---- GachaSelectScroll ----

void GachaSelectScroll::InitializeGachaList() {
  m_liGachaBase.clear();
  for (const auto& entry : TableManager::Gacha::FindBaseDics()) {
    const auto& rows = entry.second;
    // The first row stands for its whole category. Select categories get no banner, and
    // NextGachaType passes over them too.
    if (rows.empty() || !rows.front() || GachaKindIsSelect(*rows.front())) continue;
    m_liGachaBase.push_back(*rows.front());
  }
}

// Banners made earlier are reused and refilled, so a repeated call creates only the missing ones.
// Banner i shows list entry i, which SelectItem relies on.
void GachaSelectScroll::InitializeSelectScroll() {
  InitializeGachaList();
  engine::SceneObject* parent = m_ItemParent.get();
  if (!parent) return;
  for (size_t i = 0; i < m_liGachaBase.size(); ++i) {
    if (i >= m_liSelectItem.size()) {
      engine::SceneObject* banner = engine::instantiate(kItemTemplate, parent);
      GachaSelectItem* item = banner ? banner->get_component<GachaSelectItem>() : nullptr;
      // Going on after a failed banner would leave the vector one short, and the next round's
      // access by i would run past its end.
      if (!item) return;
      m_liSelectItem.emplace_back(item);
    }
    if (GachaSelectItem* item = m_liSelectItem[i].get()) item->InitializeItem(m_liGachaBase[i]);
  }
}

// With n = 5, one step up from 4 gives 0 and one step down from 0 gives 4.
int32_t GachaSelectScroll::WrapIndex(int32_t position, int32_t offset, int32_t n) {
  const int32_t r = position + offset;
  if (offset < 0) return r < 0 ? n - 1 : r;
  return r > n - 1 ? 0 : r;
}

// Slots run from right to left, with the middle one at x = 0. Five slots of width 240 stand at
// 480, 240, 0, -240 and -480; four stand at 480, 240, 0 and -240, one more on the right than on
// the left.
float GachaSelectScroll::SlotOffset(int32_t slot, int32_t n, float width) {
  return width * static_cast<float>(n / 2 - slot);
}

void GachaSelectScroll::SelectItem(int32_t category) {
  if (category < 1) return;
  // Categories count from 1 and banners from 0, so a banner's position must be its category less
  // one. A gap in the numbers, or a category without a banner ahead of others, would break that.
  m_nCurrentItem = category - 1;
  const auto n = static_cast<int32_t>(m_liSelectItem.size());
  const int32_t h = n / 2;
  for (int32_t i = 0; i < n; ++i) {
    // Slot h asks for offset 0, the selected banner, and so puts it in the middle. Slots below h
    // ask for lower positions, which therefore lie to its right.
    const int32_t at = GetCurrentIndexNumber(m_nCurrentItem, i - h);
    if (at < 0 || at >= n) continue;
    GachaSelectItem* item = m_liSelectItem[static_cast<size_t>(at)].get();
    if (!item) continue;
    engine::ui::rect_of(item->object()).anchored_position = {SlotOffset(i, n, m_fWidth), 0.0f};
  }
}

// ---- GachaButtonWindow ----

const GachaButtonWindow::Row* GachaButtonWindow::FirstRow(int32_t category) {
  // Null stands for an unknown category, one without rows or an empty first entry, so callers have
  // to check it.
  const auto* rows = TableManager::Gacha::FindBaseDics().find(category);
  if (!rows || rows->empty()) return nullptr;
  return rows->front().get();
}

bool GachaButtonWindow::IsPropertyGacha() const {
  const Row* row = FirstRow(m_nCurrentType);
  return row && row->FactionType == GachaPriceButton::kRotationFaction;
}

// Shows the category already held in m_nCurrentType, at once and without a fade. A fade still
// running is stopped first, as it would go on changing the alpha and refill the centre a second
// time. The element goes back to the manager's.
void GachaButtonWindow::InitalizeWindow() {
  m_bIsPlayingAnimation = false;
  m_ieAnimationTimer.stop();
  m_nCurPropertyType = GachaManager::Instance()->GetFirstIndexIsBuyFaction();
  if (GachaSelectScroll* scroll = m_cGachaSelectScroll.get()) scroll->SelectItem(m_nCurrentType);
  SetTitleWithButton();
  SetCenterAlpha(1.0f);
}

void GachaButtonWindow::SetTitleWithButton() {
  const bool property = IsPropertyGacha();
  // Ordinary categories pass 0 to the price buttons, so an element left over from a rotation
  // category does not reach them.
  _CurPropertyType = property ? m_nCurPropertyType : 0;
  if (engine::SceneObject* change = m_ChangeButton.get()) change->set_active(property);
  if (engine::SceneObject* timer = m_TimerParent.get()) timer->set_active(property);
  SetLocalizeTitle();
  SetCenterImage();
  const auto* rows = TableManager::Gacha::FindBaseDics().find(m_nCurrentType);
  const auto rowAt = [rows](int32_t at) {
    return rows && at < static_cast<int32_t>(rows->size()) && (*rows)[static_cast<size_t>(at)]
               ? *(*rows)[static_cast<size_t>(at)]
               : Row{};
  };
  // The row at _nDefArrIndex serves the single draw and the one at _nNextArrIndex the multiple
  // draw. A category with too few rows gives a default row, so the button is set up anew instead
  // of being left with the previous category's row.
  _MainGachaInfo = rowAt(_nDefArrIndex);
  _SubGachaInfo = rowAt(_nNextArrIndex);
  if (m_liPriceButton.size() > 0)
    if (GachaPriceButton* single = m_liPriceButton[0].get())
      single->InitializeButton(_MainGachaInfo.Index, _MainGachaInfo, true, _CurPropertyType);
  if (m_liPriceButton.size() > 1)
    if (GachaPriceButton* multi = m_liPriceButton[1].get())
      multi->InitializeButton(_SubGachaInfo.Index, _SubGachaInfo, false, _CurPropertyType);
  // This method runs again on every fade and daily refresh, so the old timers are stopped before
  // new ones start. For an ordinary category, or while the window is inactive, they stay stopped.
  m_iePropertyTimer.stop();
  m_ieRefreshTimer.stop();
  if (property && object().active_in_hierarchy()) {
    m_iePropertyTimer.start(*this, CoPropertyTimer(), "GachaButtonWindow.PropertyTimer");
    m_ieRefreshTimer.start(*this, CoRefreshTimer(), "GachaButtonWindow.RefreshTimer");
  }
}

void GachaButtonWindow::SetLocalizeTitle() {
  LocalizeString* title = m_TitleText.get();
  if (!title) return;
  if (IsPropertyGacha()) {
    title->SetLocaleKey(kPropertyTitle,
                        {LocalizeManager::Instance()->GetPropertyName(m_nCurPropertyType)});
    title->SetColor(Helper_Color::GetColors("HeroFactionColors", m_nCurPropertyType));
    title->SetOutlineColor(Helper_Color::GetColors("HeroFactionOutlineColors", m_nCurPropertyType));
    return;
  }
  const Row* row = FirstRow(m_nCurrentType);
  if (!row) return;
  title->SetLocaleKey(row->Name);
  title->SetColor(GachaKindHtmlColor(row->TitleColor));
  title->SetOutlineColor(GachaKindHtmlColor(row->TitleOutColor));
}

void GachaButtonWindow::SetCenterImage() {
  const Row* row = FirstRow(m_nCurrentType);
  // Without a row the name is empty, and the picture on screen stays as it is.
  m_CenterImageName = IsPropertyGacha() ? GachaKindTexture(DefineTexture::GACHAFACTIONBACKGROUND,
                                                           m_nCurPropertyType)
                                        : (row ? row->Background : std::string());
  GachaKindShowPicture(m_CanterImage.get(), m_CenterImageName);
}

engine::Sequence GachaButtonWindow::CoPropertyTimer() {
  // Has no end of its own; SetTitleWithButton stops it through m_iePropertyTimer.
  for (;;) {
    if (LocalizeString* timer = m_TimerText.get()) {
      timer->SetCustomText(TimeManager::Instance()->GetLeftStringByNextDay(
          "ui_localize_changeproperty", "ui_localize_gacha_element_change_time_sec", false));
    }
    co_await engine::next_frame();
  }
}

engine::Sequence GachaButtonWindow::CoRefreshTimer() {
  // At the instant of midnight the time left reads 0: wait a second at least, so the new day's
  // enter is sent once.
  const int32_t left = TimeManager::Instance()->GetLeftSecByNextDay(0);
  co_await engine::real_seconds(static_cast<float>(left < 1 ? 1 : left));
  // The sequence ends after this call. The wait for the following midnight begins when the reply
  // reaches SetTitleWithButton, which starts a new one.
  HandlerDailyUpdate();
}

void GachaButtonWindow::HandlerDailyUpdate() {
  // The reply can arrive after the window is gone, so the callback holds a Ref and checks it
  // instead of using this.
  engine::Ref<GachaButtonWindow> self(this);
  GachaManager::Instance()->Send_EnterGacha([self] {
    GachaButtonWindow* window = self.get();
    if (!window) return;
    // The manager's element replaces one picked in the popup before the day changed.
    window->m_nCurPropertyType = GachaManager::Instance()->GetFirstIndexIsBuyFaction();
    window->SetTitleWithButton();
  });
}

int32_t GachaButtonWindow::NextGachaType(int32_t current, bool left) {
  const auto n = static_cast<int32_t>(TableManager::Gacha::FindBaseDics().size());
  if (n < 1) return current;
  int32_t next = current;
  // Category numbers are taken to run without gaps up to n, which counts Select categories too.
  // With n = 4, a start index of 1 and category 4 a Select one, a step up from 3 passes 4 and
  // lands on 1. After n tries the search gives up and returns current, which OnClickMoveGachaType
  // takes as no move.
  for (int32_t step = 0; step < n; ++step) {
    next = left ? (next - 1 < _nStartKeyIndex ? n : next - 1)
                : (next + 1 > n ? _nStartKeyIndex : next + 1);
    const Row* row = FirstRow(next);
    if (!row || !GachaKindIsSelect(*row)) return next;
  }
  return current;
}

int32_t GachaButtonWindow::SwipeDirection(engine::ui::Vec2 d) {
  // A drag of (-30, 40) has length 50 and a horizontal share of -0.6, so it is a left swipe if 50
  // reaches _fLimitDistance and 0.6 reaches _fLimitNormalize. With a positive distance limit, a
  // press without movement leaves before the division by its zero length.
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length < _fLimitDistance) return 0;
  const float share = d.x / length;
  if (std::fabs(share) < _fLimitNormalize) return 0;
  return share < 0.0f ? -1 : 1;
}

void GachaButtonWindow::OnClickMoveGachaType(bool left) {
  // A move during a fade is dropped, not queued, so the category cannot change again before the
  // centre has caught up.
  if (m_bIsPlayingAnimation) return;
  const int32_t next = NextGachaType(m_nCurrentType, left);
  if (next == m_nCurrentType) return;
  m_nCurrentType = next;
  if (GachaSelectScroll* scroll = m_cGachaSelectScroll.get()) scroll->SelectItem(m_nCurrentType);
  StartCenterAnimation();
}

void GachaButtonWindow::HandlerSelectScrollItem(int32_t category) {
  // The checks come before the sound, so an ignored tap is silent.
  if (m_bIsPlayingAnimation || category == m_nCurrentType) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  m_nCurrentType = category;
  if (GachaSelectScroll* scroll = m_cGachaSelectScroll.get()) scroll->SelectItem(m_nCurrentType);
  StartCenterAnimation();
}

// Unlike a category change, this is not held back by a running fade: StartCenterAnimation drops
// that fade and begins a new one from the alpha it had reached.
void GachaButtonWindow::HandlerChangeProperty(int32_t element) {
  if (element == m_nCurPropertyType) return;
  m_nCurPropertyType = element;
  StartCenterAnimation();
}

void GachaButtonWindow::OnClickChangeButton() {
  if (auto* popup =
          GuiManager::Instance()->Show<GachaSelectPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(m_nCurPropertyType);
}

void GachaButtonWindow::OnClickHelp() {
  const Row* row = FirstRow(m_nCurrentType);
  if (!row) return;
  if (auto* popup =
          GuiManager::Instance()->Show<GachaPercentPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(*row);
}

void GachaButtonWindow::on_pointer_down(engine::ui::Vec2) {
  m_bTouchBegan = engine::ui::Input::pointer_down();
  // Both ends of the swipe are read from Input, not from the handlers' argument, so their
  // difference stays in one coordinate space.
  if (m_bTouchBegan) m_vecInputTouch = engine::ui::Input::pointer_position();
}

void GachaButtonWindow::on_pointer_up(engine::ui::Vec2) {
  // A release counts only if its press began on this window.
  if (!m_bTouchBegan || !engine::ui::Input::pointer_up()) return;
  m_bTouchBegan = false;
  const engine::ui::Vec2 end = engine::ui::Input::pointer_position();
  const int32_t direction = SwipeDirection({end.x - m_vecInputTouch.x, end.y - m_vecInputTouch.y});
  // Dragging left asks for the lower category. The carousel places lower positions to the right,
  // so the banner pulled towards the middle is the one that gets selected.
  if (direction != 0) OnClickMoveGachaType(direction < 0);
}

void GachaButtonWindow::StartCenterAnimation() {
  m_ieAnimationTimer.stop();
  m_bIsPlayingAnimation = true;
  m_ieAnimationTimer.start(*this, CoAnimation(), "GachaButtonWindow.Animation");
}

float GachaButtonWindow::CenterAlpha() const {
  const engine::ui::CanvasGroup* group = m_CanvasGroup.get();
  return group ? group->alpha : 1.0f;
}

void GachaButtonWindow::SetCenterAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = alpha;
}

engine::Sequence GachaButtonWindow::CoAnimation() {
  // Starts from the present alpha, so a restarted fade does not jump back to full. The step is
  // taken per frame, so the fade's length depends on the frame rate.
  while (CenterAlpha() > 0.0f) {
    SetCenterAlpha(CenterAlpha() - kFadeStep);
    co_await engine::next_frame();
  }
  // The centre is invisible at this point, so title, picture and prices change unseen. Until here
  // the price buttons still belong to the previous category.
  SetTitleWithButton();
  while (CenterAlpha() < 1.0f) {
    SetCenterAlpha(CenterAlpha() + kFadeStep);
    co_await engine::next_frame();
  }
  // Lets swipes and banner taps through again; left set, it would block both until the window is
  // disabled or initialised.
  m_bIsPlayingAnimation = false;
}

void GachaButtonWindow::on_enable() {
  // Removed before being added, as in GachaSelectItem, so that one pick or tap does not start the
  // fade twice.
  GachaSelectPopup::OnSelectEvent.remove(this, &GachaButtonWindow::HandlerChangeProperty);
  GachaSelectPopup::OnSelectEvent.add(this, &GachaButtonWindow::HandlerChangeProperty);
  GachaSelectItem::OnClickEvent.remove(this, &GachaButtonWindow::HandlerSelectScrollItem);
  GachaSelectItem::OnClickEvent.add(this, &GachaButtonWindow::HandlerSelectScrollItem);
}

void GachaButtonWindow::on_disable() {
  GachaSelectPopup::OnSelectEvent.remove(this, &GachaButtonWindow::HandlerChangeProperty);
  GachaSelectItem::OnClickEvent.remove(this, &GachaButtonWindow::HandlerSelectScrollItem);
  // A fade cut short leaves the centre visible for the next showing.
  m_bIsPlayingAnimation = false;
  SetCenterAlpha(1.0f);
}

// ---- Layout ----

namespace {

GachaPriceButton* GachaKindPriceButton(engine::SceneObject& parent, const char* name,
                                       engine::ui::Vec2 pos) {
  LocalizeString* caption = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &caption);
  return GachaPriceButton::Attach(*button, caption);
}

void BuildGachaSelectItem(engine::SceneObject& root) {
  // As wide as the m_fWidth set in Build, so neighbouring banners touch without overlapping;
  // change the two together.
  engine::ui::rect_of(root).size_delta = {240, 120};
  auto* item = root.add_component<GachaSelectItem>();
  item->m_BannerImage = root.add_component<engine::ui::Image>();
  root.add_component<engine::ui::Button>()->on_click.add(item, &GachaSelectItem::OnClick);
}

}  // namespace

GachaButtonWindow* GachaButtonWindow::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* window = root.add_component<GachaButtonWindow>();
  // The window's own graphic takes the presses of a swipe that begins off the buttons.
  root.add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  engine::SceneObject* centre = Child(root, "Center", {0, 150}, {900, 700});
  window->m_CanvasGroup = centre->add_component<engine::ui::CanvasGroup>();
  engine::SceneObject* picture = Child(*centre, "Picture", {0, 0}, {900, 700});
  window->m_CanterImage = picture->add_component<engine::ui::Image>();
  // The picture takes no presses, so a swipe that begins over it reaches the window's own graphic.
  window->m_CanterImage->raycast_target = false;
  window->m_TitleText = PopupTemplates::Label(*centre, "Title", {0, 300}, {700, 80});
  window->m_TitleText->localizeOutline =
      window->m_TitleText->object().add_component<engine::ui::Outline>();
  LocalizeString* label = nullptr;
  engine::ui::Button* change =
      PopupTemplates::ButtonWithLabel(*centre, "Change", {350, 200}, &label);
  label->SetLocaleKey("ui_localize_changeproperty");
  change->on_click.add(window, &GachaButtonWindow::OnClickChangeButton);
  window->m_ChangeButton = &change->object();
  engine::SceneObject* timer = Child(*centre, "Timer", {0, 220}, {500, 50});
  window->m_TimerParent = timer;
  window->m_TimerText = PopupTemplates::Label(*timer, "Text", {0, 0}, {500, 50});
  PopupTemplates::ButtonWithLabel(*centre, "Help", {-400, 300}, &label)
      ->on_click.add(window, &GachaButtonWindow::OnClickHelp);
  // The order matters: SetTitleWithButton takes entry 0 as the single draw and entry 1 as the
  // multiple one.
  window->m_liPriceButton.emplace_back(GachaKindPriceButton(*centre, "Single", {-200, -300}));
  window->m_liPriceButton.emplace_back(GachaKindPriceButton(*centre, "Multi", {200, -300}));

  engine::SceneObject* carousel = Child(root, "SelectScroll", {0, -350}, {900, 140});
  auto* scroll = carousel->add_component<GachaSelectScroll>();
  scroll->m_ItemParent = Child(*carousel, "Items", {0, 0}, {900, 140});
  scroll->m_fWidth = 240.0f;
  window->m_cGachaSelectScroll = scroll;
  // Needs m_ItemParent set, as it returns without making banners otherwise. The banners are not
  // lined up until InitalizeWindow calls SelectItem, which uses m_fWidth.
  scroll->InitializeSelectScroll();
  return window;
}

void GachaButtonWindow::RegisterTemplates() {
  // InitializeSelectScroll instantiates by this name and looks for a GachaSelectItem on the new
  // object's root, so the builder has to put it there.
  engine::TemplateRegistry::add(GachaSelectScroll::kItemTemplate, BuildGachaSelectItem);
}
