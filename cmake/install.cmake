# Installing the game the Linux way, and its Debian package:
#   cmake --install build --prefix P    P/bin/roomlock, its data in P/share/roomlock (found from the
#                                        binary's own place), the menu entry, icons, metainfo, man page
#   cpack --config build/CPackConfig.cmake -G DEB
include(GNUInstallDirs)

set(ROOMLOCK_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/roomlock)

install(TARGETS roomlock RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game's data: what the game reads, without the scripts and notes that write it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${ROOMLOCK_DATA_DESTINATION}
        PATTERN source EXCLUDE
        PATTERN __pycache__ EXCLUDE
        PATTERN "*.md" EXCLUDE
        PATTERN "*.py" EXCLUDE)
# The music themes play from their Ogg files; their WAVs (kept for the synthesiser's loop checks)
# stay out of the package.
get_property(roomlock_music GLOBAL PROPERTY ROOMLOCK_MUSIC_NAMES)
set(roomlock_music_wavs)
foreach(name IN LISTS roomlock_music)
  list(APPEND roomlock_music_wavs PATTERN "${name}.wav" EXCLUDE)
endforeach()
install(DIRECTORY ${ROOMLOCK_SOUNDS_DIR}/ DESTINATION ${ROOMLOCK_DATA_DESTINATION}/sounds
        FILES_MATCHING PATTERN "*.wav" PATTERN "*.ogg" ${roomlock_music_wavs})

# The desktop: menu entry, icons (rendered sizes and the scalable original), software-centre
# metadata, manual page.
set(ROOMLOCK_DIST ${PROJECT_SOURCE_DIR}/dist/linux)
install(FILES ${ROOMLOCK_DIST}/${ROOMLOCK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${ROOMLOCK_DIST}/${ROOMLOCK_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/dist/${ROOMLOCK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${ROOMLOCK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ROOMLOCK_ICONS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ROOMLOCK_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ROOMLOCK_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/docs/roomlock.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: the install above under /usr, depending on the runtime libraries the
# binary links (found by dpkg-shlibdeps) and the font it draws its texts with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roomlock)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escape-the-room puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Open the double doors of room after room: find and combine items, crack codes on keypads and solve the puzzles that slide in over the room. With a hidden-object mode, hints, four languages and saved progress.")
set(CPACK_PACKAGE_CONTACT "Roomlock developers <roomlock@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_STRIP_FILES ON)
include(CPack)
