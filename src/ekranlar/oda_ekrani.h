#pragma once

#include <QWidget>

// The lobby of a room, for the host and for a participant.
class OdaEkrani : public QWidget {
    Q_OBJECT
public:
    explicit OdaEkrani(QWidget* ebeveyn = nullptr);
};
