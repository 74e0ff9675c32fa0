# make install and make uninstall into a prefix whose bin/ and
# share/man/man1/ are there already (empty) and that holds a file of its
# own: afterwards the prefix is exactly as it was. Then into a prefix that
# is not there at all: afterwards it is gone again.
#   cmake -DBUILD=<build dir> -DSOURCE=<source dir> -P install_test.cmake
function(listing prefix out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${prefix}" "${prefix}/*")
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

function(install_and_uninstall prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${BUILD} -DPREFIX=${prefix}
                          -P ${SOURCE}/cmake/install.cmake
                  OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT EXISTS "${prefix}/bin/clinavex")
    message(FATAL_ERROR "install into ${prefix} failed")
  endif()
  # Each shell's completion where that shell looks for it.
  foreach(installed share/bash-completion/completions/clinavex share/zsh/site-functions/_clinavex
                    share/fish/vendor_completions.d/clinavex.fish share/man/man1/clinavex.1)
    if(NOT EXISTS "${prefix}/${installed}")
      message(FATAL_ERROR "install into ${prefix} left out ${installed}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${BUILD}/install_manifest.txt
                          -P ${SOURCE}/cmake/uninstall.cmake
                  OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "uninstall from ${prefix} failed")
  endif()
endfunction()

string(RANDOM LENGTH 8 tag)
set(root "${BUILD}/install-test-${tag}")
set(prefix "${root}/existing")
file(MAKE_DIRECTORY "${prefix}/bin" "${prefix}/share/man/man1" "${prefix}/share/doc")
file(WRITE "${prefix}/share/doc/notes.txt" "the user's own file\n")
listing("${prefix}" before)
install_and_uninstall("${prefix}")
listing("${prefix}" after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the prefix changed:\n before: ${before}\n after:  ${after}")
endif()

set(fresh "${root}/fresh/prefix")
install_and_uninstall("${fresh}")
if(EXISTS "${fresh}" OR EXISTS "${root}/fresh")
  message(FATAL_ERROR "directories the install made are left: ${fresh}")
endif()
file(REMOVE_RECURSE "${root}")
