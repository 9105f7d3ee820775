/*
 * Checks that an archive carrying an extra file under the manifest's own path is refused, both
 * when read in memory and when unpacked, while the same bundle without it is accepted.
 */
#include "engine/content/BundleArchive.h"

#include <gtest/gtest.h>

#include "engine/testing/FakeBundles.h"
#include "engine/testing/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::FakeBundle;

TEST(BundleArchive, AFileAtTheManifestsOwnPathIsRefused) {
    FakeBundle honest("g-a1");
    honest.text("note", "Xin chào");
    FakeBundle forged = honest;
    AssetEntry overwrite;
    overwrite.name = "evil";
    overwrite.type = AssetType::Text;
    overwrite.path = kManifestFileName;
    // The planted content is itself a manifest for the same bundle name, so a check of the name
    // could not tell it from the real one.
    forged.file(overwrite, FakeBundle("g-a1").text("note", "other").manifestText());
    ASSERT_TRUE(readBundleArchive(honest.archive()));

    std::string error;
    EXPECT_FALSE(readBundleArchive(forged.archive(), &error));
    EXPECT_NE(error.find("manifest"), std::string::npos) << error;
    testing::TempDirectory dir;
    EXPECT_FALSE(unpackBundleArchive(forged.archive(), dir / "staging", &error));
    EXPECT_FALSE(fs::exists(dir / "staging" / kManifestFileName));
    EXPECT_TRUE(unpackBundleArchive(honest.archive(), dir / "staging"));
}

} // namespace
} // namespace engine
