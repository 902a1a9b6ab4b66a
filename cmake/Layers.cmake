# One static library per layer folder. Sources are globbed so a new file needs no edit here.
#   vk_layer(NAME <lib> [DEPS <libs...>])  -- called from the layer's own CMakeLists.txt
function(vk_layer)
  cmake_parse_arguments(L "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${L_NAME} STATIC ${sources})
  target_include_directories(${L_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${L_NAME} PUBLIC ${L_DEPS})
endfunction()

# One GoogleTest executable per folder under tests/.
#   vk_test_folder(<folder> DEPS <libs...>)
function(vk_test_folder folder)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${T_DEPS} vk_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  if(TARGET vk_assets)
    add_dependencies(${target} vk_assets)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VK_SOURCE_DIR=${CMAKE_SOURCE_DIR};VK_PACKAGE_DIR=${VK_PACKAGE_DIR}")
endfunction()
