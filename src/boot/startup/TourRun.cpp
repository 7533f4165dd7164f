#include "boot/startup/TourRun.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>

#include "account/AccountManager.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/GameSceneManager.h"
#include "boot/startup/CampaignRun.h"
#include "boot/startup/RoadFrames.h"
#include "boot/startup/RoadLimits.h"
#include "boot/startup/StartupRun.h"
#include "boot/startup/SteppedClock.h"
#include "content/chat/ChatServerLogger.h"
#include "content/chat/ChatServerManager.h"
#include "content/heroes/HeroManager.h"
#include "content/housing/HousingManager.h"
#include "content/items/ItemManager.h"
#include "content/quest/UnlockManager.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/io/http.h"
#include "engine/ui/controls.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DefineScene.h"
#include "model/define/ServerEnums.h"
#include "net/NetworkManager.h"
#include "screens/arena/WorldArenaLists.h"
#include "screens/bounty/BountySupportPopups.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/chat/ChatWhisperNotify.h"
#include "screens/devtools/CheatKeyWindow.h"
#include "screens/devtools/DebugDisplay.h"
#include "screens/devtools/LogScript.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/events/EventListPopup.h"
#include "screens/gacha/GachaButtonWindow.h"
#include "screens/gacha/WishListPopup.h"
#include "screens/guild/war/GuildWarEditWindow.h"
#include "screens/guild/war/GuildWarSelectPopups.h"
#include "screens/heroes/growth/HeroResonanceWidgets.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/HeroTroopPopup_PVE_Ranking.h"
#include "screens/heroes/troops/HeroTroopPopup_WorldBoss.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "screens/heroes/ui/HeroBookPage.h"
#include "screens/heroes/ui/HeroLevelPopups.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingSavePopup.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/minigames/race/RaceCharacter.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "screens/minigames/race/RaceResultPopup.h"
#include "screens/shop/ContentShopPopup.h"
#include "tables/rewards/Rewards.h"
#include "ui/service/RedDotBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiBase.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace TourRun {

namespace {

namespace driver = engine::ui::driver;
namespace http = engine::http;
using Road = RoadFrames::Road<Result, Options>;

constexpr const char* kLobby = "Front/MainUserWindow";
constexpr const char* kMenus = "Front/MainUserWindow/MainButtonWindow/Bottom/Menus/";
constexpr const char* kCampaignButton =
    "Front/MainUserWindow/MainButtonWindow/Bottom/Menus/CampainMainWindow";
// The lobby's battle button, which opens the campaign's stage, and its idle reward chest.
constexpr const char* kBattleButton = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/Battle";
constexpr const char* kIdleReward =
    "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/IdleReward";
// The troop editor a stage's start opens.
constexpr const char* kTroops = "Front/HeroTroopPopup_New";
constexpr const char* kMain = "Front/MainUserWindow/MainButtonWindow/Bottom/Main/";
constexpr const char* kSide = "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/";
constexpr const char* kTop = "Front/MainUserWindow/MainButtonWindow/Top";
constexpr const char* kTown = "Back/CampMainWindow/Town/";
constexpr const char* kEventList = "Front/EventListPopup";
constexpr const char* kEventHost = "Front/EventParentPopup";
constexpr const char* kArea = "Back/AreaMainWindow/";
constexpr const char* kDungeonList = "Front/DungeonStagePopup";
// The stool the loopback house has placed on its first floor.
constexpr const char* kHousePiece = "Front/HousingPopup/Touch/Camera/Field/SortLayer/Base1x1/Image";
constexpr const char* kDungeonInfo = "Front/DungeonStageInfoPopup";
constexpr const char* kOptions = "Front/OptionPopup/Frame/";
// The developer console's panel and its floating button, on the top-most canvas.
constexpr const char* kConsole = "MostFront/CheatKeyWindow/Window";
constexpr const char* kConsoleButton = "MostFront/CheatKeyWindow/CheatButton";
// An entry's close by the phone's back key instead of a button: the chat window's own close,
// which reads its channel and refreshes the lobby's chat badge (a tap on another menu of the
// bottom row only hides it).
constexpr const char* kBackKey = "(back key)";
// An entry's close by a touch anywhere on the screen, away from every button: a bubble's, which
// takes no touch itself and goes at the next one.
constexpr const char* kTouch = "(a touch)";
// The banner the world's whisper brings to the lobby.
constexpr const char* kWhisperBanner = "Tomas sent you a message";
constexpr const char* kToast = "Front/ToastMessagePopup";
constexpr const char* kBag = "Front/ItemInventoryPopup";
constexpr const char* kSignatureSlot = "Front/HeroManagePopup/Frame/Equipment/SIGNATURE/Slot";
// The real time a wait of an entry's seconds lasts at the least, whatever the clock (see Frames);
// longer for what a busy machine can take longer than that to bring from outside: a window the
// lobby opens by itself once its pictures are downloaded (the login banners), the texts a tap in
// the window brings (a chat channel's messages, which the hub sends as the channel is chosen).
constexpr double kLeastRealSeconds = 3.0;
constexpr double kLeastRealSecondsFromOutside = 15.0;
// Frames a window is given to lay its lists out once shown, and a tab its page.
constexpr int kSettleFrames = 3;

// ---- The requests and their replies ----

// One request the network client sent: its path, and once answered the status and result.
struct Call {
  std::string path;
  bool finished = false;
  bool transportFailed = false;
  int status = 0;
  std::optional<int64_t> result;  // the reply's "result" (none for a body that is not a record)
};

struct Calls {
  std::mutex lock;
  std::vector<Call> list;
  std::map<uint64_t, size_t> open;  // transfer id: index in list
  std::function<std::unique_ptr<http::Transport>()> previous;
  bool watching = false;
};
Calls& TheCalls() {
  static Calls calls;
  return calls;
}

// The number after the first "result" of a reply body that is a JSON record, with or without
// blanks around its colon (the world's reply files are written out with them).
std::optional<int64_t> ResultOf(std::string_view body) {
  if (body.empty() || body.front() != '{') return std::nullopt;
  const size_t key = body.find("\"result\"");
  if (key == std::string_view::npos) return std::nullopt;
  const auto blanks = [&](size_t at) {
    while (at < body.size() &&
           (body[at] == ' ' || body[at] == '\t' || body[at] == '\n' || body[at] == '\r'))
      ++at;
    return at;
  };
  const size_t colon = blanks(key + 8);
  if (colon >= body.size() || body[colon] != ':') return std::nullopt;
  const size_t from = blanks(colon + 1);
  size_t end = from;
  while (end < body.size() && (body[end] == '-' || (body[end] >= '0' && body[end] <= '9'))) ++end;
  return engine::parse_int64(body.substr(from, end - from));
}

class WatchingTransport final : public http::Transport {
 public:
  explicit WatchingTransport(std::unique_ptr<http::Transport> inner) : inner_(std::move(inner)) {}

  void start(uint64_t id, const http::Request& request, http::TransportClock clock) override {
    {
      Calls& calls = TheCalls();
      const std::lock_guard<std::mutex> hold(calls.lock);
      calls.open[id] = calls.list.size();
      Call call;
      call.path = std::string(http::url_path(request.url));
      calls.list.push_back(std::move(call));
    }
    inner_->start(id, request, clock);
  }
  void cancel(uint64_t id) override {
    {
      Calls& calls = TheCalls();
      const std::lock_guard<std::mutex> hold(calls.lock);
      calls.open.erase(id);
    }
    inner_->cancel(id);
  }
  void poll(http::TransportClock clock, http::TransportSink& sink) override {
    Sink watching(sink);
    inner_->poll(clock, watching);
  }

 private:
  class Sink final : public http::TransportSink {
   public:
    explicit Sink(http::TransportSink& inner) : inner_(inner) {}
    void progress(uint64_t id, int64_t received, int64_t expected) override {
      inner_.progress(id, received, expected);
    }
    void finished(uint64_t id, http::TransportError error, http::Response response) override {
      {
        Calls& calls = TheCalls();
        const std::lock_guard<std::mutex> hold(calls.lock);
        if (auto it = calls.open.find(id); it != calls.open.end()) {
          Call& call = calls.list[it->second];
          call.finished = true;
          call.transportFailed = error != http::TransportError::None;
          call.status = response.status;
          call.result = ResultOf(response.body);
          calls.open.erase(it);
        }
      }
      inner_.finished(id, error, std::move(response));
    }

   private:
    http::TransportSink& inner_;
  };
  std::unique_ptr<http::Transport> inner_;
};

size_t CallCount() {
  Calls& calls = TheCalls();
  const std::lock_guard<std::mutex> hold(calls.lock);
  return calls.list.size();
}
std::vector<Call> CallsSince(size_t from) {
  Calls& calls = TheCalls();
  const std::lock_guard<std::mutex> hold(calls.lock);
  return std::vector<Call>(
      calls.list.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.list.size())),
      calls.list.end());
}

// ---- What the tour watches ----

// A record of what a static signal tells from WatchCalls (or the tour's start) on: the handler is
// added once and removed, with the record emptied, when the watch stops.
template <class Record>
struct Watch {
  Record record;
  engine::Connection told;
  bool watching = false;

  template <class Signal, class Handler>
  bool Start(Signal& signal, Handler handler) {
    if (watching) return false;
    watching = true;
    told = signal.add(std::move(handler));
    return true;
  }
  template <class Signal>
  void Stop(Signal& signal) {
    if (!watching) return;
    signal.remove(told);
    *this = {};
  }
};

// The texts the lobby's whisper banner showed, in order: a banner passes in two and a half seconds
// of the world's clock, which on a fast clock falls between two entries, so it is told as it
// slides in rather than looked for.
Watch<std::vector<std::string>>& TheBanners() {
  static Watch<std::vector<std::string>> banners;
  return banners;
}

// The classes of the windows shown: the start-up's, the tour's, and any a window opens inside
// itself.
Watch<std::set<std::string>>& TheShownWindows() {
  static Watch<std::set<std::string>> shown;
  return shown;
}

void RecordWindow(const GuiBase& gui) {
  if (std::string name = engine::TypeRegistry::name_of(gui); !name.empty())
    TheShownWindows().record.insert(std::move(name));
}

void StartWatching() {
  TheBanners().Start(ChatWhisperNotify::OnShown,
                     [](const std::string& text) { TheBanners().record.push_back(text); });
  // The windows up already (the lobby, when the tour starts in it), then each one shown.
  if (TheShownWindows().Start(GuiBase::OnShown, [](const GuiBase* gui) { RecordWindow(*gui); }))
    for (const GuiBase* gui : engine::find_objects_of_type<GuiBase>()) RecordWindow(*gui);
}

void StopWatching() {
  TheBanners().Stop(ChatWhisperNotify::OnShown);
  TheShownWindows().Stop(GuiBase::OnShown);
}

bool BannerShowed(std::string_view text) {
  const std::vector<std::string>& shown = TheBanners().record;
  return std::any_of(shown.begin(), shown.end(),
                     [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

// The chat's channels with their unread counts ("Lang.English.0 0, Tomas 1"), private ones by the
// other player's name: what a badge of the chat stands for.
std::string ChatUnread() {
  ChatServerLogger* logger = ChatServerManager::Logger();
  if (logger == nullptr) return "no chat";
  std::string out;
  for (const Shared<ChatSystem::ChannelInfo>& channel : logger->GetInfoList()) {
    if (!channel) continue;
    out += (out.empty() ? "" : ", ") + channel->channelname + " " +
           std::to_string(DataStorage::DATA_CHATTING::GetReadInChattingCount(channel->uniquekey));
  }
  return out.empty() ? "no channel" : out;
}

// Whether the lobby's badge of that kind ("RedDotChat") is lit; none when it has none.
std::optional<bool> BadgeLit(std::string_view kind) {
  const engine::SceneObject* lobby = driver::find(kLobby);
  if (lobby == nullptr) return std::nullopt;
  std::optional<bool> lit;
  for (const RedDotBase* dot : lobby->components_in_children<RedDotBase>(false)) {
    if (engine::TypeRegistry::name_of(*dot) != kind) continue;
    lit = lit.value_or(false) || dot->IsDotShown();
  }
  return lit;
}

// ---- What the client logged and asked for ----

// The kinds of the badges lit now, by name, each once ("none" for none): what waits for the
// player after the entry.
std::string LitBadges() {
  std::set<std::string> names;
  for (const RedDotBase* dot : engine::find_objects_of_type<RedDotBase>(false))
    if (dot->IsDotShown()) names.insert(engine::TypeRegistry::name_of(*dot));
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "none" : out;
}

// Warnings a tour passes, each matched at the start of its line, with the reason it is not the
// world's or the client's fault.
constexpr std::array<std::string_view, 0> kAllowedWarnings{};

bool AllowedWarning(std::string_view line) {
  return std::any_of(kAllowedWarnings.begin(), kAllowedWarnings.end(),
                     [&](std::string_view allowed) { return line.starts_with(allowed); });
}

// The lines at error level, and the warnings off the allow-list, logged while the tour runs.
struct ErrorLines {
  std::vector<std::string> lines;
  uint64_t id = 0;
  ErrorLines() {
    id = engine::log::add_listener([this](engine::log::Level level, std::string_view text) {
      if (level == engine::log::Level::Error ||
          (level == engine::log::Level::Warning && !AllowedWarning(text)))
        lines.emplace_back(text);
    });
  }
  ~ErrorLines() { engine::log::remove_listener(id); }
  ErrorLines(const ErrorLines&) = delete;
  ErrorLines& operator=(const ErrorLines&) = delete;
};

// The first of the texts that shows a key no language table held (LocalizeManager::MissedKeys),
// whole or as one of its words: what a player would read as a raw key. Only keys count, not a
// server's or a player's text asked for and shown as it is: a key holds an underscore.
std::string RawKey(const std::vector<std::string>& texts) {
  // None while the client quits or restarts (the managers released): no table is loaded to miss.
  const LocalizeManager* manager = LocalizeManager::ExistingInstance();
  if (manager == nullptr) return {};
  const auto& missed = manager->MissedKeys();
  // A full list keeps no more keys: what a window shows can no longer be told from a text.
  if (missed.size() >= LocalizeManager::kMissedKeysKept)
    return std::to_string(missed.size()) + " keys missed, more than the list keeps";
  const auto isKey = [&](std::string_view t) {
    return t.find('_') != std::string_view::npos && missed.contains(t);
  };
  for (const std::string& text : texts) {
    if (isKey(text)) return text;
    for (const std::string& word : engine::split(text, ' '))
      if (isKey(word)) return word;
  }
  return {};
}

// The logs of windows asked for by name before they exist.
std::vector<const std::vector<std::string>*> OpenedLogs() {
  return {&MainUserWindow::OpenedLog, &TopMenuChild::OpenedLog};
}
std::vector<size_t> OpenedSizes() {
  std::vector<size_t> sizes;
  for (const auto* log : OpenedLogs()) sizes.push_back(log->size());
  return sizes;
}
std::string OpenedSince(const std::vector<size_t>& sizes) {
  std::string out;
  const auto logs = OpenedLogs();
  for (size_t k = 0; k < logs.size(); ++k)
    for (size_t i = sizes[k]; i < logs[k]->size(); ++i)
      out += (out.empty() ? "" : ", ") + (*logs[k])[i];
  return out;
}

// ---- The entries ----

using Finder = std::function<engine::SceneObject*()>;
engine::SceneObject* FindVisible(engine::SceneObject* root, std::string_view name);
engine::SceneObject* ShownText(engine::SceneObject* root, std::string_view text);
std::string FirstMissing(const std::vector<std::string>& shown,
                         const std::vector<std::string>& wanted);

// A window an entry's road passes through before its own (the arena's list before the world
// arena): its button, its window, and its close button (as Entry::close). A window that closes
// itself as the next one opens (a dungeon's information as its travel starts) is passed: it is
// not on the way back.
struct Hop {
  Finder button;
  std::string window;
  std::string close;
  bool passed = false;
  // Texts the window must show once open (a reward popup passed on the way to what follows it).
  std::vector<std::string> expect;
};

// What an entry reads beyond its window's texts (the debug overlay's label, the next battle's
// speed): named in its line, and holding `expect` or the entry fails.
struct Read {
  std::string what;
  std::function<std::string()> value;
  std::string expect;
};

struct Entry {
  std::string name;
  // The bottom menu the entry stands on; the campaign is the lobby's own.
  MainMenuType hub = MainMenuType::CampainMainWindow;
  // The windows opened on the way, in order; the entry's button is found in the last of them.
  std::vector<Hop> through;
  Finder button;
  // A line typed into the developer console instead of a tap on a button: the console is opened
  // with the back-quote key first when closed, and the line sent with Return.
  std::string console;
  // The window's object: "Front/MailPopup", or a hub's on the Back layer.
  std::string window;
  // Texts the window shows from the world's data (each found in one of its visible texts).
  std::vector<std::string> expect;
  // Objects under the window that show the world's data without a text (a banner's picture).
  std::vector<std::string> shows;
  // The window's tabs, paths under it, tapped in turn.
  std::vector<std::string> tabs;
  // Texts typed into an input field under the window (its path) and sent, each of which must come
  // back shown in the window (a chat message the server sends back to its channel).
  std::vector<std::pair<std::string, std::string>> sends;
  // Then taps in the window, each followed by the texts the window must then show: a tap of
  // the object at a path under the window, or (`byText`) of the shown text that reads exactly so,
  // as a player taps a list's row on its name.
  struct Step {
    std::string tap;
    bool byText = false;
    std::vector<std::string> expect;
    // A target busy with its own animation lets a tap pass (a drawn card still sliding in): it is
    // tapped again a second later, as a player would, a few times.
    bool again = false;
    // A target found in the shown window instead of by its path (a list's row, whose objects
    // share their names with the list's other rows); `tap` then names it in the entry's line.
    Finder find;
  };
  std::vector<Step> steps;
  std::vector<Read> reads;
  // The hooks its road runs through, named when it fails.
  std::vector<std::string> hooks;
  // The close button: a path under the window, a whole path ("Front/..."), kBackKey for the
  // phone's back key, kTouch for a touch away from every button, or empty for the window's first
  // visible "Close".
  std::string close;
  // The windows its close brings up in its place (the event list after the event boss's page),
  // each closed in turn with its first visible "Close" before the way back.
  std::vector<std::string> after;
  // The window the lobby opens by itself as the entry's last window closes (the greeting after
  // the login banners): awaited shown in the lobby's place, and left to the next entry.
  std::string followedBy;
  // A hub of buttons the tour presses next (the camp's town): it may show no text, and its line
  // names its buttons instead.
  bool hubOfButtons = false;
  // The time the window may take to show, when longer than the tour's entry time (a battle
  // played to its end first).
  double seconds = 0;
  // A window that goes by itself (a toast): it is awaited gone, with no close button.
  bool goesByItself = false;
  // A window whose close restarts the game (the box of a call answered with the server's
  // re-login code): the start-up road runs again, its questions answered as the first road's
  // were, and the windows after it are awaited for as long as a road to the lobby may take.
  bool restarts = false;
  // A call the game server is to refuse, and with which result: the entry fails unless it was,
  // and a refusal of it is no fault.
  std::string refusedCall;
  int64_t refusedWith = 0;
  // A window left by taps instead of a close button (a battle's pause, then its exit): each a
  // path under the window or a whole one ("Front/..."), tapped in turn once shown, the last
  // bringing the lobby back; and the battle seconds played before the first.
  std::vector<std::string> leaves;
  int32_t playSeconds = 0;
  // Once back in the lobby, texts an object outside the window must show (a whole path), each
  // awaited: the notice a lucky draw sends scrolling over the lobby.
  std::vector<std::pair<std::string, std::vector<std::string>>> aside;
  // A text the lobby's whisper banner must have shown since the tour's start (a whisper one of
  // the world's players sends), awaited before the window closes.
  std::string banner;
  // Once back in the lobby, its chat badge lit (true) or out. The chat window refreshes the
  // badge as it closes (not as a message arrives), so it is read at once, not awaited.
  std::optional<bool> chatBadge;
  // What the entry waits for in the lobby before its first tap, and its name: data that comes
  // from outside on its own time (the chat hub's whisper, a few seconds after the chat's login),
  // which a player finds there when opening the window once it came.
  std::function<bool()> awaits;
  std::string awaited;
  // What the window plays by itself once shown (a replayed race's runners under way), awaited
  // before its texts are read, and its name for the entry's line.
  std::function<bool()> plays;
  std::string played;
};

Finder Path(std::string path) {
  return [path] { return driver::find(path); };
}
Finder Menu(MainMenuType menu) { return Path(kMenus + engine::enum_name(menu)); }

// A top-bar button by its menu kind; its bar is spread out first when the button is hidden.
Finder Top(TopMenuType type) {
  return [type]() -> engine::SceneObject* {
    engine::SceneObject* bars = driver::find(kTop);
    if (bars == nullptr) return nullptr;
    for (TopMenuChild* child : bars->components_in_children<TopMenuChild>(true)) {
      if (child->MenuType != type) continue;
      engine::SceneObject* button = &child->object();
      const TopMenuBase* bar = button->component_in_parent<TopMenuBase>();
      const MenuSpread* spread = bar ? bar->m_MenuSpread.get() : nullptr;
      if (spread == nullptr) return button;
      // The bar is spread out, and the button taken once its height has settled.
      if (spread->m_bPlayAnimate) return nullptr;
      if (!driver::visible(button) && !spread->IsShowing()) {
        if (engine::SceneObject* arrow = FindVisible(&bar->object(), "Arrow")) driver::click(arrow);
        return nullptr;
      }
      return button;
    }
    return nullptr;
  };
}

// The event list's banner of the event whose banner title is `title`. While it is not shown
// whole in the list's view, each call scrolls the list on by a banner (back to its top from its
// end), as a player looking for it would.
Finder Banner(std::string title) {
  return [title]() -> engine::SceneObject* {
    engine::SceneObject* list = driver::find(kEventList);
    const EventListPopup* popup = list ? list->get_component<EventListPopup>() : nullptr;
    ScrollContent_EventBannerEntity* rows = popup ? popup->m_scrollContent.get() : nullptr;
    engine::ui::ScrollRect* view = rows ? driver::scroll_view_of(&rows->object()) : nullptr;
    if (view == nullptr || !driver::visible(&view->object())) return nullptr;
    const engine::ui::Rect shown = driver::world_rect(&view->object());
    float pitch = 0;
    for (EventBannerEntity* banner :
         rows->object().components_in_children<EventBannerEntity>(false)) {
      pitch = std::max(pitch, driver::world_rect(&banner->object()).height);
      engine::ui::Image* image = banner->m_bannerImage.get();
      if (banner->m_eventPreset == nullptr || image == nullptr ||
          banner->m_eventPreset->EventBannerTitleText != title ||
          !driver::visible(&image->object()))
        continue;
      const engine::ui::Rect r = driver::world_rect(&image->object());
      if (r.y >= shown.y && r.y + r.height <= shown.y + shown.height) return &image->object();
    }
    if (view->vertical_normalized_position() <= 0.001f)
      driver::scroll_to(&view->object(), {0, 1});
    else
      driver::scroll_by(&view->object(), {0, pitch > 0 ? pitch : shown.height * 0.5f});
    return nullptr;
  };
}

// The dungeon map's tile at a grid point, tapped on the map where it shows (see TapOn).
Finder DungeonTile(int32_t x, int32_t y) {
  return [x, y]() -> engine::SceneObject* {
    const DungeonMap* map = engine::find_object_of_type<DungeonMap>();
    DungeonTileBase* tile = map ? map->GetTile({x, y}) : nullptr;
    return tile ? &tile->object() : nullptr;
  };
}

// A button that shows once something else in the window was tapped (a tab, a menu's opener):
// that tapped first, until the button shows.
Finder OnceTapped(std::string first, Finder button) {
  return [first, button]() -> engine::SceneObject* {
    engine::SceneObject* shown = button();
    if (driver::visible(shown)) return shown;
    if (engine::SceneObject* opener = driver::find(first); driver::visible(opener))
      driver::click(opener);
    return nullptr;
  };
}

// A button of the options' settings tab, that tab chosen first.
Finder OptionSettings(std::string under) {
  return OnceTapped(std::string(kOptions) + "Tabs/OptionInfo", Path(kOptions + under));
}

// The dungeon list's row of the dungeon, once it shows open.
Finder DungeonRow(int32_t dungeonID) {
  return [dungeonID]() -> engine::SceneObject* {
    engine::SceneObject* list = driver::find(kDungeonList);
    if (list == nullptr) return nullptr;
    for (DungeonStageEntity* row : list->components_in_children<DungeonStageEntity>(false)) {
      if (row->m_dungeonID == dungeonID && !row->m_isLock && !row->m_isDummy) return &row->object();
    }
    return nullptr;
  };
}

// A piece of the house held until its menu opens beside it, then a button of that menu.
Finder HeldThen(std::string piece, std::string button) {
  return [piece, button]() -> engine::SceneObject* {
    engine::SceneObject* shown = driver::find(button);
    if (driver::visible(shown)) return shown;
    if (engine::SceneObject* held = driver::find(piece); driver::visible(held))
      driver::hold(held, 0.6);
    return nullptr;
  };
}

// The shown text under the window that reads exactly `text`: a list's row tapped on its name.
Finder TextIn(std::string window, std::string text) {
  return [window, text] { return ShownText(driver::find(window), text); };
}

// The first visible object named `name` under the window: a button of a list's row.
Finder NamedIn(std::string window, std::string name) {
  return [window, name] { return FindVisible(driver::find(window), name); };
}

// The shown race result with its animation played to its end (its close is ignored before).
bool RaceResultAnimated() {
  engine::SceneObject* window = driver::find("Front/RaceResultPopup");
  const RaceResultPopup* result = window ? window->get_component<RaceResultPopup>() : nullptr;
  return result != nullptr && result->bIsCompleteAnimation;
}

// The shown level-up result with its animation played, its stats shown.
bool LevelResultAnimated() {
  engine::SceneObject* window = driver::find("Front/HeroLevelResultPopup");
  const HeroLevelResultPopup* result =
      window ? window->get_component<HeroLevelResultPopup>() : nullptr;
  return result != nullptr && !result->m_isPlayingAnimate;
}

// The hero the second login's roster levels fast (the radiant), and its level with the wallet's
// gold, hero experience and feathers, as the roster and the wallet hold them.
constexpr int32_t kFastLevelHero = 19;
std::function<std::string()> HeroAndWallet(int32_t heroid) {
  return [heroid]() -> std::string {
    const Shared<ZKShare::Define::SHero> hero = HeroManager::Instance()->FindHerobyHeroID(heroid);
    if (!hero) return "no hero " + std::to_string(heroid);
    const AccountManager& account = *AccountManager::Instance();
    return "level " + std::to_string(hero->level) + ", gold " + std::to_string(account.Gold()) +
           ", hero experience " + std::to_string(account.HeroExp()) + ", feathers " +
           std::to_string(ItemManager::Instance()->GetItemAmount(HeroScreens::kFeatherItem));
  };
}

// The shown race replay with every runner under way past its `blocks`-th block.
std::function<bool()> RunnersPast(int32_t blocks) {
  return [blocks] {
    engine::SceneObject* window = driver::find("Front/RaceGamePopup");
    const RaceGamePopup* race = window ? window->get_component<RaceGamePopup>() : nullptr;
    if (race == nullptr || race->liRunCharacter.empty()) return false;
    return std::all_of(race->liRunCharacter.begin(), race->liRunCharacter.end(),
                       [blocks](const engine::Ref<RaceCharacter>& ref) {
                         const RaceCharacter* runner = ref.get();
                         return runner != nullptr && runner->GetBlockIndex() >= blocks;
                       });
  };
}

// The world map's point of the chapter, as a player taps it.
Finder ChapterPointOn(int32_t chapter) {
  return [chapter]() -> engine::SceneObject* {
    engine::SceneObject* map = driver::find("Front/WorldmapPopup");
    if (map == nullptr) return nullptr;
    for (ChapterPoint* point : map->components_in_children<ChapterPoint>(false)) {
      if (point->m_nChapterID != chapter || !driver::visible(&point->object())) continue;
      return point->object().find("Touch");
    }
    return nullptr;
  };
}

// The first piece of waste lying in the house: its picture, as a player taps it.
engine::SceneObject* HouseWaste() {
  engine::SceneObject* field = driver::find("Front/HousingPopup/Touch/Camera/Field");
  if (field == nullptr) return nullptr;
  for (HousingObjectBase* piece : field->components_in_children<HousingObjectBase>(false)) {
    if (!piece->IsWaste()) continue;
    engine::SceneObject* image = FindVisible(&piece->object(), "Image");
    return image ? image : &piece->object();
  }
  return nullptr;
}

// The save button of the saved layouts' first empty slot (a held one asks to overwrite first).
engine::SceneObject* EmptyLayoutSave() {
  engine::SceneObject* list = driver::find("Front/HousingSavePopup");
  if (list == nullptr) return nullptr;
  for (HousingSaveEntity* row : list->components_in_children<HousingSaveEntity>(false))
    if (!row->m_data && driver::visible(&row->object())) return row->object().find("Save");
  return nullptr;
}

// What a player taps on a hero slot: its button, or the slot itself.
engine::SceneObject* SlotButton(HeroSlot& slot) {
  const HeroSlotCache* cache = slot.m_cHeroSlotCache.get();
  return cache && cache->m_Button ? &cache->m_Button->object() : &slot.object();
}

// The guild war editor's cell of the hero kind once a hero of it is placed there: its slot.
Finder WarLineupCell(int32_t tableid) {
  return [tableid]() -> engine::SceneObject* {
    engine::SceneObject* edit = driver::find("Front/GuildWarPopup/Edit");
    if (edit == nullptr) return nullptr;
    for (HeroGuildWarEditSlot* cell : edit->components_in_children<HeroGuildWarEditSlot>(false)) {
      HeroSlotInventory* slot = cell->m_Slot.get();
      if (cell->tableInfo == nullptr || cell->tableInfo->ID != tableid || !cell->heroInfo ||
          slot == nullptr || !driver::visible(&slot->object()))
        continue;
      return SlotButton(*slot);
    }
    return nullptr;
  };
}

// The guild war's choice of a kind's copies: the slot of the copy the member of that name owns.
Finder WarCopyOf(std::string nickname) {
  return [nickname]() -> engine::SceneObject* {
    engine::SceneObject* list = driver::find("Front/GuildWarEditSelectPlayerPopup");
    if (list == nullptr) return nullptr;
    for (HeroGuildWarSelectHeroSlot* row :
         list->components_in_children<HeroGuildWarSelectHeroSlot>(false)) {
      HeroSlotInventory* slot = row->m_Slot.get();
      if (!row->heroInfo || row->heroInfo->nickname != nickname || slot == nullptr ||
          !driver::visible(&slot->object()))
        continue;
      return SlotButton(*slot);
    }
    return nullptr;
  };
}

// The hero book's shown card of that type, as a player taps it.
Finder BookCard(int32_t tableid) {
  return [tableid]() -> engine::SceneObject* {
    engine::SceneObject* book = driver::find("Back/HeroMainWindow/Book");
    if (book == nullptr) return nullptr;
    for (HeroBook* card : book->components_in_children<HeroBook>(false))
      if (card->m_BaseInfo != nullptr && card->m_BaseInfo->ID == tableid &&
          driver::visible(&card->object()))
        return &card->object();
    return nullptr;
  };
}

// The shown hero list's row of the hero of that type: its button, as a player taps it.
Finder HeroRow(std::string window, int32_t tableid) {
  return [window, tableid]() -> engine::SceneObject* {
    engine::SceneObject* list = driver::find(window);
    if (list == nullptr) return nullptr;
    for (HeroSlot* slot : list->components_in_children<HeroSlot>(false)) {
      const auto& hero = slot->GetSHero();
      if (!hero || hero->tableid != tableid || !driver::visible(&slot->object())) continue;
      return SlotButton(*slot);
    }
    return nullptr;
  };
}

// The resonance screen's slot of that index: its hero slot, as a player taps it.
Finder ResonanceSlot(int32_t index) {
  return [index]() -> engine::SceneObject* {
    engine::SceneObject* screen = driver::find("Front/HeroResonatingPopup");
    if (screen == nullptr) return nullptr;
    for (HeroResonanceSlot* slot : screen->components_in_children<HeroResonanceSlot>(false)) {
      HeroSlotInventory* hero = slot->m_HeroSlot.get();
      if (slot->nSlotIndex != index || hero == nullptr || !driver::visible(&slot->object()))
        continue;
      return SlotButton(*hero);
    }
    return nullptr;
  };
}

// The bounty support list's first empty row: its hero slot, which a player taps to lend a hero.
engine::SceneObject* EmptySupportRow() {
  engine::SceneObject* list = driver::find("Front/BountyDispatchSupportPopup");
  if (list == nullptr) return nullptr;
  for (BountyDispatchSupportEntity* row :
       list->components_in_children<BountyDispatchSupportEntity>(false)) {
    HeroSlotBounty* slot = row->GetHeroSlotBounty();
    if (row->IsEmpty() && slot != nullptr && driver::visible(&slot->object()))
      return SlotButton(*slot);
  }
  return nullptr;
}

// The troop editor's start button once its line-up holds a hero: an empty line-up (the world's
// player has fought no stage of the mode yet) is filled with the list's first heroes, as many as
// the editor's places (five; ten for the world boss's two teams), tapped in as a player would.
template <class Editor>
engine::SceneObject* FilledStartOf() {
  Editor* editor = GuiManager::IsQuitting() ? nullptr : GuiManager::Instance()->Find<Editor>();
  const HeroInventoryPage_Composition_New* page =
      editor ? editor->m_HeroInventoryPage.get() : nullptr;
  if (page == nullptr || page->GetInventorySlotList().empty()) return nullptr;
  const std::vector<int32_t>& placed = editor->CurHeroIDList();
  const auto count = [&] {
    return std::count_if(placed.begin(), placed.end(), [](int32_t id) { return id > 0; });
  };
  if (count() > 0) return driver::find("Front/" + engine::type_name<Editor>() + "/Start");
  for (HeroSlotInventory* row : page->GetInventorySlotList()) {
    if (count() >= editor->MaxHeroCount()) break;
    if (std::find(placed.begin(), placed.end(), row->GetUnitHeroID()) == placed.end())
      driver::click(&row->object());
  }
  return nullptr;
}
engine::SceneObject* FilledTroopStart() { return FilledStartOf<HeroTroopPopup_New>(); }

// The first saved troop on the hero list's troop page (its tab chosen first), as a player taps
// it; with a `button`, the row held until its edit menu opens, then that button of the menu.
Finder TroopRow(std::string button) {
  return [button]() -> engine::SceneObject* {
    engine::SceneObject* page = driver::find("Back/HeroMainWindow/Troop");
    if (page == nullptr) return nullptr;
    if (!driver::visible(page)) {
      if (engine::SceneObject* tab = driver::find("Back/HeroMainWindow/Tab1")) driver::click(tab);
      return nullptr;
    }
    for (TroopTeamEntity* row : page->components_in_children<TroopTeamEntity>(false)) {
      if (!row->m_TroopInfo || !driver::visible(&row->object())) continue;
      if (button.empty()) return &row->object();
      if (engine::SceneObject* shown = FindVisible(&row->object(), button)) return shown;
      driver::hold(&row->object(), 1.5);
      return nullptr;
    }
    return nullptr;
  };
}

// The shown bag's slot of the item of that id (of the equipment of that type when `equipment`),
// as a player taps it.
Finder BagSlot(int32_t id, bool equipment = false) {
  return [id, equipment]() -> engine::SceneObject* {
    engine::SceneObject* bag = driver::find(kBag);
    if (bag == nullptr) return nullptr;
    for (ItemInfoSlot* slot : bag->components_in_children<ItemInfoSlot>(false)) {
      const int32_t shown = equipment ? slot->m_nEquipIndex : slot->m_nItemIndex;
      if (shown == id && driver::visible(&slot->object())) return &slot->object();
    }
    return nullptr;
  };
}

// The shown reward slot of the item of that id in the window's list (a box's contents), as a
// player taps it.
Finder RewardSlot(std::string window, int32_t id) {
  return [window, id]() -> engine::SceneObject* {
    engine::SceneObject* root = driver::find(window);
    if (root == nullptr) return nullptr;
    for (ItemTableRewardSlot* slot : root->components_in_children<ItemTableRewardSlot>(false)) {
      const Rewards& reward = slot->m_RewardInfo;
      if (reward.wealth == ZKShare::Define::Wealth::ITEM && reward.Item.tItem &&
          reward.Item.tItem->Index == id && driver::visible(&slot->object()))
        return &slot->object();
    }
    return nullptr;
  };
}

// The first visible object under the window that holds a component of type T: a list's first
// row, tapped as a player taps it.
template <class T>
Finder FirstIn(std::string window) {
  return [window]() -> engine::SceneObject* {
    engine::SceneObject* root = driver::find(window);
    if (root == nullptr) return nullptr;
    for (T* row : root->components_in_children<T>(false))
      if (driver::visible(&row->object())) return &row->object();
    return nullptr;
  };
}

// The summons' banner of the kind of that category in its carousel.
Finder SummonsKind(int32_t category) {
  return [category]() -> engine::SceneObject* {
    engine::SceneObject* shop = driver::find("Front/GachaShopPopup");
    if (shop == nullptr) return nullptr;
    for (GachaSelectItem* item : shop->components_in_children<GachaSelectItem>(false))
      if (item->ItemIndex == category) return &item->object();
    return nullptr;
  };
}

// The button of the first visible row of type T under the window, as a player taps the row.
template <class T>
Finder RowButton(std::string window) {
  return [row = FirstIn<T>(std::move(window))]() -> engine::SceneObject* {
    engine::SceneObject* shown = row();
    return shown ? FindVisible(shown, "Button") : nullptr;
  };
}

// An entry, its parts added one by one.
struct E : Entry {
  E(std::string n, MainMenuType onHub, Finder b, std::string w) {
    name = std::move(n);
    hub = onHub;
    button = std::move(b);
    window = std::move(w);
  }
  E&& Expect(std::vector<std::string> v) && {
    expect = std::move(v);
    return std::move(*this);
  }
  E&& Shows(std::vector<std::string> v) && {
    shows = std::move(v);
    return std::move(*this);
  }
  E&& Tabs(std::vector<std::string> v) && {
    tabs = std::move(v);
    return std::move(*this);
  }
  E&& Sends(std::string field, std::string text) && {
    sends.emplace_back(std::move(field), std::move(text));
    return std::move(*this);
  }
  E&& Tap(std::string path, std::vector<std::string> then) && {
    steps.push_back({std::move(path), false, std::move(then), false, {}});
    return std::move(*this);
  }
  E&& TapAgain(std::string path, std::vector<std::string> then) && {
    steps.push_back({std::move(path), false, std::move(then), true, {}});
    return std::move(*this);
  }
  E&& TapText(std::string text, std::vector<std::string> then) && {
    steps.push_back({std::move(text), true, std::move(then), false, {}});
    return std::move(*this);
  }
  E&& TapOn(std::string what, Finder target, std::vector<std::string> then) && {
    steps.push_back({std::move(what), false, std::move(then), false, std::move(target)});
    return std::move(*this);
  }
  E&& Reads(std::string what, std::function<std::string()> value, std::string expect) && {
    reads.push_back({std::move(what), std::move(value), std::move(expect)});
    return std::move(*this);
  }
  E&& Awaits(std::string what, std::function<bool()> condition) && {
    awaited = std::move(what);
    awaits = std::move(condition);
    return std::move(*this);
  }
  E&& Plays(std::string what, std::function<bool()> condition) && {
    played = std::move(what);
    plays = std::move(condition);
    return std::move(*this);
  }
  E&& Hooks(std::vector<std::string> v) && {
    hooks = std::move(v);
    return std::move(*this);
  }
  E&& Close(std::string v) && {
    close = std::move(v);
    return std::move(*this);
  }
  E&& Through(Finder b, std::string w, std::string c = {}) && {
    through.push_back({std::move(b), std::move(w), std::move(c)});
    return std::move(*this);
  }
  E&& Through(Hop hop) && {
    through.push_back(std::move(hop));
    return std::move(*this);
  }
  E&& Past(Finder b, std::string w) && {
    through.push_back({std::move(b), std::move(w), {}, true});
    return std::move(*this);
  }
  // Passed on the way once it shows the texts.
  E&& PastShowing(Finder b, std::string w, std::vector<std::string> texts) && {
    through.push_back({std::move(b), std::move(w), {}, true, std::move(texts)});
    return std::move(*this);
  }
  E&& After(std::vector<std::string> v) && {
    after = std::move(v);
    return std::move(*this);
  }
  E&& FollowedBy(std::string w) && {
    followedBy = std::move(w);
    return std::move(*this);
  }
  E&& HubOfButtons() && {
    hubOfButtons = true;
    return std::move(*this);
  }
  E&& OnHub(MainMenuType onHub) && {
    hub = onHub;
    return std::move(*this);
  }
  E&& Waits(double most) && {
    seconds = most;
    return std::move(*this);
  }
  E&& Leaves(int32_t afterSeconds, std::vector<std::string> taps) && {
    playSeconds = afterSeconds;
    leaves = std::move(taps);
    return std::move(*this);
  }
  E&& GoesByItself() && {
    goesByItself = true;
    return std::move(*this);
  }
  E&& Restarts() && {
    restarts = true;
    return std::move(*this);
  }
  E&& Refused(std::string call, ZKShare::Define::ErrorCode code) && {
    refusedCall = std::move(call);
    refusedWith = engine::to_underlying(code);
    return std::move(*this);
  }
  E&& Aside(std::string path, std::vector<std::string> v) && {
    aside.emplace_back(std::move(path), std::move(v));
    return std::move(*this);
  }
  E&& Banner(std::string v) && {
    banner = std::move(v);
    return std::move(*this);
  }
  E&& ChatBadge(bool lit) && {
    chatBadge = lit;
    return std::move(*this);
  }
  // Reached in the bag, opened from the top bar.
  E&& InBag() && {
    return std::move(*this)
        .Through(Top(TopMenuType::INVENTORY), kBag)
        .Hooks({"TopMenuSources::OpenInventory"});
  }
  // Reached from the popup of the hero of that type, tapped in the bottom menu's hero list.
  E&& OnHero(int32_t tableid) && {
    return std::move(*this)
        .Through(Menu(MainMenuType::HeroMainWindow), "Back/HeroMainWindow", kCampaignButton)
        .Through(HeroRow("Back/HeroMainWindow", tableid), "Front/HeroManagePopup");
  }
  // Reached from the hero's popup on its equipment menu; hero 15 wears the world's gear.
  E&& OnHeroGear(int32_t tableid = 15) && {
    return std::move(*this).OnHero(tableid).Past(Path("Front/HeroManagePopup/Frame/Menu/Hero"),
                                                 "Front/HeroManagePopup");
  }
  // Reached from the signature item's window of hero 20 (the warden), once its item is active.
  E&& OnSignatureItem() && {
    return std::move(*this).OnHeroGear(18).Through(Path(kSignatureSlot),
                                                   "Front/SignatureItemPopup");
  }
  // Reached in the house, entered by the lobby's side button.
  E&& InHouse() && {
    return std::move(*this)
        .Through(Path(std::string(kSide) + "House"), "Front/HousingPopup")
        .Hooks({"LobbySources::HousingEnter", "LobbySources::OpenHousingPopup"});
  }
  // Reached on the first dungeon's screen, started from its information in a scene of its own;
  // its way back closes the screen onto the dungeon list.
  E&& InDungeon() && {
    return std::move(*this)
        .Through(Path(std::string(kArea) + "Dungeon"), kDungeonList)
        .Past(DungeonRow(1), kDungeonInfo)
        .Through(Path(std::string(kDungeonInfo) + "/Frame/Travel"), "Front/DungeonMainPopup",
                 "Back")
        .Hooks({"LobbySources::DungeonEnter", "DungeonSceneHooks::GotoDungeonScene",
                "DungeonSceneHooks::GotoMainScene"});
  }
  // Reached from the house's drop-down menu, which closes as the entry's window opens.
  E&& FromHouseMenu() && {
    return std::move(*this).InHouse().Past(Path("Front/HousingPopup/EditWindow/Main/SubMenu"),
                                           "Front/HousingPopup/EditWindow/HousingSubMenu");
  }
};

// Whether a channel of the chat holds a message of the named player with this text: the
// player's whisper channel when `whisper`, else any group channel. The logs are only looked at,
// never made for a channel that has none.
bool ChatHolds(bool whisper, const std::string& nickname, const std::string& text) {
  ChatServerLogger* logger = ChatServerManager::Logger();
  if (logger == nullptr) return false;
  for (const Shared<ChatSystem::ChannelInfo>& channel : logger->GetInfoList()) {
    if (channel == nullptr || channel->IsWhisper() != whisper) continue;
    if (whisper && channel->channelname != nickname) continue;
    const ChatServerLogger::LogList* logs = logger->FindChatLogs(channel->uniquekey);
    if (logs == nullptr) continue;
    for (const Shared<ChatSystem::ChatLog>& log : *logs) {
      const auto* m = log != nullptr ? log->message.get() : nullptr;
      if (m != nullptr && m->nickname == nickname && m->msg == text) return true;
    }
  }
  return false;
}

// The house's storage as the housing manager keeps it: each group of identical stored pieces by
// its furniture's table id and count ("piece 1 x1, piece 2 x1").
std::string StoredFurniture() {
  const HousingManager* housing = HousingManager::ExistingInstance();
  if (housing == nullptr) return "no housing";
  std::string out;
  for (const HousingObjSet& set : housing->GetHousingObjectSetList())
    out += (out.empty() ? "piece " : ", piece ") + std::to_string(set.tableId) + " x" +
           std::to_string(set.GetCount());
  return out.empty() ? std::string("empty") : out;
}

// The whisper the world's chat hub sends a few seconds after the chat's login.
constexpr const char* kWhisper = "Thanks for the help earlier!";

const std::vector<Entry>& Entries() {
  using M = MainMenuType;
  using T = TopMenuType;
  const M lobby = M::CampainMainWindow, camp = M::CampMainWindow, area = M::AreaMainWindow;
  auto town = [](const char* b) { return Path(std::string(kTown) + b); };
  auto hub = [](const char* b) { return Path(std::string(kArea) + b); };
  auto side = [](const char* b) { return Path(std::string(kSide) + b); };
  // A button of the guild members' own menu, by its label, the menu opened first.
  auto guildMenu = [](const char* label) {
    return OnceTapped("Front/GuildManagePopup/Frame/Manage",
                      TextIn("Front/GuildManagePopup/Frame/ManageWindow", label));
  };
  // A popup of the guild's settings, from the members' own menu.
  auto guildSetting = [guildMenu, town](const char* name, const char* button,
                                        const char* window) -> E {
    return E(name, M::CampMainWindow,
             Path(std::string("Front/GuildCreateWithSettingPopup/Frame/") + button), window)
        .Through(town("Guild"), "Front/GuildMainPopup")
        .Through(Path("Front/GuildMainPopup/Buttons/Members"), "Front/GuildManagePopup")
        .Through(guildMenu("Guild Settings"), "Front/GuildCreateWithSettingPopup", "Frame/Confirm");
  };
  // A fight from the troop editor, filled as a player fills it: played to its end, its result
  // closed by its Next.
  auto troopFight = [](const char* name, M onHub, const char* result) -> E {
    return E(name, onHub, FilledTroopStart, result).Waits(120).Close("Frame/Next");
  };
  // An arena fight from the arena list's window of its arena (a button under the list): the
  // troop started in the battle scene, the fight decided by its simulation and shown to its end,
  // its result closed back to the area, where the arena's window and the list come up again.
  auto arenaFight = [hub](const char* name, const char* arena, const char* window,
                          const char* result) -> E {
    return E(name, M::AreaMainWindow, FilledTroopStart, result)
        .Waits(120)
        .Close("Frame/Next")
        .After({window, "Front/ArenaListPopup"})
        .Past(hub("AreaHeroes"), "Front/ArenaListPopup")
        .Past(Path(std::string("Front/ArenaListPopup/Frame/") + arena), window);
  };
  // A throw of a die of the labyrinth's held row (its slot, the dice in the order of their
  // faces), from the board, onto the square that many squares ahead.
  auto mazeThrow = [hub](const char* name, const char* die, const char* window) -> E {
    return E(name, M::AreaMainWindow, Path(std::string("Front/MazeWindow/DiceRow/") + die), window)
        .Through(hub("Maze"), "Front/MazeWindow")
        .Hooks({"LobbySources::GotoMazeScene", "MazeSceneHooks::GotoMainScene"});
  };
  // A window reached from the guild war's window, itself from the guild's home.
  auto onWar = [town](const char* name, Finder button, const char* window) -> E {
    return E(name, M::CampMainWindow, std::move(button), window)
        .Through(town("Guild"), "Front/GuildMainPopup")
        .Through(Path("Front/GuildMainPopup/Buttons/War"), "Front/GuildWarPopup");
  };
  // A popup of the guild war's window, by its button.
  auto guildWar = [onWar](const char* name, const char* button, const char* window) -> E {
    return onWar(name, Path(std::string("Front/GuildWarPopup/General/") + button), window);
  };
  // A bubble of the allies' side of a war record's statistics, by the row's part tapped (its
  // score bars, its hero's slot); it goes at the next touch.
  auto warBubble = [onWar](const char* name, const char* part, const char* window) -> E {
    return onWar(name, NamedIn("Front/BattleGraphPopup_GuildWar/Frame/Ally", part), window)
        .Close(kTouch)
        .Through(Path("Front/GuildWarPopup/General/Record"), "Front/GuildWarRecordPopup")
        .Through(NamedIn("Front/GuildWarRecordPopup", "Graph"), "Front/BattleGraphPopup_GuildWar");
  };
  // The guild war's line-up editor, opened from its window's settings; its back button brings
  // the war's window back.
  auto warEditor = [] {
    return Hop{Path("Front/GuildWarPopup/General/Settings"), "Front/GuildWarPopup/Edit", "Back"};
  };
  // A window reached from the war's match (its battle button, offered in the season's battle
  // days), opened once the line-up editor was looked at and left: the editor's line-ups name
  // the attack's captain, whose tickets and purchases the match shows.
  auto lineupSeen = [onWar](const char* name, Finder button, const char* window) -> E {
    return onWar(name, std::move(button), window)
        .Past(Path("Front/GuildWarPopup/General/Settings"), "Front/GuildWarPopup/Edit")
        .Past(Path("Front/GuildWarPopup/Edit/Back"), "Front/GuildWarPopup/General");
  };
  auto onMatch = [lineupSeen](const char* name, Finder button, const char* window) -> E {
    return lineupSeen(name, std::move(button), window)
        .Through(Path("Front/GuildWarPopup/General/Battle"), "Front/GuildWarMatchPopup");
  };
  // The attack captain's test battle, started from the line-up editor's troop choice.
  auto warTest = [onWar, warEditor](const char* name, const char* window) -> E {
    return onWar(name, Path("Front/HeroTroopPopup_GuildWar/Start"), window)
        .Through(warEditor())
        .Past(Path("Front/GuildWarPopup/Edit/EditWindow/Legion/Test"),
              "Front/HeroTroopPopup_GuildWar");
  };
  // A popup of the guild boss's window, from the guild's home.
  auto guildBoss = [town](const char* name, Finder button, const char* window) -> E {
    return E(name, M::CampMainWindow, std::move(button), window)
        .Through(town("Guild"), "Front/GuildMainPopup")
        .Through(Path("Front/GuildMainPopup/Buttons/Hunting"), "Front/GuildGeneralBossPopup");
  };
  auto bossButton = [](const char* under) {
    return Path(std::string("Front/GuildGeneralBossPopup/Frame/") + under);
  };
  // An event's page, opened from its banner in the event list.
  auto page = [lobby](const char* name, const char* title) -> E {
    return E(name, lobby, Banner(title), kEventHost)
        .Through(Top(T::EVENT), kEventList)
        .Hooks({"TopMenuSources::OpenEventList"});
  };
  // A popup of the summons, opened by its button (a path under the summons' window).
  auto summons = [camp, town](const char* name, const char* button, const char* window) {
    return E(name, camp, Path(std::string("Front/GachaShopPopup/") + button), window)
        .Through(town("Nobletavern"), "Front/GachaShopPopup")
        .Hooks({"LobbySources::OpenGachaShop"});
  };
  // A window of the attic, the summons' second room, by its button there.
  auto attic = [camp, town](const char* name, Finder button, const char* window) -> E {
    return E(name, camp, std::move(button), window)
        .Past(town("Nobletavern"), "Front/GachaShopPopup")
        .Through(Path("Front/GachaShopPopup/Tabs/Attic"), "Front/AtticPopup")
        .Hooks({"LobbySources::OpenGachaShop"});
  };
  // A grid of hero kinds from the cart's dismissal tab, opened by its button there (its first
  // slot shows the world's kind); closed, nothing sent or kept.
  auto kinds = [camp, town](const char* name, const char* button, const char* window) {
    return E(name, camp, Path(std::string("Front/HeroWagonPopup/Frame/Group2/") + button), window)
        .Shows({"Main/Slot0"})
        .Close("Main/Close")
        .Through(town("Cart"), "Front/HeroWagonPopup")
        .Past(Path("Front/HeroWagonPopup/Frame/Tab2"), "Front/HeroWagonPopup")
        .Hooks({"LobbySources::OpenHeroWagonPopup"});
  };
  // A popup of the camp's store, opened by its button.
  auto store = [camp, town](const char* name, Finder button, const char* window) {
    return E(name, camp, std::move(button), window)
        .Through(town("Store"), "Front/ContentShopPopup")
        .Hooks({"LobbySources::ContentShopEnter"});
  };
  // A window opened from a button of an event's page.
  auto onPage = [lobby](const char* name, const char* title, Finder button, const char* window) {
    return E(name, lobby, std::move(button), window)
        .Through(Top(T::EVENT), kEventList)
        .Through(Banner(title), kEventHost)
        .Hooks({"TopMenuSources::OpenEventList"});
  };
  static const std::vector<Entry> entries = {
      // The login banners the lobby opens by itself on its first entry.
      E("login banners", lobby, nullptr, "Front/ImageBannerPopup")
          .Shows({"Frame/Pages/Viewport/Content/Page0/Picture",
                  "Frame/Pages/Viewport/Content/Page1/Picture"})
          .Tabs({"Frame/Right", "Frame/Left"})
          .FollowedBy("Front/DialogPopup"),
      // The greeting the lobby plays once the login banners close: a campaign hero's voiced line,
      // which closes by itself once its clip has played.
      E("lobby greeting", lobby, nullptr, "Front/DialogPopup")
          .Plays("the greeting's line",
                 [] {
                   const auto* line = driver::find("Front/DialogPopup/Left/TextBox/Text");
                   const auto* text = line ? line->get_component<engine::ui::Text>() : nullptr;
                   return text && driver::visible(line) && !text->displayed_text().empty();
                 })
          .Expect({"Back already? The campaign will not wait, commander."})
          .GoesByItself(),
      // The bottom menu's hero list, and the top bars.
      E("heroes", lobby, Menu(M::HeroMainWindow), "Back/HeroMainWindow")
          .Expect({"Lv.30*5"})
          .Tabs({"Tab1", "Tab2", "Tab0"})
          .Close(kCampaignButton),
      // The bottom menu's chat: the world's hub gave a language and a guild channel at login;
      // the window opens on the language channel with its players' messages, a message sent
      // there comes back from the hub with the player's record, and the channel list leads to
      // the guild's messages.
      E("chat", lobby, Menu(M::ChatMainWindow), "Back/ChatMainWindow")
          .Awaits("the world's channel messages",
                  [] {
                    return ChatHolds(false, "Mira", "Anyone up for the tower tonight?") &&
                           ChatHolds(false, "Rhea", "Guild boss at nine, bring wind heroes!");
                  })
          .Expect({"Mira", "Anyone up for the tower tonight?", "Tomas"})
          .Sends("Input", "Count me in for the tower!")
          .Tap("ChannelList", {"Nine"})
          .TapText("Nine", {"Rhea", "Guild boss at nine, bring wind heroes!"})
          .Hooks({"ChatComponent::UpdateChatList", "ChatHooks::IsOpenChatWindow",
                  "ChatHooks::ChannelInitalize"})
          // Tomas's whisper has come (on a paced clock it is awaited here, so that the badge
          // reads the same on every clock) and is unread: the close lights the badge.
          .Banner(kWhisperBanner)
          .Close(kBackKey)
          .ChatBadge(true),
      E("bag", lobby, Top(T::INVENTORY), "Front/ItemInventoryPopup")
          .Expect({"5", "1"})
          .Tabs({"Frame/Equipment", "Frame/Item", "Frame/Furniture", "Frame/All"})
          .Hooks({"TopMenuSources::OpenInventory"}),
      // The bag's consumable (item 2) tapped: its description, and from its button its
      // dismantling, which closes the description as it opens.
      E("bag item", lobby, BagSlot(2), "Front/ItemDescriptionPopup")
          .Expect({"Spirit Stone", "A stone of spirit power for a hero's growth.", "Dismantle"})
          .InBag(),
      E("bag decomposition", lobby, Path("Front/ItemDescriptionPopup/Frame/Button"),
        "Front/ItemDecomposePopup")
          .Expect({"1/1", "Dismantle"})
          .InBag()
          .Past(BagSlot(2), "Front/ItemDescriptionPopup"),
      // The iron helm in the bag tapped: its information, to look at only.
      E("bag gear", lobby, BagSlot(1, true), "Front/EquipInfomationPopup")
          .Expect({"Iron Helm", "Common", "Helm", "A plain helm of hammered iron.", "120+12"})
          .InBag(),
      // The bag's boxes, each tapped: the chest of choice (one of items 1 and 2 to take), the
      // supply crate's fixed contents with the lucky pouch among them, the pouch's prizes by
      // chance with the chest among them, and the hourglass's use; the pouch in the crate and the
      // chest in the pouch tapped: their descriptions, to look at only.
      E("bag choice chest", lobby, BagSlot(3), "Front/ItemSelectUsePopup")
          .Expect({"Chest of Choice", "0/1"})
          .InBag(),
      E("bag supply crate", lobby, BagSlot(4), "Front/ItemFixedPopup")
          .Expect({"Supply Crate", "A crate of gold with a lucky pouch inside.", "500"})
          .InBag(),
      E("bag crate's pouch", lobby, RewardSlot("Front/ItemFixedPopup", 5),
        "Front/ItemDescriptionRandomPopup")
          .Expect({"Lucky Pouch", "30", "70"})
          .InBag()
          .Through(BagSlot(4), "Front/ItemFixedPopup"),
      E("bag lucky pouch", lobby, BagSlot(5), "Front/ItemRandomPopup")
          .Expect({"Lucky Pouch", "One of its prizes drawn by chance.", "50"})
          .InBag(),
      E("bag pouch's chest", lobby, RewardSlot("Front/ItemRandomPopup", 3),
        "Front/ItemDescriptionFixedPopup")
          .Expect({"Chest of Choice"})
          .InBag()
          .Through(BagSlot(5), "Front/ItemRandomPopup"),
      E("bag hourglass", lobby, BagSlot(6), "Front/ItemUsePopup")
          .Expect({"Hourglass", "Two hours of idle rewards at once."})
          .InBag(),
      E("friends", lobby, Top(T::FRIEND), "Front/FriendPopup")
          .Expect({"Neighbour", "Rival"})
          .Tabs({"Frame/SoldierTab", "Frame/FriendTab"})
          .Hooks({"TopMenuSources::OpenFriends"}),
      // The friends' management from the list: Stranger's request waiting, the search and the
      // blocked players' tabs.
      E("friend requests", lobby, Path("Front/FriendPopup/Frame/Body/Friends/Manage"),
        "Front/FriendManagePopup")
          .Expect({"Stranger"})
          .Tabs({"Frame/SearchTab", "Frame/BlacklistTab", "Frame/InviteTab"})
          .Through(Top(T::FRIEND), "Front/FriendPopup")
          .Hooks({"TopMenuSources::OpenFriends"}),
      // A friend's profile from the list's first row: Neighbour's record.
      E("friend profile", lobby, NamedIn("Front/FriendPopup/Frame/Body/Friends", "Profile"),
        "Front/OtherProfileInfomationPopup")
          .Expect({"Neighbour", "Come and visit"})
          .Through(Top(T::FRIEND), "Front/FriendPopup")
          .Hooks({"TopMenuSources::OpenFriends"}),
      // A friendly fight with Neighbour from the list's first row: the friend's line-up asked for,
      // the troop editor filled as a player fills it, the fight played to its end and its
      // result, closed back onto the friends' list.
      E("friend fight", lobby, FilledTroopStart, "Front/ResultPopup_FriendBattle")
          .Waits(120)
          .Close("Frame/Next")
          .Through(Top(T::FRIEND), "Front/FriendPopup")
          .Past(NamedIn("Front/FriendPopup/Frame/Body/Friends", "Fight"), kTroops)
          .Hooks({"TopMenuSources::OpenFriends"}),
      // The mercenaries' tab: the lending from its manage button, and the players offering Rival's
      // hero of unit 12 from its list.
      E("mercenary lending", lobby,
        OnceTapped("Front/FriendPopup/Frame/SoldierTab",
                   Path("Front/FriendPopup/Frame/Body/Mercenary/Manage")),
        "Front/MercenaryLendPopup")
          .Through(Top(T::FRIEND), "Front/FriendPopup")
          .Hooks({"TopMenuSources::OpenFriends"}),
      E("mercenary rent", lobby,
        OnceTapped("Front/FriendPopup/Frame/SoldierTab",
                   HeroRow("Front/FriendPopup/Frame/Body/Mercenary/Rent", 12)),
        "Front/MercenaryRentPopup")
          .Expect({"Rival"})
          .Through(Top(T::FRIEND), "Front/FriendPopup")
          .Hooks({"TopMenuSources::OpenFriends"}),
      E("mail", lobby, Top(T::POST), "Front/MailPopup")
          .Expect({"Welcome back, Loopback", "Arena season rewards", "Maintenance notice"})
          .Hooks({"TopMenuSources::OpenMail"}),
      E("quests", lobby, Top(T::QUEST), "Front/QuestPopup")
          .Expect({"40"})
          .Tabs({"Frame/Tabs/Weekly", "Frame/Tabs/Main", "Frame/Tabs/Daily"})
          .Hooks({"TopMenuSources::OpenQuest"}),
      E("shop", lobby, Top(T::SHOP), "Front/CashShopPopup"),
      // Tomas's whisper, which the world's hub sends a few seconds after the chat's login: the
      // banner that announced it in the lobby, its row in the chat's channel list, and its
      // message once the row is tapped; read, the close puts the chat badge out.
      E("whisper", lobby, Menu(M::ChatMainWindow), "Back/ChatMainWindow")
          .Awaits("Tomas's whisper", [] { return ChatHolds(true, "Tomas", kWhisper); })
          .Tap("ChannelList", {std::string("Tomas : ") + kWhisper})
          .TapText("Tomas", {kWhisper})
          .Banner(kWhisperBanner)
          .Close(kBackKey)
          .ChatBadge(false),
      // The chat's language channels, from its channel list: the player's language has three.
      E("chat channel change", lobby, Path("Back/ChatMainWindow/ChannelParent/ChangeLang"),
        "Front/ChatChangeChannelPopup")
          .Expect({"English 1", "English 2", "English 3"})
          .Through(Menu(M::ChatMainWindow), "Back/ChatMainWindow", kBackKey)
          .Through(Path("Back/ChatMainWindow/ChannelList"), "Back/ChatMainWindow/ChannelParent"),
      E("events", lobby, Top(T::EVENT), kEventList)
          .Expect({"Event Quests", "First Purchase"})
          .Hooks({"TopMenuSources::OpenEventList"}),
      // The event pages, each opened from the list.
      page("exchange", "event_title_exchange").Expect({"Exchange", "4 / 5", "5 / 2"}),
      // An exchange of the page: its price and what it gives, one exchange left of one.
      onPage("exchange use", "event_title_exchange", NamedIn(kEventHost, "Exchange"),
             "Front/ExchangeUsePopup")
          .Expect({"Trade 2 Hero Scroll for Stars.", "1/1"}),
      page("star shop", "event_title_starshop").Expect({"Star Shop", "0 / 10", "1000"}),
      page("first purchase", "event_title_firstpurchase").Expect({"First Purchase", "300", "5000"}),
      page("event missions", "event_title_mission")
          .Expect({"Missions", "Log In", "Log in to the game (1/2)", "Claim Rewards"})
          .Tabs({"EventMissionPopup(Clone)/Frame/Tabs/EventMissionTab(Clone)#0/Touch",
                 "EventMissionPopup(Clone)/Frame/Tabs/EventMissionTab(Clone)#2/Touch"}),
      page("event quests", "event_title_quest")
          .Expect({"Event Quests", "Log in to the game", "Claim quest rewards", "15"}),
      page("battle pass", "event_title_battlepass").Expect({"Battle Pass", "45 / 80", "300"}),
      page("royal pass", "event_title_royalpass").Expect({"Royal Pass", "35 / 60", "200"}),
      // The royal pass's premium, not bought yet: its offer, with the rewards it adds.
      onPage("royal pass purchase", "event_title_royalpass", NamedIn(kEventHost, "Premium"),
             "Front/BattlePassPurchasePopup")
          .Expect({"Royal Pass Premium", "Premium rewards of the levels reached", "$9.99"})
          .Close("Frame/Cancel"),
      // The completion event's page after Manufacture/Enter: its two materials with what was put
      // in of each (4 of 10 of item 1, 20 of 100 gold hand-ins).
      page("completion event", "event_title_complete")
          .Expect({"Completion Event", "(4/10)", "(20/100)"}),
      // A material's hand-in: how many to give, of the five owned.
      onPage("completion event insert", "event_title_complete", NamedIn(kEventHost, "Send"),
             "Front/EventCompleteInsertPopup")
          .Expect({"How many Hero Scroll to hand in?", "1/5"}),
      // The attendance pages: the week's seven days with three attended, and the month's.
      page("attendance", "event_title_attendance").Expect({"Attendance", "Ends in", "7"}),
      page("monthly attendance", "event_title_attendance_monthly").Expect({"Monthly Attendance"}),
      E("notices", lobby, Top(T::NOTICE), "Front/NoticePopup")
          .Hooks({"ServiceManager::OpenNoticePopup"}),
      // The side buttons.
      E("world map", lobby, side("WorldMap"), "Front/WorldmapPopup"),
      // The next chapter's story from its point on the world map (the player's own marker covers
      // the current chapter's point): its name and description.
      E("chapter story", lobby, ChapterPointOn(2), "Front/ChapterStoryPopup")
          .Expect({"2. The Mountain Pass", "A narrow road over the peaks."})
          .Through(side("WorldMap"), "Front/WorldmapPopup"),
      E("cash shop", lobby, side("CashShop"), "Front/CashShopPopup"),
      E("vip", lobby, Path("Front/CashShopPopup/VipInfo"), "Front/VipRewardPopup")
          .Expect({"50", "Idle gold +5%"})
          .Tabs({"Main/Next", "Main/Prev"})
          .Through(side("CashShop"), "Front/CashShopPopup"),
      // The cash shop's refund terms.
      E("refund", lobby, Path("Front/CashShopPopup/Refund"), "Front/RefundPopup")
          .Expect({"Purchases are refunded"})
          .Through(side("CashShop"), "Front/CashShopPopup"),
      // The star tab's package, its Buy button tapped: the purchase shows its 300 stars and the
      // bonus 30 with the package's text (closed, nothing bought).
      E("cash shop package", lobby, NamedIn("Front/CashShopPopup", "Buy"),
        "Front/CashShopPurchasePopup")
          .Expect({"Star Packages", "300 stars and 30 more as a bonus."})
          .Close("Frame/Close")
          .Through(side("CashShop"), "Front/CashShopPopup"),
      // The limited tab's furniture set, its Buy button tapped: the set's purchase lists its
      // stool and carpet with its price (closed, nothing bought).
      E("cash shop furniture set", lobby, NamedIn("Front/CashShopPopup", "Buy"),
        "Front/HousingSetPurchasePopup")
          .Expect({"Cosy Corner Set", "A stool and a carpet for the house.", "Wooden Stool",
                   "Woven Carpet"})
          .Close("Frame/Close")
          .Through(side("CashShop"), "Front/CashShopPopup")
          .Past(Path("Front/CashShopPopup/Category/Pumpkin"), "Front/CashShopPopup"),
      // The account's two instant offers, each from its button on the top bar: the level-up gift
      // with its stars and gold, and the offer of a choice with its groups; its Buy button asks
      // for the item picked (closed, nothing bought).
      E("special seller", lobby, Top(T::SPECIAL_SELLER), "Front/SpecialSellerPopup")
          .Expect({"You reached level 5: stars and gold at a special price.", "200%+"})
          .Close("Frame/Close"),
      E("special seller choice", lobby, Top(T::SPECIAL_SELLER_SELECT),
        "Front/SpecialSellerPopup_Select")
          .Expect({"Pick Your Gift", "Choose one item and take the stars with it.",
                   "Offered for one day only.", "300%+"})
          .Close("Frame/Close"),
      E("special seller choice purchase", lobby, Path("Front/SpecialSellerPopup_Select/Frame/Buy"),
        "Front/CashShopSelectPurchasePopup")
          .Shows({"Frame/Slots", "Frame/Buy"})
          .Close("Frame/Close")
          .Through(Top(T::SPECIAL_SELLER_SELECT), "Front/SpecialSellerPopup_Select", "Frame/Close"),
      E("ads", lobby, side("Ads"), "Front/AdsPopup").Expect({"Spirit Stone x1", "Hero Scroll x5"}),
      // The lobby's fast idle button: its price in stars, three uses left today.
      E("fast idle", lobby, Path("Front/MainUserWindow/MainButtonWindow/Bottom/Campain/FastIdle"),
        "Front/BuyConfirmPopup_IdleReward")
          .Expect({"Fast Idle Reward", "500", "3 left today"})
          .Close("Frame/Cancel"),
      E("leaflet", lobby, side("Leaflet"), "Front/ImageBannerPopup")
          .Shows({"Frame/Pages/Viewport/Content/Page0/Picture",
                  "Frame/Pages/Viewport/Content/Page1/Picture"})
          .Tabs({"Frame/Right", "Frame/Left"}),
      E("world boss", lobby, Path(std::string(kMain) + "WorldBossIcons/BossButton/Shown"),
        "Front/WorldBossPopup")
          .Expect({"Thornling", "250 / 500"})
          .Hooks({"WorldBossHooks::DefaultStatHp"}),
      // The world boss's missions, from its window.
      E("world boss missions", lobby, Path("Front/WorldBossPopup/Frame/Mission"),
        "Front/WorldBossMissionPopup")
          .Expect({"Missions"})
          .Through(Path(std::string(kMain) + "WorldBossIcons/BossButton/Shown"),
                   "Front/WorldBossPopup")
          .Hooks({"WorldBossHooks::DefaultStatHp"}),
      // Today's boss fought from its window through its troop editor (two teams of five, filled
      // as a player fills them): the boss comes in, the fight plays to its end, the result shows
      // the boss's HP left, and the fight's statistics open from it. The result's close goes back
      // to the main scene, which opens the boss's window again.
      E("world boss statistics", lobby, Path("Front/ResultPopup_WorldBoss/Frame/Statistics"),
        "Front/BattleGraphPopup_WorldBoss")
          .Expect({"Loopback"})
          .Waits(120)
          .Through(Path(std::string(kMain) + "WorldBossIcons/BossButton/Shown"),
                   "Front/WorldBossPopup")
          .Past(Path("Front/WorldBossPopup/Frame/Battle"), "Front/HeroTroopPopup_WorldBoss")
          .Through(FilledStartOf<HeroTroopPopup_WorldBoss>, "Front/ResultPopup_WorldBoss",
                   "Frame/Next")
          .Hooks({"WorldBossHooks::DefaultStatHp"}),
      // The profile button's options, on the player's information.
      E("profile", lobby, side("Profile"), "Front/OptionPopup")
          .Hooks({"LobbySources::OpenOptionPopup"}),
      // The options' account, language and server-area popups: the loopback player is a guest
      // with nothing linked, and has a character in the first of the world's three areas.
      E("account settings", lobby, Path(std::string(kOptions) + "UserInfo/Buttons/Account"),
        "Front/OptionAccountSettingsPopup")
          .Expect({"Link an Account", "Google"})
          .Through(side("Profile"), "Front/OptionPopup"),
      E("language", lobby, Path(std::string(kOptions) + "UserInfo/Buttons/Language"),
        "Front/OptionLanguagePopup")
          .Through(side("Profile"), "Front/OptionPopup"),
      // The community pages the gate names, one button each.
      E("community", lobby, Path(std::string(kOptions) + "UserInfo/Buttons/Community"),
        "Front/CommunityPopup")
          .Expect({"Player Forum", "Developer Blog"})
          .Through(side("Profile"), "Front/OptionPopup"),
      // The settings' coupon entry and region move, both offered by the gate: the coupon's field
      // closed empty, the four regions closed by the phone's back key (their rows only ask to
      // move).
      E("coupon", lobby, OptionSettings("Option/Buttons/Coupon"), "Front/OptionInputCouponPopup")
          .Expect({"Cancel", "OK"})
          .Close("Frame/Close")
          .Through(side("Profile"), "Front/OptionPopup"),
      E("region move", lobby, OptionSettings("Option/Buttons/Region"), "Front/RegionSelectPopup")
          .Expect({"Asia 1", "Asia 2", "North America", "Europe"})
          .Close(kBackKey)
          .Through(side("Profile"), "Front/OptionPopup"),
      E("server areas", lobby, OptionSettings("Option/Buttons/Channel"), "Front/ChannelSelectPopup")
          .Expect({"S1", "Loopback"})
          .Tabs({"Frame/Tabs/All"})
          .Through(side("Profile"), "Front/OptionPopup"),
      // The settings' credits.
      E("credits", lobby, OptionSettings("Option/Buttons/Credits"), "Front/CreditPopup")
          .Expect({"Credits"})
          .Through(side("Profile"), "Front/OptionPopup"),
      // The player's id tapped: copied, as its toast says, which goes by itself.
      E("player id copied", lobby, Path(std::string(kOptions) + "UserInfo/PlayerId"), kToast)
          .Expect({"Copied to the clipboard."})
          .GoesByItself()
          .Through(side("Profile"), "Front/OptionPopup"),
      // The player's information's change popups, each closed unchanged: the nickname with the
      // stars owned and its price, the profile's message, the portrait with its three kinds and
      // the gender.
      E("nickname change", lobby, Path(std::string(kOptions) + "UserInfo/Buttons/NickName"),
        "Front/OptionChangeNickNamePopup")
          .Expect({"500"})
          .Close("Frame/BottomExit")
          .Through(side("Profile"), "Front/OptionPopup"),
      E("profile message", lobby, Path(std::string(kOptions) + "UserInfo/Buttons/Message"),
        "Front/OptionChangeProfilePopup")
          .Expect({"Cancel"})
          .Through(side("Profile"), "Front/OptionPopup"),
      E("profile picture", lobby, Path(std::string(kOptions) + "UserInfo/Icon/Button"),
        "Front/OptionCustomProfilePopup")
          .Expect({"Vanguard"})
          .Tabs({"Frame/Tabs/Frame", "Frame/Tabs/Background", "Frame/Tabs/Portrait"})
          .Through(side("Profile"), "Front/OptionPopup"),
      E("gender change", lobby, Path(std::string(kOptions) + "UserInfo/Gender"),
        "Front/OptionChangeGenderPopup")
          .Expect({"Cancel"})
          .Through(side("Profile"), "Front/OptionPopup"),
      // The house, behind its wipe both ways: the first floor laid from the first data's pieces (a
      // stool, a carpet, a frame on the right wall) and its heroes' walkers on it (the sample's art
      // has no figure for them).
      E("housing", lobby, side("House"), "Front/HousingPopup")
          .Expect({"10K", "500"})
          .Shows({"Touch/Camera/Field/SortLayer/Base1x1/Image",
                  "Touch/Camera/Field/BackLayer/Base2x2/Image",
                  "Touch/Camera/Field/WallParent/Base1x1/Image",
                  "Touch/Camera/Field/SortLayer/Character"})
          .Hooks({"LobbySources::HousingEnter", "LobbySources::OpenHousingPopup"}),
      // The house's drop-down menu, closed by its own button.
      E("housing sub menu", lobby, Path("Front/HousingPopup/EditWindow/Main/SubMenu"),
        "Front/HousingPopup/EditWindow/HousingSubMenu")
          .Close("Front/HousingPopup/EditWindow/HousingSubMenu/Remove")
          .InHouse(),
      // The house's help: its one page, on what the house is for.
      E("housing help", lobby, Path("Front/HousingPopup/Help"), "Front/CommonStoryPopup")
          .Expect({"Help", "place furniture and heroes"})
          .InHouse(),
      // The saved layouts from the drop-down menu, which closes as they open: three slots, the
      // first holding "living room".
      E("housing saved layouts", lobby, Path("Front/HousingPopup/EditWindow/HousingSubMenu/Save"),
        "Front/HousingSavePopup")
          .Expect({"living room"})
          .FromHouseMenu(),
      // An empty slot's save tapped: the house's picture taken, then the save asked, cancelled.
      E("housing layout save", lobby, EmptyLayoutSave,
        "Front/ConfirmButtonPopup")
          .Expect({"Saved Layouts", "Cancel"})
          .Close("Frame/Cancel")
          .FromHouseMenu()
          .Through(Path("Front/HousingPopup/EditWindow/HousingSubMenu/Save"),
                   "Front/HousingSavePopup"),
      // The saved layout's name tapped: its rename, offering the name it has.
      E("housing layout name", lobby, TextIn("Front/HousingSavePopup", "living room"),
        "Front/InputConfirmPopup")
          .Expect({"Rename the layout", "living room"})
          .Close("Frame/Cancel")
          .FromHouseMenu()
          .Through(Path("Front/HousingPopup/EditWindow/HousingSubMenu/Save"),
                   "Front/HousingSavePopup"),
      // The house's second floor, not open yet: its button asks for the opening, with the floor's
      // fast price.
      E("housing floor opening", lobby, Path("Front/HousingPopup/EditWindow/Main/Floors/Floor2"),
        "Front/HousingFloorOpenPopup")
          .Expect({"200"})
          .InHouse(),
      // The house's bonuses from the drop-down menu, which closes as they open: the server's gold
      // bonus and the placed stool's attack for all heroes.
      E("housing effects", lobby, Path("Front/HousingPopup/EditWindow/HousingSubMenu/Effect"),
        "Front/HousingEffectPopup")
          .Expect({"Idle gold", "Attack of all heroes"})
          .FromHouseMenu(),
      // The caps of the house's two effect kinds, from the bonuses.
      E("housing effect caps", lobby, Path("Front/HousingEffectPopup/Frame/Limit"),
        "Front/HousingLimitEffectPopup")
          .Expect({"Idle gold", "Attack of all heroes"})
          .FromHouseMenu()
          .Through(Path("Front/HousingPopup/EditWindow/HousingSubMenu/Effect"),
                   "Front/HousingEffectPopup"),
      // The placed effect pieces of every floor: the carpet (grade S) before the stool (A), both
      // on the first floor.
      E("housing effect pieces", lobby, Path("Front/HousingEffectPopup/Frame/Detail"),
        "Front/HousingEffectDetailPopup")
          .Expect({"ALL", "Floor 1*2", "Idle gold", "Attack of all heroes"})
          .FromHouseMenu()
          .Through(Path("Front/HousingPopup/EditWindow/HousingSubMenu/Effect"),
                   "Front/HousingEffectPopup"),
      // The heroes placed in the house from the drop-down menu, which closes as it opens: heroes
      // 11 and 12 on the first floor of three places (the sample's heroes are all of initial
      // grade 1, so no row is listed); closing without a tap sends nothing.
      E("housing heroes", lobby, Path("Front/HousingPopup/EditWindow/HousingSubMenu/HeroSelect"),
        "Front/HousingHeroSelectPopup")
          .Expect({"2/3"})
          .FromHouseMenu(),
      // The guest book from the drop-down menu: Neighbour's visit of this morning before Rival's
      // of the evening before, twelve likes in all and one of today's ten taken.
      E("housing guest book", lobby, Path("Front/HousingPopup/EditWindow/HousingSubMenu/GuestBook"),
        "Front/HousingHistoryPopup")
          .Expect({"Neighbour", "Rival", "12", "(1 / 10)"})
          .FromHouseMenu(),
      // The placed stool held until its menu opens, then its information: its name, its one-tile
      // footprint and the attack its level gives all heroes.
      E("housing furniture info", lobby,
        HeldThen(std::string(kHousePiece), "Front/HousingPopup/HousingObjectMenu/Info"),
        "Front/HousingInfoPopup")
          .Expect({"Wooden Stool", "1x1"})
          .Close("Frame/Exit")
          .InHouse(),
      // The stool's upgrade from its information, which closes as it opens: the stored stool is
      // the one material, no experience of the hundred to the next level yet.
      E("furniture upgrade", lobby, Path("Front/HousingInfoPopup/Frame/Upgrade"),
        "Front/FurnitureUpgradePopup")
          .Expect({"Wooden Stool", "0/100"})
          .InHouse()
          .Past(HeldThen(std::string(kHousePiece), "Front/HousingPopup/HousingObjectMenu/Info"),
                "Front/HousingInfoPopup"),
      // The carpet, whose upgrade to level 1 runs until noon, tapped: its upgrade's progress.
      E("furniture upgrade progress", lobby,
        Path("Front/HousingPopup/Touch/Camera/Field/BackLayer/Base2x2/Image"),
        "Front/HousingUpgradePopup")
          .Expect({"Woven Carpet", "Idle gold", "50"})
          .InHouse(),
      // The waste lying on the first floor tapped: its cleaning, by one hero in a minute.
      E("housing waste", lobby, HouseWaste, "Front/HousingWastePopup")
          .Expect({"Clean Up", "1"})
          .InHouse(),
      // The house's view mode, its camera button: the picture taken of the house, offered to
      // share, cancelled; the view mode left by its own button.
      E("housing share", lobby, Path("Front/HousingPopup/EditWindow/ViewMode/Cam"),
        "Front/SharePopup")
          .Expect({"Share", "Cancel"})
          .Shows({"Frame/Parent/Image"})
          .Close("Frame/Cancel")
          .InHouse()
          .Through(Path("Front/HousingPopup/EditWindow/Main/View"),
                   "Front/HousingPopup/EditWindow/ViewMode",
                   "Front/HousingPopup/EditWindow/ViewMode/Back"),
      // The house's sweep from the drop-down menu: floor 1's three pieces put in storage, by kind.
      E("housing sweep", lobby, Path("Front/HousingPopup/EditWindow/HousingSubMenu/Sweep"),
        "Front/HousingSweepPopup")
          .Expect({"Put every piece of floor 1 in storage?", "Floor pieces"})
          .FromHouseMenu(),
      // The furniture summons from the drop-down menu, behind its wipe: a draw of one and of ten.
      E("furniture summons", lobby,
        Path("Front/HousingPopup/EditWindow/HousingSubMenu/FurnitureGacha"),
        "Front/FurnitureGachaPopup")
          .Expect({"Summon x1", "Summon x10"})
          .FromHouseMenu(),
      // The furniture summons' rates: the stool 60 %, the carpet 30 %, the wall frame 10 %.
      E("furniture summons rates", lobby, Path("Front/FurnitureGachaPopup/Percent"),
        "Front/FurnitureGachaPercentPopup")
          .Expect({"Wooden Stool", "Woven Carpet", "Sea Painting", "60", "30", "10"})
          .FromHouseMenu()
          .Through(Path("Front/HousingPopup/EditWindow/HousingSubMenu/FurnitureGacha"),
                   "Front/FurnitureGachaPopup"),
      E("housing floor opening progress", lobby,
        Path("Front/HousingPopup/EditWindow/Main/Floors/Floor2"),
        "Front/HousingFloorProcessingPopup")
          .Expect({"In progress", "200"})
          .InHouse()
          .Past(Path("Front/HousingPopup/EditWindow/Main/Floors/Floor2"),
                "Front/HousingFloorOpenPopup")
          .Past(Path("Front/HousingFloorOpenPopup/Frame/Open"), "Front/HousingPopup"),
      // The event boss's page closes into the event list.
      E("event boss", lobby, side("EventBoss"), kEventHost)
          .Expect({"Event Boss", "Mossling", "(2/3)"})
          .After({kEventList})
          .Hooks({"LobbySources::EventBoss", "LobbySources::EventEnter",
                  "LobbySources::OpenEventBossPopup"}),
      // The event boss's fast hunt and its fight records, from its page in the event list: the
      // hunt offers the last fight's 1,200 damage again, the records list the player's two fights.
      E("event boss fast hunt", lobby, NamedIn(kEventHost, "Sweep"), "Front/EventBossFastHuntPopup")
          .Expect({"1,200"})
          .Through(Top(T::EVENT), kEventList)
          .Through(Banner("event_title_boss"), kEventHost)
          .Hooks({"TopMenuSources::OpenEventList"}),
      E("event boss records", lobby, NamedIn(kEventHost, "Record"), "Front/EventBossRecordPopup")
          .Expect({"Loopback*2", "700", "500"})
          .Through(Top(T::EVENT), kEventList)
          .Through(Banner("event_title_boss"), kEventHost)
          .Hooks({"TopMenuSources::OpenEventList"}),
      E("roulette", lobby, side("Roulette"), kEventHost)
          .Expect({"Roulette", "Gold", "x 500", "x 20"})
          .Hooks({"LobbySources::RouletteShown", "LobbySources::OpenEventRoulettePopup"}),
      // The camp hub and its buildings.
      E("camp hub", lobby, Menu(camp), "Back/CampMainWindow").HubOfButtons().Close(kCampaignButton),
      E("cart", camp, town("Cart"), "Front/HeroWagonPopup")
          .Expect({"Lv.30*5", "Lv.10", "6/6"})
          .Hooks({"LobbySources::OpenHeroWagonPopup"}),
      // The cart's dismissal tab, hero 15 chosen from its list: the dismissal's confirmation,
      // cancelled.
      E("hero dismiss", camp, Path("Front/HeroWagonPopup/Frame/Group2/Dismiss"),
        "Front/HeroDismissConfirmPopup")
          .Expect({"Confirm"})
          .Close("Main/Cancel")
          .Through(town("Cart"), "Front/HeroWagonPopup")
          .Past(Path("Front/HeroWagonPopup/Frame/Tab2"), "Front/HeroWagonPopup")
          .Past(HeroRow("Front/HeroWagonPopup/Frame/Group2", 15), "Front/HeroWagonPopup")
          .Hooks({"LobbySources::OpenHeroWagonPopup"}),
      // The dismissal tab's standing choices of hero kinds, of top grade 5 (the world's one is
      // hero 17, a pebble): the kinds a draw dismisses at once, and with no hero chosen the kinds
      // its select-all takes. Each closed, nothing sent or kept.
      kinds("auto dismiss kinds", "AutoDismiss", "Front/GachaDismissSelectPopup"),
      kinds("dismiss all kinds", "SelectAll", "Front/HeroDismissAllSelectPopup"),
      // The cart's furniture tab: the stored stool, of grade A, chosen and dismissed for gold,
      // which the confirmation shows.
      E("furniture dismiss", camp, Path("Front/HeroWagonPopup/Frame/Group3/Dismiss"),
        "Front/FurnitureDismissConfirmPopup")
          .Expect({"50", "Confirm"})
          .Close("Main/Cancel")
          .Through(town("Cart"), "Front/HeroWagonPopup")
          .Past(Path("Front/HeroWagonPopup/Frame/Tab3"), "Front/HeroWagonPopup")
          .Past(Path("Front/HeroWagonPopup/Frame/Group3/SelectAll"), "Front/HeroWagonPopup")
          .Hooks({"LobbySources::OpenHeroWagonPopup"}),
      // The furniture shop from the cart, which closes behind its wipe as the shop opens.
      E("housing shop", camp, Path("Front/HeroWagonPopup/Frame/HousingShop"),
        "Front/HousingShopPopup")
          .Expect({"Furniture Shop"})
          .Past(town("Cart"), "Front/HeroWagonPopup")
          .Hooks({"LobbySources::OpenHeroWagonPopup"}),
      E("ranking board", camp, town("RankingBoard"), "Front/RankingBoardPopup")
          .Expect({"Rival", "Neighbour", "1-2"})
          .Hooks({"LobbySources::RankBoardEnter", "LobbySources::OpenRankingBoardPopup"}),
      // The campaign's board from the ranking board, behind its wipe: the world's leaders and
      // the player's own rank; then the rewards of its goals.
      E("campaign board", camp, Path("Front/RankingBoardPopup/Board/Campaign"),
        "Front/RankingBoardCategoryRankPopup")
          .Expect({"Rival", "1-2", "Neighbour", "1-1", "My Rank"})
          .Through(town("RankingBoard"), "Front/RankingBoardPopup")
          .Hooks({"LobbySources::RankBoardEnter", "LobbySources::OpenRankingBoardPopup"}),
      E("campaign board rewards", camp, Path("Front/RankingBoardCategoryRankPopup/Frame/Reward"),
        "Front/RankingBoardRewardPopup")
          .Expect({"Campaign"})
          .Through(town("RankingBoard"), "Front/RankingBoardPopup")
          .Through(Path("Front/RankingBoardPopup/Board/Campaign"),
                   "Front/RankingBoardCategoryRankPopup")
          .Hooks({"LobbySources::RankBoardEnter", "LobbySources::OpenRankingBoardPopup"}),
      E("content shop", camp, town("Store"), "Front/ContentShopPopup")
          .Hooks({"LobbySources::ContentShopEnter"}),
      // The store's first goods, for sale once more: the purchase shows them, their text and
      // price; the reset asks its price in stars, beside the stars owned.
      store("content shop purchase", FirstIn<ContentShopItem>("Front/ContentShopPopup"),
            "Front/ContentShopPurchasePopup")
          .Expect({"Hero Scroll", "A scroll that calls a hero to the summons.", "50"}),
      store("content shop reset", Path("Front/ContentShopPopup/Reset"),
            "Front/ContentShopResetPopup")
          .Expect({"Refresh the goods for 1 Stars?", "500"}),
      E("summons", camp, town("Nobletavern"), "Front/GachaShopPopup")
          .Expect({"Hero Scroll"})
          .Hooks({"LobbySources::OpenGachaShop"}),
      // The summons' rates: the grade-1 heroes at 19 % each, hero 16 at 5 %.
      summons("summons rates", "Kind/Center/Help", "Front/GachaPercentPopup")
          .Expect({"95.0%", "19.0000%*5", "5.0%", "5.0000%"}),
      // The wish list by element, and the fire heroes a wish may name: hero 16.
      summons("summons wish list", "WishList", "Front/WishListPopup")
          .Expect({"Fire", "Wind", "Nature", "Water"})
          .Tap("Main/Entity0", {"Radiant"}),
      // The element summons: the four elements to draw from.
      summons("element summons", "PropertyGacha", "Front/GachaPropertyPopup")
          .Expect({"Fire", "Wind", "Nature", "Water"}),
      // The attic, the summons' second room, which takes the summons' place.
      E("attic", camp, Path("Front/GachaShopPopup/Tabs/Attic"), "Front/AtticPopup")
          .Expect({"Summon x1", "Summon x2"})
          .Past(town("Nobletavern"), "Front/GachaShopPopup")
          .Hooks({"LobbySources::OpenGachaShop"}),
      // The attic's rates: 60 % for 1,000 gold, 30 % for two Hero Scrolls (the lucky hero's
      // share is listed once a lucky hero is picked, and the world's player has none).
      attic("attic rates", Path("Front/AtticPopup/Percent"), "Front/AtticRewardPercentPopup")
          .Expect({"1000", "60", "30"}),
      // The attic's lucky-hero choice: the heroes of initial grade 4 (the world's one is hero 18,
      // a warden), the warden picked and confirmed, which the attic keeps as its lucky hero from
      // then on. After the rates, which list the lucky hero's share once one is picked.
      attic("attic hero choice", Path("Front/AtticPopup/HeroSelect"), "Front/AtticHeroSelectPopup")
          .Expect({"Warden"})
          .TapOn("the warden's row", RowButton<WishPropertySlot>("Front/AtticHeroSelectPopup"),
                 {"Warden"})
          .Close("Frame/Confirm"),
      E("summons draw", camp, Path("Front/GachaShopPopup/Kind/Center/Single"),
        "Front/GachaResultPopup")
          .Shows({"Cards/Place0/Card/Button"})
          .TapAgain("Cards/Place0/Card/Button", {"Radiant", "OK"})
          .Close("Back")
          .Through(town("Nobletavern"), "Front/GachaShopPopup")
          .Aside("ScreenOverlay/WorldNotice", {"summoned"})
          .Hooks({"LobbySources::OpenGachaShop", "GachaResultHooks::ChatLogined",
                  "GachaResultHooks::ChatLucky", "ChatHooks::LuckyNotice"}),
      // The drawn hero's popup from the hero list, and its skin button: the skin room shows the
      // hero in its own look, worn, and the next look is the world's skin of its type, to be
      // bought. After the draw, which gives the hero.
      E("hero skins", lobby, Path("Front/HeroManagePopup/Frame/Menu/Skin"), "Front/HeroSkinPopup")
          .Expect({"Radiant", "Applied"})
          .Tap("Content/Right", {"Dusk Radiant", "Purchase"})
          .Close("Back")
          .Through(Menu(M::HeroMainWindow), "Back/HeroMainWindow", kCampaignButton)
          .Through(HeroRow("Back/HeroMainWindow", 16), "Front/HeroManagePopup"),
      // The hero book's card of the scout (19), a type of top grade 4 the book holds: the hero
      // screen in book mode, and its camera, which the phone grants as asked; the camera's
      // warning of the phone's warmth tapped away, then its gestures' list.
      E("hero camera", lobby, Path("Front/HeroManagePopup/Frame/Menu/Camera"),
        "Front/MobileCamPopup")
          .Plays("the scout over the camera's picture",
                 [] { return driver::visible("Front/MobileCamPopup/Character"); })
          .Shows({"Background", "Character"})
          .TapOn("the warning's OK", Path("Front/ConfirmPopup/Frame/Confirm"), {})
          .Tap("UI/Gesture", {"Stand", "Walk", "Victory", "Loss"})
          .Close(kBackKey)
          .Through(Menu(M::HeroMainWindow), "Back/HeroMainWindow", kCampaignButton)
          .Past(Path("Back/HeroMainWindow/Tab2"), "Back/HeroMainWindow")
          .Through(BookCard(19), "Front/HeroManagePopup"),
      // The hero list's slot count and its extension for 100 stars, the 400 left after the
      // draw (cancelled).
      E("hero slots", lobby, Path("Back/HeroMainWindow/Inventory/AddSlot"),
        "Front/BuyConfirmPopup_HeroIncreaseSlot")
          .Expect({"Add 5 hero slots for 100 Stars?", "400"})
          .Close("Frame/Cancel")
          .Through(Menu(M::HeroMainWindow), "Back/HeroMainWindow", kCampaignButton),
      // The hero list's troop page: its first saved troop tapped opens the troop editor on it,
      // the five heroes at level 30.
      E("troop editor", lobby, TroopRow(""), "Front/HeroTroopPopup_New")
          .Expect({"Lv 30*5"})
          .Through(Menu(M::HeroMainWindow), "Back/HeroMainWindow", kCampaignButton),
      // The saved troop's five heroes of one faction raise its buffs: the first buff's icon opens
      // the faction buffs' page.
      E("troop buffs", lobby, NamedIn(std::string(kTroops) + "/AllyBuffs", "Image"),
        "Front/BuffInfomationPopup")
          .Expect({"Five heroes of one faction: attack and defence up"})
          .Through(Menu(M::HeroMainWindow), "Back/HeroMainWindow", kCampaignButton)
          .Through(TroopRow(""), kTroops),
      // The first saved troop held until its edit menu opens, then its rename.
      E("troop rename", lobby, TroopRow("Rename"), "Front/TroopChangeNamePopup")
          .Expect({"Vanguard", "Confirm"})
          .Through(Menu(M::HeroMainWindow), "Back/HeroMainWindow", kCampaignButton),
      // Hero 11's popup: its status viewer (every stat), its story book, and on its equipment
      // menu the empty helmet's and artifact's change lists, the bag's iron helm offered.
      E("hero stats", lobby, Path("Front/HeroManagePopup/Frame/Status/Detail"),
        "Front/HeroStatusInfomationPopup")
          .Expect({"Health", "800", "Attack", "40"})
          .Close(kBackKey)
          .OnHero(11),
      // Hero 11's abilities from its popup (none rolled yet), and the abilities' hero choice.
      E("hero ability", lobby, Path("Front/HeroManagePopup/Frame/Ability/Button"),
        "Front/AbilityPopup")
          .Expect({"Vanguard", "---*3", "Reroll"})
          .OnHero(11),
      E("ability heroes", lobby, Path("Front/AbilityPopup/Frame/SelectHero"),
        "Front/AbilityHeroSelectPopup")
          .Expect({"Vanguard", "Duelist", "Spark", "Archer", "Cleric", "Radiant"})
          .OnHero(11)
          .Through(Path("Front/HeroManagePopup/Frame/Ability/Button"), "Front/AbilityPopup"),
      // The abilities' chances of each grade, from hero 11's abilities.
      E("ability chances", lobby, Path("Front/AbilityPopup/Frame/Percent"),
        "Front/AbilityPercentPopup")
          .Expect({"Grade A", "Attack up", "Health up", "150.000%*2"})
          .Tabs({"Frame/Next", "Frame/Prev"})
          .OnHero(11)
          .Through(Path("Front/HeroManagePopup/Frame/Ability/Button"), "Front/AbilityPopup"),
      // Hero 12's abilities, rolled at grade SS: the cubes the player holds to roll them with.
      E("ability cubes", lobby, Path("Front/AbilityPopup/Frame/SelectItem"),
        "Front/AbilityItemSelectPopup")
          .Expect({"Crystal Cube x2", "Rolls a hero's abilities again"})
          .Close("Frame/Confirm")
          .OnHero(12)
          .Through(Path("Front/HeroManagePopup/Frame/Ability/Button"), "Front/AbilityPopup"),
      // A crystal cube chosen and rolled: its roll waits for a choice, the abilities before and
      // after; the roll dropped, asked and confirmed, leaves hero 12's abilities as they were.
      E("ability cube roll", lobby, Path("Front/AbilityPopup/Frame/Tabs/Item/Roll"),
        "Front/AbilityConfirmPopup")
          .Expect({"Attack up*3", "Health up*3"})
          .Leaves(0, {"Frame/Cancel", "Front/ConfirmPopup/Frame/Confirm"})
          .OnHero(12)
          .Through(Path("Front/HeroManagePopup/Frame/Ability/Button"), "Front/AbilityPopup")
          .Past(Path("Front/AbilityPopup/Frame/SelectItem"), "Front/AbilityItemSelectPopup")
          .Past(TextIn("Front/AbilityItemSelectPopup", "Crystal Cube x2"),
                "Front/AbilityItemSelectPopup")
          .Past(Path("Front/AbilityItemSelectPopup/Frame/Confirm"), "Front/AbilityPopup"),
      E("hero story", lobby, Path("Front/HeroManagePopup/Frame/Menu/Story"), "Front/OpenBookPopup")
          .Expect({"Vanguard"})
          .OnHero(11),
      E("hero gear", lobby, Path("Front/HeroManagePopup/Frame/Equipment/HELMET/Slot"),
        "Front/EquipChangePopup")
          .Expect({"Iron Helm"})
          .OnHeroGear(11),
      E("hero artifact", lobby, Path("Front/HeroManagePopup/Frame/Equipment/ARTIFACT/Slot"),
        "Front/ArtifactChangePopup")
          .Expect({"Owned", "No artifact to wear"})
          .OnHeroGear(11),
      // Hero 15's worn iron helm (level 0) and artifact: their information, the helm's upgrade
      // and promotion, the artifact's upgrade.
      E("worn gear", lobby, Path("Front/HeroManagePopup/Frame/Equipment/HELMET/Slot"),
        "Front/EquipInfomationPopup")
          .Expect({"Iron Helm", "Helm", "120"})
          .OnHeroGear(),
      E("gear upgrade", lobby, Path("Front/EquipInfomationPopup/Frame/Top/Upgrade"),
        "Front/EquipUpgradePopup")
          .Expect({"Iron Helm", "Defense", "15", "Level 0"})
          .OnHeroGear()
          .Through(Path("Front/HeroManagePopup/Frame/Equipment/HELMET/Slot"),
                   "Front/EquipInfomationPopup"),
      E("gear promotion", lobby, Path("Front/EquipInfomationPopup/Frame/Top/Promote"),
        "Front/EquipPromotePopup")
          .Expect({"Iron Helm", "HP", "120"})
          .OnHeroGear()
          .Through(Path("Front/HeroManagePopup/Frame/Equipment/HELMET/Slot"),
                   "Front/EquipInfomationPopup"),
      // The helm promoted: the world's steel helm in its place, the result's stats before and
      // after. Last of the helm's entries: hero 15 wears the steel helm from here on.
      E("gear promotion result", lobby, Path("Front/EquipPromotePopup/Frame/Promote"),
        "Front/EquipUpgradeResultPopup")
          .Expect({"HP", "120", "180", "DEF", "15", "22"})
          .OnHeroGear()
          .Through(Path("Front/HeroManagePopup/Frame/Equipment/HELMET/Slot"),
                   "Front/EquipInfomationPopup")
          .Through(Path("Front/EquipInfomationPopup/Frame/Top/Promote"), "Front/EquipPromotePopup"),
      // The steel helm came with a wind bonus, which its row lets be rerolled for 1,000 gold:
      // the information's reset shows the other factions and the gold the player holds.
      E("gear faction reset", lobby, Path("Front/EquipInfomationPopup/Frame/Top/Reset"),
        "Front/EquipResetPopup")
          .Expect({"Reset", "10K"})
          .Close("Frame/Close")
          .OnHeroGear()
          .Through(Path("Front/HeroManagePopup/Frame/Equipment/HELMET/Slot"),
                   "Front/EquipInfomationPopup"),
      E("worn artifact", lobby, Path("Front/HeroManagePopup/Frame/Equipment/ARTIFACT/Slot"),
        "Front/ArtifactInfomationPopup")
          .Expect({"heart", "mana every second", "Unequip", "Upgrade", "Change"})
          .Close(kBackKey)
          .OnHeroGear(),
      E("artifact upgrade", lobby, Path("Front/ArtifactInfomationPopup/Frame/Buttons/Upgrade"),
        "Front/HeroArtifactPopup")
          .Expect({"heart", "Upgrade"})
          .OnHeroGear()
          .Through(Path("Front/HeroManagePopup/Frame/Equipment/ARTIFACT/Slot"),
                   "Front/ArtifactInfomationPopup", kBackKey),
      // The next look's Buy in the skin room: its price in item 2.
      E("skin purchase", lobby, Path("Front/HeroSkinPopup/Content/Buy"),
        "Front/BuySkinConfirmPopup")
          .Expect({"Buy this skin for 1 Spirit Stone?"})
          .Through(Menu(M::HeroMainWindow), "Back/HeroMainWindow", kCampaignButton)
          .Through(HeroRow("Back/HeroMainWindow", 16), "Front/HeroManagePopup")
          .Through(Path("Front/HeroManagePopup/Frame/Menu/Skin"), "Front/HeroSkinPopup", "Back")
          .Past(Path("Front/HeroSkinPopup/Content/Right"), "Front/HeroSkinPopup"),
      // Hero 16 (the draw's, at level 1) levelled up from its popup: level 1 ends the first
      // tier, so the tap first shows the skill the next tier brings (closed unconfirmed), then,
      // confirmed, the level-up's result in the new tier. Late, after every entry that shows the
      // hero at level 1.
      E("hero skill-up", lobby, Path("Front/HeroManagePopup/Frame/ButtonGroup/LevelUp"),
        "Front/HeroSkillupPopup")
          .Expect({"New Skill", "100/10K", "1/5"})
          .OnHero(16),
      E("hero tier-up", lobby, Path("Front/HeroSkillupPopup/Frame/Confirm"),
        "Front/HeroLevelResultPopup")
          .Expect({"4", "15", "29"})
          .Plays("the result's animation", LevelResultAnimated)
          .Close("Window")
          .OnHero(16)
          .Past(Path("Front/HeroManagePopup/Frame/ButtonGroup/LevelUp"), "Front/HeroSkillupPopup"),
      // Hero 20, the warden, at grade SS, past its type's signature item unlock grade: the
      // item's slot offers its activation for 500 gold, and the activation's item slot shows the
      // item at level 1 to look at.
      E("signature activation", lobby, Path(kSignatureSlot), "Front/SignatureActivePopup")
          .Expect({"9900 / 500"})
          .OnHeroGear(18),
      E("signature preview", lobby, Path("Front/SignatureActivePopup/Frame/Item/Preview"),
        "Front/SignatureItemPopup")
          .Expect({"Warden's Oath"})
          .OnHeroGear(18)
          .Through(Path(kSignatureSlot), "Front/SignatureActivePopup"),
      // Activated (level 1, 9,400 gold left): the item's window, its stats and skill steps, and
      // its story from the help button. The warden keeps the item from here on.
      E("signature item", lobby, Path(kSignatureSlot), "Front/SignatureItemPopup")
          .Expect({"Warden's Oath", "+10", "Oath of the Gate: the guard also shields the hero behind the warden.",
                   "+20", "Oath of Iron: the guard lasts twice as long."})
          .OnHeroGear(18)
          .Past(Path(kSignatureSlot), "Front/SignatureActivePopup")
          .Past(Path("Front/SignatureActivePopup/Frame/Confirm"), "Front/HeroManagePopup"),
      E("signature story", lobby, Path("Front/SignatureItemPopup/Frame/Help"),
        "Front/StoryDescPopup")
          .Expect({"Warden's Oath", "The oath the wardens swear at the gate, worn as a seal of iron: "
                                    "it hardens its bearer against every blow."})
          .OnSignatureItem(),
      // The item's level-up: level 1 to 2 for 100 gold, or up to the next skill step at once
      // (nine levels for 900 gold, asked and cancelled).
      E("signature level-up", lobby, Path("Front/SignatureItemPopup/Frame/Upgrade"),
        "Front/SignatureItemPromotePopup")
          .Expect({"Warden's Oath", "9400 / 100"})
          .OnSignatureItem(),
      E("signature fast level-up", lobby,
        Path("Front/SignatureItemPromotePopup/Frame/FastParent/Fast"),
        "Front/BuyConfirmPaymentPopup")
          .Expect({"Use these materials?"})
          .Close("Frame/Cancel")
          .OnSignatureItem()
          .Through(Path("Front/SignatureItemPopup/Frame/Upgrade"), "Front/SignatureItemPromotePopup"),
      E("signature level-up result", lobby, Path("Front/SignatureItemPromotePopup/Frame/Confirm"),
        "Front/SignatureItemPromoteResultPopup")
          .Expect({"Level", "2", "Health", "360", "Attack", "48", "Defense", "24",
                   "Oath of the Gate: the guard also shields the hero behind the warden."})
          .OnSignatureItem()
          .Through(Path("Front/SignatureItemPopup/Frame/Upgrade"), "Front/SignatureItemPromotePopup"),
      E("resonance", camp, town("Resonating"), "Front/HeroResonatingPopup")
          .Expect({"2/6"})
          .Hooks({"LobbySources::ResonanceEnter", "LobbySources::OpenHeroResonatingPopup"}),
      // A resonating hero's slot tapped: its removal, the hero's level before and after; an
      // open empty slot tapped: the choice of a hero to resonate, hero 16 (at level 2 by now)
      // the one outside the top five.
      E("resonance removal", camp, ResonanceSlot(0), "Front/HeroResonanceRemovePopup")
          .Expect({"Lv.30*2", "Lv 30*2"})
          .Through(town("Resonating"), "Front/HeroResonatingPopup")
          .Hooks({"LobbySources::ResonanceEnter", "LobbySources::OpenHeroResonatingPopup"}),
      E("resonance choice", camp, ResonanceSlot(2), "Front/HeroResonanceSelectPopup")
          .Expect({"Lv.2"})
          .Through(town("Resonating"), "Front/HeroResonatingPopup")
          .Hooks({"LobbySources::ResonanceEnter", "LobbySources::OpenHeroResonatingPopup"}),
      // Hero 16 chosen for the open empty slot and resonated: the result, the hero raised to
      // the shared level (30) as far as its type's cap (12). Last of the resonance's entries.
      E("resonance push", camp, Path("Front/HeroResonanceSelectPopup/Frame/Confirm"),
        "Front/HeroResonanceLevelupPopup")
          .Expect({"Lv.12", "Lv 12"})
          .Through(town("Resonating"), "Front/HeroResonatingPopup")
          .Past(ResonanceSlot(2), "Front/HeroResonanceSelectPopup")
          .Past(HeroRow("Front/HeroResonanceSelectPopup", 16), "Front/HeroResonanceSelectPopup")
          .Hooks({"LobbySources::ResonanceEnter", "LobbySources::OpenHeroResonatingPopup"}),
      // The top five stand above grade 10's cap: the crystal mode's unlock, confirmed, shows the
      // crystals and the shared level; the world's levels take no crystal, so the level button
      // asks the level-up's confirmation at once, from 30 to 31 (closed unconfirmed). After the
      // push: the unlock holds for the rest of the run.
      E("crystal level-up", camp, Path("Front/HeroResonatingPopup/Level"),
        "Front/ResonanceLevelupPopup")
          .Expect({"Lv 30", "Lv 31"})
          .Through(town("Resonating"), "Front/HeroResonatingPopup")
          .Past(Path("Front/HeroResonatingPopup/Unlimit"), "Front/ConfirmPopup")
          .Past(Path("Front/ConfirmPopup/Frame/Confirm"), "Front/HeroResonatingPopup")
          .Hooks({"LobbySources::ResonanceEnter", "LobbySources::OpenHeroResonatingPopup"}),
      E("ascension", camp, town("Ascension"), "Front/HeroPromotePopup")
          .Expect({"Lv.30*5"})
          .Hooks({"LobbySources::OpenHeroPromotePopup"}),
      // A grade-1 hero is promoted with one other grade-1 hero of its faction: hero 11 chosen,
      // then hero 12 as its feed, the promotion's confirmation (closed unconfirmed) shows its
      // attack and health before and after (40 and 800, then 48 and 960 at grade 2).
      E("promotion", camp, Path("Front/HeroPromotePopup/Frame/Promote"),
        "Front/HeroPromoteInfoPopup")
          .Expect({"40", "800", "48", "960"})
          .Close("Frame/Close")
          .Through(town("Ascension"), "Front/HeroPromotePopup")
          .Past(HeroRow("Front/HeroPromotePopup", 11), "Front/HeroPromotePopup")
          .Past(HeroRow("Front/HeroPromotePopup", 12), "Front/HeroPromotePopup")
          .Hooks({"LobbySources::OpenHeroPromotePopup"}),
      // The fast promotion: every grade-1 hero paired with a lower one of its faction.
      E("fast promotion", camp, Path("Front/HeroPromotePopup/Frame/Fast"),
        "Front/HeroPromoteRecmdPopup")
          .Expect({"Every hero that can be promoted now", "Lv.30*4"})
          .Through(town("Ascension"), "Front/HeroPromotePopup")
          .Hooks({"LobbySources::OpenHeroPromotePopup"}),
      E("library", camp, town("Library"), "Front/RelationListPopup")
          .Expect({"Sworn Friends", "Old Rivals"}),
      // The library's first relation tapped: its detail, with its two heroes' conditions.
      E("relation detail", camp, TextIn("Front/RelationListPopup", "Sworn Friends"),
        "Front/RelationDetailPopup")
          .Expect({"Sworn Friends"})
          .Through(town("Library"), "Front/RelationListPopup"),
      // The guild's first visit of the tour: the notice that its master changed while the
      // player was away (Rival handed it to Neighbour), over the guild's home, as the entry's
      // reply names the former master; the later replies name none.
      E("guild master changed", camp, town("Guild"), "Front/GuildPastChangeMasterPopup")
          .Expect({"Rival", "Neighbour"})
          .After({"Front/GuildMainPopup"}),
      E("guild", camp, town("Guild"), "Front/GuildMainPopup")
          .Expect({"Nine", "Neighbour", "Rival", "Loopback"})
          .Hooks({"LobbySources::GuildEnter", "LobbySources::OpenGuildMainPopup"}),
      // The war's first visit of the tour: the last season's result over the war's window, the
      // guild's tier and the player's rank in it with their rewards, which the first reply names.
      E("guild war season result", camp, Path("Front/GuildMainPopup/Buttons/War"),
        "Front/GuildWarResultPopup")
          .Expect({"Rank 4"})
          .After({"Front/GuildWarPopup"})
          .Through(town("Guild"), "Front/GuildMainPopup"),
      E("guild war", camp, Path("Front/GuildMainPopup/Buttons/War"), "Front/GuildWarPopup")
          .Expect({"Lanterns", "Harbour"})
          .Through(town("Guild"), "Front/GuildMainPopup"),
      // The war's own heroes, and its rewards' page of the guilds' tiers, from the war's window,
      // which comes back as they close.
      guildWar("guild war heroes", "Troop", "Front/GuildWarMyHeroPopup").Expect({"Loopback"}),
      guildWar("guild war rewards", "Reward", "Front/GuildWarRewardPopup")
          .Expect({"Season starts in", "1", "2"}),
      // A tier's rewards, from its row of the rewards' page.
      onWar("guild war reward detail", NamedIn("Front/GuildWarRewardPopup", "Detail"),
            "Front/GuildWarRewardDetailPopup")
          .Expect({"4", "5", "6"})
          .Through(Path("Front/GuildWarPopup/General/Reward"), "Front/GuildWarRewardPopup"),
      // The war's line-up of the attack, which the player leads: the copies of hero 11 the members
      // lent, from its cell, and Neighbour's in place of the player's own (the player confirms the
      // swap first, and cancels it here).
      onWar("guild war lineup copies", WarLineupCell(11), "Front/GuildWarEditSelectPlayerPopup")
          .Expect({"Loopback", "Neighbour", "Rival"})
          .Through(warEditor()),
      onWar("guild war lineup swap", WarCopyOf("Neighbour"),
            "Front/GuildWarEditSelectPlayerConfirmPopup")
          .Expect({"Neighbour"})
          .Close("Frame/Cancel")
          .Through(warEditor())
          .Through(WarLineupCell(11), "Front/GuildWarEditSelectPlayerPopup"),
      // Rival's copy placed next: meanwhile the members have filled the attack, so the second
      // placement's reply names the side's heroes and the player first picks the one to take
      // out (cancelled here).
      onWar("guild war lineup full", WarCopyOf("Rival"), "Front/GuildWarUnsetHeroPopup")
          .Expect({"Neighbour", "Rival", "Loopback"})
          .Close("Frame/Cancel")
          .Through(warEditor())
          .Through(WarLineupCell(11), "Front/GuildWarEditSelectPlayerPopup"),
      // The attack's deck, which its captain (the player) sets from the captain's card, and its
      // formations, from the deck's formation button.
      onWar("guild war attack deck",
            Path("Front/GuildWarPopup/Edit/EditWindow/Legion/CaptainCard/Formation"),
            "Front/HeroTroopPopup_GuildWar")
          .Expect({"Loopback", "Lv 30*5"})
          .Through(warEditor()),
      onWar("guild war formations", Path("Front/HeroTroopPopup_GuildWar/Formation"),
            "Front/GuildWarFormationSelectPopup")
          .Expect({"Formation 1", "Formation 2", "Knight/Warrior"})
          .Through(warEditor())
          .Through(Path("Front/GuildWarPopup/Edit/EditWindow/Legion/CaptainCard/Formation"),
                   "Front/HeroTroopPopup_GuildWar"),
      // A formation the guild has not bought: its price in the guild's points (the first
      // bought after the default one), cancelled.
      onWar("guild war formation purchase",
            TextIn("Front/GuildWarFormationSelectPopup", "Formation 2"),
            "Front/BuyConfirmPopup_GuildPoint")
          .Expect({"500", "77"})
          .Close("Frame/Cancel")
          .Through(warEditor())
          .Through(Path("Front/GuildWarPopup/Edit/EditWindow/Legion/CaptainCard/Formation"),
                   "Front/HeroTroopPopup_GuildWar")
          .Through(Path("Front/HeroTroopPopup_GuildWar/Formation"),
                   "Front/GuildWarFormationSelectPopup"),
      // The attack captain's test battle from the line-up editor (offered while the season
      // prepares): the attack's deck against the defence's in the battle scene, its troop placed
      // as the deck holds it; its pause, with the war's own display options, leaves it.
      warTest("guild war test battle", "Front/BattleMainWindow_GuildWar")
          .Expect({"Nine", "x5"})
          .Waits(60)
          .Leaves(3, {"Top/Pause", "Front/PausePopup/Frame/GuildBattleOption",
                      "Front/OptionGuildWarPopup/Frame/Close", "Front/PausePopup/Frame/Exit"}),
      // The same test battle played to its end (the defence's deck of the second test is one
      // hero): its result, the player the MVP of the guild's side, closed back onto the guild.
      warTest("guild war test battle result", "Front/ResultPopup_GuildWar")
          .Expect({"Loopback", "Nine"})
          .Waits(120)
          .Close("Frame/Next"),
      // The war's fights: the player's attack on Lanterns, its statistics from its row (the
      // player's side, then the defenders'), and a hero's totals from its bar.
      guildWar("guild war records", "Record", "Front/GuildWarRecordPopup")
          .Expect({"Loopback", "Lanterns", "+30"}),
      onWar("guild war record statistics", NamedIn("Front/GuildWarRecordPopup", "Graph"),
            "Front/BattleGraphPopup_GuildWar")
          .Expect({"Nine", "WIN!", "2 Kill"})
          .Tap("Frame/EnemyTab", {"Lanterns"})
          .Tabs({"Frame/AllyTab"})
          .Through(Path("Front/GuildWarPopup/General/Record"), "Front/GuildWarRecordPopup"),
      warBubble("guild war hero totals", "Bars", "Front/ClickMessagePopup_GuildWarScore")
          .Expect({"4200"}),
      // A hero's slot there: the bubble names the player who fought with it.
      warBubble("guild war hero's player", "HeroButton", "Front/ClickMessagePopup")
          .Expect({"Loopback"}),
      // The guild boss from the guild's home, which closes behind its wipe as it opens and comes
      // back as it closes: the first boss, hunted today, and the second, still locked (its page
      // turned to and back).
      E("guild boss", camp, Path("Front/GuildMainPopup/Buttons/Hunting"),
        "Front/GuildGeneralBossPopup")
          .Expect({"Mossling", "Tries (2/", "Resets in"})
          .Tabs({"Frame/RightPage", "Frame/LeftPage"})
          .After({"Front/GuildMainPopup"})
          .Past(town("Guild"), "Front/GuildMainPopup"),
      // The first boss's best hunt (Rival's 4,200), its fast hunt offering the last fight's 1,500
      // damage again, its fights, and the second boss's unlock for the guild's points.
      guildBoss("guild boss best hunt", bossButton("BestHunt/BestRecord"),
                "Front/GuildBossBestRecordPopup")
          .Expect({"Rival", "4,200"}),
      guildBoss("guild boss fast hunt", bossButton("Sweep"), "Front/GuildBossFastHuntPopup")
          .Expect({"1,500", "1"}),
      guildBoss("guild boss records", bossButton("Record"), "Front/GuildBossRecordPopup")
          .Expect({"Rival", "4,200", "Loopback", "1,500"}),
      guildBoss("guild boss unlock",
                OnceTapped("Front/GuildGeneralBossPopup/Frame/RightPage", bossButton("Unlock")),
                "Front/GuildBossOpenPopup")
          .Expect({"Needs 50 contribution; lasts 48 hours"}),
      // The first boss hunted from its page through the troop editor, filled as a player fills
      // it: the battle played to its end (it takes the last of today's tries, so it comes after
      // the boss's other windows), its result with the damage dealt, closed back onto the boss.
      troopFight("guild boss result", camp, "Front/ResultPopup_GuildBoss")
          .Expect({"54/1,000", "x0"})
          .Through(town("Guild"), "Front/GuildMainPopup")
          .Through(Path("Front/GuildMainPopup/Buttons/Hunting"), "Front/GuildGeneralBossPopup")
          .Past(bossButton("Battle"), kTroops),
      // The guild's members from its home, which closes behind its wipe as they open and comes
      // back as they close.
      E("guild members", camp, Path("Front/GuildMainPopup/Buttons/Members"),
        "Front/GuildManagePopup")
          .Expect({"Nine", "Neighbour", "Rival"})
          .After({"Front/GuildMainPopup"})
          .Past(town("Guild"), "Front/GuildMainPopup"),
      // The guild's house from its home, behind its wipe: a member greets the player with a
      // voice line, whose dialogue is tapped away, and the house closes back onto the home.
      E("guild house", camp, Path("Front/GuildMainPopup/Buttons/House"), "Front/GuildHousePopup")
          .Expect({"Nine", "Members", "Guild Shop"})
          .TapOn("greeting", Path("Front/DialogPopup/Touch"), {})
          .Close("Exit")
          .After({"Front/GuildMainPopup"})
          .Past(town("Guild"), "Front/GuildMainPopup"),
      // The members' own menu (the player is an elder): the players asking to join, the guild's
      // settings (left by their confirmation, which saves them unchanged: an existing guild's
      // settings have no other way out) and the search for another guild.
      E("guild join requests", camp, guildMenu("Join Requests"), "Front/GuildWantRegisterPopup")
          .Expect({"Wanderer"})
          .Through(town("Guild"), "Front/GuildMainPopup")
          .Through(Path("Front/GuildMainPopup/Buttons/Members"), "Front/GuildManagePopup"),
      E("guild settings", camp, guildMenu("Guild Settings"), "Front/GuildCreateWithSettingPopup")
          .Expect({"Nine"})
          .Close("Frame/Confirm")
          .Through(town("Guild"), "Front/GuildMainPopup")
          .Through(Path("Front/GuildMainPopup/Buttons/Members"), "Front/GuildManagePopup"),
      E("guild search", camp, guildMenu("Find a Guild"), "Front/GuildSearchPopup")
          .Expect({"Morning Star"})
          .Through(town("Guild"), "Front/GuildMainPopup")
          .Through(Path("Front/GuildMainPopup/Buttons/Members"), "Front/GuildManagePopup"),
      // A guild of the search's list tapped: its information, asked for by its id.
      E("guild information", camp, TextIn("Front/GuildSearchPopup", "Morning Star"),
        "Front/GuildInfomationPopup")
          .Expect({"Morning Star", "Dawn"})
          .Through(town("Guild"), "Front/GuildMainPopup")
          .Through(Path("Front/GuildMainPopup/Buttons/Members"), "Front/GuildManagePopup")
          .Through(guildMenu("Find a Guild"), "Front/GuildSearchPopup"),
      // The settings' change popups: the emblem, the name, the joining guide and the language.
      guildSetting("guild emblem", "EmblemChange", "Front/GuildEmblemSettingPopup"),
      guildSetting("guild name change", "NameChange", "Front/GuildNameChangePopup")
          .Close("Frame/Cancel"),
      guildSetting("guild guide change", "GuideChange", "Front/GuildNoticePopup")
          .Close("Frame/Cancel"),
      guildSetting("guild language", "Language", "Front/GuildLanguageChangePopup")
          .Close("Frame/Cancel"),
      // The area hub and its buttons.
      E("area hub", lobby, Menu(area), "Back/AreaMainWindow").HubOfButtons().Close(kCampaignButton),
      E("towers", area, hub("KingsTower"), "Front/StageTowerListPopup")
          .Expect({"Kings' Tower", "Tower of Water"})
          .Hooks({"LobbySources::OpenTowerPopup"}),
      E("tower", area, Path("Front/StageTowerListPopup/Frame/Door0/Background"),
        "Front/StageTowerPopup")
          .Expect({"Floor *3"})
          .Through(hub("KingsTower"), "Front/StageTowerListPopup"),
      E("fire tower", area, Path("Front/StageTowerListPopup/Frame/Door1/Background"),
        "Front/StageTowerPopup")
          .Expect({"Floor *3"})
          .Through(hub("KingsTower"), "Front/StageTowerListPopup"),
      // The tower's ranking, and the first floor's clears from its label.
      E("tower ranking", area, Path("Front/StageTowerPopup/Frame/Ranking"),
        "Front/TowerRankingPopup")
          .Expect({"Rival", "Floor 11", "Neighbour"})
          .Through(hub("KingsTower"), "Front/StageTowerListPopup")
          .Through(Path("Front/StageTowerListPopup/Frame/Door0/Background"),
                   "Front/StageTowerPopup"),
      E("tower floor clears", area, NamedIn("Front/StageTowerPopup", "StageInfo"),
        "Front/TowerStageInformationPopup")
          .Expect({"Clear Records", "Rival", "1800"})
          .Through(hub("KingsTower"), "Front/StageTowerListPopup")
          .Through(Path("Front/StageTowerListPopup/Frame/Door0/Background"),
                   "Front/StageTowerPopup"),
      // The players climbing a floor, from the first climber's portrait on its row.
      E("tower floor climbers", area,
        [] {
          engine::SceneObject* face = FindVisible(driver::find("Front/StageTowerPopup"), "Player0");
          return face ? face->find("Button") : nullptr;
        },
        "Front/StageCurrentUserPopup")
          .Expect({"Rival"})
          .Through(hub("KingsTower"), "Front/StageTowerListPopup")
          .Through(Path("Front/StageTowerListPopup/Frame/Door0/Background"),
                   "Front/StageTowerPopup"),
      // The general tower's floor the player stands on, climbed from its start button through
      // the troop editor filled with the world's heroes: played to its end, its won result with
      // the floor's gold, closed onto the floor screen the return from the battle opens, and that
      // onto the tower list. The day's one climb (the tower's limit) is spent, so it comes after
      // the tower's other entries.
      troopFight("tower fight", area, "Front/ResultPopup_Tower")
          .Shows({"Frame/WinGroup/WinTitle", "Frame/WinGroup/Rewards"})
          .After({"Front/StageTowerPopup", "Front/StageTowerListPopup"})
          .Past(hub("KingsTower"), "Front/StageTowerListPopup")
          .Past(Path("Front/StageTowerListPopup/Frame/Door0/Background"), "Front/StageTowerPopup")
          .Past(NamedIn("Front/StageTowerPopup", "BattleStart"), kTroops),
      E("arena", area, hub("AreaHeroes"), "Front/ArenaListPopup").Expect({"Arena", "World Arena"}),
      // The world arena's first visit of the tour: the player's tier has risen above the best
      // one the world held (2), so the new record shows over the arena with the tier's reward.
      E("world arena new record", area, Path("Front/ArenaListPopup/Frame/World"),
        "Front/WorldArenaNewRecordPopup")
          .Expect({"Silver"})
          .After({"Front/WorldArenaPopup"})
          .Through(hub("AreaHeroes"), "Front/ArenaListPopup"),
      E("world arena", area, Path("Front/ArenaListPopup/Frame/World"), "Front/WorldArenaPopup")
          .Expect({"Neighbour", "Stranger"})
          .Tabs({"Frame/TabRanking", "Frame/TabReward", "Frame/TabFight"})
          .Through(hub("AreaHeroes"), "Front/ArenaListPopup"),
      // The general arena from the arena list: its board and the player's rank; then its
      // records, its rewards, a match's search and the world arena's training.
      E("general arena", area, Path("Front/ArenaListPopup/Frame/General"),
        "Front/GeneralArenaPopup")
          .Expect({"Champion", "2400", "Neighbour", "1210"})
          .Through(hub("AreaHeroes"), "Front/ArenaListPopup"),
      E("arena records", area, Path("Front/GeneralArenaPopup/Frame/Record"),
        "Front/ArenaRecordPopup")
          .Expect({"Neighbour", "+12", "minutes ago"})
          .Through(hub("AreaHeroes"), "Front/ArenaListPopup")
          .Through(Path("Front/ArenaListPopup/Frame/General"), "Front/GeneralArenaPopup"),
      E("arena rewards", area, Path("Front/GeneralArenaPopup/Frame/Reward"),
        "Front/GeneralArenaRewardPopup")
          .Expect({"Daily rewards in"})
          .Through(hub("AreaHeroes"), "Front/ArenaListPopup")
          .Through(Path("Front/ArenaListPopup/Frame/General"), "Front/GeneralArenaPopup"),
      // The match's search has no close button of its own: the phone's back key closes it.
      E("arena match", area, Path("Front/GeneralArenaPopup/Frame/Match"), "Front/ArenaMatchPopup")
          .Expect({"Neighbour", "Stranger", "Rival", "Free"})
          .Close(kBackKey)
          .Through(hub("AreaHeroes"), "Front/ArenaListPopup")
          .Through(Path("Front/ArenaListPopup/Frame/General"), "Front/GeneralArenaPopup"),
      // The match's ticket purchase by the button beside the tickets held: the arena's entry item,
      // one for 20 stars beside the stars owned, then two for 40 (closed, nothing bought).
      E("arena ticket purchase", area, Path("Front/ArenaMatchPopup/Frame/BuyItem"),
        "Front/ItemAmountBuyPopup")
          .Expect({"1", "20", "400", "Buy"})
          .Tap("Frame/Plus", {"2", "40"})
          .Through(hub("AreaHeroes"), "Front/ArenaListPopup")
          .Through(Path("Front/ArenaListPopup/Frame/General"), "Front/GeneralArenaPopup")
          .Through(Path("Front/GeneralArenaPopup/Frame/Match"), "Front/ArenaMatchPopup", kBackKey),
      // A fight from the match's search, by its first opponent's battle button: the result shows
      // both sides and the scores the finish gave.
      arenaFight("arena fight", "General", "Front/GeneralArenaPopup", "Front/ResultPopup_Arena")
          .Expect({"Loopback", "Neighbour", "1192"})
          .Past(Path("Front/GeneralArenaPopup/Frame/Match"), "Front/ArenaMatchPopup")
          .Past(NamedIn("Front/ArenaMatchPopup", "Battle"), kTroops),
      // The world arena's fight with the first opponent of its fight tab (the player's defence
      // line-up saved, which a fight needs).
      arenaFight("world arena fight", "World", "Front/WorldArenaPopup",
                 "Front/ResultPopup_WorldArena")
          .Expect({"Loopback", "Neighbour", "1224"})
          .Past(FirstIn<WorldArenaFightEntity>("Front/WorldArenaPopup"), kTroops),
      E("arena training", area, Path("Front/ArenaListPopup/Frame/World/TopRight"),
        "Front/ArenaTrainningPopup")
          .Expect({"Health", "Attack", "Defense"})
          .Through(hub("AreaHeroes"), "Front/ArenaListPopup"),
      // The labyrinth's board, in a scene of its own: the tour follows the scene change there and
      // back to the lobby.
      E("labyrinth", area, hub("Maze"), "Front/MazeWindow")
          .Expect({"Labyrinth", "4"})
          .Hooks({"LobbySources::GotoMazeScene", "MazeSceneHooks::GotoMainScene"}),
      // The board's own windows: the perfumes that heal the party, the party, the chosen dice.
      E("labyrinth perfume", area, Path("Front/MazeWindow/Perfume"), "Front/MazePerfumePopup")
          .Expect({"Perfumes", "A perfume heals every hero of the party."})
          .Through(hub("Maze"), "Front/MazeWindow")
          .Hooks({"LobbySources::GotoMazeScene", "MazeSceneHooks::GotoMainScene"}),
      E("labyrinth heroes", area, Path("Front/MazeWindow/HeroList"), "Front/MazeHeroListPopup")
          .Expect({"Labyrinth Party", "Lv.30"})
          .Through(hub("Maze"), "Front/MazeWindow")
          .Hooks({"LobbySources::GotoMazeScene", "MazeSceneHooks::GotoMainScene"}),
      E("labyrinth dice", area, Path("Front/MazeWindow/SelectDice"), "Front/MazeSelectDicePopup")
          .Expect({"Move", "400"})
          .Through(hub("Maze"), "Front/MazeWindow")
          .Hooks({"LobbySources::GotoMazeScene", "MazeSceneHooks::GotoMainScene"}),
      // The labyrinth's next foes from the board's boss button: the middle boss's line-up and
      // reward, then the floor's boss's.
      E("labyrinth bosses", area, Path("Front/MazeWindow/BossInfo"), "Front/MazeBossInfoPopup")
          .Expect({"Labyrinth 3", "Lv.30", "525"})
          .Tabs({"Frame/Tabs/Boss", "Frame/Tabs/MiddleBoss"})
          .Through(hub("Maze"), "Front/MazeWindow")
          .Hooks({"LobbySources::GotoMazeScene", "MazeSceneHooks::GotoMainScene"}),
      // The dice in hand (3, 4 and 5), each thrown from the third square: the 3 lands on the
      // companion square, its three companions, the first taken; the 4 on the battle square, its
      // foes and reward before the fight; the 5 on the healing square, its notice.
      mazeThrow("labyrinth companion square", "Dice0", "Front/MazeMatePopup")
          .Expect({"Choose a Companion", "Lv.30"})
          .Tap("Frame/Mate0", {})
          .Close("Frame/Select"),
      mazeThrow("labyrinth battle square", "Dice1", "Front/MazeBattleInfomationPopup")
          .Expect({"Labyrinth Battle", "720", "Lv.30", "500"}),
      mazeThrow("labyrinth heal square", "Dice2", "Front/MazePopup")
          .Expect({"Spring of Healing", "Every hero of the party heals 30% of their health."})
          .Close("Frame/Right"),
      // The battle square's fight (the die of 4 thrown once more): from its foes' window through
      // the troop editor filled with the party, played to its end, its won result with the
      // square's reward, closed back onto the board.
      troopFight("labyrinth battle", area, "Front/ResultPopup_Maze")
          .Shows({"Frame/WinGroup/WinTitle", "Frame/WinGroup/Rewards"})
          .Through(hub("Maze"), "Front/MazeWindow")
          .Past(Path("Front/MazeWindow/DiceRow/Dice1"), "Front/MazeBattleInfomationPopup")
          .Past(Path("Front/MazeBattleInfomationPopup/Frame/BattleStart"), kTroops)
          .Hooks({"LobbySources::GotoMazeScene", "MazeSceneHooks::GotoMainScene"}),
      E("bounty", area, hub("BountyBoard"), "Front/BountyPopup")
          .Expect({"Lv.2"})
          .Hooks({"LobbySources::BountyEnter", "LobbySources::OpenBountyPopup"}),
      // The board's finished quest claimed: the reward screen shows its gold and closes onto the
      // board.
      E("bounty reward", area, NamedIn("Front/BountyPopup", "Claim"), "Front/RewardPopup")
          .Expect({"300"})
          .Through(hub("BountyBoard"), "Front/BountyPopup")
          .Hooks({"LobbySources::BountyEnter", "LobbySources::OpenBountyPopup"}),
      // The board's refresh of its solo quests: its price in stars, asked and cancelled.
      E("bounty reset", area, Path("Front/BountyPopup/Frame/TopMenu/Reset"), "Front/BuyConfirmPopup")
          .Expect({"Refresh the solo quests for 50 Stars?", "50"})
          .Close("Frame/Cancel")
          .Through(hub("BountyBoard"), "Front/BountyPopup")
          .Hooks({"LobbySources::BountyEnter", "LobbySources::OpenBountyPopup"}),
      // The board's level and what the next one needs, and a waiting quest's dispatch with its
      // heroes to choose.
      E("bounty level", area, NamedIn("Front/BountyPopup", "LevelInfo"),
        "Front/BountyLevelInfoPopup")
          .Expect(
              {"Bounty Board Lv.2", "Quests of up to four stars", "Clear 5 solo bounties", "3/5"})
          .Through(hub("BountyBoard"), "Front/BountyPopup")
          .Hooks({"LobbySources::BountyEnter", "LobbySources::OpenBountyPopup"}),
      // The heroes the player lends to others' dispatches, one in use by a neighbour.
      E("bounty support", area, NamedIn("Front/BountyPopup", "Support"),
        "Front/BountyDispatchSupportPopup")
          .Expect({"Heroes lent for support: 1/6", "In use by Neighbour"})
          .Close("Frame/Close")
          .Through(hub("BountyBoard"), "Front/BountyPopup")
          .Hooks({"LobbySources::BountyEnter", "LobbySources::OpenBountyPopup"}),
      // An empty support row tapped: the player's heroes to lend, the one lent already marked.
      E("bounty support select", area, EmptySupportRow, "Front/BountyDispatchSupportSelectPopup")
          .Through(hub("BountyBoard"), "Front/BountyPopup")
          .Through(NamedIn("Front/BountyPopup", "Support"), "Front/BountyDispatchSupportPopup",
                   "Frame/Close")
          .Hooks({"LobbySources::BountyEnter", "LobbySources::OpenBountyPopup"}),
      E("bounty dispatch", area, NamedIn("Front/BountyPopup", "Dispatch"),
        "Front/BountyDispatchPopup")
          .Expect({"Lost Caravan", "0/1"})
          .Through(hub("BountyBoard"), "Front/BountyPopup")
          .Hooks({"LobbySources::BountyEnter", "LobbySources::OpenBountyPopup"}),
      E("dungeon", area, hub("Dungeon"), "Front/DungeonStagePopup")
          .Expect({"Forgotten Tunnels", "Sunken Temple"})
          .Hooks({"LobbySources::DungeonEnter"}),
      // A dungeon started from its information, in a scene of its own: the tour follows the scene
      // change there and back, where the dungeon list comes up again.
      E("dungeon stage", area, Path(std::string(kDungeonInfo) + "/Frame/Travel"),
        "Front/DungeonMainPopup")
          .Expect({"Forgotten Tunnels"})
          .Close("Back")
          .Through(hub("Dungeon"), kDungeonList)
          .Past(DungeonRow(1), kDungeonInfo)
          .Hooks({"LobbySources::DungeonEnter", "DungeonSceneHooks::GotoDungeonScene",
                  "DungeonSceneHooks::GotoMainScene"}),
      // The started dungeon's full map (its tiles and where the party stands; a tap beside it
      // closes it) and its party, from its screen's buttons.
      E("dungeon full map", area, Path("Front/DungeonMainPopup/FullMap"),
        "Front/DungeonFullMapPopup")
          .Shows({"Map/View/Layer/Tiles", "Map/View/Layer/Pointer"})
          .Close("Background")
          .InDungeon(),
      E("dungeon party", area, Path("Front/DungeonMainPopup/Hero"), "Front/DungeonHeroListPopup")
          .Expect({"Dungeon Party", "Lv.30*5"})
          .InDungeon(),
      // The run's mission from its button: the map-clear reward's tile, what it asks and how far
      // the run has come.
      E("dungeon mission", area, Path("Front/DungeonMainPopup/Mission"), "Front/ImageConfirmPopup")
          .Expect({"Mission Reward", "Explore 50% of the map", "10% / 50%"})
          .Close("Frame/Confirm")
          .InDungeon(),
      // The tiles around the start, each tapped on the map where it shows (the map takes a tap
      // under the screen's touch area, at a point under its camera): the party walks onto it and
      // the world answers the move with what the tile holds.
      E("dungeon battle tile", area, DungeonTile(1, 0), "Front/ConditionBattleInfomationPopup")
          .Expect({"Tunnel Ambush", "Monsters block the way. Fight them to pass.", "Lv.30"})
          .InDungeon(),
      // The battle tile's fight from its foes' window, through the troop editor filled with the
      // party: played to its end, its won result with the tile's reward, closed back onto the
      // dungeon's screen.
      E("dungeon battle", area, FilledTroopStart, "Front/ResultPopup_Dungeon")
          .Shows({"Frame/WinGroup/WinTitle", "Frame/WinGroup/Rewards"})
          .Waits(120)
          .Close("Frame/Next")
          .InDungeon()
          .Past(DungeonTile(1, 0), "Front/ConditionBattleInfomationPopup")
          .Past(Path("Front/ConditionBattleInfomationPopup/Frame/BattleStart"), kTroops),
      // The coin chest's rewards and price, which the player's coins do not meet: its only
      // button closes it with a notice.
      E("dungeon coin tile", area, DungeonTile(0, 1), "Front/DungeonCoinRewardPopup")
          .Expect({"Coin Chest", "Open the chest for 10 dungeon coins?", "200", "10"})
          .Close("Frame/Confirm")
          .InDungeon(),
      E("dungeon companion tile", area, DungeonTile(1, 2), "Front/DungeonMatePopup")
          .Expect({"Choose a Companion", "Lv.30"})
          .InDungeon(),
      // The fire wall's heroes to leave at it (the party's are all of fire), none left: the party
      // steps back.
      E("dungeon element wall", area, DungeonTile(2, 1), "Front/DungeonPropertyWallPopup")
          .Expect({"Only a fire hero opens this wall.", "Lv.30"})
          .Close("Frame/Cancel")
          .InDungeon(),
      // The coin chest again, whose move the world answers with the map explored whole: once the
      // chest's window closes and the party's move ends, the dungeon's clear notice shows.
      E("dungeon cleared", area, Path("Front/DungeonCoinRewardPopup/Frame/Confirm"),
        "Front/ClearPopup")
          .Expect({"The dungeon is cleared!"})
          .Close("Frame/Next")
          .InDungeon()
          .Past(DungeonTile(0, 1), "Front/DungeonCoinRewardPopup"),
      E("mini games", area, hub("Minigame"), "Front/MiniGamePopup")
          .Expect({"Hero Race", "Hero Run"})
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      // The run game from the mini-game menu's run row: the hero list with its default hero
      // picked, the start button and the time until the day's rewards renew; its close ends the
      // game and brings the lobby's music back.
      E("run game", area, Path("Front/MiniGamePopup/Frame/Run/Play"), "Front/RunGamePopup")
          .Expect({"Start", "Rewards renew in"})
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Hooks({"LobbySources::OpenMiniGamePopup", "HeroSlotInventory_RunGame::ChosenUnitID"}),
      // The run game's help and its day's rewards so far, from the game's own buttons.
      E("run game help", area, NamedIn("Front/RunGamePopup", "Help"), "Front/RunGameHelpPopup")
          .Expect({"Tap to jump"})
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Through(Path("Front/MiniGamePopup/Frame/Run/Play"), "Front/RunGamePopup")
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      E("run game rewards", area, NamedIn("Front/RunGamePopup", "Reward"),
        "Front/RunGameCurrentRewardPopup")
          .Expect({"0 / 1*4", "Rewards renew in"})
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Through(Path("Front/MiniGamePopup/Frame/Run/Play"), "Front/RunGamePopup")
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      // A run started with the default hero and left to its end: the runner takes no jump, falls
      // at the obstacles until its lives are gone, and the run's report brings its rewards.
      // Its close ends the game too, onto the mini-game menu.
      E("run game end", area, NamedIn("Front/RunGamePopup", "Start"), "Front/RunGameRewardPopup")
          .Expect({"0 / 1*4", "Play Again"})
          .Waits(60)
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Past(Path("Front/MiniGamePopup/Frame/Run/Play"), "Front/RunGamePopup")
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      // The race from the mini-game menu's race row: today's race with its three runners and its
      // podium's gold; a vote for the second runner, asked and confirmed, and the past races.
      E("race", area, Path("Front/MiniGamePopup/Frame/Race/Play"), "Front/RaceSelectPopup")
          .Expect({"300", "200", "100"})
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      E("race vote", area, Path("Front/RaceSelectPopup/Frame/Open/Runners/Runner1/Select"),
        "Front/ConfirmPopup")
          .Expect({"Pick the hero you think will win."})
          .Close("Frame/Confirm")
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Through(Path("Front/MiniGamePopup/Frame/Race/Play"), "Front/RaceSelectPopup")
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      E("race past", area, Path("Front/RaceSelectPopup/Frame/Past"), "Front/RacePastPopup")
          .Expect({"The last 20 races", "Race *2"})
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Through(Path("Front/MiniGamePopup/Frame/Race/Play"), "Front/RaceSelectPopup")
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      // The first past race replayed from its row: the view brings the race's record, the start
      // animation sets the runners off along their tracks, and the replay's exit, confirmed,
      // brings today's race back, closed onto the mini-game menu.
      E("race replay", area, NamedIn("Front/RacePastPopup", "Replay"), "Front/RaceGamePopup")
          .Expect({"Race 9"})
          .Plays("every runner past its third block", RunnersPast(3))
          .Leaves(0,
                  {"Exit", "Front/ConfirmPopup/Frame/Confirm", "Front/RaceSelectPopup/Frame/Close"})
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Past(Path("Front/MiniGamePopup/Frame/Race/Play"), "Front/RaceSelectPopup")
          .Past(Path("Front/RaceSelectPopup/Frame/Past"), "Front/RacePastPopup")
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      // The same race replayed to its end: the runners cross the line, the result shows the
      // order and the podium's gold, and its close asks for today's race again and brings it
      // back in place of the replay.
      E("race result", area, NamedIn("Front/RacePastPopup", "Replay"), "Front/RaceResultPopup")
          .Expect({"300", "200", "100"})
          .Waits(120)
          .Plays("the race to its end and the result's animation", RaceResultAnimated)
          .After({"Front/RaceSelectPopup"})
          .Through(hub("Minigame"), "Front/MiniGamePopup")
          .Past(Path("Front/MiniGamePopup/Frame/Race/Play"), "Front/RaceSelectPopup")
          .Past(Path("Front/RaceSelectPopup/Frame/Past"), "Front/RacePastPopup")
          .Hooks({"LobbySources::OpenMiniGamePopup"}),
      E("pve ranking", area, hub("PveRanking"), "Front/PveRankingPopup")
          .Hooks({"LobbySources::PveRankingEnter"}),
      // The ranked league's board from its window, and the board's reward steps; the clear
      // rewards from the window's tab, behind its wipe.
      E("pve ranking board", area, Path("Front/PveRankingPopup/Ranking"),
        "Front/PveRankingBoardPopup")
          .Expect({"Rival", "4200", "Loopback", "3100"})
          .Through(hub("PveRanking"), "Front/PveRankingPopup")
          .Hooks({"LobbySources::PveRankingEnter"}),
      E("pve ranking rewards", area, Path("Front/PveRankingBoardPopup/Frame/RewardInfo"),
        "Front/PveRankRewardInfoPopup")
          .Expect({"Top *7"})
          .Through(hub("PveRanking"), "Front/PveRankingPopup")
          .Through(Path("Front/PveRankingPopup/Ranking"), "Front/PveRankingBoardPopup")
          .Hooks({"LobbySources::PveRankingEnter"}),
      E("pve clear rewards", area, Path("Front/PveRankingPopup/Tabs/ClearReward"),
        "Front/PveRankClearRewardPopup")
          .Expect({"Loopback", "Season ends in"})
          .Through(hub("PveRanking"), "Front/PveRankingPopup")
          .Hooks({"LobbySources::PveRankingEnter"}),
      // The league's first challenge fought from its card: the troop editor opens on the
      // challenge's three places, filled as a player fills them, the fight plays to its end and
      // its result, with the score the finish gave, closes back onto the league's window.
      E("pve ranking fight", area, FilledStartOf<HeroTroopPopup_PVE_Ranking>,
        "Front/ResultPopup_PveRanking")
          .Expect({"120"})
          .Waits(120)
          .Close("Frame/Next")
          .Through(hub("PveRanking"), "Front/PveRankingPopup")
          .Past(NamedIn("Front/PveRankingPopup", "Card0"), "Front/HeroTroopPopup_PVE_Ranking")
          .Hooks({"LobbySources::PveRankingEnter"}),
      // The campaign's stage from the lobby's battle button: its information, the clears of the
      // world's players from its records and the idle reward's chest. Then its battle, paused
      // and left after a few seconds (nothing is finished), and played to its end: the result,
      // and its statistics, closed onto the result and the result onto the lobby. The win moves
      // the progress on and pays the stage's gold, so these come last but the mail.
      E("campaign stage", lobby, Path(kBattleButton), "Front/StageInformationPopup")
          .Expect({"1-1", "Lv.30*5", "300", "Start Battle"}),
      E("stage records", lobby, Path("Front/StageInformationPopup/Frame/Records"),
        "Front/StageVictoryUserPopup")
          .Expect({"Clear Records", "Rival", "1800", "Neighbour", "1200"})
          .Through(Path(kBattleButton), "Front/StageInformationPopup"),
      E("idle reward", lobby, Path(kIdleReward), "Front/IdleRewardPopup").Expect({"120", "Reward"}),
      E("campaign battle", lobby, FilledTroopStart, "Front/BattleMainWindow")
          .Expect({"Vanguard", "Cleric"})
          .Waits(60)
          .Leaves(3, {"Top/Pause", "Front/PausePopup/Frame/Exit"})
          .Past(Path(kBattleButton), "Front/StageInformationPopup")
          .Past(Path("Front/StageInformationPopup/Frame/Start"), kTroops),
      // The win of 1-1 opens the hard mode, whose announcement comes over the result and is
      // confirmed once it shows its words.
      E("campaign statistics", lobby, Path("Front/ResultPopup_Campaign/Frame/Statistics"),
        "Front/BattleGraphPopup")
          .Expect({"Stage Clear", "WIN!", "Loopback"})
          .Waits(120)
          .Past(Path(kBattleButton), "Front/StageInformationPopup")
          .Past(Path("Front/StageInformationPopup/Frame/Start"), kTroops)
          .Through(FilledTroopStart, "Front/ResultPopup_Campaign", "Frame/Next")
          .Past(nullptr, "Front/ContentUnlockMessagePopup")
          .Past(
              [] {
                engine::SceneObject* notice = driver::find("Front/ContentUnlockMessagePopup");
                return ShownText(notice, "Hard Mode is now open") ? FindVisible(notice, "Close")
                                                                  : nullptr;
              },
              "Front/ResultPopup_Campaign"),
      // The first mail opened from the mailbox and its gift taken: the reward screen shows its
      // gold and stars and closes onto the mailbox. Last of the lobby's entries: the gift changes
      // the wallet the earlier ones show.
      E("mail reward", lobby, Path("Front/MailPopup/Frame/Right"), "Front/RewardPopup")
          .Expect({"500", "20"})
          .Through(Top(T::POST), "Front/MailPopup")
          .Past(TextIn("Front/MailPopup", "Welcome back, Loopback"), "Front/MailPopup/Frame/View")
          .Hooks({"TopMenuSources::OpenMail"}),
      // An attic draw of one with the warden picked, asked and confirmed: the box opens on its
      // tap and its prize, 1,000 gold, pops out. Late: the draw fills the wallet the earlier
      // entries show.
      attic("attic draw", Path("Front/ConfirmPopup/Frame/Confirm"), "Front/AtticBuyPopup")
          .Shows({"Tap"})
          .Close("Tap")
          .Past(Path("Front/AtticPopup/Buy0"), "Front/ConfirmPopup"),
      // The royal pass's premium bought at the store's price: the store pays $9.99, the game
      // server grants the premium for its receipt, and the purchase's notice plays its effect
      // (closed by the back key: it has no button). Its 150 VIP points take the account to VIP
      // level 2, whose rewards show next. Late: the pass turns premium, the VIP level changes.
      onPage("royal pass premium bought", "event_title_royalpass",
             Path("Front/BattlePassPurchasePopup/Frame/Buy"), "Front/PurchaseNotifyPopup")
          .Shows({"Effect"})
          .Close(kBackKey)
          .After({"Front/VipRewardPopup"})
          .Past(NamedIn(kEventHost, "Premium"), "Front/BattlePassPurchasePopup"),
      // The bounty's automatic dispatch, offered from VIP level 2, which the premium's VIP points
      // reached: on the team board, whose quest waits with no finished one before it, the quests
      // it would fill with heroes. The team quest asks a wind hero too, which the world's player
      // does not own, so it fills none and says so (closed, nothing sent). After the purchase.
      E("bounty auto dispatch", area, Path("Front/BountyPopup/Frame/AutoDispatch"),
        "Front/BountyAutoDispatchPopup")
          .Expect({"Auto Dispatch", "No quest can be dispatched now."})
          .Through(hub("BountyBoard"), "Front/BountyPopup")
          .Past(Path("Front/BountyPopup/Frame/Team/Unselected"), "Front/BountyPopup")
          .Hooks({"LobbySources::BountyEnter", "LobbySources::OpenBountyPopup"}),
      // A furniture draw of one for 100 stars, asked and confirmed: the box opens on its tap,
      // the drawn carpet pops out and goes to storage, and the box closes onto the summons. Late:
      // the draw spends stars and fills the storage the earlier entries show.
      E("furniture draw", lobby, Path("Front/ConfirmPopup/Frame/Confirm"),
        "Front/FurnitureGachaResultPopup")
          .Shows({"Tap"})
          .Reads("storage", StoredFurniture, "piece 2 x1")
          .Close("Tap")
          .FromHouseMenu()
          .Through(Path("Front/HousingPopup/EditWindow/HousingSubMenu/FurnitureGacha"),
                   "Front/FurnitureGachaPopup")
          .Past(Path("Front/FurnitureGachaPopup/BuySingle"), "Front/ConfirmPopup"),
      // Hero 11 promoted with hero 14 as its feed, confirmed: the result shows its stats before
      // and after, and hero 14 leaves the roster. After the furniture draw, late: the roster the
      // earlier entries show loses a hero.
      E("promotion result", camp, Path("Front/HeroPromoteInfoPopup/Frame/Promote"),
        "Front/HeroPromoteResultPopup")
          .Expect({"40", "800", "48", "960"})
          .Through(town("Ascension"), "Front/HeroPromotePopup")
          .Past(HeroRow("Front/HeroPromotePopup", 11), "Front/HeroPromotePopup")
          .Past(HeroRow("Front/HeroPromotePopup", 14), "Front/HeroPromotePopup")
          .Past(Path("Front/HeroPromotePopup/Frame/Promote"), "Front/HeroPromoteInfoPopup")
          .Hooks({"LobbySources::OpenHeroPromotePopup"}),
      // A summons of ten for 300 stars, asked and confirmed, its cards opened all at once: the
      // pebble drawn is on the automatic dismissal's list and goes at once for 200 gold, which
      // its reward shows; then, as the first draw of ten that brought a hero of grade 5, the
      // summons asks for a review (later). Late: the draw fills the roster and spends the stars.
      E("summons of ten review", camp, Path("Front/GachaRewardPopup/Close"),
        "Front/ReviewRequestPopup")
          .Expect({"Enjoying your summons? A review in the store helps the game grow.", "Later",
                   "Review"})
          .Close("Frame/Later")
          .Through(town("Nobletavern"), "Front/GachaShopPopup")
          .PastShowing(Path("Front/GachaShopPopup/Kind/Center/Multi"), "Front/ConfirmPopup",
                       {"Summon 10 for 300 Stars?"})
          .Through(Path("Front/ConfirmPopup/Frame/Confirm"), "Front/GachaResultPopup", "Back")
          .PastShowing(Path("Front/GachaResultPopup/Open"), "Front/GachaRewardPopup",
                       {"Reward", "200"})
          // Its ten cards turn one after another before the reward shows.
          .Waits(30)
          .Aside("ScreenOverlay/WorldNotice", {"summoned"})
          .Hooks({"LobbySources::OpenGachaShop", "GachaResultHooks::ChatLogined",
                  "GachaResultHooks::ChatLucky", "ChatHooks::LuckyNotice"}),
      // The element summons, the summons' second kind, picked in its carousel: its title names
      // the element of the day, and its change button opens the choice of the four elements,
      // the fire and wind pools open today with their time left, the nature and water pools for
      // sale at 1 star each (closed, nothing bought). After the other summons' entries: the
      // summons shows this kind from then on.
      E("element summons choice", camp, Path("Front/GachaShopPopup/Kind/Center/Change"),
        "Front/GachaSelectPopup")
          .Expect({"Fire", "Wind", "Nature", "Water", "1"})
          .Close("Frame/Close")
          .Through(town("Nobletavern"), "Front/GachaShopPopup")
          .PastShowing(SummonsKind(2), "Front/GachaShopPopup", {"Fire Summons"})
          .Hooks({"LobbySources::OpenGachaShop"}),
      // The idle reward collected: with its gold the account gains the 500 experience points
      // level 5 asks, and once the reward is tapped away the level-up shows the two levels and
      // level 6's 60 stars. Last of all: the lobby's level and the wallet change.
      E("account level-up", lobby, Path("Front/IdleRewardPopup/Frame/Collect"),
        "Front/LevelupPopup")
          .Expect({"Lv 5", "Lv 6", "60"})
          .Past(Path(kIdleReward), "Front/IdleRewardPopup"),
      // The player comes back on a battle day of the guild war: the war's entry is answered with
      // the server's re-login code, whose box restarts the game; the start-up road runs again
      // and the world's second login gives 2030-01-12 09:00, within the season's last 72 hours,
      // and the login banners show again on the lobby's first entry. Last of the player's
      // entries: the client's clock moves on 11 days.
      E("guild war re-login", lobby, Path("Front/GuildMainPopup/Buttons/War"),
        "MostFront/ConfirmPopup")
          .Expect({"Server Notice", "The game was updated. Please log in again."})
          .Refused("/GuildWar/Enter", ZKShare::Define::ErrorCode::RELOGIN)
          .Close("Frame/Confirm")
          .Restarts()
          .After({"Front/ImageBannerPopup"})
          .Past(Menu(M::CampMainWindow), "Back/CampMainWindow")
          .Past(town("Guild"), "Front/GuildMainPopup"),
      // On the battle day the war's battle button opens the match: the world's two opponents
      // with their power and points, and the attack captain's tickets (3 of 5 free today).
      lineupSeen("guild war match", Path("Front/GuildWarPopup/General/Battle"),
                 "Front/GuildWarMatchPopup")
          .Expect({"Lanterns", "120K", "2400", "Harbour", "58K", "1500", "3 / 5"}),
      // The match's ticket button: the captain's purchase of tickets, one for 50 stars.
      onMatch("guild war tickets", Path("Front/GuildWarMatchPopup/Frame/BuyTicket"),
              "Front/GuildWarBuyTicketPopup")
          .Expect({"3", "500", "1", "50"}),
      // The purchase confirmed: the popup closes and the server sells the ticket.
      onMatch("guild war ticket bought", Path("Front/GuildWarBuyTicketPopup/Frame/Buy"),
              "Front/ConfirmPopup")
          .Expect({"Tickets bought are not refunded. Buy them?"})
          .Close("Frame/Confirm")
          .Past(Path("Front/GuildWarMatchPopup/Frame/BuyTicket"), "Front/GuildWarBuyTicketPopup"),
      // The second login's roster is stronger: the resonance's top five at level 65, and the
      // radiant at level 45 of grade 11 (its cap 70). One level-up, to 46, shows the fast
      // level-up's button for two seconds, tapped at once: up to level 60, the end of the last
      // tier the cap leaves, for the gold, hero experience and feathers of levels 46 to 59.
      // Confirmed, the server raises the hero to 60 and takes the costs, and the result shows
      // its attack, defence and health at 46 and at 60 beside the grade's cap. Last: the hero
      // and the wallet change.
      E("hero fast level-up", lobby, Path("Front/HeroFastLevelPopup/Frame/LevelUp"),
        "Front/HeroLevelResultPopup")
          .Expect({"70*2", "153", "201", "21", "28", "1242", "1620"})
          .Plays("the result's animation", LevelResultAnimated)
          .Close("Window")
          .Reads("hero and wallet", HeroAndWallet(kFastLevelHero),
                 "level 60, gold 22000, hero experience 11000, feathers 11")
          .OnHero(16)
          .Past(Path("Front/HeroManagePopup/Frame/ButtonGroup/LevelUp"), "Front/HeroManagePopup")
          .PastShowing(Path("Front/HeroManagePopup/Frame/ButtonGroup/Fast"),
                       "Front/HeroFastLevelPopup",
                       {"Lv 46", "Lv 60", "73K/95K", "36K/47K", "9/20"}),
  };
  return entries;
}

// The debug overlay's text as last drawn, its lines joined by " | ".
std::string OverlayText() {
  const DebugDisplay* overlay = DebugDisplay::ExistingInstance();
  if (overlay == nullptr) return "no overlay";
  std::string text = overlay->text;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
    text.replace(at, 1, " | ");
  return text.empty() ? "nothing drawn" : text;
}

// The console's scene log as last written, its lines joined by " | ".
std::string SceneLogText() {
  const CheatKeyWindow* console = engine::find_object_of_type<CheatKeyWindow>(true);
  const LogScript* log = console ? console->m_SceneLog.get() : nullptr;
  const engine::ui::Text* text = log ? log->logText.get() : nullptr;
  if (text == nullptr) return "no scene log";
  std::string lines;
  for (const std::string& line : engine::split(text->text(), '\n'))
    if (!line.empty()) lines += (lines.empty() ? "" : " | ") + line;
  return lines.empty() ? "nothing logged" : lines;
}

// The battle the set-up last started: its mode, seed (the DPS test draws its own) and both
// sides' units, and its outcome or the DPS test's meter.
std::string BattleShown() {
  const BattleStageManager* stage = BattleStageManager::Instance();
  // Read only when there is one: asking for the instance would make a controller in the lobby.
  const InGameController* c =
      InGameController::IsQuitting() ? nullptr : InGameController::ExistingInstance();
  const bool dps = stage->CurrentGameMode == Battle::GameModeType::DPS;
  const auto ids = [](const BattleStageManager::SpawnList& list) {
    std::string out;
    if (list)
      for (const auto& unit : *list)
        if (unit) out += (out.empty() ? "" : ";") + std::to_string(unit->unitID);
    return out.empty() ? std::string("none") : out;
  };
  // How the battle stands: the DPS test's meter, the time played, or its outcome.
  const auto outcome = [&]() -> std::string {
    if (c == nullptr) return ", no battle";
    if (dps)
      return ", meter " + std::to_string(c->DPS_TotalDamage) + " damage in " +
             std::to_string(static_cast<int32_t>(c->DPS_Time)) + " s";
    if (c->CurGameState != Battle::InGameStateType::NONE)
      return ", playing at " + std::to_string(c->CurPlayTimeSeconds()) + " s";
    return c->IsBattleWin() ? ", won" : ", lost";
  };
  return engine::enum_name(stage->CurrentGameMode) +
         (dps ? std::string() : ", seed " + std::to_string(stage->CurrentRandomSeed)) + ", units " +
         ids(stage->CurrentSpawnInfo_Ally) + " against " + ids(stage->CurrentSpawnInfo_Enemy) +
         outcome();
}

// The developer tools, visited after the lobby's entries when the account has the console (an
// administrator in a development build): its lines typed after the back-quote key opened it,
// each result read in its log (the scene log under it names the lobby's scene), the windows its
// lines open shown and closed, and the floating button that opens it too.
const std::vector<Entry>& DevToolEntries() {
  using M = MainMenuType;
  const M lobby = M::CampainMainWindow;
  auto console = [lobby](const char* name, const char* line, std::string window) -> E {
    E entry(name, lobby, nullptr, std::move(window));
    entry.console = line;
    return entry;
  };
  static const std::vector<Entry> entries = {
      // The server's commands, then the client's own list.
      console("console help", "help", kConsole)
          .Expect({"The loopback game server runs", "REPLAY_ARENA", "[scene]: Main"}),
      console("console speed", "speed;2", kConsole)
          .Expect({"게임 배속모드 : 2배속"})
          .Reads(
              "next battle's speed",
              [] { return engine::format("{0}", InGameController::Instance()->Encryt_MultSpeed); },
              "2"),
      // A hero granted by the server's admin console: the client fetches the account again, and
      // the hero list shows the world's six heroes and the new one, numbered after the last.
      console("console genhero", "genhero;11", kConsole).Expect({"Granted hero 21 of unit 11."}),
      E("granted hero", lobby, Menu(M::HeroMainWindow), "Back/HeroMainWindow")
          .Expect({"Lv.*7", "Lv.1"})
          .Close(kCampaignButton),
      // A line the server's console refuses (no number where it needs one): its refusal's
      // toast, and the roster as it was.
      console("console bad number", "genhero;eleven", kToast)
          .Expect({"The console's line holds no number where it needs one."})
          .GoesByItself()
          .Refused("/Admin/Console", ZKShare::Define::ErrorCode::WRONG_NUMBER)
          .Reads(
              "heroes", [] { return std::to_string(HeroManager::Instance()->HeroCount()); }, "7"),
      // A past arena fight the server keeps, replayed in the battle scene to its end, whose
      // statistics close onto the lobby.
      // Back from it, the arena's records show again over the general arena and the arena
      // list, as after a replay chosen from them.
      console("arena replay", "replay_arena;7001", "Front/BattleGraphPopup")
          .OnHub(M::AreaMainWindow)
          .Waits(120)
          .Reads("replay", BattleShown, "ARENA, seed 7001, units 11;12;13 against 14;15")
          .After({"Front/ArenaRecordPopup", "Front/GeneralArenaPopup", "Front/ArenaListPopup"}),
      // A replay the server does not keep: its refusal's toast, and no battle.
      console("unknown replay", "replay_arena;9999", kToast)
          .Expect({"The server keeps no such record."})
          .GoesByItself()
          .Refused("/Arena/Replay", ZKShare::Define::ErrorCode::NO_ARCHIVE_DATA)
          .Reads(
              "scene", [] { return GameSceneManager::GetSceneName(); }, "Main"),
      // The DPS test battle of the stored set-up: its hero against the set-up's opponents, for
      // a few battle seconds, left through the battle's pause.
      console("dps test", "dps", "Front/BattleMainWindow")
          .Waits(60)
          .Leaves(3, {"Top/Pause", "Front/PausePopup/Frame/Exit"})
          .Expect({"DPS : ", "T-DMG : ", "TIME : "})
          .Reads("battle", BattleShown, "units 11 against 21;22, meter "),
      // The overlay draws the newest records: the scene log's lines of the replay's trip. Its
      // backdrop stays over the game from here on, and lets the taps through.
      console("console debug", "debug;1;3", kConsole)
          .Expect({"디버그 모드 : Normal, line 개수 : 3"})
          .Reads("overlay", OverlayText, "Debug Mode : Normal | [")
          .Reads("scene log", SceneLogText, "]::[scene]: Battle"),
      console("reward export", "reward", "Front/RewardExportPopup"),
      console("footprint preview", "housing_check", "Front/HousingDebugPopup")
          .Shows({"Frame/StartId", "Frame/EndId", "Frame/Show"}),
      E("console button", lobby, Path(kConsoleButton), kConsole).Expect({"[scene]: Main"}),
  };
  return entries;
}

// ---- Reading the screen ----

// The visible texts at or below the object, in hierarchy order.
std::vector<std::string> VisibleTexts(const engine::SceneObject* root) {
  std::vector<std::string> out;
  if (root == nullptr) return out;
  for (const engine::ui::Text* t : root->components_in_children<engine::ui::Text>(false)) {
    if (!driver::visible(&t->object())) continue;
    std::string text = t->displayed_text();
    if (!text.empty()) out.push_back(std::move(text));
  }
  return out;
}

// The names of the visible buttons at or below the object, in hierarchy order.
std::vector<std::string> VisibleButtons(const engine::SceneObject* root) {
  std::vector<std::string> out;
  if (root == nullptr) return out;
  for (const engine::ui::Button* b : root->components_in_children<engine::ui::Button>(false))
    if (driver::visible(&b->object())) out.push_back(b->object().name());
  return out;
}

// The first of the wanted texts the shown ones lack, or empty when they hold all. A wanted text
// is found in a shown one; "text*N" wants at least N shown texts holding it (N rows of a list).
std::string FirstMissing(const std::vector<std::string>& shown,
                         const std::vector<std::string>& wanted) {
  for (const std::string& expected : wanted) {
    const size_t star = expected.rfind('*');
    const std::optional<int32_t> count =
        star == std::string::npos ? std::nullopt : engine::parse_int32(expected.substr(star + 1));
    const std::string want = count ? expected.substr(0, star) : expected;
    const auto holding = std::count_if(shown.begin(), shown.end(), [&](const std::string& t) {
      return t.find(want) != std::string::npos;
    });
    if (holding < count.value_or(1)) return expected;
  }
  return {};
}

// The first visible text at or below the object that reads exactly `text`.
engine::SceneObject* ShownText(engine::SceneObject* root, std::string_view text) {
  if (root == nullptr) return nullptr;
  for (engine::ui::Text* t : root->components_in_children<engine::ui::Text>(false)) {
    if (driver::visible(&t->object()) && t->displayed_text() == text) return &t->object();
  }
  return nullptr;
}

// The first visible object named `name` at or below the object, breadth first.
engine::SceneObject* FindVisible(engine::SceneObject* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  std::vector<engine::SceneObject*> level{root};
  while (!level.empty()) {
    std::vector<engine::SceneObject*> next;
    for (engine::SceneObject* o : level) {
      if (o->name() == name && driver::visible(o)) return o;
      for (engine::SceneObject* c : o->children())
        if (c != nullptr && c->active_self()) next.push_back(c);
    }
    level = std::move(next);
  }
  return nullptr;
}

// The object at a path; one segment may read "Name#k": the k-th child (from 0) of that name,
// where siblings share it (an event mission's step tabs).
engine::SceneObject* FindPath(std::string_view path) {
  const size_t hash = path.find('#');
  if (hash == std::string_view::npos) return driver::find(path);
  const size_t slash = path.rfind('/', hash);
  const size_t end = std::min(path.find('/', hash), path.size());
  engine::SceneObject* parent =
      slash == std::string_view::npos ? nullptr : driver::find(path.substr(0, slash));
  const std::optional<int32_t> k = engine::parse_int32(path.substr(hash + 1, end - hash - 1));
  if (parent == nullptr || !k) return nullptr;
  const std::string_view name = path.substr(slash + 1, hash - slash - 1);
  int32_t seen = 0;
  for (engine::SceneObject* child : parent->children()) {
    if (child == nullptr || child->name() != name || seen++ != *k) continue;
    return end == path.size() ? child : child->find(path.substr(end + 1));
  }
  return nullptr;
}

engine::SceneObject* CloseButton(const std::string& window, const std::string& close) {
  if (close.empty()) {
    for (const char* name : {"Close", "Back", "Exit"})
      if (engine::SceneObject* button = FindVisible(driver::find(window), name)) return button;
    return nullptr;
  }
  if (close.starts_with("Front/") || close.starts_with("Back/")) return driver::find(close);
  return driver::find(window + "/" + close);
}

bool WipePlaying() {
  return !UIScreenEffectManager::IsQuitting() &&
         UIScreenEffectManager::Instance()->IsPlayingEffect();
}
bool Settled() {
  return RoadFrames::Idle() && !WipePlaying() && NetworkManager::RequestsInFlight() == 0;
}

// A battle under way in the battle scene.
bool BattlePlaying() {
  const InGameController* battle = InGameController::ExistingInstance();
  return GameSceneManager::GetSceneName() == DefineScene::BATTLE_SCENE && battle != nullptr &&
         battle->IsPlayingBattle;
}

MainMenuType CurrentMenu() {
  const engine::SceneObject* lobby = driver::find(kLobby);
  const MainUserWindow* w = lobby ? lobby->get_component<MainUserWindow>() : nullptr;
  return w ? w->GetCurrentMenuType() : MainMenuType::None;
}

// The lobby again: its window on the Front layer alone, on the entry's hub.
bool LobbyBack(MainMenuType hub) {
  if (!driver::visible(kLobby) || RoadFrames::ShownWindows() != "MainUserWindow") return false;
  if (CurrentMenu() != hub) return false;
  return hub == MainMenuType::CampainMainWindow ||
         driver::visible("Back/" + engine::enum_name(hub));
}

// The names of the windows shown on the Back layer.
std::string BackWindows() {
  std::string names;
  if (const engine::SceneObject* back = driver::find("Back")) {
    for (const engine::SceneObject* w : back->children())
      if (w != nullptr && w->active_in_hierarchy())
        names += (names.empty() ? "" : ", ") + w->name();
  }
  return names.empty() ? "none" : names;
}

// The hooks of the list that are not installed.
std::string UnsetHooks(const std::vector<std::string>& names) {
  std::string out;
  for (const engine::HookEntry* h : engine::hooks()) {
    if (h->installed()) continue;
    if (std::find(names.begin(), names.end(), h->name()) != names.end())
      out += (out.empty() ? "" : ", ") + std::string(h->name());
  }
  return out;
}

std::string Join(const std::vector<std::string>& list, size_t most) {
  std::string out;
  for (size_t k = 0; k < list.size() && k < most; ++k) out += (k ? " | " : "") + list[k];
  if (list.size() > most) out += " | ...";
  return out;
}

// The camera that draws the scene's world (the dungeon's map): the first enabled camera that
// draws no layer canvas.
const engine::ui::Camera* SceneCamera() {
  const std::vector<engine::ui::Canvas*> canvases =
      engine::find_objects_of_type<engine::ui::Canvas>();
  for (const engine::ui::Camera* camera : engine::find_objects_of_type<engine::ui::Camera>()) {
    if (!camera->enabled()) continue;
    if (std::none_of(canvases.begin(), canvases.end(),
                     [camera](const engine::ui::Canvas* c) { return c->camera.get() == camera; }))
      return camera;
  }
  return nullptr;
}

// A tap on what an entry's finder found: a control at its centre, or an object of the scene's
// world (a map's tile, under no canvas) where the scene's camera shows it, as a finger on the
// screen taps it.
bool TapOn(const engine::SceneObject* target) {
  if (target == nullptr || engine::ui::canvas_of(*target) != nullptr) return driver::click(target);
  const engine::ui::Camera* camera = SceneCamera();
  return camera != nullptr && driver::visible(target) &&
         driver::tap_world_point(*camera, target->transform().position());
}

// One entry, from the lobby on its hub to the lobby again; empty, or why it failed.
class Visit {
 public:
  Visit(Road& road, const Options& options, const Entry& entry, ErrorLines& errors)
      : road_(road), options_(options), e_(entry), errors_(errors) {}

  std::string Run() {
    // An entry that shows a reward popup looks at it and closes it itself; any other closes one
    // shown on its way, as a player taps it away.
    struct RewardsLeftOpen {
      Road& road;
      explicit RewardsLeftOpen(Road& r, bool open) : road(r) { road.closeRewardPopups = !open; }
      ~RewardsLeftOpen() { road.closeRewardPopups = true; }
      RewardsLeftOpen(const RewardsLeftOpen&) = delete;
      RewardsLeftOpen& operator=(const RewardsLeftOpen&) = delete;
    } rewards(road_, e_.window == RoadFrames::kRewardPopup);
    // From here on the entry's calls, asked-for windows and lines are its own (its way to its hub
    // too, which a failure reports).
    callsFrom_ = CallCount();
    opened_ = OpenedSizes();
    errorsFrom_ = errors_.lines.size();
    if (std::string why = ToHub(); !why.empty()) return why;
    if (e_.awaits) {
      // It comes on the real clock, which the stepped clock follows meanwhile.
      const SteppedClock::FollowRealTime follow;
      if (!Frames(e_.awaits)) return Fault(e_.awaited + " did not come");
    }

    std::string passedTexts;
    for (const Hop& hop : e_.through) {
      if (std::string why = Open(hop.button, hop.window); !why.empty())
        return "on its way through " + Short(hop.window) + ": " + why;
      if (hop.expect.empty()) continue;
      // Awaited: a window passed may still be fading its new texts in (a summons' kind).
      const auto shows = [&] {
        return FirstMissing(VisibleTexts(driver::find(hop.window)), hop.expect).empty();
      };
      if (!Frames([&] { return Settled() && shows(); })) {
        const std::vector<std::string> shown = VisibleTexts(driver::find(hop.window));
        return Fault("on its way, " + Short(hop.window) + " does not show \"" +
                     FirstMissing(shown, hop.expect) + "\"; it shows: " + Join(shown, 12));
      }
      passedTexts += "; " + Short(hop.window) + ": " + Join(hop.expect, 8);
    }
    if (std::string why = e_.console.empty() ? Open(e_.button, e_.window) : TypeInConsole();
        !why.empty())
      return why;
    if (e_.playSeconds > 0) {
      if (std::string why = Play(); !why.empty()) return why;
    }
    if (e_.plays) {
      if (!Frames(e_.plays, e_.seconds)) return Fault(e_.played + " did not come");
      if (std::string why = Problems(); !why.empty()) return why;
    }
    const engine::SceneObject* window = driver::find(e_.window);
    const std::vector<std::string> texts = VisibleTexts(window);
    const std::string scene = GameSceneManager::GetSceneName();
    if (const std::string missing = FirstMissing(texts, e_.expect); !missing.empty())
      return Fault("the window does not show \"" + missing + "\"; it shows: " + Join(texts, 12));
    for (const std::string& part : e_.shows) {
      if (!driver::visible(FindPath(e_.window + "/" + part)))
        return Fault("the window does not show its " + part);
    }
    for (const auto& [field, text] : e_.sends) {
      if (!driver::type(FindPath(e_.window + "/" + field), text))
        return Fault("its input field " + field + " is not shown");
      const auto back = [&, sent = text] {
        const std::vector<std::string> now = VisibleTexts(driver::find(e_.window));
        return std::find(now.begin(), now.end(), sent) != now.end();
      };
      if (!Frames(back)) return Fault("the sent \"" + text + "\" did not come back");
    }
    std::string rows = std::to_string(texts.size()) + " texts";
    if (!e_.shows.empty()) rows += ", " + Join(e_.shows, 4);
    if (texts.empty() && e_.shows.empty()) {
      // A window with nothing to read is empty to a player, unless its buttons are what it shows.
      if (!e_.hubOfButtons) return Fault("the window shows no text and nothing of the world's");
      rows += ", buttons " + Join(VisibleButtons(window), 12);
    }
    rows += ": " + Join(e_.expect.empty() ? texts : e_.expect, 8) + passedTexts;
    if (e_.plays) rows += "; played: " + e_.played;
    for (const auto& sent : e_.sends) rows += "; sent and back: " + sent.second;
    for (const Entry::Step& step : e_.steps) {
      if (std::string why = Step(step); !why.empty()) return why;
      rows += "; " + step.tap + ": " + Join(step.expect, 4);
    }
    for (const Read& read : e_.reads) {
      const std::string value = read.value();
      if (value.find(read.expect) == std::string::npos)
        return Fault("its " + read.what + " is not \"" + read.expect + "\" but " + value);
      rows += "; " + read.what + ": " + value;
    }
    int32_t pages = 1;
    for (const std::string& tab : e_.tabs) {
      engine::SceneObject* button = FindPath(e_.window + "/" + tab);
      if (!driver::visible(button) || !driver::click(button))
        return Fault("its tab " + tab + " is not shown");
      if (!Frames([&] { return Settled(); })) return Fault("its tab " + tab + " does not settle");
      for (int k = 0; k < kSettleFrames; ++k) road_.Frame();
      if (!driver::visible(e_.window)) return Fault("its tab " + tab + " closed the window");
      if (std::string why = Problems(); !why.empty()) return why;
      ++pages;
    }
    // The whisper's banner, passed by now on a manual clock, awaited on a paced or stepped one
    // (the hub sends the whisper on its own time, so the wait follows the real clock).
    if (!e_.banner.empty()) {
      const SteppedClock::FollowRealTime follow;
      if (!Frames([&] { return BannerShowed(e_.banner); }))
        return Fault(
            "the whisper banner did not show \"" + e_.banner + "\"; it showed: " +
            (TheBanners().record.empty() ? std::string("nothing") : Join(TheBanners().record, 4)) +
            "; the chat's unread counts: " + ChatUnread());
      rows += "; banner: " + e_.banner;
    }
    // Closed, then the windows its close brings up, then the windows on the way that stayed,
    // in turn, each showing the next one (the last the lobby).
    struct Back {
      std::string window, close, way;
    };
    std::vector<Back> backs{{e_.window, e_.close, {}}};
    for (const std::string& w : e_.after) backs.push_back({w, {}, "after it: "});
    for (size_t k = e_.through.size(); k-- > 0;) {
      const Hop& hop = e_.through[k];
      if (!hop.passed)
        backs.push_back(
            {hop.window, hop.close, "on its way back through " + Short(hop.window) + ": "});
    }
    if (!e_.leaves.empty()) {
      if (std::string why = Leave(); !why.empty()) return why;
      rows += "; left after " + std::to_string(e_.playSeconds) + " s by " + Join(e_.leaves, 4);
    }
    if (e_.goesByItself || !e_.leaves.empty()) {
      backs.erase(backs.begin());
      if (backs.empty() && !Frames([&] { return LobbyBack(e_.hub) && Settled(); }))
        return Fault(e_.goesByItself ? "it did not go by itself" : "the lobby did not come back");
      // A battle left for the lobby's scene brings the windows on its way back as that scene
      // loads: the first is awaited before its close.
      if (!backs.empty() &&
          !Frames([&] { return driver::visible(backs.front().window) && Settled(); }))
        return Fault(Short(backs.front().window) + " did not come back");
    }
    if (!e_.refusedCall.empty()) {
      const std::vector<Call> calls = CallsSince(callsFrom_);
      if (std::none_of(calls.begin(), calls.end(), [&](const Call& c) { return Refusal(c); }))
        return Fault(e_.refusedCall + " was not refused with result " +
                     std::to_string(e_.refusedWith));
      rows += "; refused: " + e_.refusedCall + " with result " + std::to_string(e_.refusedWith);
    }
    for (size_t k = 0; k < backs.size(); ++k) {
      const std::string next = k + 1 < backs.size() ? backs[k + 1].window : e_.followedBy;
      if (std::string why = Close(backs[k].window, backs[k].close, next); !why.empty())
        return backs[k].way + why;
    }
    for (const auto& aside : e_.aside) {
      const auto shown = [&] {
        return FirstMissing(VisibleTexts(driver::find(aside.first)), aside.second).empty();
      };
      if (!Frames(shown))
        return Fault("back in the lobby, " + aside.first + " does not show " +
                     Join(aside.second, 4) +
                     "; it shows: " + Join(VisibleTexts(driver::find(aside.first)), 4));
      rows += "; then " + aside.first + ": " + Join(aside.second, 4);
    }
    if (e_.chatBadge) {
      const std::optional<bool> now = BadgeLit("RedDotChat");
      const auto state = [](bool on) { return std::string(on ? "lit" : "out"); };
      if (!now) return Fault("back in the lobby, its chat button has no badge");
      if (*now != *e_.chatBadge)
        return Fault("back in the lobby, the chat badge is " + state(*now) + ", not " +
                     state(*e_.chatBadge) + "; the chat's unread counts: " + ChatUnread());
      rows += "; chat badge " + state(*now);
    }
    std::string requests;
    for (const Call& c : CallsSince(callsFrom_)) requests += (requests.empty() ? "" : " ") + c.path;
    windows = pages;
    std::string way;
    for (const Hop& hop : e_.through) way += Short(hop.window) + " > ";
    detail = "requests " + (requests.empty() ? std::string("none") : requests) + "; window " + way +
             Short(e_.window) + (pages > 1 ? " (" + std::to_string(pages) + " pages)" : "") +
             (scene != DefineScene::MAIN_SCENE ? " in the scene " + scene : "") + "; " + rows +
             "; badges lit " + LitBadges();
    return {};
  }

  int32_t windows = 0;
  std::string detail;

 private:
  // Frames until the condition holds, for `seconds` of game time (the entry's seconds when 0).
  // On the stepped clock those pass in a blink of real time, where the chat hub's messages keep
  // theirs (a message sent to a channel and back, a lucky draw's notice): a wait of the entry's
  // seconds that ran out goes on for as long again with the clock following the real one. On
  // any clock a wait of the entry's seconds also lasts kLeastRealSeconds of real time before it
  // gives up, so that what comes from outside on its own time (the hub's messages, a download)
  // is not missed by frames that run faster than the real clock on a busy machine. A shorter
  // wait (a tap tried again a second later) ends at its game time.
  template <class Condition>
  bool Frames(Condition condition, double seconds = 0, double leastReal = kLeastRealSeconds) {
    const double most = (seconds > 0 ? seconds : options_.entrySeconds) * 1000.0;
    const auto wait = [&] {
      const double from = road_.Now();
      const auto realFrom = std::chrono::steady_clock::now();
      const auto realEnough = [&] {
        return seconds > 0 || std::chrono::steady_clock::now() - realFrom >=
                                  std::chrono::duration<double>(leastReal);
      };
      return road_.Until([&] {
        return condition() || (road_.Now() - from >= most && realEnough()) ||
               !errorsSince().empty();
      }) && condition();
    };
    if (wait()) return true;
    if (seconds > 0 || !errorsSince().empty() || !SteppedClock::Steps(road_.world())) return false;
    const SteppedClock::FollowRealTime follow;
    return wait();
  }
  static std::string Short(const std::string& window) {
    return window.substr(window.find('/') + 1);
  }

  // A window busy with its own animation (the labyrinth's board moving its camera as it comes or
  // goes) lets a tap pass: a tap that `took` no effect within a second is made again, as a player
  // would, five times at most and while `again` allows it (a tap whose request went out waits for
  // its reply instead).
  enum class Tapped { Took, Refused, GaveUp };
  template <class Tap, class Took, class Again>
  Tapped TapUntil(Tap tap, Took took, Again again) {
    for (int k = 0;; ++k) {
      if (!tap()) return Tapped::Refused;
      if (Frames(took, 1.0)) return Tapped::Took;
      if (k == 4 || !errorsSince().empty() || !again()) return Tapped::GaveUp;
    }
  }

  // One of the entry's taps in its window, once the client is idle, and the texts it brings.
  std::string Step(const Entry::Step& step) {
    if (!Frames([] { return Settled(); })) return Fault("the window does not settle");
    engine::SceneObject* window = driver::find(e_.window);
    engine::SceneObject* target = step.find     ? step.find()
                                  : step.byText ? ShownText(window, step.tap)
                                                : FindPath(e_.window + "/" + step.tap);
    const auto shows = [&] {
      return FirstMissing(VisibleTexts(driver::find(e_.window)), step.expect).empty();
    };
    const auto tap = [&] { return driver::visible(target) && driver::click(target); };
    if (step.again
            ? TapUntil(
                  tap, [&] { return Settled() && shows(); }, [] { return true; }) == Tapped::Refused
            : !tap())
      return Fault("its " + step.tap +
                   " is not shown; it shows: " + Join(VisibleTexts(window), 12));
    if (!Frames([&] { return Settled() && shows(); }, 0, kLeastRealSecondsFromOutside))
      return Fault("after its " + step.tap + " the window does not show " + Join(step.expect, 4) +
                   "; it shows: " + Join(VisibleTexts(driver::find(e_.window)), 12));
    return Problems();
  }

  // Types the entry's line into the developer console, opened with the back-quote key when
  // closed, and sends it with Return; waits for the window it opens (closing the console then, as
  // it lies over every window), or for its result in the console's log.
  std::string TypeInConsole() {
    namespace ui = engine::ui;
    if (!Frames([] { return Settled(); })) return Fault("the lobby does not settle");
    const engine::Ref<CheatKeyWindow> console(engine::find_object_of_type<CheatKeyWindow>(true));
    if (console.get() == nullptr) return Fault("there is no developer console");
    const auto open = [&] { return console.get() != nullptr && console.get()->IsOpen(); };
    if (!open()) {
      ui::InputSim::key(ui::Key::BackQuote);
      if (!Frames(open)) return Fault("the back-quote key did not open the console");
    }
    ui::InputSim::key(ui::Key::Return);
    road_.Frame();
    ui::InputField* field = console.get() ? console.get()->m_InputField.get() : nullptr;
    if (field == nullptr || !driver::type(&field->object(), e_.console))
      return Fault("the console's command line is not shown");
    const bool inLog = e_.window == kConsole;
    if (!Frames(
            [&] {
              return driver::visible(e_.window) && Settled() &&
                     (!inLog ||
                      FirstMissing(VisibleTexts(driver::find(e_.window)), e_.expect).empty());
            },
            e_.seconds))
      return Fault(inLog ? "the console's log does not show what its line gives; it shows: " +
                               Join(VisibleTexts(driver::find(e_.window)), 12)
                         : "nothing opened");
    if (!inLog) {
      ui::InputSim::key(ui::Key::BackQuote);
      if (!Frames([&] { return !open(); }))
        return Fault("the back-quote key did not close the console");
    }
    for (int k = 0; k < kSettleFrames; ++k) road_.Frame();
    return Problems();
  }

  // Waits for the battle the window shows to play the entry's seconds (the DPS test's on its
  // meter's clock).
  std::string Play() {
    const auto played = [&] {
      const InGameController* c =
          InGameController::IsQuitting() ? nullptr : InGameController::ExistingInstance();
      if (c == nullptr) return false;
      const float seconds =
          BattleStageManager::Instance()->CurrentGameMode == Battle::GameModeType::DPS
              ? c->DPS_Time
              : static_cast<float>(c->CurPlayTimeSeconds());
      return seconds >= static_cast<float>(e_.playSeconds);
    };
    if (!Frames(played, e_.seconds))
      return Fault("its battle did not play " + std::to_string(e_.playSeconds) +
                   " s: " + BattleShown());
    for (int k = 0; k < kSettleFrames; ++k) road_.Frame();
    return Problems();
  }

  // Leaves the window by its taps in turn.
  std::string Leave() {
    for (const std::string& tap : e_.leaves) {
      const std::string path =
          tap.starts_with("Front/") || tap.starts_with("Back/") ? tap : e_.window + "/" + tap;
      if (!Frames([&] { return driver::visible(path) && Settled(); }))
        return Fault("its " + tap + " is not shown");
      if (!driver::click(path)) return Fault("its " + tap + " takes no tap");
    }
    return Problems();
  }

  // Taps the button once it is shown and the client is idle, and waits for the window.
  std::string Open(const Finder& find, const std::string& window) {
    // A window the lobby opens by itself has no button: it is awaited.
    if (!find) {
      if (!Frames([&] { return driver::visible(window) && Settled(); }, 0,
                  kLeastRealSecondsFromOutside))
        return Fault("it did not open by itself");
      for (int k = 0; k < kSettleFrames; ++k) road_.Frame();
      return Problems();
    }
    engine::SceneObject* button = nullptr;
    if (!Frames([&] {
          button = find();
          return button != nullptr && driver::visible(button) && Settled();
        }))
      return Fault("its button is not shown");
    // A tap that sent nothing and opened nothing is made again once its button is back. A tap
    // that started a battle (a friendly fight's start asks the server nothing) or changed the
    // windows shown (a test battle's start closes its troop editor for the war's opening, before
    // the fight plays) took: its window comes at the battle's end.
    const auto opened = [&] { return driver::visible(window) && Settled(); };
    size_t calls = 0;
    std::string shown;
    bool gone = false;  // the button did not come back after a tap that did nothing
    const Tapped tapped = TapUntil(
        [&] {
          calls = CallCount();
          shown = RoadFrames::ShownWindows();
          return TapOn(button);
        },
        opened,
        [&] {
          if (CallCount() != calls || BattlePlaying() || RoadFrames::ShownWindows() != shown)
            return false;
          // A tap that hid its button took when its window opens meanwhile (a summons' cards
          // turned one by one before their reward shows).
          bool back = false;
          gone = !Frames([&] {
            back = driver::visible(button) && Settled();
            return back || opened();
          });
          if (!back && !gone) return false;
          return !gone;
        });
    if (tapped == Tapped::Refused) return Fault("its button takes no tap");
    if (gone) return Fault("its button is not shown");
    if (tapped == Tapped::GaveUp && !Frames(opened, e_.seconds)) return Fault("nothing opened");
    for (int k = 0; k < kSettleFrames; ++k) road_.Frame();
    return Problems();
  }

  // Taps the window's close button and waits for the window `next` in its place, or for the
  // lobby on the entry's hub when `next` is empty.
  std::string Close(const std::string& window, const std::string& closeButton,
                    const std::string& next) {
    const bool byKey = closeButton == kBackKey, byTouch = closeButton == kTouch;
    const bool byButton = !byKey && !byTouch;
    // A window busy with its own animation (the VIP level's unlock) shows its close once done.
    if (byButton) Frames([&] { return driver::visible(CloseButton(window, closeButton)); });
    const engine::Ref<engine::SceneObject> button(byButton ? CloseButton(window, closeButton)
                                                           : nullptr);
    if (byButton && !driver::visible(button.get())) return Fault("it has no close button shown");
    const Tapped tapped = TapUntil(
        [&] {
          if (byButton) return driver::click(button.get());
          if (byKey) {
            engine::ui::InputSim::back();
          } else {
            // The screen's corner, which no window's button covers.
            const engine::ui::Rect screen = driver::world_rect(driver::find(window));
            engine::ui::InputSim::tap({screen.x + 10, screen.y + 10});
          }
          return true;
        },
        [&] {
          return !driver::visible(window) || (byButton && !driver::visible(button.get())) ||
                 WipePlaying() || LoadTaskManager::IsLoading();
        },
        [] { return true; });
    if (tapped != Tapped::Took)
      return Fault(byKey     ? "the back key does not close it"
                   : byTouch ? "a touch does not close it"
                             : "its close button takes no tap");
    // A close that restarts the game waits through the start-up road, answering its questions.
    const bool restart = e_.restarts && window == e_.window;
    // The road to the lobby again (the gate, the tables, the login, the lobby's loading) has the
    // start-up road's own limit.
    const double most = restart ? RoadLimits::kMaxSeconds : 0;
    const auto answered = [&] {
      if (restart) StartupRun::AnswerQuestions();
      return true;
    };
    if (next.empty()) {
      if (!Frames([&] { return answered() && LobbyBack(e_.hub) && Settled(); }, most))
        return Fault(restart ? "the lobby did not come back after the restart"
                             : "the lobby did not come back");
    } else if (!Frames(
                   [&] {
                     return answered() && !driver::visible(window) && driver::visible(next) &&
                            Settled();
                   },
                   most)) {
      return Fault(Short(next) + " was not shown after it");
    }
    return Problems();
  }

  std::vector<std::string> errorsSince() const {
    return std::vector<std::string>(
        errors_.lines.begin() + static_cast<std::ptrdiff_t>(errorsFrom_), errors_.lines.end());
  }

  // Moves to the entry's hub through its bottom-row button.
  std::string ToHub() {
    if (!Frames([] { return Settled(); })) return Fault("the lobby does not settle");
    if (CurrentMenu() == e_.hub) return {};
    const std::string path = kMenus + engine::enum_name(e_.hub);
    if (!driver::click(path))
      return Fault("its hub's button " + engine::enum_name(e_.hub) + " takes no tap");
    if (!Frames([&] { return LobbyBack(e_.hub) && Settled(); }))
      return Fault("its hub did not open");
    return {};
  }

  // A request not answered with a success, a window asked for that does not exist, a line at
  // error level.
  std::string Problems() {
    for (const Call& c : CallsSince(callsFrom_)) {
      if (!c.finished) continue;
      if (c.transportFailed || c.status != 200)
        return Fault(c.path + " got no reply (status " + std::to_string(c.status) + ")");
      if (c.result && *c.result != 0 && !Refusal(c))
        return Fault(c.path + " answered with result " + std::to_string(*c.result));
    }
    if (std::string asked = OpenedSince(opened_); !asked.empty())
      return Fault("asked for windows that do not exist: " + asked);
    if (const auto lines = errorsSince(); !lines.empty()) return Fault("logged: " + lines.front());
    std::vector<std::string> windows{e_.window};
    for (const Hop& hop : e_.through) windows.push_back(hop.window);
    for (const std::string& w : windows) {
      const std::vector<std::string> texts = VisibleTexts(driver::find(w));
      if (const std::string key = RawKey(texts); !key.empty())
        return Fault(Short(w) + " shows the key \"" + key +
                     "\" as its text: the world has no text for it");
    }
    return {};
  }

  // The refusal the entry asks the server for.
  bool Refusal(const Call& c) const {
    return !e_.refusedCall.empty() && c.finished && c.path == e_.refusedCall &&
           c.result == e_.refusedWith;
  }

  std::string Fault(const std::string& why) {
    std::string out = why;
    for (const Call& c : CallsSince(callsFrom_)) {
      if (!c.finished)
        out += "; " + c.path + " unanswered";
      else if (c.result && *c.result != 0 && why.find(c.path) == std::string::npos)
        out += "; " + c.path + " answered with result " + std::to_string(*c.result);
    }
    if (const auto lines = errorsSince(); !lines.empty() && why.rfind("logged: ", 0) != 0)
      out += "; logged: " + lines.front();
    if (std::string asked = OpenedSince(opened_);
        !asked.empty() && why.find("asked for") == std::string::npos)
      out += "; asked for: " + asked;
    if (std::string unset = UnsetHooks(e_.hooks); !unset.empty()) out += "; unset hooks: " + unset;
    // A box the client raised over everything (a table update, a lost connection) takes the taps.
    if (driver::visible("MostFront/ConfirmPopup"))
      out +=
          "; a box over it shows: " + Join(VisibleTexts(driver::find("MostFront/ConfirmPopup")), 4);
    return out;
  }

  Road& road_;
  const Options& options_;
  const Entry& e_;
  ErrorLines& errors_;
  size_t callsFrom_ = 0;
  std::vector<size_t> opened_;
  size_t errorsFrom_ = 0;
};

}  // namespace

// The entries whose screens are not built yet: the one place they are listed.
const std::vector<NotYet>& NotYetList() {
  static const std::vector<NotYet> list = {};
  return list;
}

std::vector<std::string> EntryNames() {
  std::vector<std::string> names;
  for (const Entry& e : Entries()) names.push_back(e.name);
  return names;
}

std::vector<std::string> DevToolEntryNames() {
  std::vector<std::string> names;
  for (const Entry& e : DevToolEntries()) names.push_back(e.name);
  return names;
}

std::string PrintNotYet() {
  std::string out;
  for (const NotYet& n : NotYetList())
    out += (out.empty() ? "" : ", ") + std::string(n.entry) + " (" + n.reason + ")";
  return "not yet: " + (out.empty() ? std::string("none") : out);
}

void WatchCalls() {
  StartWatching();
  Calls& calls = TheCalls();
  if (calls.watching) return;
  calls.watching = true;
  calls.previous = NetworkManager::TransportFactory.function();
  NetworkManager::TransportFactory = [] {
    Calls& c = TheCalls();
    std::unique_ptr<http::Transport> inner = c.previous ? c.previous() : nullptr;
    if (!inner) inner = std::make_unique<http::CurlTransport>();
    return std::make_unique<WatchingTransport>(std::move(inner));
  };
}

void StopWatchingCalls() {
  StopWatching();
  Calls& calls = TheCalls();
  if (!calls.watching) return;
  calls.watching = false;
  NetworkManager::TransportFactory = calls.previous;
  calls.previous = nullptr;
  const std::lock_guard<std::mutex> hold(calls.lock);
  calls.list.clear();
  calls.open.clear();
}

namespace {

// The tour's contents that the lobby has locked, by name ("Guild, Housing"): each entry's window
// needs its content unlocked, which a game server serving the loopback world gives.
std::string LockedContents() {
  std::string locked;
  for (const ContentType c : {ContentType::Guild, ContentType::Housing, ContentType::WorldBoss,
                              ContentType::Bounty, ContentType::Maze, ContentType::Dungeon}) {
    if (!UnlockManager::Instance()->IsUnlockContent(c))
      locked += (locked.empty() ? "" : ", ") + engine::enum_name(c);
  }
  return locked;
}

}  // namespace

Result Run(engine::World& world, const Options& options,
           std::function<void(const StepTime&)> onStep) {
  Road road(world, options, std::move(onStep));
  Result& r = road.result;
  // The whisper banner and the windows shown are watched from here on when WatchCalls did not
  // start them earlier.
  struct OwnWatch {
    bool own = !TheBanners().watching;
    OwnWatch() { StartWatching(); }
    ~OwnWatch() {
      if (own) StopWatching();
    }
    OwnWatch(const OwnWatch&) = delete;
    OwnWatch& operator=(const OwnWatch&) = delete;
  } watch;
  // The heroes' skeletons of the battle sample set, when the caller loaded it (the runners).
  CampaignRun::RegisterBattleSamples();
  // The keys missed from here on are the tour's own (RawKey).
  LocalizeManager::Instance()->ClearMissedKeys();
  if (const std::string locked = LockedContents(); !locked.empty()) {
    r.failedEntry = "lobby";
    r.failure = "the lobby has " + locked +
                " locked: the tour needs every content unlocked, as a game server serving the "
                "loopback world gives (loopback_game_server --world samples/world)";
    r.shown = RoadFrames::ShownWindows();
    r.failures.push_back({r.failedEntry, r.failure, r.shown});
    r.frames = road.Frames();
    r.ms = road.Now();
    r.windowClasses = TheShownWindows().record;
    return r;
  }
  ErrorLines errors;
  // Visits the entries in turn; false at the first that fails.
  // The window the last entry visited left up for the next (the greeting after the banners),
  // whose entry is visited whatever the entries asked for: nothing else can start under it.
  std::string leftUp;
  const auto visitAll = [&](std::span<const Entry> entries) {
    for (const Entry& entry : entries) {
      const bool takesUp = !leftUp.empty() && entry.window == leftUp;
      if (!options.only.empty() && !takesUp &&
          std::find(options.only.begin(), options.only.end(), entry.name) == options.only.end())
        continue;
      leftUp = entry.followedBy;
      Visit visit(road, options, entry, errors);
      const std::string why = visit.Run();
      if (!why.empty()) {
        const std::string shown = RoadFrames::ShownWindows() + "; behind: " + BackWindows() +
                                  "; menu " + engine::enum_name(CurrentMenu());
        r.failures.push_back({entry.name, why, shown});
        if (r.failedEntry.empty()) {
          r.failedEntry = entry.name;
          r.failure = why;
          r.shown = shown;
        }
        return false;
      }
      r.windows += visit.windows;
      road.Step(entry.name, visit.detail);
    }
    return true;
  };
  // The developer tools follow the lobby's entries, for an account that has the console; the
  // entries from the first that restarts the game come after them, since a restart gives the
  // account back as the world's first data (the tools' replays and test battles fight with the
  // heroes the tour made).
  const std::span<const Entry> entries = Entries();
  const auto restart = std::find_if(entries.begin(), entries.end(),
                                    [](const Entry& entry) { return entry.restarts; });
  const std::span<const Entry> beforeRestart(entries.begin(), restart);
  const std::span<const Entry> fromRestart(restart, entries.end());
  if (visitAll(beforeRestart) &&
      (engine::find_object_of_type<CheatKeyWindow>(true) == nullptr || visitAll(DevToolEntries())))
    visitAll(fromRestart);
  r.frames = road.Frames();
  r.ms = road.Now();
  r.windowClasses = TheShownWindows().record;
  return r;
}

}  // namespace TourRun
