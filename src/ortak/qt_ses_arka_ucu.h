#pragma once

#include "ortak/ses.h"

#include <QFuture>

// Chooses Qt's GStreamer media backend unless QT_MEDIA_BACKEND is already set:
// the FFmpeg backend of Qt 6.4 crashes on a machine without an audio device.
// Must run before anything touches QtMultimedia; the backend below calls it.
void medyaArkaUcunuSec();

// Sets QtMultimedia's backend up on a worker thread, once per run, and gives
// that one set-up to every later caller. With an empty GStreamer cache the
// first player would otherwise hold the UI thread for a second or more while
// GStreamer scans its plug-ins. Call it on the UI thread.
QFuture<void> medyaArkaUcunuHazirla();

// The program's audio: QSoundEffect for WAV files (low latency, mixed in
// memory), a QMediaPlayer with a QAudioOutput for each compressed file it
// plays. Files come from the data folder. Without an audio device both fail
// silently, and so does a sound asked for before the backend is set up (the
// first one starts the set-up).
class QtSesArkaUcu final : public SesArkaUcu {
public:
    QtSesArkaUcu();
    void hazirla() override;
    std::unique_ptr<SesCalar> calarOlustur() override;
};
