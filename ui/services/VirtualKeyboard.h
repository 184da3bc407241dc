#pragma once

#include <functional>

// The platform's on-screen keyboard service: tells whether the keyboard is
// shown. The default asks Qt's input method; a platform without such a
// service has none (the keyboard then counts as hidden).
using VirtualKeyboardService = std::function<bool()>;

// The service in force, or an empty function when there is none.
VirtualKeyboardService virtualKeyboardService();
// Replaces the service (tests); pass the result of defaultVirtualKeyboardService() to restore it.
void setVirtualKeyboardService(VirtualKeyboardService service);
VirtualKeyboardService defaultVirtualKeyboardService();
