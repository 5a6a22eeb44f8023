# Run as a script: writes the files in FOLDER to the source file OUTPUT, as engine::gl::ShaderSource.
file(GLOB shaders RELATIVE ${FOLDER} ${FOLDER}/*)
set(code "#include <string_view>\n\nnamespace engine::gl {\n\nstd::string_view ShaderSource(std::string_view file)\n{\n")
foreach(shader ${shaders})
    file(READ ${FOLDER}/${shader} text)
    string(APPEND code "    if (file == \"${shader}\")\n        return R\"glsl(${text})glsl\";\n")
endforeach()
file(WRITE ${OUTPUT} "${code}    return {};\n}\n\n}\n")
