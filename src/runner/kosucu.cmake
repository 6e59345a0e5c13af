# The runner's parts that need no Qt, shared by the program's build and the
# Windows cross build (win32/CMakeLists.txt): the portable core, the two
# plug-ins and the Windows program with its resources. Set KOSUCU_UYARILARI
# to the compile options before including this file.

set(KOSUCU_DIZINI ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(KOSUCU_PROJE_KOKU ${KOSUCU_DIZINI}/../.. ABSOLUTE)

# kosucu_koku(<target> <scope> <sub-folder> [file]): the target's own include
# root, as every library has one: build/kok/<target>/runner/<sub-folder> links
# to the sub-folder (or only to the one header given), so "runner/..." finds
# only what the target and what it links hold.
function(kosucu_koku hedef kapsam klasor)
  set(kok ${CMAKE_BINARY_DIR}/kok/${hedef})
  if(ARGC GREATER 3)
    file(MAKE_DIRECTORY ${kok}/runner/${klasor})
    file(CREATE_LINK ${KOSUCU_DIZINI}/${klasor}/${ARGV3} ${kok}/runner/${klasor}/${ARGV3} SYMBOLIC)
  else()
    file(MAKE_DIRECTORY ${kok}/runner)
    file(CREATE_LINK ${KOSUCU_DIZINI}/${klasor} ${kok}/runner/${klasor} SYMBOLIC)
  endif()
  target_include_directories(${hedef} ${kapsam} ${kok})
endfunction()

# The portable core's headers: the system interfaces and the embedding that
# the plug-ins and the embeddings implement.
add_library(kovirta_runner_basliklari INTERFACE)
kosucu_koku(kovirta_runner_basliklari INTERFACE cekirdek)

# The audio playback and service-discovery plug-ins, one registration entry each.
foreach(eklenti ses kesif)
  add_library(kovirta_${eklenti}_eklentisi STATIC ${KOSUCU_DIZINI}/eklentiler/${eklenti}_eklentisi.cpp)
  kosucu_koku(kovirta_${eklenti}_eklentisi PUBLIC eklentiler ${eklenti}_eklentisi.h)
  target_link_libraries(kovirta_${eklenti}_eklentisi PUBLIC kovirta_runner_basliklari)
  target_compile_options(kovirta_${eklenti}_eklentisi PRIVATE ${KOSUCU_UYARILARI})
endforeach()

# The portable core: arguments, DPI, the message table, the title-bar
# decision, the window objects and the run, over the system interfaces.
add_library(kovirta_runner STATIC
  ${KOSUCU_DIZINI}/cekirdek/argumanlar.cpp
  ${KOSUCU_DIZINI}/cekirdek/pencere_kurallari.cpp
  ${KOSUCU_DIZINI}/cekirdek/win32_window.cpp
  ${KOSUCU_DIZINI}/cekirdek/view_host_window.cpp
  ${KOSUCU_DIZINI}/cekirdek/kosucu.cpp)
target_link_libraries(kovirta_runner PUBLIC kovirta_runner_basliklari
  PRIVATE kovirta_ses_eklentisi kovirta_kesif_eklentisi)
target_compile_options(kovirta_runner PRIVATE ${KOSUCU_UYARILARI})

# kovirta_windows_programi(<embedding library>): kovirta.exe, the Win32 path
# with the embedding given and its resources: icon group 101 in six sizes
# rendered from the program's icon, the manifest and the version block.
function(kovirta_windows_programi gomme)
  find_program(KOSUCU_RSVG rsvg-convert REQUIRED)
  find_program(KOSUCU_PYTHON python3 REQUIRED)
  set(svg ${KOSUCU_PROJE_KOKU}/assets/ikon/ikon.svg)
  set(klasor ${CMAKE_CURRENT_BINARY_DIR}/kaynaklar)
  set(resimler)
  foreach(boyut 16 32 48 64 128 256)
    set(png ${klasor}/ikon_${boyut}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${klasor}
      COMMAND ${KOSUCU_RSVG} -w ${boyut} -h ${boyut} -o ${png} ${svg}
      DEPENDS ${svg})
    list(APPEND resimler ${png})
  endforeach()
  set(KOSUCU_IKON ${klasor}/kovirta.ico)
  add_custom_command(OUTPUT ${KOSUCU_IKON}
    COMMAND ${KOSUCU_PYTHON} ${KOSUCU_PROJE_KOKU}/scripts/ikon_ico.py ${KOSUCU_IKON} ${resimler}
    DEPENDS ${resimler} ${KOSUCU_PROJE_KOKU}/scripts/ikon_ico.py)
  set(KOSUCU_MANIFEST ${KOSUCU_DIZINI}/win32/kaynaklar/kovirta.exe.manifest)
  configure_file(${KOSUCU_DIZINI}/win32/kaynaklar/kovirta.rc.in ${klasor}/kovirta.rc @ONLY)
  set_source_files_properties(${klasor}/kovirta.rc PROPERTIES
    OBJECT_DEPENDS "${KOSUCU_IKON};${KOSUCU_MANIFEST}")

  add_executable(kovirta WIN32
    ${KOSUCU_DIZINI}/win32/main.cpp
    ${KOSUCU_DIZINI}/win32/win32_platformu.cpp
    ${KOSUCU_DIZINI}/win32/win32_sistemi.cpp
    ${klasor}/kovirta.rc)
  kosucu_koku(kovirta PRIVATE win32)
  target_link_libraries(kovirta PRIVATE kovirta_runner ${gomme} kovirta_win32)
  target_compile_options(kovirta PRIVATE ${KOSUCU_UYARILARI})
  if(MINGW)
    # wWinMain is the entry point.
    target_link_options(kovirta PRIVATE -municode)
  endif()
endfunction()

if(WIN32)
  # What every Win32 source of the runner is compiled and linked with.
  add_library(kovirta_win32 INTERFACE)
  target_compile_definitions(kovirta_win32 INTERFACE
    UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)
  target_link_libraries(kovirta_win32 INTERFACE user32 ole32 shell32 advapi32 dwmapi shcore)
endif()
