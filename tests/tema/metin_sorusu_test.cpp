/*
 * Tests the text prompt that MetinSorusu::sor opens over a window: its password look, how it takes
 * the window's keys, and each way of closing it with the value it hands back. SetUp shows a
 * 640×480 window. Each test then opens the prompt with a callback and runs the event loop so it
 * appears, then drives it by clicks or key events. The callback gets an optional string: nullopt
 * when the prompt is dismissed, the typed text untouched when it is confirmed.
 */
#include "tema_test_yardimci.h"

#include "tema/ogeler/metin_sorusu.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTest>

#include <optional>
#include <string>

namespace {

class MetinSorusuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temaKur();
        pencere.resize(640, 480);
        pencere.show();
        // Lets the window be shown and sized before the tests compare the prompt's geometry with
        // the window's rect.
        QApplication::processEvents();
    }
    QWidget pencere;
};

// Sends the press and release straight to the given widget, whatever has focus, and handles them
// before returning.
void tus(QWidget* w, int tus)
{
    QKeyEvent bas(QEvent::KeyPress, tus, Qt::NoModifier);
    QApplication::sendEvent(w, &bas);
    QKeyEvent birak(QEvent::KeyRelease, tus, Qt::NoModifier);
    QApplication::sendEvent(w, &birak);
}

TEST_F(MetinSorusuTest, SifreSorusununGorunumu)
{
    bool bitti = false;
    MetinSorusu* soru = MetinSorusu::sor(&pencere, QStringLiteral("Oda şifresi"), [&](auto) { bitti = true; });
    QApplication::processEvents();
    EXPECT_EQ(soru->alan()->placeholderText(), QStringLiteral("şifre"));
    EXPECT_EQ(soru->alan()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(soru->focusWidget(), soru->alan());
    EXPECT_EQ(soru->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, soru->alan()), 0x2022);
    EXPECT_EQ(soru->vazgecButonu()->text(), QStringLiteral("Vazgeç"));
    EXPECT_EQ(soru->onayButonu()->text(), QStringLiteral("Katıl"));
    // Vazgeç left of Katıl.
    EXPECT_LT(soru->vazgecButonu()->mapTo(soru, QPoint()).x(), soru->onayButonu()->mapTo(soru, QPoint()).x());
    EXPECT_TRUE(soru->isModal());
    // The prompt covers the whole window, so a tap outside the card still lands on the prompt
    // itself, as the outside-tap row relies on.
    EXPECT_EQ(soru->geometry(), pencere.rect());
    soru->alan()->setText(QStringLiteral("gizli"));
    // Renders over the paper colour and saves the picture for a person to look at.
    QImage resim(soru->size(), QImage::Format_ARGB32);
    resim.fill(QColor::fromRgba(tema::kagit));
    soru->render(&resim);
    kaydet(resim, QStringLiteral("metin_sorusu"));
    // Typing and rendering must not report a result; reject then closes the prompt so it does not
    // outlive the test.
    EXPECT_FALSE(bitti);
    soru->reject();
}

// The prompt is a layer of the window: the window's back key (a shortcut
// there) never fires under it, Esc closes the prompt, and Tab goes round the
// prompt's own controls only.
TEST_F(MetinSorusuTest, PencereninIcindeTuslarKendisinde)
{
    QLineEdit sayfadaki(&pencere);
    sayfadaki.show();
    sayfadaki.setFocus();
    int geri = 0;
    QShortcut kisayol(QKeySequence(Qt::Key_Escape), &pencere);
    QObject::connect(&kisayol, &QShortcut::activated, [&] { ++geri; });
    // The outer optional is empty until the callback runs; the inner nullopt means the prompt was
    // dismissed.
    std::optional<std::optional<QString>> gelen;
    MetinSorusu* soru = MetinSorusu::sor(&pencere, QStringLiteral("Oda şifresi"), [&](auto m) { gelen = m; });
    QApplication::processEvents();
    EXPECT_EQ(soru->window(), &pencere);
    EXPECT_EQ(QApplication::focusWidget(), soru->alan());
    // Several Tabs make focus come back round; after each one focus must still be inside the
    // prompt, never on the page's field.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(soru->isAncestorOf(QApplication::focusWidget())) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(geri, 0);
    ASSERT_TRUE(gelen);
    EXPECT_EQ(*gelen, std::nullopt);
    // With the prompt gone, the key is the window's again.
    QTest::keyClick(&sayfadaki, Qt::Key_Escape);
    EXPECT_EQ(geri, 1);
}

TEST_F(MetinSorusuTest, KapanisYollariVeSonuclari)
{
    struct Satir {
        std::string ad;
        QString yazilan;
        std::function<void(MetinSorusu*)> kapat;
        std::optional<QString> sonuc;
    };
    const Satir tablo[] = {
        {"Vazgeç", QStringLiteral("abc"), [](MetinSorusu* s) { tikla(s->vazgecButonu(), QPoint(5, 5)); }, std::nullopt},
        {"Katıl boş", QString(), [](MetinSorusu* s) { tikla(s->onayButonu(), QPoint(5, 5)); }, QString()},
        {"Katıl kırpmadan", QStringLiteral("  ab c "), [](MetinSorusu* s) { tikla(s->onayButonu(), QPoint(5, 5)); },
         QStringLiteral("  ab c ")},
        {"Enter", QStringLiteral("x1"), [](MetinSorusu* s) { tus(s->alan(), Qt::Key_Return); }, QStringLiteral("x1")},
        {"Esc", QStringLiteral("x1"), [](MetinSorusu* s) { tus(s->alan(), Qt::Key_Escape); }, std::nullopt},
        {"Dışarı dokunma", QStringLiteral("x1"), [](MetinSorusu* s) { tikla(s, QPoint(3, 3)); }, std::nullopt},
        {"Kartın içi kapatmaz", QStringLiteral("x1"),
         [](MetinSorusu* s) {
             // Taps inside the card, 5 px in from its top-left corner; this must not close the
             // prompt, and only the button then does.
             tikla(s, s->kart()->geometry().topLeft() + QPoint(5, 5));
             EXPECT_TRUE(s->isVisible());
             tikla(s->onayButonu(), QPoint(5, 5));
         },
         QStringLiteral("x1")},
    };
    for (const Satir& s : tablo) {
        int cagri = 0;
        // Starts from a non-empty value, so a row expecting nullopt fails if the callback never
        // runs; cagri catches a second call.
        std::optional<QString> gelen = QStringLiteral("dokunulmadı");
        MetinSorusu* soru = MetinSorusu::sor(&pencere, QStringLiteral("Oda şifresi"), [&](std::optional<QString> m) {
            ++cagri;
            gelen = m;
        });
        QApplication::processEvents();
        // The text is set before closing, so the rows that confirm expect exactly this text back,
        // spaces included.
        soru->alan()->setText(s.yazilan);
        s.kapat(soru);
        // Lets any queued closing work finish before the calls are counted.
        QApplication::processEvents();
        EXPECT_EQ(cagri, 1) << s.ad;
        EXPECT_EQ(gelen, s.sonuc) << s.ad;
    }
}

}  // namespace
