# The layout of the build folder, so that the programs find their files under any prefix.
install(TARGETS minigolf minigolf-server DESTINATION bin)
install(DIRECTORY assets ${MINIGOLF_SHARE}/generated DESTINATION share/minigolf)
install(FILES assets/minigolf.desktop DESTINATION share/applications)
install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME minigolf.svg)
