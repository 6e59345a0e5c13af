/*
 * Creates an empty page named "odaEkrani", so it can be found by that name.
 */
#include "ekranlar/oda_ekrani.h"

OdaEkrani::OdaEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("odaEkrani"));
}
