# Every program source under src/ compiled for Windows by the cross compiler
# (scripts/kur.sh installs it), syntax only and with warnings as errors, so
# that a POSIX-only header or call fails here and not first on a Windows
# machine. Qt for Windows is not packaged: this system's Qt headers stand in
# for it (they declare the same API), and the other libraries' headers for
# their Windows builds (FFmpeg, http-parser, qrencode, libmdnsd,
# nlohmann-json), each linked into a folder of its own, since the system's
# include folders beside them are Linux's. The POSIX-threads compiler is the
# one whose library has std::mutex and std::thread, as a Windows build's
# MinGW-w64 has. The C++ sources go eight to a unit, as the build compiles
# them, the C ones one to a unit, each with its library's definitions; one CTest test per unit
# (WindowsDerlenir_<folder>_<n>). The sanitizer build has nothing to add.
find_program(KOVIRTA_MINGW_POSIX_GXX x86_64-w64-mingw32-g++-posix)
find_program(KOVIRTA_MINGW_POSIX_GCC x86_64-w64-mingw32-gcc-posix)
if(NOT KOVIRTA_MINGW_POSIX_GXX OR NOT KOVIRTA_MINGW_POSIX_GCC OR KOVIRTA_SANITIZE)
  return()
endif()

# The libraries' headers, one by one: only json.hpp, FFmpeg's folders and so
# on, never the rest of the system's include folders.
set(ek ${CMAKE_BINARY_DIR}/mingw_basliklari)
file(MAKE_DIRECTORY ${ek})
get_target_property(json_dizinleri nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
list(GET json_dizinleri 0 json_dizini)
find_path(KOVIRTA_FFMPEG_DIZINI libavcodec/avcodec.h REQUIRED)
find_path(KOVIRTA_QRENCODE_DIZINI qrencode.h REQUIRED)
set(baglantilar
  ${json_dizini}/nlohmann
  ${KOVIRTA_FFMPEG_DIZINI}/libavcodec ${KOVIRTA_FFMPEG_DIZINI}/libavformat
  ${KOVIRTA_FFMPEG_DIZINI}/libavutil ${KOVIRTA_FFMPEG_DIZINI}/libswscale
  ${HTTP_PARSER_INCLUDE_DIR}/http_parser.h ${KOVIRTA_QRENCODE_DIZINI}/qrencode.h
  ${MDNSD_INCLUDE_DIR}/libmdnsd)
foreach(yol ${baglantilar})
  get_filename_component(ad ${yol} NAME)
  file(CREATE_LINK ${yol} ${ek}/${ad} SYMBOLIC)
endforeach()

# The include roots of every library (build/kok/...), and one for the
# runner's Win32 folder, which only the Windows program builds.
set(win32_koku ${CMAKE_BINARY_DIR}/kok/kovirta_windows_sozdizimi)
file(MAKE_DIRECTORY ${win32_koku}/runner)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/runner/win32 ${win32_koku}/runner/win32 SYMBOLIC)
set(ortak -fsyntax-only -Wall -Wextra -Wpedantic -Werror -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN
  -iquote ${PROJECT_SOURCE_DIR} -isystem ${ek})
file(GLOB koklar LIST_DIRECTORIES true ${CMAKE_BINARY_DIR}/kok/*)
foreach(kok ${koklar})
  list(APPEND ortak -I${kok})
endforeach()
# A unit includes its sources, which GCC then takes for headers: a class of a
# source with a member of the source's own anonymous namespace is no fault.
set(cxx ${ortak} -std=c++20 -Wno-subobject-linkage -DNOMINMAX -isystem ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
foreach(modul Core Gui Widgets Network WebSockets Svg Multimedia Concurrent)
  list(APPEND cxx -isystem ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}/Qt${modul})
endforeach()
# The mDNS wrapper's configuration for libmdnsd's headers, with the stand-ins
# for the POSIX headers they include.
set(c ${ortak} -I${PROJECT_SOURCE_DIR}/src/ag/mdnsd_yapilandirma
  -I${PROJECT_SOURCE_DIR}/src/ag/mdnsd_yapilandirma/windows)

# The runner's folders are libraries of their own; its Win32 folder has no
# library here and no definitions beyond the common ones.
set(hedef_runner_cekirdek kovirta_runner)
set(hedef_runner_eklentiler kovirta_ses_eklentisi)
set(hedef_runner_linux kovirta_runner_linux)
set(hedef_runner_qt kovirta_qt_gomme)

file(GLOB_RECURSE kaynaklar CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.c)
list(SORT kaynaklar)
set(gruplar)
foreach(kaynak ${kaynaklar})
  string(REGEX MATCH "^src/(runner/[^/]+|[^/]+)/" _ ${kaynak})
  string(REPLACE "/" "_" grup ${CMAKE_MATCH_1})
  if(NOT DEFINED hedef_${grup})
    get_property(hedef_${grup} GLOBAL PROPERTY KOVIRTA_KLASOR_HEDEFI_${CMAKE_MATCH_1})
  endif()
  list(APPEND gruplar ${grup})
  if(kaynak MATCHES "\\.c$")
    list(APPEND c_${grup} ${kaynak})
  else()
    list(APPEND cxx_${grup} ${kaynak})
  endif()
endforeach()
list(REMOVE_DUPLICATES gruplar)

set(birimler ${CMAKE_CURRENT_BINARY_DIR}/windows_sozdizimi)
foreach(grup ${gruplar})
  set(tanimlar "")
  if(hedef_${grup})
    set(tanimlar "$<TARGET_PROPERTY:${hedef_${grup}},COMPILE_DEFINITIONS>")
  endif()
  set(no 0)
  foreach(dil cxx c)
    # A C file alone: the mDNS wrapper and its stand-in define the same
    # functions.
    set(birimBoyu 8)
    if(dil STREQUAL "c")
      set(birimBoyu 1)
    endif()
    set(liste ${${dil}_${grup}})
    list(LENGTH liste adet)
    set(bas 0)
    while(bas LESS adet)
      list(SUBLIST liste ${bas} ${birimBoyu} parca)
      math(EXPR bas "${bas} + ${birimBoyu}")
      set(icerik "")
      foreach(kaynak ${parca})
        string(APPEND icerik "#include \"${kaynak}\"\n")
      endforeach()
      if(dil STREQUAL "cxx")
        set(birim ${birimler}/${grup}_${no}.cpp)
        set(derleyici ${KOVIRTA_MINGW_POSIX_GXX})
      else()
        set(birim ${birimler}/${grup}_${no}.c)
        set(derleyici ${KOVIRTA_MINGW_POSIX_GCC})
      endif()
      file(CONFIGURE OUTPUT ${birim} CONTENT "${icerik}")
      add_test(NAME WindowsDerlenir_${grup}_${no}
        COMMAND ${CCACHE_PROGRAM} ${derleyici} ${${dil}}
          "$<$<BOOL:${tanimlar}>:-D$<JOIN:${tanimlar},;-D>>" ${birim}
        COMMAND_EXPAND_LISTS)
      set_tests_properties(WindowsDerlenir_${grup}_${no} PROPERTIES LABELS quick)
      math(EXPR no "${no} + 1")
    endwhile()
  endforeach()
endforeach()
