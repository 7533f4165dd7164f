#pragma once
// A singleton world with temporary folders, where a test ships the asset bundles it reads:
//
//   class MyTest : public testsupport::BundleWorld {};
//   ShipBundle("cutscenedata.pak", {{"5", "text", "json", "{}"}});   // under shipped/AssetBundle

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"

namespace testsupport {

class BundleWorld : public SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    temp_.emplace();
  }
  void TearDown() override {
    SingletonWorld::TearDown();
    temp_.reset();
  }

  // Writes the bundle file at its path below the shipped asset-bundle folder.
  void ShipBundle(const std::string& relative, const std::vector<engine::BundleFile>& files) {
    ASSERT_TRUE(engine::pack_bundle(temp_->paths().shipped / "AssetBundle" / relative, files).ok());
  }

  std::optional<TempPaths> temp_;
};

}  // namespace testsupport
