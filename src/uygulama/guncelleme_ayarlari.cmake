# The update server of the build that keeps itself up to date: the Windows
# build. Without these settings the program never checks for updates. A
# build for any other system refuses them: there the update code is compiled
# only for the tests, which fill its hooks. Kept apart from the library's own
# list so that a test can configure it for Windows, whose Qt is not packaged.
set(KOVIRTA_GUNCELLEME_ADRESI "" CACHE STRING "HTTPS address of the update manifest (Windows build); empty: never check")
set(KOVIRTA_GUNCELLEME_SUNUCUSU "" CACHE STRING "The only host installers are downloaded from (Windows build)")
set(KOVIRTA_SURUM_KODU "0" CACHE STRING "The build number the manifest's \"surum\" is compared with (Windows build)")

# kovirta_guncelleme_ayarlari(target): checks the settings and compiles them
# into the target.
function(kovirta_guncelleme_ayarlari hedef)
  if(NOT WIN32 AND (KOVIRTA_GUNCELLEME_ADRESI OR KOVIRTA_GUNCELLEME_SUNUCUSU OR NOT KOVIRTA_SURUM_KODU STREQUAL "0"))
    message(FATAL_ERROR "KOVIRTA_GUNCELLEME_ADRESI, KOVIRTA_GUNCELLEME_SUNUCUSU and KOVIRTA_SURUM_KODU are settings "
      "of the Windows build, which keeps itself up to date; a build for ${CMAKE_SYSTEM_NAME} never updates itself. "
      "Configure it without them.")
  endif()
  if(KOVIRTA_GUNCELLEME_ADRESI OR KOVIRTA_GUNCELLEME_SUNUCUSU)
    if(NOT KOVIRTA_GUNCELLEME_ADRESI MATCHES "^https://" OR KOVIRTA_GUNCELLEME_SUNUCUSU STREQUAL "")
      message(FATAL_ERROR "KOVIRTA_GUNCELLEME_ADRESI must be an https:// address and KOVIRTA_GUNCELLEME_SUNUCUSU a host")
    endif()
    if(NOT KOVIRTA_SURUM_KODU MATCHES "^[1-9][0-9]*$")
      message(FATAL_ERROR "A build that checks for updates needs its build number in KOVIRTA_SURUM_KODU")
    endif()
    # The running build is read as a signed 64-bit integer: a larger number
    # would read as 0 and every manifest would offer an update. Digit strings
    # of one length compare as numbers.
    string(LENGTH "${KOVIRTA_SURUM_KODU}" basamak)
    if(basamak GREATER 19 OR (basamak EQUAL 19 AND KOVIRTA_SURUM_KODU STRGREATER "9223372036854775807"))
      message(FATAL_ERROR "KOVIRTA_SURUM_KODU must be at most 9223372036854775807 (2^63 - 1)")
    endif()
  endif()
  target_compile_definitions(${hedef} PRIVATE
    KOVIRTA_GUNCELLEME_ADRESI="${KOVIRTA_GUNCELLEME_ADRESI}"
    KOVIRTA_GUNCELLEME_SUNUCUSU="${KOVIRTA_GUNCELLEME_SUNUCUSU}"
    KOVIRTA_SURUM_KODU="${KOVIRTA_SURUM_KODU}")
endfunction()
