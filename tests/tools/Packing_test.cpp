// The packing tool: each file is checked by the reader of its kind and nothing is written when
// one fails; bundle folders become bundles named by their path, the server gets every bundle
// and its manifest, the client the shipped ones; packing again gives the same bytes; and the
// repository's sample packs.
#include "tools/Packing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/io/crypto.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "engine/media/audio.h"

namespace {

namespace fs = std::filesystem;

// One named sprite with its rectangle is enough for a valid atlas, both as a resource and in a
// bundle.
const char* kAtlas = R"({"sprites": [{"name": "Square1", "rect": [0, 0, 8, 8]}]})";

// Each test works in a temporary folder of its own: sources go to src, and a pack writes to three
// places under out. SetUp only names those three paths and creates nothing there.
class PackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // root is the parent of the data path, so removing it in TearDown takes the sources and the
    // output along.
    root = engine::make_temp_paths().data.parent_path();
    // Filled by position: resources, server, shipped. All three are paths, so a swapped pair would
    // still compile.
    out = {root / "out/Resources", root / "out/server", root / "out/shipped"};
    // Failing packs are expected in these tests. The setting outlives the fixture, so TearDown
    // turns the echo on again for later tests.
    engine::log::set_echo(false);
  }
  void TearDown() override {
    engine::log::set_echo(true);
    std::error_code ec;
    // The error code overload does not throw, so a file that cannot be removed does not fail the
    // test.
    fs::remove_all(root, ec);
  }
  // A failed ASSERT leaves just this helper: the test is marked failed, but the caller's next line
  // still runs.
  void Write(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(engine::fs::write_all(root / "src" / rel, bytes).ok());
  }
  // A file that cannot be read gives a marker text, so a comparison fails with a readable
  // difference.
  std::string Read(const fs::path& p) {
    auto r = engine::fs::read_all(p);
    return r ? *r : std::string("<missing>");
  }
  bool Exists(const fs::path& p) { return engine::fs::exists(p); }
  // The first half of a file of the repository's sample: a download cut short.
  std::string Half(const std::string& rel) {
    // Half a clip still begins with the right leading bytes, so a check of those alone would let
    // it pass; the clip has to be read further.
    const std::string bytes = Read(fs::path(ZK_SAMPLE_DIR) / rel);
    return bytes.substr(0, bytes.size() / 2);
  }

  fs::path root;
  Packing::Destinations out;
};

// Extensions come without their dot and in either letter case, and one that no kind reads gives an
// empty kind.
TEST_F(PackingTest, FileKindsComeFromTheExtension) {
  struct Case {
    const char* ext;
    const char* kind;
  };
  const Case cases[] = {{"csv", "text"},      {"TXT", "text"},
                        {"json", "text"},     {"spriteatlas", "spriteatlas"},
                        {"ttf", "font"},      {"template", "template"},
                        {"skel", "skeleton"}, {"asset", "data"},
                        {"ogg", "audioclip"}, {"WAV", "audioclip"},
                        {"mp3", ""},          {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(Packing::KindOfExtension(c.ext), c.kind) << c.ext;
}

TEST_F(PackingTest, AFileThatDoesNotReadAsItsKindStopsThePackBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    const char* rel;
    std::string bytes;
    const char* named;  // in the error
  };
  // Each case has one bad file. The bytes ff and fe never occur in UTF-8, and [1, 2] is valid JSON
  // but an array, so these fail on content, while the cases with a blank, an upper case folder or
  // a double dot fail on the name, their text being fine.
  const Case cases[] = {
      {"an atlas that is no JSON", "Resources/Atlas/UICOMMON.spriteatlas", "{not json", "UICOMMON"},
      {"a text that is no UTF-8", "Resources/Localize/LangCommon.csv", "key\n\xff\xfe",
       "LangCommon"},
      {"a template naming no builder", "Bundles/popups/Box.template", " \n", "Box.template"},
      {"a data asset that is no JSON object", "Bundles/settings/Battle.asset", "[1, 2]",
       "Battle.asset"},
      {"an extension no kind reads", "Bundles/sounds/bgm/Title.mp3", "ID3", "Title.mp3"},
      {"an empty clip", "Bundles/sounds/bgm/Title.ogg", "", "Title.ogg"},
      {"a text named as a clip", "Bundles/sounds/sfx/uisound/Btn_Main.wav", "not a sound",
       "Btn_Main.wav"},
      {"an Ogg clip cut short", "Bundles/sounds/bgm/Battle.ogg",
       Half("Bundles/sounds/bgm/Battle.ogg"), "Battle.ogg"},
      {"a WAV clip cut short", "Resources/Sound/Effect_Title.wav",
       Half("Resources/Sound/Effect_Title.wav"), "Effect_Title.wav"},
      {"a resource path with a blank", "Resources/UI/My Popup.txt", "x", "My Popup"},
      {"a bundle folder in upper case", "Bundles/Sounds/a.txt", "x", "Sounds.pak"},
      {"an asset name that is no key", "Bundles/misc/a..b.txt", "x", "a..b"},
      {"a file outside any bundle", "Bundles/loose.txt", "x", "loose.txt"},
      {"a server-only bundle that does not exist", "Bundles/server-only.txt", "missing.pak\n",
       "missing.pak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    // Clears the sources and output of the case before, which would otherwise fail this pack or be
    // taken for its output.
    fs::remove_all(root, ec);
    // A good resource and a good bundle come first, so there is something that a pack could
    // wrongly write. The case's file goes last because the UTF-8 case replaces this same
    // LangCommon.csv.
    Write("Resources/Localize/LangCommon.csv", "key,EN\nstring,string\n");
    Write("Bundles/mapdata/Sample.txt", "map");
    Write(c.rel, c.bytes);
    auto packed = Packing::PackSample(root / "src", out);
    ASSERT_FALSE(packed.ok());
    EXPECT_NE(packed.error().message.find(c.named), std::string::npos) << packed.error().message;
    // Resources are checked before any is written; bundles before any is packed.
    EXPECT_FALSE(Exists(out.server / "mapdata.pak"));
    EXPECT_FALSE(Exists(out.shipped / "AssetBundle/manifest.txt"));
  }
}

TEST_F(PackingTest, BundleFoldersPackForTheServerAndTheShippedOnesForTheClient) {
  Write("Resources/Localize/LangCommon.csv", "key,EN\nstring,string\nui_ok,OK\n");
  Write("Resources/Atlas/UICOMMON.spriteatlas", kAtlas);
  Write("Resources/.gitkeep", "");  // hidden files are no resources
  Write("Bundles/mapdata/Sample.txt", "map");
  Write("Bundles/atlas/UIMAIN.spriteatlas", kAtlas);
  Write("Bundles/atlas/Popup.template", "UI/Popup/Box\n");
  Write("Bundles/settings/BattleConstants.asset", "{\"speed\": 1.5}");
  Write("Bundles/sounds/bgm/Title.txt", "music");
  Write("Bundles/sounds/sfx/uisound/Tap.txt", "tap");
  // The list names a bundle by its path with the .pak ending; the line starting with # names none.
  Write("Bundles/server-only.txt", "# downloaded at the first start\nsounds/bgm.pak\n");
  auto packed = Packing::PackSample(root / "src", out);
  ASSERT_TRUE(packed.ok()) << packed.error().message;
  EXPECT_EQ(packed->resources, 2u);
  EXPECT_EQ(Read(out.resources / "Localize/LangCommon.csv"), "key,EN\nstring,string\nui_ok,OK\n");
  EXPECT_FALSE(Exists(out.resources / ".gitkeep"));

  std::vector<std::string> names, serverLines, shippedLines;
  for (const Packing::PackedBundle& b : packed->bundles) {
    names.push_back(b.name);
    const std::string bytes = Read(out.server / b.name);
    EXPECT_EQ(b.bytes, static_cast<int64_t>(bytes.size())) << b.name;
    EXPECT_EQ(b.hash,
              engine::crypto::to_hex(engine::crypto::md5(bytes), engine::crypto::Case::Lower));
    // Lines are gathered in the order of packed->bundles, which both manifests must keep.
    serverLines.push_back(b.ManifestLine());
    if (b.shipped) {
      shippedLines.push_back(b.ManifestLine());
      EXPECT_EQ(Read(out.shipped / "AssetBundle" / b.name), bytes);
    } else {
      EXPECT_FALSE(Exists(out.shipped / "AssetBundle" / b.name));
    }
  }
  // Folders that hold files become bundles; sounds and sounds/sfx hold just folders and give none.
  // The order is by name.
  EXPECT_EQ(names, (std::vector<std::string>{"atlas.pak", "mapdata.pak", "settings.pak",
                                             "sounds/bgm.pak", "sounds/sfx/uisound.pak"}));
  auto joined = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
  };
  EXPECT_EQ(Read(out.server / "manifest.txt"), joined(serverLines));
  EXPECT_EQ(Read(out.shipped / "AssetBundle/manifest.txt"), joined(shippedLines));
  // Five bundles less sounds/bgm.pak, which the server-only list keeps back.
  EXPECT_EQ(shippedLines.size(), 4u);

  // The bundle's assets read back by kind, named by their files.
  auto atlas = engine::AssetBundle::load_from_file(out.server / "atlas.pak");
  ASSERT_NE(atlas, nullptr);
  // The name alone is not enough: asking for a template as a text gives null.
  EXPECT_TRUE(atlas->load_asset<engine::TextAsset>("Popup") == nullptr);
  engine::Ref<engine::TemplateAsset> popup = atlas->load_asset<engine::TemplateAsset>("Popup");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->builder(), "UI/Popup/Box");

  // Packing the same folders again gives the same bundles.
  const std::string before = Read(out.server / "manifest.txt");
  ASSERT_TRUE(Packing::PackSample(root / "src", out).ok());
  EXPECT_EQ(Read(out.server / "manifest.txt"), before);
}

TEST_F(PackingTest, TheRepositorysSamplePacks) {
  auto packed = Packing::PackSample(ZK_SAMPLE_DIR, out);
  ASSERT_TRUE(packed.ok()) << packed.error().message;
  EXPECT_GT(packed->resources, 0u);
  int serverOnly = 0;
  for (const Packing::PackedBundle& b : packed->bundles) serverOnly += b.shipped ? 0 : 1;
  // A second server-only bundle in the sample would need this count changed.
  EXPECT_EQ(serverOnly, 1);  // the first start downloads one bundle
  EXPECT_GE(packed->bundles.size(), 2u);
}

TEST_F(PackingTest, TheSamplesClipsLoadWithTheLengthsTheirFilesGive) {
  ASSERT_TRUE(Packing::PackSample(ZK_SAMPLE_DIR, out).ok());
  struct Case {
    const char* bundle;
    const char* clip;
    int32_t rate;
    float length;
  };
  // A clip is found by its file name with or without the extension. At 22050 samples a second, 0.2
  // seconds are 4410 samples.
  const Case cases[] = {
      {"sounds/bgm.pak", "Battle.ogg", 22050, 2.0f},
      {"sounds/bgm.pak", "Stage_Clear", 22050, 1.0f},
      {"sounds/sfx/uisound.pak", "Btn_Main.wav", 22050, 0.2f},
      {"sounds/sfx/uisound.pak", "Effect_Popup_Open", 22050, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    auto bundle = engine::AssetBundle::load_from_file(out.server / c.bundle);
    ASSERT_TRUE(bundle);
    engine::Ref<engine::AudioClipAsset> asset = bundle->load_asset<engine::AudioClipAsset>(c.clip);
    ASSERT_TRUE(asset.get());
    // clip refers to what asset holds, so asset must stay in scope while it is used.
    const engine::AudioClip& clip = *asset->clip();
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sample_rate, c.rate);
    // 0.2 and 0.4 have no exact binary form, hence the comparison with a small tolerance.
    EXPECT_FLOAT_EQ(clip.length, c.length);
  }
  // The title's sounds are built-in resources, packed as they are.
  auto title = engine::read_audio_clip("Title", Read(out.resources / "Sound/Title.ogg"));
  ASSERT_TRUE(title.ok()) << title.error().message;
  EXPECT_FLOAT_EQ(title->length, 2.0f);
}

}  // namespace
