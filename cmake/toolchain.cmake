# Compiler settings, and the function that makes a library of a folder.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers that leave members at their defaults are the house style.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What every target of the game links to: the include root, the sanitizers and the precompiled standard headers.
option(GARRISON_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(GARRISON_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(common INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(common INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(common INTERFACE ${sanitizers})
endif()

set(standard_headers <algorithm> <array> <bitset> <chrono> <cmath> <deque> <functional> <map> <memory> <numbers>
    <optional> <set> <span> <sstream> <string> <typeindex> <unordered_map> <utility> <variant> <vector>)

# garrison_layer(<folder> <what it links to>...): one library of every source in src/<folder>.
function(garrison_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    if(name STREQUAL engine)
        target_precompile_headers(engine PRIVATE ${standard_headers})
    elseif(NOT name MATCHES "^(platform|app)$") # Their libraries bring compiler flags of their own.
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()
