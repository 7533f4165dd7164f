/*
 * Builds and runs the wish list window: entities with wish slots above, and a scroll list of
 * choosable heroes below. Taps travel through static signals shared by all slots of a type; the
 * popup subscribes while it is open and passes a chosen hero to the entity of that hero's faction.
 * The entity changes its own unit list, redraws the slot and writes the change to GachaManager,
 * which the hero rows then ask for their fade. Element types count from 1, while the entity vector
 * and the hero map count from 0. Leaving compares nothing itself but asks GachaManager whether the
 * list changed.
 */
#include "screens/gacha/WishListPopup.h"

#include <functional>
#include <iterator>
#include <string>

#include "account/Helper_Skin.h"
#include "battle/presentation/AudioManager.h"
#include "content/gacha/GachaManager.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace {

using Unitbase = TableData::TableData_Unitbase;

// Accepts null, so a slot that lacks one of its parts can still be shown.
void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->set_active(shown);
}

void ShowCharacter(AtlasImage* image, const Unitbase* row) {
  if (!image) return;
  if (!row || row->SkeletonDataName.empty()) {
    image->object().set_active(false);
    return;
  }
  // The image is set first because the next line asks whether that very load came up missing; if
  // so the picture is hidden.
  image->SetImage(AtlasType::UIUNIT, row->SkeletonDataName);
  image->object().set_active(!image->IsLastedMissing());
}

AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 size) {
  return PopupTemplates::Child(parent, name, {0, 0}, size)->add_component<AtlasImage>();
}

engine::SceneObject* Mark(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, {50, 50}, {40, 40});
  o->add_component<engine::ui::Image>();
  return o;
}

// The parts both hero slots share: the picture with its frame and background, then what
// overPicture adds above them, the epic and new marks, and the tap button on top calling onClick;
// answers the button.
template <class S>
engine::ui::Button* BuildHeroParts(engine::SceneObject& root, S* slot, void (S::*onClick)(),
                                   const std::function<void()>& overPicture = nullptr) {
  slot->m_Background = Picture(root, "Background", {150, 150});
  slot->m_Character = Picture(root, "Character", {140, 140});
  slot->m_Frame = Picture(root, "Frame", {150, 150});
  if (overPicture) overPicture();
  slot->m_originalEpicIcon = Mark(root, "Epic");
  slot->m_NewString = Mark(root, "New");
  engine::SceneObject* button = PopupTemplates::Child(root, "Button", {0, 0}, {150, 150});
  button->add_component<engine::ui::Image>();
  auto* b = button->add_component<engine::ui::Button>();
  b->on_click.add(slot, onClick);
  return b;
}

void BuildWishSlot(engine::SceneObject& root, WishSlot* slot) {
  slot->m_PlusIcon = Mark(root, "Plus");
  // The wish slot keeps its button because SetRaycast switches it; the hero row drops the answer
  // and stays tappable.
  slot->m_Button = BuildHeroParts(root, slot, &WishSlot::OnClick);
}

void BuildHeroRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {160, 200};
  auto* slot = root.add_component<WishPropertySlot>();
  slot->m_name = PopupTemplates::Label(root, "Name", {0, -90}, {160, 40});
  // The cover of a wished hero lies over its picture, under the tap button.
  BuildHeroParts(root, slot, &WishPropertySlot::OnClick, [&root, slot] {
    slot->m_PropertyIcon = Picture(root, "Property", {40, 40});
    slot->m_Fade = Mark(root, "Fade");
  });
}

void BuildWishListPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<WishListPopup>(root);
  engine::SceneObject* main = Child(root, "Main", {0, 0}, {1000, 1400});
  // The position in m_liListEntity decides the element: entity i later serves type i + 1. Rows
  // step down by 200, so the first three lie at y 600, 400 and 200.
  for (int32_t i = 0; i < GachaManager::_nPropertyLimit; ++i) {
    const std::string name = "Entity" + std::to_string(i);
    engine::SceneObject* o = Child(*main, name.c_str(), {0, 600.0f - 200.0f * i}, {900, 180});
    o->add_component<engine::ui::Image>();
    auto* entity = o->add_component<WishListEntity>();
    popup->m_liListEntity.emplace_back(entity);
    // The whole entity is a button of its own, which opens or closes its element; the slots on it
    // carry separate buttons.
    o->add_component<engine::ui::Button>()->on_click.add(entity, &WishListEntity::OnClickList);
    entity->m_Background = Child(*o, "Highlight", {0, 0}, {900, 180});
    entity->m_Frame = Picture(*o, "Frame", {900, 180});
    entity->m_Frame->SetRaycast(false);  // a tap beside the slots reaches the entity
    entity->m_PropertyIcon =
        PopupTemplates::Child(*o, "Property", {-380, 0}, {80, 80})->add_component<AtlasImage>();
    entity->m_PropertyName = PopupTemplates::Label(*o, "Name", {-250, 0}, {200, 60});
    entity->m_NewString = Mark(*o, "New");
    // Slots step right by 170, giving x 100, 270 and 440. Their order matches the pieces of the
    // wish text.
    for (int32_t s = 0; s < WishListPopup::kWishSlots; ++s) {
      const std::string slotName = "Slot" + std::to_string(s);
      entity->m_liWishSlot.emplace_back(
          WishSlot::Create(*o, slotName.c_str(), {100.0f + 170.0f * s, 0}));
    }
  }
  engine::SceneObject* bottom = Child(*main, "Bottom", {0, -450}, {1000, 450});
  popup->m_BottomWindow = bottom;
  popup->m_cScrollWishSlot = PopupTemplates::ScrollList<ScrollContent_HeroWishSlot>(
      *bottom, "Heroes", {0, 0}, {1000, 420}, WishListPopup::kHeroRow, 5);
  LocalizeString* label = nullptr;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*main, "Close", {440, 660}, &label);
  label->SetLocaleKey("ui_localize_Close");
  close->on_click.add(popup, &WishListPopup::OnExit);
}

}  // namespace

// ---- WishSlot ----

void WishSlot::InitalizeSlot(int32_t unitId) {
  // Skips the redraw for the id already shown. m_nUnitId starts at -1, so a first call with 0
  // still gets through and draws the empty look.
  if (unitId == m_nUnitId) return;
  m_nUnitId = unitId;
  SetShown(m_PlusIcon.get(), unitId < 1);
  if (unitId < 1) {
    if (AtlasImage* c = m_Character.get()) c->object().set_active(false);
    SetShown(m_NewString.get(), false);
    SetShown(m_originalEpicIcon.get(), false);
    Utils::SetHeroSlotFrameSprite(m_Frame.get(), 1);
    Utils::SetHeroSlotBgSprite(m_Background.get(), 1);
    m_BaseInfo = nullptr;  // a tap on the empty slot does nothing
    return;
  }
  // An id without a table row shows no character, no marks and the grade 1 frame, and its null
  // m_BaseInfo makes taps do nothing.
  m_BaseInfo = TableManager::Unit::Base::Find(unitId);
  ShowCharacter(m_Character.get(), m_BaseInfo);
  SetShown(m_NewString.get(), m_BaseInfo && m_BaseInfo->NewHero);
  const int32_t grade = m_BaseInfo ? m_BaseInfo->INITGrade : 1;
  Utils::SetHeroSlotFrameSprite(m_Frame.get(), grade);
  Utils::SetHeroSlotBgSprite(m_Background.get(), grade);
  // The epic mark starts at grade 4; grade 3 does not get it.
  SetShown(m_originalEpicIcon.get(), grade > 3);
}

void WishSlot::OnClick() {
  const Unitbase* row = m_BaseInfo;
  if (!row || row->Index < 1) return;
  // Cleared before the raise, since a listener may call InitalizeSlot on this very slot; clearing
  // afterwards would wipe the row it had just set.
  m_BaseInfo = nullptr;
  OnClickEvent.raise(row);
}

void WishSlot::SetRaycast(bool on) {
  // Only interactable changes, so the button object and its image stay in place.
  if (engine::ui::Button* b = m_Button.get()) b->interactable = on;
}

WishSlot* WishSlot::Create(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {150, 150});
  auto* slot = o->add_component<WishSlot>();
  BuildWishSlot(*o, slot);
  return slot;
}

// ---- WishPropertySlot ----

void WishPropertySlot::InitalizeSlot(const Unitbase* row) {
  // A null row is stored too: it makes taps do nothing and leaves the pictures as they were.
  m_BaseInfo = row;
  if (!row) return;
  Utils::SetPropertySprite(m_PropertyIcon.get(), row->FactionID);
  Utils::SetHeroSlotFrameSprite(m_Frame.get(), row->INITGrade);
  Utils::SetHeroSlotBgSprite(m_Background.get(), row->INITGrade);
  // Reads m_BaseInfo, so it must follow the assignment above.
  SetActiveFade();
  SetShown(m_NewString.get(), row->NewHero);
  SetShown(m_originalEpicIcon.get(), row->INITGrade > 3);
  if (LocalizeString* name = m_name.get()) name->SetLocaleKey(row->Name);
  ShowCharacter(m_Character.get(), row);
}

// Asks GachaManager instead of the entity's list, so a change must have reached the manager before
// this is called. Without a row the cover is hidden.
void WishPropertySlot::SetActiveFade() {
  SetActiveFade(m_BaseInfo &&
                GachaManager::Instance()->IsUseUnitWishList(m_BaseInfo->FactionID, m_BaseInfo->ID));
}

void WishPropertySlot::SetActiveFade(bool active) { SetShown(m_Fade.get(), active); }

void WishPropertySlot::OnClick() {
  if (m_BaseInfo) OnClickEvent.raise(m_BaseInfo);
}

// ---- WishListEntity ----

void WishListEntity::InitalizeWishList(int32_t propertyType, bool isNew,
                                       const std::string& wishText) {
  m_nPropertyType = propertyType;
  m_liSelectUnit.clear();
  // The place of a piece is the slot it belongs to, so unreadable pieces become 0 instead of being
  // dropped: "101;x;103" gives 101, 0, 103.
  for (const std::string& piece : engine::split(wishText, ';'))
    m_liSelectUnit.push_back(engine::parse_int32(piece).value_or(0));
  if (propertyType < 0) return;
  SetShown(m_NewString.get(), isNew);
  // Starts closed, which also makes the wish slots untappable until the entity is opened.
  SetActiveBackground(false);
  Utils::SetPropertySprite(m_PropertyIcon.get(), propertyType);
  // There are seven names, for types 0 to 6; for a higher type the label keeps its text.
  if (LocalizeString* name = m_PropertyName.get();
      name && propertyType < static_cast<int32_t>(std::size(arrPropertyLocalize)))
    name->SetLocaleKey(arrPropertyLocalize[propertyType]);
  RefreshSlots();
}

void WishListEntity::RefreshSlots() {
  for (size_t i = 0; i < m_liWishSlot.size(); ++i) {
    WishSlot* slot = m_liWishSlot[i].get();
    if (!slot) continue;
    slot->m_nUnitId = -1;  // re-shown even when unchanged
    // Slots past the end of the list are shown empty: with two units and three slots, the third
    // gets 0.
    slot->InitalizeSlot(i < m_liSelectUnit.size() ? m_liSelectUnit[i] : 0);
  }
}

void WishListEntity::SetActiveBackground(bool active) {
  SetShown(m_Background.get(), active);
  for (const auto& ref : m_liWishSlot) {
    if (WishSlot* slot = ref.get()) slot->SetRaycast(active);
  }
}

// Toggles a unit in two passes. Removal searches the whole list first, so a unit is not entered
// twice: from 101, 0, 103, unit 103 empties index 2, while unit 105 goes to index 1. A full list
// without the unit is left unchanged. unitId must be above 0, because 0 marks an empty place and
// would match the first pass.
void WishListEntity::ChangeValueList(int32_t unitId) {
  GachaManager& gacha = *GachaManager::Instance();
  auto show = [this](size_t i) {
    if (i < m_liWishSlot.size()) {
      if (WishSlot* slot = m_liWishSlot[i].get()) slot->InitalizeSlot(m_liSelectUnit[i]);
    }
  };
  for (size_t i = 0; i < m_liSelectUnit.size(); ++i) {
    if (m_liSelectUnit[i] != unitId) continue;
    m_liSelectUnit[i] = 0;
    show(i);
    // The manager is told the same index as the list, so both stay in step; 0 empties the place.
    gacha.UpdateWishList(m_nPropertyType, static_cast<int32_t>(i), 0);
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
    return;
  }
  for (size_t i = 0; i < m_liSelectUnit.size(); ++i) {
    if (m_liSelectUnit[i] > 0) continue;
    m_liSelectUnit[i] = unitId;
    show(i);
    gacha.UpdateWishList(m_nPropertyType, static_cast<int32_t>(i), unitId);
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
    if (AudioManager::IsQuitting()) return;
    AudioManager* audio = AudioManager::Instance();
    // Stopped before the lookup, so the previous hero's voice ends even when this one has no voice
    // row.
    audio->Stop(TrackPlayType::VOICE);
    if (const TableData::TableData_Voice* voice =
            TableManager::Skin::FindVoice(unitId, Helper_Skin::GetSkinKey(SkinKeyType::ENTRY))) {
      // A bundle name that does not parse falls back to Voice_UnitGeneral.
      const AssetBundleType bundle = Utils::ParseEnum<AssetBundleType>(
          voice->AssetbundleType, AssetBundleType::Voice_UnitGeneral);
      audio->Play(bundle, TrackPlayType::VOICE, voice->Valuse, false, false, 1.0f);
    }
    return;
  }
}

// An entity with no entries at all counts as full, since the loop finds nothing empty.
bool WishListEntity::IsFullList() const {
  for (int32_t unit : m_liSelectUnit) {
    if (unit < 1) return false;
  }
  return true;
}

void WishListEntity::OnClickList() { OnClickEvent.raise(m_nPropertyType); }

// ---- WishListPopup ----

// The template fills the entities after the window's creation: the choosable heroes are built at
// the first opening of the instance.
void WishListPopup::BuildChoosable() {
  m_dicPropertyUnitList.clear();
  const auto* rows = TableManager::Unit::Base::FindMany();
  for (size_t i = 0; i < m_liListEntity.size(); ++i) {
    // The entry is made before the rows are checked, so each entity index has a list, if only an
    // empty one.
    std::vector<const Unitbase*>& heroes = m_dicPropertyUnitList[static_cast<int32_t>(i)];
    if (!rows) continue;
    for (const auto& row : *rows) {
      // Entity 0 collects faction 1, and so on. Only enabled rows of type HERO from grade 2 up are
      // taken. The map borrows the row pointers, so the table rows must outlive it.
      if (row && row->FactionID == static_cast<int32_t>(i) + 1 && row->UnitType == "HERO" &&
          row->Enable && row->INITGrade > 1)
        heroes.push_back(row.get());
    }
  }
}

void WishListPopup::OnEnter() {
  if (!m_bInitalized) BuildChoosable();
  // Removes earlier subscriptions first, so entering again without a leave does not make one tap
  // count twice, which would add a hero and take it out at once.
  Unsubscribe();
  WishPropertySlot::OnClickEvent.add(this, &WishListPopup::HandleSelect);
  WishSlot::OnClickEvent.add(this, &WishListPopup::HandleSelect);
  WishListEntity::OnClickEvent.add(this, &WishListPopup::HandleOpen);
  if (ScrollContent_HeroWishSlot* list = m_cScrollWishSlot.get()) {
    const engine::Ref<WishListPopup> self(this);
    list->eventItemUpdate = [self](int32_t index, WishPropertySlot* slot) {
      if (WishListPopup* p = self.get()) p->HandleRow(index, slot);
    };
  }
  SetShown(m_BottomWindow.get(), false);
  // 0 means that no element is open, matching the hidden bottom window.
  m_nCurSelectType = 0;
  const std::vector<std::string>& wishes = GachaManager::Instance()->GetWishList();
  for (size_t i = 0; i < m_liListEntity.size(); ++i) {
    WishListEntity* entity = m_liListEntity[i].get();
    if (!entity) continue;
    bool isNew = false;
    // The entity's new badge shows when at least one of its choosable heroes is new.
    for (const Unitbase* row : m_dicPropertyUnitList[static_cast<int32_t>(i)])
      isNew = isNew || row->NewHero;
    entity->InitalizeWishList(static_cast<int32_t>(i) + 1, isNew,
                              i < wishes.size() ? wishes[i] : "");
  }
  if (!m_bInitalized) {
    m_bInitalized = true;
    if (ScrollContent_HeroWishSlot* list = m_cScrollWishSlot.get()) list->itemCount(0);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void WishListPopup::OnLeave() {
  Unsubscribe();
  if (ScrollContent_HeroWishSlot* list = m_cScrollWishSlot.get()) list->eventItemUpdate = nullptr;
}

// The signals are static and outlast the popup, so its handlers must be taken off when it leaves.
// Each add in OnEnter needs its matching remove here.
void WishListPopup::Unsubscribe() {
  WishPropertySlot::OnClickEvent.remove(this, &WishListPopup::HandleSelect);
  WishSlot::OnClickEvent.remove(this, &WishListPopup::HandleSelect);
  WishListEntity::OnClickEvent.remove(this, &WishListPopup::HandleOpen);
}

// Turns a type counted from 1 into an index: type 1 gives entity 0, while type 0 gives -1 and so
// null, which lets callers pass the closed state.
WishListEntity* WishListPopup::Entity(int32_t propertyType) {
  const int32_t at = propertyType - 1;
  if (at < 0 || at >= static_cast<int32_t>(m_liListEntity.size())) return nullptr;
  return m_liListEntity[static_cast<size_t>(at)].get();
}

void WishListPopup::HandleOpen(int32_t propertyType) {
  if (propertyType < 1) return;
  // The open entity is closed first, so at most one is highlighted. Tapping the open one again
  // ends here with nothing open.
  if (WishListEntity* open = Entity(m_nCurSelectType)) open->SetActiveBackground(false);
  if (propertyType == m_nCurSelectType) {
    m_nCurSelectType = 0;
    SetShown(m_BottomWindow.get(), false);
    return;
  }
  if (WishListEntity* tapped = Entity(propertyType)) tapped->SetActiveBackground(true);
  // Must be set before the list update below, because HandleRow picks the heroes by this type.
  m_nCurSelectType = propertyType;
  SetShown(m_BottomWindow.get(), true);
  for (const auto& ref : m_liListEntity) {
    // Redraws all slots from the lists, which also gives back the row a slot forgot when it was
    // tapped.
    if (WishListEntity* e = ref.get()) e->RefreshSlots();
  }
  if (ScrollContent_HeroWishSlot* list = m_cScrollWishSlot.get())
    list->TryListUpdate(static_cast<int32_t>(m_dicPropertyUnitList[propertyType - 1].size()));
}

void WishListPopup::HandleRow(int32_t index, WishPropertySlot* slot) {
  // With nothing open the key is -1, which BuildChoosable never makes, so the row is left alone.
  const auto found = m_dicPropertyUnitList.find(m_nCurSelectType - 1);
  if (!slot || found == m_dicPropertyUnitList.end() || index < 0 ||
      index >= static_cast<int32_t>(found->second.size()))
    return;
  slot->InitalizeSlot(found->second[static_cast<size_t>(index)]);
}

void WishListPopup::HandleSelect(const Unitbase* row) {
  if (!row) return;
  // The hero's own faction picks the entity, not the open element. This must come before the loop,
  // whose fades read what ChangeValueList wrote to the manager.
  if (WishListEntity* entity = Entity(row->FactionID)) entity->ChangeValueList(row->ID);
  ScrollContent_HeroWishSlot* list = m_cScrollWishSlot.get();
  for (int32_t i = 0; list && i < list->itemCount(); ++i) {
    engine::SceneObject* o = list->GetInstanceObject(i);
    WishPropertySlot* slot = o ? o->get_component<WishPropertySlot>() : nullptr;
    // Rows are matched by table Index, and only the row of the tapped hero has its fade worked out
    // again.
    if (slot && slot->GetBase() && slot->GetBase()->Index == row->Index) slot->SetActiveFade();
  }
}

bool WishListPopup::IsFullWishLists() const {
  for (const auto& ref : m_liListEntity) {
    if (const WishListEntity* e = ref.get(); e && !e->IsFullList()) return false;
  }
  return true;
}

// Has three ways out: without changes it just closes, with all slots filled it closes and sends,
// and otherwise it asks first. Answering no keeps the popup open with the changes still unsent.
void WishListPopup::OnExit() {
  GachaManager& gacha = *GachaManager::Instance();
  if (!gacha.IsChangedWishlist()) {
    GuiBase::OnExit();
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
    return;
  }
  if (IsFullWishLists()) {
    GuiBase::OnExit();
    gacha.Send_CommitWishList(nullptr);
    return;
  }
  // The popup may be gone by the time the box is answered, so the answer goes through a Ref.
  const engine::Ref<WishListPopup> self(this);
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self](bool yes) {
        WishListPopup* p = self.get();
        if (!yes || !p) return;
        // Calls the base version on purpose: this class's own OnExit would find the slots still
        // empty and ask again.
        p->GuiBase::OnExit();
        GachaManager::Instance()->Send_CommitWishList(nullptr);
      },
      true, true, {"ui_localize_wishlist_title", "ui_localize_wishlist_emptyslot"});
}

void WishListPopup::RegisterHeroRow() { engine::TemplateRegistry::add(kHeroRow, BuildHeroRow); }

void WishListPopup::Register() {
  // The popup's hero list is built on kHeroRow, so that template has to be registered along with
  // the window.
  RegisterHeroRow();
  engine::TemplateRegistry::add("UI/Popup/WishListPopup", BuildWishListPopup);
  GuiManager::RegisterWindow<WishListPopup>();
}
