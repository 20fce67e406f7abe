# The save-reader fuzz target: configure with clang and -DFIEF_BUILD_FUZZ=ON; seeds in fuzz/save_corpus.
add_executable(save_fuzz ${CMAKE_SOURCE_DIR}/fuzz/save_fuzz.cpp)
target_include_directories(save_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
target_link_libraries(save_fuzz PRIVATE fiefdom_core fief_warnings)
target_compile_options(save_fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(save_fuzz PRIVATE -fsanitize=fuzzer)
