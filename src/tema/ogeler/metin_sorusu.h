#pragma once

#include "tema/ogeler/kartli_dialog.h"

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// A modal one-line prompt (the room password): a card over a dimmed barrier
// with a title, one field and the actions "Vazgeç" and the confirm label. It
// answers the text as typed — an empty field gives an empty text — or none
// when closed otherwise (Vazgeç, Esc, a tap on the barrier).
class MetinSorusu : public KartliDialog {
    Q_OBJECT
public:
    MetinSorusu(const QString& baslik, const QString& ipucu, bool gizli, const QString& onayEtiketi,
                QWidget* ebeveyn = nullptr);

    using Sonuc = std::function<void(std::optional<QString>)>;
    // Shows the password prompt over the window of baglam ("şifre", obscured,
    // "Katıl") and calls sonuc once it closes. The dialog deletes itself.
    static MetinSorusu* sor(QWidget* baglam, const QString& baslik, Sonuc sonuc);

    std::optional<QString> sonuc() const { return _sonuc; }
    QLineEdit* alan() const { return _alan; }
    QPushButton* vazgecButonu() const { return _vazgec; }
    QPushButton* onayButonu() const { return _onay; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void bitir(std::optional<QString> metin);

    QLineEdit* _alan;
    QPushButton* _vazgec;
    QPushButton* _onay;
    std::optional<QString> _sonuc;
};
