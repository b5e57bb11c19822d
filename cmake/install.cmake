# The game finds its resources at ../share/deep-garrison from its own place, so an installation can be moved.

install(TARGETS deep-garrison DESTINATION bin)
install(DIRECTORY data assets/sounds ${PROJECT_BINARY_DIR}/share/deep-garrison/atlas DESTINATION share/deep-garrison)
install(FILES assets/deep-garrison.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME deep-garrison.svg)
install(FILES README.md assets/CREDITS.md DESTINATION share/doc/deep-garrison)
