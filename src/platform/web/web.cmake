# The browser build, configured with emcmake by tools/web.sh: the shared
# runtime, game and app code with the web platform, linked into game.js +
# game.wasm, with the start-up assets packed into game.data. tools/web.sh
# passes LATCHKEY_JSON_INCLUDE (a folder holding nlohmann/json.hpp) and
# LATCHKEY_WEB_START (the start-up assets, packed as /assets). The page keeps
# the progress folder in IndexedDB itself (web/page.js), so the file system is
# the plain in-memory one.

# Link-time optimisation and -Oz: the wasm is most of what a phone fetches
# before the first frame (about 12 KB less compressed than -Os alone).
set(LATCHKEY_WEB_FLAGS -fwasm-exceptions -flto)
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
add_compile_options(${LATCHKEY_WEB_FLAGS})
include_directories(SYSTEM ${LATCHKEY_JSON_INCLUDE})

file(GLOB_RECURSE RUNTIME_SOURCES CONFIGURE_DEPENDS src/runtime/*.cpp)
file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS src/core/*.cpp src/game/*.cpp src/puzzles/*.cpp src/ads/*.cpp)
file(GLOB APP_SHARED_SOURCES CONFIGURE_DEPENDS src/app/shared/*.cpp src/app/assembly/*.cpp)

add_executable(game src/app/web_main.cpp ${RUNTIME_SOURCES} ${GAME_SOURCES} ${APP_SHARED_SOURCES} ${WEB_PLATFORM_SOURCES}
               src/platform/pointer_router.cpp src/platform/glow.cpp)
latchkey_target(game)
# The page never asks the game to check its assets (latchkey-run --validate
# does, natively), so the checks stay out of the wasm.
target_compile_definitions(game PRIVATE LATCHKEY_DEFAULT_ASSETS="/assets" LATCHKEY_NO_ASSET_CHECK)
# The glue without what the game never uses: code built from strings at run
# time, a fallback for browsers without TextDecoder, setjmp/longjmp.
target_link_options(game PRIVATE ${LATCHKEY_WEB_FLAGS} -Oz
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2 -sSUPPORT_LONGJMP=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
  --preload-file ${LATCHKEY_WEB_START}@/assets)
set_target_properties(game PROPERTIES SUFFIX ".js")
# One more round of binaryen's size passes, until they gain nothing (about
# 2 KB less compressed than emscripten's own round alone).
find_program(LATCHKEY_WASM_OPT wasm-opt REQUIRED)
add_custom_command(TARGET game POST_BUILD
  COMMAND ${LATCHKEY_WASM_OPT} --enable-exception-handling --enable-sign-ext
          --enable-mutable-globals -Oz --converge game.wasm -o game.wasm
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
