#pragma once

#include "dialogs/tfcopy.h"

// What tests may set on the copy window before its job starts: hooks that hold the job at a
// known point, and the folders it mirrors.
class CopyWindowSeam {
public:
    static veltram::CopyHooks& hooks(TFcopy& copy) { return copy.hooks_; }
    static QStringList& folders(TFcopy& copy) { return copy.folders_; }
};
