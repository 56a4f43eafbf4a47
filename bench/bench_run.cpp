// A whole run on two generated score files of 1,000,000 examinees each (40-item
// forms with a 15-item internal anchor): the time from the click to the written
// output files, the same run without the two reads, and the click with the opening
// of the result window.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "mainwidget.h"
#include "runresults.h"
#include "textedit.h"

namespace {

constexpr int kExaminees = 1000000;
constexpr int kItems = 40;
constexpr int kAnchor = 15;  // the first 15 items are the common items
constexpr int kRepeats = 5;

// Responses under a logistic model; the group's mean ability shifts its scores.
bool writeGroup(const QString& path, double abilityMean, double difficultyShift,
                unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> ability(abilityMean, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    double difficulty[kItems];
    for (int k = 0; k < kItems; ++k)
        difficulty[k] = -1.5 + 3.0 * k / (kItems - 1) + (k < kAnchor ? 0.0 : difficultyShift);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk;
    char line[128];
    char answers[kItems + 1];
    answers[kItems] = '\0';
    for (int person = 1; person <= kExaminees; ++person) {
        const double theta = ability(rng);
        int total = 0;
        int common = 0;
        for (int k = 0; k < kItems; ++k) {
            const bool right = uniform(rng) < 1.0 / (1.0 + std::exp(-1.7 * (theta - difficulty[k])));
            answers[k] = right ? '1' : '0';
            total += right;
            common += right && k < kAnchor;
        }
        chunk += QByteArray(line, std::snprintf(line, sizeof line, "E%07d %d %d %s\n", person,
                                                 total, common, answers));
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    return file.error() == QFileDevice::NoError;
}

void fillForm(mainWidget& w, const QTemporaryDir& dir)
{
    w.out1Edit->setText(dir.filePath("report.out"));
    w.newFormEdit->setText(dir.filePath("new.dat"));
    w.oldFormEdit->setText(dir.filePath("old.dat"));
    w.out3Edit->setText(dir.filePath("table.out"));
    w.titleEdit->setText("Benchmark: two groups of 1,000,000");
    w.totalScoreFieldSpin->setValue(2);
    w.commonItemFieldSpin->setValue(3);
    w.kxSpin->setValue(kItems);
    w.kySpin->setValue(kItems);
    w.kvSpin->setValue(kAnchor);
    w.iwSpin->setValue(1);
    w.w1Edit->setText("-1");
    w.slimEdit->setText("0.0");
    w.nsmSpin->setValue(3);
    const char* const sm[] = {"0.05", "0.25", "1.0"};
    for (int k = 0; k < 3; ++k)
        w.smEdits[k]->setText(sm[k]);
}

double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-52s min %9.3f ms   median %9.3f ms\n", what, times.front(),
                times[times.size() / 2]);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !writeGroup(dir.filePath("new.dat"), 0.0, 0.2, 11) ||
        !writeGroup(dir.filePath("old.dat"), 0.3, -0.1, 12)) {
        std::fprintf(stderr, "cannot write the score files\n");
        return 1;
    }

    mainWidget window(nullptr, nullptr, QDir::currentPath());
    fillForm(window, dir);

    // The run's own steps, from the form to the written files.
    std::vector<double> whole, withoutReads, click;
    auto read = std::make_unique<RunResults>();
    auto run = std::make_unique<RunResults>();
    for (int r = 0; r < kRepeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        *read = RunResults{};
        if (window.readDataFromInterface(&window.jobData) != 0 ||
            !readScoreData(window, window.jobData, *read))
            return 1;
        *run = *read;
        if (!equateAndWrite(window, window.jobData, *run))
            return 1;
        whole.push_back(milliseconds(timer));
    }

    // Everything after the reads, on fresh copies of the tables as read.
    for (int r = 0; r < kRepeats; ++r) {
        if (window.readDataFromInterface(&window.jobData) != 0)
            return 1;
        *run = *read;
        QElapsedTimer timer;
        timer.start();
        if (!equateAndWrite(window, window.jobData, *run))
            return 1;
        withoutReads.push_back(milliseconds(timer));
    }

    // The click itself, which also opens the result window on both files.
    for (int r = 0; r < kRepeats; ++r) {
        const QWidgetList before = QApplication::topLevelWidgets();
        QElapsedTimer timer;
        timer.start();
        window.okButton->click();
        click.push_back(milliseconds(timer));
        std::vector<QWidget*> opened;  // deleting a window deletes its top-level menus
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<TextEdit*>(top) && !before.contains(top))
                opened.push_back(top);
        }
        qDeleteAll(opened);
    }

    std::printf("two score files of %d records each, N1 = %d, N2 = %d\n", kExaminees,
                read->N1, read->N2);
    report("run from the click to the written files", whole);
    report("run without the two reads", withoutReads);
    report("click, result window opened on both files", click);
    return 0;
}
