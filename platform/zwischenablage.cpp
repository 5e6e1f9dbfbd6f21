/*
 * Puts pictures and text on the system clipboard in several MIME forms, reads the program's own
 * picture form back, and hands the contents over when the program ends. The copying functions
 * gather their forms in one QMimeData and set it in a single call, so a paste target can choose
 * among them. The handover talks to the X11 clipboard manager directly through xcb: it sends a
 * request from a window of its own, then runs a local event loop until a native event filter sees
 * the answer or the time is up.
 */
#include "platform/zwischenablage.h"

#include "platform/bildexport.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace kurvilo {

namespace {
// The cast yields null without an application object or with a plain QCoreApplication, as in a
// console run; callers then give up before touching QClipboard.
QClipboard* Ablage() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}
// xcb allocates replies with malloc and leaves freeing them to the caller, hence free as the
// deleter.
template <class T>
using XcbAntwort = std::unique_ptr<T, decltype(&std::free)>;

// The 0 for only_if_exists makes the server create an unknown name, so XCB_NONE comes back only
// when the request itself fails. Each call waits for a round trip to the server.
xcb_atom_t XAtom(xcb_connection_t* c, const char* name) {
    const XcbAntwort<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return a ? a->atom : XCB_NONE;
}

// The manager's answer to the request of one window; the event loop waiting
// for it ends then.
class Verwalterantwort final : public QAbstractNativeEventFilter {
public:
    Verwalterantwort(xcb_window_t fenster, QEventLoop& schleife)
        : fenster_(fenster), schleife_(schleife) {}
    // Returning false passes an event on to Qt, which has to see the manager's requests for the
    // data; only the awaited answer is swallowed.
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (art != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        // The top bit marks events sent by another client, as this answer is: 31 arrives as 159,
        // and the mask turns it back into 31.
        if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
        if (static_cast<const xcb_selection_notify_event_t*>(nachricht)->requestor != fenster_)
            return false;
        angekommen = true;
        schleife_.quit();
        return true;
    }
    bool angekommen = false;

private:
    xcb_window_t fenster_;
    QEventLoop& schleife_;
};

} // namespace

Aufzeichnung Ablagebild(Aufzeichnung bild, Groesse hundertstelmm) {
    bild.SetzeHundertstelmm(hundertstelmm);
    bild.SetMapMode(Abbildung::Anisotrop);
    return bild;
}

bool InZwischenablage(Aufzeichnung bild, Groesse hundertstelmm, Groesse pixel,
                      std::string_view text) {
    QClipboard* ablage = Ablage();
    if (!ablage || hundertstelmm.breite <= 0 || hundertstelmm.hoehe <= 0 || bild.Unvollstaendig())
        return false;
    // The size is set before any form is made, so the SVG and the program's own form are both
    // written from the sized picture.
    bild = Ablagebild(std::move(bild), hundertstelmm);
    // Every form is made before the clipboard is touched: a failure leaves it as it was.
    const std::string svg = AlsSvg(bild);
    const std::string png = AlsPng(bild, pixel);
    const std::string eigen = bild.AlsText();
    if (svg.empty() || png.empty()) return false;
    auto daten = std::make_unique<QMimeData>();
    daten->setData(QString::fromLatin1(MimeSvg), QByteArray::fromStdString(svg));
    daten->setData(QString::fromLatin1(MimePng), QByteArray::fromStdString(png));
    daten->setData(QString::fromLatin1(MimeBild), QByteArray::fromStdString(eigen));
    // A string_view need not end in a zero byte, so the length is passed along.
    if (!text.empty())
        daten->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    ablage->setMimeData(daten.release()); // the clipboard owns it now
    return true;
}

bool TextInZwischenablage(std::string_view text, std::string_view tabelle) {
    QClipboard* ablage = Ablage();
    if (!ablage) return false;
    auto daten = std::make_unique<QMimeData>();
    daten->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!tabelle.empty())
        daten->setData(QString::fromLatin1(MimeTabelle),
                       QByteArray(tabelle.data(), static_cast<qsizetype>(tabelle.size())));
    ablage->setMimeData(daten.release());
    return true;
}

std::optional<Aufzeichnung> AusZwischenablage() {
    QClipboard* ablage = Ablage();
    if (!ablage) return std::nullopt;
    const QMimeData* daten = ablage->mimeData();
    // Only the program's own form counts; an SVG or PNG from elsewhere gives nullopt.
    if (!daten || !daten->hasFormat(QString::fromLatin1(MimeBild))) return std::nullopt;
    return Aufzeichnung::AusText(daten->data(QString::fromLatin1(MimeBild)).toStdString());
}

bool UebergibZwischenablage(std::chrono::milliseconds frist) {
    auto* programm = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Null when Qt runs on another platform plugin, such as Wayland; there is nothing to hand over
    // by this protocol then.
    auto* x11 = programm ? programm->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return false;
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage->ownsClipboard() && !ablage->ownsSelection()) return false;
    xcb_connection_t* c = x11->connection();
    const xcb_atom_t verwalter = XAtom(c, "CLIPBOARD_MANAGER");
    const XcbAntwort<xcb_get_selection_owner_reply_t> besitzer(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, verwalter), nullptr), &std::free);
    if (!besitzer || besitzer->owner == XCB_NONE) return false; // nobody to wait for, Qt neither
    bool genommen = false;
    // Managers keep the clipboard only; a selection of text is just let go.
    if (ablage->ownsClipboard()) {
        // The manager's protocol: SAVE_TARGETS with the property absent asks
        // it to take every form; it answers with a SelectionNotify once it has them.
        const xcb_window_t fenster = xcb_generate_id(c);
        // A 1 by 1 input-only window that is never mapped: it exists to be the requestor, by which
        // the filter tells this answer from those to Qt's own requests.
        xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster,
                          xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t eigenschaft = XAtom(c, "KURVILO_ABLAGE");
        xcb_delete_property(c, fenster, eigenschaft);
        QEventLoop schleife;
        Verwalterantwort antwort(fenster, schleife);
        // Installed before the request goes out, so that the answer cannot slip past it.
        programm->installNativeEventFilter(&antwort);
        xcb_convert_selection(c, fenster, verwalter, XAtom(c, "SAVE_TARGETS"), eigenschaft,
                              XCB_CURRENT_TIME);
        // xcb buffers requests; without the flush the manager might not see this one before the
        // wait begins.
        xcb_flush(c);
        // The manager's requests for the forms are answered by Qt in this loop.
        QTimer::singleShot(frist, &schleife, &QEventLoop::quit);
        // A quit before exec would have no effect, so an answer already in skips the loop. With a
        // frist of 500 ms and a silent manager, the loop ends after about 500 ms and angekommen
        // stays false.
        if (!antwort.angekommen) schleife.exec();
        programm->removeNativeEventFilter(&antwort);
        xcb_destroy_window(c, fenster);
        xcb_flush(c);
        genommen = antwort.angekommen;
    }
    // Ownership is asked again because another program may have copied something while the loop
    // ran, and its contents must not be cleared. After a timeout the clipboard is cleared too.
    if (ablage->ownsClipboard()) ablage->clear(QClipboard::Clipboard);
    if (ablage->ownsSelection()) ablage->clear(QClipboard::Selection);
    // Also false when only a selection was held, since no manager was asked.
    return genommen;
}

} // namespace kurvilo
