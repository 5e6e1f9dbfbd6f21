// linux/man/kurvlo.1 and the program: every menu, every key the menus show and
// every exit status the program gives has its place in the manual page.
#include "shell/hauptfenster.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <gtest/gtest.h>

namespace kurvilo {
namespace {

QString Seite() {
    QFile datei(QStringLiteral(KURVILO_HANDBUCH));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << KURVILO_HANDBUCH;
    // roff writes '-' as "\-"; ´ as "\'".
    return QString::fromUtf8(datei.readAll())
        .replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .replace(QStringLiteral("\\'"), QStringLiteral("\u00B4"));
}

QString Abschnitt(const QString& seite, const QString& name) {
    const qsizetype anfang = seite.indexOf(QStringLiteral("\n.SH ") + name + QLatin1Char('\n'));
    if (anfang < 0) return {};
    return seite.mid(anfang + 5 + name.size(),
                     seite.indexOf(QStringLiteral("\n.SH "), anfang + 1) - anfang);
}

TEST(Handbuch, NenntJedesMenueUndJedeTaste) {
    const QString seite = Seite();
    const QString menues = Abschnitt(seite, QStringLiteral("MENÜS"));
    ASSERT_FALSE(menues.isEmpty());
    Hauptfenster fenster;
    for (QAction* popup : fenster.menuBar()->actions()) {
        const QString titel = popup->text().remove(QLatin1Char('&'));
        SCOPED_TRACE(titel.toStdString());
        EXPECT_TRUE(menues.contains(QStringLiteral(".TP\n.B ") + titel + QLatin1Char('\n')));
        for (const QAction* punkt : popup->menu()->actions()) {
            // The keys a menu shows: its shortcut, and what stands after the tab.
            QString taste = punkt->shortcut().toString().replace(QStringLiteral("Ctrl+"),
                                                                 QStringLiteral("Strg+"));
            if (punkt->text().contains(QLatin1Char('\t')))
                taste = punkt->text().section(QLatin1Char('\t'), 1);
            if (!taste.isEmpty())
                EXPECT_TRUE(menues.contains(QLatin1Char('(') + taste))
                    << "kurvlo.1 nennt die Taste " << taste.toStdString() << " nicht";
        }
    }
    for (const char* taste : {"F1", "Esc"})
        EXPECT_TRUE(Abschnitt(seite, QStringLiteral("TASTEN")).contains(QLatin1String(".B ") +
                                                                        QLatin1String(taste)));
    EXPECT_TRUE(Abschnitt(seite, QStringLiteral("DATEIEN"))
                    .contains(QStringLiteral("~/.config/Kurvilo/kurvlo.ini")));
}

// The exit statuses that the program gives (see the test kurvlo_auskunft).
TEST(Handbuch, NenntDieExitStatus) {
    const QString status = Abschnitt(Seite(), QStringLiteral("EXIT-STATUS"));
    for (const char* n : {"0", "1", "2"})
        EXPECT_TRUE(status.contains(QStringLiteral(".TP\n.B ") + QLatin1String(n) + QLatin1Char('\n')))
            << n;
    EXPECT_TRUE(status.contains(QStringLiteral("kurvlo a b")));
}

} // namespace
} // namespace kurvilo
