# The Debian package: `cpack -G DEB` in the build folder makes
# korvanta_<version>_amd64.deb from the install rules. dpkg-shlibdeps finds the
# libraries the program links; the rest is what it uses at run time without
# linking: the desktop's bell for a missing recording, xdg-open for the web
# link, the fonts its fixed layout was measured with, and Qt SQL's SQLite
# driver, a plugin, for the learners' file. Qt Charts, which draws the
# Progress page, is linked and so found by dpkg-shlibdeps, and named as well.
set(CPACK_PACKAGE_NAME korvanta)
set(CPACK_PACKAGE_VENDOR "Korvanta developers")
set(CPACK_PACKAGE_CONTACT "Korvanta developers <developers@korvanta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the English names of letters and digits")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvanta trains the ear for spelled English: the names of the letters A to Z\n\
and the digits 0 to 9, as they sound when a word is spelled. It practises in\n\
four modes (Listening, Listening: groups, Reading, Learn spelling), and six\n\
boxes bring the letters a learner confuses back more often. The interface\n\
speaks Czech, English and Slovak.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://korvanta.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "sound-theme-freedesktop, xdg-utils, fonts-liberation2, fonts-dejavu-core, libqt6sql6-sqlite, \
libqt6charts6")

include(CPack)
