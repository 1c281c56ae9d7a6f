# The Debian package of the program: /usr/bin/veltrane, the desktop entry, the metadata and the
# icons (assets/), plus what Debian asks of every package (copyright, changelog, manual page).
# `cpack` makes it from a tree that is already built: scripts/package.sh from a Release tree,
# the package test from the tree the tests run in, so no second build is needed.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(VELTRANE_PACKAGE_MAINTAINER "Veltrane developers <packages@veltrane.app>"
  CACHE STRING "Maintainer field of the Debian package and its changelog")

set(veltrane_package_out ${CMAKE_BINARY_DIR}/package)
execute_process(COMMAND date -u -R -d "${VELTRANE_RELEASE_DATE}"
  OUTPUT_VARIABLE VELTRANE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(cmake/package/changelog.in ${veltrane_package_out}/changelog @ONLY)
configure_file(cmake/package/veltrane.1.in ${veltrane_package_out}/veltrane.1 @ONLY)
# Compressed as Debian wants them: best compression, no name or time stamp in the header, so the
# same sources give the same bytes.
foreach(file changelog veltrane.1)
  execute_process(COMMAND gzip -9nkf ${file} WORKING_DIRECTORY ${veltrane_package_out} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

include(GNUInstallDirs)
install(FILES cmake/package/copyright ${veltrane_package_out}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltrane)
install(FILES ${veltrane_package_out}/veltrane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrane)
set(CPACK_PACKAGE_VENDOR "Veltrane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "risk guard for Bybit USDT-perpetual accounts")
set(CPACK_PACKAGE_DESCRIPTION
  "Veltrane watches one or more Bybit accounts, live or demo, and keeps every
USDT-perpetual position leg and every entry within the ceilings set for the
account. Orders that would break a ceiling are shrunk or cancelled, legs
already over it are cut with reduce-only market orders, and every action goes
to the account's journal. API keys are kept in the desktop's secret store.")
set(CPACK_PACKAGE_CONTACT "${VELTRANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")

# veltrane_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELTRANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELTRANE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The shared libraries through dpkg-shlibdeps; below, what the program loads at run time that is
# no library it links: the QML modules its interface imports or the QML engine loads for them (the
# package test checks this list against both), the fonts its theme names (Noto for the sixteen languages, the icon font),
# Qt's own translations, and the icon theme whose folders the installed icons sit in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(VELTRANE_RUNTIME_PACKAGES
  qml6-module-qtquick
  qml6-module-qtquick-controls
  qml6-module-qtquick-templates
  qml6-module-qtquick-layouts
  qml6-module-qtqml-models
  qml6-module-qtqml-workerscript
  fonts-noto-core
  fonts-noto-cjk
  fonts-material-design-icons-iconfont
  qt6-translations-l10n
  hicolor-icon-theme)
list(JOIN VELTRANE_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# API keys live in a Secret Service; without one the program runs but cannot keep them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc | kwalletmanager")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
