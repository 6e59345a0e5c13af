// Plain Win32, without Qt, so that a cross compiler can check it on its own.
#include "uygulama/kabuk_baslatici.h"

#ifdef _WIN32

#include <windows.h>

#include <shellapi.h>

namespace {

std::wstring sistemMesaji(DWORD kod)
{
    wchar_t metin[512] = {};
    DWORD uzunluk = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, kod, 0, metin,
                                   static_cast<DWORD>(sizeof(metin) / sizeof(metin[0])), nullptr);
    while (uzunluk > 0 && (metin[uzunluk - 1] == L'\r' || metin[uzunluk - 1] == L'\n' || metin[uzunluk - 1] == L' '))
        --uzunluk;
    if (uzunluk == 0)
        return L"Windows hata kodu " + std::to_wstring(kod);
    return std::wstring(metin, uzunluk);
}

}  // namespace

bool kabuklaBaslat(const std::wstring& dosya, const std::wstring& parametreler, std::wstring& hata)
{
    SHELLEXECUTEINFOW bilgi{};
    bilgi.cbSize = sizeof(bilgi);
    // NOASYNC: the program ends right after this returns. FLAG_NO_UI: the
    // error is shown in the update dialog, not in a message box of the shell.
    bilgi.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    bilgi.lpVerb = L"open";
    bilgi.lpFile = dosya.c_str();
    bilgi.lpParameters = parametreler.c_str();
    bilgi.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&bilgi))
        return true;
    hata = sistemMesaji(GetLastError());
    return false;
}

#endif
