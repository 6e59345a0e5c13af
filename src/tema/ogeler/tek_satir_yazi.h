#pragma once

#include "tema/stil/tema.h"

#include <QString>
#include <QWidget>

#include <optional>

// One line of text in a theme style, cut with an ellipsis to its width, or
// made to fit: drawn whole at a smaller scale.
class TekSatirYazi : public QWidget {
    Q_OBJECT
public:
    TekSatirYazi(const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza = Qt::AlignLeft,
                 QWidget* ebeveyn = nullptr);

    const QString& metin() const { return _metin; }
    void metinAyarla(const QString& metin);
    const tema::YaziStili& stil() const { return _stil; }
    void stilAyarla(const tema::YaziStili& stil);
    // A text wider than the widget is drawn whole, scaled down to the
    // width (never up), instead of cut.
    void sigdirAyarla(bool sigdir);
    // The text as drawn in the current width.
    QString gorunen() const;
    // The scale it is drawn at in the current width: 1 but for a text made
    // to fit.
    qreal olcek() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The text's advance and the overhang past it, measured once for the
    // text and style: a size hint, a paint and the cut each ask for them.
    struct Olcu {
        qreal genislik;
        qreal tasma;
    };
    const Olcu& _olcu() const;

    QString _metin;
    tema::YaziStili _stil;
    Qt::Alignment _hiza;
    bool _sigdir = false;
    mutable std::optional<Olcu> _olculen;
};
