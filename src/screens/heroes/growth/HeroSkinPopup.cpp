/*
 * Drives the skin window from three pieces of state: the rows of a hero type's looks, the index of
 * the look on show, and the owned hero's record, which may be null. Opening loads the rows, picks
 * an index and plays the door; thumbnails and arrows then just move the index and redraw the
 * skeletons, slots and button from it. Equip and buy requests answer through callbacks that read
 * the hero again before the button is redrawn. Old door handlers have to be removed before new
 * ones are attached, and the animation flag and the front blocker stay on from the start of a door
 * clip to its end.
 */
#include "screens/heroes/growth/HeroSkinPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/Helper_Skin.h"
#include "battle/BattleEventEnums.h"
#include "battle/Utils_Skeleton.h"
#include "battle/presentation/AudioManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/shop/BuySkinConfirmPopup.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using Unitbase = TableData::TableData_Unitbase;

namespace {

HeroSkinManager& Skins() { return *HeroSkinManager::Instance(); }

// The room's sounds: the duplicate flag set except for the back sound.
void PlayRoomSound(ButtonSound sound, bool duplicate) {
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, sound, false,
                                 duplicate, 1.0f);
}

}  // namespace

// ---- Opening ----

const Unitbase* HeroSkinPopup::CurrentRow() const {
  // With no rows loaded the index is 0 and the size is 0, so this test also covers the empty list;
  // callers treat null as nothing to show.
  if (nCurrentIndex < 0 || static_cast<size_t>(nCurrentIndex) >= liSkinUnitInfo.size())
    return nullptr;
  return liSkinUnitInfo[static_cast<size_t>(nCurrentIndex)].get();
}

// An index out of range becomes 0 rather than the nearest end: with 3 rows, 3 and -1 both give 0.
// WornRowOf can therefore hand over its -1 directly.
void HeroSkinPopup::SetIndex(int32_t index) {
  const int32_t count = static_cast<int32_t>(liSkinUnitInfo.size());
  nCurrentIndex = index >= 0 && index < count ? index : 0;
}

// A null type empties the rows and the hero, so the index falls to 0 and CurrentRow gives null. A
// null heroInfo afterwards means that no hero of this type was found.
void HeroSkinPopup::LoadRows(const Unitbase* unitBase) {
  unitBaseInfo = unitBase;
  const auto* rows = unitBase ? TableManager::Unit::Base::FindOriginalList(unitBase->ID) : nullptr;
  liSkinUnitInfo = rows ? *rows : TableManager::Rows<Unitbase>{};
  heroInfo = unitBase ? HeroManager::Instance()->FindFirstByTableID(unitBase->ID) : nullptr;
}

// The row of the look the hero wears: its skin, or its own row without one; -1 when not listed.
static int32_t WornRowOf(const TableManager::Rows<Unitbase>& rows, const D::SHero& hero) {
  // A skinid of 0 or less means no skin is worn: with skinid 0 and tableid 1001 the search is for
  // row 1001, with skinid 1003 for row 1003.
  const int32_t worn = hero.skinid >= 1 ? hero.skinid : hero.tableid;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] && rows[i]->ID == worn) return static_cast<int32_t>(i);
  }
  return -1;
}

// The type's own row among the rows; 0 when not listed.
static int32_t OwnRowOf(const TableManager::Rows<Unitbase>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] && rows[i]->ID == rows[i]->OriginUnitID) return static_cast<int32_t>(i);
  }
  return 0;
}

// With initialize false the unitBase argument is not used: the rows, hero and index stay as they
// are and just the views are redrawn, as after an equip.
void HeroSkinPopup::InitializeSkin(const Unitbase* unitBase, bool initialize, bool isBook) {
  bIsBook = isBook;
  if (initialize) {
    // Release has to run before the animation. Without a door, OnInitializeAnimation shows the
    // content and clears the animation flag at once, and a later Release would hide the room again
    // and leave back blocked.
    Release();
    OnInitializeAnimation();
    LoadRows(unitBase);
    // Without a hero (the book) the room starts on the type's own row.
    SetIndex(heroInfo ? WornRowOf(liSkinUnitInfo, *heroInfo) : OwnRowOf(liSkinUnitInfo));
  }
  SetIndex(nCurrentIndex);
  RefreshSkeleton();
  RefreshSkinSlot();
}

// Puts the room straight into its opened state, setting by hand what the door's handlers and the
// letterbox fade would have reached over time.
void HeroSkinPopup::InitializeFastSkin(const Unitbase* unitBase, int32_t nIndex, bool isBook) {
  bIsBook = isBook;
  // Handlers left from an earlier opening or closing go first, so that advancing the clip below
  // cannot run them.
  RemoveDoorHandlers();
  if (engine::anim::UiSkeleton* door = m_DoorSkeleton.get(); door && door->state()) {
    door->state()->clear_tracks();
    door->set_animation(kOpen, false);
    if (const auto* open = door->data ? door->data->find_animation(kOpen) : nullptr)
      door->advance(open->duration);
  }
  bIsPlayingAnimation = false;
  HeroScreens::SetShown(m_FrontGround.get(), false);
  HeroScreens::SetShown(m_Parent.get(), true);
  if (m_LetterBoxCanvas) m_LetterBoxCanvas->alpha = 1;
  LoadRows(unitBase);
  if (heroInfo) {
    const int32_t count = static_cast<int32_t>(liSkinUnitInfo.size());
    // A negative index picks the worn row and one past the end picks 0: with 3 rows and row 2
    // worn, -1 gives 2, 1 gives 1 and 5 gives 0. Without a hero, -1 ends at row 0 through
    // SetIndex.
    SetIndex(nIndex < 0 ? WornRowOf(liSkinUnitInfo, *heroInfo) : nIndex >= count ? 0 : nIndex);
  } else {
    SetIndex(nIndex);
  }
  RefreshSkeleton();
  RefreshSkinSlot();
}

void HeroSkinPopup::InitializeSkinById(int64_t unitId, bool initialize, bool isBook) {
  InitializeSkin(TableManager::Unit::Base::Find(static_cast<int32_t>(unitId)), initialize, isBook);
}

void HeroSkinPopup::InitializeFastSkinById(int64_t unitId, int64_t nIndex, bool isBook) {
  InitializeFastSkin(TableManager::Unit::Base::Find(static_cast<int32_t>(unitId)),
                     static_cast<int32_t>(nIndex), isBook);
}

// Sets the state in which the door starts to open: content hidden, blocker shown, letterbox
// transparent. The raised animation flag makes OnExit do nothing until the opening has finished.
void HeroSkinPopup::Release() {
  bIsBuy = false;
  bIsPlayingAnimation = true;
  HeroScreens::SetShown(m_Parent.get(), false);
  HeroScreens::SetShown(m_FrontGround.get(), true);
  if (m_LetterBoxCanvas) m_LetterBoxCanvas->alpha = 0;
}

// The time is read from the open clip for the closing fade as well, so both fades last equally
// long. Without door data it is 0, which CoLetterAlpha handles as an almost immediate fade.
float HeroSkinPopup::DoorAlphaTime() const {
  const engine::anim::UiSkeleton* door = m_DoorSkeleton.get();
  return door && door->data ? Utils::GetEventTime(door->data->find_animation(kOpen), kAlpha) : 0.0f;
}

void HeroSkinPopup::RemoveDoorHandlers() {
  if (engine::anim::UiSkeleton* door = m_DoorSkeleton.get()) {
    door->on_event.remove(m_doorEvent);
    door->on_complete.remove(m_doorComplete);
  }
}

// Plays the open clip and splits the reveal in two: an event inside the clip shows the content,
// and the clip's end lifts the blocker and lets back work again.
void HeroSkinPopup::OnInitializeAnimation() {
  RemoveDoorHandlers();
  engine::anim::UiSkeleton* door = m_DoorSkeleton.get();
  if (door && door->state()) {
    door->state()->clear_tracks();
    door->set_animation(kOpen, false);
    m_doorEvent = door->on_event.add([this](const engine::anim::EventData& e) {
      // The same name serves for the clip and for the event in it; this test is on the event.
      if (e.name == kOpen) HeroScreens::SetShown(m_Parent.get(), true);
    });
    m_doorComplete = door->on_complete.add([this] {
      RemoveDoorHandlers();
      HeroScreens::SetShown(m_FrontGround.get(), false);
      bIsPlayingAnimation = false;
    });
  } else {
    // No door: the room opens at once.
    HeroScreens::SetShown(m_Parent.get(), true);
    HeroScreens::SetShown(m_FrontGround.get(), false);
    bIsPlayingAnimation = false;
  }
  if (object().active_in_hierarchy()) {
    // A fade still running in the slot is stopped first, since two fades would write the same
    // alpha.
    m_ieLetter.stop();
    m_ieLetter.start(*this, CoLetterAlpha(DoorAlphaTime(), true), "HeroSkinPopup.Letter");
  }
}

// Starts the closing; the window itself closes in the closed handler, once the clip has completed,
// so the door stays visible until then.
void HeroSkinPopup::OnExitAnimation() {
  bIsPlayingAnimation = true;
  HeroScreens::SetShown(m_FrontGround.get(), true);
  RemoveDoorHandlers();
  auto closed = [this] {
    RemoveDoorHandlers();
    HeroScreens::SetShown(m_FrontGround.get(), false);
    bIsPlayingAnimation = false;
    GuiBase::OnExit();
    GuiManager::ClearAll();
  };
  engine::anim::UiSkeleton* door = m_DoorSkeleton.get();
  // Without a door no event would hide the content and no completion would close the window, so
  // both happen here directly.
  if (!door || !door->state()) {
    HeroScreens::SetShown(m_Parent.get(), false);
    closed();
    return;
  }
  door->state()->clear_tracks();
  door->set_animation(kClose, false);
  m_doorEvent = door->on_event.add([this](const engine::anim::EventData& e) {
    // The content disappears at this event, while the door covers the room, and the letterbox
    // starts to fade out at the same moment.
    if (e.name != kAlpha) return;
    HeroScreens::SetShown(m_Parent.get(), false);
    if (object().active_in_hierarchy()) {
      m_ieLetter.stop();
      m_ieLetter.start(*this, CoLetterAlpha(DoorAlphaTime(), false), "HeroSkinPopup.Letter");
    }
  });
  m_doorComplete = door->on_complete.add(closed);
}

// The door's handlers hold a plain this pointer, so they are detached when the window leaves.
void HeroSkinPopup::OnLeave() { RemoveDoorHandlers(); }

// Ramps the letterbox alpha linearly, one step per frame. With a span of 0.5 seconds, fading in
// reaches alpha 0.5 after 0.25 seconds. The first step writes the starting value, 0 or 1, because
// no time has been added yet; a group already at its target is left alone.
engine::Sequence HeroSkinPopup::CoLetterAlpha(float fMaximumTime, bool bIsUp) {
  float e = 0;
  const engine::Time& time = object().world().time();
  engine::ui::CanvasGroup* group = m_LetterBoxCanvas.get();
  if (!group) co_return;
  // Keeps the division below away from zero. With this tiny span the first step writes the
  // starting value and the next frame with any elapsed time reaches the target.
  const float span = fMaximumTime > 0 ? fMaximumTime : 1e-6f;
  if (bIsUp) {
    while (group->alpha < 1) {
      group->alpha = std::min(1.0f, e / span);
      e += time.delta();
      co_await engine::next_frame();
    }
  } else {
    while (group->alpha > 0) {
      group->alpha = std::max(0.0f, 1 - e / span);
      e += time.delta();
      co_await engine::next_frame();
    }
  }
}

// ---- The looks ----

void HeroSkinPopup::SetSkeleton(engine::anim::UiSkeleton* view, const Unitbase& row) {
  if (!view) return;
  // A view that already shows this data and skin is left as it is, so a refresh on the same row
  // does not set up its idle clip again.
  if (view->data_name() == row.SkeletonDataName && view->initial_skin == row.SkeletonSkinName &&
      view->initialized()) {
    return;
  }
  const SkeletonDataAsset asset =
      GameDataManager::Instance()->GetSkeletalAnimAsset(row.SkeletonDataName);
  Utils::SetSkeletonGraphics(view, asset, false, AnimState::StateToString(ANIMATION_CLIP::IDLE),
                             row.SkeletonSkinName, true, false, true);
}

void HeroSkinPopup::RefreshSkeleton() {
  const Unitbase* row = CurrentRow();
  if (!row) return;
  SetSkeleton(m_SDGraphic.get(), *row);
  SetSkeleton(m_SDMirrorGraphic.get(), *row);
  if (engine::anim::UiSkeleton* illust = m_SkinGraphic.get()) {
    // The illustration keeps its skeleton data and changes its skin, which is named by the row's
    // ID: row 1003 uses the skin "1003". The skeleton is initialized again for the new skin to
    // take effect.
    const std::string skin = std::to_string(row->ID);
    if (illust->initial_skin != skin) {
      illust->initial_skin = skin;
      if (illust->data) illust->initialize(true);
    }
  }
}

void HeroSkinPopup::RefreshSkinSlot() {
  const int32_t count = static_cast<int32_t>(liSkinUnitInfo.size());
  for (size_t i = 0; i < m_liSkinInfoSlot.size(); ++i) {
    SkinInfoSlot* slot = m_liSkinInfoSlot[i].get();
    if (!slot || count == 0) continue;
    // Slot 0 shows the look before the current one, slot 1 the current one and slot 2 the next.
    // With 4 rows and index 0 they show rows 3, 0 and 1; with 2 rows both outer slots show the
    // same look.
    const int32_t at =
        HeroSkinManager::WrapIndex(nCurrentIndex + static_cast<int32_t>(i) - 1, count);
    slot->InitSkinSlot(liSkinUnitInfo[static_cast<size_t>(at)].get(),
                       [this](int32_t id) { OnSlotClickCallback(id); });
    if (i == 1)
      slot->SetEnableBackgroundButton(false);
    else
      slot->SetActiveSkinShadow(true);
  }
  if (const Unitbase* row = CurrentRow(); row && m_SkinName) m_SkinName->SetLocaleKey(row->Name);
  RefreshButton();
}

// Hides both buttons first, so at most one is visible afterwards; in book mode or without a row
// neither is. A missing hero is passed to ButtonOf as skin 0.
void HeroSkinPopup::RefreshButton() {
  HeroScreens::SetShown(m_EquipButton ? &m_EquipButton->object() : nullptr, false);
  HeroScreens::SetShown(m_BuyButton ? &m_BuyButton->object() : nullptr, false);
  const Unitbase* row = CurrentRow();
  if (bIsBook || !row) return;
  const HeroSkinManager::SkinButton button =
      Skins().ButtonOf(*row, heroInfo ? heroInfo->skinid : 0);
  const bool wear = button.kind == HeroSkinManager::SkinButton::Kind::Wear;
  engine::ui::Button* shown = wear ? m_EquipButton.get() : m_BuyButton.get();
  LocalizeString* text = wear ? m_EquipBtnText.get() : m_BuyBtnText.get();
  if (shown) {
    shown->object().set_active(true);
    shown->interactable = button.enabled;
  }
  if (text) text->SetLocaleKey(button.key);
}

void HeroSkinPopup::PlayHeroVoice() {
  if (AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  // The line still playing is cut even when no new one follows.
  audio->Stop(TrackPlayType::VOICE);
  if (!heroInfo) return;
  // A look without an entry voice plays nothing.
  const auto* row = TableManager::Skin::FindVoice(heroInfo->GetSkinID(),
                                                  Helper_Skin::GetSkinKey(SkinKeyType::ENTRY));
  if (!row) return;
  const AssetBundleType bundle =
      Utils::ParseEnum<AssetBundleType>(row->AssetbundleType, AssetBundleType::Voice_UnitGeneral);
  audio->Play(bundle, TrackPlayType::VOICE, row->Valuse, false, false, 1.0f);
}

// ---- Controls ----

void HeroSkinPopup::OnSlotClickCallback(int32_t unitID) {
  PlayRoomSound(ButtonSound::Btn_Normal, true);
  // An ID that is not among the rows leaves the index unchanged.
  for (size_t i = 0; i < liSkinUnitInfo.size(); ++i) {
    if (liSkinUnitInfo[i] && liSkinUnitInfo[i]->ID == unitID) {
      nCurrentIndex = static_cast<int32_t>(i);
      break;
    }
  }
  RefreshSkinSlot();
  RefreshSkeleton();
}

void HeroSkinPopup::OnClick_Arrow(bool bIsLeft) {
  PlayRoomSound(ButtonSound::Btn_Normal, true);
  const int32_t count = static_cast<int32_t>(liSkinUnitInfo.size());
  // Steps round the ends: with 3 rows, right from index 2 goes to 0 and left from 0 goes to 2.
  nCurrentIndex = HeroSkinManager::WrapIndex(nCurrentIndex + (bIsLeft ? -1 : 1), count);
  RefreshSkinSlot();
  RefreshSkeleton();
}

void HeroSkinPopup::OnClick_Equip() {
  PlayRoomSound(ButtonSound::Btn_Normal, true);
  // The hero is read again by its ID, so the request carries the skin worn now and not the one
  // worn when the room opened.
  if (heroInfo) heroInfo = HeroManager::Instance()->FindHerobyHeroID(heroInfo->heroid);
  const Unitbase* row = CurrentRow();
  if (!heroInfo || !row) return;
  // The reply may come after the window is gone, so the callback holds a reference that it checks
  // instead of a plain pointer.
  engine::Ref<HeroSkinPopup> self(this);
  auto done = [self] {
    if (HeroSkinPopup* popup = self.get()) popup->OnEquipCallback();
  };
  // Choosing the type's own row means taking the skin off. For hero type 1001 wearing 1003, row
  // 1001 sends an unequip of 1003, and row 1002 sends an equip that replaces 1003 with 1002.
  if (row->ID == heroInfo->tableid)
    Skins().Send_UnEquipSkin(heroInfo->tableid, heroInfo->skinid, done);
  else
    Skins().Send_EquipSkin(heroInfo->tableid, heroInfo->skinid, row->ID, done);
}

// Runs after the equip or unequip request, including the one that follows a purchase; then bIsBuy
// is set and the equip sound is left out, since the buy sound has been played.
void HeroSkinPopup::OnEquipCallback() {
  if (!bIsBuy) PlayRoomSound(ButtonSound::Effect_Hero_Equip, true);
  InitializeSkin(unitBaseInfo, false, bIsBook);
  // The redraw above still used the old record. The hero is read again here so that the button and
  // the voice, which both depend on the worn skin, match the new look.
  if (heroInfo) heroInfo = HeroManager::Instance()->FindHerobyHeroID(heroInfo->heroid);
  RefreshButton();
  PlayHeroVoice();
  bIsBuy = false;
}

void HeroSkinPopup::OnClick_Buy() {
  PlayRoomSound(ButtonSound::Btn_Normal, true);
  auto* popup =
      GuiManager::Instance()->Show<BuySkinConfirmPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return;
  engine::Ref<HeroSkinPopup> self(this);
  popup->InitializePopup(CurrentRow(), [self](bool bought) {
    if (HeroSkinPopup* room = self.get()) room->OnBuyCallback(bought);
  });
}

void HeroSkinPopup::OnBuyCallback(bool isBuy) {
  if (!isBuy) return;
  PlayRoomSound(ButtonSound::Effect_Buy, true);
  // Set before the equip request, because OnEquipCallback reads it to choose the sound and clears
  // it afterwards.
  bIsBuy = true;
  OnClick_Equip();
}

void HeroSkinPopup::OnClick_Experience() {
  const Unitbase* row = CurrentRow();
  if (!unitBaseInfo || !row) return;
  // Hands over the type, hero, index and book flag before the scene changes, while the room still
  // holds them; the row index lets the room come back on the same look.
  Helper_GuiAction::OpenHeroInfo_SkinRoom(unitBaseInfo, heroInfo.get(), nCurrentIndex, bIsBook);
  BattleStageManager::Instance()->GoToBattleSceneForDemo(unitBaseInfo->ID, row->ID);
}

void HeroSkinPopup::OnExit() {
  // Also swallows a second press of back, since OnExitAnimation raises the flag.
  if (bIsPlayingAnimation) return;
  PlayRoomSound(ButtonSound::Effect_Back, false);
  OnExitAnimation();
}

// ---- The code-built template ----

namespace {

engine::anim::UiSkeleton* RoomSkeleton(engine::SceneObject& parent, const char* name,
                                       engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  return PopupTemplates::Child(parent, name, pos, size)->add_component<engine::anim::UiSkeleton>();
}

void BuildSkinRoom(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<HeroSkinPopup>();
  engine::SceneObject* letter = PopupTemplates::Stretched(root, "LetterBox");
  popup->m_LetterBoxCanvas = letter->add_component<engine::ui::CanvasGroup>();
  engine::SceneObject* content = PopupTemplates::Stretched(root, "Content");
  popup->m_Parent = content;
  popup->m_SkinGraphic = RoomSkeleton(*content, "Illust", {0, 300}, {800, 800});
  popup->m_SDGraphic = RoomSkeleton(*content, "Figure", {-200, -200}, {300, 300});
  popup->m_SDMirrorGraphic = RoomSkeleton(*content, "Mirror", {200, -200}, {300, 300});
  popup->m_SkinName = PopupTemplates::Label(*content, "Name", {0, -400}, {600, 50});
  // The order of creation matters: RefreshSkinSlot takes index 1 as the centre. The slots stand at
  // x -160, 0 and 160.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Thumb" + std::to_string(i);
    auto* slot = ItemSlotTemplate::Create<SkinInfoSlot>(*content, name.c_str());
    engine::ui::rect_of(slot->object()).anchored_position = {-160.0f + 160.0f * i, -550};
    popup->m_liSkinInfoSlot.push_back(slot);
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*content, "Left", {-400, -550}, &label)->on_click.add([popup] {
    popup->OnClick_Arrow(true);
  });
  PopupTemplates::ButtonWithLabel(*content, "Right", {400, -550}, &label)->on_click.add([popup] {
    popup->OnClick_Arrow(false);
  });
  // Equip and Buy lie on the same spot, which works because RefreshButton shows at most one of
  // them. The shared label variable has to be stored before the next button overwrites it.
  popup->m_EquipButton = PopupTemplates::ButtonWithLabel(*content, "Equip", {250, -700}, &label);
  popup->m_EquipBtnText = label;
  popup->m_EquipButton->on_click.add([popup] { popup->OnClick_Equip(); });
  popup->m_BuyButton = PopupTemplates::ButtonWithLabel(*content, "Buy", {250, -700}, &label);
  popup->m_BuyBtnText = label;
  popup->m_BuyButton->on_click.add([popup] { popup->OnClick_Buy(); });
  PopupTemplates::ButtonWithLabel(*content, "Experience", {-250, -700}, &label)
      ->on_click.add([popup] { popup->OnClick_Experience(); });
  PopupTemplates::ButtonWithLabel(root, "Back", {-450, 900}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
  popup->m_DoorSkeleton = RoomSkeleton(root, "Door", {0, 0}, {1080, 1920});
  // A fully transparent image stretched over the room and added after the other parts, so that it
  // lies over the controls while the door moves.
  engine::SceneObject* blocker = PopupTemplates::Stretched(root, "FrontGround");
  blocker->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  popup->m_FrontGround = blocker;
}

}  // namespace

// The window's methods are registered under the plain names but bound to the ById forms, because
// queued calls carry unit IDs and not row pointers.
void HeroSkinPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroSkinPopup", BuildSkinRoom);
  GuiManager::RegisterWindow<HeroSkinPopup>()
      .method("InitializeSkin", &HeroSkinPopup::InitializeSkinById)
      .method("InitializeFastSkin", &HeroSkinPopup::InitializeFastSkinById);
}
