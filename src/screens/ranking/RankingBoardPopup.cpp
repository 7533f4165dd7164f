/*
 * Fills the ranking overview, leads from an entry's tap to its board's rank list, and builds the
 * templates of both popups. An entry reads its first place and red dot from RankBoardManager; its
 * tap sends the board's request, and the value and own rank that come back pass through
 * CallbackOpenCategoryPopup to OpenRankPopup. Faction entries reuse the base view but send their
 * request by faction number. A claimed milestone reaches the entries through a static event, so
 * their dots follow without a refill. Register has to run before these windows are shown.
 */
#include "screens/ranking/RankingBoardPopup.h"

#include <array>
#include <utility>

#include "content/ranking/RankBoardManager.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/ranking/RankingBoardCategoryRankPopup.h"
#include "screens/ranking/RankingBoardRewardPopup.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/helpers/RichText.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using T = RankingBoardType;

namespace {

RankBoardManager& Boards() { return *RankBoardManager::Instance(); }

}  // namespace

// ---- A board's entry ----

void RankBoardCategoryEntity::InitializeEntity(RankingBoardType type) {
  // The type is stored before the view is set because RefreshRedDot, the last step of
  // SetStatusView, reads m_eBoardType and not the parameter.
  m_eBoardType = type;
  SetStatusView(type);
}

// Only campaign, hard campaign and tower have their first place filled here. Another type gets
// just its title and red dot, which the faction override builds on when it adds its own first
// place.
void RankBoardCategoryEntity::SetStatusView(RankingBoardType type) {
  if (LocalizeString* title = m_Tilte.get())
    title->SetLocaleKey(LocalizeManager::GetRankingBoardTitle(type));
  if (type == T::CAMPAIGN || type == T::HARDCAMPAIGN) {
    // Binding to a const reference keeps the record alive to the end of the branch, whether the
    // getter returns a reference or a temporary, so the raw pointer handed to ShowFirstPlace stays
    // valid for the call.
    const auto& first =
        type == T::CAMPAIGN ? Boards().GetCampaignTopRanker() : Boards().GetHardCampaignTopRanker();
    ShowFirstPlace(first.get(), first ? first->campaign : std::string());
  } else if (type == T::TOWER) {
    const auto& first = Boards().GetTowerTopRanker();
    ShowFirstPlace(first.get(), first ? std::to_string(first->floor) + "F" : std::string());
  }
  RefreshRedDot();
}

// A null player clears name and value and resets the icon, so an entry that is filled again keeps
// nothing of an earlier first place. The value is dropped too in that case, whatever the caller
// passed.
void RankBoardCategoryEntity::ShowFirstPlace(const D::SMiniPlayer* player, std::string value) {
  if (LocalizeString* name = m_Nickname.get())
    name->SetCustomText(player ? RichText::Escape(player->nickname) : std::string());
  if (LocalizeString* floor = m_Floor.get()) floor->SetCustomText(player ? std::move(value) : "");
  PlayerProfileSlot* slot = m_ProfileSlot.get();
  if (!slot) return;
  if (!player) {
    slot->InitializeSlot(PlayerProfileInfo(), nullptr, false);
    return;
  }
  // The tap handler takes the player id from the info it is handed and captures nothing, so it
  // does not depend on the player pointer, which is only good during this call.
  slot->InitializeSlot(
      PlayerProfileInfo(PlayerProfileType::GENERIC, *player),
      [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
      false);
}

void RankBoardCategoryEntity::RefreshRedDot() {
  if (engine::SceneObject* dot = m_RedDot.get())
    dot->set_active(Boards().IsPossiableReward(m_eBoardType));
}

// The three requests share one callback of value text and own rank. Other types send nothing from
// here; the faction entries replace this method with their own request.
void RankBoardCategoryEntity::OnClick() {
  auto open = [this](std::string floor, int32_t rank) {
    CallbackOpenCategoryPopup(std::move(floor), rank);
  };
  switch (m_eBoardType) {
    case T::CAMPAIGN:
      Boards().Send_CampaignBoard(open);
      break;
    case T::TOWER:
      Boards().Send_TowerBoard(open);
      break;
    case T::HARDCAMPAIGN:
      Boards().Send_HardCampaignBoard(open);
      break;
    default:
      break;
  }
}

void RankBoardCategoryEntity::CallbackOpenCategoryPopup(std::string floor, int32_t rank) {
  // Tower values arrive as a bare floor number, so the suffix is added here just as SetStatusView
  // does for the first place: "12" becomes "12F". Campaign values pass through unchanged.
  OpenRankPopup(m_eBoardType, rank, m_eBoardType == T::TOWER ? floor + "F" : std::move(floor));
}

void RankBoardCategoryEntity::OpenRankPopup(RankingBoardType type, int32_t rank,
                                            std::string value) {
  // Type, rank and value are captured by value, so the wipe's callback needs neither the entry nor
  // the reply that started it. The popup is filled only if Show returns one.
  LobbyWipe([type, rank, value = std::move(value)] {
    if (auto* popup = GuiManager::Instance()->Show<RankingBoardCategoryRankPopup>(
            GuiManager::ELayerType::Front, true))
      popup->InitializePopup(type, rank, value);
  });
}

void RankBoardCategoryEntity::on_enable() {
  // The event is static and is raised by a milestone row after its reward is taken. Adding on
  // enable and removing on disable keeps an entry subscribed once and leaves no handler behind for
  // a disabled one.
  RankBoardRewardEntity::OnClickRewardEvent.add(this, &RankBoardCategoryEntity::RefreshRedDot);
}

void RankBoardCategoryEntity::on_disable() {
  RankBoardRewardEntity::OnClickRewardEvent.remove(this, &RankBoardCategoryEntity::RefreshRedDot);
}

// ---- A faction board's entry ----

void RankBoardFactionCategoryEntity::InitializeEntity(RankingBoardType type) {
  // The faction number has to be known first: SetStatusView looks up the first place and the title
  // colour by m_faction, and the two sprite calls below use it as well.
  m_faction = RankBoardManager::ConvertFactionRank(type);
  m_eBoardType = type;
  SetStatusView(type);
  Utils::SetFactionRankBgSprite(m_factionBG.get(), m_faction);
  Utils::SetPropertySprite(m_factionIcon.get(), m_faction);
}

// The base call sets title and dot but has no first-place branch for a faction type, so the
// faction's own top ranker is shown afterwards, with its points as a plain number.
void RankBoardFactionCategoryEntity::SetStatusView(RankingBoardType type) {
  RankBoardCategoryEntity::SetStatusView(type);
  const auto first = Boards().GetFactionTopRanker(m_faction);
  ShowFirstPlace(first.get(), first ? std::to_string(first->point) : std::string());
  if (LocalizeString* title = m_Tilte.get())
    title->SetColor(Helper_Color::GetColors("HeroFactionColors", m_faction));
}

void RankBoardFactionCategoryEntity::OnClick() {
  // The request is made by faction number, while the popup opened from its callback is still told
  // the board type.
  Boards().Send_FactionBoard(m_faction, [this](std::string point, int32_t rank) {
    CallbackOpenCategoryPopup(std::move(point), rank);
  });
}

void RankBoardFactionCategoryEntity::CallbackOpenCategoryPopup(std::string point, int32_t rank) {
  OpenRankPopup(m_eBoardType, rank, std::move(point));
}

// ---- The overview ----

void RankingBoardPopup::InitializePopup() {
  if (auto* e = m_CampaignEntity.get()) e->InitializeEntity(T::CAMPAIGN);
  if (auto* e = m_HardCampaignEntity.get()) e->InitializeEntity(T::HARDCAMPAIGN);
  if (auto* e = m_TowerEntity.get()) e->InitializeEntity(T::TOWER);
  // Entries are matched to boards by position, so this order must stay the same as that of the
  // names in BuildRankingBoardPopup, which pushes the entries. The loop stops at the shorter of
  // the two lists.
  constexpr std::array<T, 4> kFactions = {T::FACTION_FIRE, T::FACTION_WIND, T::FACTION_NATURE,
                                          T::FACTION_WATER};
  for (size_t i = 0; i < kFactions.size() && i < m_factionEntitys.size(); ++i) {
    if (auto* e = m_factionEntitys[i].get()) e->InitializeEntity(kFactions[i]);
  }
  // The tutorial hook comes last, when the entries already show their boards.
  Hooks::Call(LobbySources::BeginTutorial, std::string("JoinRankingBoard"));
}

void RankingBoardPopup::OnClick_Help() {
  const TableData::TableData_Contenthelp* help =
      TableManager::FindContentHelp(ContentType::RankingBoard);
  auto* popup = GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true);
  // The lookup returns a pointer that can be null, so the help record is dereferenced only once
  // both it and the popup are known to exist.
  if (popup && help) popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

void RankingBoardPopup::OnExit() {
  LobbyWipe([this] { GuiBase::OnExit(); });
}

// ---- The templates ----

namespace {

// The rank popup's list asks for its rows by this key and Register adds the row builder under it,
// so both have to go on using the one constant.
constexpr const char* kRankingBoardRankRow = RankBoardRankEntity::kRowTemplate;

// The entry's parts under its own object; its tap is the entry's OnClick.
template <class E>
E* BuildBoardEntry(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::SceneObject* o = Child(parent, name, pos, {440, 300});
  auto* entry = o->add_component<E>();
  o->add_component<engine::ui::Image>();
  // OnClick is virtual, so a faction entry built here sends the faction request without a
  // different button setup.
  o->add_component<engine::ui::Button>()->on_click.add([entry] { entry->OnClick(); });
  entry->m_Tilte = Label(*o, "Title", {0, 110}, {400, 50});
  entry->m_ProfileSlot = PlayerProfileSlot::Build(*o, "Profile", {-120, -20}, 120);
  entry->m_Nickname = Label(*o, "Nickname", {80, 10}, {240, 50});
  entry->m_Floor = Label(*o, "Floor", {80, -50}, {240, 50});
  engine::SceneObject* dot = Child(*o, "RedDot", {190, 120}, {30, 30});
  dot->add_component<engine::ui::Image>();
  entry->m_RedDot = dot;
  return entry;
}

void BuildRankingBoardPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<RankingBoardPopup>(root);
  engine::SceneObject* board = PopupTemplates::Child(root, "Board", {0, 0}, {1000, 1800});
  popup->m_CampaignEntity =
      BuildBoardEntry<RankBoardCategoryEntity>(*board, "Campaign", {-240, 700});
  popup->m_HardCampaignEntity =
      BuildBoardEntry<RankBoardCategoryEntity>(*board, "HardCampaign", {240, 700});
  popup->m_TowerEntity = BuildBoardEntry<RankBoardCategoryEntity>(*board, "Tower", {-240, 380});
  constexpr std::array<const char*, 4> kNames = {"Fire", "Wind", "Nature", "Water"};
  for (size_t i = 0; i < kNames.size(); ++i) {
    // The factions carry on the two-column grid after the tower, which holds the left cell at y
    // 380. Index 0 takes the right cell beside it (240, 380), 1 and 2 the next row at y 60, left
    // then right, and 3 the left cell at y -260. Integer division of i + 1 by 2 gives the row.
    // Entries of 440 by 300 leave gaps of 40 and 20.
    const float x = i % 2 == 0 ? 240.0f : -240.0f;
    const float y = 380.0f - 320.0f * static_cast<float>((i + 1) / 2);
    auto* entry = BuildBoardEntry<RankBoardFactionCategoryEntity>(*board, kNames[i], {x, y});
    entry->m_factionBG = RankBoardImage(entry->object(), "FactionBG", {0, 0}, {440, 300});
    entry->m_factionIcon = RankBoardImage(entry->object(), "FactionIcon", {-190, 110}, {50, 50});
    popup->m_factionEntitys.push_back(entry);
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*board, "Help", {-440, 860}, &label)
      ->on_click.add(popup, &RankingBoardPopup::OnClick_Help);
  PopupTemplates::ButtonWithLabel(*board, "Close", {440, 860}, &label)
      ->on_click.add(popup, &RankingBoardPopup::OnExit);
}

void BuildRankingBoardCategoryRankPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<RankingBoardCategoryRankPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1800});
  popup->m_Title = Label(*frame, "Title", {0, 840}, {600, 80});
  engine::SceneObject* area = Child(*frame, "Board", {0, 40}, {960, 1300});
  // The popup keeps the area's rect and not the list's, because the list inset of a board is
  // applied to the area.
  popup->m_boardRect = &engine::ui::rect_of(*area);
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_RankBoardRankEntity>(
      *area, "Ranks", {0, 0}, {940, 1280}, kRankingBoardRankRow, 1);
  engine::ui::RectTransform& view = engine::ui::rect_of(popup->m_ScrollContent->object());
  // Stretching ties the list to its parent area, so a changed inset of m_boardRect carries over to
  // the list instead of leaving it at its built size.
  view.stretch();
  popup->m_factionBanner = RankBoardImage(*frame, "FactionBanner", {0, 740}, {960, 100});
  popup->m_factionParent = &popup->m_factionBanner->object();
  popup->m_MyRankText = Label(*frame, "MyRankCaption", {-380, -680}, {200, 50});
  engine::SceneObject* mine = Child(*frame, "MyRank", {0, -760}, {900, 120});
  // The own row is built by the same function as the list's rows, but straight onto a fixed object
  // outside the list. Build adds the component, so it can be fetched only afterwards.
  RankBoardRankEntity::Build(*mine);
  popup->m_MyRankEntity = mine->get_component<RankBoardRankEntity>();
  LocalizeString* label = nullptr;
  engine::ui::Button* reward =
      PopupTemplates::ButtonWithLabel(*frame, "Reward", {380, 840}, &label);
  label->SetLocaleKey("ui_localize_reward");
  reward->on_click.add(popup, &RankingBoardCategoryRankPopup::OnClickReward);
  popup->m_rankingButton = reward;
  // The dot is a child of the reward button, so it is placed relative to the button and goes out
  // of view together with it.
  engine::SceneObject* dot = Child(reward->object(), "RedDot", {60, 30}, {30, 30});
  dot->add_component<engine::ui::Image>();
  popup->m_reddot = dot;
  engine::SceneObject* menus = Child(*frame, "GuildMenus", {0, 760}, {960, 100});
  popup->m_guildMenus = menus;
  // Each tab names the popup fields that receive its icon and frame as member pointers, so one
  // loop can build both tabs and still fill four separate fields. The index is what OnClickBoss
  // gets.
  struct Tab {
    const char* name;
    float x;
    int32_t index;
    engine::Ref<AtlasImage> RankingBoardCategoryRankPopup::*icon;
    engine::Ref<AtlasImage> RankingBoardCategoryRankPopup::*frame;
  };
  const Tab tabs[] = {
      {"Guilds", -240, 0, &RankingBoardCategoryRankPopup::m_guildIcon,
       &RankingBoardCategoryRankPopup::m_guildFrame},
      {"Members", 240, 1, &RankingBoardCategoryRankPopup::m_guildPersonIcon,
       &RankingBoardCategoryRankPopup::m_guildPersonFrame},
  };
  for (const Tab& tab : tabs) {
    AtlasImage* tabFrame = RankBoardImage(*menus, tab.name, {tab.x, 0}, {440, 90});
    engine::SceneObject* o = &tabFrame->object();
    popup->*tab.frame = tabFrame;
    // The index is copied to a local because the click handler outlives the tabs array, which ends
    // with this function.
    const int32_t index = tab.index;
    o->add_component<engine::ui::Button>()->on_click.add(
        [popup, index] { popup->OnClickBoss(index); });
    popup->*tab.icon = RankBoardImage(*o, "Icon", {-160, 0}, {60, 60});
  }
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-380, 840}, &label)
      ->on_click.add(popup, &RankingBoardCategoryRankPopup::OnExit);
}

}  // namespace

// Templates go in by key together with their window types, the rank and reward popups through
// their own Register. The hooks set at the end let the lobby enter the boards, open the overview
// and ask for the red dot without including these screens.
void RankingBoardPopup::Register() {
  engine::TemplateRegistry::add(kRankingBoardRankRow, RankBoardRankEntity::Build);
  engine::TemplateRegistry::add("UI/Popup/RankingBoardPopup", BuildRankingBoardPopup);
  engine::TemplateRegistry::add("UI/Popup/RankingBoardCategoryRankPopup",
                                BuildRankingBoardCategoryRankPopup);
  GuiManager::RegisterWindow<RankingBoardPopup>();
  RankingBoardCategoryRankPopup::Register();
  RankingBoardRewardPopup::Register();
  LobbySources::RankBoardEnter = [](std::function<void()> entered) {
    Boards().Send_EnterBoard(std::move(entered));
  };
  // The overview fills itself when shown.
  LobbySources::OpenRankingBoardPopup = [] {
    GuiManager::Instance()->Show<RankingBoardPopup>(GuiManager::ELayerType::Front, true);
  };
  RedDotSources::RankBoardReward = [] { return Boards().GetPossiableReceiveReward(); };
}
