#include "platform/zwischenablage.h"

#include "platform/bildexport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace kurvilo {

namespace {
QClipboard* Ablage() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}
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
    if (!daten || !daten->hasFormat(QString::fromLatin1(MimeBild))) return std::nullopt;
    return Aufzeichnung::AusText(daten->data(QString::fromLatin1(MimeBild)).toStdString());
}

} // namespace kurvilo
