# The committed device pictures, compiled in from the same resource file the
# editor uses. Included from this folder's CMakeLists.txt.
nubi_add_qtest(PicturesTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PicturesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../assets/pictures.qrc
  LABELS app)
set_target_properties(PicturesTest PROPERTIES AUTORCC ON)
# The caption table is checked against the picture; it is a header of its own.
target_include_directories(PicturesTest PRIVATE ${PROJECT_SOURCE_DIR})
