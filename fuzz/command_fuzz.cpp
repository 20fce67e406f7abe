// libFuzzer entry for the driver's command parser (built with FIEF_BUILD_FUZZ).
#include <filesystem>

#include "command_fuzz.h"

// Runs each input in one world kept for the whole process; a reported problem aborts, which
// libFuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id gives fuzzers running side by side separate user folders.
    static const std::filesystem::path user =
        std::filesystem::temp_directory_path() / ("fief-fuzz-" + std::to_string(::getpid()));
    static fief::fuzz::CommandFuzzWorld world(FIEF_SOURCE_DATA_DIR, user);
    const std::string problem = fief::fuzz::run_command_input(world, data, size);
    if (!problem.empty()) {
        std::cerr << "command fuzz: " << problem << "\n";
        std::abort();
    }
    return 0;
}
