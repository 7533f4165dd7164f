#include "tables/BalanceManager.h"

#include <array>
#include <cstdint>
#include <locale>
#include <span>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/io/crypto.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "tables/BalanceConfig.h"
#include "tables/CSVBank.h"

namespace {

constexpr size_t kDigestSize = 16;

std::string LowerHex(std::span<const uint8_t> bytes) {
  return engine::crypto::to_hex(bytes, engine::crypto::Case::Lower);
}

const BalanceManager::DigestSlot kBalanceDigest{DataStorage::DATA_PLAYINFO::KEY_BALANCE_MD5,
                                                &DataStorage::DATA_PLAYINFO::SaveBalanceMD5};
const BalanceManager::DigestSlot kLocalizeDigest{DataStorage::DATA_PLAYINFO::KEY_LOCALIZE_MD5,
                                                 &DataStorage::DATA_PLAYINFO::SaveLocalizeMD5};

// The cached archive no longer matches the digest stored for it: forget the digest, so that the
// next request asks for the whole archive.
void RemoveDigest(BalanceManager::DigestSlot digest) {
  if (!DataStorage::PrefsManager::HasKey(digest.key)) return;
  DataStorage::PrefsManager::DeleteKey(digest.key);
  DataStorage::PrefsManager::Save();
}

}  // namespace

// In the persistent data folder, beside the downloaded bundles: the stored digest promises the
// server that this file is still here, so it must not live where the system may clear it.
BalanceManager::BalanceManager()
    : BalancePathZip(engine::paths().data / BalanceConfig::kBalanceZipName),
      LocalizePathZip(engine::paths().data / BalanceConfig::kLocalizeZipName) {}

void BalanceManager::ReleaseInstance() { alive_.reset(); }

void BalanceManager::SetInvariantCulture() { std::locale::global(std::locale::classic()); }

BalanceManager::ReplyHandler BalanceManager::Handler(void (BalanceManager::*receive)(ReplyBody)) {
  // A reply that arrives after a restart released this manager is dropped.
  return [self = this, alive = std::weak_ptr<bool>(alive_), receive](ReplyBody body) {
    if (alive.expired()) return;
    (self->*receive)(std::move(body));
  };
}

void BalanceManager::Send_BalanceData(CallResult _onCallbackResult) {
  OnCallResult = std::move(_onCallbackResult);
  if (!SendBalanceRequest) {
    engine::log::warning("BalanceManager: no game-server client to ask for the balance data");
    Complete(false);
    return;
  }
  SendBalanceRequest(DataStorage::DATA_PLAYINFO::LoadBalanceMD5(),
                     Handler(&BalanceManager::ReceiveBalanceData));
}

void BalanceManager::Send_LocalizeGetData(ZKShare::Define::LanguageCode _code,
                                          CallResult _onCallbackResult) {
  OnCallResult = std::move(_onCallbackResult);
  if (!SendLocalizeRequest) {
    engine::log::warning("BalanceManager: no game-server client to ask for the localization data");
    Complete(false);
    return;
  }
  SendLocalizeRequest(engine::enum_name(_code), Handler(&BalanceManager::ReceiveLocalizeData));
}

void BalanceManager::ReceiveBalanceData(ReplyBody body) {
  if (!body) return;
  if (body->size() == 1) {
    StartUnZip(BalancePathZip, std::nullopt, kBalanceDigest, std::nullopt);
    return;
  }
  if (body->size() <= kDigestSize) {
    // Too short to hold an archive and its digest: the cache and the stored digest stay as they
    // are, and the caller learns that no tables came.
    engine::log::warning("BalanceManager: the balance reply of " + std::to_string(body->size()) +
                         " bytes holds no archive");
    Complete(false);
    return;
  }
  const size_t archiveSize = body->size() - kDigestSize;
  std::array<uint8_t, kDigestSize> digest{};
  for (size_t i = 0; i < kDigestSize; ++i) {
    digest[i] = static_cast<uint8_t>((*body)[archiveSize + i]);
  }
  body->resize(archiveSize);
  StartUnZip(BalancePathZip, std::move(body), kBalanceDigest, LowerHex(digest));
}

void BalanceManager::ReceiveLocalizeData(ReplyBody body) {
  if (!body) return;
  if (body->empty()) {
    engine::log::warning("BalanceManager: the localization reply holds no archive");
    Complete(false);
    return;
  }
  std::string digest = LowerHex(engine::crypto::md5(*body));
  StartUnZip(LocalizePathZip, std::move(body), kLocalizeDigest, std::move(digest));
}

void BalanceManager::StartUnZip(std::filesystem::path zipPath, std::optional<std::string> bytes,
                                DigestSlot digest, std::optional<std::string> newDigest) {
  engine::Component* host = SequenceHost ? SequenceHost() : nullptr;
  if (host && !host->destroy_pending() && host->object().active_in_hierarchy()) {
    host->start(UnZipProcess(std::move(zipPath), std::move(bytes), digest, std::move(newDigest)),
                "UnZipProcess");
    return;
  }
  // Nothing could run the sequence: write and unpack at once rather than never answering.
  const bool written = WriteArchive(zipPath, bytes, digest);
  FinishUnZip(zipPath, written, digest, newDigest);
}

engine::Sequence BalanceManager::UnZipProcess(std::filesystem::path _zipPath,
                                              std::optional<std::string> downloadBytes,
                                              DigestSlot digest,
                                              std::optional<std::string> newDigest) {
  // Kept in the frame: after the wait, a manager released by a restart is not touched.
  std::weak_ptr<bool> alive = alive_;
  const bool written = WriteArchive(_zipPath, downloadBytes, digest);
  downloadBytes.reset();
  co_await engine::next_frame();
  if (alive.expired()) co_return;
  FinishUnZip(_zipPath, written, digest, newDigest);
}

bool BalanceManager::WriteArchive(const std::filesystem::path& zipPath,
                                  const std::optional<std::string>& bytes, DigestSlot digest) {
  if (!bytes) return true;
  // The stored digest names the archive about to be replaced: it goes first, so that a crash
  // between the write and the storing of the new digest leaves no digest rather than one that
  // promises the server a cache the file no longer holds.
  RemoveDigest(digest);
  // Through a temporary file renamed over the cache, so the file holds exactly this archive,
  // also when the earlier one was longer, and a crash never leaves half of it.
  engine::Result<void> written = engine::fs::write_all(zipPath, *bytes);
  if (!written) {
    engine::log::warning("Exception : " + written.error().message);
    return false;
  }
  return true;
}

void BalanceManager::FinishUnZip(const std::filesystem::path& zipPath, bool written,
                                 DigestSlot digest, const std::optional<std::string>& newDigest) {
  bool success = written;
  if (success) {
    success = CSVBank::Unzip(zipPath, BalanceConfig::ArchivePassword()).ok();
  }
  if (!success) {
    RemoveDigest(digest);
  } else if (newDigest) {
    digest.save(*newDigest);  // saved at once: a crash now still keeps the digest of the cache
  }
  Complete(success);
}

void BalanceManager::Complete(bool success) {
  // A copy: the callback may start the next download, which replaces OnCallResult.
  if (CallResult callback = OnCallResult) callback(success);
}
