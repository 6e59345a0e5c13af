#include "ekranlar/oyun_menu_ekrani.h"

OyunMenuEkrani::OyunMenuEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("oyunMenuEkrani"));
}
