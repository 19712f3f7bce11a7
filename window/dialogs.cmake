# The settings dialog, the About box and the Japanese font mapping they share with the main window.
add_library(pairmind_dialogs STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/japanese_fonts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/centre_on_owner.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/name_byte_limit.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frm_option.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frm_version.cpp
)
set_target_properties(pairmind_dialogs PROPERTIES AUTOMOC ON)
target_include_directories(pairmind_dialogs PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pairmind_dialogs PUBLIC Qt6::Widgets pairmind_game PRIVATE pairmind_settings)
# The About box shows the program's icon from the assets' resources once they exist.
if(TARGET pairmind_assets)
  target_link_libraries(pairmind_dialogs PRIVATE pairmind_assets)
endif()
pairmind_warnings(pairmind_dialogs)
