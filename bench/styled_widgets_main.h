#pragma once

// The main() of the benchmarks that show widgets: an offscreen application (unless QT_QPA_PLATFORM says
// otherwise) under the application's style sheet, as the widgets are drawn in the application, then the
// registered benchmarks.

#include "frame/system_platform.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

inline int runStyledWidgetBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setPlatform(createSystemPlatform());
    QFile style(QStringLiteral(":/style.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
