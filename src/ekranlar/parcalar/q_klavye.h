#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// The red status line of the game views: one line of fixed height 22, so the
// views keep their places when it is empty.
class Mesaj : public QLabel {
    Q_OBJECT
public:
    explicit Mesaj(const QString& metin = {}, QWidget* ebeveyn = nullptr);
};

// The Turkish on-screen keyboard: three rows of the 29 letters (no q, w, x),
// labels in Turkish upper case, a delete key "⌫" and a space row "boşluk"
// when their actions are given. Keys are sized from the width it gets and the
// window's shape; a key runs only while the keyboard is enabled (it looks the
// same when disabled). A letter key plays the drop sound first when sesli.
class QKlavye : public QWidget {
    Q_OBJECT
public:
    using HarfEylemi = std::function<void(const QString& harf)>;
    // A fill for the letter's key, or none for plain paper.
    using RenkKurali = std::function<std::optional<QColor>(const QString& harf)>;

    static inline const QStringList satirlar{QStringLiteral("ertyuıopğü"), QStringLiteral("asdfghjklşi"),
                                             QStringLiteral("zcvbnmöç")};

    struct Olcu {
        qreal genislik;
        qreal yukseklik;
    };
    // The key size for an available width, in landscape or portrait, the
    // window pencereYuksekligi high.
    static Olcu olcu(qreal genislik, bool yatay, qreal pencereYuksekligi);

    QKlavye(bool sesli, HarfEylemi harf, std::function<void()> sil = {}, std::function<void()> bosluk = {},
            RenkKurali renk = {}, QWidget* ebeveyn = nullptr);

    // The key of a letter (lower case), "⌫" or "boşluk"; none when absent.
    QAbstractButton* tus(const QString& harf) const;
    // The fill the key of the letter has now.
    QColor tusRengi(const QString& harf) const;
    // Repaints the keys after the colour rule's answers changed.
    void renkleriYenile();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    class Tus;
    Olcu _olcu(qreal genislik) const;
    void _diz();

    bool _sesli;
    HarfEylemi _harf;
    std::function<void()> _sil;
    std::function<void()> _bosluk;
    RenkKurali _renk;
    Olcu _sonOlcu{0, 0};
    // Row by row, as laid out.
    std::vector<std::vector<Tus*>> _tuslar;
};
