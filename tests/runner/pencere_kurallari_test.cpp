// The window's rules without a system: DPI, the message table, the title
// bar and the message loop.

#include "runner/cekirdek/pencere_kurallari.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each case scales the same logical place {10,10} and size 1280x720 by dpi/96; at 120 dpi, 10 ×
// 1.25 = 12.5 and 1280 × 1.25 = 1600, so the expected 12 shows that the fraction is dropped rather
// than rounded.
TEST(Dpi, KonumVeBoyutOlceklenirKesirAtilir)
{
    struct Durum {
        unsigned dpi;
        PencereYeri beklenen;
    };
    for (const Durum& d : std::vector<Durum>{{96, {10, 10, 1280, 720}},
                                             {120, {12, 12, 1600, 900}},  // 1.25: 12.5 becomes 12
                                             {144, {15, 15, 1920, 1080}},
                                             {192, {20, 20, 2560, 1440}}}) {
        EXPECT_EQ(kosucu::olcekle({10, 10}, {1280, 720}, d.dpi), d.beklenen) << d.dpi << " dpi";
    }
    // Towards zero on the left of a monitor as well.
    EXPECT_EQ(kosucu::olcekle({-10, 3}, {1, 1}, 120), (PencereYeri{-12, 3, 1, 1}));
}

// Only the messages with a named action map to it; close, font change, non-client create and paint
// are all expected to give varsayilan.
TEST(MesajTablosu, HerMesajinEylemi)
{
    using kosucu::MesajEylemi;
    struct Satir {
        std::uint32_t mesaj;
        MesajEylemi eylem;
    };
    for (const Satir& s : std::vector<Satir>{
             {pencere_mesaji::destroy, MesajEylemi::yokEdildi},
             {pencere_mesaji::dpiChanged, MesajEylemi::dpiDegisti},
             {pencere_mesaji::size, MesajEylemi::boyutDegisti},
             {pencere_mesaji::activate, MesajEylemi::etkinlesti},
             {pencere_mesaji::dwmColorizationColorChanged, MesajEylemi::temaDegisti},
             // Closing is the default's: it destroys the window.
             {pencere_mesaji::close, MesajEylemi::varsayilan},
             {pencere_mesaji::fontChange, MesajEylemi::varsayilan},
             {pencere_mesaji::ncCreate, MesajEylemi::varsayilan},
             {0x000F /* WM_PAINT */, MesajEylemi::varsayilan},
         }) {
        // std::hex makes a failure print the message number in hexadecimal, the same form as the
        // raw paint value in the table.
        EXPECT_EQ(kosucu::mesajEylemi(s.mesaj), s.eylem) << std::hex << s.mesaj;
    }
}

// Only 0 is expected to give a dark title bar; any other value reads as light, and an unreadable
// value stays unknown rather than picking a side.
TEST(BaslikCubugu, AcikTemaDegerindenKarar)
{
    EXPECT_EQ(kosucu::koyuBaslik(0u), true);
    EXPECT_EQ(kosucu::koyuBaslik(1u), false);
    EXPECT_EQ(kosucu::koyuBaslik(7u), false);
    EXPECT_EQ(kosucu::koyuBaslik(std::nullopt), std::nullopt);
}

// Each case scripts the answers: positive means a message to process, 0 means quit and -1 an
// error. For {1,-1,1,0}, one message is processed and then -1 stops the loop after two questions
// with a false result, leaving the last two answers unread.
TEST(MesajDongusu, CikisMesajindaVeHatadaBiter)
{
    struct Durum {
        std::vector<int> yanitlar;  // what GetMessageW answers, in turn
        int islenen;
        std::size_t sorulan;
        bool sonuc;
    };
    for (const Durum& d : std::vector<Durum>{{{1, 1, 1, 0}, 3, 4, true},
                                             {{0}, 0, 1, true},
                                             // An error must end the loop, not spin on it.
                                             {{1, -1, 1, 0}, 1, 2, false},
                                             {{-1}, 0, 1, false}}) {
        std::size_t sira = 0;
        int islenen = 0;
        const bool sonuc = kosucu::mesajDongusu(
            [&] { return sira < d.yanitlar.size() ? d.yanitlar[sira++] : -1; }, [&] { ++islenen; });
        EXPECT_EQ(sonuc, d.sonuc);
        EXPECT_EQ(islenen, d.islenen);
        EXPECT_EQ(sira, d.sorulan);
    }
}

}  // namespace
