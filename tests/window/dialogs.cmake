# Tests of the settings dialog and the About box, run offscreen.
add_executable(dialogs_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/dialogs_tests_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/japanese_fonts_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/name_byte_limit_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frm_option_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frm_version_test.cpp
)
target_include_directories(dialogs_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(dialogs_tests PRIVATE pairmind_dialogs pairmind_settings Qt6::Test GTest::gtest)
pairmind_warnings(dialogs_tests)
gtest_discover_tests(dialogs_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
