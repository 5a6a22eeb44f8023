# Turns the text sources under content/ into what the game loads, at the same paths under <build>/baked/.

set(SHOWMAN_BAKED_DIR ${CMAKE_BINARY_DIR}/baked)
set(content_dir ${PROJECT_SOURCE_DIR}/content)
set(baked_files "")

# Bakes each file that matches GLOBS into one with the given EXTENSION. <in> and <out> in COMMAND stand for the two.
function(bake_each)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "EXTENSION" "GLOBS;COMMAND;DEPENDS")
    list(TRANSFORM arg_GLOBS PREPEND ${content_dir}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${content_dir} ${arg_GLOBS})
    foreach(source IN LISTS sources)
        cmake_path(REPLACE_EXTENSION source LAST_ONLY ${arg_EXTENSION} OUTPUT_VARIABLE name)
        set(output ${SHOWMAN_BAKED_DIR}/${name})
        string(REPLACE "<in>" ${content_dir}/${source} command "${arg_COMMAND}")
        string(REPLACE "<out>" ${output} command "${command}")
        add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${content_dir}/${source} ${arg_DEPENDS}
            COMMENT "Baking ${name}" VERBATIM)
        list(APPEND baked_files ${output})
    endforeach()
    set(baked_files ${baked_files} PARENT_SCOPE)
endfunction()

bake_each(GLOBS art/*.svg EXTENSION png COMMAND rsvg-convert --output <out> <in>)

set(bake_sound ${PROJECT_SOURCE_DIR}/tools/bake-sound)
bake_each(GLOBS sound/*.recipe sound/*.abc EXTENSION ogg COMMAND ${bake_sound} <in> <out> DEPENDS ${bake_sound})

function(copy_font source name)
    set(source /usr/share/fonts/opentype/${source})
    set(output ${SHOWMAN_BAKED_DIR}/fonts/${name}.otf)
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source}
        COMMENT "Copying the font ${name}" VERBATIM)
    set(baked_files ${baked_files} ${output} PARENT_SCOPE)
endfunction()

copy_font(inter/Inter-Regular.otf Inter-Regular)
copy_font(inter/Inter-SemiBold.otf Inter-SemiBold)
copy_font(inter/Inter-Bold.otf Inter-Bold)
copy_font(lobster/lobster.otf Lobster)
copy_font(bebas-neue/BebasNeue-Bold.otf BebasNeue)

# The commit that the version line shows. Git appends to this log whenever HEAD moves; an export has neither.
execute_process(COMMAND git rev-parse --path-format=absolute --git-path logs/HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(EXISTS "${head_log}")
    set(output ${SHOWMAN_BAKED_DIR}/_commit.txt)
    add_custom_command(OUTPUT ${output} COMMAND git log -1 --pretty=format:%H --output=${output} DEPENDS ${head_log}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Noting the commit" VERBATIM)
    list(APPEND baked_files ${output})
endif()

# What was baked from a source that is gone would hide a dangling name until the next clean build.
file(GLOB_RECURSE stale_files ${SHOWMAN_BAKED_DIR}/*)
list(REMOVE_ITEM stale_files ${baked_files})
if(stale_files)
    file(REMOVE ${stale_files})
endif()

add_custom_target(baked ALL DEPENDS ${baked_files})
