#pragma once

#include <QWidget>

#include <functional>

class OyunGorunumu;
class QLabel;
class QVBoxLayout;

// The end of a game in the play area: the title, the engine's last message,
// the podium, the ranking, the final board when given, replay (when a replay
// action is given) and leave. Follows the view, so a late state of the host
// still reaches the ranking.
class Bitis : public QWidget {
    Q_OBJECT
public:
    Bitis(OyunGorunumu& gorunum, QWidget* sonTahta /*may be null*/, std::function<void()> yenidenOyna /*empty: none*/,
          std::function<void()> cik, QWidget* ebeveyn = nullptr);

    QWidget* podyumKutusu() const { return _podyumKutusu; }
    QWidget* tahtaKutusu() const { return _tahtaKutusu; }

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void _siralamayiKur();
    void _yukseklikleriAyarla();

    OyunGorunumu& _gorunum;
    QLabel* _mesaj;
    QWidget* _podyumKutusu;
    QVBoxLayout* _satirlar;
    QWidget* _tahtaKutusu = nullptr;
};
