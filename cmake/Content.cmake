# Sprites are drawn as SVG and rasterised, at the size each file states, into sprites/ beside the programs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB drawings CONFIGURE_DEPENDS content/sprites/*.svg)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/sprites)

foreach(drawing ${drawings})
    get_filename_component(name ${drawing} NAME_WLE)
    set(sprite ${PROJECT_BINARY_DIR}/sprites/${name}.png)
    add_custom_command(OUTPUT ${sprite} DEPENDS ${drawing} COMMENT "Rasterising ${name}"
        COMMAND ${RSVG_CONVERT} --output ${sprite} ${drawing})
    list(APPEND sprites ${sprite})
endforeach()
add_custom_target(sprites ALL DEPENDS ${sprites})

# The programs find their content beside themselves, whatever the working folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
