# device_rtmidi: the system's MIDI ports through RtMidi. Kept apart from
# `device` so that the protocol and its tests need no MIDI library.
# Debian's librtmidi-dev ships no CMake package, only a pkg-config file.
find_package(PkgConfig REQUIRED)
pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)

add_library(device_rtmidi STATIC RtMidiSystem.cpp RtMidiSystem.h)
target_compile_features(device_rtmidi PUBLIC cxx_std_20)
target_link_libraries(device_rtmidi PUBLIC device PRIVATE PkgConfig::RTMIDI)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # The quiet probes talk to the ALSA sequencer and the JACK server directly.
  pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
  pkg_check_modules(JACK REQUIRED IMPORTED_TARGET jack)
  target_link_libraries(device_rtmidi PRIVATE PkgConfig::ALSA PkgConfig::JACK)
endif()
