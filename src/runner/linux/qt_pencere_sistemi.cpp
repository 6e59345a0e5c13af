/*
 * Implements the runner window's system calls over a QWidget subclass, UstPencere, that stands in
 * for the native window, with each YerelPencere here cast to and from a QWidget pointer.
 * UstPencere turns its close, resize, activation and theme events into window messages for its
 * Win32Window. pencereyiYokEt sends the destroy message itself, unbinds the widget so no later
 * event reaches the object, and deletes the widget later. A close that the object passes on to
 * varsayilan destroys the window, as the default window procedure does.
 */
#include "runner/linux/qt_pencere_sistemi.h"

#include "runner/cekirdek/win32_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// The Qt events that stand for the window messages the runner handles.
std::optional<std::uint32_t> mesajKarsiligi(QEvent::Type tur)
{
    static constexpr std::pair<QEvent::Type, std::uint32_t> tablo[] = {
        {QEvent::Close, pencere_mesaji::close},
        {QEvent::Resize, pencere_mesaji::size},
        {QEvent::WindowActivate, pencere_mesaji::activate},
        {QEvent::ThemeChange, pencere_mesaji::dwmColorizationColorChanged},
    };
    for (const auto& [olay, mesaj] : tablo) {
        if (olay == tur)
            return mesaj;
    }
    return std::nullopt;
}

class UstPencere final : public QWidget {
public:
    explicit UstPencere(Win32Window* nesne)
        : _nesne(nesne)
    {
    }

    Win32Window* nesne() const { return _nesne; }
    void coz() { _nesne = nullptr; }

protected:
    bool event(QEvent* olay) override
    {
        const auto mesaj = mesajKarsiligi(olay->type());
        // Unmapped events, and any event after coz has unbound the object, take Qt's own handling.
        if (!mesaj || !_nesne)
            return QWidget::event(olay);
        if (*mesaj == pencere_mesaji::close) {
            // The window object decides what a close does, not Qt.
            olay->ignore();
            _nesne->HandleMessage(this, *mesaj, 0, 0);
            return true;
        }
        // Qt handles the event first, so on a resize the object already finds the widget's new
        // size in rect().
        const bool sonuc = QWidget::event(olay);
        _nesne->HandleMessage(this, *mesaj, 0, 0);
        return sonuc;
    }

private:
    Win32Window* _nesne;
};

UstPencere* ust(YerelPencere pencere)
{
    return static_cast<UstPencere*>(static_cast<QWidget*>(pencere));
}

QWidget* widget(YerelPencere pencere)
{
    return static_cast<QWidget*>(pencere);
}

}  // namespace

YerelPencere QtPencereSistemi::pencereYap(std::u16string_view baslik, PencereYeri yer, Win32Window* nesne)
{
    auto* pencere = new UstPencere(nesne);
    pencere->setWindowTitle(QString::fromUtf16(baslik.data(), static_cast<qsizetype>(baslik.size())));
    pencere->move(yer.x, yer.y);
    pencere->resize(yer.genislik, yer.yukseklik);
    // Binds the object before this returns, so OpenWindow and the event handler see the same
    // handle.
    nesne->pencereBaglandi(pencere);
    return static_cast<QWidget*>(pencere);
}

void QtPencereSistemi::pencereyiYokEt(YerelPencere pencere)
{
    UstPencere* p = ust(pencere);
    if (Win32Window* nesne = p->nesne()) {
        // The object hears of the destroy once; coz then keeps the widget's later events away from
        // it.
        nesne->HandleMessage(pencere, pencere_mesaji::destroy, 0, 0);
        p->coz();
    }
    p->hide();
    // It may be inside its own event handler.
    p->deleteLater();
}

bool QtPencereSistemi::goster(YerelPencere pencere)
{
    const bool onceden = widget(pencere)->isVisible();
    widget(pencere)->showNormal();
    // Returns the earlier visibility, as ShowWindow does, so a first show gives false.
    return onceden;
}

Dikdortgen QtPencereSistemi::istemciAlani(YerelPencere pencere)
{
    const QRect alan = widget(pencere)->rect();
    // Client coordinates start at 0,0, so right and bottom equal the width and height.
    return {0, 0, alan.width(), alan.height()};
}

void QtPencereSistemi::cocukEkle(YerelPencere pencere, YerelPencere cocuk)
{
    // As SetParent, which leaves the child's own visibility as it was. Qt
    // hides a widget it gives a parent, and shows one never hidden with it.
    const bool gosterilmis = !widget(cocuk)->isHidden();
    widget(cocuk)->setParent(widget(pencere));
    widget(cocuk)->setVisible(gosterilmis);
}

void QtPencereSistemi::cocuguYerlestir(YerelPencere cocuk, Dikdortgen alan)
{
    widget(cocuk)->setGeometry(alan.left, alan.top, alan.right - alan.left, alan.bottom - alan.top);
}

void QtPencereSistemi::odakla(YerelPencere pencere)
{
    widget(pencere)->setFocus();
}

void QtPencereSistemi::onerilenYereTasi(YerelPencere pencere, std::intptr_t lparam)
{
    // lparam carries the address of the suggested rectangle as a Dikdortgen.
    const auto* yeni = reinterpret_cast<const Dikdortgen*>(lparam);
    widget(pencere)->setGeometry(yeni->left, yeni->top, yeni->right - yeni->left, yeni->bottom - yeni->top);
}

std::optional<std::uint32_t> QtPencereSistemi::acikTemaDegeri()
{
    // With no hook set, the mode is missing and ApplyTitleBarTheme leaves the title bar alone.
    return acikTemaKaydi ? acikTemaKaydi() : std::nullopt;
}

void QtPencereSistemi::koyuBaslikAyarla(YerelPencere pencere, bool koyu)
{
    widget(pencere)->setProperty("koyuBaslik", koyu);
}

void QtPencereSistemi::cikisGonder()
{
    // Posted, as the quit message is: the loop ends when it comes to it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

std::intptr_t QtPencereSistemi::varsayilan(YerelPencere pencere, std::uint32_t mesaj, std::uintptr_t, std::intptr_t)
{
    // Only a close is acted on; every other message returns 0.
    if (mesaj == pencere_mesaji::close)
        pencereyiYokEt(pencere);
    return 0;
}
