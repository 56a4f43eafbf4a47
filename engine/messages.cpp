// The two message functions through which the engine, the form checks and the
// run report errors.
#include "mainwidget.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString translated(const QString& text)
{
    return QCoreApplication::translate("mainWidget", text.toUtf8().constData());
}

}  // namespace

// The job window's own box, reused by every call.
void mainWidget::showErrorMsg(QString msg)
{
    errorBox->setWindowTitle("Error Message!!");
    errorBox->setText(msg);
    errorBox->setIcon(QMessageBox::Information);
    errorBox->exec();
    errorBox->setMinimumSize(200, 80);
}

// A critical box of its own, without parent.
void mainWidget::showMessage(QString msg)
{
    QMessageBox box(QMessageBox::Critical, translated("Error Messages!"), translated(msg),
                    QMessageBox::NoButton, nullptr);
    QPushButton* ok = box.addButton(translated("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}
