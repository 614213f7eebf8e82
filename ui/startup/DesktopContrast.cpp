#include "DesktopContrast.h"

#include <QGuiApplication>
#include <QString>
#include <QtEndian>

#ifdef ZEMLOK_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>

HighContrast HighContrastOfTheme(const QString& theme) {
    const QString name = theme.section(QLatin1Char(':'), 0, 0).trimmed();
    const QString variant = theme.section(QLatin1Char(':'), 1).trimmed();
    if (name.compare(QLatin1String("HighContrastInverse"), Qt::CaseInsensitive) == 0) return HighContrast::WhiteOnBlack;
    if (name.compare(QLatin1String("HighContrast"), Qt::CaseInsensitive) == 0)
        return variant == QLatin1String("dark") ? HighContrast::WhiteOnBlack : HighContrast::BlackOnWhite;
    return HighContrast::Off;
}

// The XSETTINGS format: a byte order, 3 unused bytes, a serial, the number
// of settings, then each setting: its type (0 integer, 1 string, 2 colour),
// an unused byte, the name's length (16 bits), the name padded to 4 bytes,
// the serial it last changed in, and its value (a string: a 32-bit length
// and the bytes padded to 4).
std::optional<QString> ThemeNameInXSettings(const QByteArray& settings) {
    const auto* data = reinterpret_cast<const uchar*>(settings.constData());
    const qsizetype size = settings.size();
    if (size < 12) return std::nullopt;
    const bool big = data[0] == 1; // MSBFirst
    auto card16 = [&](qsizetype at) { return big ? qFromBigEndian<quint16>(data + at) : qFromLittleEndian<quint16>(data + at); };
    auto card32 = [&](qsizetype at) { return big ? qFromBigEndian<quint32>(data + at) : qFromLittleEndian<quint32>(data + at); };
    auto padded = [](qsizetype n) { return (n + 3) & ~qsizetype(3); };
    const quint32 count = card32(8);
    qsizetype at = 12;
    for (quint32 i = 0; i < count; ++i) {
        if (at + 4 > size) return std::nullopt;
        const int type = data[at];
        const qsizetype nameLength = card16(at + 2);
        at += 4;
        if (at + padded(nameLength) + 4 > size) return std::nullopt;
        const QByteArray name(settings.constData() + at, nameLength);
        at += padded(nameLength) + 4; // the name and the serial
        switch (type) {
        case 0: at += 4; break;
        case 2: at += 8; break;
        case 1: {
            if (at + 4 > size) return std::nullopt;
            const qsizetype length = card32(at);
            at += 4;
            if (length < 0 || at + padded(length) > size) return std::nullopt;
            if (name == "Net/ThemeName") return QString::fromUtf8(settings.constData() + at, length);
            at += padded(length);
            break;
        }
        default: return std::nullopt;
        }
        if (at > size) return std::nullopt;
    }
    return std::nullopt;
}

namespace {
#ifdef ZEMLOK_HAVE_XCB
// The XSETTINGS property of the screen's settings manager, if one runs.
QByteArray ReadXSettings() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return {};
    xcb_connection_t* connection = x11->connection();
    // The settings of the display's default screen, where the windows go:
    // DISPLAY's number after the dot (":0.1"), 0 when it names none.
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString afterColon = display.section(QLatin1Char(':'), -1);
    const int screen = afterColon.contains(QLatin1Char('.')) ? afterColon.section(QLatin1Char('.'), 1).toInt() : 0;
    // Both names asked for at once: one wait for the server, not two.
    const QByteArray names[] = {"_XSETTINGS_S" + QByteArray::number(screen), "_XSETTINGS_SETTINGS"};
    xcb_intern_atom_cookie_t cookies[2];
    for (int i = 0; i < 2; ++i)
        cookies[i] = xcb_intern_atom(connection, 1, quint16(names[i].size()), names[i].constData());
    xcb_atom_t atoms[2];
    for (int i = 0; i < 2; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
    }
    const xcb_atom_t selection = atoms[0], property = atoms[1];
    if (selection == XCB_ATOM_NONE || property == XCB_ATOM_NONE) return {};
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t window = owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
    free(owner);
    if (window == XCB_WINDOW_NONE) return {};
    // A settings property is a few kilobytes; a megabyte is read at most.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, property, 0, 1 << 18), nullptr);
    QByteArray bytes;
    if (reply && reply->format == 8)
        bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    free(reply);
    return bytes;
}
#else
QByteArray ReadXSettings() { return {}; }
#endif
} // namespace

HighContrast DesktopHighContrast() {
    if (const QString theme = qEnvironmentVariable("GTK_THEME"); !theme.isEmpty()) return HighContrastOfTheme(theme);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return HighContrast::Off;
    if (const std::optional<QString> theme = ThemeNameInXSettings(ReadXSettings())) return HighContrastOfTheme(*theme);
    return HighContrast::Off;
}
