# The version a build carries. A tag vX.Y.Z on the commit being built gives
# X.Y.Z, so tagging a commit is what makes a release of that version; any
# other commit, and a source tree without its history, carries the version
# the caller names. -DQELMARCH_VERSION=X.Y.Z overrides both. The tag is read
# when CMake configures (tools/release always configures anew).
function(qelmarch_version out_var untagged_version)
  if(QELMARCH_VERSION)
    if(NOT QELMARCH_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
      message(FATAL_ERROR "QELMARCH_VERSION is '${QELMARCH_VERSION}'; it must be X.Y.Z.")
    endif()
    set(${out_var} ${QELMARCH_VERSION} PARENT_SCOPE)
    return()
  endif()
  set(version ${untagged_version})
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/.git)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} tag --points-at HEAD --list "v[0-9]*.[0-9]*.[0-9]*"
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      OUTPUT_VARIABLE tags ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(status EQUAL 0 AND tags)
      string(REPLACE "\n" ";" tags "${tags}")
      set(matching)
      foreach(tag IN LISTS tags)
        if(tag MATCHES "^v([0-9]+\\.[0-9]+\\.[0-9]+)$")
          list(APPEND matching ${CMAKE_MATCH_1})
        endif()
      endforeach()
      list(REMOVE_DUPLICATES matching)
      list(LENGTH matching count)
      if(count GREATER 1)
        message(FATAL_ERROR "The commit carries more than one version tag (${matching}): "
                            "remove all but one, or configure with -DQELMARCH_VERSION=X.Y.Z.")
      elseif(count EQUAL 1)
        set(version ${matching})
      endif()
    endif()
  endif()
  set(${out_var} ${version} PARENT_SCOPE)
endfunction()
