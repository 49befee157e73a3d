# The browser build (emcmake cmake, through scripts/web): the same sources as the desktop,
# with the SDL libraries built for WebAssembly, and two programs: the page's game
# (ringbound.js, .wasm, .data) and the headless sim for node (sim.js).

# The game's errors are exceptions: they must be caught in the browser as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# emscripten 3.1.6's C++ library (LLVM 13's) lacks a few C++20 headers and names the game
# uses; web/compat supplies them (the coroutines under their C++20 names, std::bit_cast).
include(CheckIncludeFileCXX)
check_include_file_cxx(coroutine RINGBOUND_HAS_COROUTINE_HEADER)
if(NOT RINGBOUND_HAS_COROUTINE_HEADER)
  include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
  # clang 14 finds the coroutines through their old names and says so at every one.
  add_compile_options(-Wno-deprecated-experimental-coroutine)
endif()

# Where the page's packed files live in its file system (web/page-pre.js points the game there).
set(RINGBOUND_WEB_ASSETS_DIR "/assets")
set(RINGBOUND_WEB_LOCALE_DIR "/locale")

function(ringbound_web_sdl_target target)
  find_package(SDL2 CONFIG REQUIRED)
  find_package(SDL2_image CONFIG REQUIRED)
  find_package(SDL2_ttf CONFIG REQUIRED)
  find_package(SDL2_mixer CONFIG REQUIRED)
  find_package(Vorbis CONFIG REQUIRED)
  target_link_libraries(${target} PUBLIC SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
    SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static Vorbis::vorbisfile)
endfunction()

function(ringbound_web_programs)
  # The JS helpers SDL's own audio and main loop code call (CMake would mangle the `$` on the command line).
  file(WRITE ${CMAKE_BINARY_DIR}/sdl-js-helpers.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  set(common -sALLOW_MEMORY_GROWTH=1 @${CMAKE_BINARY_DIR}/sdl-js-helpers.rsp)

  set_target_properties(ringbound PROPERTIES SUFFIX ".js")
  target_link_options(ringbound PRIVATE ${common} -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=FS --pre-js ${CMAKE_SOURCE_DIR}/web/page-pre.js
    # SHELL: keeps each flag with its value (CMake drops a repeated flag otherwise).
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${RINGBOUND_WEB_ASSETS_DIR}"
    "SHELL:--preload-file ${RINGBOUND_LOCALE_BUILD_DIR}@${RINGBOUND_WEB_LOCALE_DIR}"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/README.md" "SHELL:--exclude-file *.po")
  set_property(TARGET ringbound APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page-pre.js)

  add_executable(ringbound_sim src/app/main.cpp)
  target_link_libraries(ringbound_sim PRIVATE ringbound_app)
  add_dependencies(ringbound_sim ringbound_locale)
  set_target_properties(ringbound_sim PROPERTIES OUTPUT_NAME sim SUFFIX ".js")
  configure_file(${CMAKE_SOURCE_DIR}/web/sim-pre.js.in ${CMAKE_BINARY_DIR}/sim-pre.js @ONLY)
  target_link_options(ringbound_sim PRIVATE ${common} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    --pre-js ${CMAKE_BINARY_DIR}/sim-pre.js)
endfunction()
