/*
 * Fills a hero square from a record or a unit row, passes its clicks on and builds its parts in
 * code. Init clears the slot, stores what is shown and writes each part through Cache(), which
 * finds the HeroSlotCache and also connects the button. The record is held twice, in the slot and
 * in its cache, and SetHero and Release set both together. While enabled, a slot listens to
 * HeroManagePopup and redraws level and picture when its own hero changes. HeroSlotInventory puts
 * selection, shade and ids on top of the click, and HeroSlotTemplates creates the objects the
 * cache points to.
 */
#include "screens/heroes/ui/HeroSlot.h"

#include <memory>
#include <string>
#include <utility>

#include "content/heroes/HeroManager.h"
#include "engine/assets/templates.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/HeroSlotSpread.h"

namespace {

void SetObjectActive(engine::SceneObject* o, bool active) {
  if (o) o->set_active(active);
}
void SetImageActive(AtlasImage* image, bool active) {
  if (image) image->object().set_active(active);
}

}  // namespace

engine::Color HeroScreens::LevelSyncColor(int32_t levelsync) {
  switch (levelsync) {
    case 2:
      return engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    case 1:
      return engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
    default:
      return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  }
}

// ---- HeroSlotCache ----

void HeroSlotCache::InitalizeCharacter(const std::string& spriteName) {
  AtlasImage* image = m_Character.get();
  if (!image) return;
  if (spriteName.empty()) {
    image->object().set_active(false);
    return;
  }
  image->SetImage(AtlasType::UIUNIT, spriteName);
  // Also switches the picture back on after an empty name or a missing sprite hid it in a reused
  // row.
  image->object().set_active(!image->IsLastedMissing());
}

void HeroSlotCache::SetProperty(int32_t factionID) {
  Utils::SetPropertySprite(m_ImageProperty.get(), factionID);
}
void HeroSlotCache::SetFrame(int32_t grade) {
  Utils::SetHeroSlotFrameSprite(m_ImageFrame.get(), grade);
}
void HeroSlotCache::SetBackground(int32_t grade) {
  Utils::SetHeroSlotBgSprite(m_ImageBackground.get(), grade);
}

void HeroSlotCache::SetLevel(int32_t level) {
  LocalizeString* label = m_cLevel.get();
  if (!label) return;
  label->SetLocaleKey("ui_localize_heroslot_level", {std::to_string(level)});
  // The colour comes from the cache's record, so SetSHero has to run before SetLevel. Without a
  // record the text changes and the label keeps its last colour.
  if (!m_sHero) return;
  label->SetColor(HeroScreens::LevelSyncColor(m_sHero->levelsync));
}

void HeroSlotCache::SetStar(int32_t count) {
  for (size_t i = 0; i < m_arrGradeStar.size(); ++i) {
    // The index is cast to signed so that a negative count hides all stars; compared as unsigned,
    // it would light them all.
    SetImageActive(m_arrGradeStar[i].get(), static_cast<int32_t>(i) < count);
  }
}

void HeroSlotCache::SetFlagSprite(AtlasType type, const std::string& spriteName) {
  if (AtlasImage* flag = m_Flag.get()) {
    flag->SetImage(type, spriteName);
    flag->SetNativeSize();
  }
}

void HeroSlotCache::SetAmount(int64_t amount, engine::ui::TextAnchor alignment, int size) {
  LocalizeString* label = m_amount.get();
  if (!label) return;
  label->SetCustomText(amount < 1 ? std::string() : std::to_string(amount));
  label->SetAlignment(alignment);
  label->SetSize(size);
}

void HeroSlotCache::CharacterMirrorX(bool mirror) {
  AtlasImage* image = m_Character.get();
  if (!image) return;
  engine::Vec3 scale = image->object().transform().local_scale();
  // Only x is overwritten, with exactly 1 or -1, so a different width scale set on the picture is
  // lost while y and z stay.
  scale.x = mirror ? -1.0f : 1.0f;
  image->object().transform().set_local_scale(scale);
}

void HeroSlotCache::SetActiveShade(bool active, bool epic) {
  AtlasImage* shade = m_Shade.get();
  if (!shade) return;
  // The sprite is chosen only when the shade is switched on, so callers that hide it can pass
  // either value for epic.
  if (active) shade->SetAtlas(AtlasType::UIUNIT, DefineSpriteAtlas::UNITSHADE[epic ? 1 : 0]);
  shade->object().set_active(active);
}

void HeroSlotCache::SetActiveFrozen(bool active, bool epic) {
  AtlasImage* frozen = m_frozen.get();
  if (!frozen) return;
  if (active) frozen->SetAtlas(AtlasType::UIUNIT, DefineSpriteAtlas::UNITFROZEN[epic ? 1 : 0]);
  frozen->object().set_active(active);
}

void HeroSlotCache::OnDefaultLongPress() {
  if (!m_sHero || m_sHero->heroid == 0) return;
  const int32_t heroID = m_sHero->heroid;
  if (GetRantHeroID) {
    if (Shared<ZKShare::Define::SMercenaryRented> rent = GetRantHeroID(heroID)) {
      HeroManagePopup::Open("InitializeMercenary",
                            {rent->playerid, int64_t{rent->heroid}, true, true});
      return;
    }
  }
  // A hero that isn't among the owned ones still opens the popup, with hero id 0.
  Shared<ZKShare::Define::SHero> owned = HeroManager::Instance()->FindHerobyHeroID(heroID);
  HeroManagePopup::Open("InitalizeHero",
                        {int64_t{owned ? owned->heroid : 0}, int64_t{0}, false, false});
}

void HeroSlotCache::on_start() {
  CustomButton* button = m_Button.get();
  if (!button) return;
  // A long press already assigned, as BuildCache does, is kept; looking on the button alone would
  // miss it there and add a second one.
  if (!m_buttonLongPress) {
    m_buttonLongPress = button->object().get_component<ButtonLongPress>();
    if (!m_buttonLongPress) m_buttonLongPress = button->object().add_component<ButtonLongPress>();
  }
  // The default gives way to a listener added before start. A list emptied before start counts as
  // unused and receives the default, so RemoveLongPress takes lasting effect only after this has
  // run.
  if (m_buttonLongPress->onLongPress.count() == 0) {
    m_buttonLongPress->onLongPress.add(this, &HeroSlotCache::OnDefaultLongPress);
  }
}

// ---- HeroSlot ----

HeroSlotCache* HeroSlot::Cache() {
  // Searches the direct children first, then the slot's own object, and keeps the result. One of
  // them must carry a HeroSlotCache before Init, because Clear reaches SetFrame and SetBackground,
  // which use the answer unchecked.
  if (!m_cHeroSlotCache) {
    for (engine::SceneObject* child : object().children()) {
      if (auto* c = child->get_component<HeroSlotCache>()) {
        m_cHeroSlotCache = c;
        break;
      }
    }
    if (!m_cHeroSlotCache) m_cHeroSlotCache = object().get_component<HeroSlotCache>();
  }
  HeroSlotCache* cache = m_cHeroSlotCache.get();
  // Nearly all setters come through here, so the flag keeps the button from being connected again
  // on each call. The lambda calls the virtual OnClick, which lets HeroSlotInventory's override
  // handle the click.
  if (cache && !m_clickWired && cache->m_Button) {
    cache->m_Button->AddEvent([this] { OnClick(); });
    m_clickWired = true;
  }
  return cache;
}

void HeroSlot::Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) {
  // Clear drops the old record first; without it, SetHero would return early when the same record
  // is shown again.
  Clear();
  SetHero(hero);
  // Stored before the null check, so a click on a slot without a hero still calls back, with a
  // null record.
  OnClickHeroAction = std::move(onClick);
  OnClickUnitBaseAction = nullptr;
  SetActiveProperty(true);
  SetActiveLevel(true);
  if (!hero) return;
  // The picture follows the skin's row, while faction and the epic mark follow m_baseInfo, the row
  // of the hero's tableid.
  const Unitbase* shown = TableManager::Unit::Base::Find(hero->GetSkinID());
  InitalizeCharacter(shown ? shown->SkeletonDataName : std::string());
  SetProperty(m_baseInfo ? m_baseInfo->FactionID : 0);
  SetOriginalEpicIcon(IsEpic());
  SetFrame(hero->grade);
  SetBackground(hero->grade);
  SetLevel(hero->level);
  // Stars start above grade 10: grade 13 shows 3, and grade 4 gives -6, which shows none.
  SetStar(hero->grade - 10);
  SetReddot(false);
}

void HeroSlot::Init(const Unitbase* unit, std::function<void(const Unitbase*)> onClick) {
  Clear();
  // Has to follow Clear, whose SetHero(nullptr) resets the row, and precede IsEpic, which reads
  // it.
  m_baseInfo = unit;
  OnClickHeroAction = nullptr;
  OnClickUnitBaseAction = std::move(onClick);
  if (!unit) return;
  InitalizeCharacter(unit->SkeletonDataName);
  SetFrame(unit->INITGrade);
  SetBackground(unit->INITGrade);
  SetProperty(unit->FactionID);
  SetActiveProperty(false);
  SetActiveLevel(false);
  SetOriginalEpicIcon(IsEpic());
}

void HeroSlot::Clear() {
  SetHero(nullptr);
  SetActiveCharacter(false);
  ClearFrameBackground();
  SetActiveLevel(false);
  SetActiveProperty(false);
  SetActiveSelected(false);
  if (HeroSlotCache* cache = Cache()) cache->SetActiveShade(false, false);
  SetActiveFlag(false);
  SetActiveLock(false);
  SetOriginalEpicIcon(false);
  SetReddot(false);
  SetStar(0);
  SetAmount(0, engine::ui::TextAnchor::MiddleRight, 24);
}

void HeroSlot::Release() {
  auto blank = std::make_shared<SHero>();
  // Sets the record directly instead of through SetHero, so m_baseInfo keeps the former hero's
  // row, and IsEpic and GetUnitType go on answering for it.
  m_shero = blank;
  if (HeroSlotCache* cache = Cache()) cache->SetSHero(blank);
}

void HeroSlot::OnClick() {
  // Each Init sets one callback and empties the other, so after an Init at most one of these runs.
  if (OnClickHeroAction) OnClickHeroAction(m_shero);
  if (OnClickUnitBaseAction) OnClickUnitBaseAction(m_baseInfo);
}

void HeroSlot::BindEvent() {
  // Makes binding repeatable: an earlier registration is taken off first. m_bound in turn lets
  // on_disable and on_destroy both call RemoveEvent.
  RemoveEvent();
  HeroManagePopup::OnChangeSingleHeroEvent.add(this, &HeroSlot::HandlerChangeEvent);
  m_bound = true;
}

void HeroSlot::RemoveEvent() {
  if (!m_bound) return;
  HeroManagePopup::OnChangeSingleHeroEvent.remove(this, &HeroSlot::HandlerChangeEvent);
  m_bound = false;
}

void HeroSlot::HandlerChangeEvent(const SHero& hero) {
  if (!m_shero || m_shero->heroid != hero.heroid) return;
  // The signal lends its hero only for the call, so the slot keeps a copy. The new pointer also
  // gets past SetHero's test for an already shown record. The copy is a plain SHero, without the
  // fields of a derived record.
  SetHero(std::make_shared<SHero>(hero));
  SetLevel(m_shero->level);
  const int32_t shownID = m_shero->GetSkinID();
  const Unitbase* shown = m_baseInfo && m_baseInfo->ID == shownID
                              ? m_baseInfo
                              : TableManager::Unit::Base::Find(shownID);
  InitalizeCharacter(shown ? shown->SkeletonDataName : std::string());
  OnChangeHeroEvent.raise(*this);
}

void HeroSlot::SetHero(Shared<SHero> hero) {
  // Only a non-null record may return early. After the unit Init, m_shero is null while m_baseInfo
  // is set, so a null hero has to go on and reset the row; otherwise Clear would leave the old
  // type behind.
  if (hero && hero == m_shero) return;
  m_shero = hero;
  if (HeroSlotCache* cache = Cache()) cache->SetSHero(hero);
  m_baseInfo = hero ? TableManager::Unit::Base::Find(hero->tableid) : nullptr;
}

UnitType HeroSlot::GetUnitType() const {
  if (!m_baseInfo) return UnitType::HERO;
  const UnitType* type = engine::enum_table<UnitType>().find(m_baseInfo->UnitType);
  // A type name the enum lacks counts as HERO, the same as a slot without a unit row.
  return type ? *type : UnitType::HERO;
}

void HeroSlot::SetReddot(bool active) { SetObjectActive(m_redDot.get(), active); }
void HeroSlot::SetActiveLock(bool active) {
  if (HeroSlotCache* c = Cache()) SetImageActive(c->m_Lock.get(), active);
}
void HeroSlot::SetOriginalEpicIcon(bool active) {
  if (HeroSlotCache* c = Cache()) SetImageActive(c->m_originalEpicIcon.get(), active);
}
void HeroSlot::SetActiveSelected(bool active) {
  if (HeroSlotCache* c = Cache()) SetObjectActive(c->m_Selected.get(), active);
}
void HeroSlot::SetActiveCharacter(bool active) {
  if (HeroSlotCache* c = Cache()) SetImageActive(c->m_Character.get(), active);
}
void HeroSlot::SetActiveFlag(bool active) {
  HeroSlotCache* c = Cache();
  if (!c || !c->m_Flag) return;
  c->m_Flag->object().set_active(active);
  if (active) c->m_Flag->SetNativeSize();
}
void HeroSlot::SetActiveProperty(bool active) {
  if (HeroSlotCache* c = Cache()) SetObjectActive(c->m_PropertyParent.get(), active);
}
void HeroSlot::SetActiveLevel(bool active) {
  if (HeroSlotCache* c = Cache()) SetObjectActive(c->m_LevelParent.get(), active);
}
void HeroSlot::SetActiveShade(bool active) {
  // The look depends on m_baseInfo, so the hero or unit has to be set before the shade is shown.
  if (HeroSlotCache* c = Cache()) c->SetActiveShade(active, IsEpic());
}
void HeroSlot::SetActiveFrozen(bool active) {
  if (HeroSlotCache* c = Cache()) c->SetActiveFrozen(active, IsEpic());
}

void HeroSlot::ClearFrameBackground() {
  SetFrame(1);
  SetBackground(1);
}

void HeroSlot::SetChangeFramebyName() {
  HeroSlotCache* c = Cache();
  if (!c) return;
  if (c->m_ImageFrame) c->m_ImageFrame->SetAtlas(AtlasType::UIUNIT, "Gray_Character_Frame1");
  if (c->m_ImageBackground)
    c->m_ImageBackground->SetAtlas(AtlasType::UIUNIT, "Gray_Character_Slot1");
}

void HeroSlot::AddLongPressEvent(std::function<void()> action) {
  HeroSlotCache* c = Cache();
  if (c && c->m_buttonLongPress) c->m_buttonLongPress->onLongPress.add(std::move(action));
}
void HeroSlot::RemoveLongPress() {
  HeroSlotCache* c = Cache();
  if (c && c->m_buttonLongPress) c->m_buttonLongPress->onLongPress.clear();
}
void HeroSlot::SetLongPressEvent(std::function<void()> action) {
  // Clears the default action as well, so the given one is the only listener left.
  RemoveLongPress();
  AddLongPressEvent(std::move(action));
}

// ---- HeroSlotInventory ----

void HeroSlotInventory::Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) {
  HeroSlot::Init(hero, std::move(onClick));
  // Plain copies for OnClickUnit_New, 0 without a hero. The unit overload comes unchanged from
  // HeroSlot and doesn't set them, and PlayerID is left to SetMercenaryInfo.
  TableID = hero ? hero->tableid : 0;
  HeroID = hero ? hero->heroid : 0;
}

void HeroSlotInventory::OnClick() {
  HeroSlot::OnClick();
  if (OnClickUnit) {
    // The callback decides the new state. If the slot is unselected and it answers true, the frame
    // and shade go on and m_selectSound plays; if it answers false, nothing is redrawn and
    // m_unSelectSound plays. IsSelected is compared after the call, so a callback that already
    // used SetSelected causes no second redraw.
    const bool answer = OnClickUnit(m_shero, IsSelected, IsShaded, PlayerID);
    if (answer != IsSelected) {
      IsSelected = answer;
      SetActiveSelected(answer);
      SetShade(answer);
    }
    const ButtonSound sound = answer ? m_selectSound : m_unSelectSound;
    if (sound != ButtonSound::None) PopupTemplates::PlayUiSound(sound);
  } else if (OnClickUnit_New) {
    OnClickUnit_New(TableID, HeroID, PlayerID);
  }
}

// Keeps IsShaded in step with the overlay. Calling SetActiveShade directly would leave OnClickUnit
// with an outdated flag.
void HeroSlotInventory::SetShade(bool shade) {
  IsShaded = shade;
  SetActiveShade(shade);
}

void HeroSlotInventory::SetMercenaryInfo(const Shared<SHero>& hero) {
  // The cast looks at the record's real type, so pass the rented record itself: a copy made as a
  // plain SHero, or a null hero, counts as not hired and sets PlayerID to 0.
  auto rent = std::dynamic_pointer_cast<ZKShare::Define::SMercenaryRent>(hero);
  IsHiredUnit = rent != nullptr;
  PlayerID = rent ? rent->playerid : 0;
}

// Sets the state from code, without asking OnClickUnit or playing a sound.
void HeroSlotInventory::SetSelected(bool selected) {
  IsSelected = selected;
  SetActiveSelected(selected);
  SetShade(selected);
}

int32_t HeroSlotInventory::GetUnitGrade() const {
  // The record's own grade goes before the type's initial grade, which serves slots filled from a
  // unit row.
  if (m_shero) return m_shero->grade;
  return m_baseInfo ? m_baseInfo->INITGrade : 0;
}

// ---- The code-built template ----

HeroSlotCache* HeroSlotTemplates::BuildCache(engine::SceneObject& root, float size, int stars) {
  using engine::ui::Vec2;
  engine::ui::rect_of(root).size_delta = {size, size};
  engine::SceneObject* parts = PopupTemplates::Stretched(root, "Cache");
  auto* cache = parts->add_component<HeroSlotCache>();
  auto image = [&](engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 box) {
    engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, box);
    // Pictures ignore raycasts, so they can't catch a press meant for the button they share the
    // square with.
    o->add_component<engine::ui::Image>()->raycast_target = false;
    return o->add_component<AtlasImage>();
  };
  auto label = [&](engine::SceneObject& parent, const char* name, Vec2 pos) {
    return PopupTemplates::Label(parent, name, pos, {size, 30});
  };
  const Vec2 full{size, size};
  cache->m_ImageBackground = image(*parts, "Background", {0, 0}, full);
  cache->m_Character = image(*parts, "Character", {0, 0}, full);
  cache->m_ImageFrame = image(*parts, "Frame", {0, 0}, full);
  engine::SceneObject* property =
      PopupTemplates::Child(*parts, "Property", {-size / 3, size / 3}, {40, 40});
  cache->m_PropertyParent = property;
  cache->m_ImageProperty = image(*property, "Icon", {0, 0}, {40, 40});
  engine::SceneObject* level = PopupTemplates::Child(*parts, "Level", {0, -size / 3}, {size, 30});
  cache->m_LevelParent = level;
  cache->m_cLevel = label(*level, "Text", {0, 0});
  cache->m_amount = label(*parts, "Amount", {0, -size / 3});
  for (int i = 0; i < stars; ++i) {
    const std::string name = "Star" + std::to_string(i);
    // Stars sit side by side, 15 apart from the left edge: at size 150, x runs -75, -60, -45 and
    // so on, with y at 75.
    cache->m_arrGradeStar.push_back(
        image(*parts, name.c_str(), {-size / 2 + 15.0f * i, size / 2}, {15, 15}));
  }
  cache->m_originalEpicIcon = image(*parts, "Epic", {size / 3, size / 3}, {30, 30});
  cache->m_Flag = image(*parts, "Flag", {size / 3, -size / 3}, {30, 30});
  cache->m_Lock = image(*parts, "Lock", {0, 0}, {40, 40});
  cache->m_Shade = image(*parts, "Shade", {0, 0}, full);
  cache->m_frozen = image(*parts, "Frozen", {0, 0}, full);
  engine::SceneObject* selected = PopupTemplates::Child(*parts, "Selected", {0, 0}, full);
  selected->add_component<engine::ui::Image>()->raycast_target = false;
  cache->m_Selected = selected;
  engine::SceneObject* button = PopupTemplates::Child(*parts, "Button", {0, 0}, full);
  button->add_component<engine::ui::Image>();
  cache->m_Button = button->add_component<CustomButton>();
  cache->m_Button->m_ButtonObjectList = {button};
  // A press goes to the first down handler above the hit picture: the long press sits on a
  // picture of its own over the button, whose click still reaches the button.
  engine::SceneObject* hold = PopupTemplates::Stretched(*button, "LongPress");
  hold->add_component<engine::ui::Image>();
  // Assigned here so that on_start only has to add the default listener to it.
  cache->m_buttonLongPress = hold->add_component<ButtonLongPress>();
  return cache;
}

engine::SceneObject* HeroSlotTemplates::BuildRedDot(engine::SceneObject& root, float size) {
  engine::SceneObject* dot =
      PopupTemplates::Child(root, "RedDot", {size / 2 - 10, size / 2 - 10}, {20, 20});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  dot->set_active(false);
  return dot;
}

void HeroSlotTemplates::RegisterTemplates() {
  // Build runs with its default size of 150 and five stars.
  engine::TemplateRegistry::add(kInventorySlot,
                                [](engine::SceneObject& root) { Build<HeroSlotInventory>(root); });
}

void HeroSlotTemplates::InstallSupportRow() {
  HeroSlotSpread::InitHeroSlot = [](engine::SceneObject& slot, const ZKShare::Define::SHero& hero) {
    // Init keeps a shared record beyond this call, so the referenced hero is copied into a new
    // one. The null callback leaves clicks without an action.
    if (HeroSlot* s = slot.get_component<HeroSlot>())
      s->Init(std::make_shared<ZKShare::Define::SHero>(hero), nullptr);
  };
}
