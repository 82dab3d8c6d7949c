# Lays resources/ beside the programs.
set(BUNWICK_RESOURCES ${PROJECT_BINARY_DIR}/resources)
file(GLOB_RECURSE shipped CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/resources.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources ${BUNWICK_RESOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/resources.stamp
    DEPENDS ${shipped}
    COMMENT "Copying the resources")
add_custom_target(resources ALL DEPENDS ${PROJECT_BINARY_DIR}/resources.stamp)
