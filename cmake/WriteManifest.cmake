# Lists the files below RESOURCES, so that the game can name a missing one before it touches the saves.
file(GLOB_RECURSE names RELATIVE ${RESOURCES} ${RESOURCES}/*)
list(REMOVE_ITEM names manifest.txt)
list(JOIN names "\n" lines)
file(WRITE ${RESOURCES}/manifest.txt "${lines}\n")
