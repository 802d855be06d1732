# The device link over the kernel's ALSA sequencer; run it as
#   scripts/with-alsa-vm.sh <build>/bench/device/alsa_bench
if(TARGET device_rtmidi AND TARGET nubi-virtual-device)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)
  pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
  add_executable(alsa_bench AlsaBench.cpp)
  target_link_libraries(alsa_bench PRIVATE device_rtmidi device PkgConfig::RTMIDI PkgConfig::ALSA benchmark::benchmark)
  target_compile_definitions(alsa_bench PRIVATE NUBI_VIRTUAL_DEVICE="$<TARGET_FILE:nubi-virtual-device>")
  add_dependencies(alsa_bench nubi-virtual-device)
endif()
