# Install rules and the Debian package. Included from the top-level
# CMakeLists.txt after every folder, so that programs added by any folder
# (the editor, nubi, nubi-virtual-device) are seen here.
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

set(NUBI_MAINTAINER "The Pavox Nubi editor developers <developers@pavox-nubi.example.org>"
  CACHE STRING "The package's Maintainer field and the changelog's signature: name <address>")

set(nubi_linux_dir ${CMAKE_CURRENT_LIST_DIR}/linux)
set(nubi_man_dir ${CMAKE_CURRENT_LIST_DIR}/man)
set(nubi_out ${PROJECT_BINARY_DIR}/packaging)
set(nubi_desktop_file ${nubi_linux_dir}/${NUBI_APPSTREAM_ID}.desktop)
set(nubi_mime_file ${nubi_linux_dir}/pavox-nubi-mime.xml)

set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/LICENSE)
nubi_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md "${NUBI_MAINTAINER}" nubi_debian_changelog
  NUBI_APPSTREAM_RELEASES nubi_newest_release)
if(NOT nubi_newest_release STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${nubi_newest_release}, the project's version "
    "${PROJECT_VERSION}: add a section for ${PROJECT_VERSION}")
endif()
configure_file(${nubi_linux_dir}/${NUBI_APPSTREAM_ID}.metainfo.xml.in ${NUBI_METAINFO_FILE} @ONLY)

# The machine-readable copyright file, from LICENSE: its copyright line and
# the licence text after it, each line indented, empty lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE nubi_license)
if(NOT nubi_license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c) ...\" line followed by the licence text")
endif()
set(NUBI_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" NUBI_LICENSE_TEXT "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " NUBI_LICENSE_TEXT " ${NUBI_LICENSE_TEXT}")
configure_file(${nubi_linux_dir}/copyright.in ${nubi_out}/copyright @ONLY)

# Files that Debian wants compressed (gzip -9, no name or time stamp, so that
# two builds give the same bytes): made by the build, installed from there.
add_custom_target(nubi-compressed ALL)
function(nubi_compressed file)
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file} VERBATIM)
  get_filename_component(name ${file} NAME)
  add_custom_target(nubi-compressed-${name} DEPENDS ${file}.gz)
  add_dependencies(nubi-compressed nubi-compressed-${name})
endfunction()

if(UNIX AND NOT APPLE)
  file(WRITE ${nubi_out}/changelog.new "${nubi_debian_changelog}")
  file(COPY_FILE ${nubi_out}/changelog.new ${nubi_out}/changelog ONLY_IF_DIFFERENT)
  nubi_compressed(${nubi_out}/changelog)
endif()

# nubi_man_page(PROGRAM): its page with the version put in.
function(nubi_man_page program)
  if(UNIX AND NOT APPLE)
    configure_file(${nubi_man_dir}/${program}.1.in ${nubi_out}/man/${program}.1 @ONLY)
    nubi_compressed(${nubi_out}/man/${program}.1)
    install(FILES ${nubi_out}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endfunction()

if(TARGET pavox-nubi)
  install(TARGETS pavox-nubi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
  # Only the start-up files: the pictures are compiled in.
  install(FILES ${NUBI_STARTUP_FILES} DESTINATION ${NUBI_DATA_DIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/templates DESTINATION ${NUBI_DATA_DIR})
  if(UNIX AND NOT APPLE)
    install(FILES ${nubi_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${NUBI_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${nubi_mime_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME pavox-nubi.xml)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  endif()
  nubi_man_page(pavox-nubi)
endif()

foreach(tool nubi nubi-virtual-device)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # nubi's page names installed paths: tools/nubi makes it at install time.
    if(NOT tool STREQUAL "nubi")
      nubi_man_page(${tool})
    endif()
  endif()
endforeach()

if(UNIX AND NOT APPLE)
  install(FILES ${nubi_out}/copyright ${nubi_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pavox-nubi)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pavox-nubi RENAME copyright)
endif()

# nubi_wrap(TEXT OUT): TEXT broken into lines of at most 79 characters, for
# the package's long description (one blank before each line makes 80).
function(nubi_wrap text out)
  string(REPLACE " " ";" words "${text}")
  set(result "")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER 79)
      string(APPEND result "${line}\n")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${out} "${result}${line}" PARENT_SCOPE)
endfunction()

# The .deb: cpack --preset default (from the build folder: cpack -G DEB).
set(CPACK_PACKAGE_NAME pavox-nubi)
set(CPACK_PACKAGE_VENDOR "The Pavox Nubi editor developers")
set(CPACK_PACKAGE_CONTACT "${NUBI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NUBI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NUBI_WEB_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the scenes of the Pavox Nubi MIDI controller")
set(nubi_description
  "Shows a picture of the Pavox Nubi with a caption over every control, edits each control's settings, keeps the \
four scenes in .nubi scene files, and reads them from the device and sends them to it over MIDI.")
if(TARGET nubi)
  string(APPEND nubi_description " The nubi command does the same from the command line.")
endif()
if(TARGET nubi-virtual-device)
  string(APPEND nubi_description
    " nubi-virtual-device is a simulated device for trying the editor without the hardware.")
endif()
nubi_wrap("${nubi_description}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The libraries come from dpkg-shlibdeps; what is loaded at run time, not
# linked, is named here: the window system plugins, and the Arial-metric
# fonts the window's layout is made for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's own dialog texts in the user's language, and glyphs for the Japanese translation.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-droid-fallback")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "jackd2")
include(CPack)
