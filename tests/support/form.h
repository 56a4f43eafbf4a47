// The job form of a job window as "key=value" texts, in a fixed order, so that a
// test can compare whole forms and name the field that differs.
#pragma once

#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

#include "mainwidget.h"

inline QStringList formOf(const mainWidget& w)
{
    QStringList form = {
        "out1=" + w.out1Edit->text(),
        "new=" + w.newFormEdit->text(),
        "old=" + w.oldFormEdit->text(),
        "out3=" + w.out3Edit->text(),
        "title=" + w.titleEdit->text(),
        "total=" + QString::number(w.totalScoreFieldSpin->value()),
        "common=" + QString::number(w.commonItemFieldSpin->value()),
        "kx=" + QString::number(w.kxSpin->value()),
        "ky=" + QString::number(w.kySpin->value()),
        "kv=" + QString::number(w.kvSpin->value()),
        "nsm=" + QString::number(w.nsmSpin->value()),
        "iw=" + QString::number(w.iwSpin->value()),
        "w1=" + w.w1Edit->text(),
        "slim=" + w.slimEdit->text(),
    };
    for (int k = 0; k < 8; ++k)
        form << QString("sm%1=%2").arg(k + 1).arg(w.smEdits[k]->text());
    return form;
}
