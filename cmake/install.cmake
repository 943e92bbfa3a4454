# The installed game finds its assets from where its program lies, so it runs from any folder and any prefix.

install(TARGETS bladeling)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bladeling)
install(FILES assets/art/title/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME bladeling.svg)

# The desktop entry names the program in full, and the prefix is known only when installing.
install(CODE "
    file(REAL_PATH \"${CMAKE_INSTALL_BINDIR}/bladeling\" program BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/bladeling.desktop.in\" \"${PROJECT_BINARY_DIR}/bladeling.desktop\")")
install(FILES ${PROJECT_BINARY_DIR}/bladeling.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
