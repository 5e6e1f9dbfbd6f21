#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include "platform/poolfaeden.h"

// The view tests need an application object; the report tests run beside them.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const kurvilo::Poolfaedenende poolende;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
