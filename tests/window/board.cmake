# Pixel tests of the card sheet, the picture surfaces and the card drawing operations.
add_executable(board_tests
  ${CMAKE_CURRENT_LIST_DIR}/board_tests_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_pixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_sheet_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_surface_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_painter_test.cpp
)
target_link_libraries(board_tests PRIVATE pairmind_board GTest::gtest)
pairmind_warnings(board_tests)
gtest_discover_tests(board_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
