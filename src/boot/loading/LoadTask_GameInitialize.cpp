/*
 * Starts the localization and asset managers, brings the bundle cache in line with the server's
 * manifest and loads the GameBinData bundle, in that order. In the CDN modes the patch steps share
 * two members: GetDiskBundle records the cache's content in dicBundle, CheckDownloadAssetBundle
 * compares that with the manifest and fills liDownload, and DownloadAssetBundle fetches what is
 * listed. A verification loop repeats these steps until nothing is left to fetch. When a manager
 * or the manifest fails, a box is shown and the sequence waits forever, so the task is not marked
 * done.
 */
#include "boot/loading/LoadTask_GameInitialize.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "boot/loading/LoadTaskManager.h"
#include "boot/startup/StartupPublisher.h"
#include "core/GameRestart.h"
#include "core/Localize.h"
#include "engine/base/device_clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/fs.h"
#include "engine/io/http.h"
#include "localization/LocalizeKeyManager.h"
#include "localization/LocalizeManager.h"
#include "net/DefineManager.h"
#include "net/NetworkManager.h"
#include "ui/windows/GuiManager.h"

namespace {

using DefineManager::ASSET_MODE;
using ELayerType = GuiManagerDefine::ELayerType;

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that itself contains the pattern
  // is not replaced again. The pattern must not be empty, since an empty one is found at every
  // position and the loop would not end.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return s;
}

// The path with its trailing extension `from` replaced by `to`. Only the bundle's own extension
// changes: the same letters in a folder or earlier in the name ("ui/x.hash.pak", a data folder
// "com.hashgames.zk") stay as they are.
std::string ReplaceExtension(std::string path, std::string_view from, std::string_view to) {
  if (path.ends_with(from)) path.replace(path.size() - from.size(), from.size(), to);
  return path;
}

std::string OneDecimal(float v) {
  // Room for the largest float, which has 39 digits before the point. A value of 12.34 comes out
  // as 12.3.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

// A confirm box on the front layer with one button and no outside exit.
void ConfirmBox(std::string titleKey, std::string text, std::function<void(bool)> onAction) {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowMessageBox(ELayerType::Front, std::move(onAction), false, false,
                                         {std::move(titleKey), std::move(text)});
}

// Shows the confirm box and waits until its button is pressed.
engine::Sequence ConfirmAndWait(std::string titleKey, std::string text) {
  // Shared with the box's callback, so the flag exists as long as either side still holds it.
  auto pressed = std::make_shared<bool>(false);
  ConfirmBox(std::move(titleKey), std::move(text), [pressed](bool) { *pressed = true; });
  // A named wait: a temporary holding a capture would be destroyed twice.
  engine::PredicateWait wait = engine::until([pressed] { return *pressed; });
  co_await wait;
}

StartupPublisher* Publisher() { return StartupPublisher::Get(); }

// The device's free space in whole megabytes; nothing when it cannot be measured.
std::optional<int64_t> FreeSpaceMb() {
  // When set, this source replaces the measurement altogether, its empty answer included.
  if (LoadTask_GameInitialize::FreeSpaceSource) return LoadTask_GameInitialize::FreeSpaceSource();
  auto measured = engine::fs::free_space_mb(AssetBundleManager::cachePath());
  if (!measured) return std::nullopt;
  return *measured;
}

// A plain GET of the address through the network client, with the task's time-out.
std::shared_ptr<engine::http::Exchange> Get(const std::string& url) {
  return NetworkManager::Instance()->HttpClient().send(
      {engine::http::Method::Get, url, {}, LoadTask_GameInitialize::kRequestTimeoutSeconds});
}

}  // namespace

std::string LoadTask_GameInitialize::BundlePath() {
  return AssetBundleManager::cachePath() + "/AssetBundle";
}

// ---- Log ----------------------------------------------------------------------------------------

void LoadTask_GameInitialize::BeginWriterLog() {
  // Logging is optional: if the folder cannot be made or the file does not open, there is no
  // stream, and WriteLog, FlushLog and EndWriterLog do nothing.
  if (auto made = engine::fs::ensure_dir(BundlePath()); !made) return;
  // Opened for appending, so the entries of earlier runs stay; the time stamp with its row of
  // dashes marks where this run begins.
  logStream = std::make_unique<std::ofstream>(LogPath(), std::ios::app | std::ios::binary);
  if (!*logStream) {
    logStream.reset();
    return;
  }
  const engine::DateTime now = engine::DeviceClock::local_now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d", now.year(), now.month(),
                now.day(), now.hour(), now.minute(), now.second());
  WriteLog(std::string(stamp) + std::string(51, '-'));
}

void LoadTask_GameInitialize::WriteLog(const std::string& log) {
  if (logStream) *logStream << log << '\n';
}

void LoadTask_GameInitialize::FlushLog() {
  if (logStream) logStream->flush();
}

void LoadTask_GameInitialize::EndWriterLog() {
  if (!logStream) return;
  logStream->close();
  logStream.reset();
}

// ---- Steps --------------------------------------------------------------------------------------

engine::Sequence LoadTask_GameInitialize::OnProcess() {
  co_await Init_IndispensableManager();
  co_await CheckStreamingAssets();
  // Progress is already 1 here except in ASSET_DIRECT mode, where CheckStreamingAssets returns
  // early; there this ramps it from 0 in steps of 0.1, over about ten frames.
  co_await WaitProgress(1.0f, 0.1f);
  co_await Init_LoadIndispensableBundle();
  OnTaskDone();
}

engine::Sequence LoadTask_GameInitialize::Init_IndispensableManager() {
  const char* failed = nullptr;
  // The checks stop at the first failure, so the asset manager is not initialized unless both
  // localization managers were.
  if (!LocalizeKeyManager::Instance()->Initialize() || !LocalizeManager::Instance()->Initialize()) {
    failed = "Localize manager initialize";
  } else if (!AssetBundleManager::Instance()->Initialize()) {
    failed = "Asset manager initialize";
  }
  if (!failed) co_return;
  GuiManager::ShowQuitGame({"Error", failed});
  // Keeps the task from going on to steps that need the failed manager while the quit box is up.
  co_await engine::forever();
}

engine::Sequence LoadTask_GameInitialize::CheckStreamingAssets() {
  if (DefineManager::AssetMode == ASSET_MODE::ASSET_DIRECT) co_return;
  // Has to come before the patch steps: CheckDownloadAssetBundle asks the manager which bundles
  // are streaming ones and compares hashes with the manifest it holds.
  co_await AssetBundleManager::Instance()->FindStreamingBundleManifest();
  co_await SetNoBackupAssetBundle(AssetBundleManager::Instance()->GetBundleManifest());
  if (DefineManager::AssetMode == ASSET_MODE::ASSET_CDN ||
      DefineManager::AssetMode == ASSET_MODE::ASSET_BUILTIN_CDN) {
    co_await DownloadAssetBundleOnDisk();
    co_await VerifyAssetBundleOnDisk();
  }
  SetProgress(1.0f);
}

engine::Sequence LoadTask_GameInitialize::SetNoBackupAssetBundle(std::vector<BundleManifest>) {
  co_await engine::next_frame();
}

engine::Sequence LoadTask_GameInitialize::DownloadAssetBundleOnDisk() {
  GetDiskBundle();
  BeginWriterLog();
  // Needs the map from GetDiskBundle and writes to the log the reason for each bundle that differs
  // from the cache, so both calls above come first.
  co_await CheckDownloadAssetBundle();
  co_await DownloadAssetBundle(true);
  // Closed before the verification pass, whose rounds therefore add nothing to the log.
  EndWriterLog();
}

void LoadTask_GameInitialize::GetDiskBundle() {
  // Rebuilt from the disk on each call, so a verification round sees what the last download really
  // wrote.
  dicBundle.clear();
  const std::string root = BundlePath();
  if (!engine::fs::exists(root)) {
    if (auto made = engine::fs::ensure_dir(root); !made) {
      engine::log::warning("the bundle cache could not be made: " + made.error().message);
    }
    // With no cache folder the map stays empty, and each manifest line then counts as not cached.
    return;
  }
  auto files = engine::fs::list(root, "*.hash", true);
  if (!files) {
    engine::log::warning("the bundle cache could not be listed: " + files.error().message);
    return;
  }
  for (const engine::fs::Path& hashFile : *files) {
    const std::string full = hashFile.generic_string();
    // The bundle's name is the hash file's path below the cache root with its own extension
    // changed; the cache root's folders are never part of it.
    const std::string relative =
        full.size() > root.size() + 1 ? full.substr(root.size() + 1) : full;
    // Below the root, ui\x.hash becomes ui/x.pak, the form used to look up the names in the
    // server's manifest.
    const std::string key = ReplaceExtension(ReplaceAll(relative, "\\", "/"), ".hash", ".pak");
    // A hash file without its bundle describes nothing the cache holds.
    auto size = engine::fs::size(root + "/" + key);
    if (!size) continue;
    auto lines = engine::fs::read_lines(hashFile, 1);
    // An unreadable or empty hash file gives an empty hash. The bundle is still entered in the
    // map, and the comparison with the manifest decides about it.
    const std::string hash = lines && !lines->empty() ? lines->front() : std::string();
    // The size is measured on the bundle itself, so a file that was cut short shows up in the
    // comparison even if its hash file is right.
    dicBundle[key] = {hash, static_cast<int64_t>(*size)};
  }
}

// Does not return to its caller: the button asks for a restart and the sequence waits forever
// meanwhile. The caller's co_return behind it keeps the code there from going on without a
// manifest.
engine::Sequence LoadTask_GameInitialize::StopWithNetworkError(std::string reason) {
  engine::log::warning("bundle patch stopped: " + reason);
  ConfirmBox("ui_localize_server_error_title",
             Localize::TextOrKey("ui_localize_common_http_error", {}),
             [](bool) { GameRestart::Request(); });
  co_await engine::forever();
}

// Sorts the server's lines by what they need. A bundle unchanged on disk is only registered with
// the manager, a streaming bundle whose hash the manager already knows is left alone, and the
// others are registered and put in liDownload. It relies on dicBundle being fresh, so
// GetDiskBundle must run before it.
engine::Sequence LoadTask_GameInitialize::CheckDownloadAssetBundle() {
  liDownload.clear();
  auto request = Get(AssetBundleManager::baseDownloadURL() + "/manifest.txt");
  co_await engine::wait_for(request);
  if (!request->ok()) {
    co_await StopWithNetworkError("the manifest request failed: " + request->outcome().describe());
    co_return;
  }
  std::optional<std::vector<ServerManifestLine>> lines = ParseServerManifest(request->body_bytes());
  if (!lines) {
    co_await StopWithNetworkError("the server manifest is malformed");
    co_return;
  }
  // Written only after the answer has parsed, so a malformed one leaves the earlier copy in place.
  // A failed write is just logged, because the lines used below are already in memory.
  if (auto written = engine::fs::write_all(ManifestPath(), request->body_bytes()); !written) {
    engine::log::warning("the cached manifest could not be written: " + written.error().message);
  }

  AssetBundleManager* manager = AssetBundleManager::Instance();
  for (ServerManifestLine& line : *lines) {
    auto cached = dicBundle.find(line.name);
    // Hash and size must both match: a bundle with the right hash but 900 of its 1000 bytes on
    // disk is fetched again.
    const bool unchanged = cached != dicBundle.end() && cached->second.first == line.hash &&
                           line.size == cached->second.second;
    if (!unchanged) {
      if (cached == dicBundle.end()) {
        WriteLog(line.name + " None");
      } else {
        WriteLog(line.name + " Hash Changed. Old:(" + cached->second.first + ", " +
                 std::to_string(cached->second.second) + "), New:" + line.hash);
      }
    }
    std::optional<BundleManifest> record =
        BundleManifest::Make(line.name, line.size, line.hash, line.dependency, false);
    if (!record) continue;  // the name was checked above
    if (unchanged) {
      manager->AddBundleManifest(std::move(*record));
      continue;
    }
    if (manager->IsStreamingAssetBundle(line.name)) {
      bool shippedCurrent = false;
      for (const BundleManifest& known : manager->GetBundleManifest()) {
        if (known.hash == line.hash) shippedCurrent = true;
      }
      if (shippedCurrent) continue;
    }
    // Copied into the manager first and moved into the list second; the other order would register
    // a record that has been moved from.
    manager->AddBundleManifest(*record);
    liDownload.push_back(std::move(*record));
  }
}

engine::Sequence LoadTask_GameInitialize::DownloadAssetBundle(bool notice) {
  // With nothing to fetch, no notice appears and progress stays as it is.
  if (liDownload.empty()) co_return;
  SetProgress(0.0f);
  // Puts the reasons for the download on disk before the wait for the player and the network
  // begins.
  FlushLog();
  // The sum stops at the 64-bit limit: sizes near it must not wrap round to a small total that
  // passes the free-space check.
  int64_t total = 0;
  for (const BundleManifest& b : liDownload) {
    // A negative size counts as 0, so the total cannot shrink and the subtraction in the limit
    // check cannot overflow.
    const int64_t bytes = b.bytes > 0 ? b.bytes : 0;
    total = bytes > std::numeric_limits<int64_t>::max() - total
                ? std::numeric_limits<int64_t>::max()
                : total + bytes;
  }
  // Bytes to megabytes: 157286400 bytes become 150.0. With notice false, neither the free-space
  // check nor the size box is run.
  if (notice) co_await ViewDownloadNotice(static_cast<float>(total) / 1048576.0f);

  const std::string base = AssetBundleManager::baseDownloadURL();
  int64_t finished = 0;
  const std::vector<BundleManifest> list = liDownload;
  for (const BundleManifest& bundle : list) {
    WriteLog("Download from " + base + "/" + bundle.name + ", " + std::to_string(bundle.bytes) +
             " bytes");
    FlushLog();
    auto request = Get(base + "/" + bundle.name);
    // The three dots behind the bracket are a placeholder for the kilobytes received; the two dots
    // after Updating do not match it. With 2048 of 10240 bytes the text ends in (2KB/10KB).
    const std::string desc = "Now Updating.. (...KB/" + std::to_string(bundle.bytes / 1024) + "KB)";
    for (;;) {
      const int64_t received = request->received_bytes();
      // Guards the division when the listed sizes add up to 0. Otherwise the share covers the
      // whole list: 300 bytes finished plus 200 received out of 1000 gives 0.5.
      if (total > 0) {
        SetProgress(static_cast<float>(finished + received) / static_cast<float>(total));
      }
      SetDescription(ReplaceAll(desc, "...", std::to_string(received / 1024)));
      // Tested after the update, so a request that completes between two frames still shows its
      // final figures.
      if (request->done()) break;
      co_await engine::next_frame();
    }
    const std::string& body = request->body_bytes();
    // Counts what arrived even if the bundle is refused below, so the bar goes on from where it
    // stood.
    finished += static_cast<int64_t>(body.size());
    if (!LoadTaskManager::IsQuitting()) LoadTaskManager::Instance()->Send_DownloadProgress(1.0f);
    // Only a whole answer replaces the cached copy; anything else leaves the old bundle (and
    // its hash) for the verification pass to list again.
    if (!request->ok() || static_cast<int64_t>(body.size()) != bundle.bytes) {
      engine::log::warning("bundle " + bundle.name + " not written: " +
                           (request->ok() ? "received " + std::to_string(body.size()) + " of " +
                                                std::to_string(bundle.bytes) + " bytes"
                                          : request->outcome().describe()));
      continue;
    }
    const std::string file = BundlePath() + "/" + bundle.name;
    if (auto written = engine::fs::write_all(file, body); !written) {
      engine::log::warning("bundle " + bundle.name + " not written: " + written.error().message);
      continue;
    }
    // The hash is written only after its bundle. In the other order, a failed bundle write would
    // leave the new hash beside the old content.
    if (auto written = engine::fs::write_all(ReplaceExtension(file, ".pak", ".hash"), bundle.hash);
        !written) {
      engine::log::warning("hash of " + bundle.name + " not written: " + written.error().message);
    }
  }
  if (StartupPublisher* p = Publisher()) p->Log_AssetBundleDownload(true);
}

engine::Sequence LoadTask_GameInitialize::ViewDownloadNotice(float _fileSize) {
  const std::string title = "msgbox_gamedownload_3g_title";
  const float needed = _fileSize + kFreeSpaceMarginMb;
  // The capacity box comes back after every closing until the space suffices, so that the player
  // can make room and go on; a free space that cannot be measured holds nothing up.
  for (;;) {
    const std::optional<int64_t> freeMb = FreeSpaceMb();
    if (!freeMb) {
      engine::log::warning("the device's free space could not be measured");
      break;
    }
    // Strictly more space is required: with 150.0 megabytes needed, margin included, exactly 150
    // free still brings up the capacity box.
    if (needed < static_cast<float>(*freeMb)) break;
    const std::string text = Localize::TextOrKey("DEVICE_CAPACITY_LOW", {OneDecimal(needed)});
    co_await ConfirmAndWait(title, text);
  }
  const std::string text =
      Localize::TextOrKey("msgbox_gamedownload_3g_desc", {OneDecimal(_fileSize)});
  // Reached once the space suffices or cannot be measured; the download starts only after this
  // button is pressed.
  co_await ConfirmAndWait(title, text);
  if (StartupPublisher* p = Publisher()) p->Log_AssetBundleDownload(false);
}

// Reads the disk and the server's manifest anew in each round and returns only when a round lists
// nothing. A bundle that failed or arrived incomplete is therefore listed again. Each further
// download waits for the player's confirmation, so a lasting failure does not repeat requests
// unattended.
engine::Sequence LoadTask_GameInitialize::VerifyAssetBundleOnDisk() {
  for (;;) {
    GetDiskBundle();
    co_await CheckDownloadAssetBundle();
    if (liDownload.empty()) {
      liDownload.clear();
      dicBundle.clear();
      co_return;
    }
    co_await VerifyNotice();
    // No size notice here, as VerifyNotice has just asked the player.
    co_await DownloadAssetBundle(false);
  }
}

engine::Sequence LoadTask_GameInitialize::VerifyNotice() {
  // The number shown is the count of bundles to fetch, not their size.
  const std::string text =
      Localize::TextOrKey("ui_desc_resource_check", {std::to_string(liDownload.size())});
  co_await ConfirmAndWait("ui_title_resource_check", text);
  if (StartupPublisher* p = Publisher()) p->Log_AssetBundleDownload(false);
}

engine::Sequence LoadTask_GameInitialize::Init_LoadIndispensableBundle() {
  AssetBundleManager* manager = AssetBundleManager::Instance();
  // In the CDN modes the cache has been brought up to date and its bundles registered by now, so
  // this load cannot move ahead of the patch steps.
  manager->LoadAssetBundle(AssetBundleManager::GetBundleName(AssetBundleType::GameBinData, {}),
                           false);
  co_await engine::next_frame();
}
