/*
 * Runs the game-server calls as coroutines and turns their codes into what the player sees. A
 * Start or Send method builds the address from the current base address and starts a coroutine,
 * which awaits CoTries, reads the reply, releases the exchange and only then calls a handler.
 * ToFiliterOutErrorCode looks a code up in FindErrorAction and shows the result through Ui(). The
 * base address is shared by all calls but read when each one starts, so a change reaches later
 * calls only. The gate methods settle that address and store the gate data.
 */
#include "net/NetworkManager.h"

#include <array>
#include <utility>
#include <vector>

#include "core/GameRestart.h"
#include "core/Localize.h"
#include "engine/base/strings.h"
#include "engine/core/hook.h"
#include "engine/core/world.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Option_Game.h"
#include "net/DefineManager.h"
#include "net/NetworkEnvironment.h"
#include "net/RecordingNetworkUi.h"
#include "tables/BalanceManager.h"

namespace {

using ZKShare::Define::ErrorCode;
using ELayerType = NetworkUi::ELayerType;

constexpr float kToastSeconds = 1.0f;
// The length of a guest id the gate asks to be made at random.
constexpr int32_t kRandomGuestIdLength = 64;

engine::HookSlot<NetworkUi> g_UiSlot{"NetworkManager::Ui"};
engine::HookSlot<NetworkUi>& UiSlot() { return g_UiSlot; }

// A key without a text is shown as the key itself, so a gap in the localization is visible instead
// of giving an empty message.
std::string Localized(std::string_view key, const std::vector<std::string>& params = {}) {
  return Localize::Text(key, params).value_or(std::string(key));
}

void GotoRestart() { GameRestart::Request(); }

// A box with one button whose closing restarts the game, whatever closed it.
void ShowRestartBox(std::string titleKey, std::string textKey) {
  NetworkManager::Ui().ShowMessageBox(ELayerType::MostFront, [](bool) { GotoRestart(); }, false,
                                      false, {std::move(titleKey), std::move(textKey)});
}

void ShowToast(std::string_view key) {
  NetworkManager::Ui().ShowToastMessage(Localized(key), kToastSeconds);
}

// The generic text of a code: "ERROR_" and the code's name (a code without a name keeps its
// digits).
std::string GenericErrorKey(int32_t code) {
  return "ERROR_" + engine::enum_name(static_cast<ErrorCode>(code));
}

// Only a web address or the store's own scheme leaves the client: the store page comes from the
// gate reply.
bool IsOpenableStoreAddress(std::string_view url) {
  return engine::http::is_absolute_http_url(url) ||
         engine::starts_with(engine::to_lower_ascii(url), "market://");
}

// The store box: closing it opens the store page and quits.
void ShowStoreBox(const std::string& titleKey, const std::string& textKey) {
  NetworkManager::Ui().ShowMessageBox(
      ELayerType::Front,
      [](bool) {
        // Read when the box closes, not when it opens, so the latest store page from the gate is
        // the one used.
        const std::string& market = GameServer::URL[GameServer::URL_MARKET];
        if (IsOpenableStoreAddress(market)) {
          NetworkManager::Ui().OpenURL(market);
        } else {
          engine::log::warning("NetworkManager: the store page is not a web or store address");
        }
        // Reached also when the address was refused: this box leads out of the game either way.
        NetworkManager::Ui().DoQuit();
      },
      false, false, {titleKey, textKey});
}

// The quit box's text is the localized key with the end of the maintenance filled in.
void ShowMaintenanceBox(const std::string& titleKey, const std::string& textKey) {
  // Without an installed source, 5 March 2031 at 09:07 becomes "2031/03/05 9:7", since only month
  // and day are padded.
  const std::string end = NetworkEnvironment::GetMaintenanceEndText(GameServer::InspectionTime);
  NetworkManager::Ui().ShowQuitGame({titleKey, Localized(textKey, {end})});
}

// The server sends a newer client to another server. Only an absolute https address is taken,
// in every server mode, so that no reply can point the token elsewhere or onto plain HTTP; the
// address itself is never logged.
void SwitchBaseAddress(const std::optional<std::string>& arg) {
  if (!arg) return;
  const std::string_view text = *arg;
  // The checks see just the part that curBaseAddress would keep, so what is tested and what is
  // stored are the same text.
  const std::string_view line = text.substr(0, text.find('\n'));
  const bool absolute = engine::http::is_absolute_http_url(line);
  const bool secure = engine::starts_with(engine::to_lower_ascii(line), "https://");
  if (!absolute || !secure) {
    engine::log::warning(
        "NetworkManager: the server asked for another base address that is not an absolute "
        "https address; the current address is kept");
    return;
  }
  // This writes the live address or the set address, depending on the server mode. Calls already
  // started keep the address they were built with.
  GameServer::curBaseAddress(line);
  engine::log::info("NetworkManager: the base address was switched for a newer client version");
}

}  // namespace

// Puts a recording interface in the slot when none is there, so callers need no null check. Don't
// keep the reference over a SetUi call, which may destroy the object behind it.
NetworkUi& NetworkManager::Ui() {
  engine::HookSlot<NetworkUi>& ui = UiSlot();
  if (!ui) ui = std::make_shared<RecordingNetworkUi>();
  return *ui;
}

void NetworkManager::SetUi(std::shared_ptr<NetworkUi> ui) { UiSlot() = std::move(ui); }

// Gate and Zone add "/Gate/Zone" to the base address. With an empty base address only that path is
// left, which the absolute-address checks of CoMultiGet and CoWebRequest refuse.
std::string NetworkManager::SetURL(ServerProtocol::ProtocolType _protocol,
                                   ServerProtocol::ProtocolSubType _subProtocol) {
  return GameServer::curBaseAddress() + "/" + engine::enum_name(_protocol) + "/" +
         engine::enum_name(_subProtocol);
}

// Asks only a manager that already exists, so the question never creates one. The answer is 0
// while quitting and before the first request has made the client.
size_t NetworkManager::RequestsInFlight() {
  const NetworkManager* self = IsQuitting() ? nullptr : ExistingInstance();
  return self != nullptr && self->client_ ? self->client_->pending() : 0;
}

// The client is made at the first request and bound to the world current at that moment, so a
// world must exist by then. A TransportFactory has to be set earlier to have an effect; one that
// returns null gives the curl transport.
engine::http::Client& NetworkManager::HttpClient() {
  if (!client_) {
    std::unique_ptr<engine::http::Transport> transport =
        TransportFactory ? TransportFactory() : nullptr;
    if (!transport) transport = std::make_unique<engine::http::CurlTransport>();
    client_ =
        std::make_unique<engine::http::Client>(*engine::World::current(), std::move(transport));
  }
  return *client_;
}

std::shared_ptr<engine::http::Exchange> NetworkManager::BeginTry(bool loading,
                                                                 engine::http::Method method,
                                                                 const std::string& uri,
                                                                 engine::http::Form form) {
  // Each try raises the loading indicator here and CoTries lowers it through EndTry with the same
  // flag; a new caller has to keep this pairing.
  Ui().ShowLoading(true, loading);
  return HttpClient().send(engine::http::Request(method, uri, std::move(form), kTimeoutSeconds));
}

void NetworkManager::EndTry(bool loading) { Ui().ShowLoading(false, loading); }

// Ends in one of four ways: a failed last try reports HTTPERROR, an unreadable body goes to
// FailUndecodable, a nonzero result goes to Fail with the text of the args header, and zero goes
// to the callback. Strings and handlers are taken by value because the coroutine runs on after the
// method that started it has returned.
engine::Sequence NetworkManager::CoGet(bool loading, std::string uri, Decoder decode,
                                       AnyCallback callback, FailWithArgs fail) {
  // CoTries leaves the exchange of its last try in this holder, failed or not; reading and
  // releasing it is the work done here.
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(loading, engine::http::Method::Get, uri, {}, kMaxTries, req);
  if (TryFailed(*req->get())) {
    req->release();
    Fail(fail, engine::to_underlying(ErrorCode::HTTPERROR), std::nullopt);
    co_return;
  }
  // Header and body have to be read before the release below, after which the exchange is no
  // longer used.
  std::optional<std::string> args = (*req)->header(kArgsHeader);
  AnyReply res = decode((*req)->body_text(), uri);
  // Released before any handler runs, so a handler that starts another call does not do so with
  // this exchange still held.
  req->release();
  if (!res) {
    FailUndecodable(fail, std::move(args));
    co_return;
  }
  if (res->result != 0) {
    Fail(fail, res->result, std::move(args));
  } else if (callback) {
    callback(res);
  }
  // Runs for refused replies as well, and after the handler, so a restart box for new tables comes
  // on top of whatever the handler did.
  CheckBalanceUpdated(res.get());
}

// Reads a reply whose record type is named by its headers. The span is only a view and is read
// after the wait, so the array behind it must outlive the coroutine.
engine::Sequence NetworkManager::CoMultiGet(bool loading, std::string uri, bool checkAddress,
                                            std::span<const Alternative> alternatives,
                                            AnyCallback callback, FailCode fail) {
  // Refused before the first try, so the loading indicator is never raised for such an address.
  if (checkAddress && !engine::http::is_absolute_http_url(uri)) {
    Fail(fail, engine::to_underlying(ErrorCode::HTTPERROR));
    co_return;
  }
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(loading, engine::http::Method::Get, uri, {}, kMaxTries, req);
  if (TryFailed(*req->get())) {
    req->release();
    Fail(fail, engine::to_underlying(ErrorCode::HTTPERROR));
    co_return;
  }
  // In the order of the alternatives: a later match replaces an earlier one; an alternative
  // that does not fit ends the reading.
  AnyReply response;
  // Stays true when no header matched, which together with an empty response selects the bare
  // reading below; false means that a named alternative did not fit.
  bool decoded = true;
  for (const Alternative& alternative : alternatives) {
    // Only the presence of the header counts; its value is not looked at.
    if (!(*req)->header(alternative.name)) continue;
    AnyReply read = alternative.decode((*req)->body_text(), uri);
    // If the first alternative was read and the second does not fit, the call counts as
    // unreadable, although the first record stays in response and still reaches the balance check.
    if (!read) {
      decoded = false;
      break;
    }
    response = std::move(read);
  }
  std::optional<int32_t> code;  // none: the reply could not be read
  if (decoded && response) {
    code = response->result;
  } else if (decoded) {
    // No header named an alternative: the bare reply says only whether the call succeeded.
    if (auto bare = DecodeReply<ServerProtocol::IResponseCommon>((*req)->body_text(), uri)) {
      code = bare->result;
    }
  }
  req->release();
  if (!code) {
    FailUndecodable(fail);
  } else if (*code != 0) {
    Fail(fail, *code);
  } else if (callback) {
    // After a bare success the response is null here: the code is known to be 0, but there is no
    // record to hand over.
    callback(response);
  }
  CheckBalanceUpdated(response.get());
}

// Works like CoGet with the fields in the form instead of the query. The args header is not read,
// because a FailCode handler takes the code alone.
engine::Sequence NetworkManager::CoPost(bool loading, std::string uri, engine::http::Form form,
                                        Decoder decode, AnyCallback callback, FailCode fail) {
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(loading, engine::http::Method::PostForm, uri, std::move(form), kMaxTries, req);
  if (TryFailed(*req->get())) {
    req->release();
    Fail(fail, engine::to_underlying(ErrorCode::HTTPERROR));
    co_return;
  }
  AnyReply res = decode((*req)->body_text(), uri);
  req->release();
  if (!res) {
    FailUndecodable(fail);
    co_return;
  }
  if (res->result != 0) {
    Fail(fail, res->result);
  } else if (callback) {
    callback(res);
  }
  CheckBalanceUpdated(res.get());
}

// Makes a single try. A failed exchange goes straight to the error filter without reaching the
// callback, which sees decoded replies only.
engine::Sequence NetworkManager::CoGate(bool loading, std::string uri, Decoder decode,
                                        AnyCallback callback) {
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(loading, engine::http::Method::Get, uri, {}, 1, req);
  if (TryFailed(*req->get())) {
    req->release();
    ToFiliterOutErrorCode(engine::to_underlying(ErrorCode::HTTPERROR));
    co_return;
  }
  std::optional<std::string> args = (*req)->header(kArgsHeader);
  AnyReply res = decode((*req)->body_text(), uri);
  req->release();
  if (!res) {
    // The empty handler stands for a caller without a failure handler.
    FailUndecodable(FailWithArgs(), std::nullopt);
    co_return;
  }
  // The handler sees every reply before the filter acts on its code, so a base-address switch
  // (246) applies to calls made after this one.
  if (callback) callback(res);
  // For code 246 args holds the new base address; a result of 0 maps to Nothing and shows nothing.
  ToFiliterOutErrorCode(res->result, std::move(args));
  CheckBalanceUpdated(res.get());
}

// Only answers and logs a refusal; it stops nothing itself, so the caller has to drop the call on
// false.
bool NetworkManager::MaySendDeveloperCall(const CallId& id) {
  if (DefineManager::DebuggingMode == DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING) return true;
  engine::log::warning("NetworkManager: /" + engine::enum_name(id.area) + "/" +
                       engine::enum_name(id.action) + " is sent only by builds with the console");
  return false;
}

void NetworkManager::StartGet(const CallId& id, bool loading, std::string query, Decoder decode,
                              AnyCallback callback, FailWithArgs fail) {
  // The whole address is fixed here, before the coroutine runs, so every retry goes to the same
  // server even if the base address is switched meanwhile.
  start(CoGet(loading, SetURL(id.area, id.action) + "?" + query, decode, std::move(callback),
              std::move(fail)),
        "CoWebRequest");
}

void NetworkManager::StartPost(const CallId& id, bool loading, engine::http::Form form,
                               Decoder decode, AnyCallback callback, FailCode fail) {
  start(CoPost(loading, SetURL(id.area, id.action), std::move(form), decode, std::move(callback),
               std::move(fail)),
        "CoWebRequestPOST");
}

void NetworkManager::StartRaw(const CallId& id, bool loading, std::string query,
                              RawCallback callback) {
  start(CoWebRequest(loading, SetURL(id.area, id.action) + "?" + query, std::move(callback)),
        "CoWebRequest");
}

void NetworkManager::LogUndecodable(const std::string& uri, std::string_view record,
                                    const engine::Error& error) {
  // Only the path is logged: the query holds the fields of the request and stays out of the log.
  engine::log::error("NetworkManager: the reply of " + engine::http::url_path(uri) +
                     " could not be read as " + std::string(record) + " (" + error.message + ")");
}

// Hands over the body as bytes, without decoding it or looking for a result code. Each failure
// goes to the error filter, and then the callback is not called.
engine::Sequence NetworkManager::CoWebRequest(bool _loading, std::string _uri,
                                              RawCallback _callBack) {
  const int32_t httpError = engine::to_underlying(ErrorCode::HTTPERROR);
  if (!engine::http::is_absolute_http_url(_uri)) {
    ToFiliterOutErrorCode(httpError);
    co_return;
  }
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(_loading, engine::http::Method::Get, _uri, {}, 1, req);
  if (TryFailed(*req->get())) {
    req->release();
    ToFiliterOutErrorCode(httpError);
    co_return;
  }
  // The bytes are copied out because the exchange is released before the callback gets them.
  std::string bytes = (*req)->body_bytes();
  req->release();
  if (_callBack) _callBack(std::move(bytes));
}

// With tries 3, a failed first and second try are each released and followed at once by the next,
// while the third is kept whatever its outcome. With tries 1 the first exchange is the last. Even
// a count below 1 makes one try.
engine::Sequence NetworkManager::CoTries(bool loading, engine::http::Method method, std::string uri,
                                         engine::http::Form form, int32_t tries,
                                         std::shared_ptr<HeldExchange> last) {
  for (int32_t tried = 1;; ++tried) {
    // The address and the form are copied into each try, not moved, because a later try needs them
    // again.
    last->hold(BeginTry(loading, method, uri, form));
    co_await last->get();
    // Lowered before the outcome is examined, so a successful, a failed and a final try all end
    // their loading display.
    EndTry(loading);
    if (!TryFailed(*last->get()) || tried >= tries) co_return;
    // Only an exchange about to be replaced is released here; the last one stays held for the
    // caller to read.
    last->release();
  }
}

// A pure lookup that shows nothing. The keys, with their blanks and spelling, must match the
// localization entries exactly, because Localized would otherwise show the raw key.
NetworkManager::ErrorAction NetworkManager::FindErrorAction(int32_t _errorCode) {
  using Kind = ErrorAction::Kind;
  switch (static_cast<ErrorCode>(_errorCode)) {
    case ErrorCode::SUCCESS:
      return {Kind::Nothing, "", ""};
    case ErrorCode::HTTPERROR:
      return {Kind::RestartBox, "ui_localize_server_error_title", "ui_localize_common_http_error"};
    case ErrorCode::MAX_MY_FRIEND_SLOT:
      return {Kind::Toast, "", "ui_localize_notice_max friend"};
    case ErrorCode::MAX_TARGET_FRIEND_SLOT:
      return {Kind::Toast, "", "ui_localize_notice_another max friend"};
    case ErrorCode::ALREADY_REQUESTED:
      return {Kind::Toast, "", "ui_localize_notice_already request"};
    case ErrorCode::WRONG_GAMETOKEN:
      return {Kind::RestartBox, "ui_localize_server_error_title",
              "ui_localize_common_wrong_gametoken"};
    case ErrorCode::EXPIRED_TOKEN:
      return {Kind::RestartBox, "ui_localize_server_error_title",
              "ui_localize_common_expired_token"};
    case ErrorCode::NOT_ENOUGH_GOLD:
    case ErrorCode::NOT_ENOUGH_STAR:
      return {Kind::Toast, "", "ui_localize_not_enought_currency"};
    case ErrorCode::NOT_ENOUGH_FRIENDSHIP:
      return {Kind::Toast, "", "ui_localize_not_enought_fship"};
    case ErrorCode::NOT_ENOUGH_HERO_SLOT:
      return {Kind::Toast, "", "ui_localize_outrange_heroinventory"};
    case ErrorCode::MAX_MY_REQUEST_FRIEND_SLOT:
      return {Kind::Toast, "", "ui_localize_notice_max request friend"};
    case ErrorCode::MAX_HIS_REQUEST_FRIEND_SLOT:
      return {Kind::Toast, "", "ui_localize_notice_another max request friend"};
    case ErrorCode::RELOGIN:
      return {Kind::RestartBox, "ui_login_inspection", "ui_localize_modifier"};
    case ErrorCode::LOW_CLIENT_VERSION:
      return {Kind::StoreBox, "ui_localize_server_error_title", "ui_localize_update_newversion"};
    case ErrorCode::MAINTENANCE:
      return {Kind::QuitBox, "ui_login_inspection", "ui_login_inspection_desc"};
    // Has no text, since the player is shown nothing: the switch only changes the address for
    // later calls.
    case ErrorCode::HIGH_CLIENT_VERSION:
      return {Kind::BaseAddressSwitch, "", ""};
    // Every code without a case above ends here, so a code new to the client still gives a toast
    // and not silence.
    default:
      return {Kind::Toast, "", GenericErrorKey(_errorCode)};
  }
}

// Actions without a text of their own get the generic key: for SUCCESS that is "ERROR_SUCCESS".
std::string NetworkManager::ErrorAction::Key(int32_t code) const {
  return textKey.empty() ? GenericErrorKey(code) : textKey;
}

// Carries out what FindErrorAction chose. Only the base-address switch uses arg; the other kinds
// ignore it.
void NetworkManager::ToFiliterOutErrorCode(int32_t _errorCode, std::optional<std::string> arg) {
  using Kind = ErrorAction::Kind;
  const ErrorAction action = FindErrorAction(_errorCode);
  switch (action.kind) {
    case Kind::Nothing:
      return;
    case Kind::Toast:
      ShowToast(action.textKey);
      return;
    case Kind::RestartBox:
      ShowRestartBox(action.titleKey, action.textKey);
      return;
    case Kind::StoreBox:
      ShowStoreBox(action.titleKey, action.textKey);
      return;
    case Kind::QuitBox:
      ShowMaintenanceBox(action.titleKey, action.textKey);
      return;
    case Kind::BaseAddressSwitch:
      SwitchBaseAddress(arg);
      return;
  }
}

void NetworkManager::CheckBalanceUpdated(const ServerProtocol::IResponseCommon* res) {
  if (DefineManager::CsvMode == DefineManager::CSV_MODE::CSV_BUILTIN) return;
  // Null comes out both for a null reply and for a record type that carries no table value;
  // neither says anything about the tables, so the check ends.
  const auto* withTable = dynamic_cast<const ServerProtocol::IResponseCommonV2*>(res);
  if (!withTable) return;
  // A reply of this type without a table value counts as changed. With "a1" stored, a reply of
  // "a1" passes, while "b2" or no value brings the restart box.
  if (withTable->table && *withTable->table == DataStorage::DATA_PLAYINFO::LoadBalanceMD5()) {
    return;
  }
  ShowRestartBox("ui_localize_Update Guide", "ui_localize_table_refresh");
}

// Settles the base address before other calls are made. Outside the live mode, or with a usable
// stored region, the callback runs before this method returns; only when the gate has to be asked
// does it run later. Callers must cope with both. The failure handler matters only on the gate
// path.
void NetworkManager::Send_GateZone(std::function<void()> callback, FailWithArgs _failcallback) {
  if (DefineManager::ServerMode != DefineManager::SERVER_MODE::USE_URL_LIVE) {
    if (callback) callback();
    return;
  }
  // A stored None has the empty address and so leads to the gate as well, while a stored text that
  // names no region counts as ASIA2.
  const std::string stored = GameServer::LoadUserRegionServer();
  if (stored.empty()) {
    // No region yet: the gate of the build's initial live address names one. After a logout the
    // base address is still the old region's (or whatever a newer-client switch made it), which
    // is no place to ask.
    GameServer::curBaseAddress(GameServer::initialLiveAddress);
    Callback<ServerProtocol::ResGateZone> onZone =
        [callback](Shared<ServerProtocol::ResGateZone> res) {
          // Saving also moves the base address, so it comes before the callback, whose calls then
          // go to the new region. A zone that cannot be read counts as ASIA2.
          GameServer::SaveUserRegionServer(GameServer::ParseRegion(res->zone, ServerRegion::ASIA2));
          if (callback) callback();
        };
    start(CoWebRequest<ServerProtocol::ResGateZone>(
              true,
              SetURL(ServerProtocol::ProtocolType::Gate, ServerProtocol::ProtocolSubType::Zone,
                     nullptr),
              std::move(onZone), std::move(_failcallback)),
          "CoWebRequest");
    return;
  }
  GameServer::curBaseAddress(stored);
  // The stored address is not empty here, but the setter cuts it at the first line feed, so one
  // that begins with a line feed would leave nothing. ASIA2 then replaces both the stored region
  // and the address.
  if (GameServer::curBaseAddress().empty()) GameServer::SaveUserRegionServer(ServerRegion::ASIA2);
  if (callback) callback();
}

// Asks the gate for the data shown before the login, stores them in GameServer and makes sure that
// a guest id exists before the caller is told.
void NetworkManager::Send_GateInit(
    bool _loading, std::function<void(bool, ZKShare::Define::ErrorCode)> _response) {
  const ServerProtocol::ReqGateInit request(kClientVersion,
                                            NetworkEnvironment::PurchaseBillingType);
  Callback<ServerProtocol::ResGateInit> onInit =
      [_response](Shared<ServerProtocol::ResGateInit> res) {
        // The data are stored whatever the result code is: the maintenance box needs the end time,
        // and the store box the store page, just when the gate turns the client away.
        GameServer::InspectionTime = res->stopendplan;
        GameServer::UserIP = res->ip;
        GameServer::ProtocolVersion = res->protocolver;
        GameServer::UseMoveRegion = res->zoneselect;
        // The order must follow the constants from URL_PRIVACY (0) to URL_BUNDLE (4); the store
        // box, for one, reads index 3.
        GameServer::URL = {res->privacyurl, res->termsurl, res->customerurl, res->marketurl,
                           res->bundleurl};
        GameServer::UseCouponSystem = res->couponvisible;
        GameServer::CommunityURL = res->communityurl;
        // Here an unreadable zone becomes None, not ASIA2, and the region is only noted: the base
        // address does not change.
        GameServer::CurrentZone = GameServer::ParseRegion(res->zone, ServerRegion::None);
        NetworkEnvironment::SetServerTime(res->now);
        // The guest id is the guest account's only credential: never stored empty. A device
        // without an identifier (or without its source installed) gets a random one.
        if (GameServer::GuestID().empty()) {
          // A stored id is never replaced. When the gate asks for a random id the device is not
          // queried, and the empty text leads to the random branch.
          const std::string device =
              res->randomguestid ? std::string() : NetworkEnvironment::GetDeviceUniqueIdentifier();
          if (device.empty()) {
            DataStorage::Option_Game::SaveUserRandomID(kRandomGuestIdLength);
          } else {
            GameServer::GuestID(engine::Secret(device));
          }
        }
        // Called last, so the caller can already rely on the gate data and the guest id.
        if (_response) _response(res->result == 0, static_cast<ErrorCode>(res->result));
      };
  start(CoWebRequest_GateInit<ServerProtocol::ResGateInit>(
            _loading,
            SetURL(ServerProtocol::ProtocolType::Gate, ServerProtocol::ProtocolSubType::Init,
                   request),
            std::move(onInit)),
        "CoWebRequest_GateInit");
}

void NetworkManager::Send_BalanceData(bool _loading, ServerProtocol::ReqBalanceData _request,
                                      RawCallback _respone) {
  start(CoWebRequest(_loading,
                     SetURL(ServerProtocol::ProtocolType::Balance,
                            ServerProtocol::ProtocolSubType::Data, _request),
                     std::move(_respone)),
        "CoWebRequest");
}

// Gives BalanceManager its two ways to send, so that the table code need not call the network
// manager itself. Instance() is looked up at each request and not captured, so the senders hold no
// pointer to a manager that a restart replaces.
void NetworkManager::InstallBalanceSenders() {
  BalanceManager::SendBalanceRequest = [](const std::string& md5,
                                          BalanceManager::ReplyHandler handler) {
    if (IsQuitting()) return;  // a restart is under way: the download starts again after it
    // The handler hears of success only: a failed download ends in the error filter's restart box.
    Instance()->Send_BalanceData(false, ServerProtocol::ReqBalanceData(md5),
                                 [handler = std::move(handler)](std::string bytes) {
                                   if (handler) handler(std::move(bytes));
                                 });
  };
  BalanceManager::SendLocalizeRequest = [](const std::string& code,
                                           BalanceManager::ReplyHandler handler) {
    // The request is dropped without a call to the handler, as in the sender above.
    if (IsQuitting()) return;
    Instance()->Send_Language(false, ServerProtocol::ReqBalanceLocalize(code),
                              [handler = std::move(handler)](std::string bytes) {
                                if (handler) handler(std::move(bytes));
                              });
  };
}
