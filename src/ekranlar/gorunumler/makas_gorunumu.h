#pragma once

#include <QWidget>

class MakasGorunumu;
class QScrollArea;

// The knockout screen: the round, the own match (choice tiles while this
// device may choose, both choices once shown) and the table, rebuilt at
// every change of the view.
class MakasGorunum : public QWidget {
    Q_OBJECT
public:
    explicit MakasGorunum(MakasGorunumu& oyun, QWidget* ebeveyn = nullptr);

    int secimim() const { return _secimim; }

private:
    void _yenile();
    int _oynananTur() const;
    QString _gorunenDurum() const;
    QWidget* _macKarti();
    QWidget* _secimler();

    MakasGorunumu& _oyun;
    QScrollArea* _alan;
    // The choice tapped in this throw, -1 none; forgotten when the round,
    // phase, own seat or any score changes.
    int _secimim = -1;
    QString _anahtar;
    // What the column showed when it was last built.
    QString _gorunen;
};
