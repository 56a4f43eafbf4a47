// "Read From File": the job form filled from a control file.
//
// A control file holds one job in eight lines: the primary output file, the new
// form's data file, the old form's data file, the secondary output file, the
// title, the two field positions, "KX KY KV NSM IW W1 SLIM", and the smoothing
// values. Later lines are ignored. Only the form is filled; the job record is
// filled from the form at the next run, so the user can review the job first.
#include "mainwidget.h"

#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTextStream>

#include "paths.h"

namespace {

constexpr int kControlLines = 8;  // lines that carry meaning

// The first maxLines lines of a text stream, read no further than they need. A line
// ends at LF, CR LF or a lone CR and the line end is not part of it; a last line
// without a line end counts too.
QStringList firstLines(QTextStream& stream, int maxLines)
{
    constexpr qint64 kChunk = 4096;
    QStringList lines;
    QString line;
    bool afterCR = false;  // the character before was a CR: an LF now ends no line
    while (lines.size() < maxLines) {
        const QString chunk = stream.read(kChunk);
        if (chunk.isEmpty())
            break;
        for (const QChar c : chunk) {
            if (c == QLatin1Char('\n') && afterCR) {
                afterCR = false;
                continue;
            }
            afterCR = c == QLatin1Char('\r');
            if (c != QLatin1Char('\n') && !afterCR) {
                line += c;
                continue;
            }
            lines << line;
            line.clear();
            if (lines.size() == maxLines)
                break;
        }
    }
    if (!line.isEmpty() && lines.size() < maxLines)
        lines << line;
    return lines;
}

// A file name line: every blank removed, tabs and other characters kept.
QString withoutBlanks(QString line)
{
    return line.remove(QLatin1Char(' '));
}

// The fields of a number line: tabs count as blanks and runs of blanks as one
// separator, so a line indented with blanks or tabs reads the same as one that
// is not. A position after the last field gives an empty text (QStringList::value).
QStringList fieldsOf(QString line)
{
    return line.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Line 6: the two field positions, each a whole decimal number with an optional
// sign in the 32-bit range. The first is set before the second is read; false
// when either is missing or no such number.
bool setFieldPositions(const QStringList& fields, QSpinBox* totalScore, QSpinBox* commonItem)
{
    QSpinBox* const spins[] = {totalScore, commonItem};
    for (int f = 0; f < 2; ++f) {
        bool ok = false;
        const int position = fields.value(f).toInt(&ok);
        if (!ok)
            return false;
        spins[f]->setValue(position);  // the spin box keeps it inside its range
    }
    return true;
}

}  // namespace

void mainWidget::readFromFile_slot()
{
    const QString path = chooseFile("Read the information from a control file");
    if (path.isEmpty())
        return;

    // Only a regular file is opened: the open of a FIFO waits for a writer, and a
    // device such as /dev/zero never ends.
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly)) {
        showMessage("Can't read the control file -- " + path);
        return;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    const QStringList lines = firstLines(stream, kControlLines);
    file.close();

    QLineEdit* const fileNameEdits[] = {out1Edit, newFormEdit, oldFormEdit, out3Edit};
    for (int n = 1; n <= lines.size(); ++n) {
        const QString& line = lines.at(n - 1);
        if (n <= 4) {
            fileNameEdits[n - 1]->setText(withoutBlanks(line));
        } else if (n == 5) {
            titleEdit->setText(line);
        } else if (n == 6) {
            if (!setFieldPositions(fieldsOf(line), totalScoreFieldSpin, commonItemFieldSpin)) {
                showMessage("Error: when reading format fields.");
                return;
            }
        } else if (n == 7) {
            // KX KY KV NSM IW W1 SLIM; a number that cannot be read gives 0, which
            // the spin box raises to its minimum. W1 and SLIM stay texts.
            const QStringList fields = fieldsOf(line);
            QSpinBox* const spins[] = {kxSpin, kySpin, kvSpin, nsmSpin, iwSpin};
            for (int f = 0; f < 5; ++f)
                spins[f]->setValue(fields.value(f).toInt());
            w1Edit->setText(fields.value(5));
            slimEdit->setText(fields.value(6));
        } else {
            // As many smoothing values as the form's count now asks for; the SM
            // fields after that count keep what they hold.
            const QStringList fields = fieldsOf(line);
            for (int k = 1; k <= nsmSpin->value() && k <= ruva::kMaxSmooth; ++k) {
                const QString value = fields.value(k - 1);
                smEdits[k - 1]->setText(value);
                if (value.isEmpty()) {
                    showMessage("The number of SM value is not right.");
                    return;
                }
            }
        }
    }
    if (lines.size() < kControlLines)
        showMessage("The format of the control file (" + path + ") is not correct.");
}
