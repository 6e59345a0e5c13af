#pragma once

#include "ortak/ses.h"

// Chooses Qt's GStreamer media backend unless QT_MEDIA_BACKEND is already set:
// the FFmpeg backend of Qt 6.4 crashes on a machine without an audio device.
// Must run before anything touches QtMultimedia; the backend below calls it.
void medyaArkaUcunuSec();

// The program's audio: QSoundEffect for WAV files (low latency, mixed in
// memory), a QMediaPlayer with a QAudioOutput for each compressed file it
// plays. Files come from the data folder. Without an audio device both fail
// silently.
class QtSesArkaUcu final : public SesArkaUcu {
public:
    QtSesArkaUcu();
    std::unique_ptr<SesCalar> calarOlustur() override;
};
