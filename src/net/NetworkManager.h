#pragma once
// The client of the game server. A call is one HTTP exchange run by one of five request routines,
// each a timed sequence on this manager's object:
//
//   routine                        tries  hands over                     failure path
//   CoWebRequest<T>                2      the reply as T                 _failcallback(code, zkargs)
//   CoWebRequest<T0, T1, ...>      2      the alternative the reply's    _failcallback(code)
//                                         headers name, or nothing
//   CoWebRequestPOST<T>            2      the reply as T                 _failcallback(code)
//   CoWebRequest (raw)             1      the body's bytes               the error filter
//   CoWebRequest_GateInit<T>       1      the reply as T, any result     the error filter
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

#include <cstdint>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/Singleton.h"
#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/core/sequence.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "model/define/ServerEnums.h"
#include "net/GameServer.h"
#include "net/NetworkUi.h"
#include "net/protocol/BalanceRecords.h"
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
  static inline std::function<std::unique_ptr<engine::http::Transport>()> TransportFactory;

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
  // Opens the restart box when a reply's balance-table checksum differs from the stored one.
  static void CheckBalanceUpdated(const ServerProtocol::IResponseCommon* res);

  // ---- Gate and balance calls ----

  // Makes sure that a region is stored and the base address points to it, asking Gate/Zone
  // only in the live mode and only while no region is stored; then calls `callback`.
  void Send_GateZone(std::function<void()> callback);
  // Fetches the server's settings into GameServer; `_response` gets (result is 0, result).
  void Send_GateInit(bool _loading,
                     std::function<void(bool, ZKShare::Define::ErrorCode)> _response);
  // Downloads the balance tables (raw GET of Balance/Data).
  void Send_BalanceData(bool _loading, ServerProtocol::ReqBalanceData _request,
                        RawCallback _respone);

  // Lets the balance manager send its table download through this client.
  static void InstallBalanceSenders();

  // The HTTP client of the calls, made on first use.
  engine::http::Client& HttpClient();

 protected:
  void AwakeInstance() override { InstallBalanceSenders(); }
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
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
  static void LogUndecodable(const std::string& uri, const engine::Error& error);

  // The body decoded as a new T; nothing (and one log line) when it is not JSON, is the text
  // null or does not fit T.
  template <class T>
  static Shared<T> DecodeReply(const std::string& body, const std::string& uri) {
    auto reply = std::make_shared<T>();
    engine::Result<void> read = engine::json::decode_into(body, *reply);
    if (!read.ok()) {
      LogUndecodable(uri, read.error());
      return nullptr;
    }
    return reply;
  }

  static void Fail(const FailWithArgs& fail, int32_t code, std::optional<std::string> arg) {
    if (fail) fail(code, std::move(arg));
    else ToFiliterOutErrorCode(code, std::nullopt);
  }
  static void Fail(const FailCode& fail, int32_t code) {
    if (fail) fail(code);
    else ToFiliterOutErrorCode(code, std::nullopt);
  }
  // A reply that could not be read: FAILED to the handler; without one, HTTPERROR to the error
  // filter, whose restart box ends a call that start-up is waiting for (FAILED only toasts).
  static void FailUndecodable(const FailWithArgs& fail, std::optional<std::string> arg) {
    if (fail) fail(engine::to_underlying(ZKShare::Define::ErrorCode::FAILED), std::move(arg));
    else ToFiliterOutErrorCode(engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
  }
  static void FailUndecodable(const FailCode& fail) {
    if (fail) fail(engine::to_underlying(ZKShare::Define::ErrorCode::FAILED));
    else ToFiliterOutErrorCode(engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
  }

  // One alternative of a multi-reply GET: decoded into `response` when the reply carries the
  // header of its class name. False when that decode failed.
  template <class T0, class Ti>
  static bool Deserialize(const engine::http::Exchange& ex, const std::string& uri,
                          Shared<T0>& response) {
    static_assert(std::is_base_of_v<T0, Ti>, "an alternative reply derives from the call's reply");
    if (!ex.header(ServerProtocol::ReplyClassName<Ti>())) return true;
    Shared<Ti> alternative = DecodeReply<Ti>(ex.body_text(), uri);
    if (!alternative) return false;
    response = std::move(alternative);
    return true;
  }

  std::unique_ptr<engine::http::Client> client_;
};

// ---- Routines ----------------------------------------------------------------------------------

template <class T>
engine::Sequence NetworkManager::CoWebRequest(bool _loading, std::string _uri,
                                              Callback<T> _callback, FailWithArgs _failcallback) {
  static_assert(std::is_base_of_v<ServerProtocol::IResponseCommon, T>);
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(_loading, engine::http::Method::Get, _uri, {}, kMaxTries, req);
  if (TryFailed(*req->get())) {
    req->release();
    Fail(_failcallback, engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR), std::nullopt);
    co_return;
  }
  std::optional<std::string> args = (*req)->header(kArgsHeader);
  Shared<T> res = DecodeReply<T>((*req)->body_text(), _uri);
  req->release();
  if (!res) {
    FailUndecodable(_failcallback, std::move(args));
    co_return;
  }
  if (res->result != 0) {
    Fail(_failcallback, res->result, std::move(args));
  } else if (_callback) {
    _callback(res);
  }
  CheckBalanceUpdated(res.get());
}

template <class T0, class T1, class... Tn>
engine::Sequence NetworkManager::CoWebRequest(bool _loading, std::string _uri,
                                              Callback<T0> _callback, FailCode _failcallback) {
  constexpr size_t kTypeCount = 2 + sizeof...(Tn);
  static_assert(kTypeCount == 3 || kTypeCount == 4 || kTypeCount == 5 || kTypeCount == 7 ||
                    (kTypeCount >= 10 && kTypeCount <= 14),
                "multi-reply calls take 3, 4, 5, 7 or 10 to 14 reply types");
  static_assert(std::is_base_of_v<ServerProtocol::IResponseCommon, T0>);
  // The forms with four and five reply types send the address without checking it first.
  if constexpr (kTypeCount != 4 && kTypeCount != 5) {
    if (!engine::http::is_absolute_http_url(_uri)) {
      Fail(_failcallback, engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
      co_return;
    }
  }
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(_loading, engine::http::Method::Get, _uri, {}, kMaxTries, req);
  if (TryFailed(*req->get())) {
    req->release();
    Fail(_failcallback, engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
    co_return;
  }
  Shared<T0> callResponse;
  // In the order of the type arguments: a later match replaces an earlier one.
  bool decoded = Deserialize<T0, T1>(*req->get(), _uri, callResponse);
  ((decoded = decoded && Deserialize<T0, Tn>(*req->get(), _uri, callResponse)), ...);
  std::optional<int32_t> code;  // none: the reply could not be read
  if (decoded && callResponse) {
    code = callResponse->result;
  } else if (decoded) {
    // No header named an alternative: the bare reply says only whether the call succeeded.
    if (auto bare = DecodeReply<ServerProtocol::IResponseCommon>((*req)->body_text(), _uri)) {
      code = bare->result;
    }
  }
  req->release();
  if (!code) {
    FailUndecodable(_failcallback);
  } else if (*code != 0) {
    Fail(_failcallback, *code);
  } else if (_callback) {
    _callback(callResponse);
  }
  CheckBalanceUpdated(callResponse.get());
}

template <class T, class TReq>
engine::Sequence NetworkManager::CoWebRequestPOST(bool _loading, std::string _uri, TReq _data,
                                                  Callback<T> _callback, FailCode _failcallback) {
  static_assert(std::is_base_of_v<ServerProtocol::IResponseCommon, T>);
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(_loading, engine::http::Method::PostForm, _uri, ServerProtocol::BuildForm(_data),
                   kMaxTries, req);
  if (TryFailed(*req->get())) {
    req->release();
    Fail(_failcallback, engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
    co_return;
  }
  Shared<T> res = DecodeReply<T>((*req)->body_text(), _uri);
  req->release();
  if (!res) {
    FailUndecodable(_failcallback);
    co_return;
  }
  if (res->result != 0) {
    Fail(_failcallback, res->result);
  } else if (_callback) {
    _callback(res);
  }
  CheckBalanceUpdated(res.get());
}

template <class T>
engine::Sequence NetworkManager::CoWebRequest_GateInit(bool _loading, std::string _uri,
                                                       Callback<T> _callback) {
  static_assert(std::is_base_of_v<ServerProtocol::IResponseCommon, T>);
  auto req = std::make_shared<HeldExchange>();
  co_await CoTries(_loading, engine::http::Method::Get, _uri, {}, 1, req);
  if (TryFailed(*req->get())) {
    req->release();
    ToFiliterOutErrorCode(engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
    co_return;
  }
  std::optional<std::string> args = (*req)->header(kArgsHeader);
  Shared<T> res = DecodeReply<T>((*req)->body_text(), _uri);
  req->release();
  if (!res) {
    FailUndecodable(FailWithArgs(), std::nullopt);
    co_return;
  }
  // The handler sees every reply before the filter acts on its code, so a base-address switch
  // (246) applies to calls made after this one.
  if (_callback) _callback(res);
  ToFiliterOutErrorCode(res->result, std::move(args));
  CheckBalanceUpdated(res.get());
}
