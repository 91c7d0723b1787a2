// Takes a file from the program under test as another program may, for the real-window test
// under Wine:
//   veltram-hold-file hold FILE READY RELEASE  opens FILE sharing nothing, as a virus scanner
//                                               or the game may, makes the file READY, and
//                                               keeps FILE open until RELEASE exists (at most
//                                               five minutes)
//   veltram-hold-file read-only FILE           sets FILE's read-only attribute
//   veltram-hold-file writable FILE            clears it
//   veltram-hold-file clipboard FILE           writes the clipboard's text into FILE, in UTF-8,
//                                               to read what a box copied with Ctrl+C
#include <cstdio>
#include <cwchar>
#include <string>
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

int saveClipboard(const wchar_t* file) {
    if (!OpenClipboard(nullptr))
        return failed("OpenClipboard");
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    if (!text) {
        CloseClipboard();
        return failed("GetClipboardData");
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? std::size_t(size) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    GlobalUnlock(data);
    CloseClipboard();
    // Without the closing NUL.
    utf8.resize(utf8.size() - 1);
    const HANDLE out =
        CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok = out != INVALID_HANDLE_VALUE &&
                    WriteFile(out, utf8.data(), DWORD(utf8.size()), &written, nullptr);
    if (out != INVALID_HANDLE_VALUE)
        CloseHandle(out);
    return ok ? 0 : failed("WriteFile");
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc == 5 && std::wcscmp(argv[1], L"hold") == 0)
        return hold(argv[2], argv[3], argv[4]);
    if (argc == 3 && std::wcscmp(argv[1], L"read-only") == 0)
        return setReadOnly(argv[2], true);
    if (argc == 3 && std::wcscmp(argv[1], L"writable") == 0)
        return setReadOnly(argv[2], false);
    if (argc == 3 && std::wcscmp(argv[1], L"clipboard") == 0)
        return saveClipboard(argv[2]);
    std::fprintf(stderr, "usage: veltram-hold-file hold FILE READY RELEASE | read-only FILE | "
                         "writable FILE | clipboard FILE\n");
    return 2;
}
