// libFuzzer entry for the run-save and meta-save readers (built with FIEF_BUILD_FUZZ).
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "save_fuzz.h"

// Puts each input through the save round trip; a text the reader refuses yields no problem, so
// only a failed round trip aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path user =
        std::filesystem::temp_directory_path() / ("fief-save-fuzz-" + std::to_string(::getpid()));
    // Built on the first input only, so later inputs skip the start-up cost.
    static fief::fuzz::SaveFuzzWorld world(FIEF_SOURCE_DATA_DIR, user);
    const std::string problem = fief::fuzz::run_save_input(data, size);
    if (!problem.empty()) {
        std::cerr << "save fuzz: " << problem << "\n";
        std::abort();
    }
    return 0;
}
