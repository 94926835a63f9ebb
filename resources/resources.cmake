# Embedded resources of Morphane: icons, pictures, the style sheet, the
# user's guide and the translation catalogues, compiled into one Qt resource collection named
# "morphane" (C++ registers it with Q_INIT_RESOURCE(morphane)), plus the
# Windows icon and manifest (the Linux desktop files are installed by
# packaging/packaging.cmake).
#
# Included by the top-level CMakeLists.txt before the libraries of the
# layers, with Qt5 (Core, Gui, Widgets, Svg, LinguistTools) already found.
#
# Sets:
#   MORPHANE_RESOURCE_QRC   the generated collection description (.qrc)
#   MORPHANE_GUIDE_PAGE     the user's guide (HTML) made from the README
#   MORPHANE_WIN_RC         Windows only: the executable's .rc file (with MSVC
#                           also the .manifest, which CMake merges); add it to
#                           the sources of the executable
#
# Targets:
#   morphane_resources             the collection, a library needing only
#                                  Qt Core, linked by both programs
#   morphane_update_translations   (manual) runs lupdate over the C++ sources
#                                  to merge new texts into the .ts files;
#                                  tests/tst_translations names every text
#                                  that still needs it or a translation

set(_morphane_res_src "${CMAKE_CURRENT_LIST_DIR}")
set(_morphane_res_out "${CMAKE_CURRENT_BINARY_DIR}/morphane-resources")
file(MAKE_DIRECTORY "${_morphane_res_out}/img" "${_morphane_res_out}/translations")

# Files under img/ that are embedded as they are committed.
set(_morphane_res_static_img
    open.svg save.svg undo.svg redo.svg preferences.png clear.svg run.svg remove.svg faces.svg
    zoom-in.svg normal-view.svg zoom-out.svg zoom-to-fit.svg information.svg
    help.svg eraser.svg green.svg red.svg marker.svg lasso.svg polygon.svg
    arrow-up.svg arrow-down.svg checkbox-indicator.svg radio-indicator.svg
    radio-indicator-checked.svg radio-indicator-focus.svg radio-indicator-checked-focus.svg
    toolbar-extension.svg
    texture.jpg menubar-item.png morphane-icon.png)

# Icons that also get a grey "-disabled" twin, derived at build time so that
# only one drawing per icon is maintained.
set(_morphane_res_disabled_icons
    save undo redo clear run remove faces zoom-in normal-view zoom-out zoom-to-fit)

set(_morphane_res_languages de es fr it ja nb_NO nl pl pt_BR ru)

# Resource path (alias) and file on disk of every entry, in matching order.
set(_morphane_res_aliases)
set(_morphane_res_files)

foreach(_name IN LISTS _morphane_res_static_img)
    list(APPEND _morphane_res_aliases "img/${_name}")
    list(APPEND _morphane_res_files "${_morphane_res_src}/img/${_name}")
endforeach()

set(_morphane_res_disabled_script "${_morphane_res_src}/tools/make-disabled-icon.cmake")
foreach(_icon IN LISTS _morphane_res_disabled_icons)
    set(_in "${_morphane_res_src}/img/${_icon}.svg")
    set(_out "${_morphane_res_out}/img/${_icon}-disabled.svg")
    add_custom_command(OUTPUT "${_out}"
        COMMAND "${CMAKE_COMMAND}" "-DINPUT=${_in}" "-DOUTPUT=${_out}"
                -P "${_morphane_res_disabled_script}"
        DEPENDS "${_in}" "${_morphane_res_disabled_script}"
        COMMENT "Deriving ${_icon}-disabled.svg"
        VERBATIM)
    list(APPEND _morphane_res_aliases "img/${_icon}-disabled.svg")
    list(APPEND _morphane_res_files "${_out}")
endforeach()

# The user's guide, made from the README at build time by a small Qt tool;
# it is embedded for a run from the build tree and installed beside the
# program (share/morphane/help) by the install rules.
add_executable(morphane_guidepage "${_morphane_res_src}/tools/guidepage.cpp")
target_link_libraries(morphane_guidepage PRIVATE Qt5::Gui)
set(MORPHANE_GUIDE_PAGE "${_morphane_res_out}/help/guide.html")
add_custom_command(OUTPUT "${MORPHANE_GUIDE_PAGE}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_morphane_res_out}/help"
    # A sanitizer build's tool must not fail on Qt's own leaks.
    COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
            "$<TARGET_FILE:morphane_guidepage>" "${CMAKE_CURRENT_SOURCE_DIR}/README.md"
            "${MORPHANE_GUIDE_PAGE}"
    DEPENDS morphane_guidepage "${CMAKE_CURRENT_SOURCE_DIR}/README.md"
    COMMENT "Writing the user's guide from the README"
    VERBATIM)
list(APPEND _morphane_res_aliases "help/guide.html")
list(APPEND _morphane_res_files "${MORPHANE_GUIDE_PAGE}")

list(APPEND _morphane_res_aliases "style.css")
list(APPEND _morphane_res_files "${_morphane_res_src}/style.css")

foreach(_lang IN LISTS _morphane_res_languages)
    set(_ts "${_morphane_res_src}/translations/morphane_${_lang}.ts")
    set(_qm "${_morphane_res_out}/translations/morphane_${_lang}.qm")
    add_custom_command(OUTPUT "${_qm}"
        COMMAND Qt5::lrelease -silent "${_ts}" -qm "${_qm}"
        DEPENDS "${_ts}"
        COMMENT "Compiling catalogue morphane_${_lang}.qm"
        VERBATIM)
    list(APPEND _morphane_res_aliases "translations/morphane_${_lang}.qm")
    list(APPEND _morphane_res_files "${_qm}")
endforeach()

# The collection description lives in the build tree because half of its
# files are generated there; aliases give every entry its ":/" path.
set(_qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
list(LENGTH _morphane_res_files _count)
math(EXPR _last "${_count} - 1")
foreach(_i RANGE ${_last})
    list(GET _morphane_res_aliases ${_i} _alias)
    list(GET _morphane_res_files ${_i} _file)
    string(REPLACE "&" "&amp;" _file "${_file}")
    string(REPLACE "<" "&lt;" _file "${_file}")
    string(APPEND _qrc "    <file alias=\"${_alias}\">${_file}</file>\n")
endforeach()
string(APPEND _qrc "</qresource>\n</RCC>\n")
set(MORPHANE_RESOURCE_QRC "${_morphane_res_out}/morphane.qrc")
# Written through configure_file so that an unchanged description keeps its
# time stamp and a re-configure does not force a resource rebuild.
file(WRITE "${_morphane_res_out}/morphane.qrc.tmp" "${_qrc}")
configure_file("${_morphane_res_out}/morphane.qrc.tmp" "${MORPHANE_RESOURCE_QRC}" COPYONLY)

# rcc runs as an explicit command rather than through AUTORCC because its
# inputs are partly generated: listing them all as dependencies makes a
# changed SVG, style sheet or .ts file rebuild the embedded data.
# --no-compress: entries are read often (icons, style sheet) and are small.
# --format-version 1: no file time stamps in the output, so builds of the
# same sources give the same object.
set(_morphane_res_cpp "${_morphane_res_out}/qrc_morphane.cpp")
add_custom_command(OUTPUT "${_morphane_res_cpp}"
    COMMAND Qt5::rcc --name morphane --no-compress --format-version 1
            --output "${_morphane_res_cpp}" "${MORPHANE_RESOURCE_QRC}"
    DEPENDS "${MORPHANE_RESOURCE_QRC}" ${_morphane_res_files}
    COMMENT "Compiling resource collection morphane"
    VERBATIM)
set_source_files_properties("${_morphane_res_cpp}" PROPERTIES
    GENERATED ON
    SKIP_AUTOGEN ON)
add_library(morphane_resources STATIC "${_morphane_res_cpp}")
target_link_libraries(morphane_resources PUBLIC Qt5::Core)

# Manual helper: merge the translatable texts of the C++ sources into the
# catalogues. Run it when code has the texts, or entries still missing in
# the code are marked vanished and drop out of the compiled catalogues.
# A normal build never rewrites the committed .ts files: tst_translations
# runs lupdate over the same folders into a scratch file and fails, naming
# the text, while a catalogue lacks a finished translation of a text the
# code uses or still holds one that the code dropped. New texts come in
# marked unfinished; a vanished entry whose text returns to the code comes
# back finished.
set(_morphane_res_code_dirs)
foreach(_dir app canvas document history cli resize files settings faces workers marks)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${_dir}")
        list(APPEND _morphane_res_code_dirs "${CMAKE_CURRENT_SOURCE_DIR}/${_dir}")
    endif()
endforeach()
set(_morphane_res_ts_files)
foreach(_lang IN LISTS _morphane_res_languages)
    list(APPEND _morphane_res_ts_files "${_morphane_res_src}/translations/morphane_${_lang}.ts")
endforeach()
add_custom_target(morphane_update_translations
    COMMAND Qt5::lupdate -locations none ${_morphane_res_code_dirs}
            -ts ${_morphane_res_ts_files}
    COMMENT "Merging source texts into the translation catalogues"
    VERBATIM)

if(WIN32)
    set(_morphane_res_rc "${_morphane_res_src}/platform/morphane.rc")
    # The .rc names its icon and manifest relative to its own folder, and
    # must be recompiled when either changes.
    set_property(SOURCE "${_morphane_res_rc}" APPEND PROPERTY
        INCLUDE_DIRECTORIES "${_morphane_res_src}/platform")
    set_property(SOURCE "${_morphane_res_rc}" APPEND PROPERTY
        OBJECT_DEPENDS "${_morphane_res_src}/platform/morphane.ico"
                       "${_morphane_res_src}/platform/morphane.manifest")
    set(MORPHANE_WIN_RC "${_morphane_res_rc}")
    if(MSVC)
        # MSVC's link step writes a manifest of its own; CMake merges a
        # .manifest source into it, so the .rc leaves it out there.
        list(APPEND MORPHANE_WIN_RC "${_morphane_res_src}/platform/morphane.manifest")
    endif()
endif()
