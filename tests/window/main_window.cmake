# Tests of the table window, run offscreen, and of the whole program in a virtual X server.
add_executable(main_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/main_window_tests_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test_platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_main_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_main_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_main_events_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_press_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/whole_game_test.cpp
)
target_include_directories(main_window_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(main_window_tests PRIVATE pairmind_window Qt6::Test GTest::gmock GTest::gtest)
pairmind_warnings(main_window_tests)
gtest_discover_tests(main_window_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The whole program in a virtual X server, driven with real X input.
find_path(XCB_INCLUDE_DIR xcb/xcb.h)
find_library(XCB_LIBRARY xcb)
if(TARGET pairmind AND XCB_INCLUDE_DIR AND XCB_LIBRARY)
  add_executable(x_close_request ${CMAKE_CURRENT_LIST_DIR}/x_close_request.cpp)
  target_include_directories(x_close_request PRIVATE ${XCB_INCLUDE_DIR})
  target_link_libraries(x_close_request PRIVATE ${XCB_LIBRARY})
  pairmind_warnings(x_close_request)
  add_test(NAME pairmind_xvfb
    COMMAND xvfb-run -a -s "-screen 0 1024x768x24"
            ${CMAKE_CURRENT_LIST_DIR}/pairmind_xvfb_test.sh
            $<TARGET_FILE:pairmind> $<TARGET_FILE:x_close_request>)
  set_tests_properties(pairmind_xvfb PROPERTIES LABELS xvfb TIMEOUT 60)
endif()
