# What `cmake --install` puts where (under --prefix, and under DESTDIR when it is set): both
# programs, their manual pages compressed as Debian expects, the copyright and changelog, and for
# the window its desktop entry, AppStream metainfo and icons.
include(GNUInstallDirs)

# SURIETTIVE_APP_ID names the desktop entry, the metainfo and the icons; set it before including.
if(NOT SURIETTIVE_APP_ID)
  message(FATAL_ERROR "SURIETTIVE_APP_ID must be set before including Install.cmake.")
endif()

# Whatever the installing user's umask: directories rwxr-xr-x, as packages need them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(readable_file_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# gzip -9n: maximal compression, and no file name or time stamp in the result, so that two builds
# of the same text give the same bytes.
find_program(GZIP gzip REQUIRED)
function(add_compressed_file source output)
  get_filename_component(uncompressed ${output} NAME_WLE)
  get_filename_component(output_dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output_dir}/${uncompressed}
                     COMMAND ${GZIP} -9nf ${output_dir}/${uncompressed}
                     DEPENDS ${source}
                     VERBATIM)
endfunction()

set(install_data ${PROJECT_SOURCE_DIR}/data)
set(compressed_dir ${PROJECT_BINARY_DIR}/compressed)
set(manual_pages suriettive-count.1)
if(SURIETTIVE_WINDOW)
  list(APPEND manual_pages suriettive.1)
endif()
set(compressed_files)
foreach(page IN LISTS manual_pages)
  add_compressed_file(${PROJECT_SOURCE_DIR}/docs/man/${page} ${compressed_dir}/man/${page}.gz)
  list(APPEND compressed_files ${compressed_dir}/man/${page}.gz)
endforeach()
add_compressed_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog
                    ${compressed_dir}/doc/changelog.gz)
list(APPEND compressed_files ${compressed_dir}/doc/changelog.gz)
add_custom_target(compressed-install-files ALL DEPENDS ${compressed_files})

install(TARGETS suriettive-count RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(page IN LISTS manual_pages)
  install(FILES ${compressed_dir}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          PERMISSIONS ${readable_file_permissions})
endforeach()
# The machine-readable copyright file carries the licence; the changelog is the package's.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${compressed_dir}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} PERMISSIONS ${readable_file_permissions})

if(SURIETTIVE_WINDOW)
  install(TARGETS suriettive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${install_data}/${SURIETTIVE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          PERMISSIONS ${readable_file_permissions})
  install(FILES ${install_data}/${SURIETTIVE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          PERMISSIONS ${readable_file_permissions})
  # The scalable drawing and the PNG sizes rendered from it by scripts/render-icons.sh.
  install(DIRECTORY ${install_data}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILE_PERMISSIONS ${readable_file_permissions}
          DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
endif()
