# sky_module(NAME DIR <dir> [DEPS ...])
# One static library from every .cpp below DIR (recursively). Sources are globbed so that adding a
# file needs no edit here; CONFIGURE_DEPENDS re-runs the glob on every build.
function(sky_module NAME)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(srcs)
    add_library(${NAME} STATIC ${srcs})
    target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${NAME} PUBLIC ${A_DEPS})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${NAME} INTERFACE ${A_DEPS})
  endif()
endfunction()

# sky_tests(NAME DIR <dir> DEPS ...)
# One GoogleTest executable from every .cpp in DIR; each test becomes a CTest case. Tests run with
# the resources folder of the source tree and a scratch folder of their own.
function(sky_tests NAME)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${NAME} ${srcs})
  target_link_libraries(${NAME} PRIVATE test_support ${A_DEPS} GTest::gtest GTest::gmock)
  target_compile_definitions(${NAME} PRIVATE SKY_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SKY_GENERATED_RESOURCES="${SKY_GENERATED_RESOURCES}")
  if(TARGET generated_resources)
    add_dependencies(${NAME} generated_resources)
  endif()
  gtest_discover_tests(${NAME}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "SKY_RESOURCES=${PROJECT_SOURCE_DIR}/resources"
    DISCOVERY_TIMEOUT 60)
endfunction()

# sky_bench(NAME SOURCES ... DEPS ...)
function(sky_bench NAME)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${NAME} ${A_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${NAME} PRIVATE SKY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
