// The job window: start-up state, the job form and its four file choosers.
#include "mainwidget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

namespace {

const char* const kSpacer = "       ";  // the seven blanks that pad rows 1 to 5

// One horizontal row of the form: a widget with a horizontal layout.
// Rows 1 to 8 are sunken Windows panels with a margin of 10 pixels.
QHBoxLayout* addRow(QWidget* column, QFrame** rowOut, bool framed, int spacing)
{
    auto* row = new QFrame(column);
    if (framed)
        row->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QHBoxLayout(row);
    const int margin = framed ? 10 : 0;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    column->layout()->addWidget(row);
    *rowOut = row;
    return layout;
}

QLabel* addLabel(QHBoxLayout* row, const QString& text, int width = -1)
{
    auto* label = new QLabel(text, row->parentWidget());
    if (width >= 0)
        label->setFixedWidth(width);
    row->addWidget(label);
    return label;
}

QLineEdit* addEdit(QHBoxLayout* row, int width = -1)
{
    auto* edit = new QLineEdit(row->parentWidget());
    if (width >= 0)
        edit->setFixedWidth(width);
    row->addWidget(edit);
    return edit;
}

QSpinBox* addSpin(QHBoxLayout* row, int min, int max, int start, int width = -1)
{
    auto* spin = new QSpinBox(row->parentWidget());
    spin->setRange(min, max);
    spin->setSingleStep(1);
    spin->setValue(start);
    if (width >= 0)
        spin->setFixedWidth(width);
    row->addWidget(spin);
    return spin;
}

QPushButton* addChooserButton(QHBoxLayout* row)
{
    auto* button = new QPushButton("...", row->parentWidget());
    button->setFlat(true);
    button->setFixedWidth(50);
    row->addWidget(button);
    return button;
}

}  // namespace

mainWidget::mainWidget(QWidget* parent, const char* name, QString exeDir)
    : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    // The application folder: three folders above the executable's folder (for an
    // executable inside an application bundle, the folder holding the bundle).
    // The steps are taken on the path itself, so that they work for folders that do
    // not exist here too; a step above the root stays at the root.
    QString folder = QDir(exeDir).absolutePath();
    for (int step = 0; step < 3; ++step)
        folder = QFileInfo(folder).path();
    appFolder = folder;

    auto* column = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);

    QFrame* row = nullptr;
    QHBoxLayout* r = nullptr;

    // Rows 1 to 4: a file name with its chooser button.
    r = addRow(column, &row, true, 5);
    addLabel(r, "Primary Output File : ", 120);
    out1Edit = addEdit(r);
    out1Button = addChooserButton(r);
    addLabel(r, kSpacer, 180);

    r = addRow(column, &row, true, 5);
    addLabel(r, "New Form Data : ", 120);
    newFormEdit = addEdit(r);
    newFormButton = addChooserButton(r);
    addLabel(r, kSpacer, 180);

    r = addRow(column, &row, true, 5);
    addLabel(r, "Old Form Data : ", 120);
    oldFormEdit = addEdit(r);
    oldFormEdit->setAlignment(Qt::AlignLeft);
    oldFormButton = addChooserButton(r);
    addLabel(r, kSpacer, 180);

    r = addRow(column, &row, true, 5);
    addLabel(r, "Secondary Output File : ", 120);
    out3Edit = addEdit(r);
    out3Edit->setAlignment(Qt::AlignLeft);
    out3Button = addChooserButton(r);
    addLabel(r, kSpacer, 180);

    // Row 5: the title; its field ends where the file-name fields end (235 = 50 + 5 + 180).
    r = addRow(column, &row, true, 5);
    addLabel(r, "Title for Job : ", 120);
    titleEdit = addEdit(r);
    addLabel(r, kSpacer, 235);

    // Row 6: the two field positions.
    r = addRow(column, &row, true, 50);
    addLabel(r, "Total Score Field  : ");
    totalScoreFieldSpin = addSpin(r, 1, INT_MAX, 1);
    addLabel(r, "Common Item Score Field  : ");
    commonItemFieldSpin = addSpin(r, 1, 10, 1);
    row->setFixedWidth(660);
    row->adjustSize();

    // Row 7: maximum scores, IW, W1 and SLIM.
    r = addRow(column, &row, true, 10);
    addLabel(r, "KX : ");
    kxSpin = addSpin(r, 1, INT_MAX, 1, 60);
    addLabel(r, "KY : ");
    kySpin = addSpin(r, 1, INT_MAX, 1, 60);
    addLabel(r, "KV : ");
    kvSpin = addSpin(r, 1, 1000, 1, 60);
    addLabel(r, "IW : ");
    iwSpin = addSpin(r, 0, 1000, 0, 40);
    addLabel(r, "W1 : ");
    w1Edit = addEdit(r, 70);
    addLabel(r, "SLIM : ");
    slimEdit = addEdit(r, 70);
    row->setFixedWidth(660);
    row->adjustSize();

    // Row 8: the smoothing values.
    r = addRow(column, &row, true, 10);
    addLabel(r, "Number of SM  Values : ");
    nsmSpin = addSpin(r, 1, 8, 5);
    for (QLineEdit*& edit : smEdits)
        edit = addEdit(r);
    row->setFixedWidth(660);
    row->adjustSize();

    // Row 9: three cells, each holding one button of 150 x 35.
    r = addRow(column, &row, false, 0);
    QPushButton** buttons[] = {&readFromFileButton, &okButton, &quitButton};
    const char* const texts[] = {"Read From File", "OK", "Quit"};
    for (int b = 0; b < 3; ++b) {
        auto* cell = new QWidget(row);
        auto* cellLayout = new QHBoxLayout(cell);
        const int margin = b == 0 ? 10 : 0;
        cellLayout->setContentsMargins(margin, margin, margin, margin);
        cellLayout->setSpacing(0);
        auto* button = new QPushButton(texts[b], cell);
        button->setFixedSize(150, 35);
        cellLayout->addWidget(button);
        r->addWidget(cell);
        *buttons[b] = button;
    }
    row->adjustSize();
    column->adjustSize();

    connect(out1Button, &QPushButton::clicked, this, &mainWidget::chooseOut1File_slot);
    connect(newFormButton, &QPushButton::clicked, this, &mainWidget::chooseNewFormFile_slot);
    connect(oldFormButton, &QPushButton::clicked, this, &mainWidget::chooseOldFormFile_slot);
    connect(out3Button, &QPushButton::clicked, this, &mainWidget::chooseOut3File_slot);
    connect(readFromFileButton, &QPushButton::clicked, this, &mainWidget::readFromFile_slot);
    connect(okButton, &QPushButton::clicked, this, &mainWidget::show_outputWindow_slot);
    connect(quitButton, &QPushButton::clicked, this, &QWidget::close);

    // The job record at construction.
    jobData.totalScoreField = jobData.commonItemField = -1;
    jobData.KX = jobData.KY = jobData.KV = jobData.NSM = jobData.IW = -1;
    jobData.extraFormatField = 0;
    jobData.W1 = jobData.SLIM = -1.0;
    for (double& sm : jobData.SM)
        sm = -1.0;

    errorBox = new QMessageBox(this);
    errorBox->setStandardButtons(QMessageBox::Ok);
    errorBox->setModal(true);

    setFixedSize(660, 480);
}

mainWidget::~mainWidget() = default;

// Asks for one existing file, starting in the current working folder; an empty
// result means the user cancelled.
QString mainWidget::chooseFile(const QString& caption)
{
    QFileDialog dialog(this, caption, QDir::currentPath(), "Text File (*)");
    dialog.setObjectName("open file dialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The library's own dialog everywhere: the same on every desktop, and usable
    // where no desktop portal runs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

static void replaceIfChosen(QLineEdit* edit, const QString& path)
{
    if (!path.isEmpty())
        edit->setText(path);
}

void mainWidget::chooseOut1File_slot()
{
    replaceIfChosen(out1Edit, chooseFile("Choose an printed output file"));
}

void mainWidget::chooseOut3File_slot()
{
    replaceIfChosen(out3Edit, chooseFile("Choose an output file"));
}

void mainWidget::chooseNewFormFile_slot()
{
    replaceIfChosen(newFormEdit, chooseFile("Choose a new form file"));
}

void mainWidget::chooseOldFormFile_slot()
{
    replaceIfChosen(oldFormEdit, chooseFile("Choose a old form file"));
}
