# A cross build has no GoogleTest for its target system: with
# NUBI_GOOGLETEST_SOURCES (Debian: /usr/src/googletest) it is built from
# those sources with the project's compiler.
set(NUBI_GOOGLETEST_SOURCES "" CACHE PATH "GoogleTest sources to build instead of the installed GoogleTest")
macro(nubi_use_googletest_sources)
  if(NUBI_GOOGLETEST_SOURCES)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Its targets come with their GTest:: names.
    add_subdirectory(${NUBI_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
endmacro()

# nubi_add_gtest(name SOURCES ... LIBS ... [LABELS ...] [LABEL_FILTER pattern]):
# one GoogleTest executable whose tests CTest discovers one by one. With
# LABEL_FILTER (a --gtest_filter pattern) only the matching tests get LABELS.
function(nubi_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL_FILTER" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT TARGET GTest::gtest)
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(ARG_LABEL_FILTER)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${ARG_LABEL_FILTER}"
      PROPERTIES LABELS "${ARG_LABELS}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "-${ARG_LABEL_FILTER}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# The window's tests run on a session bus of their own (dbus-run-session,
# Debian package dbus-daemon): with no session bus at all, Qt's desktop
# integration leaves one allocation of libdbus behind, which LeakSanitizer
# reports as a failure. NUBI_SESSION_BUS is the command prefix, empty
# where the program is missing.
find_program(NUBI_DBUS_RUN_SESSION dbus-run-session)
if(NUBI_DBUS_RUN_SESSION)
  set(NUBI_SESSION_BUS ${NUBI_DBUS_RUN_SESSION} --)
else()
  set(NUBI_SESSION_BUS "")
endif()

# nubi_add_qtest(name SOURCES ... LIBS ...): one Qt Test executable, run on
# the offscreen platform so that no display is needed.
function(nubi_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${NUBI_SESSION_BUS} $<TARGET_FILE:${name}>)
  # A runtime and a config folder per test program: the device lock and the
  # remembered ports are the user's otherwise, and tests run side by side.
  set(home ${CMAKE_CURRENT_BINARY_DIR}/${name}.home)
  file(MAKE_DIRECTORY ${home}/run ${home}/config)
  file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${home}/run;XDG_CONFIG_HOME=${home}/config")
endfunction()
