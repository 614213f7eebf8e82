# The controls layer is a file a job, and its jobs stand in layers of their
# own: the fonts, the colours, the window manager's hints and the screen
# reader's catch-up know nothing of each other or of the controls; the
# controls build on the colours and the fonts; the form every dialog is
# builds on the fonts, the colours, the hints and the controls. Each file of a job
# may include the headers of the jobs listed before it, never those after.
#   cmake -DROOT=<source tree> -P ControlsLayers.cmake
cmake_minimum_required(VERSION 3.25)
set(jobs Fonts Colours WindowHints ReaderCatchUp Controls Form)
set(lower_Fonts)
set(lower_Colours)
set(lower_WindowHints)
set(lower_ReaderCatchUp)
set(lower_Controls Fonts Colours)
set(lower_Form Fonts Colours WindowHints Controls)
set(faults)
file(GLOB files ${ROOT}/ui/controls/*.h ${ROOT}/ui/controls/*.cpp)
foreach(file IN LISTS files)
  get_filename_component(unit ${file} NAME_WE)
  get_filename_component(name ${file} NAME)
  if(NOT unit IN_LIST jobs)
    list(APPEND faults "${name} belongs to no job")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^#include \"[^\"]+\\.h\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"/]+/)*([^\"/]+)\\.h\".*" "\\2" included "${line}")
    if(included IN_LIST jobs AND NOT included STREQUAL unit AND NOT included IN_LIST lower_${unit})
      list(APPEND faults "${name} includes ${included}.h")
    endif()
  endforeach()
endforeach()
if(faults)
  string(REPLACE ";" ", " faults "${faults}")
  message(FATAL_ERROR "the controls' jobs out of their layers: ${faults}")
endif()
message(STATUS "the controls' jobs keep their layers")
