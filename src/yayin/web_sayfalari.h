#pragma once

#include <QByteArray>

// The three fixed pages of the host's HTTP server, UTF-8, from the files in
// assets/web compiled into the library. Their scripts keep to what old TV
// browsers run: var, plain functions, XMLHttpRequest. The entry page puts
// the room name in as text, never as markup: it comes from a player.
namespace web_sayfalari {

QByteArray giris();      // "/"
QByteArray tv();         // "/tv"
QByteArray akisTesti();  // "/akis-test"

}  // namespace web_sayfalari
