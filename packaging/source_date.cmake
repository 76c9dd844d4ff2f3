# Read by cpack before it packs. Every file in the package takes the time of the commit it was built
# from rather than the time of the build, so that two builds of one commit give the same bytes.
# Outside a git checkout the date of the newest changelog entry stands in, as Debian's own package
# builds take it; a SOURCE_DATE_EPOCH the builder already set wins over both.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_VELMORA_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT commit_time MATCHES "^[0-9]+$")
    set(commit_time ${CPACK_VELMORA_CHANGELOG_TIME})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
endif()
