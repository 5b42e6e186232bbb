# Packages and desktop integration. `cpack --config <build>/CPackConfig.cmake` packs what the install rules
# name from an existing build tree: a Debian package on Linux, CPack's default installer (NSIS) on Windows.
set(VESK_APP_ID in.vesk.Client)  # reverse-DNS id: desktop entry, icon and AppStream component share it
set(VESK_PACKAGE_MAINTAINER "VESK <support@vesk.in>" CACHE STRING
    "Maintainer of the Debian package (Name <address>)")
set(VESK_PACKAGE_HOMEPAGE "https://vesk.in/" CACHE STRING "Homepage named by the packages")

# The desktop entry, the icons (one scalable, PNGs for the fixed sizes) and the AppStream metadata, in the
# folders freedesktop.org's specifications name. The PNGs are committed, so building needs no converter.
if(UNIX AND NOT APPLE)
    set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
    install(FILES ${_pkg}/${VESK_APP_ID}.desktop DESTINATION share/applications)
    install(FILES ${_pkg}/${VESK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
    install(FILES ${_pkg}/icons/${VESK_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
    foreach(size IN ITEMS 16 24 32 48 64 128 256 512)
        install(FILES ${_pkg}/icons/${size}x${size}/${VESK_APP_ID}.png
                DESTINATION share/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()

set(CPACK_PACKAGE_NAME VESK)
set(CPACK_PACKAGE_VENDOR VESK)
set(CPACK_PACKAGE_CONTACT "${VESK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${VESK_PACKAGE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Live classes, recordings and courses of a physics coaching institute")
# Lines under 80 characters, as Debian's control files want them (CPack indents them, it does not wrap).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "The desktop client through which the students and teachers of a physics"
    "coaching institute follow and run live classes, watch recordings, browse"
    "courses, and handle assignments, timetables, ratings and suggestions.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY VESK)
set(CPACK_PACKAGE_EXECUTABLES vesk VESK)  # the Start menu shortcut of the Windows installers
set(CPACK_WIX_UPGRADE_GUID 181E3A65-645D-4135-A3D6-1B9371ED8549)  # fixed: a newer MSI replaces an older one
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_PACKAGE_NAME vesk)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vesk_<version>_<architecture>.deb
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VESK_PACKAGE_MAINTAINER}")
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VESK_PACKAGE_HOMEPAGE}")
    # The shared libraries both binaries link (Qt, QCoro, QtKeychain, the C++ runtime) become the
    # dependencies through dpkg-shlibdeps (dpkg-dev; CPack also needs `file` and binutils' readelf).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The emoji picker draws with Noto Color Emoji; nothing links it, so it is only recommended.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-color-emoji)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
