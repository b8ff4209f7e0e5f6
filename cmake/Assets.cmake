# Programs find their files in ../share/minigolf, in the build folder as in an installation:
# assets/ holds what is authored, generated/ what the build makes of it.
set(MINIGOLF_SHARE ${CMAKE_BINARY_DIR}/share/minigolf)
file(MAKE_DIRECTORY ${MINIGOLF_SHARE}/generated)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${MINIGOLF_SHARE}/assets SYMBOLIC)

add_custom_target(assets ALL)
