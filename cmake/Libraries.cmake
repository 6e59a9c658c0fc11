find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

foreach(library sdl2 egl glesv2 bullet freetype2 fontconfig libpng openal sqlite3 libcurl)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()

set(ENGINE_LIBRARIES
    PkgConfig::sdl2 PkgConfig::egl PkgConfig::glesv2 PkgConfig::bullet PkgConfig::freetype2
    PkgConfig::fontconfig PkgConfig::libpng PkgConfig::openal PkgConfig::sqlite3 glm::glm
    nlohmann_json::nlohmann_json Threads::Threads)
set(SDK_LIBRARIES PkgConfig::libcurl PkgConfig::sqlite3 nlohmann_json::nlohmann_json Threads::Threads)
