/*
 * Sets and clears the qApp-wide style sheet; when the resource cannot be opened, the assertion
 * returns before setting anything.
 */
#include "support/styled_offline.h"

#include <QApplication>
#include <QFile>

void useAppStyleSheet() {
    QFile style(QStringLiteral(":/style.qss"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly)) << "the application style sheet is not among the resources";
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
}

void dropAppStyleSheet() { qApp->setStyleSheet(QString()); }
