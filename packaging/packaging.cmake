# Morphane installed like a desktop program, and its Debian package.
#
# Included at the end of the top-level CMakeLists.txt, once the programs
# morphane and morphane-resize and the resource collection exist
# (MORPHANE_GUIDE_PAGE comes from resources/resources.cmake).
#
# Installs (paths under the prefix, /usr in the package):
#   bin/morphane, bin/morphane-resize
#   share/applications/com.ombrel.Morphane.desktop
#   share/metainfo/com.ombrel.Morphane.metainfo.xml
#   share/icons/hicolor/scalable/apps/morphane.svg and NxN/apps/morphane.png
#   share/man/man1/morphane.1.gz, morphane-resize.1.gz
#   share/bash-completion/completions/morphane-resize
#   share/morphane/help/guide.html (the program looks for it there)
#   share/doc/morphane/copyright, changelog.gz
#
# Targets (none of them part of a normal build):
#   morphane_package_data   the manual pages and the compressed changelog;
#                           the install rules expect them
#   deb                     builds the programs and the data, then runs cpack:
#                           build/morphane_<version>_amd64.deb

include(GNUInstallDirs)
if(NOT UNIX OR APPLE)
    install(TARGETS morphane morphane-resize RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    return()
endif()

set(_morphane_pkg_src "${CMAKE_CURRENT_LIST_DIR}")
set(_morphane_pkg_out "${CMAKE_CURRENT_BINARY_DIR}/packaging")
set(_morphane_platform "${CMAKE_CURRENT_SOURCE_DIR}/resources/platform")
set(MORPHANE_HOMEPAGE "https://www.ombrel.com/morphane")
set(MORPHANE_MAINTAINER "Ombrel <morphane@ombrel.com>")
set(MORPHANE_APP_ID "com.ombrel.Morphane")
# Debian's documentation folder is named after the package, not the project.
set(_morphane_docdir "${CMAKE_INSTALL_DATADIR}/doc/morphane")
file(MAKE_DIRECTORY "${_morphane_pkg_out}")

install(TARGETS morphane morphane-resize RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${_morphane_platform}/${MORPHANE_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${_morphane_pkg_src}/${MORPHANE_APP_ID}.metainfo.xml.in"
    "${_morphane_pkg_out}/${MORPHANE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${_morphane_pkg_out}/${MORPHANE_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

install(FILES "${_morphane_platform}/morphane.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(_size 16 22 24 32 48 64 128 256)
    install(FILES "${_morphane_platform}/icons/${_size}x${_size}/morphane.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps")
endforeach()

install(FILES "${_morphane_pkg_src}/morphane-resize.bash"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
    RENAME morphane-resize)
install(FILES "${MORPHANE_GUIDE_PAGE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/morphane/help")
install(FILES "${_morphane_pkg_src}/copyright" DESTINATION "${_morphane_docdir}")

# The manual pages are written by help2man from the programs' own --help and
# --version, so that their options cannot drift from the programs'; the
# .h2m files add the sections --help does not hold. The programs run in the
# C locale with an empty settings store, so that neither the builder's
# language nor a stored one reaches the pages.
find_program(MORPHANE_HELP2MAN help2man)
find_program(MORPHANE_GZIP gzip)
set(_morphane_manuals)
set(_morphane_manual_names
    "morphane|content-aware image resizer"
    "morphane-resize|resize pictures by seam carving from the command line")
foreach(_entry IN LISTS _morphane_manual_names)
    string(REPLACE "|" ";" _entry "${_entry}")
    list(GET _entry 0 _program)
    list(GET _entry 1 _summary)
    set(_page "${_morphane_pkg_out}/${_program}.1")
    add_custom_command(OUTPUT "${_page}.gz"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${_morphane_pkg_out}/settings"
        COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 LANGUAGE= LANG=C.UTF-8
                "XDG_CONFIG_HOME=${_morphane_pkg_out}/settings" QT_QPA_PLATFORM=offscreen
                ASAN_OPTIONS=detect_leaks=0
                "${MORPHANE_HELP2MAN}" --no-info --section=1 "--name=${_summary}"
                "--include=${_morphane_pkg_src}/${_program}.h2m" "--output=${_page}"
                "$<TARGET_FILE:${_program}>"
        COMMAND "${MORPHANE_GZIP}" -9nf "${_page}"
        DEPENDS ${_program} "${_morphane_pkg_src}/${_program}.h2m"
        COMMENT "Writing the manual page ${_program}(1)"
        VERBATIM)
    list(APPEND _morphane_manuals "${_page}.gz")
endforeach()

# Debian wants the package's changelog compressed beside its copyright.
add_custom_command(OUTPUT "${_morphane_pkg_out}/changelog.gz"
    COMMAND "${CMAKE_COMMAND}" -E copy "${_morphane_pkg_src}/changelog" "${_morphane_pkg_out}/changelog"
    COMMAND "${MORPHANE_GZIP}" -9nf "${_morphane_pkg_out}/changelog"
    DEPENDS "${_morphane_pkg_src}/changelog"
    COMMENT "Compressing the changelog"
    VERBATIM)

add_custom_target(morphane_package_data DEPENDS ${_morphane_manuals} "${_morphane_pkg_out}/changelog.gz")
# Without the data (a plain build), an install leaves the pages out rather
# than fail; the package is always made with them.
install(FILES ${_morphane_manuals} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" OPTIONAL)
install(FILES "${_morphane_pkg_out}/changelog.gz" DESTINATION "${_morphane_docdir}" OPTIONAL)

# cpack installs through the preinstall target, which would otherwise build
# everything, the tests too; the deb target builds what the package holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morphane)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR Ombrel)
set(CPACK_PACKAGE_CONTACT "${MORPHANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MORPHANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MORPHANE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "content-aware image resizer
Morphane is a desktop image editor for content-aware resizing. Open a photo,
paint what must survive and what may go first, pick a new width and height,
and the seam-carving engine removes or inserts low-energy seams until the
picture fits, keeping the marked content in proportion. Marked objects can
be removed, every step can be undone, and JPEG, PNG, BMP and TIFF files keep
their EXIF metadata and colour profile. The photos of phones and cameras
open right side up: HEIC, AVIF, JPEG XL, WebP and camera raw files (DNG,
CR2, CR3, NEF, ARW, ORF, RAF, RW2 and more).
.
The package also holds morphane-resize, which resizes pictures the same way
from the command line, without a window.")
# The libraries the programs link come from dpkg-shlibdeps; what they load
# at run time is named here: the SVG icons, the TIFF and WebP readers and
# writers and the HEIF, AVIF, JPEG XL and camera raw readers are Qt
# plug-ins, the face shape model comes with dlib's data, and Qt's own texts
# (standard buttons, command-line help) come translated.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5svg5, qt5-image-formats-plugins, kimageformat-plugins, libdlib-data")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

add_custom_target(deb
    COMMAND "${CMAKE_CPACK_COMMAND}" --config "${CMAKE_CURRENT_BINARY_DIR}/CPackConfig.cmake"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    COMMENT "Building the Debian package"
    VERBATIM)
add_dependencies(deb morphane morphane-resize morphane_package_data)
