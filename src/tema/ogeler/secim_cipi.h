#pragma once

#include <QAbstractButton>

// An outlined Material chip with a one-line label: the emote chips, the TV
// preview's samples. A chosen chip is filled orange.
class SecimCipi : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int yukseklik = 32;

    explicit SecimCipi(const QString& metin, QWidget* ebeveyn = nullptr);

    bool secili() const { return _secili; }
    void seciliAyarla(bool secili);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool _secili = false;
};
