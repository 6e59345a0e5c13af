#!/usr/bin/env bash
# The update settings reach the build where the self-update is: configured
# with them, the project's own build compiles them into the update library
# and uses every one; the Windows cross build with its stub embedding, which
# has no self-update, refuses them and names the build they belong to.
# Usage: guncelleme_ayarlari.sh <project folder> <scratch folder>
set -euo pipefail
kaynak=$1
klasor=$2
rm -rf "$klasor"
trap 'rm -rf "$klasor"' EXIT

ayarlar=(-DKOVIRTA_GUNCELLEME_ADRESI=https://guncelleme.kovirta.test/manifest.json
  -DKOVIRTA_GUNCELLEME_SUNUCUSU=indir.kovirta.test -DKOVIRTA_SURUM_KODU=58)
hata=0

cikti=$(cmake -S "$kaynak" -B "$klasor/kok" -G Ninja "${ayarlar[@]}" 2>&1) || {
  echo "$cikti"; echo "HATA: projenin kendi derlemesi ayarlarla yapılandırılamadı"; exit 1; }
if grep -q "not used by the project" <<<"$cikti"; then
  echo "$cikti"; echo "HATA: projenin derlemesi güncelleme ayarlarını kullanmadı"; hata=1
fi
for tanim in 'KOVIRTA_GUNCELLEME_ADRESI=\\"https://guncelleme.kovirta.test/manifest.json\\"' \
             'KOVIRTA_GUNCELLEME_SUNUCUSU=\\"indir.kovirta.test\\"' 'KOVIRTA_SURUM_KODU=\\"58\\"'; do
  # The flags of the update library's objects.
  if ! grep -A4 "^build src/CMakeFiles/kovirta_uygulama\.dir/" "$klasor/kok/build.ninja" | grep -q -- "-D$tanim"; then
    echo "HATA: güncelleme kitaplığı -D$tanim ile derlenmiyor"; hata=1
  fi
done

if command -v x86_64-w64-mingw32-g++ >/dev/null 2>&1; then
  if cikti=$(cmake -S "$kaynak/src/runner/win32" -B "$klasor/windows" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$kaynak/src/runner/win32/mingw-w64.cmake" "${ayarlar[@]}" 2>&1); then
    echo "HATA: taslak gömmeli çapraz derleme güncelleme ayarlarını kabul etti"; hata=1
  elif ! grep -q "program's own build" <<<"$cikti"; then
    echo "$cikti"; echo "HATA: çapraz derleme ayarların yerini söylemedi"; hata=1
  fi
else
  echo "çapraz derleyici yok: taslak derlemenin reddi denetlenmedi"
fi
[ "$hata" = 0 ] && echo "güncelleme ayarları projenin derlemesine ulaşıyor; taslak çapraz derleme onları reddediyor"
exit "$hata"
