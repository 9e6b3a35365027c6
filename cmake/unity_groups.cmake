# Unity batches by folder: the sources of a target are joined, folder by folder in path order,
# into translation units of at most BATCH files each, written into the build folder. Each batch
# includes its files by their path in the source tree, so the batches of two clones in other
# folders are the same text and the compiler cache serves one from the other; a file added to one
# folder changes only the batches of that folder.
function(torvane_unity_sources target batch)
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  set(groups "")
  # The target's own list loses the batched files (a source another target compiles alone stays
  # a source there).
  set(kept "")
  foreach(source ${sources})
    # Generated sources (under the build folder) compile on their own.
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" NORMALIZE generated)
    # So do sources compiled with options of their own and those kept out of batches.
    get_source_file_property(own_options ${source} COMPILE_OPTIONS)
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT source MATCHES "\\.cpp$" OR generated OR own_options OR alone)
      list(APPEND kept ${source})
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE full)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${full})
    get_filename_component(folder ${relative} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR chunk "${count_${key}} / ${batch}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set(group ${key}_${chunk})
    if(NOT DEFINED text_${group})
      list(APPEND groups ${group})
      set(text_${group} "// Made by the build: one unity batch of ${target}.\n")
    endif()
    string(APPEND text_${group} "#include \"${relative}\"\n")
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
  set(batches "")
  foreach(group ${groups})
    set(batch_file ${CMAKE_BINARY_DIR}/unity/${target}/${group}.cpp)
    file(CONFIGURE OUTPUT ${batch_file} CONTENT "${text_${group}}")
    # The batch names its files from the source folder, whatever the target's include paths.
    set_property(SOURCE ${batch_file} PROPERTY INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR})
    list(APPEND batches ${batch_file})
  endforeach()
  target_sources(${target} PRIVATE ${batches})
endfunction()
