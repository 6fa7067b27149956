# qo_library(NAME DIR LIBS...): a static library of every .cpp/.h/.ui/.qrc file in the
# current folder; the folder is on the include path of everyone who links it.
function(qo_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    add_library(${name} INTERFACE)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# qo_test(NAME LIBS... [ENV VAR=VALUE...]): one test program of every test_*.cpp in the current
# folder. Each of its tests is a ctest test of its own, "NAME.Suite.Test", labelled NAME, so that
# `ctest -R` picks one test, `ctest -L NAME` one program, and a failure names its test. The list is
# read from the program when ctest runs, not at build time; a test named DISABLED_* is listed but
# not run: it is the child half that another test starts.
include(GoogleTest)
function(qo_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  gtest_discover_tests(${name} TEST_PREFIX "${name}." TEST_LIST ${name}_TESTS DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 120 NO_PRETTY_TYPES NO_PRETTY_VALUES)
  # The properties of the listed tests, set once they are known. (The environment is a list,
  # which gtest_discover_tests' PROPERTIES would split.)
  set(environment QT_QPA_PLATFORM=offscreen QO_BIN_DIR=${QO_BIN_DIR} ${QO_SANITIZER_ENVIRONMENT} ${ARG_ENV})
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties}
       "if(${name}_TESTS)\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS ${name} TIMEOUT 300\n"
       "                       ENVIRONMENT \"${environment}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()

# qo_use_program_loader(TARGET): links the program's own dlopen into the executable TARGET (see
# main/IcuLoadFilter.h): the database engine then takes Qt's ICU at once, as in the program,
# instead of trying some two hundred other ICU versions first on its first attach.
function(qo_use_program_loader target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/main/DlopenInterposer.cpp
                                   ${CMAKE_SOURCE_DIR}/main/IcuLoadFilter.cpp)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  target_link_options(${target} PRIVATE "LINKER:--export-dynamic-symbol=dlopen")
endfunction()
