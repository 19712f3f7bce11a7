# The table window frm_Main, which hosts the game and drives the board, piles and dialogs.
add_library(pairmind_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/board_press.cpp
  ${CMAKE_CURRENT_LIST_DIR}/japanese_ui_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_main_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_main_view.cpp
)
target_include_directories(pairmind_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pairmind_window PUBLIC
  pairmind_game pairmind_platform_qt pairmind_board pairmind_dialogs pairmind_assets Qt6::Widgets)
pairmind_warnings(pairmind_window)
