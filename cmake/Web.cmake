# The web build's libraries. scripts/web.sh builds SDL2, SDL2_ttf with FreeType, SDL2_mixer,
# Bullet and pugixml for the web from Debian's source packages into HORDE_WEB_DEPS; the
# header-only libraries are copied from the system's include folder (which itself cannot be on
# the path: its C library headers are not the web's).
set(HORDE_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Libraries built for the web")
set(HORDE_WEB_HOST_ASSETS "${CMAKE_SOURCE_DIR}/build/dev/assets" CACHE PATH
    "Generated assets (sounds) of a desktop build")
if(NOT EXISTS "${HORDE_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${HORDE_WEB_DEPS}: build with scripts/web.sh")
endif()

set(HORDE_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-headers")
foreach(dir glm nlohmann fmt spdlog CLI stb)
  if(NOT EXISTS "${HORDE_WEB_HEADERS}/${dir}")
    file(COPY "/usr/include/${dir}" DESTINATION "${HORDE_WEB_HEADERS}")
  endif()
endforeach()

add_library(horde_web_libraries INTERFACE)
# The shims first: they stand in for the parts of C++20 this compiler's library lacks.
target_include_directories(horde_web_libraries BEFORE INTERFACE "${CMAKE_SOURCE_DIR}/src/engine/platform/web/compat")
target_include_directories(horde_web_libraries SYSTEM INTERFACE
  "${HORDE_WEB_DEPS}/include" "${HORDE_WEB_DEPS}/include/SDL2" "${HORDE_WEB_DEPS}/include/bullet"
  "${HORDE_WEB_HEADERS}")
target_compile_definitions(horde_web_libraries INTERFACE FMT_HEADER_ONLY HORDE_GLES=1)
# Exceptions are caught (the command line, the JSON reader).
# Coroutines hand over to each other by tail calls (symmetric transfer).
# The browser's back ends leave some members of the desktop's headers unused.
target_compile_options(horde_web_libraries INTERFACE -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine
  -Wno-unused-private-field)
target_link_options(horde_web_libraries INTERFACE -fexceptions -mtail-call)
foreach(lib SDL2_ttf freetype SDL2_mixer SDL2 BulletDynamics BulletCollision LinearMath pugixml)
  find_library(HORDE_WEB_LIB_${lib} NAMES ${lib} ${lib}-static PATHS "${HORDE_WEB_DEPS}/lib" NO_DEFAULT_PATH
               NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  target_link_libraries(horde_web_libraries INTERFACE "${HORDE_WEB_LIB_${lib}}")
endforeach()

# Debian's libstb, compiled from the same headers.
add_library(horde_web_stb STATIC "${CMAKE_SOURCE_DIR}/web/stb.c")
target_include_directories(horde_web_stb SYSTEM PRIVATE "${HORDE_WEB_HEADERS}")
target_link_libraries(horde_web_libraries INTERFACE horde_web_stb)

set(HORDE_ENGINE_LIBRARIES horde_web_libraries)
set(HORDE_CLI_LIBRARY "")
set(HORDE_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(HORDE_BUILD_BENCH OFF CACHE BOOL "" FORCE)
