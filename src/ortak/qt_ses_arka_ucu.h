#pragma once

#include "ortak/ses.h"

#include <QFuture>

// Sets QtMultimedia's audio output up on a worker thread, once per run, and
// gives that one set-up to every later caller: the devices and a sink, made
// and dropped, so the UI thread's first sound never waits for the sound
// server's connection. Call it on the UI thread.
QFuture<void> medyaArkaUcunuHazirla();

// The program's audio: a QSoundEffect per family (low latency, mixed in
// memory), for a compressed file its WAV copy, made when the family plays and
// released a few seconds after it falls silent, so that the sound server
// holds a stream only while a sound plays. Files come from the data folder. Without an audio device it fails silently,
// and so does a sound asked for before the backend is set up (the first one starts the set-up).
class QtSesArkaUcu final : public SesArkaUcu {
public:
    void hazirla() override;
    std::unique_ptr<SesCalar> calarOlustur() override;
};
