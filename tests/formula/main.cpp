// The formula view needs an application; the offscreen platform suffices.
#include <QApplication>

#include <gtest/gtest.h>
#include "platform/poolfaeden.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const kurvilo::Poolfaedenende poolende;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
