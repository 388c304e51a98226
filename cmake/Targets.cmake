# One target a folder. A target takes every .cpp of its folder and of the folders below it that are no targets.

include(GoogleTest)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/talmiro)
# Programs, tests and libraries find the libraries beside them or in ../lib/talmiro, in the build tree as once
# installed. Built with that run path from the start, they never carry the padded build path, whose empty entries the
# loader would read as the folder in which a program is started.
set(CMAKE_INSTALL_RPATH "$ORIGIN;$ORIGIN/../lib/talmiro")
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(STD_HEADERS <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <numeric> <optional> <set>
    <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>)
set(QT_HEADERS <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QGridLayout> <QGroupBox>
    <QLabel> <QLineEdit> <QPainter> <QPushButton> <QRadioButton> <QTableWidget> <QTreeWidget>)
set(HIDDEN_SYMBOLS -fvisibility=hidden -fvisibility-inlines-hidden)

function(_talmiro_precompile name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINK;OPTIONS" ${ARGN})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(pch_${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(pch_${name} PRIVATE ${STD_HEADERS} ${ARG_HEADERS})
  target_link_libraries(pch_${name} PUBLIC ${ARG_LINK})
  target_compile_options(pch_${name} PRIVATE ${ARG_OPTIONS})
endfunction()

_talmiro_precompile(std)
_talmiro_precompile(qt HEADERS ${QT_HEADERS} LINK Qt6::Widgets)
_talmiro_precompile(module HEADERS ${QT_HEADERS} LINK Qt6::Widgets OPTIONS ${HIDDEN_SYMBOLS})
_talmiro_precompile(test HEADERS <gmock/gmock.h> <gtest/gtest.h> LINK GTest::gmock Qt6::Widgets)

function(_talmiro_fill name pch)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB own_targets CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS own_targets)
    cmake_path(GET list PARENT_PATH folder)
    file(GLOB_RECURSE others ${folder}/*.cpp)
    list(REMOVE_ITEM sources "" ${others})
  endforeach()
  target_sources(${name} PRIVATE ${sources})
  target_precompile_headers(${name} REUSE_FROM pch_${pch})
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# Adds those of the folders that are built, in the order given; without arguments, all below this one.
function(talmiro_add_folders)
  set(patterns ${ARGN})
  if(NOT patterns)
    set(patterns *)
  endif()
  foreach(pattern IN LISTS patterns)
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# talmiro_library(NAME [WIDGETS] USES layers... PRIVATE libraries...): a shared library of the platform or a companion.
function(talmiro_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "USES;PRIVATE" ${ARGN})
  add_library(${name} SHARED)
  if(ARG_WIDGETS)
    _talmiro_fill(${name} qt)
    list(APPEND ARG_USES Qt6::Widgets)
  else()
    _talmiro_fill(${name} std)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME talmiro_${name})
  install(TARGETS ${name} DESTINATION lib/talmiro)
endfunction()

# talmiro_module_folder(NAME USES ...): one folder of a module. Its symbols are hidden unless marked TALMIRO_EXPORT.
function(talmiro_module_folder name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_library(${name} STATIC)
  _talmiro_fill(${name} module)
  target_compile_options(${name} PRIVATE ${HIDDEN_SYMBOLS})
  target_link_libraries(${name} PUBLIC ${ARG_USES} Qt6::Widgets)
  set_property(GLOBAL APPEND PROPERTY TALMIRO_MODULE_FOLDERS ${name})
endfunction()

# talmiro_module(NAME USES ...): a loadable module, made of the module folders declared since the previous module.
function(talmiro_module name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  get_property(folders GLOBAL PROPERTY TALMIRO_MODULE_FOLDERS)
  set_property(GLOBAL PROPERTY TALMIRO_MODULE_FOLDERS "")
  add_library(${name} SHARED)
  foreach(folder IN LISTS folders)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${folder}>)
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${folders})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  add_dependencies(modules ${name})
  install(TARGETS ${name} DESTINATION lib/talmiro)
endfunction()

# Everything that is loaded at run time. Programs and tests that load modules depend on it.
add_custom_target(modules)

# talmiro_test(NAME USES ...): the test program of a folder. Each test runs in a process of its own.
function(talmiro_test name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(test_${name})
  _talmiro_fill(test_${name} test)
  target_link_libraries(test_${name} PRIVATE ${ARG_USES} GTest::gmock_main Qt6::Widgets)
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/checks)
  gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 900 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# talmiro_benchmark(NAME USES ...): the benchmark program of a folder, run by scripts/bench.
add_custom_target(benchmarks)
function(talmiro_benchmark name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(bench_${name})
  _talmiro_fill(bench_${name} std)
  target_link_libraries(bench_${name} PRIVATE ${ARG_USES} benchmark::benchmark_main)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/checks)
  target_compile_definitions(bench_${name} PRIVATE SOURCE_FOLDER="${PROJECT_SOURCE_DIR}/" BUILD_FOLDER="${PROJECT_BINARY_DIR}/")
  add_dependencies(benchmarks bench_${name})
endfunction()
