// One QApplication for every test: fonts, images, widgets and the clipboard need it.
#include <QApplication>
#include <gtest/gtest.h>
#include "platform/poolfaeden.h"

int main(int argc, char** argv) {
    // The clipboard's hand-over is also run on a real X server (xcb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const kurvilo::Poolfaedenende poolende;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
