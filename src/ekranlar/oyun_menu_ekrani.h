#pragma once

#include <QWidget>

// The host's menu of the 24 games in their three groups.
class OyunMenuEkrani : public QWidget {
    Q_OBJECT
public:
    explicit OyunMenuEkrani(QWidget* ebeveyn = nullptr);
};
