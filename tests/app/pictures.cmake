# The committed device pictures, compiled in from the same resource file the
# editor uses. Included from this folder's CMakeLists.txt.
nubi_add_qtest(PicturesTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PicturesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../assets/pictures.qrc
  LABELS app)
set_target_properties(PicturesTest PROPERTIES AUTORCC ON)
# The caption table is checked against the picture; it is a header of its own.
target_include_directories(PicturesTest PRIVATE ${PROJECT_SOURCE_DIR})

# The application icon in every form the packages install.
find_package(Qt6 REQUIRED COMPONENTS Svg)
nubi_add_qtest(IconsTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IconsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../assets/icons/icons.qrc
  LIBS Qt6::Svg
  LABELS app)
set_target_properties(IconsTest PROPERTIES AUTORCC ON)
target_compile_definitions(IconsTest PRIVATE NUBI_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
