# Libraries come from Debian's packages (scripts/deps installs them).
find_package(PkgConfig REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(jsoncpp CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)

if(KILN_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED)
  # The loopback server the network tests talk to.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(KILN_BUILD_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()

# Debian's SDL2 config exports SDL2::SDL2; older layouts only set variables.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  target_include_directories(SDL2::SDL2 INTERFACE ${SDL2_INCLUDE_DIRS})
  target_link_libraries(SDL2::SDL2 INTERFACE ${SDL2_LIBRARIES})
endif()

# Bullet's own config file carries relative paths that do not resolve on Debian, so use CMake's
# find module and wrap its variables in one target.
find_package(Bullet MODULE REQUIRED)
add_library(kiln_bullet INTERFACE)
target_include_directories(kiln_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(kiln_bullet INTERFACE ${BULLET_LIBRARIES})

# Window, drawing, sound and pictures for the desktop backends.
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(OpenGL REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# The developer overlay of debug runs.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
