#pragma once

#include <QWidget>

// The chosen game's settings and the start.
class OyunAyarEkrani : public QWidget {
    Q_OBJECT
public:
    explicit OyunAyarEkrani(QWidget* ebeveyn = nullptr);
};
