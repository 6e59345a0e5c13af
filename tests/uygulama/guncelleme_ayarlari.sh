#!/usr/bin/env bash
# The update settings belong to the Windows build, which keeps itself up to
# date. The project's own build for this system refuses them and names the
# build they belong to; the library's settings, configured for Windows with
# the cross compiler (Qt for Windows is not packaged, so in a scratch project
# of their own), are compiled into the update library, every one used; the
# Windows cross build with its stub embedding, which has no self-update,
# refuses them too. Nothing is compiled.
# Usage: guncelleme_ayarlari.sh <project folder> <scratch folder>
set -euo pipefail
kaynak=$1
klasor=$2
rm -rf "$klasor"
trap 'rm -rf "$klasor"' EXIT

ayarlar=(-DKOVIRTA_GUNCELLEME_ADRESI=https://guncelleme.kovirta.test/manifest.json
  -DKOVIRTA_GUNCELLEME_SUNUCUSU=indir.kovirta.test -DKOVIRTA_SURUM_KODU=58)
hata=0

if cikti=$(cmake -S "$kaynak" -B "$klasor/kok" -G Ninja "${ayarlar[@]}" 2>&1); then
  echo "HATA: projenin bu sistem için derlemesi güncelleme ayarlarını kabul etti"; hata=1
elif ! grep -q "settings of the Windows build" <<<"$cikti"; then
  echo "$cikti"; echo "HATA: projenin derlemesi ayarların Windows derlemesine ait olduğunu söylemedi"; hata=1
fi

if command -v x86_64-w64-mingw32-g++ >/dev/null 2>&1; then
  # The update library's settings alone, in a project configured for Windows.
  mkdir -p "$klasor/windows-kaynak"
  : >"$klasor/windows-kaynak/bos.cpp"
  cat >"$klasor/windows-kaynak/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(guncelleme_ayarlari CXX)
add_library(kovirta_uygulama STATIC bos.cpp)
include("$kaynak/src/uygulama/guncelleme_ayarlari.cmake")
kovirta_guncelleme_ayarlari(kovirta_uygulama)
CMAKE
  cikti=$(cmake -S "$klasor/windows-kaynak" -B "$klasor/windows-kitapligi" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$kaynak/src/runner/win32/mingw-w64.cmake" "${ayarlar[@]}" 2>&1) || {
    echo "$cikti"; echo "HATA: Windows derlemesi güncelleme ayarlarıyla yapılandırılamadı"; exit 1; }
  if grep -q "not used by the project" <<<"$cikti"; then
    echo "$cikti"; echo "HATA: Windows derlemesi güncelleme ayarlarını kullanmadı"; hata=1
  fi
  for tanim in 'KOVIRTA_GUNCELLEME_ADRESI=\\"https://guncelleme.kovirta.test/manifest.json\\"' \
               'KOVIRTA_GUNCELLEME_SUNUCUSU=\\"indir.kovirta.test\\"' 'KOVIRTA_SURUM_KODU=\\"58\\"'; do
    # The flags of the update library's objects.
    if ! grep -A4 "^build CMakeFiles/kovirta_uygulama\.dir/" "$klasor/windows-kitapligi/build.ninja" \
        | grep -q -- "-D$tanim"; then
      echo "HATA: Windows derlemesinin güncelleme kitaplığı -D$tanim ile derlenmiyor"; hata=1
    fi
  done

  # The build number is read as a signed 64-bit integer: one that is no
  # positive integer, or above 2^63 - 1, is refused when configuring.
  for satir in 1:kabul 9223372036854775807:kabul 9223372036854775808:ret 18446744073709551616:ret \
               99999999999999999999:ret 0:ret 058:ret 12a:ret -5:ret; do
    kod=${satir%:*}
    beklenen=${satir##*:}
    rm -rf "$klasor/windows-kodu"
    if cmake -S "$klasor/windows-kaynak" -B "$klasor/windows-kodu" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$kaynak/src/runner/win32/mingw-w64.cmake" \
        "${ayarlar[@]:0:2}" "-DKOVIRTA_SURUM_KODU=$kod" >/dev/null 2>&1; then
      sonuc=kabul
    else
      sonuc=ret
    fi
    if [ "$sonuc" != "$beklenen" ]; then
      echo "HATA: KOVIRTA_SURUM_KODU=$kod için beklenen $beklenen, olan $sonuc"; hata=1
    fi
  done

  if cikti=$(cmake -S "$kaynak/src/runner/win32" -B "$klasor/windows" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$kaynak/src/runner/win32/mingw-w64.cmake" "${ayarlar[@]}" 2>&1); then
    echo "HATA: taslak gömmeli çapraz derleme güncelleme ayarlarını kabul etti"; hata=1
  elif ! grep -q "program's own build" <<<"$cikti"; then
    echo "$cikti"; echo "HATA: çapraz derleme ayarların yerini söylemedi"; hata=1
  fi
else
  echo "çapraz derleyici yok: Windows derlemesinin ayarları ve taslak derlemenin reddi denetlenmedi"
fi
[ "$hata" = 0 ] && echo "güncelleme ayarları yalnız Windows derlemesine ulaşıyor; bu sistemin derlemesi ve taslak çapraz derleme onları reddediyor"
exit "$hata"
