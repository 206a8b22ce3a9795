# Build conventions shared by every area.

set(VANTREL_ROOT ${CMAKE_SOURCE_DIR})

if(VANTREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VANTREL_FUZZ)
    # Instrument all our code for coverage; only the fuzz targets link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# GL ES, EGL and libpng are visible to every area.
find_package(PkgConfig REQUIRED)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET GLOBAL egl)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET GLOBAL glesv2)
find_package(PNG REQUIRED)

# Headers are included by area: "psb/PSBValue.h", "system/Clock.h", "engine/Node.h", "core/Util.h".
include_directories(${VANTREL_ROOT}/src ${VANTREL_ROOT}/platform ${VANTREL_ROOT}/game ${VANTREL_ROOT})

function(vantrel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# vantrel_library(name [DIRS dir...] [DEPS lib...])
# A static library of every .cpp in the given folders (default: the current one).
function(vantrel_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    if(NOT ARG_DIRS)
        set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        # An area whose first sources have not landed yet.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    vantrel_warnings(${name})
endfunction()

# vantrel_test(area [DEPS lib...])
# One GoogleTest executable of every .cpp in the current folder, labelled with its area.
function(vantrel_test area)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${area}_tests ${sources})
    target_link_libraries(${area}_tests PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    if(TARGET support_sanitizer)
        target_sources(${area}_tests PRIVATE $<TARGET_OBJECTS:support_sanitizer>)
    endif()
    vantrel_warnings(${area}_tests)
    gtest_discover_tests(${area}_tests
        PROPERTIES LABELS ${area}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60)
endfunction()

# vantrel_bench(name [DEPS lib...]): a Google Benchmark program of every .cpp in the current folder.
function(vantrel_bench name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    vantrel_warnings(${name})
endfunction()

# vantrel_fuzzer(name sources... DEPS lib...): a libFuzzer target, built only with the fuzz preset.
function(vantrel_fuzzer name)
    if(NOT VANTREL_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    vantrel_warnings(${name})
    set_property(GLOBAL APPEND PROPERTY VANTREL_FUZZERS ${name})
endfunction()
