#pragma once

// A save whose bytes cannot all be written, as a player's machine makes it: a file size limit,
// or a full file system. Each is made for real, in a child process that runs one row of the
// test again, so that the limit or the mount ends with that process. NotRoot runs the row as a
// user who is not root, for whom permissions apply as they do for a player; started as root,
// the child is "nobody".

#include <QMetaType>
#include <QtGlobal>

enum class WriteFault { None, FileSizeLimit, FullFileSystem, NotRoot };
Q_DECLARE_METATYPE(WriteFault)

// In the test's own process: runs the current row again in a child process, prepared for the
// fault, and makes the child's pass, failure or skip this row's result. True there, and the
// test function returns at once; false in the child, and for no fault, where the test goes on.
[[nodiscard]] bool ranInFaultChild(WriteFault fault);

// In the child process: the fault, from start() until stop() or the end of the scope.
class WriteFaultScope {
public:
    explicit WriteFaultScope(WriteFault fault) : fault_(fault) {}
    ~WriteFaultScope();
    WriteFaultScope(const WriteFaultScope&) = delete;
    WriteFaultScope& operator=(const WriteFaultScope&) = delete;

    // From here on writes fail: a file may grow to maxFileSize bytes at most, or the temporary
    // folder's file system is full. False, with the test's skip or failure recorded, when the
    // fault cannot be made here; the test function then returns.
    [[nodiscard]] bool start(qint64 maxFileSize);
    // Room again, for the next save.
    void stop();

private:
    WriteFault fault_;
    bool on_ = false;
    quint64 previousLimit_ = 0;
};
