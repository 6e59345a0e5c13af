#include "runner/win32/win32_platformu.h"

#include "runner/cekirdek/argumanlar.h"
#include "runner/cekirdek/pencere_kurallari.h"

#include <io.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>
#include <ios>

namespace {

// Points a standard stream at the console; when that fails, the descriptor
// of standard output takes the stream's place.
void konsolaAc(FILE* akis, int tanitici)
{
    FILE* yeni = nullptr;
    if (freopen_s(&yeni, "CONOUT$", "w", akis) != 0)
        _dup2(_fileno(stdout), tanitici);
}

// Whether the standard handle leads somewhere (a file or pipe it was
// redirected to). A GUI program started from a console gets none: its C
// streams are open but write nowhere, so their descriptors can't tell.
bool yonlendirilmis(DWORD standart)
{
    const HANDLE tutamak = GetStdHandle(standart);
    return tutamak != nullptr && tutamak != INVALID_HANDLE_VALUE && GetFileType(tutamak) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void OpenDebugConsole()
{
    if (!AllocConsole())
        return;
    konsolaAc(stdout, 1);
    konsolaAc(stderr, 2);
    std::ios::sync_with_stdio(true);
    // Qt writes its log through the C streams, so nothing else needs to
    // follow the new handles.
}

void Win32Platformu::konsoluBagla()
{
    // Looked at before attaching, which may hand out the console's handles.
    const bool cikti = yonlendirilmis(STD_OUTPUT_HANDLE);
    const bool hata = yonlendirilmis(STD_ERROR_HANDLE);
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // A GUI program's streams lead nowhere unless they were redirected:
        // only the others are pointed at the parent's console.
        if (!cikti)
            konsolaAc(stdout, 1);
        if (!hata)
            konsolaAc(stderr, 2);
    } else if (IsDebuggerPresent()) {
        OpenDebugConsole();
    }
}

bool Win32Platformu::comBaslat()
{
    // S_FALSE (already initialised on this thread) needs its release too.
    return SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void Win32Platformu::comBitir()
{
    CoUninitialize();
}

std::vector<std::string> CommandLineArgumentsUtf8()
{
    int sayi = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &sayi);
    if (!argv)
        return {};
    std::vector<std::string> liste = kosucu::argumanlariCevir(sayi, argv);
    LocalFree(argv);
    return liste;
}

std::vector<std::string> Win32Platformu::argumanlar()
{
    return CommandLineArgumentsUtf8();
}

bool Win32Platformu::mesajDongusu()
{
    MSG mesaj;
    return kosucu::mesajDongusu([&mesaj] { return static_cast<int>(GetMessageW(&mesaj, nullptr, 0, 0)); },
                                [&mesaj] {
                                    TranslateMessage(&mesaj);
                                    DispatchMessageW(&mesaj);
                                });
}
