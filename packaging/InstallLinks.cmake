# Run by `cmake --install`: makes each command in ZUMEKO_LINK_NAMES a relative symlink
# bin/NAME -> ../lib/zumeko/NAME, so the installed tree can be moved as a whole.
# ZUMEKO_LINK_BINDIR and ZUMEKO_LINK_APPDIR are relative to the prefix or absolute.

foreach(kind BINDIR APPDIR)
    set(dir "${ZUMEKO_LINK_${kind}}")
    if(NOT IS_ABSOLUTE "${dir}")
        set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    endif()
    set(full_${kind} "${dir}")
endforeach()
file(RELATIVE_PATH target_dir "${full_BINDIR}" "${full_APPDIR}")

foreach(name IN LISTS ZUMEKO_LINK_NAMES)
    set(link "$ENV{DESTDIR}${full_BINDIR}/${name}")
    message(STATUS "Installing: ${link} -> ${target_dir}/${name}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${full_BINDIR}")
    file(REMOVE "${link}")
    file(CREATE_LINK "${target_dir}/${name}" "${link}" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
endforeach()
