# A read over JACK against nubi-virtual-device beside bare RtMidi; run it as
#   scripts/with-jack.sh <build>/bench/device/jack_bench
if(TARGET device_rtmidi AND TARGET nubi-virtual-device)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)
  add_executable(jack_bench JackBench.cpp)
  target_link_libraries(jack_bench PRIVATE device_rtmidi device PkgConfig::RTMIDI benchmark::benchmark)
  target_compile_definitions(jack_bench PRIVATE NUBI_VIRTUAL_DEVICE="$<TARGET_FILE:nubi-virtual-device>")
  add_dependencies(jack_bench nubi-virtual-device)
endif()
