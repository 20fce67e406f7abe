// Every bout writes the run save with a flush; with the scratch folders on
// tmpfs the soak measures the game rather than the disk. An explicit TMPDIR wins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class ScratchOnTmpfs : public ::testing::Environment {
public:
    void SetUp() override {
        std::error_code ec;
        if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec)) ::setenv("TMPDIR", "/dev/shm", 0);
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ScratchOnTmpfs);

}  // namespace
