# The installed game finds its content in ../share/showman from the program, so the whole tree can be moved.
install(TARGETS showman DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content ${SHOWMAN_BAKED_DIR} DESTINATION share/showman
    REGEX "\\.(svg|abc|recipe)$" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/showman.svg DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the program by its full path, which `cmake --install --prefix` settles only now.
install(CODE "
    get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/showman.desktop.in\" \"${PROJECT_BINARY_DIR}/showman.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/showman.desktop DESTINATION share/applications)

add_test(NAME InstallTest.TheInstalledGameRunsFromAnywhere
    COMMAND ${PROJECT_SOURCE_DIR}/tests/app/installed-game ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
