# Read by cpack before it builds the Debian package (CPACK_PROJECT_CONFIG_FILE):
# the package's Depends from dpkg-shlibdeps over the built programs.
#
# CPack's own dpkg-shlibdeps run would do the same, but where it finds a library
# below usr/lib it also writes a postinst and postrm that call ldconfig. Ours
# lies in the private lib/kurvilo, which ldconfig never reads; those scripts
# would be useless (lintian: maintscript-calls-ldconfig).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(arbeit "${CPACK_KURVILO_BINAERVERZEICHNIS}/../_CPack_Packages/abhaengigkeiten")
  # dpkg-shlibdeps wants a debian/control beside it. The control library comes
  # from no package, so it has no dependency information: that is no fault.
  file(MAKE_DIRECTORY "${arbeit}/debian")
  file(WRITE "${arbeit}/debian/control" "")
  set(dateien)
  foreach(name IN LISTS CPACK_KURVILO_ELF_DATEIEN)
    list(APPEND dateien "${CPACK_KURVILO_BINAERVERZEICHNIS}/${name}")
  endforeach()
  execute_process(
    COMMAND dpkg-shlibdeps "-l${CPACK_KURVILO_BINAERVERZEICHNIS}" --ignore-missing-info -O ${dateien}
    WORKING_DIRECTORY "${arbeit}"
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE ergebnis
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT ergebnis EQUAL 0 OR NOT ausgabe MATCHES "shlibs:Depends=(.+)")
    message(FATAL_ERROR "dpkg-shlibdeps: ${fehler}${ausgabe}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
endif()
