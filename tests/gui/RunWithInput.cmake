# Runs PROGRAM with ARGS ('|'-separated) and INPUT (one line) on standard input, and
# prints what it wrote, so that a test can match it. Fails when the program does, unless
# STATUS says which failure to expect.
string(REPLACE "|" ";" args "${ARGS}")
# A file of its own for each run: tests with the same arguments in other locales run
# at the same time, and one must not remove the other's input.
string(MD5 tag "${ARGS}")
string(RANDOM LENGTH 16 unique)
set(input ${CMAKE_CURRENT_BINARY_DIR}/cli-input-${tag}-${unique}.txt)
file(WRITE ${input} "${INPUT}\n")
execute_process(COMMAND ${PROGRAM} ${args}
    INPUT_FILE ${input}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(REMOVE ${input})
message("${out}${err}")
# STATUS, when given, is the exit status expected (2 for an error the program reports).
if(DEFINED STATUS)
    if(NOT status EQUAL STATUS)
        message(FATAL_ERROR "${PROGRAM} ${args} exited with ${status}, not ${STATUS}")
    endif()
elseif(status GREATER 1)
    message(FATAL_ERROR "${PROGRAM} ${args} exited with ${status}")
endif()
