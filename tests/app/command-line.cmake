# Runs the editor with ARGS (space-separated) on the offscreen platform and checks
# its exit status and that its output matches EXPECT.
#   cmake -DPROGRAM=... -DARGS=... -DSTATUS=0 -DEXPECT=regex -P command-line.cmake
set(ENV{QT_QPA_PLATFORM} offscreen)
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 30)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match \"${EXPECT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
