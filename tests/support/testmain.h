// QTEST_MAIN for widget tests that run headless unless a platform is named.
#pragma once

#include <QApplication>
#include <QtTest>

// The platform variable is set only when it is unset or empty, and before QApplication is built,
// because that constructor chooses the platform plugin; a platform named in the environment still
// wins, so the tests can also run on a real display.
#define RUVA_TEST_MAIN(TestClass)                                  \
    int main(int argc, char** argv)                                \
    {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))        \
            qputenv("QT_QPA_PLATFORM", "offscreen");               \
        QApplication app(argc, argv);                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                   \
        TestClass tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                 \
        return QTest::qExec(&tc, argc, argv);                      \
    }
