# The board painting: picture surfaces and the card drawing operations.
add_library(pairmind_board STATIC
  ${CMAKE_CURRENT_LIST_DIR}/picture_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_painter.cpp
)
target_include_directories(pairmind_board PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pairmind_board PUBLIC Qt6::Widgets pairmind_assets)
pairmind_warnings(pairmind_board)
