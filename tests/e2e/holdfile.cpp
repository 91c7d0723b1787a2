// Takes a file from the program under test as another program may, for the real-window test
// under Wine:
//   veltram-hold-file hold FILE READY RELEASE  opens FILE sharing nothing, as a virus scanner
//                                               or the game may, makes the file READY, and
//                                               keeps FILE open until RELEASE exists (at most
//                                               five minutes)
//   veltram-hold-file read-only FILE           sets FILE's read-only attribute
//   veltram-hold-file writable FILE            clears it
#include <cstdio>
#include <cwchar>
#include <windows.h>

namespace {

int failed(const char* what) {
    std::fprintf(stderr, "veltram-hold-file: %s failed (error %lu)\n", what, GetLastError());
    return 1;
}

bool exists(const wchar_t* path) {
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

int hold(const wchar_t* file, const wchar_t* ready, const wchar_t* release) {
    const HANDLE held = CreateFileW(file, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE)
        return failed("CreateFileW of the held file");
    const HANDLE flag = CreateFileW(ready, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (flag == INVALID_HANDLE_VALUE)
        return failed("CreateFileW of the ready file");
    CloseHandle(flag);
    for (int waited = 0; waited < 3000 && !exists(release); ++waited)
        Sleep(100);
    CloseHandle(held);
    return 0;
}

int setReadOnly(const wchar_t* file, bool readOnly) {
    const DWORD attributes = GetFileAttributesW(file);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failed("GetFileAttributesW");
    const DWORD wanted = readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                  : attributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
    if (!SetFileAttributesW(file, wanted == 0 ? FILE_ATTRIBUTE_NORMAL : wanted))
        return failed("SetFileAttributesW");
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc == 5 && std::wcscmp(argv[1], L"hold") == 0)
        return hold(argv[2], argv[3], argv[4]);
    if (argc == 3 && std::wcscmp(argv[1], L"read-only") == 0)
        return setReadOnly(argv[2], true);
    if (argc == 3 && std::wcscmp(argv[1], L"writable") == 0)
        return setReadOnly(argv[2], false);
    std::fprintf(stderr, "usage: veltram-hold-file hold FILE READY RELEASE | read-only FILE | "
                         "writable FILE\n");
    return 2;
}
