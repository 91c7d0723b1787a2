#pragma once

#include <QWidget>
#include <memory>

// The main window's designed form on a plain widget, enabled, with none of the editor behind
// it: what the window alone costs, the start-up benchmark's yardstick.
std::unique_ptr<QWidget> makeBareMainForm();
