/*
 * An empty page whose constructor only sets its object name.
 */
#include "ekranlar/oyun_ayar_ekrani.h"

OyunAyarEkrani::OyunAyarEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("oyunAyarEkrani"));
}
