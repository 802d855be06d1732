# Install rules and the Debian package. Included from the top-level
# CMakeLists.txt after every folder, so that programs added by any folder
# (the editor, nubi, nubi-virtual-device) are seen here.

# The homepage and screenshot address of the AppStream metadata and the package.
set(NUBI_WEB_URL "https://pavox-nubi.example.org" CACHE STRING "The project's web address, for the AppStream metadata")

set(nubi_linux_dir ${CMAKE_CURRENT_LIST_DIR}/linux)
set(nubi_man_dir ${CMAKE_CURRENT_LIST_DIR}/man)
set(nubi_desktop_file ${nubi_linux_dir}/pavox-nubi.desktop)
set(nubi_mime_file ${nubi_linux_dir}/pavox-nubi-mime.xml)
configure_file(${nubi_linux_dir}/org.pavoxnubi.editor.metainfo.xml.in ${NUBI_METAINFO_FILE} @ONLY)

if(TARGET pavox-nubi)
  install(TARGETS pavox-nubi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
  install(FILES ${NUBI_STARTUP_FILES} ${PROJECT_SOURCE_DIR}/assets/device.jpg ${PROJECT_SOURCE_DIR}/assets/about.jpg
    DESTINATION ${NUBI_DATA_DIR})
  if(UNIX AND NOT APPLE)
    install(FILES ${nubi_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${NUBI_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${nubi_mime_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME pavox-nubi.xml)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/screenshots/window.png DESTINATION ${NUBI_DATA_DIR}/screenshots)
    install(FILES ${nubi_man_dir}/pavox-nubi.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()

foreach(tool nubi nubi-virtual-device)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # nubi makes its own from nubi.1.in (tools/nubi).
    if(UNIX AND NOT APPLE AND EXISTS ${nubi_man_dir}/${tool}.1)
      install(FILES ${nubi_man_dir}/${tool}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pavox-nubi RENAME copyright)

# The .deb: cpack --preset default (from the build folder: cpack -G DEB).
set(CPACK_PACKAGE_NAME pavox-nubi)
set(CPACK_PACKAGE_VENDOR "The Pavox Nubi editor developers")
set(CPACK_PACKAGE_CONTACT "The Pavox Nubi editor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the scenes of the Pavox Nubi MIDI controller")
set(CPACK_PACKAGE_DESCRIPTION
  "Shows a picture of the Pavox Nubi with a caption over every control, edits each control's settings, keeps the \
four scenes in .nubi scene files, and reads them from the device and sends them to it over MIDI.")
if(TARGET nubi)
  string(APPEND CPACK_PACKAGE_DESCRIPTION " The nubi command does the same from the command line.")
endif()
if(TARGET nubi-virtual-device)
  string(APPEND CPACK_PACKAGE_DESCRIPTION
    " nubi-virtual-device is a simulated device for trying the editor without the hardware.")
endif()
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
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "jackd2")
include(CPack)
