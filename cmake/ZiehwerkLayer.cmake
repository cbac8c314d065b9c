# ziehwerk_layer(NAME [INTERFACE] SOURCES ... LINKS ...): the library ziehwerk_NAME from the
# folder src/NAME, its sources named relative to that folder. Its include root holds only a link
# named NAME to that folder, so "#include "NAME/..."" finds it and nothing else does.
# The folders live under ZIEHWERK_SOURCE_DIR (default: the project's src/), so that the fuzz build
# can declare the same libraries from the same lists.
function(ziehwerk_layer name)
    if(NOT ZIEHWERK_SOURCE_DIR)
        set(ZIEHWERK_SOURCE_DIR ${PROJECT_SOURCE_DIR}/src)
    endif()
    cmake_parse_arguments(LAYER "INTERFACE" "" "SOURCES;LINKS" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/include-roots/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${ZIEHWERK_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
    if(LAYER_INTERFACE)
        add_library(ziehwerk_${name} INTERFACE)
        target_include_directories(ziehwerk_${name} INTERFACE ${root})
        target_link_libraries(ziehwerk_${name} INTERFACE ziehwerk_options ${LAYER_LINKS})
    else()
        list(TRANSFORM LAYER_SOURCES PREPEND ${ZIEHWERK_SOURCE_DIR}/${name}/)
        add_library(ziehwerk_${name} STATIC ${LAYER_SOURCES})
        target_include_directories(ziehwerk_${name} PUBLIC ${root})
        target_link_libraries(ziehwerk_${name} PUBLIC ziehwerk_options ${LAYER_LINKS})
    endif()
endfunction()
