// Where a program finds its content: the build folder beside it, an installed
// prefix around it, else the source tree.
#include <gtest/gtest.h>

#include <fstream>

#include "core/game/services.h"
#include "core/util/paths.h"
#include "fixture.h"

namespace fief {
namespace {

namespace fs = std::filesystem;

void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
}

TEST(ContentPaths, DataFolderBesideInstalledOrSource) {
    test::TempDir tmp;
    const fs::path& root = tmp.path;
    // The build folder: the driver with data/ beside it.
    touch(root / "build" / "data" / "json" / "难度表.json");
    // An installed prefix: bin/ and share/fiefdom/data.
    touch(root / "prefix" / "share" / "fiefdom" / "data" / "json" / "难度表.json");
    fs::create_directories(root / "prefix" / "bin");
    // Both at once: the copy beside the program wins.
    touch(root / "both" / "bin" / "data" / "json" / "难度表.json");
    touch(root / "both" / "share" / "fiefdom" / "data" / "json" / "难度表.json");

    struct Case {
        fs::path exe, want;
    } cases[] = {
        {root / "build" / "fiefdom-cli", root / "build" / "data"},
        {root / "prefix" / "bin" / "fiefdom-cli", root / "prefix" / "share" / "fiefdom" / "data"},
        {root / "both" / "bin" / "fiefdom-cli", root / "both" / "bin" / "data"},
        {root / "nowhere" / "bin" / "fiefdom-cli", FIEF_SOURCE_DATA_DIR},
    };
    for (const Case& c : cases) EXPECT_EQ(default_data_dir(c.exe), c.want) << c.exe;
}

TEST(ContentPaths, OwnExecutableWhateverArgvZeroSays) {
    // Started through PATH, argv[0] is a bare name; the path must still be the real file.
    const fs::path self = executable_path("core_tests-started-by-name");
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(self)) << self;
    EXPECT_NE(self.filename(), "core_tests-started-by-name");
}

}  // namespace
}  // namespace fief
