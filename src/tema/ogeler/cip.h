#pragma once

#include <QAbstractButton>

// An outlined Material chip with a one-line label in the body font at 15; a
// chosen chip is filled orange.
class Cip : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int yukseklik = 32;

    explicit Cip(const QString& metin, QWidget* ebeveyn = nullptr);

    bool secili() const { return _secili; }
    void seciliAyarla(bool secili);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool _secili = false;
};
