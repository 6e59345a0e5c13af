// The room message decoder on arbitrary frames: it must never crash, only
// accept objects with a text "tip" within the length limit, and whatever it
// accepts must survive being written and read again unchanged (as a map: writing
// puts "tip" first, so key order may differ).
#include "ag/protokol.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const auto* bayt = reinterpret_cast<const char*>(veri);
    const QString metin = QString::fromUtf8(bayt, static_cast<qsizetype>(boyut));

    if (mesajCoz(QByteArray(bayt, static_cast<qsizetype>(boyut))))
        std::abort();

    const auto nesne = mesajCoz(metin);
    if (!nesne)
        return 0;
    const auto tip = nesne->find("tip");
    if (metin.size() > enUzunMesaj || !nesne->is_object() || tip == nesne->end() || !tip->is_string())
        std::abort();

    const QString yeniden = mesaj(QString::fromStdString(tip->get<std::string>()), *nesne);
    if (yeniden.size() <= enUzunMesaj) {
        const auto ikinci = mesajCoz(yeniden);
        if (!ikinci || nlohmann::json(*ikinci) != nlohmann::json(*nesne))
            std::abort();
    }
    return 0;
}
