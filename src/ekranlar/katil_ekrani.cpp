/*
 * Constructs an empty page widget named katilEkrani.
 */
#include "ekranlar/katil_ekrani.h"

KatilEkrani::KatilEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("katilEkrani"));
}
