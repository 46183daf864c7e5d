// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

using namespace Qt::StringLiterals;

namespace squamora {

#if QT_CONFIG(xcb)
namespace {

// The X client library's calls that the request needs. The program does not
// link the library: a library it names itself stands early among those that
// every symbol the toolkit's libraries bind at start is looked up in, while
// as one that Qt's own libraries bring along it comes late. It is in memory
// by the time a window is shown on X11, so the calls are taken from there;
// nothing is loaded here.
struct XcbCalls {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool Complete() const { return internAtom && internAtomReply && changeProperty && flush; }
};

template <typename Function>
void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
}

// Looked up once; empty where the library is not loaded.
const XcbCalls& Xcb() {
    static const XcbCalls calls = [] {
        XcbCalls found;
        void* library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        if (library == nullptr)
            return found;
        Resolve(library, found.internAtom, "xcb_intern_atom");
        Resolve(library, found.internAtomReply, "xcb_intern_atom_reply");
        Resolve(library, found.changeProperty, "xcb_change_property");
        Resolve(library, found.flush, "xcb_flush");
        return found;
    }();
    return calls;
}

xcb_atom_t Atom(const XcbCalls& xcb, xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb.internAtom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb.internAtomReply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

// The window's state, written while it is unmapped, is the X11 request; Qt
// adds its own states to it when it maps the window.
void KeepOffTaskbar(QWidget& window) {
    // Other platforms (the offscreen one among them) may answer for X11 too.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb"_s || x11 == nullptr || x11->connection() == nullptr)
        return;
    const XcbCalls& xcb = Xcb();
    if (!xcb.Complete())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t skipTaskbar = Atom(xcb, connection, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                       Atom(xcb, connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb.flush(connection);
}
#else
void KeepOffTaskbar(QWidget&) {}
#endif

}  // namespace squamora
