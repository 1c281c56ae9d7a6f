#include <QCoreApplication>
#include <gtest/gtest.h>

// One application object for the whole test binary; async tests spin its loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
