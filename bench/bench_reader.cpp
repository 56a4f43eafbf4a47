// Speed and memory of the score data reader on a file of 2,000,000 records of about
// 60 bytes each: an identifier, the total score, the common-item score and a string
// of 40 item responses.
//
//   bench_reader [file]   writes the file (to a temporary folder unless named; a
//                         named file is kept) and reads it five times.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "mainwidget.h"

namespace {

// Each of the five reads must return exactly this many records, or the program stops with status
// 1.
constexpr int kRecords = 2000000;
constexpr int kItems = 40;
// A total score counts the correct answers among all 40 items, so it runs from 0 to 40. The
// common-item score counts only the first 20 items, so it runs from 0 to 20. Both maxima go to
// RREAD.
constexpr int kMaxScore = kItems;
constexpr int kMaxCommon = 20;
constexpr int kRuns = 5;

// Writes the records and gives the file's size in bytes, or -1.
qint64 writeScores(const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    // A fixed seed writes the same file on every run, so timings from different runs can be
    // compared. Each response is correct with probability 0.6.
    std::mt19937 random(20240601);
    std::bernoulli_distribution correct(0.6);
    QByteArray chunk;
    chunk.reserve(1 << 20);
    for (int r = 1; r <= kRecords; ++r) {
        char responses[kItems + 1];
        int total = 0;
        int common = 0;
        for (int i = 0; i < kItems; ++i) {
            const bool right = correct(random);
            responses[i] = right ? '1' : '0';
            total += right;
            common += right && i < kMaxCommon;
        }
        responses[kItems] = '\0';
        // A record is 9 identifier characters, three spaces, a total and a common score of one or
        // two digits, 40 responses and a newline. That is 55 to 57 bytes, so 96 bytes is enough.
        char line[96];
        const int n = std::snprintf(line, sizeof line, "E%08d %d %d %s\n", r, total, common,
                                    responses);
        chunk.append(line, n);
        // The chunk is flushed once it is within 100 bytes of 1 MiB. A record is under 100 bytes,
        // so the chunk never grows past the 1 MiB reserved for it.
        if (chunk.size() >= (1 << 20) - 100) {
            out.write(chunk);
            chunk.clear();
        }
    }
    out.write(chunk);
    // The size is taken after the last write. For 2,000,000 records of 55 to 57 bytes it comes to
    // about 110 to 114 MB.
    return out.size();
}

// Gives the process's peak resident size in KiB, read from the VmHWM line. It gives -1 when the
// status file cannot be opened or has no such line.
long peakResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Resets the peak resident size to the current one (Linux 4.0 and later).
bool resetPeak()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is built, so that the window can be created without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    // A named file lies outside the temporary folder, so it is kept when the folder is removed at
    // exit.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath("scores.dat");
    const qint64 bytes = writeScores(path);
    if (bytes < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("file: %s, %d records, %.1f MB\n", qPrintable(path), kRecords, bytes / 1e6);

    mainWidget window(nullptr, nullptr, QApplication::applicationDirPath());
    // These match the record layout: the total score is the second field and the common-item score
    // the third.
    window.jobData.totalScoreField = 2;
    window.jobData.commonItemField = 3;
    auto* table = new ScoreTable[1];

    // The peak is reset before measuring, so the growth reflects reading alone. If the reset
    // fails, the before and after values still include the writing phase, and the output says so.
    const bool peakReset = resetPeak();
    const long peakBefore = peakResidentKiB();
    std::vector<double> seconds;
    for (int run = 0; run < kRuns; ++run) {
        int count = 0;
        const auto start = std::chrono::steady_clock::now();
        const int status = window.RREAD(path, *table, &count, kMaxScore, kMaxCommon);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (status != 0 || count != kRecords) {
            std::fprintf(stderr, "read failed: status %d, count %d\n", status, count);
            return 1;
        }
        seconds.push_back(took.count());
    }
    const long peakAfter = peakResidentKiB();
    delete[] table;

    std::sort(seconds.begin(), seconds.end());
    const double best = seconds.front();
    // With five sorted runs, the median is the third fastest.
    const double median = seconds[kRuns / 2];
    std::printf("best of %d: %.3f s, %.2f M records/s, %.0f MB/s\n", kRuns, best,
                kRecords / best / 1e6, bytes / best / 1e6);
    std::printf("median:     %.3f s, %.2f M records/s, %.0f MB/s\n", median,
                kRecords / median / 1e6, bytes / median / 1e6);
    std::printf("peak resident size: %ld KiB before reading, %ld KiB after (%s)\n", peakBefore,
                peakAfter, peakReset ? "peak reset before reading" : "peak of the whole process");
    std::printf("growth of the peak while reading: %ld KiB\n", peakAfter - peakBefore);
    return 0;
}
