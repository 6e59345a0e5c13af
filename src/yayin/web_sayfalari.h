#pragma once

#include <QByteArray>

// The three fixed pages of the host's HTTP server, UTF-8. Their scripts keep
// to what old TV browsers run: var, plain functions, XMLHttpRequest.
namespace web_sayfalari {

QByteArray giris();      // "/"
QByteArray tv();         // "/tv"
QByteArray akisTesti();  // "/akis-test"

}  // namespace web_sayfalari
