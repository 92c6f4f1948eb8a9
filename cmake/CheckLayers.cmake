# The layering rule, run as a test: game code (src/ outside src/engine/) includes no SDL
# header, and the engine includes no game header (only its own and system headers).
# Usage: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
file(GLOB_RECURSE game_files ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
file(GLOB_RECURSE engine_files ${SOURCE_DIR}/src/engine/*.h ${SOURCE_DIR}/src/engine/*.cpp)
list(FILTER game_files EXCLUDE REGEX "/src/engine/")

set(faults "")
foreach(file IN LISTS game_files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
  foreach(line IN LISTS lines)
    string(APPEND faults "${file}: game code includes SDL: ${line}\n")
  endforeach()
endforeach()
foreach(file IN LISTS engine_files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"engine/")
      string(APPEND faults "${file}: the engine includes a game header: ${line}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
