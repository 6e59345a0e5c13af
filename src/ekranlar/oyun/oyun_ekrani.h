#pragma once

#include "altyapi/zamanlayici.h"
#include "tema/ogeler/kartli_dialog.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class OyunGorunumu;
class OyunMotoru;
class OyunTepkileri;
class QLabel;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;
class UzakOyun;

// The one page every game is played on. Without a mirror it makes the
// session's chosen game here, owns the engine and, in a room it hosts, hands
// it to the room bridge; with a mirror (a joined device) it shows the game
// the bridge made, and keeps it while it lives: when the host's next game
// replaces it, the page stays on the finished game as it was, and a game
// replaced before its end (the device was away meanwhile) closes it, as the
// host's close does. Either way it reads the game through its view alone.
class OyunEkrani : public QWidget {
    Q_OBJECT
public:
    explicit OyunEkrani(std::shared_ptr<UzakOyun> uzakOyun = nullptr, QWidget* ebeveyn = nullptr);
    ~OyunEkrani() override;

    // The engine or the mirror shown; none while loading or on an error.
    OyunGorunumu* gorunum() const { return _gorunum; }
    OyunMotoru* motor() const { return _motor.get(); }
    const std::optional<QString>& hata() const { return _hata; }
    bool host() const { return _host; }
    bool katilimci() const { return _katilimci; }

    // The element of a game's view from the views' table by the game id
    // (gorunum_kaydi); bitisAnim false asks for the final state without the
    // end animation (the end view's last board).
    static QWidget* oyunGorunumu(OyunGorunumu& gorunum, bool bitisAnim = true);

    // The body's margins with an on-screen keyboard of this height open (0:
    // none): the body makes room, unless the view makes it itself (Tamdal's
    // in landscape, by its entry in the views' table).
    static QMargins klavyeKenari(int klavyeYuksekligi, bool gorunumYerAcar);

    // What a back request does during play: asks before leaving the room.
    void cikSor();
    // The end view's replay (not on a joined device): a new engine on this page.
    void yenidenOyna();

private:
    // What the play area's layers show, so a rebuild replaces only what changed.
    enum class Taban { yok, cark, oyun, bitis };

    void _kur();
    void _kuralGoster();
    void _motoruYap();
    void _motoruGoster();
    void _kurHatasi(const QString& metin);
    void _motoruBirak(std::unique_ptr<OyunMotoru> motor);
    void _gorunumuDinle();
    void _sureSinyali();
    void _agDegisti();
    // Leaves without asking: this page alone.
    void _cik();
    bool _gosteriliyor() const;

    void _yenile();
    void _klavyeyeYerAc();
    void _govdeyiBosalt();
    void _govdeyiKur();
    void _oyunSutunuKur();
    void _ustuKur();
    void _yanlislariKur();
    void _tabaniKur();
    void _katmanlariKur();
    void _altSatiriKur();

    std::unique_ptr<OyunMotoru> _motor;
    // A joined device's game: the elements read it until the page is gone.
    const std::shared_ptr<UzakOyun> _ayna;
    OyunGorunumu* _gorunum = nullptr;
    std::optional<QString> _hata;
    const bool _katilimci;
    // Decided when the page is built: the room may be closed by the time the
    // page goes, and the engine must still be handed back then.
    const bool _host;
    bool _kuralGosterildi = false;
    bool _kuruluyor = false;
    bool _cikiyor = false;
    bool _cikisSoruluyor = false;
    std::unique_ptr<OyunTepkileri> _tepkiler;
    QMetaObject::Connection _gorunumDinleme;
    QMetaObject::Connection _agDinleme;
    Sayac _baslangic;

    // The body: an error, the progress indicator or the game's column.
    QVBoxLayout* _govde = nullptr;
    QWidget* _govdeOgesi = nullptr;
    enum class Mod { yok, hata, yukleniyor, oyun } _mod = Mod::yok;
    QVBoxLayout* _sutun = nullptr;
    QWidget* _ust = nullptr;
    bool _ustBitti = false;
    QWidget* _yanlis = nullptr;
    QStringList _yanlisListesi;
    QWidget* _alan = nullptr;
    QStackedLayout* _katmanlar = nullptr;
    QWidget* _taban = nullptr;
    Taban _tabanTuru = Taban::yok;
    QWidget* _bant = nullptr;
    std::optional<int> _bantKimligi;
    QWidget* _kart = nullptr;
    std::optional<int> _kartKimligi;
    QWidget* _seritSatiri = nullptr;
    QWidget* _emote = nullptr;
};

// The exit question of a running game: "Vazgeç" answers no, "Çık" (red) yes;
// a tap beside the card closes it without an answer.
class OyunCikisDialogu : public KartliDialog {
    Q_OBJECT
public:
    OyunCikisDialogu(bool host, QWidget* ebeveyn);

    QPushButton* vazgecButonu() const { return _vazgec; }
    QPushButton* cikButonu() const { return _cik; }

    void ac() { pencereninUstundeAc(); }

private:
    QPushButton* _vazgec;
    QPushButton* _cik;
};
