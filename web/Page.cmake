# The page: starwake.html, .js, .wasm and .data (the assets and the font), the page's own
# scripts, its manifest and its icon, all in the build folder, ready to serve as they are.
set(STARWAKE_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(STARWAKE_WEB_DIR ${PROJECT_SOURCE_DIR}/web)
set_target_properties(starwake PROPERTIES SUFFIX ".html")
# SDL2 built outside emscripten's ports: what its port would add at link time, through a
# response file since a shell would eat the '$'.
file(WRITE ${CMAKE_BINARY_DIR}/sdl-link.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
# SHELL: keeps each option with its value (CMake would merge the repeated --preload-file).
target_link_options(starwake PRIVATE
  -sUSE_SDL=0 "@${CMAKE_BINARY_DIR}/sdl-link.rsp"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -lidbfs.js
  "SHELL:--pre-js ${STARWAKE_WEB_DIR}/storage.js"
  "SHELL:--shell-file ${STARWAKE_WEB_DIR}/shell.html" -sMINIFY_HTML=0
  "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${STARWAKE_WEB_FONT}@/fonts/DejaVuSans.ttf")
set_property(TARGET starwake APPEND PROPERTY LINK_DEPENDS
  ${STARWAKE_WEB_DIR}/storage.js ${STARWAKE_WEB_DIR}/shell.html)

# The service worker caches the page under a name that changes with every build of it, so a
# new build replaces the old cache; the names of the page's files are filled in here.
add_custom_command(TARGET starwake POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWEB_DIR=${STARWAKE_WEB_DIR}
          -DICON=${PROJECT_SOURCE_DIR}/dist/icons/starwake.svg -P ${STARWAKE_WEB_DIR}/Stamp.cmake
  VERBATIM)
