/*
 * Shows a hero's artifact with the cost and gain of its next level, and plays the upgrade once the
 * server has answered. InitializePopup fills the screen from the hero record and also resets it
 * after an upgrade. OnClick_Upgrade sends the request; the reply goes to OnUpgradeCallback, which
 * starts the skeleton animation and a coroutine moving the icon with a bone. The skeleton's
 * completion leads to OnCompleteResult, which opens the result panel, and leaving that panel runs
 * InitializePopup again. bAnimationPlaying ties these steps together: it blocks input, keeps the
 * coroutine running and tells the upgrade's completion from the idle loop's.
 */
#include "screens/heroes/ui/HeroArtifactPopup.h"

#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/SignatureItemManager.h"
#include "content/items/ArtifactManager.h"
#include "content/items/ItemManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "model/ContentType.h"
#include "screens/heroes/ui/ArtifactInfomationPopup.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/quest/UnlockComponent.h"
#include "tables/Hooks.h"
#include "tables/registry/Equip.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

using HeroScreens::Gui;
using HeroScreens::SetShown;
using ZKShare::Define::SArtifact;
using ZKShare::Define::SHero;
using ZKShare::Define::Wealth;

// ---- ArtifactMaterial ----

std::string ArtifactMaterial::AmountText(int64_t owned, int64_t needed) {
  // The raw amounts are compared, so the colour stays right even where both shortened texts look
  // alike. Owning exactly the needed amount counts as enough: 5 of 5 uses kEnough, 4 of 5 kShort.
  return std::string("<b><color=") + (owned < needed ? kShort : kEnough) + ">" +
         Helper_Currency::ChangeMeasureToNumber(owned) + "</color></b>/" +
         Helper_Currency::ChangeMeasureToNumber(needed);
}

void ArtifactMaterial::InitializeEntity(const Rewards& reward) {
  rewardInfo = reward;
  // A reward that is neither an item nor a currency keeps both zeros and shows 0/0 in the kEnough
  // colour. An item without a table row still shows its needed amount, with 0 owned.
  int64_t owned = 0, needed = 0;
  if (reward.wealth == Wealth::ITEM) {
    if (const auto& row = reward.Item.tItem) {
      if (m_MaterialIcon) m_MaterialIcon->SetImage(AtlasType::UIICON, row->UISmallIcon);
      owned = ItemManager::Instance()->GetItemAmount(row->Index);
    }
    needed = reward.Item.Amount;
  } else if (reward.wealth == Wealth::CURRENCY) {
    Utils::SetCurrencySpritem(m_MaterialIcon.get(), reward.Currency.CurrencyType, false);
    owned = Helper_Currency::GetCurrency(reward.Currency.CurrencyType);
    needed = reward.Currency.Amount;
  }
  // Comes after the sprite is set, since the native size is taken from the sprite.
  if (m_MaterialIcon) m_MaterialIcon->SetNativeSize();
  if (m_Amount) m_Amount->SetCustomText(AmountText(owned, needed));
}

// ---- ArtifactUpgradeStatusGroup ----

void ArtifactUpgradeStatusGroup::Release() { ArtifactStatusEntity::GiveBack(liStatusEntity); }

// Fills the stars and stat lines for the step from artifact.level to the level above. The earlier
// lines are given back first, so repeated calls do not pile them up. At kMaxLevel there is no step
// to show, and the method returns with the lines released and the stars untouched.
void ArtifactUpgradeStatusGroup::InitializeGroup(const SArtifact& artifact,
                                                 const TableData::TableData_Equipment* equipment,
                                                 const std::string& color) {
  Release();
  artifactInfo = artifact;
  equipmentData = equipment;
  const int32_t level = artifact.level;
  if (level > HeroArtifactPopup::kMaxLevel - 1) return;
  for (size_t i = 0; i < m_liBefStar.size(); ++i) {
    const auto star = static_cast<int32_t>(i);
    // The left row lights as many stars as the level, the right row one more. At level 2 the left
    // shows stars 0 and 1, the right 0, 1 and 2.
    SetShown(m_liBefStar[i].get(), star < level);
    if (i < m_liAftStar.size()) SetShown(m_liAftStar[i].get(), star <= level);
  }
  const int32_t id = equipment ? equipment->Index : artifact.artifactid;
  // The lines work on a copy that carries the equipment row's index as its id, so the list of stat
  // types and their values are asked for the same id.
  SArtifact shown = artifact;
  shown.artifactid = id;
  for (auto type : ArtifactStatusEntity::ListedTypes(id, level)) {
    ArtifactStatusEntity* line =
        ArtifactStatusEntity::Take(ArtifactStatusEntity::kUpgradeTemplate, transform());
    if (!line) continue;
    // The line is recorded as soon as it is taken, because Release gives back what liStatusEntity
    // holds.
    liStatusEntity.emplace_back(line);
    line->InitializeStatus(type, shown, 1, color);
  }
}

// ---- ArtifactUpgradeResult ----

void ArtifactUpgradeResult::InitializeResult(const Shared<SHero>& hero,
                                             std::function<void()> exit) {
  // Stored before the check, so the exit button still leads back to the screen when there is no
  // artifact to show.
  OnExitCallback = std::move(exit);
  if (!hero || !hero->artifact) return;
  const SArtifact now = *hero->artifact;
  // The record already holds the new level, so the old state is rebuilt by taking one off. An
  // upgrade from 4 to 5 passes level 4 to the group, which therefore still draws its lines
  // although the artifact is now at the maximum.
  SArtifact before = now;
  before.level = now.level - 1;
  if (m_BefArtifact) {
    m_BefArtifact->InitItemBox(before);
    m_BefArtifact->SetEnableBackgroundButton(false);
  }
  if (m_AftArtifact) {
    m_AftArtifact->InitItemBox(now);
    m_AftArtifact->SetEnableBackgroundButton(false);
  }
  if (m_StatusGroup) {
    m_StatusGroup->InitializeGroup(before, TableManager::Equip::Find(now.artifactid),
                                   HeroArtifactPopup::kResultColor);
  }
  // Read at the new level, unlike the stat group above, which starts from the old one. The
  // description is hidden if that level has no row.
  const auto* row = TableManager::Artifact::Find(now.artifactid, now.level);
  SetShown(m_EffectDesc, row != nullptr);
  if (row && m_EffectDesc) m_EffectDesc->SetLocaleKey(row->EffectDesc);
}

void ArtifactUpgradeResult::OnClick_Exit() {
  // The panel is hidden before the callback, which refills the screen and takes the icon back out
  // from under this panel.
  object().set_active(false);
  if (OnExitCallback) OnExitCallback();
}

// ---- HeroArtifactPopup ----

void HeroArtifactPopup::SetArtifactSkel(const std::string& anim, bool loop) {
  engine::anim::UiSkeleton* skel = m_ArtifactSkel.get();
  if (!skel) return;
  // The start values are set before initialize, which restarts the skeleton with them.
  skel->starting_animation = anim;
  skel->starting_loop = loop;
  skel->initialize(true);
}

// Fills the whole screen from the hero record. It runs on opening, after the result panel's exit
// and when back closes that panel, so the first part undoes whatever the upgrade animation left
// behind.
void HeroArtifactPopup::InitializePopup(const Shared<SHero>& hero) {
  // 1.
  bAnimationPlaying = false;
  // Stopped before the icon is put back; a coroutine still running would go on writing the icon's
  // position.
  m_animation.stop();
  SetArtifactSkel("idle", true);
  if (m_ArtifactEf01) SetShown(&m_ArtifactEf01->object(), false);
  if (m_ArtifactEf02) SetShown(&m_ArtifactEf02->object(), false);
  if (m_ArtifactIcon && m_ArtifactParent) {
    // Back from the result panel, at the place it had before it rode the animation.
    if (!m_iconRest) m_iconRest = m_ArtifactIcon->transform().local_position();
    // The icon may sit under the result panel, so its parent is restored first and the rest
    // position, which is local to that parent, afterwards. The position is recorded on the first
    // call alone, as later ones may find the icon displaced by the bone.
    m_ArtifactIcon->object().set_parent(m_ArtifactParent.get(), false);
    m_ArtifactIcon->transform().set_local_position(*m_iconRest);
  }
  if (!hero || !hero->artifact) {
    // Calls the base directly, past this class's own OnExit and its handling of the result panel.
    GuiBase::OnExit();
    return;
  }
  // 2.
  heroInfo = hero;
  // A copy of the artifact as displayed. It stays at the old level during the upgrade animation,
  // while heroInfo already holds the new record, until this method runs again.
  artifactInfo = *hero->artifact;
  maxArtifactData = TableManager::Artifact::Find(artifactInfo, false);
  if (maxArtifactData && maxArtifactData->EquipID != artifactInfo.artifactid) {
    maxArtifactData = nullptr;  // the finder's fallback row belongs to no artifact of this id
  }
  equipData = TableManager::Equip::Find(artifactInfo.artifactid);
  // 3.
  if (m_ArtifactIcon) {
    m_ArtifactIcon->SetImage(AtlasType::UIARTIFACT,
                             (equipData ? equipData->IconName : "") + "_Big");
  }
  if (m_ArtifactName) m_ArtifactName->SetLocaleKey(equipData ? equipData->Name : "");
  // 4.
  SetShown(m_EffectTitle, maxArtifactData != nullptr);
  SetShown(m_EffectDesc, maxArtifactData != nullptr);
  if (maxArtifactData) {
    if (m_EffectTitle) {
      m_EffectTitle->SetLocaleKey(kEnhanceInfo, {std::to_string(maxArtifactData->EquipLV)});
    }
    if (m_EffectDesc) m_EffectDesc->SetLocaleKey(maxArtifactData->EffectDesc);
  }
  // 5.
  const bool max = artifactInfo.level >= kMaxLevel;
  if (m_UpgradeButton) m_UpgradeButton->interactable = !max;
  if (m_UpgradeUnlock) m_UpgradeUnlock->Refresh();
  // 6.
  SetShown(m_UpgradeStatusGroup, !max);
  SetShown(m_MaterialParent.get(), !max);
  SetShown(m_Arrow.get(), !max);
  SetShown(m_MaxUpgradeDesc.get(), max);
  // Cleared before the return below, so NeedRewards is empty at the maximum level and does not
  // keep the last upgrade's cost.
  liNeedRewards.clear();
  if (max) return;
  // 7.
  if (m_UpgradeStatusGroup)
    m_UpgradeStatusGroup->InitializeGroup(artifactInfo, equipData, kStatColor);
  // The same cost table as the signature items: the group of the row's AdvanceEquip.
  if (equipData) {
    // The cost is looked up for the level to be reached: an artifact at level 2 asks for level 3.
    // No cost found becomes an empty list, which hides all material entries below.
    liNeedRewards = SignatureItemManager::GetSignatureRequireCost(equipData, artifactInfo.level + 1)
                        .value_or(RewardList{});
  }
  for (size_t i = 0; i < m_liArtifactMaterial.size(); ++i) {
    ArtifactMaterial* material = m_liArtifactMaterial[i].get();
    if (!material) continue;
    // Entries past the end of the cost are hidden, since an earlier level may have used them. With
    // two costs, entries 0 and 1 are filled and entry 2 disappears.
    const bool used = i < liNeedRewards.size();
    SetShown(m_liArtifactMaterial[i], used);
    if (used) material->InitializeEntity(liNeedRewards[i]);
  }
}

void HeroArtifactPopup::OnClick_Upgrade() {
  // While the content is locked the tap goes to the unlock component instead, and no request is
  // sent.
  if (!Hooks::Value(RedDotSources::IsUnlockContent, false, ContentType::ArtifactUpgrade)) {
    if (m_UpgradeUnlock) m_UpgradeUnlock->OnClick_UnLockContent();
    return;
  }
  if (bAnimationPlaying || !heroInfo) return;
  // The reply may arrive after the popup has gone, so the callback holds a Ref and tests it. The
  // hero is tested too, because OnUpgradeCallback dereferences it unchecked.
  ArtifactManager::Instance()->Send_ArtifactReinforce(
      artifactInfo.artifactid, [popup = engine::Ref<HeroArtifactPopup>(this)](Shared<SHero> hero) {
        if (popup && hero) popup->OnUpgradeCallback(hero);
      });
}

// The connections are reset even if the skeleton is already gone, so a later call does not work
// with old ones. BindSkeleton and OnLeave both rely on being able to call this at any time.
void HeroArtifactPopup::UnbindSkeleton() {
  if (engine::anim::UiSkeleton* skel = m_ArtifactSkel.get()) {
    skel->on_event.remove(m_eventConnection);
    skel->on_complete.remove(m_completeConnection);
  }
  m_eventConnection = {};
  m_completeConnection = {};
}

void HeroArtifactPopup::BindSkeleton() {
  // Each upgrade binds again while the handlers of the last one are still connected, so they are
  // removed first. Otherwise every skeleton event would be handled once per upgrade made.
  UnbindSkeleton();
  engine::anim::UiSkeleton* skel = m_ArtifactSkel.get();
  if (!skel) return;
  m_eventConnection =
      skel->on_event.add([this](const engine::anim::EventData& e) { HandleSkeletonEvent(e); });
  m_completeConnection = skel->on_complete.add([this] { OnCompleteResult(); });
}

// The effects are switched on at the moments marked in the animation, by event name; other events
// are ignored. InitializePopup switches both off again, ready for the next upgrade.
void HeroArtifactPopup::HandleSkeletonEvent(const engine::anim::EventData& e) {
  if (e.name == "effect_01" && m_ArtifactEf01) {
    SetShown(&m_ArtifactEf01->object(), true);
  } else if (e.name == "effect_02" && m_ArtifactEf02) {
    SetShown(&m_ArtifactEf02->object(), true);
  }
}

// Needs a non-null hero, which OnClick_Upgrade has checked. The flag is raised before the signal,
// so a listener that tries to close this popup is already held off, and before the coroutine,
// whose loop ends as soon as the flag is false.
void HeroArtifactPopup::OnUpgradeCallback(const Shared<SHero>& hero) {
  bAnimationPlaying = true;
  OnUpgradeEvent.raise(*hero);
  heroInfo = hero;
  SetArtifactSkel("upgrade", false);
  PopupTemplates::PlayUiSound(ButtonSound::ArtifactUpgrade);
  BindSkeleton();
  if (object().active_in_hierarchy())
    m_animation.start(*this, CoAnimationUpdate(), "CoAnimationUpdate");
}

engine::Sequence HeroArtifactPopup::CoAnimationUpdate() {
  engine::Ref<AtlasImage> icon = m_ArtifactIcon;
  // The bone's offset is added to this fixed start and not to the current position, so it does not
  // build up from frame to frame. With the origin at (0, 0), a bone at (0.5, 1.2) puts the icon at
  // (50, 120).
  const engine::Vec3 origin = icon ? icon->transform().local_position() : engine::Vec3{};
  while (bAnimationPlaying) {
    // Looked up anew each frame instead of kept across the co_await. If the skeleton or the bone
    // is missing, the icon stays where it is for that frame.
    engine::anim::UiSkeleton* skel = m_ArtifactSkel.get();
    engine::anim::Skeleton* skeleton = skel ? skel->skeleton() : nullptr;
    const engine::anim::Bone* bone = skeleton ? skeleton->find_bone(kBone) : nullptr;
    if (icon && bone) {
      icon->transform().set_local_position(
          {origin.x + bone->world_x() * 100.0f, origin.y + bone->world_y() * 100.0f, 0.0f});
    }
    co_await engine::next_frame();
  }
}

void HeroArtifactPopup::OnCompleteResult() {
  if (!bAnimationPlaying) return;  // the idle loop's completions
  // Cleared first, so that the exit button and back work on the panel about to open. The coroutine
  // is stopped before the icon changes its parent, which keeps it from moving the icon inside the
  // panel.
  bAnimationPlaying = false;
  m_animation.stop();
  if (ArtifactUpgradeResult* result = m_ArtifactUpgradeParent.get()) {
    SetShown(&result->object(), true);
    // The panel keeps this callback after the call, so it holds a Ref to the popup and tests it.
    // It reads heroInfo when it runs, not when it is made.
    result->InitializeResult(heroInfo, [popup = engine::Ref<HeroArtifactPopup>(this)] {
      if (popup) popup->InitializePopup(popup->heroInfo);
    });
    // The icon moves under the panel so that it shows with it, keeping its local position;
    // InitializePopup brings it back.
    if (m_ArtifactIcon) m_ArtifactIcon->object().set_parent(&result->object(), false);
  }
  // An information popup that is open at the same time would still show the old level, so it is
  // refilled from the new record.
  if (auto* info = Gui().Find<ArtifactInfomationPopup>();
      info && info->object().active_in_hierarchy()) {
    info->InitializePopup(heroInfo);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Reward);
}

void HeroArtifactPopup::OnExit() {
  // Back is ignored during the animation, so the result panel is reached before the screen can be
  // left.
  if (bAnimationPlaying) return;
  if (ArtifactUpgradeResult* result = m_ArtifactUpgradeParent.get();
      result && result->object().active_self()) {
    // Only the panel goes, without its exit callback; the screen then shows the new level.
    result->object().set_active(false);
    InitializePopup(heroInfo);
    return;
  }
  GuiBase::OnExit();
}

// Hides the panel so that it is not still up when the popup is shown again, and disconnects the
// skeleton handlers, which capture this popup by plain pointer.
void HeroArtifactPopup::OnLeave() {
  if (m_ArtifactUpgradeParent) SetShown(&m_ArtifactUpgradeParent->object(), false);
  UnbindSkeleton();
}

// ---- Template ----

namespace {

using PopupTemplates::Child;

engine::SceneObject* Star(engine::SceneObject& parent, const std::string& name, float x) {
  engine::SceneObject* star = Child(parent, name.c_str(), {x, 0}, {40, 40});
  star->add_component<engine::ui::Image>();
  return star;
}

// A group 800 x 360: the two star rows at the top, the stat lines below them.
ArtifactUpgradeStatusGroup* StatusGroup(engine::SceneObject& parent, const char* name,
                                        engine::ui::Vec2 pos) {
  engine::SceneObject* root = Child(parent, name, pos, {800, 360});
  auto* group = root->add_component<ArtifactUpgradeStatusGroup>();
  engine::SceneObject* before = Child(*root, "BeforeStars", {-200, 150}, {300, 40});
  engine::SceneObject* after = Child(*root, "AfterStars", {200, 150}, {300, 40});
  // Both rows get kMaxLevel stars in level order, as InitializeGroup reads a star's index as its
  // level. The five sit at x -100, -50, 0, 50 and 100, centred on the row.
  for (int i = 0; i < HeroArtifactPopup::kMaxLevel; ++i) {
    const std::string n = "Star" + std::to_string(i);
    group->m_liBefStar.emplace_back(Star(*before, n, -100.0f + 50.0f * i));
    group->m_liAftStar.emplace_back(Star(*after, n, -100.0f + 50.0f * i));
  }
  return group;
}

engine::ui::Button* Button(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           const char* key) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  if (label) label->SetLocaleKey(key);
  return button;
}

ItemInfoSlot* Slot(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* at = Child(parent, name, pos, {120, 120});
  return ItemSlotTemplate::Create<ItemInfoSlot>(*at, "Slot");
}

// Builds the object tree and wires the references the popup's methods use. The button handlers
// capture plain pointers to components in this same tree.
void BuildHeroArtifactPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroArtifactPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  popup->m_ArtifactName = PopupTemplates::Label(*frame, "Name", {0, 680}, {800, 60});
  engine::SceneObject* skel = Child(*frame, "Skeleton", {0, 420}, {400, 400});
  popup->m_ArtifactSkel = skel->add_component<engine::anim::UiSkeleton>();
  popup->m_ArtifactParent = Child(*frame, "ArtifactParent", {0, 420}, {300, 300});
  engine::SceneObject* icon = Child(*popup->m_ArtifactParent, "Icon", {0, 0}, {300, 300});
  // The large icon takes no raycasts, so it does not catch taps meant for what lies beneath it.
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_ArtifactIcon = icon->add_component<AtlasImage>();
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* effect =
        Child(*frame, i == 0 ? "Effect01" : "Effect02", {0, 420}, {400, 400});
    auto* particle = effect->add_component<ParticleBase>();
    (i == 0 ? popup->m_ArtifactEf01 : popup->m_ArtifactEf02) = particle;
    // Hidden until the skeleton event of the matching name shows it.
    effect->set_active(false);
  }
  popup->m_EffectTitle = PopupTemplates::Label(*frame, "EffectTitle", {0, 180}, {800, 50});
  popup->m_EffectDesc = PopupTemplates::Label(*frame, "EffectDesc", {0, 120}, {800, 70});
  popup->m_UpgradeStatusGroup = StatusGroup(*frame, "Status", {0, -110});
  popup->m_Arrow = Child(*frame, "Arrow", {0, 40}, {60, 40});
  popup->m_Arrow->add_component<engine::ui::Image>();
  popup->m_MaxUpgradeDesc = Child(*frame, "MaxUpgrade", {0, -110}, {800, 80});
  PopupTemplates::Label(*popup->m_MaxUpgradeDesc, "Text", {0, 0}, {800, 80})
      ->SetLocaleKey("ui_localize_artifact_max_level");
  popup->m_MaterialParent = Child(*frame, "Materials", {0, -420}, {800, 120});
  // Three entries at x -250, 0 and 250, in the order in which InitializePopup assigns the costs.
  for (int i = 0; i < 3; ++i) {
    const std::string n = "Material" + std::to_string(i);
    engine::SceneObject* at =
        Child(*popup->m_MaterialParent, n.c_str(), {-250.0f + 250.0f * i, 0}, {220, 100});
    auto* material = at->add_component<ArtifactMaterial>();
    engine::SceneObject* iconAt = Child(*at, "Icon", {-60, 0}, {80, 80});
    iconAt->add_component<engine::ui::Image>()->raycast_target = false;
    material->m_MaterialIcon = iconAt->add_component<AtlasImage>();
    material->m_Amount = PopupTemplates::Label(*at, "Amount", {40, 0}, {140, 60});
    popup->m_liArtifactMaterial.emplace_back(material);
  }
  popup->m_UpgradeButton = Button(*frame, "Upgrade", {0, -600}, "ui_localize_upgrade");
  popup->m_UpgradeButton->on_click.add([popup] { popup->OnClick_Upgrade(); });
  // The lock component sits on the upgrade button itself and is set to the same content type that
  // OnClick_Upgrade tests, so the lock icon and the tap follow one condition.
  auto* unlock = popup->m_UpgradeButton->object().add_component<UnlockComponent>();
  unlock->m_eContentUnlockType = ContentType::ArtifactUpgrade;
  engine::SceneObject* lock = Child(popup->m_UpgradeButton->object(), "Lock", {-80, 0}, {40, 40});
  lock->add_component<engine::ui::Image>();
  unlock->m_lockIconObject = lock;
  unlock->m_UnlockObject.emplace();
  popup->m_UpgradeUnlock = unlock;
  Button(*frame, "Close", {440, 700}, "")->on_click.add([popup] { popup->OnExit(); });

  // The result panel over the screen.
  engine::SceneObject* panel = Child(*frame, "Result", {0, 0}, {1000, 1500});
  panel->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.8f};
  auto* result = panel->add_component<ArtifactUpgradeResult>();
  result->m_BefArtifact = Slot(*panel, "Before", {-200, 420});
  result->m_AftArtifact = Slot(*panel, "After", {200, 420});
  result->m_StatusGroup = StatusGroup(*panel, "Status", {0, 0});
  result->m_EffectDesc = PopupTemplates::Label(*panel, "EffectDesc", {0, -300}, {800, 80});
  Button(*panel, "Exit", {0, -600}, "ui_localize_confirm")->on_click.add([result] {
    result->OnClick_Exit();
  });
  // Starts hidden and is opened by OnCompleteResult. OnExit takes an active panel to mean that a
  // result is showing, so it must not be active from the start.
  panel->set_active(false);
  popup->m_ArtifactUpgradeParent = result;
}

}  // namespace

// Ties the template path to the builder above and makes the window type known to GuiManager.
// Nothing is built at this point.
void HeroArtifactPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroArtifactPopup", BuildHeroArtifactPopup);
  GuiManager::RegisterWindow<HeroArtifactPopup>();
}
