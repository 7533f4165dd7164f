/*
 * Turns the sample's source folders into resource files, bundles and manifests. PackSample runs
 * PackResources and then PackBundles, and the first error ends the run. Both list their files with
 * FilesUnder and pass each one through ReadChecked, which picks the kind by extension and lets
 * CheckAsset try the matching reader. Each packer keeps the checked bytes in memory and starts
 * writing only when its whole source folder has passed.
 */
#include "tools/Packing.h"

#include <simdjson.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "core/AssetBundleManager.h"
#include "engine/anim/skeleton_data.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/base/utf16.h"
#include "engine/io/crypto.h"
#include "engine/io/fs.h"
#include "engine/media/audio.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace Packing {

namespace fs = std::filesystem;

namespace {

// Looked up directly in the bundles' source folder; a file of this name inside a bundle folder is
// treated as an ordinary asset.
constexpr std::string_view kServerOnlyFile = "server-only.txt";
constexpr std::string_view kManifestFile = "manifest.txt";

// Extensions are written in lower case and without the dot, because KindOfExtension lowers its
// input before comparing; a row with capitals would never match.
struct KindRow {
  std::string_view ext;
  std::string_view kind;
};
// The extensions of the sample's files and the asset kind that reads each.
constexpr KindRow kKinds[] = {
    {"txt", "text"},
    {"bytes", "text"},
    {"csv", "text"},
    {"json", "text"},
    {"xml", "text"},
    {"html", "text"},
    {"htm", "text"},
    {"yaml", "text"},
    {"fnt", "text"},
    {"spriteatlas", engine::ui::SpriteAtlas::kKind},
    {"ttf", engine::ui::Font::kKind},
    {"otf", engine::ui::Font::kKind},
    {"font", engine::ui::Font::kKind},
    {"template", engine::TemplateAsset::kKind},
    {"prefab", engine::TemplateAsset::kKind},
    {"skel", engine::anim::SkeletonDataAsset::kKind},
    {"asset", "data"},
    {"wav", engine::AudioClipAsset::kKind},
    {"ogg", engine::AudioClipAsset::kKind},
};

// Writes a packed file. The outputs are build products, made again by the next pack: they are
// not synced to the disk one by one (engine::fs::write_all does that, at a cost of tens of
// milliseconds a file on a busy disk).
engine::Result<void> WriteOutput(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  // A folder that already exists is no error. Passing the error code keeps a failure from
  // throwing, so it can be returned like the others.
  fs::create_directories(path.parent_path(), ec);
  if (ec)
    return engine::Error("cannot create " + path.parent_path().string() + ": " + ec.message());
  // Binary mode keeps the bytes as they are; text mode on Windows would turn each "\n" into
  // "\r\n", and the size and hash in the manifest would no longer fit the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below also catches a write that fails only then, for
  // example on a full disk.
  out.close();
  if (!out) return engine::Error("cannot write " + path.string());
  return {};
}

// Whether the text decodes without an error; empty text passes.
bool ValidUtf8(std::string_view s) {
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t start = pos;
    // The decoder's U+FFFD can mean a malformed sequence or that very character in the text. Only
    // the second is spelt EF BF BD at the start position, so comparing the bytes there tells them
    // apart.
    if (engine::detail::next_code_point(s, pos) == U'\uFFFD' &&
        s.substr(start, 3) != "\xEF\xBF\xBD") {
      return false;
    }
  }
  return true;
}

// The path below `root` with "/" separators.
std::string Relative(const fs::path& path, const fs::path& root) {
  return path.lexically_relative(root).generic_string();
}

// Every regular file under the folder but hidden ones (".gitkeep"), sorted by path; an error for
// a missing folder.
engine::Result<std::vector<fs::path>> FilesUnder(const fs::path& folder) {
  if (!fs::is_directory(folder)) return engine::Error("no folder " + folder.string());
  auto files = engine::fs::list(folder, "*", true);
  if (!files) return files.error();
  std::vector<fs::path> shown;
  for (fs::path& f : *files) {
    // Only the file's own name is tested, so a file with a plain name inside a dotted folder is
    // kept.
    if (f.filename().string().front() != '.') shown.push_back(std::move(f));
  }
  return shown;
}

// The file's name split at its last dot: the asset name and the extension.
std::pair<std::string, std::string> SplitName(const fs::path& file) {
  const std::string name = file.filename().string();
  const size_t dot = name.rfind('.');
  // "a.tar.gz" gives "a.tar" and "gz". A name without a dot, or with its only dot in front, stays
  // whole with an empty extension, which ReadChecked then refuses because no kind matches it.
  if (dot == std::string::npos || dot == 0) return {name, std::string()};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// Reads and checks one file of the sample: its kind by extension, then its reader.
engine::Result<std::pair<std::string, std::string>> ReadChecked(const fs::path& file,
                                                                const std::string& shown) {
  const std::string ext = SplitName(file).second;
  std::string kind = KindOfExtension(ext);
  if (kind.empty()) return engine::Error(shown + ": no asset kind reads \"." + ext + "\" files");
  auto bytes = engine::fs::read_all(file);
  if (!bytes) return bytes.error();
  // CheckAsset takes its bytes by value and may move them into a reader, so it gets a copy here
  // and the originals go back to the caller.
  if (auto checked = CheckAsset(kind, shown, *bytes); !checked) return checked.error();
  return std::make_pair(std::move(kind), std::move(bytes).value());
}

// The bundle names to keep out of the client, with blank lines and lines starting with "#"
// skipped. Without the file the set is empty and every bundle ships. A name listed twice counts
// once.
engine::Result<std::set<std::string>> ReadServerOnly(const fs::path& file) {
  std::set<std::string> names;
  if (!engine::fs::exists(file)) return names;
  auto text = engine::fs::read_all(file);
  if (!text) return text.error();
  for (std::string_view raw : engine::split_lines(*text)) {
    const std::string_view line = engine::trim(raw);
    if (line.empty() || line.front() == '#') continue;
    names.insert(std::string(line));
  }
  return names;
}

// Writes one line per bundle in the order given, leaving out the server-only ones when
// `shippedOnly` is set. With no bundle to list, the manifest is still written, as an empty file.
engine::Result<void> WriteManifest(const fs::path& folder, const std::vector<PackedBundle>& bundles,
                                   bool shippedOnly) {
  std::string text;
  for (const PackedBundle& b : bundles) {
    if (!shippedOnly || b.shipped) text += b.ManifestLine() + "\n";
  }
  return WriteOutput(folder / kManifestFile, text);
}

}  // namespace

// Case does not matter: "TTF" finds the same row as "ttf". Callers must treat the empty result as
// an unsupported file.
std::string KindOfExtension(std::string_view ext) {
  const std::string lower = engine::to_lower_ascii(ext);
  for (const KindRow& row : kKinds) {
    if (row.ext == lower) return std::string(row.kind);
  }
  return std::string();
}

// Each branch either sets `ok`, for the general message at the end, or returns an error of its
// own. A new kind in the extension table also needs a branch here, or its files fail as an unknown
// kind.
engine::Result<void> CheckAsset(std::string_view kind, const std::string& name, std::string bytes) {
  bool ok = false;
  if (kind == "text") {
    ok = ValidUtf8(bytes);
  } else if (kind == engine::ui::SpriteAtlas::kKind) {
    ok = engine::ui::SpriteAtlas::from_bytes(name, std::move(bytes)) != nullptr;
  } else if (kind == engine::ui::Font::kKind) {
    ok = engine::ui::Font::from_bytes(name, std::move(bytes)) != nullptr;
  } else if (kind == engine::TemplateAsset::kKind) {
    // The text names a builder of the client: one line without blanks.
    auto t = engine::TemplateAsset::from_bytes(name, std::move(bytes));
    ok = t && !t->builder().empty() && t->builder().find_first_of(" \t\r\n") == std::string::npos &&
         ValidUtf8(t->builder());
  } else if (kind == "data") {
    // A record of the client's (core/DataAsset.h): the tool checks that it is one JSON object.
    simdjson::dom::parser parser;
    // The object refers to memory owned by the parser, so the parser has to be declared in the
    // same scope and outlive it.
    simdjson::dom::object record;
    // simdjson's error code is zero on success, hence the negation. Valid JSON with an array or a
    // bare number at the top still fails, because get_object accepts an object alone.
    ok = !parser.parse(bytes).get_object().get(record);
  } else if (kind == engine::anim::SkeletonDataAsset::kKind) {
    ok = engine::anim::SkeletonDataAsset::from_bytes(name, std::move(bytes)) != nullptr;
  } else if (kind == engine::AudioClipAsset::kKind) {
    // The header and length, as the client reads them; the error says what is wrong.
    if (auto clip = engine::read_audio_clip(name, bytes); !clip) return clip.error();
    ok = true;
  } else {
    return engine::Error(name + ": unknown asset kind \"" + std::string(kind) + "\"");
  }
  if (!ok) return engine::Error(name + ": does not read as " + std::string(kind));
  return {};
}

std::string PackedBundle::ManifestLine() const {
  return name + "," + std::to_string(bytes) + "," + hash;
}

// Returns the number of files written, which is 0 for a folder without visible files; a missing
// folder is an error.
engine::Result<size_t> PackResources(const fs::path& source, const fs::path& destination) {
  auto files = FilesUnder(source);
  if (!files) return files.error();
  // Every file is checked before the first is written.
  std::vector<std::pair<std::string, std::string>> checked;
  for (const fs::path& file : *files) {
    const std::string rel = Relative(file, source);
    // Every folder name on the way is tested as well as the file name, since the whole relative
    // path is reused below the destination.
    for (const std::string& segment : engine::split(rel, '/')) {
      if (!engine::fs::safe_name(segment))
        return engine::Error(rel + ": not a plain resource path");
    }
    auto read = ReadChecked(file, "Resources/" + rel);
    if (!read) return read.error();
    checked.emplace_back(rel, std::move(read->second));
  }
  for (const auto& [rel, bytes] : checked) {
    if (auto written = WriteOutput(destination / rel, bytes); !written) return written.error();
  }
  return checked.size();
}

// Works in three stages: group the checked files by bundle, match the server-only list against the
// groups, then write the bundles and finally the manifests. The result holds one entry per bundle,
// in name order.
engine::Result<std::vector<PackedBundle>> PackBundles(const fs::path& source,
                                                      const Destinations& out) {
  auto files = FilesUnder(source);
  if (!files) return files.error();
  auto serverOnly = ReadServerOnly(source / kServerOnlyFile);
  if (!serverOnly) return serverOnly.error();

  // The files of each bundle folder, by bundle name.
  std::map<std::string, std::vector<engine::BundleFile>> bundles;
  for (const fs::path& file : *files) {
    // The file's direct parent names the bundle, at any depth: "sounds/bgm/a.ogg" belongs to
    // "sounds/bgm.pak", while "sounds/b.ogg" would go to a separate "sounds.pak".
    const std::string folder = Relative(file.parent_path(), source);
    if (folder == ".") {
      // The list is the one visible file allowed beside the bundle folders; anything else there
      // belongs to no bundle and stops the packing.
      if (file.filename() == kServerOnlyFile) continue;
      return engine::Error("Bundles/" + file.filename().string() +
                           ": a file outside any bundle folder");
    }
    const std::string name = folder + ".pak";
    const std::string shown = "Bundles/" + Relative(file, source);
    if (!BundleManifest::IsValidName(name)) {
      return engine::Error(shown + ": \"" + name + "\" is no bundle name (lower case [a-z0-9_.-])");
    }
    auto [asset, ext] = SplitName(file);
    if (!engine::is_key_name(asset))
      return engine::Error(shown + ": \"" + asset + "\" is no asset name");
    auto read = ReadChecked(file, shown);
    if (!read) return read.error();
    // The asset name has lost its extension, so the extension is stored separately, in lower case.
    // Files are added in the sorted order of FilesUnder, which keeps the bundle's content order
    // the same from run to run.
    bundles[name].push_back(
        {asset, read->first, engine::to_lower_ascii(ext), std::move(read->second)});
  }
  // Entries must be full bundle names such as "sounds/bgm.pak". An entry matching no bundle is an
  // error, because a misspelt one would otherwise let the bundle it meant be shipped.
  for (const std::string& name : *serverOnly) {
    if (!bundles.count(name)) {
      return engine::Error("Bundles/" + std::string(kServerOnlyFile) + ": no bundle \"" + name +
                           "\"");
    }
  }

  std::vector<PackedBundle> packed;
  const fs::path shipped = out.shipped / "AssetBundle";
  for (const auto& [name, assets] : bundles) {
    const fs::path target = out.server / name;
    if (auto made = engine::pack_bundle(target, assets); !made) return made.error();
    // The finished file is read back so that the size, the hash and the shipped copy all come from
    // the bytes the server folder holds.
    auto bytes = engine::fs::read_all(target);
    if (!bytes) return bytes.error();
    PackedBundle b;
    b.name = name;
    b.bytes = static_cast<int64_t>(bytes->size());
    b.hash = engine::crypto::to_hex(engine::crypto::md5(*bytes), engine::crypto::Case::Lower);
    b.shipped = serverOnly->count(name) == 0;
    b.assets = assets.size();
    if (b.shipped) {
      if (auto copied = WriteOutput(shipped / name, *bytes); !copied) return copied.error();
    }
    packed.push_back(std::move(b));
  }
  // The manifests come last, when every bundle they list has been written; a failure earlier in
  // the loop leaves the previous manifests untouched.
  if (auto m = WriteManifest(out.server, packed, false); !m) return m.error();
  if (auto m = WriteManifest(shipped, packed, true); !m) return m.error();
  return packed;
}

// An error in the resources returns before any bundle is looked at, and no partial report is
// handed out.
engine::Result<Report> PackSample(const fs::path& source, const Destinations& out) {
  Report report;
  auto resources = PackResources(source / "Resources", out.resources);
  if (!resources) return resources.error();
  report.resources = *resources;
  auto bundles = PackBundles(source / "Bundles", out);
  if (!bundles) return bundles.error();
  report.bundles = std::move(bundles).value();
  return report;
}

}  // namespace Packing
