# Derives the disabled form of a white icon at build time: the same SVG with
# every "#FFFFFF" replaced by the grey "#969696" and nothing else touched, so
# the two files can never drift apart.
#
#   cmake -DINPUT=img/zoom-in.svg -DOUTPUT=zoom-in-disabled.svg -P make-disabled-icon.cmake

if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
    message(FATAL_ERROR "usage: cmake -DINPUT=<icon.svg> -DOUTPUT=<icon-disabled.svg> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(READ "${INPUT}" svg)
# An icon without the literal white would give a disabled form that does not
# look disabled; stop the build rather than embed it.
string(FIND "${svg}" "#FFFFFF" white_at)
if(white_at EQUAL -1)
    message(FATAL_ERROR "${INPUT} has no #FFFFFF paint to turn grey")
endif()
string(REPLACE "#FFFFFF" "#969696" svg "${svg}")
file(WRITE "${OUTPUT}" "${svg}")
