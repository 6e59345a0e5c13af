#pragma once

#include "altyapi/zamanlayici.h"

#include <QWidget>

#include <optional>

class HareketliKarakter;
class KalemButon;
class QBoxLayout;
class QLineEdit;
enum class YasamDurumu;

// The home page and the navigator's first: the player's name and character
// and the buttons that lead everywhere else. It loads the local profile when
// it starts, sends a first-time player to the character editor, closes the
// room when the application is detached, and leaves the application on a
// second back press within 2 s.
class AcilisEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 geriAraligiMs = 2000;

    explicit AcilisEkrani(QWidget* ebeveyn = nullptr);

    QLineEdit* adAlani() const { return _ad; }
    HareketliKarakter* karakter() const { return _karakter; }
    // True while the profile card and the buttons stand side by side.
    bool genis() const;

protected:
    bool event(QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void yuklendi();
    void yenile();
    void yerlesimiAyarla();
    // "Oda kur": the typed name becomes the profile's, the session hosts.
    void gir();
    void karakterEkraniniAc(bool ilkKez);
    void katil();
    void geri();
    void yasamDegisti(YasamDurumu durum);

    QLineEdit* _ad;
    HareketliKarakter* _karakter;
    QBoxLayout* _govde;
    std::optional<qint64> _sonGeri;
    Sayac _yukleme;
};
