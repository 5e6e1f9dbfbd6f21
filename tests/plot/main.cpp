// The widget tests need an application; the offscreen platform needs no display.
#include <QApplication>
#include <gtest/gtest.h>
#include "platform/poolfaeden.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const kurvilo::Poolfaedenende poolende;
    QApplication anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
