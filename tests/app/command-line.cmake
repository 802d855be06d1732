# Runs the editor with ARGS (space-separated) on the offscreen platform and checks
# its exit status and that its output matches EXPECT. "--no-display" among the
# ARGS is not passed on: the editor then runs with no display and no platform.
#   cmake -DPROGRAM=... -DARGS=... -DSTATUS=0 -DEXPECT=regex -P command-line.cmake
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
list(FIND arguments "--no-display" no_display)
if(no_display GREATER -1)
  list(REMOVE_ITEM arguments "--no-display")
  unset(ENV{QT_QPA_PLATFORM})
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
else()
  set(ENV{QT_QPA_PLATFORM} offscreen)
endif()
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 30)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match \"${EXPECT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
