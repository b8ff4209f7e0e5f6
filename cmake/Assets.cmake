# Programs find their files in ../share/minigolf, in the build folder as in an installation:
# assets/ holds what is authored, generated/ what the build makes of it.
set(MINIGOLF_SHARE ${CMAKE_BINARY_DIR}/share/minigolf)
file(MAKE_DIRECTORY ${MINIGOLF_SHARE}/generated)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${MINIGOLF_SHARE}/assets SYMBOLIC)

add_custom_target(assets ALL)

# Each drawing becomes a PNG of the size that its SVG states.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/art/*.svg)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
    set(picture ${MINIGOLF_SHARE}/generated/${picture})
    add_custom_command(OUTPUT ${picture} DEPENDS assets/${drawing} COMMENT "Rasterising ${drawing}" VERBATIM
        COMMAND ${RSVG_CONVERT} ${CMAKE_SOURCE_DIR}/assets/${drawing} --output ${picture})
    target_sources(assets PRIVATE ${picture})
endforeach()

find_path(MPLUS_FOLDER Mplus1-Black.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
file(COPY ${MPLUS_FOLDER}/Mplus1-Black.otf ${MPLUS_FOLDER}/Mplus1-ExtraBold.otf
    DESTINATION ${MINIGOLF_SHARE}/generated/fonts)
file(GLOB fonts RELATIVE ${MINIGOLF_SHARE} ${MINIGOLF_SHARE}/generated/fonts/*)

# What the game looks for when it starts.
file(GLOB_RECURSE needed CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} assets/*.json assets/*.ogg)
list(TRANSFORM drawings REPLACE "(.*)svg$" "generated/\\1png" OUTPUT_VARIABLE pictures)
string(JOIN "\n" needed ${needed} ${pictures} ${fonts})
file(CONFIGURE OUTPUT ${MINIGOLF_SHARE}/generated/files.txt CONTENT "${needed}\n")
