# Writes the software catalogue's metainfo to OUT from its template, with the homepage and the
# screenshots only when their addresses are set. Run as cmake -D...=... -P metainfo.cmake, with
# PAIRMIND_APP_ID, PAIRMIND_APP_NAME, PROJECT_VERSION, PAIRMIND_RELEASE_DATE,
# PAIRMIND_HOMEPAGE and PAIRMIND_SCREENSHOTS_URL.
set(PAIRMIND_METAINFO_HOMEPAGE "")
if(NOT PAIRMIND_HOMEPAGE STREQUAL "")
  set(PAIRMIND_METAINFO_HOMEPAGE "  <url type=\"homepage\">${PAIRMIND_HOMEPAGE}</url>\n")
endif()
set(PAIRMIND_METAINFO_SCREENSHOTS "")
if(NOT PAIRMIND_SCREENSHOTS_URL STREQUAL "")
  # One slash between the address and each picture's name, however the address ends.
  string(REGEX REPLACE "/+$" "" PAIRMIND_SCREENSHOTS_URL "${PAIRMIND_SCREENSHOTS_URL}")
  file(READ ${CMAKE_CURRENT_LIST_DIR}/metainfo_screenshots.xml.in shots)
  string(CONFIGURE "${shots}" PAIRMIND_METAINFO_SCREENSHOTS @ONLY)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/${PAIRMIND_APP_ID}.metainfo.xml.in ${OUT} @ONLY)
