#pragma once

#include <QWidget>

// The developer menu of the opening screen: the network test, the TV preview
// and the TV broadcast page with its advanced tools. It keeps nothing.
class AyarlarEkrani : public QWidget {
    Q_OBJECT
public:
    explicit AyarlarEkrani(QWidget* ebeveyn = nullptr);
};
