// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

// The key codes the screens act on.
namespace KeyCode {
inline constexpr int Enter = 13;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;

// The code of a Qt key event, 0 for keys no screen looks at. Modifiers are ignored,
// so Shift+F1 is F1.
int of(const QKeyEvent* event);
} // namespace KeyCode
