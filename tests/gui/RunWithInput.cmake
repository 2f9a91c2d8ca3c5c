# Runs PROGRAM with ARGS ('|'-separated) and INPUT (one line) on standard input, and
# prints what it wrote, so that a test can match it. Fails when the program does.
string(REPLACE "|" ";" args "${ARGS}")
string(MD5 tag "${ARGS}")
set(input ${CMAKE_CURRENT_BINARY_DIR}/cli-input-${tag}.txt)
file(WRITE ${input} "${INPUT}\n")
execute_process(COMMAND ${PROGRAM} ${args}
    INPUT_FILE ${input}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(REMOVE ${input})
message("${out}${err}")
if(status GREATER 1)
    message(FATAL_ERROR "${PROGRAM} ${args} exited with ${status}")
endif()
