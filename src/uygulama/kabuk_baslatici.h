#pragma once

#ifdef _WIN32

#include <string>

// Starts the file as Explorer would (ShellExecuteExW): an installer whose
// manifest asks for administrator rights gets the elevation prompt, which
// CreateProcess would refuse. False with the system's message.
bool kabuklaBaslat(const std::wstring& dosya, const std::wstring& parametreler, std::wstring& hata);

#endif
