# Installs the built program into a scratch prefix and checks that the executable, the desktop
# entry and a 32 x 32 icon land where desktops look for them.
# cmake -DBUILD_DIR=<build folder> -DPREFIX=<scratch folder> -P InstallCheck.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed: ${result}")
endif()

set(icon share/icons/hicolor/32x32/apps/suriettive.png)
foreach(path bin/suriettive share/applications/suriettive.desktop ${icon})
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# A PNG's width and height follow its 8-byte signature and the IHDR chunk's length and type.
file(READ "${PREFIX}/${icon}" size HEX OFFSET 16 LIMIT 8)
if(NOT size STREQUAL "0000002000000020")
  message(FATAL_ERROR "${icon} is not a 32 x 32 PNG (width and height bytes ${size})")
endif()
