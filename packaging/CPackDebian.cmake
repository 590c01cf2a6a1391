# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Professor Quellmar")
set(CPACK_PACKAGE_CONTACT "Corvalo developers <corvalo@quellmar.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "meter of what a meeting costs while it runs")
set(CPACK_PACKAGE_DESCRIPTION
    "Corvalo shows what a meeting costs while it runs. Keep a list of attendees
with their hourly cost, tick who is present and press Start: a large meter
counts the time and the money the meeting has cost so far. Meetings can run
on an agenda with a time budget per item, are saved as files, and the agenda
results can be exported for a spreadsheet or copied as a text table.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quellmar.example/corvalo/")
# The libraries the program and its plugins (lib/corvalo: the invitation
# reader, the Live View's server, the history's charts, the sound cues) link
# come from dpkg-shlibdeps; the SVG plugins (icons and artwork), the SQLite
# driver (the meeting history), Qt Multimedia's sound output (the sound cues)
# and the typefaces are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-sqlite, libqt6multimedia6, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
