/*
 * Lets the player pick a guild emblem and frame from a scrolling list and hands the pair to the
 * guild form. InitPopup takes the current pair from the guild manager, and ShowType and
 * UpdatePopup then fill the list for the chosen tab. A slot click raises the static OnClickEmblem,
 * whose handler stores the pair and refreshes the preview and the list. The choice stays in this
 * popup until Confirm raises it to GuildCreateWithSettingPopup, so closing without Confirm drops
 * it.
 */
#include "screens/guild/membership/GuildEmblemSettingPopup.h"

#include <utility>

#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "model/ProfileSkinType.h"
#include "model/content/guild/GuildDefine.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/membership/GuildCreateWithSettingPopup.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Guild.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using EmblemSetType = GuildEmblemSettingPopup::GuildEmblemSetType;

GuildManager& EmblemGuild() { return *GuildManager::Instance(); }

void BuildGuildEmblemSettingSlot(engine::SceneObject& root) {
  using PopupTemplates::Child;
  engine::ui::rect_of(root).size_delta = {160, 200};
  auto* slot = root.add_component<GuildEmblemSettingSlot>();
  // The root's image is fully transparent, and the child images do not take raycasts, so clicks go
  // to the button on the root.
  root.add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  root.add_component<engine::ui::Button>()->on_click.add(slot,
                                                         &GuildEmblemSettingSlot::OnClickEmblem);
  // Pairs each image member with its child's name, so both are built the same way and stored
  // straight into the slot.
  for (auto [field, part] :
       {std::pair{&slot->m_frameImage, "Frame"}, {&slot->m_iconImage, "Icon"}}) {
    engine::SceneObject* o = Child(root, part, {0, 20}, {140, 140});
    o->add_component<engine::ui::Image>()->raycast_target = false;
    *field = o->add_component<AtlasImage>();
  }
  engine::SceneObject* select = Child(root, "Select", {0, 20}, {150, 150});
  select->add_component<engine::ui::Image>()->raycast_target = false;
  slot->m_selectObject = select;
  slot->m_requireText = PopupTemplates::Label(root, "Require", {0, -70}, {160, 50});
}

void BuildGuildEmblemSettingPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<GuildEmblemSettingPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_currentGuildEmblem = GuildEmblemSlot::Build(*frame, "Current", {0, 520}, 180);
  engine::SceneObject* tabs = Child(*frame, "Tabs", {0, 360}, {600, 110});
  popup->m_toggleParent = tabs;
  LocalizeString* label = nullptr;
  // The push order matters: InitPopup casts a toggle's position in m_liToggle to
  // GuildEmblemSetType, so the tabs must be added in the order of that enum's values.
  for (auto [name, x, key] : {std::tuple{"Icon", -150.0f, "ui_localize_guild_crest"},
                              std::tuple{"Frame", 150.0f, "ui_localize_guild_border"}}) {
    engine::SceneObject* tab = Child(*tabs, name, {x, 0}, {260, 110});
    tab->add_component<engine::ui::Image>();
    popup->m_liToggle.push_back(tab->add_component<engine::ui::Toggle>());
    PopupTemplates::Label(*tab, "Text", {0, 0}, {240, 90})->SetLocaleKey(key);
  }
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_GuildEmblemSlot>(
      *frame, "Emblems", {0, -150}, {960, 800}, GuildEmblemSettingSlot::kTemplate, 5);
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {0, -640}, &label)
      ->on_click.add(popup, &GuildEmblemSettingPopup::OnClick_Confirm);
  label->SetLocaleKey("ui_localize_Check");
  GuildHomeScreens::CloseButton(*frame, *popup, {440, 760});
}

}  // namespace

// ---- GuildEmblemSettingSlot ----

void GuildEmblemSettingSlot::InitEmblem(int32_t emblemIndex, int32_t frameIndex,
                                        int32_t guildLevel) {
  GuildEmblemSlot::InitEmblem(emblemIndex, frameIndex, guildLevel);
  // The list reuses slots, so a flag left by an expired frame has to be reset here.
  // HandleScrollContent_Frame sets the real value afterwards.
  m_isUsableFrame = true;
  // Selection is cleared before InitReuire because Selected may tint the images using the lock
  // state of the slot's previous item. InitReuire then works out the new state and sets the final
  // tint.
  Selected(false);
  InitReuire();
}

// An emblem unlocks at exactly its needed level: with a need of 5, a level 4 guild sees it tinted
// with the text for 5, and a level 5 guild sees it clear with the text hidden.
void GuildEmblemSettingSlot::InitReuire() {
  const int32_t need = GuildManager::FindNeedEmblemLevel(m_emblemIndex);
  m_isUnlock = EmblemGuild().GetGuildLevel() >= need;
  SetRequireText(m_isUnlock, need);
  SetMaterial(m_isUnlock);
}

void GuildEmblemSettingSlot::SetRequireText(bool isUnlock, int32_t needLevel) {
  SetLocalText("ui_localize_guild_crest_unlock", {std::to_string(needLevel)});
  // Restores the size on a reused slot, because the frame list shrinks this same label to 18 for
  // expiry dates.
  SetTextSize(24);
  SetActiveText(!isUnlock);
}

void GuildEmblemSettingSlot::SetLocalText(const std::string& key, std::vector<std::string> param) {
  if (LocalizeString* text = m_requireText.get()) text->SetLocaleKey(key, std::move(param));
}

void GuildEmblemSettingSlot::SetActiveText(bool enable) {
  if (LocalizeString* text = m_requireText.get()) text->object().set_active(enable);
}

void GuildEmblemSettingSlot::SetTextSize(int32_t size) {
  if (LocalizeString* text = m_requireText.get()) text->SetSize(size);
}

void GuildEmblemSettingSlot::SetMaterial(bool isUnlock) {
  const engine::Color tint = isUnlock ? engine::Color{1, 1, 1, 1} : kLockedTint;
  for (AtlasImage* image : {m_iconImage.get(), m_frameImage.get()}) {
    if (image) image->SetColor(tint);
  }
}

void GuildEmblemSettingSlot::Selected(bool select) {
  m_isSelected = select;
  if (engine::SceneObject* marker = m_selectObject.get()) marker->set_active(select);
  // Locked emblems and unusable frames keep their locked tint; for them just the marker changes.
  if (!m_isUnlock || !m_isUsableFrame) return;
  const engine::Color tint =
      select ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
  for (AtlasImage* image : {m_iconImage.get(), m_frameImage.get()}) {
    if (image) image->SetColor(tint);
  }
}

void GuildEmblemSettingSlot::OnClickEmblem() {
  // A click on a locked emblem or an expired frame is ignored without a sound. On the icon tab the
  // frame tested is the one currently chosen.
  if (!m_isUnlock || !EmblemGuild().IsNotExpireGuildFrame(m_frameIndex)) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // Raised before the slot marks itself, because the handler refreshes the list, and filling a
  // slot again clears its selection first.
  GuildEmblemSettingPopup::OnClickEmblem.raise(m_emblemIndex, m_frameIndex);
  Selected(true);
}

// ---- GuildEmblemSettingPopup ----

void GuildEmblemSettingPopup::Register() {
  engine::TemplateRegistry::add(GuildEmblemSettingSlot::kTemplate, BuildGuildEmblemSettingSlot);
  engine::TemplateRegistry::add("UI/Popup/GuildEmblemSettingPopup", BuildGuildEmblemSettingPopup);
  GuiManager::RegisterWindow<GuildEmblemSettingPopup>();
}

void GuildEmblemSettingPopup::OnEnter() {
  // Removing before adding leaves a single subscription even if the popup is entered again without
  // leaving.
  OnClickEmblem.remove(this, &GuildEmblemSettingPopup::HandleChangeEmblem);
  OnClickEmblem.add(this, &GuildEmblemSettingPopup::HandleChangeEmblem);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GuildEmblemSettingPopup::OnLeave() {
  OnClickEmblem.remove(this, &GuildEmblemSettingPopup::HandleChangeEmblem);
}

void GuildEmblemSettingPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void GuildEmblemSettingPopup::InitPopup(GuildEmblemSetType eType) {
  GuildManager& guild = EmblemGuild();
  // Without a guild the tabs are hidden, so the list stays on the type the caller asked for.
  if (engine::SceneObject* tabs = m_toggleParent.get()) tabs->set_active(guild.IsHaveGuild());
  currentToggleType = eType;
  for (size_t i = 0; i < m_liToggle.size(); ++i) {
    engine::ui::Toggle* toggle = m_liToggle[i].get();
    if (!toggle) continue;
    // InitPopup runs on each opening, so the old listeners go first; otherwise one tab change
    // would rebuild the list several times.
    toggle->on_value_changed.clear();
    toggle->on_value_changed.add([self = engine::Ref<GuildEmblemSettingPopup>(this),
                                  type = static_cast<GuildEmblemSetType>(i)](bool on) {
      // Switching tabs reports both the toggle going off and the one going on, and just the latter
      // should change the list.
      if (GuildEmblemSettingPopup* p = self.get(); p && on) p->ShowType(type);
    });
  }
  m_currentEmblemIndex = guild.GetGuildEmblemIndex();
  m_currentFrameIndex = guild.GetGuildFrameIndex();
  // Sets the item count to 0 before ShowType gives the list its new count.
  if (ScrollContent_GuildEmblemSlot* list = m_scrollContent.get()) list->TryListUpdate(0);
  ShowType(eType);
  const auto index = static_cast<size_t>(eType);
  if (index < m_liToggle.size()) {
    if (engine::ui::Toggle* toggle = m_liToggle[index].get())
      toggle->set_is_on_without_notify(true);
  }
}

void GuildEmblemSettingPopup::ShowType(GuildEmblemSetType type) {
  currentToggleType = type;
  UpdatePopup();
  if (ScrollContent_GuildEmblemSlot* list = m_scrollContent.get()) list->SelectedItemIndex(0);
}

// Walks the levels upwards, so emblems appear in the order they unlock, and skips levels without a
// row. If level 1 unlocks 1 and 2 and level 3 unlocks 3, the list is 1, 2, 3.
std::vector<int32_t> GuildEmblemSettingPopup::EmblemList() {
  std::vector<int32_t> list;
  for (int32_t level = 1; level <= GuildDefine::GUILD_MAX_LEVEL; ++level) {
    const TableData::TableData_Guildlevel* row = TableManager::Guild::GuildLevel::Find(level);
    if (!row) continue;
    for (int32_t id : TableData::GuildCrestUnlockIds(*row)) list.push_back(id);
  }
  return list;
}

void GuildEmblemSettingPopup::UpdatePopup() {
  if (GuildEmblemSlot* current = m_currentGuildEmblem.get())
    current->InitEmblem(m_currentEmblemIndex, m_currentFrameIndex, 1);
  m_emblemList = EmblemList();
  // The frame rows are fetched once for the life of the popup, while the emblem list is rebuilt on
  // each update.
  if (!m_frameListLoaded) {
    m_frameList = TableManager::Profile::FindSelectAll(ProfileSkinType::GUILD);
    m_frameListLoaded = true;
  }
  ScrollContent_GuildEmblemSlot* list = m_scrollContent.get();
  if (!list) return;
  // One flag chooses both the fill function and the item count, so indexes always refer to the
  // matching list. The callback captures it by value and must be installed before TryListUpdate,
  // or slots could be filled by the previous tab's function.
  const bool icons = currentToggleType == GuildEmblemSetType::ICON;
  list->eventItemUpdate = [self = engine::Ref<GuildEmblemSettingPopup>(this), icons](
                              int32_t index, GuildEmblemSettingSlot* slot) {
    GuildEmblemSettingPopup* p = self.get();
    if (!p) return;
    if (icons) {
      p->HandleScrollContent_Icon(index, slot);
    } else {
      p->HandleScrollContent_Frame(index, slot);
    }
  };
  list->TryListUpdate(static_cast<int32_t>(icons ? m_emblemList.size() : m_frameList.size()));
}

void GuildEmblemSettingPopup::HandleScrollContent_Icon(int32_t index,
                                                       GuildEmblemSettingSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_emblemList.size()) return;
  const int32_t emblem = m_emblemList[static_cast<size_t>(index)];
  // Each icon is previewed inside the currently chosen frame, so a click raises the new icon with
  // the frame unchanged.
  slot->InitEmblem(emblem, m_currentFrameIndex, 1);
  slot->Selected(emblem == m_currentEmblemIndex);
}

void GuildEmblemSettingPopup::HandleScrollContent_Frame(int32_t index,
                                                        GuildEmblemSettingSlot* slot) {
  if (!slot || index < 0) return;
  GuildManager& guild = EmblemGuild();
  const TableData::TableData_Profileskin* row = nullptr;
  // Frames are found by their index value, not by their place in m_frameList: list position 3
  // looks for the row with index 4. When no row matches, the slot shows frame 1.
  for (const auto& r : m_frameList) {
    if (r && r->index == index + 1) row = r.get();
  }
  const int32_t frame = row ? row->index : 1;
  slot->InitEmblem(m_currentEmblemIndex, frame, 1);
  // Must follow InitEmblem, which resets the flag to true, and precede Selected, which reads it to
  // decide whether it may change the tint.
  slot->m_isUsableFrame = guild.IsNotExpireGuildFrame(frame);
  slot->Selected(frame == m_currentFrameIndex);
  // Needed because InitEmblem tints by the emblem's unlock state alone and Selected leaves an
  // unusable frame's colour untouched.
  if (!slot->m_isUsableFrame) slot->SetMaterial(false);
  // Just a frame the manager has an entry for, with a positive FrameDate, shows its expiry. The
  // other branch also hides the unlock level text that InitEmblem may have switched on, which has
  // no place in the frame list.
  if (guild.GetGuildFrame(frame) && row && row->FrameDate > 0) {
    if (LocalizeString* text = slot->m_requireText.get())
      text->SetCustomText(guild.GetGuildFrameExpireDate(frame));
    slot->SetTextSize(18);
    slot->SetActiveText(true);
  } else {
    slot->SetActiveText(false);
  }
}

// Takes both values because a slot carries the full pair. Starting from emblem 3 and frame 2,
// choosing icon 7 gives 7 and 2, and then choosing frame 4 gives 7 and 4.
void GuildEmblemSettingPopup::HandleChangeEmblem(int32_t icon, int32_t frame) {
  m_currentEmblemIndex = icon;
  m_currentFrameIndex = frame;
  UpdatePopup();
}

void GuildEmblemSettingPopup::OnClick_Confirm() {
  // Sends nothing to the server itself; the form's handler for this event does that.
  GuildCreateWithSettingPopup::OnChangeGuildEmblem.raise(m_currentEmblemIndex, m_currentFrameIndex);
  OnExit();
}
