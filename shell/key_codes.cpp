// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_codes.h"

#include <QKeyEvent>

int KeyCode::of(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_PageUp:
        return PageUp;
    case Qt::Key_PageDown:
        return PageDown;
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Down:
        return Down;
    case Qt::Key_F1:
        return F1;
    case Qt::Key_F2:
        return F2;
    case Qt::Key_F3:
        return F3;
    case Qt::Key_F4:
        return F4;
    case Qt::Key_F5:
        return F5;
    default:
        return 0;
    }
}
