#pragma once

#include <QWidget>

// Joining a room another device hosts: found rooms, a pasted link or a typed address.
class KatilEkrani : public QWidget {
    Q_OBJECT
public:
    explicit KatilEkrani(QWidget* ebeveyn = nullptr);
};
