#include "runner/eklentiler/ses_eklentisi.h"

void SesEklentisiKaydet(EklentiKayitcisi& kayitci)
{
    // Windows Media Foundation on Windows; GStreamer elsewhere (Qt 6.4's
    // FFmpeg backend crashes on a machine without an audio device).
#ifdef _WIN32
    kayitci.ortamVarsayilani("QT_MEDIA_BACKEND", "windows");
#else
    kayitci.ortamVarsayilani("QT_MEDIA_BACKEND", "gstreamer");
#endif
}
