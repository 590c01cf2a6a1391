# Fails when a source file includes a header of a layer above its own.
#   cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
#
# The layers, from the bottom: model/ (Qt Core and Sql), live/ (the model and
# the network), ui/ (everything). Includes read "topic/File.h" and are looked
# up in the roots a layer may see; the first root that holds the header is the
# one the compiler takes. Within ui/, app/ is the top: the application and its
# main window use the pages, windows and dialogs, never the other way round.
cmake_minimum_required(VERSION 3.21)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<the src folder>")
endif()

set(model_roots "${SOURCE_DIR}/model")
set(live_roots "${SOURCE_DIR}" "${SOURCE_DIR}/model")
set(ui_roots "${SOURCE_DIR}/ui" "${SOURCE_DIR}" "${SOURCE_DIR}/model")
# The Qt modules each layer links.
set(model_qt "QtCore|QtSql")
set(live_qt "QtCore|QtSql|QtGui|QtNetwork")

set(faults "")
set(headers_seen "")
foreach(layer model live ui)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        set(found "")
        foreach(root ${${layer}_roots})
          if(EXISTS "${root}/${target}")
            set(found "${root}/${target}")
            break()
          endif()
        endforeach()
        if(NOT found)
          list(APPEND faults "${file}: \"${target}\" is not in its layer or below")
        elseif(layer STREQUAL "ui" AND NOT file MATCHES "^ui/app/" AND found MATCHES "^${SOURCE_DIR}/ui/app/")
          list(APPEND faults "${file}: \"${target}\" belongs to the application (ui/app), above the pages and windows")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Qt[A-Za-z]+)/")
        set(module "${CMAKE_MATCH_1}")
        if(DEFINED ${layer}_qt AND NOT module MATCHES "^(${${layer}_qt})$")
          list(APPEND faults "${file}: <${module}/...> is not a module the ${layer} layer links")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# One header name, one layer: "topic/File.h" must not mean two files.
foreach(layer model live ui)
  file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}/${layer}" "${SOURCE_DIR}/${layer}/*.h")
  foreach(header ${headers})
    if(layer STREQUAL "live")
      set(header "live/${header}")
    endif()
    list(FIND headers_seen "${header}" at)
    if(at GREATER -1)
      list(APPEND faults "${layer}/${header}: the include name \"${header}\" is used by two layers")
    endif()
    list(APPEND headers_seen "${header}")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that climb a layer:\n  ${text}")
endif()
