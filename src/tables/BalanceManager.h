#pragma once
// Downloads of the balance tables and of the localization texts. The game server sends each as a
// password-protected zip archive of CSV files; the manager keeps the last archive of each kind as
// a file in the persistent data folder and unpacks it into the CSV bank, from which the table
// reader takes the tables.
//
// Reply bodies:
//   balance, unchanged    exactly 1 byte: the cached "Balance.zip" is still valid
//   balance, new          the archive followed by the 16 raw bytes of its MD5 digest, which the
//                         next request sends back so that the server can answer "unchanged"
//   localization          the whole body is the archive; its digest is the MD5 of the body
// A balance body of 0 or 2 to 16 bytes carries no archive and fails the download.
//
// The archive is written to its cache file at once and unpacked one frame later in a timed
// sequence on the sequence host (the game manager). A digest is stored only once its archive was
// written and unpacked without failure. The digest of the archive a reply replaces is removed
// before the write, so that a kill between the write and the storing of the new digest never
// leaves a digest of a cache the file no longer holds. When the archive of a reply cannot be
// written or unpacked, the stored digest of that kind is removed too, so that the next start
// downloads the whole archive again instead of being told "unchanged" about a cache that is gone
// or broken. The callback then receives false.
//
// The requests themselves travel through the game-server client, which installs the senders.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "model/define/ServerEnums.h"

namespace engine {
class Component;
}  // namespace engine

class BalanceManager : public Singleton::Data::SingletonData<BalanceManager> {
 public:
  using CallResult = std::function<void(bool)>;
  // A reply body; nullopt when the reply carried none.
  using ReplyBody = std::optional<std::string>;
  using ReplyHandler = std::function<void(ReplyBody)>;

  // Sends the balance request (its md5 field, empty before the first download) without a loading
  // indicator and later calls the handler with the reply body. Installed by the game-server
  // client; transport failures and error statuses are its business and call no handler.
  static inline engine::Hook<void(const std::string& md5, ReplyHandler)> SendBalanceRequest{
      "BalanceManager::SendBalanceRequest"};
  // The same for the localization request (its code field, a LanguageCode name such as "KR").
  static inline engine::Hook<void(const std::string& code, ReplyHandler)> SendLocalizeRequest{
      "BalanceManager::SendLocalizeRequest"};
  // The component whose object hosts the unpacking sequence: the game manager's, set by start-up.
  // Without a host, or with an inactive one, the archive is written and unpacked at once.
  static inline engine::Hook<engine::Component*()> SequenceHost{"BalanceManager::SequenceHost"};

  // The callback of the download under way, shared by both kinds; each request replaces it.
  CallResult OnCallResult;
  // The cache files, fixed when the manager is created.
  std::filesystem::path BalancePathZip;
  std::filesystem::path LocalizePathZip;

  BalanceManager();

  // Stores the callback and starts the balance download. The callback receives true once the
  // archive is unpacked into the bank, false when the download failed.
  void Send_BalanceData(CallResult _onCallbackResult);
  // Stores the callback and starts the localization download of a language.
  void Send_LocalizeGetData(ZKShare::Define::LanguageCode _code, CallResult _onCallbackResult);

  // The replies. An absent body ends the download without a callback.
  void ReceiveBalanceData(ReplyBody body);
  void ReceiveLocalizeData(ReplyBody body);

  // Where the digest of one kind of archive is kept: its local settings key and its saver.
  struct DigestSlot {
    std::string_view key;
    void (*save)(std::string_view digest);
  };

  // Writes the archive bytes (none for an unchanged reply) to the cache file, waits a frame and
  // unpacks the file into the bank; then stores the new digest in its slot, or removes the
  // slot's digest when writing or unpacking failed, and calls OnCallResult.
  engine::Sequence UnZipProcess(std::filesystem::path _zipPath,
                                std::optional<std::string> downloadBytes, DigestSlot digest,
                                std::optional<std::string> newDigest);

  // Makes the classic ("C") locale the process's C++ locale, so that nothing read here depends
  // on the device's language. The readers of this client are culture-independent anyway.
  static void SetInvariantCulture();

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;

 private:
  void StartUnZip(std::filesystem::path zipPath, std::optional<std::string> bytes,
                  DigestSlot digest, std::optional<std::string> newDigest);
  bool WriteArchive(const std::filesystem::path& zipPath, const std::optional<std::string>& bytes,
                    DigestSlot digest);
  void FinishUnZip(const std::filesystem::path& zipPath, bool written, DigestSlot digest,
                   const std::optional<std::string>& newDigest);
  void Complete(bool success);
  ReplyHandler Handler(void (BalanceManager::*receive)(ReplyBody));

  // Alive until the release: replies and sequences of a released manager do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
