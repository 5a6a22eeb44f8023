# The target `fuzzer`, for tools/fuzz. Only the readers of the player's files are compiled by clang, with libFuzzer's
# probes and the sanitizers; all else comes from the ordinary libraries, which gives a short build and a fast run.

set(src ${PROJECT_SOURCE_DIR}/src)
file(GLOB fuzzed_sources CONFIGURE_DEPENDS
    ${src}/engine/serialization/Nrbf*.cpp
    ${src}/engine/storage/NumberText.cpp
    ${src}/engine/storage/Preferences.cpp
    ${src}/engine/storage/Xml.cpp
    ${src}/foundation/persistence/*.cpp
    ${src}/customization/presets/RideCustomizationPresetPersistency.cpp
    ${src}/ride/recording/ProgramFile.cpp)
# No file that describes or looks up components: the two compilers initialise the statics behind those differently.
list(FILTER fuzzed_sources EXCLUDE REGEX "/Savers\\.cpp$")

# clang 16: Debian 12's own clang 14 cannot compile libstdc++ 12's source_location.
set(clang clang++-16 -std=c++20 -O1 -g1 -w -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
set(fuzzed_objects "")
foreach(source IN LISTS fuzzed_sources)
    cmake_path(GET source STEM name)
    set(object ${CMAKE_CURRENT_BINARY_DIR}/fuzzed/${name}.o)
    add_custom_command(OUTPUT ${object} DEPENDS ${source} DEPFILE ${object}.d
        COMMAND ${clang} -I${src} -MD -MF ${object}.d -c ${source} -o ${object}
        COMMENT "Compiling ${name} for the fuzzer" VERBATIM)
    list(APPEND fuzzed_objects ${object})
endforeach()

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/showman_fuzzer
    DEPENDS ${fuzzed_objects} fuzz_targets $<TARGET_OBJECTS:fuzz_targets> game engine
    COMMAND ${clang} -o ${PROJECT_BINARY_DIR}/showman_fuzzer ${fuzzed_objects} $<TARGET_OBJECTS:fuzz_targets>
        $<TARGET_FILE:game> $<TARGET_FILE:engine> ${EngineLibraries_LDFLAGS}
        -l$<JOIN:$<TARGET_PROPERTY:recast,INTERFACE_LINK_LIBRARIES>,$<SEMICOLON>-l>
        $<TARGET_FILE:fmt::fmt> -lpugixml $<TARGET_FILE:OpenSSL::Crypto>
    COMMENT "Linking the fuzzer" COMMAND_EXPAND_LISTS VERBATIM)
add_custom_target(fuzzer DEPENDS ${PROJECT_BINARY_DIR}/showman_fuzzer baked)
