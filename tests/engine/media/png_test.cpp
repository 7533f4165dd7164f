// PNG encoding and decoding of textures (bottom row first in the texture, top row first in the
// file; alpha kept), what is refused, and a picture downloaded over HTTP into a texture without
// the frame waiting for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/http.h"
#include "engine/media/image_download.h"
#include "engine/media/texture.h"
#include "engine/testing/harness.h"

namespace {

using engine::Color;
using engine::Texture2D;

// 3 x 2: the bottom row red, green, blue; the top row half-transparent white, black, clear.
std::unique_ptr<Texture2D> Sample() {
  auto t = std::make_unique<Texture2D>(3, 2, false);
  // Pixels run row by row from the bottom, so the fourth one is (0, 1). Its alpha is a whole
  // number of 255ths and can therefore come back exactly.
  t->set_pixels({{1, 0, 0, 1},
                 {0, 1, 0, 1},
                 {0, 0, 1, 1},
                 {1, 1, 1, 128.0f / 255.0f},
                 {0, 0, 0, 1},
                 {0, 0, 0, 0}});
  return t;
}

TEST(PngTest, PicturesSurviveARoundTripTheRightWayUp) {
  const std::string png = Sample()->encode_png();
  ASSERT_GT(png.size(), 8u);
  // The first byte of a PNG signature is not a letter; the name follows it.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  Texture2D back(0, 0, false);
  ASSERT_TRUE(back.load_image(png));
  EXPECT_EQ(back.width(), 3);
  EXPECT_EQ(back.height(), 2);
  EXPECT_EQ(back.bytes(), Sample()->bytes());
  EXPECT_EQ(back.pixel(0, 0), (Color{1, 0, 0, 1}));  // row 0 is still the bottom row
  EXPECT_EQ(back.pixel(0, 1).a, 128.0f / 255.0f);
}

TEST(PngTest, BytesThatAreNoCompletePictureLeaveTheTextureAsItWas) {
  const std::string png = Sample()->encode_png();
  std::string flipped = png;
  // The picture data starts right after the four letters of the chunk type, so offset 6 is its
  // third byte. Changing it also makes the chunk's checksum wrong.
  flipped[png.find("IDAT") + 6] ^= 0x5A;  // inside the picture data
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "not a picture"},
      {"signature only", png.substr(0, 8)},
      {"truncated", png.substr(0, png.size() / 2)},
      {"a damaged byte", flipped},
  };
  for (const Case& c : cases) {
    Texture2D t(1, 1, false);
    // A known pixel and size make it visible if a refused load had already touched the texture.
    t.set_pixel(0, 0, {0, 0, 1, 1});
    EXPECT_FALSE(t.load_image(c.bytes)) << c.what;
    EXPECT_EQ(t.width(), 1) << c.what;
    EXPECT_EQ(t.pixel(0, 0), (Color{0, 0, 1, 1})) << c.what;
  }
  EXPECT_TRUE(Texture2D(0, 0, false).encode_png().empty());
}

class ImageDownloadTest : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    auto t = std::make_unique<engine::http::ScriptedTransport>();
    // The client takes ownership in the next line, so the plain pointer is kept first; it is valid
    // only as long as the client.
    scripted = t.get();
    client = std::make_unique<engine::http::Client>(world(), std::move(t));
  }
  void TearDown() override {
    // The client was built on the harness's world and goes before it.
    client.reset();
    Harness::TearDown();
  }
  engine::http::ScriptedTransport* scripted = nullptr;
  std::unique_ptr<engine::http::Client> client;
};

TEST_F(ImageDownloadTest, ADownloadEndsInALaterFrameAsATexture) {
  using engine::http::Method;
  // This reply is held back for three frames, so the exchange is seen pending first.
  scripted->on(Method::Get, "/a.png").reply(200, Sample()->encode_png()).after_frames(3);
  scripted->on(Method::Get, "/text").reply(200, "hello");
  scripted->on(Method::Get, "/gone.png").reply(404, "");
  auto ex = engine::request_image(*client, "http://cdn.test/a.png");
  EXPECT_EQ(engine::texture_of(*ex), nullptr);  // pending
  // The bound turns an answer that never comes into a failed check instead of an endless loop.
  for (int i = 0; i < 10 && !ex->done(); ++i) tick();
  ASSERT_TRUE(ex->done());
  std::unique_ptr<Texture2D> t = engine::texture_of(*ex);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->bytes(), Sample()->bytes());
  EXPECT_EQ(t->apply_count(), 1);
  // A successful reply that holds no picture and an error status both end without a texture.
  for (const char* path : {"/text", "/gone.png"}) {
    auto failed = engine::request_image(*client, std::string("http://cdn.test") + path);
    for (int i = 0; i < 10 && !failed->done(); ++i) tick();
    EXPECT_EQ(engine::texture_of(*failed), nullptr) << path;
  }
  // A file address is refused within the call: the exchange is done before any tick.
  auto bad = engine::request_image(*client, "file:///etc/passwd");
  EXPECT_TRUE(bad->done());
  EXPECT_EQ(engine::texture_of(*bad), nullptr);
}

}  // namespace
