# The layout of the build folder, so that the programs find their files under any prefix.
# The driver comes along so that the installed game can be played headless, as its tests do.
install(TARGETS minigolf minigolf-server minigolf-drive DESTINATION bin)
install(DIRECTORY assets ${MINIGOLF_SHARE}/generated DESTINATION share/minigolf)
install(FILES assets/minigolf.desktop DESTINATION share/applications)
install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME minigolf.svg)
# For the menus that draw no SVG; the drawing states 256 pixels.
install(FILES ${MINIGOLF_SHARE}/generated/art/app/icon.png DESTINATION share/icons/hicolor/256x256/apps
    RENAME minigolf.png)
