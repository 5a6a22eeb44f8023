find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
# Only the tests and the benchmarks need these, so a build for playing goes without them.
find_package(GTest)
find_package(benchmark)

# Only the engine's own source files see these.
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET sdl2 epoxy glu ode openal vorbisfile freetype2 lua5.4-c++ stb)

# Debian ships neither CMake nor pkg-config files for Recast.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)
