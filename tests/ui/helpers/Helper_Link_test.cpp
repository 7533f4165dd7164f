// The readers of server-sent addresses: which links open and as what, and the cache file name of
// a picture address, which must never name a place outside the cache folder.
#include "ui/helpers/Helper_Link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/io/crypto.h"
#include "support/SingletonWorld.h"

namespace {

// Each row compares the exact string that would be opened, so it checks both the verdict and any
// rewriting. An accepted http or https address comes back untouched, capitals included, while a
// bare host gains a scheme. A prefix test on "http" alone would let the httpx rows through.
TEST(Helper_LinkTest, OnlyHttpAndHttpsLinksOpen) {
  struct Case {
    const char* link;
    std::optional<std::string> opened;
  } cases[] = {
      {"https://example.com/event?id=3", "https://example.com/event?id=3"},
      {"HTTP://Example.com", "HTTP://Example.com"},
      {"www.example.com/event", "http://www.example.com/event"},  // no scheme: http:// in front
      {"localhost:8080/a", "http://localhost:8080/a"},            // a port is no scheme
      {"example.com", "http://example.com"},
      {"httpx://evil.example/a", std::nullopt},  // starts with "http" but is another scheme
      {"httpx:evil", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"intent://scan#Intent;end", std::nullopt},
      {"market://details?id=x", std::nullopt},
      {"https://", std::nullopt},  // no host
      {"http:example.com", std::nullopt},
      {"https://exa mple.com", std::nullopt},    // blank
      {"https://example.com/\n", std::nullopt},  // control character
      {"//example.com", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Helper_Link::OpenableLink(c.link), c.opened) << c.link;
}

class OpenLinkTest : public testsupport::SingletonWorld {};

// The recorded list is read after all three calls. Its single entry shows that the accepted link
// went out with its scheme added and that neither refused link left a trace.
TEST_F(OpenLinkTest, ARefusedLinkReachesNoBrowser) {
  EXPECT_TRUE(Helper_Link::OpenLink("www.example.com"));
  EXPECT_FALSE(Helper_Link::OpenLink("httpx://example.com"));
  EXPECT_FALSE(Helper_Link::OpenLink(""));
  EXPECT_EQ(world().application().opened_urls(),
            std::vector<std::string>{"http://www.example.com"});
}

// The name is the last path segment when that segment can stand as a file name. A non-empty query
// adds an underscore and 16 hex digits before the extension, or at the end when there is none; the
// leading dot of ".hidden" starts no extension. Segments such as "..", an empty one, or one with a
// percent sign, backslash, control character or non-ASCII byte give way to a hash of the address.
TEST(Helper_LinkTest, CacheNamesArePlainFileNames) {
  // The hash covers the whole address, query included, and always ends in ".png", whatever the
  // address ends in.
  auto hashed = [](const char* address) { return engine::crypto::sha256_hex(address) + ".png"; };
  // The digest is taken over the query without its question mark and cut from 64 hex digits to 16.
  auto digest = [](const char* query) { return engine::crypto::sha256_hex(query).substr(0, 16); };
  struct Case {
    const char* address;
    // Only the empty address has no name. Even "?/..", which has nothing before its query, gets a
    // hashed one.
    std::optional<std::string> name;
  } cases[] = {
      {"https://cdn.example.com/banner/event_01.png", "event_01.png"},
      // The query names a version: a changed query is another file; the fragment names none.
      {"https://cdn.example.com/banner/event_01.png?v=3", "event_01_" + digest("v=3") + ".png"},
      {"https://cdn.example.com/banner/event_01.png?v=4", "event_01_" + digest("v=4") + ".png"},
      {"https://cdn.example.com/banner/event_01.png?v=4#top", "event_01_" + digest("v=4") + ".png"},
      {"https://cdn.example.com/banner/event_01.png?", "event_01.png"},
      {"https://cdn.example.com/banner/event_01?v=4", "event_01_" + digest("v=4")},
      {"https://cdn.example.com/banner/.hidden?v=4", ".hidden_" + digest("v=4")},
      {"https://cdn.example.com/banner/event_01.png#top", "event_01.png"},  // fragment dropped
      {"https://cdn.example.com/banner/event_01.png#top?v=4", "event_01.png"},
      {"https://other.example.com/x/event_01.png", "event_01.png"},  // same name, same file
      {"event_01.png", "event_01.png"},
      {"https://cdn.example.com/banner/..", hashed("https://cdn.example.com/banner/..")},
      {"https://cdn.example.com/banner/.", hashed("https://cdn.example.com/banner/.")},
      {"https://cdn.example.com/banner/", hashed("https://cdn.example.com/banner/")},
      {"https://cdn.example.com/a/..?x=/", hashed("https://cdn.example.com/a/..?x=/")},
      {"https://cdn.example.com/%2e%2e", hashed("https://cdn.example.com/%2e%2e")},
      {"https://cdn.example.com/a\\..\\..\\b", hashed("https://cdn.example.com/a\\..\\..\\b")},
      {"https://cdn.example.com/a\x01.png", hashed("https://cdn.example.com/a\x01.png")},
      {"https://cdn.example.com/\xed\x95\x9c.png",
       hashed("https://cdn.example.com/\xed\x95\x9c.png")},
      {"?/..", hashed("?/..")},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Helper_Link::CacheFileName(c.address), c.name) << c.address;
}

}  // namespace
