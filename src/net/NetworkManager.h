#pragma once
// The client of the game server. A call is one HTTP exchange run by one of five request routines,
// each a timed sequence on this manager's object:
//
// clang-format off
//   routine                        tries  hands over                     failure path
//   CoWebRequest<T>                2      the reply as T                 _failcallback(code, zkargs)
//   CoWebRequest<T0, T1, ...>      2      the alternative the reply's    _failcallback(code)
//                                         headers name, or nothing
//   CoWebRequestPOST<T>            2      the reply as T                 _failcallback(code)
//   CoWebRequest (raw)             1      the body's bytes               the error filter
//   CoWebRequest_GateInit<T>       1      the reply as T, any result     the error filter
// clang-format on
//
// A failure path without a handler goes to the error filter, ToFiliterOutErrorCode. A try fails
// on a transport error (no connection, name resolution, the 30-second time-out, a broken
// transfer) or an HTTP status of 400 or more; every routine runs its tries through one retry
// sub-sequence, CoTries, which sends the second try at once, and a failed last try is reported
// once, as HTTPERROR (-404). A body that is not JSON, or the JSON text null, goes to the failure
// handler with FAILED (-1), so that no caller waits for ever; without a handler (the gate calls
// among them) it gets HTTPERROR like a failed request, whose restart box ends a start-up that
// waits for the call, where FAILED would only show a toast. Every decoded reply is followed by
// the balance-table check.
//
// The manager never logs an address with its query, a reply body, the token or the guest id:
// log lines name the path of the call only.
//
// A restart stops the manager's sequences: calls in flight end without calling any handler.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/Singleton.h"
#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "model/define/ServerEnums.h"
#include "net/CallMethods.h"
#include "net/GameServer.h"
#include "net/NetworkUi.h"
#include "net/protocol/BalanceRecords.h"
#include "net/protocol/Calls.h"
#include "net/protocol/GateRecords.h"
#include "net/protocol/ProtocolCommon.h"
#include "net/protocol/ProtocolType.h"
#include "net/protocol/RequestFields.h"

class NetworkManager : public Singleton::Component::SingletonComponent<NetworkManager> {
 public:
  template <class T>
  using Callback = std::function<void(Shared<T>)>;
  // A failure handler with the text of the reply's "zkargs" header (none without one).
  using FailWithArgs = std::function<void(int32_t, std::optional<std::string>)>;
  using FailCode = std::function<void(int32_t)>;
  // The body of a raw download, unchanged.
  using RawCallback = std::function<void(std::string)>;

  // The time-out of one try, in whole seconds.
  static constexpr int kTimeoutSeconds = 30;
  static constexpr int32_t kMaxTries = 2;
  // The response header that carries the failure argument.
  static constexpr std::string_view kArgsHeader = "zkargs";
  // The version number of this client, sent to Gate/Init.
  static constexpr int32_t kClientVersion = 2507;

  // Makes the transport of the manager's HTTP client, when the manager first sends; without a
  // factory (or when it gives none) the client uses libcurl. Tests install scripted transports.
  static inline engine::Hook<std::unique_ptr<engine::http::Transport>()> TransportFactory{
      "NetworkManager::TransportFactory"};

  // What the manager shows: the window manager, or until it exists a recording stand-in.
  static NetworkUi& Ui();
  static void SetUi(std::shared_ptr<NetworkUi> ui);

  // ---- Addresses ----

  // The path address of a call: the current base address, "/", the area's name, "/", the
  // action's name.
  static std::string SetURL(ServerProtocol::ProtocolType _protocol,
                            ServerProtocol::ProtocolSubType _subProtocol);
  // The path address, "?" and the query of the request record.
  template <engine::json::Record R>
  static std::string SetURL(ServerProtocol::ProtocolType _parentType,
                            ServerProtocol::ProtocolSubType _childType, const R& _data) {
    return SetURL(_parentType, _childType) + "?" + ServerProtocol::BuildQuery(_data);
  }
  // A call without a request record: the path address alone.
  static std::string SetURL(ServerProtocol::ProtocolType _parentType,
                            ServerProtocol::ProtocolSubType _childType, std::nullptr_t) {
    return SetURL(_parentType, _childType);
  }

  // ---- Request routines (start them with start(...)) ----

  // Single-reply GET. Either handler may be absent.
  template <class T>
  engine::Sequence CoWebRequest(bool _loading, std::string _uri, Callback<T> _callback,
                                FailWithArgs _failcallback);
  // Multi-reply GET: T0 is the call's reply record, T1 ... its alternatives, each derived from
  // T0; the reply names the alternative by a response header of its class name. _callback gets
  // the alternative, or nothing when no header names one.
  template <class T0, class T1, class... Tn>
  engine::Sequence CoWebRequest(bool _loading, std::string _uri, Callback<T0> _callback,
                                FailCode _failcallback);
  // Form POST of the request record to the path address.
  template <class T, class TReq>
  engine::Sequence CoWebRequestPOST(bool _loading, std::string _uri, TReq _data,
                                    Callback<T> _callback, FailCode _failcallback);
  // Raw GET: one try, the body's bytes, no decoding and no balance-table check.
  engine::Sequence CoWebRequest(bool _loading, std::string _uri, RawCallback _callBack);
  // Gate GET: one try; the handler gets every decoded reply, then the error filter gets its
  // result with the "zkargs" header.
  template <class T>
  engine::Sequence CoWebRequest_GateInit(bool _loading, std::string _uri, Callback<T> _callback);

  // ---- Follow-ups ----

  // The default handling of a failure code: toasts, restart, store and quit boxes, and for
  // HIGH_CLIENT_VERSION (246) the switch of the base address to `arg`.
  static void ToFiliterOutErrorCode(int32_t _errorCode, std::optional<std::string> arg = {});
  // What that handling does with a code, with the keys of the texts it shows, for a caller that
  // handles a failure itself and shows the same text its own way.
  struct ErrorAction {
    enum class Kind { Nothing, Toast, RestartBox, StoreBox, QuitBox, BaseAddressSwitch };
    Kind kind = Kind::Nothing;
    std::string titleKey, textKey;
    // The box or toast ends the session: its closing restarts the game or quits it.
    bool EndsSession() const {
      return kind == Kind::RestartBox || kind == Kind::StoreBox || kind == Kind::QuitBox;
    }
    // The text key, or for an action without a text the generic "ERROR_" and the code's name.
    std::string Key(int32_t code) const;
  };
  static ErrorAction FindErrorAction(int32_t _errorCode);
  // Opens the restart box when a reply's balance-table checksum differs from the stored one.
  static void CheckBalanceUpdated(const ServerProtocol::IResponseCommon* res);

  // ---- Gate and balance calls ----

  // Makes sure that a region is stored and the base address points to it, asking Gate/Zone
  // only in the live mode and only while no region is stored; then calls `callback`. A failed or
  // refused Gate/Zone goes to `_failcallback`, without one to the error filter.
  void Send_GateZone(std::function<void()> callback, FailWithArgs _failcallback = nullptr);
  // Fetches the server's settings into GameServer; `_response` gets (result is 0, result).
  void Send_GateInit(bool _loading,
                     std::function<void(bool, ZKShare::Define::ErrorCode)> _response);
  // Downloads the balance tables (raw GET of Balance/Data).
  void Send_BalanceData(bool _loading, ServerProtocol::ReqBalanceData _request,
                        RawCallback _respone);

  // Lets the balance manager send its table and text downloads through this client.
  static void InstallBalanceSenders();

  // ---- Every other call (net/protocol/Calls.h, defined in net/calls/) ----

  ZK_CALLS(ZK_SEND_DECLARE)

  // The HTTP client of the calls, made on first use.
  engine::http::Client& HttpClient();
  // The calls' requests in flight now; 0 while there is no manager or client, neither of which
  // this makes (the roads' frames ask it whether to wait for a reply).
  static size_t RequestsInFlight();

 protected:
  void AwakeInstance() override { InstallBalanceSenders(); }
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  // ---- The routines without their reply types ----

  using AnyReply = Shared<ServerProtocol::IResponseCommon>;
  using AnyCallback = std::function<void(AnyReply)>;
  // Reads a body as one reply record: nothing (and one log line) when it does not fit.
  using Decoder = AnyReply (*)(const std::string& body, const std::string& uri);
  // An alternative reply of a multi-reply GET: the response header naming it, and its reader.
  struct Alternative {
    std::string_view name;
    Decoder decode;
  };

  template <class T>
  static AnyReply DecodeAs(const std::string& body, const std::string& uri) {
    return DecodeReply<T>(body, uri);
  }
  template <class T>
  static AnyCallback Erase(Callback<T> callback) {
    if (!callback) return nullptr;
    return [callback = std::move(callback)](AnyReply reply) {
      callback(std::static_pointer_cast<T>(std::move(reply)));
    };
  }

  // The call a generated method sends.
  struct CallId {
    ServerProtocol::ProtocolType area;
    ServerProtocol::ProtocolSubType action;
  };
  // The generated methods (net/calls/CallSenders.h): each readies its request record and hands
  // the query or form, its reply's reader and its handlers to one of the starters below, which
  // are not templates.
  template <ServerProtocol::CallNote N, class Req>
  static bool PrepareRequest(const CallId& id, Req& request);
  template <ServerProtocol::CallNote N, class Res, class Req>
  void SendGet(CallId id, bool loading, Req request, Callback<Res> response, FailWithArgs fail);
  template <ServerProtocol::CallNote N, class Req, class T0, class... Tn>
  void SendMulti(ServerProtocol::ReplyTypes<T0, Tn...>, CallId id, bool loading, Req request,
                 Callback<T0> response, FailCode fail);
  template <ServerProtocol::CallNote N, class Res, class Req>
  void SendPost(CallId id, bool loading, Req request, Callback<Res> response, FailCode fail);
  template <ServerProtocol::CallNote N, class Req>
  void SendRaw(CallId id, bool loading, Req request, RawCallback response);

  // Whether a developer call may be sent: only by builds with the console (one log line if not).
  static bool MaySendDeveloperCall(const CallId& id);
  void StartGet(const CallId& id, bool loading, std::string query, Decoder decode,
                AnyCallback callback, FailWithArgs fail);
  void StartPost(const CallId& id, bool loading, engine::http::Form form, Decoder decode,
                 AnyCallback callback, FailCode fail);
  void StartRaw(const CallId& id, bool loading, std::string query, RawCallback callback);

  // Releases the exchange of a try when the try ends, also when the routine is stopped.
  class HeldExchange {
   public:
    HeldExchange() = default;
    HeldExchange(const HeldExchange&) = delete;
    HeldExchange& operator=(const HeldExchange&) = delete;
    ~HeldExchange() { release(); }
    const std::shared_ptr<engine::http::Exchange>& get() const { return ex_; }
    engine::http::Exchange* operator->() const { return ex_.get(); }
    // Holds the exchange of a new try, releasing the one held before.
    void hold(std::shared_ptr<engine::http::Exchange> e) {
      release();
      ex_ = std::move(e);
    }
    void release() {
      if (ex_) ex_->release();
      ex_.reset();
    }

   private:
    std::shared_ptr<engine::http::Exchange> ex_;
  };

  // The tries of one call: sends the request, and at once again while a try fails and fewer
  // than `tries` were sent. Ends with the last try's exchange ended and held in `last`, for the
  // routine to read and release; a stopped routine stops this one too, and the holder releases
  // the exchange in flight with the routine's frame.
  engine::Sequence CoTries(bool loading, engine::http::Method method, std::string uri,
                           engine::http::Form form, int32_t tries,
                           std::shared_ptr<HeldExchange> last);

  // Opens the loading popup and sends one try.
  std::shared_ptr<engine::http::Exchange> BeginTry(bool loading, engine::http::Method method,
                                                   const std::string& uri,
                                                   engine::http::Form form = {});
  // Closes the loading popup once the try's exchange has ended.
  static void EndTry(bool loading);
  static bool TryFailed(const engine::http::Exchange& ex) { return !ex.ok(); }
  // One log line naming the call's path, the record it was read as and the field that did not
  // fit ("herolist[3].equips[0].lv: expected a number").
  static void LogUndecodable(const std::string& uri, std::string_view record,
                             const engine::Error& error);

  // The body decoded as a new T; nothing (and one log line) when it is not JSON, is the text
  // null or does not fit T.
  template <class T>
  static Shared<T> DecodeReply(const std::string& body, const std::string& uri) {
    auto reply = std::make_shared<T>();
    engine::Result<void> read = engine::json::decode_into(body, *reply);
    if (!read.ok()) {
      LogUndecodable(uri, ServerProtocol::ReplyClassName<T>(), read.error());
      return nullptr;
    }
    return reply;
  }

  static void Fail(const FailWithArgs& fail, int32_t code, std::optional<std::string> arg) {
    if (fail)
      fail(code, std::move(arg));
    else
      ToFiliterOutErrorCode(code, std::nullopt);
  }
  static void Fail(const FailCode& fail, int32_t code) {
    if (fail)
      fail(code);
    else
      ToFiliterOutErrorCode(code, std::nullopt);
  }
  // A reply that could not be read is no answer, as a failed transport is: HTTPERROR to the
  // handler or, without one, to the error filter, whose restart box ends a call that start-up is
  // waiting for. A handler that passes the code on to the filter shows that box too (FAILED, a
  // refusal of the server, only toasts).
  static void FailUndecodable(const FailWithArgs& fail, std::optional<std::string> arg) {
    if (fail)
      fail(engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR), std::move(arg));
    else
      ToFiliterOutErrorCode(engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
  }
  static void FailUndecodable(const FailCode& fail) {
    if (fail)
      fail(engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
    else
      ToFiliterOutErrorCode(engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
  }

  engine::Sequence CoGet(bool loading, std::string uri, Decoder decode, AnyCallback callback,
                         FailWithArgs fail);
  // `alternatives` live as long as the program (each routine's static table).
  engine::Sequence CoMultiGet(bool loading, std::string uri, bool checkAddress,
                              std::span<const Alternative> alternatives, AnyCallback callback,
                              FailCode fail);
  engine::Sequence CoPost(bool loading, std::string uri, engine::http::Form form, Decoder decode,
                          AnyCallback callback, FailCode fail);
  engine::Sequence CoGate(bool loading, std::string uri, Decoder decode, AnyCallback callback);

  std::unique_ptr<engine::http::Client> client_;
};

// ---- Routines ----------------------------------------------------------------------------------
// Each routine is one coroutine over type-erased readers (NetworkManager.cpp): a call's own code
// is only the reading of its reply record, so that some 300 calls do not compile a coroutine each.

template <class T>
engine::Sequence NetworkManager::CoWebRequest(bool _loading, std::string _uri,
                                              Callback<T> _callback, FailWithArgs _failcallback) {
  static_assert(std::is_base_of_v<ServerProtocol::IResponseCommon, T>);
  return CoGet(_loading, std::move(_uri), &DecodeAs<T>, Erase(std::move(_callback)),
               std::move(_failcallback));
}

template <class T0, class T1, class... Tn>
engine::Sequence NetworkManager::CoWebRequest(bool _loading, std::string _uri,
                                              Callback<T0> _callback, FailCode _failcallback) {
  constexpr size_t kTypeCount = 2 + sizeof...(Tn);
  static_assert(kTypeCount == 3 || kTypeCount == 4 || kTypeCount == 5 || kTypeCount == 7 ||
                    (kTypeCount >= 10 && kTypeCount <= 14),
                "multi-reply calls take 3, 4, 5, 7 or 10 to 14 reply types");
  static_assert(std::is_base_of_v<ServerProtocol::IResponseCommon, T0>);
  static_assert(std::is_base_of_v<T0, T1> && (std::is_base_of_v<T0, Tn> && ...),
                "an alternative reply derives from the call's reply");
  static const Alternative alternatives[] = {
      {ServerProtocol::ReplyClassName<T1>(), &DecodeAs<T1>},
      {ServerProtocol::ReplyClassName<Tn>(), &DecodeAs<Tn>}...};
  // The forms with four and five reply types send the address without checking it first.
  constexpr bool kCheckAddress = kTypeCount != 4 && kTypeCount != 5;
  return CoMultiGet(_loading, std::move(_uri), kCheckAddress, alternatives,
                    Erase(std::move(_callback)), std::move(_failcallback));
}

template <class T, class TReq>
engine::Sequence NetworkManager::CoWebRequestPOST(bool _loading, std::string _uri, TReq _data,
                                                  Callback<T> _callback, FailCode _failcallback) {
  static_assert(std::is_base_of_v<ServerProtocol::IResponseCommon, T>);
  return CoPost(_loading, std::move(_uri), ServerProtocol::BuildForm(_data), &DecodeAs<T>,
                Erase(std::move(_callback)), std::move(_failcallback));
}

template <class T>
engine::Sequence NetworkManager::CoWebRequest_GateInit(bool _loading, std::string _uri,
                                                       Callback<T> _callback) {
  static_assert(std::is_base_of_v<ServerProtocol::IResponseCommon, T>);
  return CoGate(_loading, std::move(_uri), &DecodeAs<T>, Erase(std::move(_callback)));
}
