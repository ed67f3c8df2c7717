# The Debian package, made by CPack from what cmake/Install.cmake installs (scripts/package.sh).
set(SURIETTIVE_PACKAGE_MAINTAINER
    "The suriettive authors <maintainers@users.noreply.c-seed-45bb7c64.example>"
    CACHE STRING "Maintainer field of the Debian package")

# The package's version is the changelog's: refuse to pack when they disagree.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^suriettive \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins with \"${changelog_head}\"; "
                      "its first entry must be for version ${PROJECT_VERSION}.")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME suriettive)
set(CPACK_PACKAGE_VENDOR "The suriettive authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripLikeDebian.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the number of surjective functions")
# Lines of at most 80 characters, as Debian's tools show them; an empty line parts paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "A small desktop calculator for one question of combinatorics: how many"
       "functions from a set A of N elements onto a set B of M elements leave no"
       "element of B out. It computes the inclusion-exclusion sum in 80-bit x87"
       "extended floating point, rounded exactly as that format rounds, and shows"
       "counts below 10^15 in plain digits, larger ones in a scientific form with"
       "the locale's decimal separator. The window's texts are Italian."
       ""
       "The package holds the window program suriettive and the command"
       "suriettive-count, which prints the same count for the N and M given on its"
       "command line.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SURIETTIVE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from dpkg-shlibdeps; the window is laid out in Cantarell and needs a Qt platform
# plugin, which Qt's own packages only recommend.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-cantarell, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
