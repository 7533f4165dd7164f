/*
 * Lays out the draw result popup and its cards in code, then runs a draw from the first face-down
 * card to the closing steps. InitializeResult stores the draw, SettingEffect places the cards from
 * the window's parameters, and a full set of cards first waits for the entrance animation's
 * events. Cards open by a tap, by the open-all sequence or by the skip button, and each reports
 * back through CallbackOpenCard. That method counts the closed cards down. At zero it shows the
 * exit buttons, then the auto-dismiss reward if there is one, then the review request or the
 * tutorial hook.
 */
#include "screens/gacha/GachaResultPopup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/presentation/AudioManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/gacha/GachaManager.h"
#include "content/gacha/GachaWishText.h"
#include "content/heroes/HeroWagonRules.h"
#include "core/ResourceManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/media/particles.h"
#include "engine/media/texture.h"
#include "engine/services/services.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Option_Game.h"
#include "platform/DravManager.h"
#include "tables/registry/Config.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;

constexpr const char* kEntranceCardIn = "card_in";
constexpr const char* kEntranceEffectIn = "effect_in";
constexpr int32_t kResultCardPlaces = GachaResultPopup::kEntranceCount;
constexpr engine::ui::Vec2 kResultCardSize{200, 300};

void SetResultObjectActive(engine::SceneObject* o, bool active) {
  if (o) o->set_active(active);
}

// The skeleton data is shared, so the cards, the entrance and the epic presentation all work from
// one loaded asset while each component keeps its own playback.
engine::anim::UiSkeleton* ResultSkeleton(
    engine::SceneObject& parent, const char* name,
    const std::shared_ptr<const engine::anim::SkeletonData>& data) {
  auto* skel =
      Child(parent, name, {0, 0}, kResultCardSize)->add_component<engine::anim::UiSkeleton>();
  skel->data = data;
  return skel;
}

// An atlas picture over its image; it takes no taps.
AtlasImage* ResultPicture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                          engine::ui::Vec2 size) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// The particle object is left inactive, so nothing plays while the popup is being built; whoever
// starts the effect has to activate it.
ParticleBase* ResultParticle(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = Child(parent, name, {0, 0}, kResultCardSize);
  auto* fx = o->add_component<ParticleBase>();
  engine::create_object("Main", o)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  o->set_active(false);
  return fx;
}

// A card 200 x 300: background, frame, the two opening skeletons, the information part (name and
// illustration), the new mark, the amount, the three particles and the card button over it all.
GachaResultCard* BuildResultCard(engine::SceneObject& root,
                                 const std::shared_ptr<const engine::anim::SkeletonData>& data) {
  engine::ui::rect_of(root).size_delta = kResultCardSize;
  auto* card = root.add_component<GachaResultCard>();
  card->m_canvasGroup = root.add_component<engine::ui::CanvasGroup>();
  card->m_CardBackground = ResultPicture(root, "Background", {0, 0}, kResultCardSize);
  card->m_CardFrame = ResultPicture(root, "Frame", {0, 0}, kResultCardSize);
  card->m_GeneralSkeleton = ResultSkeleton(root, "General", data);
  card->m_PropertySkeleton = ResultSkeleton(root, "Property", data);
  engine::SceneObject* info = Child(root, "Info", {0, 0}, kResultCardSize);
  // The name and the illustration hang under this one object, so both can be hidden while the card
  // is face down and shown together when it opens.
  card->m_Parent = info;
  card->m_TexutreIllust =
      Child(*info, "Illust", {0, 20}, {180, 240})->add_component<engine::ui::Image>();
  card->m_TexutreIllust->raycast_target = false;
  card->m_CardName = PopupTemplates::Label(*info, "Name", {0, -120}, {180, 40});
  card->m_newIconImage = ResultPicture(root, "New", {-70, 120}, {50, 50});
  engine::SceneObject* amount = Child(root, "Amount", {60, -120}, {60, 40});
  card->m_AmountParent = amount;
  card->m_Amount = PopupTemplates::Label(*amount, "Text", {0, 0}, {60, 40});
  card->m_EpicEffect01 = ResultParticle(root, "EpicEffect01");
  card->m_EpicEffect02 = ResultParticle(root, "EpicEffect02");
  card->m_RareEffect01 = ResultParticle(root, "RareEffect01");
  engine::SceneObject* button = PopupTemplates::Stretched(root, "Button");
  // Alpha 0 makes the image invisible, but it stays a raycast target, unlike the card's pictures,
  // and so gives the button its tap area.
  button->add_component<engine::ui::Image>()->color = {1, 1, 1, 0};
  button->add_component<engine::ui::Button>()->on_click.add(card, &GachaResultCard::OnClickCard);
  card->m_CardButton = button;
  return card;
}

// Returns the object and not the button, because SetButtons only switches objects on and off. A
// null handler leaves the button without a listener, as for "Get".
engine::SceneObject* ResultButton(engine::SceneObject& parent, const char* name,
                                  engine::ui::Vec2 pos, const char* key, GachaResultPopup* popup,
                                  void (GachaResultPopup::*handler)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  label->SetLocaleKey(key);
  if (handler) button->on_click.add(popup, handler);
  return &button->object();
}

void BuildGachaResultPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GachaResultPopup>(root);
  const std::shared_ptr<const engine::anim::SkeletonData> data =
      GachaResultPopup::LoadSkeletonData();

  engine::SceneObject* cards = Child(root, "Cards", {0, 100}, {1200, 700});
  // Places fill two rows of five, left to right. For i = 7 the column is 7 % 5 = 2, so x = -480 +
  // 480 = 0, and y = -170 puts it in the lower row.
  for (int32_t i = 0; i < kResultCardPlaces; ++i) {
    const float x = -480.0f + 240.0f * static_cast<float>(i % 5);
    const float y = i < 5 ? 170.0f : -170.0f;
    engine::SceneObject* place =
        Child(*cards, ("Place" + std::to_string(i)).c_str(), {x, y}, kResultCardSize);
    // The card is a child of its place, so a local position of zero always means its grid slot.
    // SettingCard relies on this to bring back cards that the entrance moved to its bones.
    engine::SceneObject* card = Child(*place, "Card", {0, 0}, kResultCardSize);
    popup->m_liGachaCard.emplace_back(BuildResultCard(*card, data));
  }
  auto* entrance =
      PopupTemplates::Stretched(root, "Entrance")->add_component<engine::anim::UiSkeleton>();
  entrance->data = data;
  entrance->starting_animation = "open";
  popup->m_gachaEffectSkel = entrance;

  popup->m_BackButton = ResultButton(root, "Back", {-300, -520}, "ui_localize_Check", popup,
                                     &GachaResultPopup::OnExit);
  popup->m_OpenButton = ResultButton(root, "Open", {0, -520}, "ui_localize_gacha_open_all", popup,
                                     &GachaResultPopup::OnClickFastOpen);
  popup->m_SkipButton = ResultButton(root, "Skip", {0, -520}, "ui_localize_skip", popup,
                                     &GachaResultPopup::OnClickSkipButton);
  popup->m_ShareButton = ResultButton(root, "Share", {480, 600}, "ui_localize_share", popup,
                                      &GachaResultPopup::OnClickShare);
  popup->m_GetButton = ResultButton(root, "Get", {0, -420}, "ui_localize_Check", popup, nullptr);

  LocalizeString* caption = nullptr;
  engine::ui::Button* retry = PopupTemplates::ButtonWithLabel(root, "Retry", {300, -520}, &caption);
  popup->m_RetryButton = GachaPriceButton::Attach(*retry, caption);

  engine::SceneObject* epic = PopupTemplates::Stretched(root, "Epic");
  auto* process = epic->add_component<GachaEpicEventProcess>();
  process->m_canvasGroup = epic->add_component<engine::ui::CanvasGroup>();
  process->m_BackSkeleton = ResultSkeleton(*epic, "BackSkeleton", data);
  process->m_FrontSkeleton = ResultSkeleton(*epic, "FrontSkeleton", data);
  engine::SceneObject* large = Child(*epic, "Card", {0, 0}, kResultCardSize);
  // The large card comes from the same builder as the small ones, so a change to the card layout
  // reaches both.
  process->m_resultCard = BuildResultCard(*large, data);
  process->m_effect01 = ResultParticle(*epic, "Effect01");
  process->m_effect02 = ResultParticle(*epic, "Effect02");
  process->m_effect03 = ResultParticle(*epic, "Effect03");
  popup->m_EpicEventProcess = process;
  // Starts hidden; SettingEffect hides it again for each new result, so a presentation from the
  // previous draw cannot stay over the new cards.
  epic->set_active(false);
}

void BuildGachaRewardPopup(engine::SceneObject& root) {
  RewardPopup::BuildLayout(root, *PopupTemplates::DimmedWindow<GachaRewardPopup>(root));
}

}  // namespace

// ---- GachaResultPopup ----

std::shared_ptr<const engine::anim::SkeletonData> GachaResultPopup::LoadSkeletonData() {
  // A set SkeletonSource takes the place of the asset bundle entirely. Without it a failed load
  // gives null, and the popup is then built with skeletons that have no data.
  if (SkeletonSource) return SkeletonSource();
  auto asset = ResourceManager::Instance()->LoadAsset<engine::anim::SkeletonDataAsset>(
      AssetBundleType::SkeletonUI_01, kSkeletonName, {"asset"});
  return asset ? asset->data() : nullptr;
}

// The fields are stored before SettingEffect because SettingCard reads them while it sets up the
// cards. SetButtons has to come after it, since m_nGachaCount is only known once the cards are
// placed. With one card no button shows at all, and the player opens it by tapping.
void GachaResultPopup::InitializeResult(int32_t index, const Row& row, bool isSingle,
                                        int32_t element, bool isProperty) {
  m_index = index;
  m_gachaTableData = row;
  m_bIsSingle = isSingle;
  m_nFactionID = element;
  m_bIsProperty = isProperty;
  if (GachaPriceButton* retry = m_RetryButton.get())
    retry->InitializeButton(index, row, isSingle, element);
  SettingEffect();
  SetButtons(false, m_nGachaCount > 1, false, false);
  // Only categories 1 to 3 have a log call; other categories pass silently. The overload without a
  // table row logs nothing.
  if (DravManager* drav = DravManager::Instance()) {
    switch (row.Category) {
      case 1:
        drav->Log_GenericGacha(row.GachaCount);
        break;
      case 2:
        drav->Log_PropertiesGacha(row.GachaCount);
        break;
      case 3:
        drav->Log_FriendGacha(row.GachaCount);
        break;
      default:
        break;
    }
  }
}

// For results that have no gacha table row. Marking the draw as single, however many cards it
// holds, keeps the retry button hidden, adds nothing to the review count and rules out the review
// request.
void GachaResultPopup::InitializeResult() {
  m_index = 0;
  m_gachaTableData = Row{};
  m_bIsSingle = true;
  m_nFactionID = 0;
  m_bIsProperty = true;
  SettingEffect();
  SetButtons(false, m_nGachaCount > 1, false, false);
}

// The share and get buttons are switched off on every call, whatever the arguments.
void GachaResultPopup::SetButtons(bool back, bool open, bool skip, bool retry) {
  SetResultObjectActive(m_BackButton.get(), back);
  SetResultObjectActive(m_OpenButton.get(), open);
  SetResultObjectActive(m_SkipButton.get(), skip);
  SetResultObjectActive(m_RetryButton ? &m_RetryButton->object() : nullptr, retry);
  SetResultObjectActive(m_ShareButton.get(), false);
  SetResultObjectActive(m_GetButton.get(), false);
}

void GachaResultPopup::SettingEffect() {
  // The open-all sequence and the old entrance handler are stopped before the cards are set up
  // again. Otherwise the sequence could open cards of the new draw, and the handler added below
  // would be registered twice.
  m_ieAnimation.stop();
  StopEntrance();
  SetResultObjectActive(m_EpicEventProcess ? &m_EpicEventProcess->object() : nullptr, false);
  const int32_t placed = SettingCard();
  m_nCardCount = m_nGachaCount = placed;
  engine::anim::UiSkeleton* entrance = m_gachaEffectSkel.get();
  // The entrance has one bone for each place, so it plays only when every place is filled. The
  // cards stay transparent until its "card_in" event; a smaller draw skips this and leaves them in
  // their grid slots.
  if (placed == kEntranceCount && entrance) {
    for (const auto& ref : m_liGachaCard)
      if (GachaResultCard* card = ref.get()) card->SetAlpha(0.0f);
    entrance->object().set_active(true);
    entrance->initialize(true);
    entrance->on_event.add(this, &GachaResultPopup::OnEntranceEvent);
  } else {
    SetResultObjectActive(entrance ? &entrance->object() : nullptr, false);
  }
}

// Matches result strings to card places by index and returns how many cards were really dealt. A
// string without a unit id leaves its place empty and uncounted, so the countdown in
// CallbackOpenCard does not wait for a card that cannot be opened.
int32_t GachaResultPopup::SettingCard() {
  m_dismissReward = ZKShare::Define::SProperty{};
  static const std::vector<std::string> kNoResults;
  const std::vector<std::string>& results = GetParams() ? *GetParams() : kNoResults;
  const bool single = results.size() == 1;
  const std::vector<int32_t>& dismiss = GachaManager::Instance()->GetAutoDismissList();
  const engine::Ref<GachaResultPopup> self(this);
  int32_t placed = 0;
  for (size_t i = 0; i < m_liGachaCard.size(); ++i) {
    GachaResultCard* card = m_liGachaCard[i].get();
    if (!card) continue;
    card->object().transform().set_local_position(engine::Vec3{});
    const std::optional<int32_t> unitId =
        i < results.size() ? GachaWishText::ResultUnitId(results[i]) : std::nullopt;
    if (i < results.size() && !unitId)
      engine::log::warning("gacha result: no unit id in \"" + results[i] + "\"; no card");
    card->object().set_active(unitId.has_value());
    if (!unitId) continue;
    ++placed;
    // Counted per card, not per hero: if the same listed unit is drawn three times, three dismiss
    // rewards are added to the total.
    if (std::ranges::find(dismiss, *unitId) != dismiss.end())
      HeroWagonRules::AddConfiguredDismissReward(m_dismissReward, 1);
    // The element look needs exactly one result here; with two or more, each card gets the
    // ordinary look even if m_bIsProperty is set. The callback goes through a Ref and checks it,
    // so it does nothing once the popup is gone.
    card->InitializeCard(m_bIsProperty && results.size() < 2, *unitId, m_nFactionID, single,
                         [self](bool isEpic) {
                           if (GachaResultPopup* p = self.get()) p->CallbackOpenCard(isEpic);
                         });
    card->object().transform().set_local_scale(engine::Vec3::one());
    const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(*unitId);
    // The chat announcement needs both hooks set and a logged-in chat. The review count goes up
    // once for each such hero, but not in a single draw.
    if (row && row->INITGrade > kLuckyGrade) {
      if (GachaResultHooks::ChatLogined && GachaResultHooks::ChatLogined() &&
          GachaResultHooks::ChatLucky)
        GachaResultHooks::ChatLucky(AccountManager::Instance()->NickName(), *unitId);
      if (!m_bIsSingle) DataStorage::DATA_PLAYRECORD::AddReviewCount(1);
    }
  }
  // Results past the last place are only logged. They are not part of the returned count, which
  // must match the cards that can be opened.
  for (size_t i = m_liGachaCard.size(); i < results.size(); ++i)
    engine::log::warning("gacha result: \"" + results[i] + "\" beyond the card places; no card");
  return placed;
}

// "card_in" reveals the cards and moves them onto the bones; "effect_in" ends the entrance.
void GachaResultPopup::OnEntranceEvent(const engine::anim::EventData& event) {
  engine::anim::UiSkeleton* entrance = m_gachaEffectSkel.get();
  if (!entrance) return;
  if (event.name == kEntranceCardIn) {
    engine::anim::Skeleton* skeleton = entrance->skeleton();
    const engine::Vec3 origin = entrance->object().transform().position();
    for (size_t i = 0; i < m_liGachaCard.size(); ++i) {
      GachaResultCard* card = m_liGachaCard[i].get();
      if (!card) continue;
      card->SetAlpha(1.0f);
      card->ShowEpicEffect();
      // The card is already visible at this point, so a missing skeleton or bone costs only the
      // move: the card stays in its grid slot.
      if (i >= static_cast<size_t>(kEntranceCount) || !skeleton) continue;
      // Bone names are padded to two digits: index 0 is "card_01", index 8 is "card_09" and index
      // 9 is "card_10".
      const std::string bone = i < 9 ? "card_0" + std::to_string(i + 1) : std::string("card_10");
      if (engine::anim::Bone* b = skeleton->find_bone(bone)) {
        // Bone coordinates are relative to the skeleton, so they are scaled to the scene and added
        // to the entrance's world position.
        card->object().transform().set_position(
            origin + engine::Vec3{b->world_x() * kBoneScale, b->world_y() * kBoneScale, 0.0f});
      }
    }
  } else if (event.name == kEntranceEffectIn) {
    StopEntrance();
    entrance->object().set_active(false);
  }
}

void GachaResultPopup::StopEntrance() {
  if (engine::anim::UiSkeleton* entrance = m_gachaEffectSkel.get())
    entrance->on_event.remove(this, &GachaResultPopup::OnEntranceEvent);
}

void GachaResultPopup::OnClickFastOpen() {
  SetButtons(false, false, true, false);
  m_ieAnimation.start(*this, CoAnimation(false), "GachaResultPopup.OpenAll");
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// Opens the closed cards one at a time in place order. In skip mode they keep their draw voice and
// use only the epic sound rule; otherwise their voices are turned off.
engine::Sequence GachaResultPopup::CoAnimation(bool skipMode) {
  if (!AudioManager::IsQuitting()) AudioManager::Instance()->Stop(TrackPlayType::VOICE);
  for (size_t i = 0; i < m_liGachaCard.size(); ++i) {
    engine::Ref<GachaResultCard> card = m_liGachaCard[i];
    if (!card || !card->object().active_self()) continue;
    // An open card must be passed over, because clicking it would open the hero preview in the
    // middle of the sequence.
    if (card->IsOpen()) {
      card->SetOffVoice();
      continue;
    }
    if (skipMode) {
      card->OnClickEpicSound(false);
    } else {
      card->SetOffVoice();
      card->OnClick(false);
    }
    // Holds back the next card until this one's animation ends. The reference is tested first, so
    // the wait also ends if the card is destroyed.
    co_await engine::wait_while([card] { return card && card->IsPlayingAnimation(); });
  }
}

void GachaResultPopup::OnClickSkipButton() {
  // The buttons are hidden before any card opens. If the loop below opens the last closed card,
  // CallbackOpenCard shows the exit buttons, and hiding them afterwards would take them away
  // again.
  SetButtons(false, false, false, false);
  m_ieAnimation.stop();
  bool common = false, rare = false;
  for (const auto& ref : m_liGachaCard) {
    GachaResultCard* card = ref.get();
    if (!card || !card->object().active_self() || card->IsOpen()) continue;
    // Only grades 1 and 2 open at once. The rest, epic cards included, are left to
    // CoAnimation(true) below, which still plays each of them in turn.
    if (!card->IsSlime() && !card->IsRare()) continue;
    common = common || card->IsSlime();
    rare = rare || card->IsRare();
    card->OnClickEpicSound(true);
  }
  // OnClickEpicSound leaves out the common and rare sounds, so they are played here, once per
  // grade and not once per card: six common and three rare cards give two sounds. Those still
  // running from earlier cards are stopped first.
  if (!AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    for (ButtonSound s : {ButtonSound::Effect_Gacha_Item, ButtonSound::Effect_Gacha_SS})
      audio->Stop(TrackPlayType::SFX, std::string(engine::enum_name(s)));
    if (common) PopupTemplates::PlayUiSound(ButtonSound::Effect_Gacha_Item);
    if (rare) PopupTemplates::PlayUiSound(ButtonSound::Effect_Gacha_SS);
  }
  m_ieAnimation.start(*this, CoAnimation(true), "GachaResultPopup.OpenAll");
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void GachaResultPopup::CallbackOpenCard(bool) {
  // Each card reports once, so a draw of ten counts from 10 to 0, and only the tenth report goes
  // on. The order in which the cards open does not matter.
  --m_nCardCount;
  if (m_nCardCount > 0) return;
  const bool retry = !m_bIsSingle;
  SetButtons(true, false, false, retry);
  if (GachaPriceButton* button = m_RetryButton.get(); button && retry)
    button->InitializeButton(m_index, m_gachaTableData, m_bIsSingle, m_nFactionID);
  if (!m_dismissReward.IsEmpty() && !GuiManager::IsQuitting()) {
    if (auto* reward =
            GuiManager::Instance()->Show<GachaRewardPopup>(GuiManager::ELayerType::Front, true)) {
      // The reward popup gets its own copy of the total, so a later draw can reset the member.
      // EndStep is left to its callback, and the return keeps it from running twice; if the popup
      // cannot be shown, EndStep runs directly below.
      reward->InitializePopup(std::make_shared<const ZKShare::Define::SProperty>(m_dismissReward),
                              true, [self = engine::Ref<GachaResultPopup>(this)] {
                                if (GachaResultPopup* p = self.get()) p->EndStep();
                              });
      return;
    }
  }
  EndStep();
}

// Asks only after draws not marked single, and not for old users or once the review is recorded as
// read. The count needed comes from the config and changes after the first request has been read.
bool GachaResultPopup::IsOpenReview() const {
  namespace Record = DataStorage::DATA_PLAYRECORD;
  if (m_bIsSingle || Record::GetReadReview()) return false;
  if (AccountManager::Instance()->GetUserData().olduser) return false;
  const int32_t needed = TableManager::Config::FindInt(
      Record::GetReadFirstReview() ? "Review.TryViewCount" : "Review.FirstViewCount");
  return Record::GetReviewCount() >= needed;
}

void GachaResultPopup::EndStep() {
  auto tutorial = [] {
    if (GachaResultHooks::BeginGachaEndTutorial) GachaResultHooks::BeginGachaEndTutorial();
  };
  if (IsOpenReview() && !GuiManager::IsQuitting()) {
    if (auto* review =
            GuiManager::Instance()->Show<ReviewRequestPopup>(GuiManager::ELayerType::Front, true)) {
      // The tutorial hook is handed on to run after the review request. The lambda captures
      // nothing, so it stays valid even if this popup is gone by then.
      review->InitializePopup(tutorial);
      return;
    }
  }
  tutorial();
}

void GachaResultPopup::OnExit() {
  // Leaving is refused while any card is still closed, so the reward and closing steps cannot be
  // passed by.
  if (m_nCardCount > 0) return;
  GuiBase::OnExit();
  OnExitEvent.raise();
}

void GachaResultPopup::OnClickShare() { m_share.start(*this, CoShare(), "GachaResultPopup.Share"); }

engine::Sequence GachaResultPopup::CoShare() {
  // Touch effects are hidden so that the tap on the share button does not appear in the picture.
  // The screen is read at the end of the frame, when it has been drawn.
  TouchEffectWindow::m_isTouchView = false;
  co_await engine::end_of_frame();
  engine::Texture2D shot(engine::Screen::width(), engine::Screen::height(), false);
  if (shot.read_pixels({0, 0, shot.width(), shot.height()}, 0, 0)) {
    if (engine::services::Services* s = engine::services::current(); s && s->share)
      s->share->share_file("Image.png", shot.encode_png());
  }
  co_await engine::next_frame();
  co_await engine::end_of_frame();
  // Restored from the saved option and not simply set to true, so a player who turned touch
  // effects off keeps them off.
  TouchEffectWindow::m_isTouchView = DataStorage::Option_Game::LoadTouchEffect();
}

void GachaResultPopup::OnLeave() {
  m_ieAnimation.stop();
  m_share.stop();
  StopEntrance();
}

// Each window needs both its layout template and its type registered. The reward popup is included
// because CallbackOpenCard shows it by type.
void GachaResultPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GachaResultPopup", BuildGachaResultPopup);
  engine::TemplateRegistry::add("UI/Popup/GachaRewardPopup", BuildGachaRewardPopup);
  GuiManager::RegisterWindow<GachaResultPopup>();
  GuiManager::RegisterWindow<GachaRewardPopup>();
}

// ---- GachaRewardPopup ----

void GachaRewardPopup::OnEnter() {
  RewardPopup::OnEnter();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Reward);
}
