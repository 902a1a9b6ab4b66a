# The layer libraries, one static library per layer folder (VK_LAYERS, set in the top CMakeLists.txt).
# Sources are globbed so a new file needs no edit here.

# Every top-level folder with a CMakeLists.txt that is not a layer; anything else there is a misspelt layer.
set(VK_SIDE_FOLDERS app assets bench cmake config devserver fuzz scripts tests tools)

# Adds every layer folder that exists, lowest first, and fails on a folder that is neither a layer nor a side
# folder. Sets VK_TOP_LAYER to the library of the highest layer built (the one the game and benchmarks link).
macro(vk_add_layers)
  file(GLOB top_entries RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(entry ${top_entries})
    get_filename_component(folder ${entry} DIRECTORY)
    if(NOT folder IN_LIST VK_LAYERS AND NOT folder IN_LIST VK_SIDE_FOLDERS)
      message(FATAL_ERROR "Folder '${folder}' has a CMakeLists.txt but is not a layer in VK_LAYERS")
    endif()
  endforeach()
  set(VK_BUILT_LAYERS)
  set(VK_TOP_LAYER)
  foreach(layer ${VK_LAYERS})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${layer}/CMakeLists.txt)
      set(VK_LAYER_BELOW ${VK_TOP_LAYER})
      add_subdirectory(${layer})
      if(NOT TARGET vk_${layer})
        message(FATAL_ERROR "Layer folder '${layer}' must make the library vk_${layer} (call vk_layer())")
      endif()
      list(APPEND VK_BUILT_LAYERS ${layer})
      set(VK_TOP_LAYER vk_${layer})
    endif()
  endforeach()
endmacro()

# Called from a layer's own CMakeLists.txt: makes vk_<folder>, linked to the layer below it. PRIVATE_DEPS are
# the libraries behind the layer's interfaces: layers above neither see their headers nor call them.
#   vk_layer([DEPS <extra libs...>] [PRIVATE_DEPS <libs...>])
function(vk_layer)
  cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(vk_${layer} STATIC ${sources})
  target_include_directories(vk_${layer} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(vk_${layer} PUBLIC ${VK_LAYER_BELOW} ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
endfunction()

# One GoogleTest executable per folder under tests/; its tests carry the ctest label given. The suites named
# *LongRun (whole scripted plays of the game) carry the label "long" too: test.sh runs them in the optimised build
# only, where they take seconds rather than the minutes they would take under the sanitizers.
#   vk_test_folder(<folder> DEPS <libs...> [LABEL <label>])
function(vk_test_folder folder)
  cmake_parse_arguments(T "" "LABEL" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${T_DEPS} vk_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  # The tests read the packaged tables, texts, sounds, atlases and skeletons, checked against the package's
  # manifest. The ThreadSanitizer build takes its atlases from the sanitizer build (test.sh), as the atlas tool's
  # picture library does not run under it.
  if(TARGET vk_package_manifest)
    add_dependencies(${target} vk_package_manifest)
  endif()
  # Every property takes one value here: a list would be split into names and values. The package folder needs no
  # variable, the build compiles it in (platform/config/AppPaths).
  set(properties ENVIRONMENT "VK_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(T_LABEL)
    list(APPEND properties LABELS ${T_LABEL})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-*LongRun.*" PROPERTIES ${properties})
  # The long runs carry that label alone: a second one would be split off as a property name.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "*LongRun.*"
    PROPERTIES ENVIRONMENT "VK_SOURCE_DIR=${CMAKE_SOURCE_DIR}" LABELS long)
endfunction()
