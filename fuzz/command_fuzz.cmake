# The command-parser fuzz target: configure with clang and -DFIEF_BUILD_FUZZ=ON.
add_executable(command_fuzz ${CMAKE_SOURCE_DIR}/fuzz/command_fuzz.cpp)
target_include_directories(command_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(command_fuzz PRIVATE fiefdom_protocol fief_warnings)
target_compile_options(command_fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(command_fuzz PRIVATE -fsanitize=fuzzer)
