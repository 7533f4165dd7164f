#pragma once
// A singleton world with temporary folders, where a test ships the asset bundles it reads:
//
//   class MyTest : public testsupport::BundleWorld {};
//   ShipBundle("cutscenedata.pak", {{"5", "text", "json", "{}"}});   // under shipped/AssetBundle

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "support/PathsWorld.h"

namespace testsupport {

class BundleWorld : public PathsWorld {
 protected:
  // Writes the bundle file at its path below the shipped asset-bundle folder.
  void ShipBundle(const std::string& relative, const std::vector<engine::BundleFile>& files) {
    ASSERT_TRUE(engine::pack_bundle(paths().shipped / "AssetBundle" / relative, files).ok());
  }
};

}  // namespace testsupport
