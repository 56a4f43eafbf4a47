// Reaching into a result window from a test: its tabs, editors, actions and
// controls, found by type and object name, and small file helpers.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include "textedit.h"

inline QTabWidget* tabsOf(TextEdit& w)
{
    return w.findChild<QTabWidget*>();
}

inline QTextEdit* editorAt(TextEdit& w, int index)
{
    return qobject_cast<QTextEdit*>(tabsOf(w)->widget(index));
}

inline QTextEdit* currentOf(TextEdit& w)
{
    return qobject_cast<QTextEdit*>(tabsOf(w)->currentWidget());
}

inline QStringList tabLabels(TextEdit& w)
{
    QStringList labels;
    for (int i = 0; i < tabsOf(w)->count(); ++i)
        labels << tabsOf(w)->tabText(i);
    return labels;
}

inline QAction* actionOf(TextEdit& w, const char* name)
{
    return w.findChild<QAction*>(name);
}

inline QToolBar* formatBar(TextEdit& w)
{
    for (QToolBar* bar : w.findChildren<QToolBar*>())
        if (bar->windowTitle() == "Format Actions")
            return bar;
    return nullptr;
}

// The three combo boxes of the format tool bar: style, family, size.
inline QComboBox* comboOf(TextEdit& w, int index)
{
    return formatBar(w)->findChildren<QComboBox*>().value(index);
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces a document's whole text as typing over a selection does (an edit that
// marks the document modified, unlike setPlainText).
inline void replaceText(QTextEdit* e, const QString& text)
{
    e->selectAll();
    e->insertPlainText(text);
}
