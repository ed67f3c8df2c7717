# Installs the build as a packager does (prefix /usr under a DESTDIR) and checks the tree: exactly
# the expected files, nothing outside the prefix, compressed files without time stamps, and each
# PNG icon of the size its folder names.
# cmake -DBUILD_DIR=<build> -DSTAGING_DIR=<scratch> -DAPP_ID=<id> -DWINDOW=ON|OFF
#       -P InstallCheck.cmake
file(REMOVE_RECURSE "${STAGING_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${STAGING_DIR}"
                        "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed: ${result}")
endif()

set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected
    usr/bin/suriettive-count
    usr/share/man/man1/suriettive-count.1.gz
    usr/share/doc/suriettive/copyright
    usr/share/doc/suriettive/changelog.gz)
if(WINDOW)
  list(APPEND expected
       usr/bin/suriettive
       usr/share/man/man1/suriettive.1.gz
       usr/share/applications/${APP_ID}.desktop
       usr/share/metainfo/${APP_ID}.metainfo.xml
       usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  foreach(size IN LISTS icon_sizes)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
endif()

file(GLOB_RECURSE installed RELATIVE "${STAGING_DIR}" "${STAGING_DIR}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(unexpected ${installed})
  list(REMOVE_ITEM unexpected ${expected})
  message(FATAL_ERROR "installed tree differs: missing [${missing}], unexpected [${unexpected}]")
endif()

# gzip's magic number, and a zero modification time (bytes 4 to 7), as gzip -n writes it.
foreach(path IN LISTS installed)
  if(path MATCHES "\\.gz$")
    file(READ "${STAGING_DIR}/${path}" header HEX LIMIT 8)
    if(NOT header MATCHES "^1f8b08..00000000$")
      message(FATAL_ERROR "${path} is not gzip without a time stamp (header ${header})")
    endif()
  endif()
endforeach()

# A PNG's width and height follow its 8-byte signature and the IHDR chunk's length and type.
if(WINDOW)
  foreach(size IN LISTS icon_sizes)
    set(icon usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    file(READ "${STAGING_DIR}/${icon}" width HEX OFFSET 16 LIMIT 4)
    file(READ "${STAGING_DIR}/${icon}" height HEX OFFSET 20 LIMIT 4)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(FATAL_ERROR "${icon} is ${width} x ${height}, not ${size} x ${size}")
    endif()
  endforeach()
endif()
