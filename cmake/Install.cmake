# Where `cmake --install` puts the window program: the executable, its desktop entry and its icon
# in the standard places. Include it after shell/ has defined the `suriettive` target.
include(GNUInstallDirs)

# SURIETTIVE_ICON_PNG: the program's 32 x 32 PNG icon; set it before including this file.
if(NOT DEFINED SURIETTIVE_ICON_PNG OR NOT EXISTS "${SURIETTIVE_ICON_PNG}")
  message(FATAL_ERROR "SURIETTIVE_ICON_PNG must name the program's 32 x 32 PNG icon; "
                      "it is \"${SURIETTIVE_ICON_PNG}\".")
endif()

install(TARGETS suriettive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../shell/suriettive.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SURIETTIVE_ICON_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME suriettive.png)
