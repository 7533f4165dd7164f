# Precompiled headers. Much of a unit's compile time outside the heavy template files is the
# parsing of the same headers: the standard library's and the platform layer's that nearly every
# source includes, and a few of its own layer's. A target precompiles those once (one precompiled
# header per target, since a test program's flags differ from its library's) and every unit of
# the target starts from it. Clang reads a precompiled header lazily, so under clang every target
# precompiles (it halves the sanitized build); GCC loads the whole header into every unit, half a
# second or more, which pays only in the targets whose units parse much of it: those that say
# PRECOMPILE. A source still includes what it uses: the targets without precompiled headers and
# the fuzz programs' reader libraries still fail on a missing include.
set(ZK_PCH_COMMON
    <algorithm> <cassert> <chrono> <cmath> <coroutine> <cstddef> <cstdint> <cstring> <functional>
    <limits> <map> <memory> <optional> <span> <string> <string_view> <tuple> <type_traits>
    <unordered_map> <utility> <vector>
    engine/base/datetime.h engine/base/enum.h engine/base/ordered_map.h engine/base/result.h
    engine/base/shared.h engine/core/component.h engine/core/math.h engine/core/object.h
    engine/core/scene_object.h engine/core/sequence.h engine/core/signal.h engine/core/transform.h
    engine/io/json.h)

# zk_precompile(target gcc headers...): the common headers and the given ones (<system> headers,
# or paths below src/ or tests/) precompiled for the target; under GCC only when `gcc` is true.
# ZK_PCH=OFF builds without them.
option(ZK_PCH "Precompile the common headers of the targets" ON)
function(zk_precompile target gcc)
  if(NOT ZK_PCH OR (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT gcc))
    return()
  endif()
  set(headers "")
  foreach(h IN LISTS ZK_PCH_COMMON ARGN)
    if(h MATCHES "^<")
      list(APPEND headers "${h}")
    elseif(EXISTS "${PROJECT_SOURCE_DIR}/src/${h}")
      list(APPEND headers "${PROJECT_SOURCE_DIR}/src/${h}")
    elseif(EXISTS "${PROJECT_SOURCE_DIR}/tests/${h}")
      list(APPEND headers "${PROJECT_SOURCE_DIR}/tests/${h}")
    else()
      message(FATAL_ERROR "zk_precompile(${target}): no header ${h} below src/ or tests/")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# One library per folder. Sources are globbed so that a new file needs no edit here;
# CONFIGURE_DEPENDS makes the build notice added and removed files. A folder whose code is all in
# headers is an interface library.
# zk_module(name dir DEPS libs... [EXCLUDE regexes...] [PRECOMPILE] [PCH headers...] [UNITY size
# [ALONE regexes...]]): PCH names the headers of this layer and the layers below that most of its
# sources include, which are precompiled with the common ones (zk_precompile above; PRECOMPILE:
# under GCC too); its test program precompiles them too. UNITY compiles the sources of each folder
# `size` at a time as one unit (zk_unity_groups below), but for those ALONE names: sources whose
# instantiations alone fill a unit.
#
# ZK_SHARED_LIBRARIES builds these libraries as shared ones: every test program, fuzz program and
# tool of the sanitized build then loads one copy of each layer instead of holding all the layers
# below its own (the folder of that build some 18 GB with static libraries).
option(ZK_SHARED_LIBRARIES "Build the client's libraries as shared libraries" OFF)
function(zk_module name dir)
  cmake_parse_arguments(ARG "PRECOMPILE" "UNITY" "DEPS;EXCLUDE;PCH;ALONE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(srcs)
    if(ZK_SHARED_LIBRARIES)
      add_library(${name} SHARED ${srcs})
    else()
      add_library(${name} STATIC ${srcs})
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set_target_properties(${name} PROPERTIES ZK_PCH "${ARG_PCH}")
    zk_precompile(${name} ${ARG_PRECOMPILE} ${ARG_PCH})
    if(ARG_UNITY)
      foreach(ex IN LISTS ARG_ALONE)
        list(FILTER srcs EXCLUDE REGEX "${ex}")
      endforeach()
      zk_unity_groups(${name} "${PROJECT_SOURCE_DIR}/src" ${ARG_UNITY} ${srcs})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per library folder, its tests registered with CTest in shards; PRECOMPILE and PCH as for
# zk_module, with GoogleTest's header and the headers of the layer under test.
function(zk_test_module name dir)
  cmake_parse_arguments(ARG "PRECOMPILE" "" "DEPS;EXCLUDE;PCH;ALONE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(NOT srcs)
    return()  # no tests in this folder yet
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # The layer under test is the first library named: its precompiled headers serve its tests too.
  list(GET ARG_DEPS 0 layer)
  get_target_property(layer_pch ${layer} ZK_PCH)
  if(NOT layer_pch)
    set(layer_pch "")
  endif()
  zk_precompile(${name} ${ARG_PRECOMPILE} <gtest/gtest.h> ${layer_pch} ${ARG_PCH})
  zk_test_debug_info(${name})
  zk_unoptimized(${name})
  zk_test_unity_groups(${name} ${srcs})
  # A shard for about every four test sources: a dozen or so tests each.
  list(LENGTH srcs count)
  math(EXPR shards "(${count} + 3) / 4")
  zk_discover_tests(${name} ${shards} ALONE ${ARG_ALONE})
endfunction()

# Registers a test program's tests with CTest in shards: each shard is one process running every
# `shards`-th test of the program (GoogleTest's sharding), so that the program starts a few dozen
# times rather than once per test (a process per test spent three times the tests' own CPU time
# in start-ups, a tenth of the test command). Each shard has a time-out of 600 s. A failing
# shard's output names the failing tests. Two kinds run apart, each in an entry of its own:
# - the kill tests (hundreds of child processes killed in the middle of saving): the program's
#   "slow" entry. Where the machine has a folder in memory (/dev/shm) their files go there: a
#   process killed in the middle of a save leaves what it wrote in the page cache as on a disk, so
#   what they check (the order of the writes and the rename) is the same, while on a disk every
#   save's flush waits behind all that a build has just written (30 s on a quiet disk, minutes
#   right after the build);
# - the suites given as ALONE: the roads that run the whole client, whose start-up installs every
#   hook of the client for the rest of its process, as the client itself does.
set(ZK_SLOW_TESTS "SettingsKill.*:BalanceManagerTest.AKillNeverLeavesADigestWithoutItsArchive")
# Every test runs in the "C" locale: the device's language the local services report defaults to
# the process locale's, and a test must not show another language on a machine set to one.
set(ZK_TEST_ENVIRONMENT "LC_ALL=C")
function(zk_discover_tests target shards)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  set(apart "${ZK_SLOW_TESTS}")
  foreach(suite IN LISTS ARG_ALONE)
    string(APPEND apart ":${suite}.*")
    add_test(NAME ${target}/${suite} COMMAND ${target} "--gtest_filter=${suite}.*")
    set_tests_properties(${target}/${suite} PROPERTIES TIMEOUT 600
                         ENVIRONMENT "${ZK_TEST_ENVIRONMENT}")
  endforeach()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${target}/${i} COMMAND ${target} "--gtest_filter=-${apart}")
    set_tests_properties(${target}/${i} PROPERTIES TIMEOUT 600
                         ENVIRONMENT
                         "${ZK_TEST_ENVIRONMENT};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
  add_test(NAME ${target}/slow COMMAND ${target} "--gtest_filter=${ZK_SLOW_TESTS}")
  set_tests_properties(${target}/slow PROPERTIES TIMEOUT 600 ENVIRONMENT "${ZK_TEST_ENVIRONMENT}")
  if(IS_DIRECTORY /dev/shm)
    set_tests_properties(${target}/slow PROPERTIES ENVIRONMENT
                         "${ZK_TEST_ENVIRONMENT};TMPDIR=/dev/shm")
  endif()
endfunction()

# Whether the configured build keeps debug information at all: CMake's own RelWithDebInfo flags
# do (-g); scripts/dev.sh's "-O2" does not, and neither then do the units below, which would
# otherwise pay for line tables that no other unit of the program has.
if(CMAKE_CXX_FLAGS_RELWITHDEBINFO MATCHES "(^| )-g")
  set(ZK_LINE_TABLES ON)
else()
  set(ZK_LINE_TABLES OFF)
endif()

# Test programs, their fixtures and the benchmarks keep line tables only (-g1) where the build
# keeps debug information: enough for a backtrace with file and line, without the variable and
# type records that make up most of the compile time of the template-heavy test code. The
# client's libraries keep the build's -g.
function(zk_test_debug_info target)
  if(ZK_LINE_TABLES)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
  endif()
endfunction()

# A target compiled without optimization. The test programs' own code is not optimized: it is
# template-heavy glue (assertions, fixtures, tables of cases) whose run time is in the libraries
# it calls. At -O2 its optimization is about a third of its compile time (a group of four battle
# set-up tests: 46 s at -O2, 31 s at -O0) and buys a few seconds of test time at most. The network
# tests' support and fixtures are compiled so too; the other support libraries (tests/support)
# keep the build's level, and so do the libraries except those ZK_UNOPTIMIZED names
# (CMakeLists.txt).
function(zk_unoptimized target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
endfunction()

# Unity groups: the sources of one folder, taken in name order, are compiled `size` at a time as
# one translation unit, so that the headers they share are parsed, and their inline functions
# compiled, once per group rather than once per file. Sources of a target given no group compile
# alone. ZK_UNITY=OFF compiles every source alone: slower to build, but compile_commands.json then
# has an entry for every source, which clangd and clang-tidy need (the debug preset's build).
option(ZK_UNITY "Compile each folder's sources a few at a time as one unit" ON)
function(zk_unity_groups target base size)
  if(NOT ZK_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  list(SORT ARGN)
  foreach(src IN LISTS ARGN)
    get_filename_component(folder "${src}" DIRECTORY)
    file(RELATIVE_PATH rel "${base}" "${folder}")
    string(MAKE_C_IDENTIFIER "${target}_${rel}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR group "${count_${key}} / ${size}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties("${src}" TARGET_DIRECTORY ${target} PROPERTIES
                                UNITY_GROUP "${key}_${group}")
  endforeach()
endfunction()

# Test programs compile in unity groups of eight sources of a folder. The folders of large tests
# (the registry, the network layer and its call and record tests, the publisher layer, whose
# fixtures pull in most of the client, the contents' request tests against the loopback game
# server, and the JSON record tests of the shared records) are grouped four at a time, so that no
# unit grows far beyond the others; a group of record tests shares the readers of the records they
# name. A unit's fixed cost (its headers beyond the precompiled ones, and the inline functions of
# GoogleTest, the standard library and the fixtures that every unit compiles again) is paid once
# per unit: under the sanitized build, groups of eight and four compile the screens' and contents'
# tests in a fifth less time than groups of four and two.
function(zk_test_unity_groups target)
  set(grouped "")
  set(paired "")
  foreach(src IN LISTS ARGN)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${src}")
    if(rel MATCHES "^(model/define|net/calls|net/protocol|tables/registry|net|platform|content/[^/]*)/[^/]*$")
      list(APPEND paired "${src}")
    else()
      list(APPEND grouped "${src}")
    endif()
  endforeach()
  zk_unity_groups(${target} "${PROJECT_SOURCE_DIR}/tests" 8 ${grouped})
  zk_unity_groups(${target} "${PROJECT_SOURCE_DIR}/tests" 4 ${paired})
endfunction()
