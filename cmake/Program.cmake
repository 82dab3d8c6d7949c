# The game's program, and its installation: program and resources side by side, a link in bin/, and a desktop entry.
add_executable(bunwick src/game/main.cpp)
target_link_libraries(bunwick PRIVATE game desktop)
add_dependencies(bunwick resources)

set(home lib/bunwick)
install(TARGETS bunwick DESTINATION ${home})
install(DIRECTORY ${BUNWICK_RESOURCES} DESTINATION ${home})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ../${home}/bunwick ${PROJECT_BINARY_DIR}/install/bunwick SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/bunwick DESTINATION bin)

# The entry names full paths, and the prefix may be chosen as late as the installation.
install(CODE "
    get_filename_component(home \"\${CMAKE_INSTALL_PREFIX}/${home}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/src/desktop/bunwick.desktop.in\" \"${PROJECT_BINARY_DIR}/install/bunwick.desktop\")")
install(FILES ${PROJECT_BINARY_DIR}/install/bunwick.desktop DESTINATION share/applications)
