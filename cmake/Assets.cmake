# Stages `assets/` beside the programs: our own content, and the maps and fonts of the system.

set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(AURELITH_MAPS_DIR /usr/share/marble/data/maps CACHE PATH "Where NASA's maps are installed")
set(AURELITH_FONTS_DIR /usr/share/fonts CACHE PATH "Where the fonts are installed")

set(staged_assets)

macro(stage_file source name)
  add_custom_command(OUTPUT "${ASSETS_DIR}/${name}" DEPENDS "${source}" VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${ASSETS_DIR}/${name}"
                     COMMENT "Staging ${name}")
  list(APPEND staged_assets "${ASSETS_DIR}/${name}")
endmacro()

macro(stage_folder folder prefix)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${CONTENT_DIR}/${folder}
       ${CONTENT_DIR}/${folder}/*)
  foreach(entry IN LISTS names)
    stage_file("${CONTENT_DIR}/${folder}/${entry}" "${prefix}${entry}")
  endforeach()
endmacro()

# Clips are named by their path below `assets/` itself.
stage_folder(audio "")
stage_folder(bucket bucket/)
stage_folder(shaders shaders/)

stage_file(${AURELITH_MAPS_DIR}/earth/bluemarble/bluemarble.jpg maps/earth-day.jpg)
stage_file(${AURELITH_MAPS_DIR}/earth/citylights/citylights.jpg maps/earth-night.jpg)
stage_file(${AURELITH_MAPS_DIR}/moon/clementine/clementine.jpg maps/moon.jpg)

foreach(weight ExtraLight Regular SemiBold)
  stage_file(${AURELITH_FONTS_DIR}/opentype/inter/Inter-${weight}.otf fonts/Inter-${weight}.otf)
endforeach()
stage_file(${AURELITH_FONTS_DIR}/truetype/dejavu/DejaVuSans.ttf fonts/DejaVuSans.ttf)

# The activation scenes travel as one zip archive.
file(GLOB scene_names CONFIGURE_DEPENDS RELATIVE ${CONTENT_DIR}/scenes ${CONTENT_DIR}/scenes/*.json)
list(TRANSFORM scene_names PREPEND ${CONTENT_DIR}/scenes/ OUTPUT_VARIABLE scene_files)
set(scene_bundle ${ASSETS_DIR}/activations.android)
add_custom_command(OUTPUT ${scene_bundle} DEPENDS ${scene_files} VERBATIM
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}
                   COMMAND ${CMAKE_COMMAND} -E tar cf ${scene_bundle} --format=zip ${scene_names}
                   WORKING_DIRECTORY ${CONTENT_DIR}/scenes COMMENT "Packing the scenes")
list(APPEND staged_assets ${scene_bundle})

# The program refuses to start when one of these is missing; clips may be absent and are logged.
set(required_assets ${staged_assets})
list(FILTER required_assets INCLUDE REGEX "/(fonts|maps|shaders)/|/activations\\.android$")
list(TRANSFORM required_assets REPLACE "^${ASSETS_DIR}/" "")
list(JOIN required_assets "\n" required_text)
file(GENERATE OUTPUT ${ASSETS_DIR}/required.txt CONTENT "${required_text}\n")

add_custom_target(assets ALL DEPENDS ${staged_assets})
install(DIRECTORY ${ASSETS_DIR} DESTINATION .)
