# Precompiled headers for targets whose many small sources all pull in Qt, QCoro and the standard
# containers: those headers are parsed once per target instead of once per source file.
# Off with -DVELTRANE_PCH=OFF (for example to check that every file includes what it uses).
option(VELTRANE_PCH "Precompile the common headers of the Qt-heavy targets" ON)

set(VELTRANE_PCH_HEADERS
  <algorithm> <chrono> <functional> <map> <memory> <optional> <string> <vector>
  <QObject> <QString> <QVariant> <QCoro/QCoroTask>)

# ccache reuses results built with a precompiled header only when told that the header's
# defines and time stamps may be trusted.
if(VELTRANE_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

function(veltrane_precompile target)
  if(VELTRANE_PCH)
    target_precompile_headers(${target} PRIVATE ${VELTRANE_PCH_HEADERS} ${ARGN})
  endif()
endfunction()
