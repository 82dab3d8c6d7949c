# Lays resources/ beside the programs.
set(BUNWICK_RESOURCES ${PROJECT_BINARY_DIR}/resources)
file(GLOB_RECURSE shipped CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)

# The fonts come from the system's packages, and ship with their licences.
foreach(font Dosis-ExtraBold.otf LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
    find_file(FONT_${font} ${font} PATH_SUFFIXES share/fonts/opentype/dosis share/fonts/truetype/liberation REQUIRED)
    configure_file(${FONT_${font}} ${BUNWICK_RESOURCES}/fonts/${font} COPYONLY)
endforeach()
foreach(family dosis liberation)
    find_file(LICENCE_${family} fonts-${family}/copyright PATH_SUFFIXES share/doc REQUIRED)
    configure_file(${LICENCE_${family}} ${BUNWICK_RESOURCES}/fonts/LICENCE-${family}.txt COPYONLY)
endforeach()

add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/resources.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources ${BUNWICK_RESOURCES}
    COMMAND ${CMAKE_COMMAND} -DRESOURCES=${BUNWICK_RESOURCES} -P ${CMAKE_CURRENT_LIST_DIR}/WriteManifest.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/resources.stamp
    DEPENDS ${shipped}
    COMMENT "Copying the resources")
add_custom_target(resources ALL DEPENDS ${PROJECT_BINARY_DIR}/resources.stamp)
