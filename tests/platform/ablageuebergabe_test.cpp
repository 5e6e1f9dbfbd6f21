// The clipboard's hand-over to a clipboard manager at the program's end, on a
// real X server (ctest runs it under Xvfb): a manager of the test's own, on a
// connection of its own, answers or stays silent as a real one may.
#include "platform/zwischenablage.h"

#include "platform/aufzeichnung.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <xcb/xcb.h>

namespace kurvilo {
namespace {

template <class T>
using Antwort = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const Antwort<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return a ? a->atom : XCB_NONE;
}

// Owns CLIPBOARD_MANAGER. On SAVE_TARGETS it either stays silent or, as the
// desktops' managers do, takes the PNG from the clipboard's owner, becomes the
// owner itself and answers.
class Verwalter {
public:
    explicit Verwalter(bool antwortet) : antwortet_(antwortet) {
        c_ = xcb_connect(nullptr, nullptr);
        verwalter_ = Atom(c_, "CLIPBOARD_MANAGER");
        fenster_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, fenster_,
                          xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(c_, fenster_, verwalter_, XCB_CURRENT_TIME);
        // The server takes the requests of two connections in no set order:
        // only the answer to a request after it shows that the program, on
        // its own connection, finds this manager.
        EXPECT_EQ(Besitzer(), fenster_);
        arbeit_ = std::thread([this] { Laufe(); });
    }
    ~Verwalter() {
        halt_ = true;
        arbeit_.join();
        // Given up before the connection goes, which the server notices later.
        xcb_set_selection_owner(c_, XCB_NONE, verwalter_, XCB_CURRENT_TIME);
        EXPECT_EQ(Besitzer(), xcb_window_t(XCB_NONE));
        xcb_disconnect(c_);
    }
    // Whether the program's SAVE_TARGETS came, however long the server took
    // to pass it on (the program's own wait may end before); the minute only
    // keeps a program that never asks from hanging the test.
    bool Gefragt() {
        std::unique_lock sperre(m_);
        return signal_.wait_for(sperre, std::chrono::minutes(1), [this] { return gefragt_; });
    }
    bool SchonGefragt() {
        const std::lock_guard sperre(m_);
        return gefragt_;
    }
    // What it took; read after its answer, which reached the program through
    // the server and so orders nothing between the threads.
    std::string Png() {
        const std::lock_guard sperre(m_);
        return png_;
    }

private:
    void Laufe() {
        const xcb_atom_t sichern = Atom(c_, "SAVE_TARGETS");
        const xcb_atom_t ablage = Atom(c_, "CLIPBOARD");
        const xcb_atom_t bild = Atom(c_, "image/png");
        const xcb_atom_t eigenschaft = Atom(c_, "VERWALTER_DATEN");
        while (!halt_) {
            Antwort<xcb_generic_event_t> e(xcb_poll_for_event(c_), &std::free);
            if (!e) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            if ((e->response_type & 0x7f) != XCB_SELECTION_REQUEST) continue;
            const auto anfrage = *reinterpret_cast<xcb_selection_request_event_t*>(e.get());
            if (anfrage.target != sichern) continue;
            {
                const std::lock_guard sperre(m_);
                gefragt_ = true;
            }
            signal_.notify_all();
            if (!antwortet_) continue;
            xcb_convert_selection(c_, fenster_, ablage, bild, eigenschaft, XCB_CURRENT_TIME);
            xcb_flush(c_);
            for (;;) {
                Antwort<xcb_generic_event_t> n(xcb_wait_for_event(c_), &std::free);
                if (!n || (n->response_type & 0x7f) == XCB_SELECTION_NOTIFY) break;
            }
            const Antwort<xcb_get_property_reply_t> daten(
                xcb_get_property_reply(
                    c_, xcb_get_property(c_, 1, fenster_, eigenschaft, XCB_ATOM_ANY, 0, 1 << 24), nullptr),
                &std::free);
            if (daten) {
                const std::lock_guard sperre(m_);
                png_.assign(static_cast<const char*>(xcb_get_property_value(daten.get())),
                            std::size_t(xcb_get_property_value_length(daten.get())));
            }
            xcb_set_selection_owner(c_, fenster_, ablage, XCB_CURRENT_TIME);
            xcb_selection_notify_event_t fertig{};
            fertig.response_type = XCB_SELECTION_NOTIFY;
            fertig.requestor = anfrage.requestor;
            fertig.selection = anfrage.selection;
            fertig.target = anfrage.target;
            fertig.property = anfrage.property;
            fertig.time = anfrage.time;
            xcb_send_event(c_, 0, anfrage.requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&fertig));
            xcb_flush(c_);
        }
    }

    xcb_window_t Besitzer() const {
        const Antwort<xcb_get_selection_owner_reply_t> b(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, verwalter_), nullptr),
            &std::free);
        return b ? b->owner : XCB_NONE;
    }

    bool antwortet_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t fenster_ = 0;
    xcb_atom_t verwalter_ = XCB_NONE;
    std::mutex m_;
    std::condition_variable signal_;
    bool gefragt_ = false;
    std::string png_;
    std::atomic<bool> halt_{false};
    std::thread arbeit_;
};

Aufzeichnung Kreuz() {
    Aufzeichnung bild(Schrift::Fest());
    bild.SetWindowExt(40, 20);
    bild.MoveTo(0, 0);
    bild.LineTo(40, 20);
    return bild;
}

bool AufX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

TEST(Ablageuebergabe, DerVerwalterNimmtDasBildUndDasProgrammHaeltNichtsMehr) {
    if (!AufX11()) GTEST_SKIP() << "braucht einen X-Server";
    ASSERT_TRUE(InZwischenablage(Kreuz(), {4000, 2000}, {80, 40}));
    const QByteArray eigenesPng =
        QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(MimePng));
    Verwalter verwalter(true);
    EXPECT_TRUE(UebergibZwischenablage(std::chrono::seconds(20)));
    EXPECT_TRUE(verwalter.SchonGefragt());
    EXPECT_EQ(verwalter.Png(), eigenesPng.toStdString());
    EXPECT_FALSE(QGuiApplication::clipboard()->ownsClipboard());
}

// A manager that never answers is waited for until the deadline only; then
// the program gives the clipboard up, so that Qt has nothing left to hand over.
TEST(Ablageuebergabe, EinStummerVerwalterHaeltDasEndeNichtAuf) {
    if (!AufX11()) GTEST_SKIP() << "braucht einen X-Server";
    ASSERT_TRUE(TextInZwischenablage("x^2"));
    Verwalter verwalter(false);
    EXPECT_FALSE(UebergibZwischenablage(std::chrono::milliseconds(300)));
    EXPECT_TRUE(verwalter.Gefragt());
    EXPECT_FALSE(QGuiApplication::clipboard()->ownsClipboard());
}

// A selected text (X11's primary selection) is no manager's business: it is
// let go without asking, where Qt would wait for the manager too.
TEST(Ablageuebergabe, EineTextauswahlWirdOhneFrageLosgelassen) {
    if (!AufX11()) GTEST_SKIP() << "braucht einen X-Server";
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("sin(x)"), QClipboard::Selection);
    ASSERT_TRUE(QGuiApplication::clipboard()->ownsSelection());
    Verwalter verwalter(false);
    EXPECT_FALSE(UebergibZwischenablage(std::chrono::seconds(20)));
    EXPECT_FALSE(verwalter.SchonGefragt());
    EXPECT_FALSE(QGuiApplication::clipboard()->ownsSelection());
}

TEST(Ablageuebergabe, OhneVerwalterBleibtDieAblageWieSie) {
    if (!AufX11()) GTEST_SKIP() << "braucht einen X-Server";
    ASSERT_TRUE(TextInZwischenablage("x^3"));
    EXPECT_FALSE(UebergibZwischenablage(std::chrono::milliseconds(300)));
    EXPECT_TRUE(QGuiApplication::clipboard()->ownsClipboard());
}

} // namespace
} // namespace kurvilo
