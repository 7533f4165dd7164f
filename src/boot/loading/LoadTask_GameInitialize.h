#pragma once
// The first load task of every run: starts the localization and asset-bundle managers, lists the
// shipped bundles, brings the local bundle cache up to date with the bundle server (compare, ask,
// download, verify) and loads the game's binary-data bundle.
//
// Cache layout (all under the cache root, the data folder + "/AssetBundle"): the last server
// manifest as received ("manifest.txt"), one file per bundle at its name and beside it its hash
// file (".pak" -> ".hash": the manifest's hash text, no line end), and the patch log
// ("patchlog.txt"). A manifest line is "name,size,hash[,dependency...]".
//
// Safety of the patch:
// - a server manifest must parse whole: every line at least three fields and a bundle name the
//   manager accepts. A failed request or a malformed manifest writes nothing and shows the
//   network error box, whose confirmation restarts the game;
// - sizes compare as 64-bit numbers ("0123" equals a cached 123); a size that is no number
//   always counts as changed;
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
#include <string>
#include <utility>
#include <vector>

#include "boot/loading/LoadTask.h"
#include "boot/loading/ServerManifest.h"
#include "core/AssetBundleManager.h"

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

  // The device's free space in whole megabytes; tests replace it. Default: the data folder's
  // volume (0 when it cannot be measured).
  static inline std::function<int64_t()> FreeSpaceSource;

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
