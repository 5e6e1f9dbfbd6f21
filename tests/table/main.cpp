// The window tests need an application; the offscreen platform serves.
#include <QApplication>
#include <gtest/gtest.h>
#include "platform/poolfaeden.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const kurvilo::Poolfaedenende poolende;
    QApplication programm(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
