# The Debian package: `cpack -G DEB` in the build folder. The libraries the programs link
# (Qt 6, libzip, the C++ runtime) become dependencies through dpkg-shlibdeps; Qt's platform
# plugins, which draw the window on the desktop, and Qt's translations are loaded at run time
# and are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plankora)
set(CPACK_PACKAGE_VENDOR "Plankora")
set(CPACK_PACKAGE_CONTACT "Plankora packaging <packages@plankora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for beams of laminated veneer lumber")
set(CPACK_PACKAGE_DESCRIPTION
    "Plankora sizes one beam of laminated veneer lumber: it solves a continuous beam or an\n\
inclined rafter, checks a section in bending, shear, stability and deflection, and scans\n\
the product range for sections that pass.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY plankora)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://plankora.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Russian catalogue: the file dialogs, message-box buttons and text-field menus in Russian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
