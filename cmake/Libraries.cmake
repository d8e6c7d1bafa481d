# The libraries, all from the packages of scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

find_library(TINYGLTF tinygltf REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

# Vectors start at zero and rotations at the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
