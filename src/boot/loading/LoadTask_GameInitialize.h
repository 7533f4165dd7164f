#pragma once
// The first load task of every run: starts the localization and asset-bundle managers, lists the
// shipped bundles, brings the local bundle cache up to date with the bundle server (compare, ask,
// download, verify) and loads the game's binary-data bundle.
//
// Cache layout (all under the cache root, the data folder + "/AssetBundle"): the last server
// manifest as received ("manifest.txt"), one file per bundle at its name and beside it its hash
// file (the name's trailing ".pak" replaced by ".hash": the manifest's hash text, no line end;
// the scan reads it back the other way, relative to the cache root), and the patch log
// ("patchlog.txt"). A manifest line is "name,size,hash[,dependency...]".
//
// Safety of the patch:
// - a server manifest must parse whole: every line at least three fields, a bundle name the
//   manager accepts and a size that is a non-negative 64-bit number. A failed request or a
//   malformed manifest writes nothing and shows the network error box, whose confirmation
//   restarts the game;
// - sizes compare as 64-bit numbers ("0123" equals a cached 123); their total for the free-space
//   check stops at the 64-bit limit;
// - too little free space shows the capacity box, which checks again when closed; a free space
//   that cannot be measured does not hold the download;
// - a bundle is written only when its request succeeded with exactly the manifest's byte count
//   (to a temporary file renamed over the old one, then its hash file); otherwise the cached
//   bundle stays as it was and the verification pass lists it again;
// - a hash file whose bundle file is missing does not count as cached;
// - every request ends by the HTTP time-out (kRequestTimeoutSeconds) when it stalls.

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boot/loading/LoadTask.h"
#include "boot/loading/ServerManifest.h"
#include "core/AssetBundleManager.h"
#include "engine/core/hook.h"

class LoadTask_GameInitialize : public LoadTask {
 public:
  static constexpr int kRequestTimeoutSeconds = 30;
  static constexpr float kFreeSpaceMarginMb = 200.0f;

  LoadTask_GameInitialize() : LoadTask(LoadTaskType::Initialize) {}

  engine::Sequence OnProcess() override;
  void Destory() override {}

  static std::string BundlePath();
  static std::string ManifestPath() { return BundlePath() + "/manifest.txt"; }
  static std::string LogPath() { return BundlePath() + "/patchlog.txt"; }

  // The device's free space in whole megabytes, nothing when it cannot be measured; tests replace
  // it. Default: the data folder's volume.
  static inline engine::Hook<std::optional<int64_t>()> FreeSpaceSource{
      "LoadTask_GameInitialize::FreeSpaceSource"};

  std::vector<BundleManifest> liDownload;
  std::map<std::string, std::pair<std::string, int64_t>> dicBundle;

  // ---- Log ----
  void BeginWriterLog();
  void WriteLog(const std::string& log);
  void FlushLog();
  void EndWriterLog();

  // ---- Steps ----
  engine::Sequence Init_IndispensableManager();
  engine::Sequence CheckStreamingAssets();
  void GetDiskBundle();
  engine::Sequence CheckDownloadAssetBundle();
  engine::Sequence DownloadAssetBundle(bool notice);
  engine::Sequence DownloadAssetBundleOnDisk();
  engine::Sequence VerifyAssetBundleOnDisk();
  engine::Sequence ViewDownloadNotice(float _fileSize);
  engine::Sequence VerifyNotice();
  engine::Sequence SetNoBackupAssetBundle(std::vector<BundleManifest> _bundleManifest);
  engine::Sequence Init_LoadIndispensableBundle();

 private:
  // Shows the network error box (restart on confirm) and waits without end.
  engine::Sequence StopWithNetworkError(std::string reason);

  std::unique_ptr<std::ofstream> logStream;
};
