# Where `cmake --install` puts the game, and the package CPack makes of it: a Debian package on
# Linux (program in games/, assets in share/games/ringbound, menu entry, icons, metainfo), a zip
# on Windows (program, its DLLs and an assets folder side by side). The program finds its assets
# from its own folder in both layouts (GameSetup::FindAssets).

set(RINGBOUND_RELEASE_DATE 2027-01-03)
set(RINGBOUND_RELEASE_RFC2822 "Sun, 03 Jan 2027 12:00:00 +0000")
set(RINGBOUND_APP_ID io.github.ringbound.Ringbound)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

if(WIN32)
  set(RINGBOUND_INSTALL_PROGRAM .)
  set(RINGBOUND_INSTALL_ASSETS assets)
else()
  set(RINGBOUND_INSTALL_PROGRAM games)
  set(RINGBOUND_INSTALL_ASSETS share/games/ringbound)
endif()

install(TARGETS ringbound RUNTIME DESTINATION ${RINGBOUND_INSTALL_PROGRAM})
# The translations go as the build compiled them, not as their sources.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${RINGBOUND_INSTALL_ASSETS}
        PATTERN README.md EXCLUDE PATTERN *.po EXCLUDE)
install(FILES ${mo_files} DESTINATION ${RINGBOUND_INSTALL_ASSETS}/locale)

set(CPACK_PACKAGE_NAME ringbound)
set(CPACK_PACKAGE_VENDOR "The Ringbound developers")
set(CPACK_PACKAGE_CONTACT "The Ringbound developers <developers@ringbound.games>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "boss-battle game on a round arena of two rings")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # The DLLs the program loads, found by scripts/package and handed in as a list.
  set(RINGBOUND_WINDOWS_DLLS "" CACHE STRING "DLLs that go beside ringbound.exe in the zip")
  set(RINGBOUND_WINDOWS_LICENCES "" CACHE STRING "Licence files of the libraries in the zip")
  install(FILES ${RINGBOUND_WINDOWS_DLLS} DESTINATION .)
  install(FILES ${RINGBOUND_WINDOWS_LICENCES} DESTINATION licences)
  install(FILES ${packaging}/windows/README.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ringbound-${PROJECT_VERSION}-windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(linux ${packaging}/linux)
  set(generated ${CMAKE_BINARY_DIR}/packaging)
  install(FILES ${linux}/ringbound.desktop DESTINATION share/applications)
  configure_file(${linux}/${RINGBOUND_APP_ID}.metainfo.xml ${generated}/${RINGBOUND_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${generated}/${RINGBOUND_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${packaging}/ringbound.svg DESTINATION share/icons/hicolor/scalable/apps)

  # The copyright file names the game, the compiled-in JSON library and the font, whose own
  # licence (already in the machine-readable form) is appended.
  file(READ ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-DejaVu.txt font_licence)
  string(REGEX REPLACE "^.*\nFiles: \\*\n" "Files: usr/share/games/ringbound/fonts/*\n" font_licence "${font_licence}")
  file(READ ${linux}/copyright.in copyright)
  file(WRITE ${generated}/copyright "${copyright}${font_licence}")
  install(FILES ${generated}/copyright DESTINATION share/doc/ringbound)

  # Debian wants the changelog gzipped without a timestamp, so that builds are reproducible.
  configure_file(${linux}/changelog ${generated}/changelog @ONLY)
  find_program(RINGBOUND_GZIP gzip REQUIRED)
  find_program(RINGBOUND_RSVG rsvg-convert)
  set(icon_files)
  if(RINGBOUND_RSVG)
    foreach(size 16 24 32 48 64 128 256 512)
      set(png ${generated}/icons/${size}x${size}/ringbound.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}x${size}
        COMMAND ${RINGBOUND_RSVG} -w ${size} -h ${size} ${packaging}/ringbound.svg -o ${png}
        DEPENDS ${packaging}/ringbound.svg VERBATIM)
      list(APPEND icon_files ${png})
      install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps OPTIONAL)
    endforeach()
  endif()
  configure_file(${linux}/ringbound.6 ${generated}/ringbound.6 @ONLY)
  foreach(text changelog ringbound.6)
    add_custom_command(OUTPUT ${generated}/${text}.gz
      COMMAND ${RINGBOUND_GZIP} -9nf -k ${generated}/${text}
      DEPENDS ${linux}/${text} VERBATIM)
  endforeach()
  # Built with the package only (scripts/package), not with every build.
  add_custom_target(package_files DEPENDS ${generated}/changelog.gz ${generated}/ringbound.6.gz ${icon_files})
  install(FILES ${generated}/changelog.gz DESTINATION share/doc/ringbound OPTIONAL)
  install(FILES ${generated}/ringbound.6.gz DESTINATION share/man/man6 OPTIONAL)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_PACKAGE_DESCRIPTION
"Each level is a fight against one of ten bosses on a round arena of two
rings of twelve cells: the hero steps from cell to cell around the outer
ring, shoots by itself while standing still, and dodges the bullets that the
boss's attacks put on the rings. Levels are grouped in chapters; a won level
earns a bronze, silver or gold grade.")
endif()

include(CPack)

# The packages as players get them, tested where their tools are (scripts/test installs them):
# each test makes its package with scripts/package first.
if(RINGBOUND_TESTS AND NOT WIN32 AND NOT CMAKE_CROSSCOMPILING)
  execute_process(COMMAND id -u OUTPUT_VARIABLE user_id OUTPUT_STRIP_TRAILING_WHITESPACE)
  # ringbound_tools_found(OUT TOOL...): OUT is ON when every tool is on the PATH.
  function(ringbound_tools_found out)
    set(found ON)
    foreach(tool ${ARGN})
      find_program(RINGBOUND_TOOL_${tool} ${tool})
      if(NOT RINGBOUND_TOOL_${tool})
        set(found OFF)
      endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
  endfunction()
  ringbound_tools_found(deb_tools_found apt-get dpkg-shlibdeps lintian appstreamcli desktop-file-validate rsvg-convert
    xvfb-run import convert)
  if(deb_tools_found AND user_id STREQUAL "0")
    add_test(NAME Packaging.InstalledDeb COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/installed_deb.sh)
    # Both tests build the Linux package in the same folder, so they take turns.
    set_tests_properties(Packaging.InstalledDeb PROPERTIES TIMEOUT 1200 RESOURCE_LOCK package_build)
    ringbound_tools_found(windows_tools_found x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-strip wine wineboot
      wineserver unzip)
    if(windows_tools_found)
      add_test(NAME Packaging.WindowsUnderWine COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/windows_wine.sh)
      set_tests_properties(Packaging.WindowsUnderWine PROPERTIES TIMEOUT 1800 RESOURCE_LOCK package_build)
    endif()
  endif()
endif()
