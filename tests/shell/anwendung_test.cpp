// The names the desktop knows the program by agree with its desktop entry.
#include "shell/anwendung.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QString>
#include <cstdio>
#include <gtest/gtest.h>

namespace kurvilo {
namespace {

QString Eintrag(const QString& text, const QString& schluessel) {
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        if (zeile.startsWith(schluessel + QLatin1Char('='))) return zeile.mid(schluessel.size() + 1);
    return {};
}

TEST(Anwendung, FensterklasseUndEintragPassenZumDesktopEintrag) {
    QFile datei(QStringLiteral(KURVILO_DESKTOPEINTRAG));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(datei.readAll());
    const QString alterName = QCoreApplication::applicationName();
    BenenneAnwendung();
    // The desktop matches the windows' class against StartupWMClass.
    EXPECT_EQ(QCoreApplication::applicationName(), Eintrag(text, QStringLiteral("StartupWMClass")));
    EXPECT_EQ(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
              QFileInfo(datei).fileName());
    EXPECT_EQ(Eintrag(text, QStringLiteral("Icon")), QGuiApplication::desktopFileName());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    QCoreApplication::setApplicationName(alterName);
}

// desktop-file-validate has nothing to say, not even a hint (more than one
// main category lists the program twice in some menus).
TEST(Anwendung, DesktopEintragOhneBemerkung) {
    if (std::system("desktop-file-validate --help >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate fehlt";
    FILE* aufruf = popen("desktop-file-validate '" KURVILO_DESKTOPEINTRAG "' 2>&1", "r");
    ASSERT_NE(aufruf, nullptr);
    std::string ausgabe;
    char puffer[256];
    while (std::fgets(puffer, sizeof puffer, aufruf))
        ausgabe += puffer;
    EXPECT_EQ(pclose(aufruf), 0);
    EXPECT_EQ(ausgabe, "");
}

} // namespace
} // namespace kurvilo
