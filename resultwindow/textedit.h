// The result window: a small tabbed text editor for the output files of a run.
#pragma once

#include <QMainWindow>
#include <QString>

class TextEdit : public QMainWindow {
    Q_OBJECT

public:
    TextEdit(QWidget* parent, const char* name, QString fileList, int fileCount);
};
