# Windows and macOS settings of the editor executable; included from
# app/CMakeLists.txt after the target is made.
if(WIN32)
  # A GUI program: no console window comes up beside it.
  set_target_properties(pavox-nubi PROPERTIES WIN32_EXECUTABLE ON)
  # rc looks for the icon from the folder it runs in, so the path is made absolute.
  configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/pavox-nubi.rc.in ${CMAKE_CURRENT_BINARY_DIR}/pavox-nubi.rc @ONLY)
  target_sources(pavox-nubi PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/pavox-nubi.rc)
endif()

if(APPLE)
  set(icns ${PROJECT_SOURCE_DIR}/assets/icons/pavox-nubi.icns)
  set_source_files_properties(${icns} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
  # The data folder of a bundle: share/pavox-nubi under Contents, where the
  # path from the executable (Contents/MacOS) leads.
  set_source_files_properties(${NUBI_STARTUP_FILES} PROPERTIES MACOSX_PACKAGE_LOCATION share/pavox-nubi)
  target_sources(pavox-nubi PRIVATE ${icns} ${NUBI_STARTUP_FILES})
  set_target_properties(pavox-nubi PROPERTIES
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_LIST_DIR}/macos/Info.plist.in
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION})
endif()
