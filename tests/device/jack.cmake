# RtMidiSystem with no MIDI at all, and the device link on a real JACK
# server. Each JACK test program runs under a server of its own started by
# scripts/with-jack.sh: a client that dies without closing stalls a
# synchronous server for whoever comes next.
if(TARGET device_rtmidi)
  nubi_add_gtest(rtmidi_tests SOURCES RtMidiSystemTest.cpp LIBS device_rtmidi LABELS device)

  find_package(GTest REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)
  foreach(program RtMidiJackTest JackLinkTest)
    add_executable(${program} ${program}.cpp JackTestSupport.h)
    target_link_libraries(${program} PRIVATE device_rtmidi device scene PkgConfig::RTMIDI GTest::gtest GTest::gtest_main)
  endforeach()
  target_compile_definitions(JackLinkTest PRIVATE NUBI_VIRTUAL_DEVICE="$<TARGET_FILE:nubi-virtual-device>")
  add_dependencies(JackLinkTest nubi-virtual-device)

  add_test(NAME jack_rtmidi COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-jack.sh $<TARGET_FILE:RtMidiJackTest>)
  add_test(NAME jack_link COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-jack.sh $<TARGET_FILE:JackLinkTest>)
  # Both harnesses pin their server to the same CPU; one at a time keeps
  # the round trips steady.
  set_tests_properties(jack_rtmidi jack_link PROPERTIES LABELS jack RESOURCE_LOCK jack_cpu TIMEOUT 900)
endif()
