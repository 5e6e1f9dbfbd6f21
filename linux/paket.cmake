# The Debian package "kurvilo" from the install rules (linux/CMakeLists.txt):
#     cmake --build build --target package
# Its dependencies come from dpkg-shlibdeps over the built programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurvilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kurvilo")
set(CPACK_PACKAGE_CONTACT "Kurvilo-Entwicklung <entwicklung@kurvilo.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "function plotter with symbolic derivatives and curve discussion")
# CPack indents each line and writes an empty one as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kurvilo plots a function of x, optionally a family of curves with a
parameter a, together with its first and second derivative, which it derives
symbolically and shows as typeset formulas. The curve discussion lists zeros,
extrema and inflection points; the value table lists x, f(x), f'(x) and
f''(x). The user interface is German.

The package holds the desktop program kurvlo, the batch program kurvlo-cli
and the installer that copies the program into a directory of its own.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kurvilo.de/")
# Depends from dpkg-shlibdeps over the programs, the exact engine and the control library of the
# build (the library is the package's own, found there); see abhaengigkeiten.cmake.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_KURVILO_BINAERVERZEICHNIS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_KURVILO_ELF_DATEIEN kurvlo install kurvlo-cli libkurvlo_bwcc.so.2 libkurvlo_exakt.so)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/abhaengigkeiten.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/" "/\\\\.git/")
include(CPack)
