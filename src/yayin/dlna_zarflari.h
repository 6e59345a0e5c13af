#pragma once

#include <QString>

// The SOAP bodies sent to renderers, each one line of XML.
namespace dlna {

// Escapes &, <, > and double quotes, in that order; apostrophes stay.
QString xml(const QString& metin);

// SetAVTransportURI with DIDL-Lite metadata for a photo, and for a video in
// mode "a" (video/mpeg) or "b" (video/vnd.dlna.mpeg-tts; any other mode is "a").
QString fotoZarfi(const QString& url);
QString videoZarfi(const QString& url, const QString& mod);

// Stop, Play (at speed 1), GetTransportInfo and GetPositionInfo of instance 0.
QString standartIstek(const QString& eylem);

}  // namespace dlna
