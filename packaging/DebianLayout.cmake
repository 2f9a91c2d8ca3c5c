# Run by CPack once it has installed into its staging folder, before it builds the .deb: gives
# the package the layout Debian's tools expect, and leaves `cmake --install` as it is.
#   * the commands go to /usr/games, where Debian keeps games (on every user's PATH);
#   * manual pages are compressed and the Debian changelog is added, as changelog.gz;
#   * the compiler's .comment and .note sections are stripped from the programs.
# CPACK_ZUMEKO_CHANGELOG, CPACK_ZUMEKO_STRIP and CPACK_ZUMEKO_APPDIR come from
# packaging/CMakeLists.txt.

set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

file(GLOB commands "${root}/bin/*")
if(commands)
    file(MAKE_DIRECTORY "${root}/games")
endif()
foreach(link IN LISTS commands)
    get_filename_component(name "${link}" NAME)
    get_filename_component(real "${link}" REALPATH)
    file(RELATIVE_PATH target "${root}/games" "${real}")
    file(CREATE_LINK "${target}" "${root}/games/${name}" SYMBOLIC)
    file(REMOVE "${link}")
endforeach()
file(GLOB left "${root}/bin/*")
if(NOT left)
    file(REMOVE_RECURSE "${root}/bin")
endif()

function(zumeko_run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN}: ${err}")
    endif()
endfunction()

file(GLOB pages "${root}/share/man/man*/*.[1-9]")
foreach(page IN LISTS pages)
    zumeko_run(gzip -9nf "${page}")
endforeach()

zumeko_run(gzip -9nc "${CPACK_ZUMEKO_CHANGELOG}" OUTPUT_FILE "${root}/share/doc/zumeko/changelog.gz")

if(CPACK_ZUMEKO_STRIP)
    foreach(program zumeko zumeko-cli)
        set(file "${root}/${CPACK_ZUMEKO_APPDIR}/${program}")
        if(EXISTS "${file}")
            zumeko_run("${CPACK_ZUMEKO_STRIP}" --remove-section=.comment --remove-section=.note
                       "${file}")
        endif()
    endforeach()
endif()
